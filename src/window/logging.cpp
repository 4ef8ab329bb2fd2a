/*
 * Defines the window's log category, which by default drops debug messages.
 */
#include "window/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcWindow, "sundrel.window", QtWarningMsg)

}  // namespace sundrel
