/*
 * Defines the tutorials' log category, which by default passes warnings and worse.
 */
#include "tutorials/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcTutorials, "sundrel.tutorials", QtWarningMsg)

}  // namespace sundrel
