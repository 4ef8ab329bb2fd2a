// A sentence of the notebook book plays from its source lesson: when the source named by the
// record's copy mark differs from the one last opened, its recording or video is opened.

#include "app/app.h"
#include "presentation/current_sentence.h"

namespace sundrel {

void CurrentSentence::SetNoteSentenceSource() {
  if (app.state.CurrentBook != QStringLiteral("我的笔记本")) return;
  // The source's recording is opened here once notebooks can be played.
}

}  // namespace sundrel
