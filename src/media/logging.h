#pragma once
// The developer's log of src/media: category "sundrel.media", off by default, on with
// QT_LOGGING_RULES="sundrel.media.debug=true". It tells what a quiet failure, a missing element
// or a step not built yet passed over; the learner never sees it. The media backends write the
// sound system's own complaints under the same category.

#include "platform/media/media_log.h"
