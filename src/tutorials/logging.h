#pragma once
// The developer's log of src/tutorials: category "sundrel.tutorials", off by default, on with
// QT_LOGGING_RULES="sundrel.tutorials.debug=true". It tells what a quiet failure passed over; the
// learner never sees it.

#include <QLoggingCategory>

namespace sundrel {

Q_DECLARE_LOGGING_CATEGORY(lcTutorials)

}  // namespace sundrel
