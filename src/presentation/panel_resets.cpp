// A sentence change ends whatever the user was doing with the previous sentence: the exercises'
// transient state is reset, the tip bubbles of the previous sentence are hidden, controls whose size
// depends on the panel are placed again, and the delayed actions of the word and dictation modes are
// started.

#include "app/app.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/sentence_values.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/sentence_counters.h"
#include "window/frame/window_frame.h"

namespace sundrel {

void CurrentSentence::ScrollFullTextAndSizeVideo() {
  const auto& s = app.state;
  Form1& f1 = form();
  const float r = s.DpiRatio;
  // In the full-text mode the user picks sentences on the page itself, which stays where it is.
  if (s.ModeIndex != StudyMode::FullText) app.fullText().AllSen();
  f1.Picture8->SetHeight(f1.VideoModePicture->Height() - f1.Picture4->Height() - 520 * r);
  f1.Picture9->SetTop(CentredOffset(f1.Picture8->Height(), f1.Picture9->Height()) + 60 * r);
}

void CurrentSentence::ResetExercisePanels() {
  auto& s = app.state;
  Form1& f1 = form();
  const float r = s.DpiRatio;

  // The counter's caption changed: it is placed again as the layout places it.
  PlaceSentenceCounters(f1, r);

  // The video host window follows the video area.
  if (s.ModeIndex == StudyMode::Video) app.video().SetVideoFormPos();

  // Free-spelling switch image level with the English row.
  const float englishTop = 640 * r + f1.Label1(elements::kEnglishLineReference).Height() / 2.0f -
                           f1.EnglishCheckImage->Height() / 2.0f;
  f1.EnglishCheckImage->SetTop(englishTop);
  f1.Label1(elements::kEnglishCaption).SetTop(englishTop);

  // Ordering and reverse dictation start again. A sentence without word tokens has no slot to go
  // to: the ordering search is not run for it, since finishing an empty try would score the new
  // sentence and write that score into its record, and the slot marker goes.
  s.OrderSlotIndex = 0;
  if (s.SenBlankCount > 0) app.exercises().OrderNextWord();
  else f1.Label1(elements::kSlotMarker).SetVisible(false);
  s.OrderWrongClicks = 0;
  s.BackPointIndex = 0;
  app.dictation().FindNextBack();
  f1.Picture7(elements::kOrderingBubble).SetVisible(false);
  const qint32 page = f1.AllWordTextPicture->BackColor();
  for (int i = 1; i <= s.SenBlankCount; ++i) f1.ShowClickLabel(i).SetBackColor(page);
  s.HoverBankIndex = 0;
  f1.Picture7(elements::kCompletionBubble).SetVisible(false);
  f1.Picture7(elements::kWordRightBubble).SetVisible(false);
  s.WordEditMode = false;
  f1.BackText->SetText(QString());
  s.BackFillCount = 0;
  app.dictation().SetWritePicture();
  const float bubbleWidth = f1.Label1(elements::kReverseCompletionText).Width() + 180 * r;
  f1.Picture7(elements::kCompletionBubble).SetWidth(bubbleWidth);
  f1.ModeShape(elements::kCompletionFrame).SetWidth(bubbleWidth);

  // Mini strip and the playback buttons.
  app.frame().SetMiniMode();
  app.Form2->MiniPause->SetCaption(QStringLiteral("暂停"));
  f1.ABReadCommand->SetCaption(QStringLiteral("A-B"));
  s.ABPressCount = 0;
  f1.Picture7(elements::kAbRepeatHint).SetVisible(false);

  // Delayed actions: the word modes stand at the sentence's start; dictation without automatic
  // hints makes the current blank's word the current word.
  if (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn) {
    f1.Timer19->setEnabled(true);
  }
  if (s.ModeIndex == StudyMode::DictationTest && s.AutoCueMode == 0) {
    f1.Timer25[Form1::kBlankWordCurrent]->setEnabled(true);
  }
  f1.Picture7(elements::kDictationTip).SetVisible(false);
}

void CurrentSentence::HideTipsAndFillTimingBoxes() {
  auto& s = app.state;
  Form1& f1 = form();
  const float r = s.DpiRatio;

  for (auto i : elements::kSentenceTips) f1.Picture7(i).SetVisible(false);

  f1.WriteText->SetWidth(s.WriteLineWidth - 60 * r);
  f1.WriteText->SetHeight(f1.WriteModePicture->Height() - f1.WriteText->Top() - design::kAboveButtonRowRise * r);
  s.LastBackClick = QString();
  f1.Picture7(elements::kSentenceRightBubble).SetVisible(false);
  f1.WriteText->SetText(QString());

  // The key-sentence icon shows when the sentence's first token on the full-text page is opaque.
  f1.IconImage(elements::kKeySentenceIcon).SetVisible(f1.AllWordTextLabel(s.PrevEndToken + 1).BackStyle() == 1);

  // The timing boxes hold seconds with either engine.
  if (!f1.Option3->Value()) {
    f1.Text1(elements::kTimingStartBox).SetText(s.S1.text());
    f1.Text1(elements::kTimingEndBox).SetText(s.S2.text());
    s.TimingOldStart = s.S1;
    s.TimingOldEnd = s.S2;
  } else {
    if (const auto start = NumberOf(s.S1)) {
      f1.Text1(elements::kTimingStartBox).SetText(NumberText(*start / 1000));
      s.TimingOldStart = *start / 1000;
    }
    if (const auto end = NumberOf(s.S2)) {
      f1.Text1(elements::kTimingEndBox).SetText(NumberText(*end / 1000));
      s.TimingOldEnd = *end / 1000;
    }
  }
}

void CurrentSentence::HideDictationSentenceBox() { form().Text1(elements::kDictationSentenceBox).SetVisible(false); }

// Free spelling starts its check from the first letter, and the red underline of a wrong letter goes.
void CurrentSentence::ResetSpellingCheck() {
  auto& s = app.state;
  if (s.ModeIndex != StudyMode::FreeSpelling) return;
  s.SpellMismatchPos = 1;
  s.SpellLetterCount = 0;
  s.SpellChecked = false;
  RichTextBox& view = *form().RichTextBox2;
  view.SetSelStart(0);
  view.SetSelLength(static_cast<int>(form().SenEnglishTextLabel->Caption().size()));
  view.SetSelFontName(s.WriteEnglishCheck == 1 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
  view.SetSelColor(0);
  view.SetSelUnderline(false);
  view.SetSelStart(0);
  view.SetSelLength(0);
}

}  // namespace sundrel
