/*
 * Defines the lcMedia logging category; by default warnings and anything more severe pass.
 */
#include "media/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcMedia, "sundrel.media", QtWarningMsg)

}  // namespace sundrel
