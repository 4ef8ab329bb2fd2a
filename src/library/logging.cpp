/*
 * Defines the logging category "sundrel.library"; debug and info messages stay off unless logging
 * rules enable them.
 */
#include "library/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcLibrary, "sundrel.library", QtWarningMsg)

}  // namespace sundrel
