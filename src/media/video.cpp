// The follow timer of video mode. The lesson's video plays straight through; every 10 ms the
// timer reads the position once, makes the next sentence current once the position has passed
// the current one's end (one sentence per tick, so a seek forward is caught up tick by tick), and
// at the end of the lesson's last timed sentence opens the next lesson or stops.

#include "media/video.h"

#include <QCursor>

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "platform/units.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel {

Video::Video(App& app_) : VideoTimer(app_.timers, 10), app(app_) {
  QObject::connect(&VideoTimer, &Timer::tick, &VideoTimer, [this] { VideoTimer_Timer(); });
  PointerPixels = [this] {
    // Qt gives logical pixels; the screen's own are 15 x DpiRatio twips each.
    const QPoint at = QCursor::pos();
    const double twipsPerPixel = kTwipsPerPixel * app.state.DpiRatio;
    return QPointF(PixelsToTwips(at.x()) / twipsPerPixel, PixelsToTwips(at.y()) / twipsPerPixel);
  };
}

void Video::VideoTimer_Timer() {
  SharedState& s = app.state;
  Form1& form = app.Form1.Get();
  // 1. The tick's only reading of the position.
  app.media().VoiceGetPosition();
  // 2.
  const double p = s.GetCurrentPosition;
  const double n = LessonView(form).sentenceCount();
  // 3. One sentence further once the position is strictly past the current one's end.
  if (s.f < n && p > s.S2.number()) {
    s.f += 1;
    app.presentation().ShowCurrentSen();
    app.words().GetWord();
  }
  // 4. The end of the lesson, with the same position.
  const LessonLibrary& library = app.library();
  if (p - library.LessonSpanStart > library.LessonEndSpan) {
    if (app.Form2->AutoNextLesson->Checked()) {
      app.library().IntoNextLesson();
    } else {
      app.media().VoicePause();
      VideoTimer.setEnabled(false);
      form.VideoPauseCommand->SetVisible(false);
      form.VideoReadCommand->SetVisible(true);
    }
  }
}

}  // namespace sundrel
