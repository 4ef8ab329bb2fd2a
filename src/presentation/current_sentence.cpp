// The current-sentence routine: the order of its steps, and the steps that read the record.

#include "presentation/current_sentence.h"

#include "app/app.h"
#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "platform/media/media_player.h"
#include "platform/values.h"
#include "presentation/elements_by_index.h"
#include "presentation/lesson_view.h"
#include "presentation/sentence_values.h"
#include "media/playback.h"
#include "window/design/form1.h"

namespace sundrel {

Form1& CurrentSentence::form() { return app.Form1.Get(); }

Loose CurrentSentence::EngineTime(QStringView field, bool backupEngine) {
  if (!backupEngine) return Loose(field.toString());
  // 15 digits, as the original turns seconds into milliseconds: 12.3456 s is 12345.6 ms.
  return Loose(Round15(Val(field.toString()) * 1000));
}

void CurrentSentence::ShowCurrentSen() {
  recordingAtStart_ = form().RecordStopCommand->Visible();

  ResetPlayerVolumes();
  app.state.PickReadSen = false;
  SetNoteSentenceSource();
  ResetFillInWorkingState();
  ColourVideoSegments();
  app.state.LastWord.clear();
  app.state.LastBack.clear();
  ClampSentenceIndex();
  if (app.state.f == 0) {
    // An empty lesson shows empty panels: nothing of the previous lesson stays live.
    ShowEmptyLesson();
    return;
  }
  UnderlineTextViewRow();
  SplitRecord();

  ShowEnglishLine();
  CopyChineseLine();
  ShowSpellingEnglish();
  ShowNote();
  ResetFillInDictation();
  MarkDictatedSentence();
  LayOutSentencePanels();
  ShowSentenceCounters();
  ShowSentenceChinese();
  UnderlineFullText();
  GoToFirstBlank();
  ScrollTextView();

  ScrollFullTextAndSizeVideo();
  SetStepButtons();
  ResetExercisePanels();
  SetLessonEndButtons();
  HideTipsAndFillTimingBoxes();
  ShowChineseLines();
  HideDictationSentenceBox();
  ShowLessonEndHint();
  ResetSpellingCheck();
  SetRepeatIntervals();
  FinishSentenceChange();
}

// With the default engine and the volume by course, a player left at 0 is given full volume. A
// volume the user set, 0 included, is the user's.
void CurrentSentence::ResetPlayerVolumes() {
  if (form().Option3->Value()) return;
  if (app.state.TM15 != kVolumeByCourse) return;
  for (MediaPlayer* player : {&app.media().WindowsMediaPlayer1(), &app.media().WindowsMediaPlayer2()}) {
    if (player->volume() == 0) player->setVolume(100);
  }
}

void CurrentSentence::ResetFillInWorkingState() {
  auto& s = app.state;
  s.HeldRepeatFlag = false;
  s.PickedWordIndex = 0;
  form().Command7(2).SetEnabled(!form().CurrentWordWriteText->Text().isEmpty());
}

// The video bar's segments up to the current one are coloured (all of them when f names none).
void CurrentSentence::ColourVideoSegments() {
  const auto& s = app.state;
  Form1& f1 = form();
  const auto segments = ElementsByIndex(f1.Label3, s.AllSenCount);
  const qint32 plain = f1.Label3(0).BackColor();
  for (int i = 1; i <= s.AllSenCount; ++i) {
    if (segments[i]) segments[i]->SetBackColor(plain);
  }
  for (int i = 1; i <= s.AllSenCount; ++i) {
    if (segments[i]) segments[i]->SetBackColor(RGB(1, 76, 182));
    if (i == s.f) break;
  }
}

void CurrentSentence::ClampSentenceIndex() {
  auto& s = app.state;
  const int count = LessonView(form()).sentenceCount();
  if (count < 1) {
    s.f = 0;
  } else if (s.f < 1 || s.f > count) {
    s.f = 1;
  }
}

void CurrentSentence::ShowEmptyLesson() {
  Form1& f1 = form();
  for (Label* label : {f1.SenEnglishTextLabel, f1.SenChineseLabel, f1.MiniChineseTextLabel,
                       f1.VoiceChineseTextLabel, f1.VoiceEnglishTextLabel}) {
    if (label) label->SetCaption(QString());
  }
  for (DrawnLabel* word : f1.SenWordLabel.Elements()) {
    if (word->Index() > 0) word->SetVisible(false);
  }
  auto& s = app.state;
  s.S1 = Loose();
  s.S2 = Loose();
  s.S3 = Loose();
  s.S4 = Loose();
  s.SenWordCount = 0;
  s.SenBlankCount = 0;
  ShowSentenceCounters();
}

void CurrentSentence::UnderlineTextViewRow() {
  const auto& s = app.state;
  Form1& f1 = form();
  const auto lines = ElementsByIndex(f1.SenLine, s.AllSenCount);
  for (int i = 1; i <= s.AllSenCount; ++i) {
    if (lines[i] && lines[i]->Visible()) lines[i]->SetVisible(false);
  }
  f1.SenLine(s.f).SetVisible(true);
}

// The positions of the first eight "#" and the start, end, note and done flag of record f. A field
// whose separators are missing keeps its variable's old value; with the backup engine so does a
// time that is not a number. Start and end are the field texts (seconds) with the default engine,
// and whole milliseconds with the backup engine.
void CurrentSentence::SplitRecord() {
  auto& s = app.state;
  const QString record = LessonView(form()).record(s.f);
  // After a missing "#" every later position is 0 too, so that the fields of a short record keep
  // their old values instead of being cut from the wrong places.
  const std::vector<qsizetype> found = lesson::SeparatorPositions(record, 8);
  int* const positions[] = {&s.SepPos1, &s.SepPos2, &s.SepPos3, &s.SepPos4,
                            &s.SepPos5, &s.SepPos6, &s.SepPos7, &s.SepPos8};
  for (int i = 0; i < 8; ++i) *positions[i] = static_cast<int>(found[i]);

  // The text between two separators; nothing when the cut's length comes out negative.
  auto cut = [&record](int after, int before) -> std::optional<QString> {
    const int length = before - after - 1;
    if (length < 0) return std::nullopt;
    return record.mid(after, length);
  };
  const bool backup = form().Option3->Value();
  auto time = [backup](const std::optional<QString>& field, Loose& target) {
    if (field && (!backup || NumberOf(*field))) target = EngineTime(*field, backup);
  };
  time(cut(s.SepPos2, s.SepPos3), s.S1);
  time(cut(s.SepPos3, s.SepPos4), s.S2);
  if (const auto note = cut(s.SepPos4, s.SepPos5)) s.S3 = *note;
  if (const auto done = cut(s.SepPos5, s.SepPos6)) s.S4 = *done;
}

}  // namespace sundrel
