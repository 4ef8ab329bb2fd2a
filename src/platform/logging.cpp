/*
 * Defines the category; its QtWarningMsg threshold drops debug and info messages.
 */
#include "platform/logging.h"

namespace sundrel {

Q_LOGGING_CATEGORY(lcPlatform, "sundrel.platform", QtWarningMsg)

}  // namespace sundrel
