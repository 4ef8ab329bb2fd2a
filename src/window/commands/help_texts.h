#pragma once
// The help boxes of the study panels' "更多" links: a title and fixed lines, one box per mode, the
// dictation test and reverse dictation with a practice and a test variant.

#include <QString>
#include <QStringList>

#include "modes/study_mode.h"

namespace sundrel {

struct HelpBox {
  QString title;
  QStringList lines;  // an empty line stands for an empty line of the message
  // The lines joined by CR LF, with no break after the last.
  QString Message() const;
};

// The box of study mode `mode` (1, 4, 7, 9 or 11), the test variant when `test`; nullptr for a
// mode without one.
const HelpBox* ModeHelp(StudyMode mode, bool test);

}  // namespace sundrel
