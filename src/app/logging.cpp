/*
 * Defines the `lcApp` log category, which by default passes warnings and worse.
 */
#include "app/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcApp, "sundrel.app", QtWarningMsg)

}  // namespace sundrel
