// Moving the current sentence through the open lesson and starting its reading.
//
// A fresh start of a reading is always the same sequence: CurrentReadCount := 0, position at
// S1, play, arm the sentence-end watch, and stop every repeat timer of an earlier reading.

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/logging.h"
#include "modes/mode_control.h"
#include "modes/mode_pacing.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

int ModeControl::SentenceCount() const { return LessonView(*app.Form1).sentenceCount(); }

void ModeControl::SetBackSet(bool enabled) {
  auto& form = app.Form1.Get();
  for (CommandButton* button : {form.SenBackCommand, form.WriteSenBackCommand, form.WordBackCommand, &form.WriteCommand(1)})
    button->SetEnabled(enabled);
}

void ModeControl::SetNextSet(bool enabled) {
  auto& form = app.Form1.Get();
  for (CommandButton* button : {form.SenNextCommand, form.WriteSenNextCommand, form.WordNextCommand, &form.WriteCommand(2)})
    button->SetEnabled(enabled);
}

void ModeControl::SenFrist() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.WriteTestMode == 1 && s.ModeIndex == StudyMode::DictationTest && form.ResultsPicture->Visible()) {
    app.media().imk();
  }
  s.f = 1;
  SetNextSet(true);
  SetBackSet(false);
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  // Slot 27 plays the sentence 500 ms later, in every mode and whatever the read count; a
  // reading still running and a pending repeat are left alone meanwhile.
  form.Timer25[Form1::kFirstSentencePlay]->setEnabled(true);
  if (s.ModeIndex == StudyMode::FreeSpelling) {
    form.WriteModePicture->SetFocus();
    form.WriteText->SetFocus();
  }
}

void ModeControl::SenBegainCommand_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.WriteTestMode == 1 && s.ModeIndex == StudyMode::DictationTest && form.ResultsPicture->Visible()) {
    app.media().imk();
  }
  if (app.Form2->AutoNextLesson->Checked()) {
    app.library().IntoNextLesson();
  } else {
    SenFrist();
  }
}

void ModeControl::SenBackCommand_Click() {
  auto& s = app.state;
  s.f = std::max(1, s.f - 1);
  if (s.f == 1) SetBackSet(false);
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  SenPlaySound();
  // After the display, so also in a lesson of one sentence.
  SetNextSet(true);
}

void ModeControl::SenNextCommand_Click() {
  auto& s = app.state;
  const int count = SentenceCount();
  s.f += 1;
  if (s.f > count) s.f = count;
  if (s.f == count) SetNextSet(false);
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  SenPlaySound();
}

void ModeControl::SenPlaySound() {
  auto& s = app.state;
  s.CurrentReadCount = 0;
  // A repeating mode reads while its read count is above 0; text recall and the video always
  // read, sentence fill-in never does.
  const ModePacing* pacing = PacingOf(s.ModeIndex);
  const bool plays = pacing ? s.*pacing->count > 0
                            : s.ModeIndex == StudyMode::TextRecall || s.ModeIndex == StudyMode::Video;
  // A mode that does not read pauses nothing: a reading still running goes on, and the
  // watch ends it at the end of the sentence now shown.
  if (plays) {
    app.media().VoiceSetPosition();
    app.media().VoicePlay();
    app.Form1->ReadTimer->setEnabled(true);
  }
  app.media().CloseTimer();
}

void ModeControl::SenPlayCommand_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (form.ABReadCommand->Caption() == kAbLoopCaption) {
    // The whole sentence is the reading again.
    const QString record = s.f >= 1 ? LessonView(form).record(s.f) : QString();
    const bool backup = app.media().BackupEngine();
    s.S1 = CurrentSentence::EngineTime(lesson::Field(record, 3).value_or(QString()), backup);
    s.S2 = CurrentSentence::EngineTime(lesson::Field(record, 4).value_or(QString()), backup);
    form.Picture7(elements::kAbRepeatHint).SetVisible(false);
    form.ABReadCommand->SetCaption(QStringLiteral("A-B"));
    s.ABPressCount = 0;
  }
  AllReadCom();
}

void ModeControl::AllReadCom() {
  app.state.CurrentReadCount = 0;
  app.media().VoiceSetPosition();
  app.media().VoicePlay();
  app.Form1->ReadTimer->setEnabled(true);
  app.media().CloseTimer();
}

void ModeControl::VideoReadCommand_Click() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  form.VideoReadCommand->SetVisible(false);
  form.VideoPauseCommand->SetVisible(true);
  form.ReadTimer->setEnabled(false);
  // Past the end of the lesson's last sentence (the lesson played out, or a video file that goes
  // on with more than this lesson): start again at sentence 1. The position is the one stored
  // last, not a new reading of the player.
  const LessonLibrary& library = app.library();
  if (s.GetCurrentPosition - library.LessonSpanStart > library.LessonEndSpan) {
    s.f = 1;
    app.presentation().ShowCurrentSen();
    app.words().GetWord();
    app.media().VoiceSetPosition();
  }
  // The player runs on from where it stands.
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  app.media().VoicePlay();
  app.video().VideoTimer.setEnabled(true);
  form.Picture7(elements::kVideoSubtitleTip).SetVisible(false);
}

}  // namespace sundrel
