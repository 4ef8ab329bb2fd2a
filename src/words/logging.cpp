/*
 * Defines the words logging category; debug and info messages are off by default.
 */
#include "words/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcWords, "sundrel.words", QtWarningMsg)

}  // namespace sundrel
