/*
 * Defines the authoring log category, whose debug and info messages stay off unless logging rules
 * enable them.
 */
#include "authoring/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcAuthoring, "sundrel.authoring", QtWarningMsg)

}  // namespace sundrel
