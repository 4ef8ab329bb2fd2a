/*
 * Defines a logging category that by default passes warnings and above.
 */
#include "presentation/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcPresentation, "sundrel.presentation", QtWarningMsg)

}  // namespace sundrel
