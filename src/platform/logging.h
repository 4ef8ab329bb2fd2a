#pragma once
// The developer's log of src/platform: category "sundrel.platform", off by default, on with
// QT_LOGGING_RULES="sundrel.platform.debug=true". It tells what a quiet failure, a missing element
// or a step not built yet passed over; the learner never sees it.

#include <QLoggingCategory>

namespace sundrel {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

}  // namespace sundrel
