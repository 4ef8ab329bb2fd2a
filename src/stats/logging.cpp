/*
 * Defines the statistics logging category; by default debug messages are dropped.
 */
#include "stats/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcStats, "sundrel.stats", QtWarningMsg)

}  // namespace sundrel
