/*
 * Defines the study modes' logging category, which by default lets through warnings and worse.
 */
#include "modes/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcModes, "sundrel.modes", QtWarningMsg)

}  // namespace sundrel
