#include "recorder/logging.h"

Q_LOGGING_CATEGORY(lcRecorder, "sundrel.recorder", QtWarningMsg)
