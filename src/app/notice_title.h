#pragma once
// The title of the program's notices: the message boxes that tell the learner what happened or
// what to do next. Boxes of their own kind (a mode's help, the scoring rules) keep their titles.

#include <QString>

namespace sundrel {

inline const QString kNoticeTitle = QStringLiteral("提示");

}  // namespace sundrel
