/*
 * Defines the logging category once; by default only warnings and above pass.
 */
#include "recorder/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcRecorder, "sundrel.recorder", QtWarningMsg)

}  // namespace sundrel
