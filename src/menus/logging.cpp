/*
 * Defines the menus' log category, with debug and info messages off by default.
 */
#include "menus/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcMenus, "sundrel.menus", QtWarningMsg)

}  // namespace sundrel
