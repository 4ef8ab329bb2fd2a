#pragma once
// The developer's log of src/recorder: category "sundrel.recorder", off by default, on with
// QT_LOGGING_RULES="sundrel.recorder.debug=true". It tells what a quiet failure passed over; the
// learner never sees it.

#include <QLoggingCategory>

namespace sundrel {

Q_DECLARE_LOGGING_CATEGORY(lcRecorder)

}  // namespace sundrel
