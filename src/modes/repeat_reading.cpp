// Repeat reading and automatic advance. The end of a reading enables the mode's repeat
// timer; its tick, after the mode's pause, plays the sentence again while the read count is
// not reached, and then goes on as the mode does: the advance of modes 1, 2 and 12 (after
// the Chinese line when read-aloud is on), or only the Chinese line in the exercise modes.

#include <QFileInfo>

#include "app/app.h"
#include "app/settings_slots.h"
#include "library/lesson_library.h"
#include "media/chinese_speech.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/mode_pacing.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

void ModeControl::ReadAgain() {
  app.media().VoiceSetPosition();
  app.media().VoicePlay();
  app.Form1->ReadTimer->setEnabled(true);
  app.media().CloseTimer();
}

void ModeControl::RepeatTick(StudyMode mode, bool advances, void (ModeControl::*advance)()) {
  auto& s = app.state;
  const ModePacing& pacing = *PacingOf(mode);
  pacing.repeatTimer(app.Form1.Get())->setEnabled(false);
  if (s.CurrentReadCount < s.*pacing.count) {
    ReadAgain();
    return;
  }
  if (advances) {
    // Any value but "0" (a damaged settings file too) goes to the Chinese read-aloud.
    if (s.TM14 == kChineseReadAloudOff) {
      (this->*advance)();
    } else {
      app.Form16->Command1_Click();
    }
  } else if (s.TM14 == kChineseReadAloudOn) {
    app.Form16->Command1_Click();
  }
}

void ModeControl::Timer3_Timer() { RepeatTick(StudyMode::SentenceStudy, true, &ModeControl::SenAutoRead); }

void ModeControl::Timer4_Timer() { RepeatTick(StudyMode::DictationTest, false, nullptr); }

void ModeControl::Timer5_Timer() {
  auto& s = app.state;
  const ModePacing& pacing = *PacingOf(StudyMode::FullText);
  pacing.repeatTimer(app.Form1.Get())->setEnabled(false);
  if (s.CurrentReadCount < s.*pacing.count) {
    // The full-text page shows the sentence again before each replay.
    app.presentation().ShowCurrentSen();
    app.words().GetWord();
    ReadAgain();
    return;
  }
  if (s.TM14 == kChineseReadAloudOff) {
    AllNextSen();
  } else {
    app.Form16->Command1_Click();
  }
}

void ModeControl::Timer6_Timer() { RepeatTick(StudyMode::ByEar, false, nullptr); }

void ModeControl::Timer7_Timer() { RepeatTick(StudyMode::FreeSpelling, false, nullptr); }

void ModeControl::Timer9_Timer() { RepeatTick(StudyMode::WordOrdering, false, nullptr); }

void ModeControl::Timer10_Timer() { RepeatTick(StudyMode::ReverseDictation, false, nullptr); }

void ModeControl::Timer12_Timer() { RepeatTick(StudyMode::Mini, true, &ModeControl::MiniNextSen); }

void ModeControl::SenAutoRead() {
  auto& s = app.state;
  if (!(s.PlayMode == 1 && s.CurrentReadCount == s.SenReadCount)) return;
  if (s.f < SentenceCount()) {
    SenNextCommand_Click();
  } else {
    // The next lesson with "自动跳转下一课", else sentence 1.
    SenBegainCommand_Click();
  }
}

void ModeControl::AllNextSen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.TM24 == kContinuousPlayOn && s.CurrentReadCount == s.AllReadCount) {
    form.Picture7(elements::kFullTextTip).SetVisible(false);
    s.f += 1;
    const int count = SentenceCount();
    if (s.f <= count) {
      app.presentation().ShowCurrentSen();
      s.CurrentReadCount = 0;
      app.words().GetWord();
      if (s.AllReadCount > 0) ReadAgain();
      app.wordCard().HideWordPictureForm();
    } else {
      // The lesson is done: what follows is the choice under "连续播放完成后".
      s.f = count;
      if (app.Form2->ReadEnd(2).Checked()) {
        app.library().IntoNextLesson();
      } else if (app.Form2->ReadEnd(1).Checked()) {
        SenFrist();
        const float thumbTop = page::kThumbTop * s.DpiRatio;
        form.AllWordMainPicture->SetTop(0);
        form.AllWordMoveImage->SetTop(thumbTop);
        form.MainPicture->SetTop(0);
        form.MoveImage->SetTop(thumbTop);
      }
    }
  }
  KeepSentenceInView();
}

void ModeControl::KeepSentenceInView() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // The current sentence's last token is the last one whose underline shows.
  int i = form.AllWordTextLabel.UBound();
  while (i >= 1 && !form.AllWordLine(i).Visible()) --i;
  i = std::max(i, 0);
  PictureBox& page = *form.AllWordMainPicture;
  const PictureBox& view = *form.AllWordTextPicture;
  const auto& token = form.AllWordTextLabel(i);
  if (!(token.Top() + page.Top() + token.Height() > view.Height())) return;
  const double rest = page.Height() - view.Height() + page.Top();
  const double half = IntDiv(view.Height(), 2);
  if (rest >= half) {
    page.SetTop(page.Top() - half);
  } else {
    page.SetTop(view.Height() - page.Height());
  }
  // The thumb by the whole percentage the page has moved; a page no taller than its view
  // has no percentage and leaves the thumb alone.
  const double travel = page.Height() - view.Height();
  if (travel == 0) return;
  const float r = s.DpiRatio;
  const double percent = std::floor(-page.Top() / travel * 100);
  form.AllWordMoveImage->SetTop(percent *
                                    (form.AllWordDownCommand->Top() - form.AllWordUpCommand->Top() -
                                     form.AllWordMoveImage->Height() - page::kThumbTop * r) /
                                    100 +
                                page::kThumbTop * r);
}

void ModeControl::MiniNextSen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.CurrentReadCount != s.MiniReadCount) return;
  if (s.f < SentenceCount()) {
    SenNextCommand_Click();
    return;
  }
  if (s.MiniNextLesson == 0) {
    SenFrist();
    return;
  }
  // On through the book, back to its first lesson after the last one (or when the next
  // lesson's file is missing).
  s.LessonIndex += 1;
  const QString next = app.library().LessonPath(s.CurrentBook, s.LessonIndex);
  const bool hasNext = s.LessonIndex <= LessonView(form).bookLessonCount() && !next.isEmpty() &&
                       QFileInfo::exists(next);
  s.NodeIndex = hasNext ? s.NodeIndex + 1 : s.NodeIndex - s.LessonIndex + 2;
  if (s.NodeIndex >= 1 && s.NodeIndex <= form.TreeView1->NodeCount())
    form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  app.library().SelectBookFromNode();
  s.SavedSenIndex = 1;
  app.library().LoadData();
  form.SetFocusTimer->setEnabled(true);
}

}  // namespace sundrel
