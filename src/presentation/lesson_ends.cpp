// The navigation controls of every panel follow the position of the sentence in the lesson: at the
// first sentence the previous-sentence buttons give way to twins that only tell the user so; at the
// last one the next-sentence buttons are disabled and the end-of-lesson buttons stand over them.
// Every panel is set, whichever mode shows, so that a later mode switch finds matching buttons.
//
// SenBackCommand and SenNextCommand are the reference buttons: the later steps read their enabled
// state rather than the position again, so the order of the steps matters.

#include "app/app.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {
using Buttons = std::initializer_list<Control*>;
}  // namespace

void CurrentSentence::SetStepButtons() {
  const auto& s = app.state;
  Form1& f1 = form();
  Form2& f2 = *app.Form2;
  const int sentences = LessonView(f1).sentenceCount();
  auto setPrevious = [&f1](bool on) {
    for (Control* button : Buttons{f1.SenBackCommand, f1.WriteSenBackCommand, f1.WordBackCommand, &f1.WriteCommand(1)}) {
      button->SetEnabled(on);
    }
  };
  auto setNext = [&f1](bool on) {
    for (Control* button : Buttons{f1.SenNextCommand, f1.WriteSenNextCommand, f1.WordNextCommand, &f1.WriteCommand(2)}) {
      button->SetEnabled(on);
    }
  };

  // Enabled state of the two groups.
  setPrevious(s.f > 1);
  setNext(true);
  if (s.f == 1) setPrevious(false);
  if (sentences == s.f) setNext(false);

  // A new sentence has no own recording yet.
  f1.UserVoiceCommand->SetEnabled(false);

  // Mirrors of the reference buttons; the video panel's next button and the mini menu's next item
  // stay enabled.
  const bool back = f1.SenBackCommand->Enabled();
  const bool next = f1.SenNextCommand->Enabled();
  f1.VideoBackCommand->SetEnabled(back);
  f1.OrderModeCommand(1).SetEnabled(back);
  f1.BackModeCommand(1).SetEnabled(back);
  f1.OrderModeCommand(2).SetEnabled(next);
  f1.BackModeCommand(2).SetEnabled(next);
  f2.MiniBack->SetEnabled(back);

  // Last sentence of the reverse-dictation and dictation panels, and the mini menu.
  const bool last = !f1.BackModeCommand(2).Enabled();
  f1.BackModeCommand(0).SetVisible(last);
  f1.WriteCommand(0).SetVisible(last);
  if (last) {
    f2.MiniNext->SetCaption(s.MiniNextLesson == 0 ? QStringLiteral("首句") : QStringLiteral("下一课"));
  } else {
    f2.MiniNext->SetCaption(QStringLiteral("下一句"));
  }

  // Dictation input: fill, not delete.
  f1.WriteCommand(5).SetEnabled(true);
  f1.WriteCommand(6).SetEnabled(false);
}

void CurrentSentence::SetLessonEndButtons() {
  Form1& f1 = form();

  // The second fill button shows in a test, and in practice only while the first is disabled.
  if (app.state.WriteTestMode != 0) {
    f1.WriteCommand(4).SetVisible(true);
  } else {
    f1.WriteCommand(4).SetVisible(!f1.WriteCommand(5).Enabled());
  }

  app.library().SetCurrentNext();

  const bool last = !f1.SenNextCommand->Enabled();
  for (Control* button :
       Buttons{f1.SenBegainCommand, &f1.WriteModeCommand(3), &f1.OrderModeCommand(0), f1.WordBegainCommand}) {
    button->SetVisible(last);
  }

  // The sentence panel offers a new recording.
  f1.RecordCommand->SetVisible(true);
  f1.RecordStopCommand->SetVisible(false);

  // First-sentence twins in place of the previous-sentence buttons.
  const bool first = !f1.SenBackCommand->Enabled();
  for (Control* button : Buttons{&f1.WriteCommand(1), f1.WriteSenBackCommand, &f1.BackModeCommand(1),
                                 &f1.OrderModeCommand(1), f1.WordBackCommand, f1.SenBackCommand}) {
    button->SetVisible(!first);
  }
  for (Control* twin : Buttons{&f1.WriteCommand(9), &f1.WriteModeCommand(2), &f1.BackModeCommand(6),
                               &f1.OrderModeCommand(5), &f1.ClickWordModeCommand(1), f1.Command2}) {
    twin->SetVisible(first);
  }
}

// At the last sentence a hint flashes for 1500 ms: the general one in the stepping modes, the video
// panel's in video mode; the full text, the text view, the word fill-in and the mini mode get none.
// The hints are in view only while the automatic next lesson is on (the captions step places them).
void CurrentSentence::ShowLessonEndHint() {
  const auto& s = app.state;
  Form1& f1 = form();
  if (!f1.SenNextCommand->Enabled()) {
    const StudyMode mode = s.ModeIndex;
    if (mode != StudyMode::FullText && mode != StudyMode::TextRecall && mode != StudyMode::Video &&
        mode != StudyMode::SentenceFillIn && mode != StudyMode::Mini) {
      f1.Picture7(elements::kLessonEndHint).SetVisible(true);
      f1.Timer25[Form1::kHideEndHints]->setEnabled(true);
    }
    if (mode == StudyMode::Video) {
      f1.Picture7(elements::kVideoLessonEndHint).SetVisible(true);
      f1.Timer25[Form1::kHideEndHints]->setEnabled(true);
    }
  }
  app.library().CommandCaption();
}

}  // namespace sundrel
