// Sentence study (mode 2): A-B repeat. While the sentence plays, the first press of the A-B
// button takes point A at the playing position and the second point B; S1 and S2 then hold the
// stretch, so the sentence-end watch stops at B and the mode's repeat timer plays A..B again with
// the mode's read count and pause. Later presses start the loop again from A. "朗读", a mode
// switch and every sentence change put the button back at rest.

#include "app/app.h"
#include "media/playback.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

constexpr float kHintMargin = 150;  // the hint is as wide as its text and this
constexpr float kHintRise = 450;    // the hint's top above the button's

}  // namespace

void Exercises::hms() {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  Playback& media = app.media();
  CommandButton& button = *form.ABReadCommand;
  // 1.
  s.ABPressCount += 1;
  if (s.ABPressCount == 1) {
    // 2. Point A; the sentence plays on to its end.
    button.SetCaption(QStringLiteral("结束点"));
    media.VoiceGetPosition();
    s.S1 = s.GetCurrentPosition;
    ShowAbHint(QStringLiteral("点击选取朗读结束点"));
  } else if (s.ABPressCount == 2) {
    // 3. Point B. A point at or before A makes no stretch: the press is not taken, and the next
    // one is point B again.
    media.VoiceGetPosition();
    if (s.GetCurrentPosition > s.S1.number()) {
      button.SetCaption(kAbLoopCaption);
      s.S2 = s.GetCurrentPosition;
      ShowAbHint(QStringLiteral("点击可进行A-B复读"));
    } else {
      s.ABPressCount = 1;
      ShowAbHint(QStringLiteral("点击选取朗读结束点"));
    }
  } else {
    // 4. The loop from A again, its readings counted afresh.
    button.SetCaption(kAbLoopCaption);
    ShowAbHint(QStringLiteral("点击“朗读”按钮恢复整句朗读"));
    app.modes().AllReadCom();
  }
}

void Exercises::ShowAbHint(const QString& text) {
  Form1& form = *app.Form1;
  const float r = app.state.DpiRatio;
  Label& label = form.Label1(elements::kAbRepeatHintText);
  label.SetCaption(text);
  // 5. The button row follows the panel's height, so the hint is put over the button each time.
  PictureBox& hint = form.Picture7(elements::kAbRepeatHint);
  hint.SetWidth(label.Width() + kHintMargin * r);
  hint.SetLeft(form.ABReadCommand->Left());
  hint.SetTop(form.ABReadCommand->Top() - kHintRise * r);
  hint.SetVisible(true);
}

void Exercises::ABReadCommand_MouseMove() {
  if (app.state.ABPressCount != 0) return;
  app.Form1->ABReadCommand->SetCaption(QStringLiteral("开始点"));
  ShowAbHint(QStringLiteral("点击选取朗读开始点"));
}

void Exercises::SenBegainCommand_MouseMove() { OrderModeCommand_MouseMove(0); }

}  // namespace sundrel
