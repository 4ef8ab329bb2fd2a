#pragma once
// The developer's log of src/media: category "sundrel.media", off by default, on with
// QT_LOGGING_RULES="sundrel.media.debug=true". It tells what a quiet failure, a missing element
// or a step not built yet passed over; the learner never sees it.

#include <QLoggingCategory>

namespace sundrel {

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

}  // namespace sundrel
