// Reverse dictation (mode 11), the sentence's end: FindNextBack points at the first covered word
// or completes the sentence, whose bubble text tells how to go on; in test mode BackResults scores
// it with fill-in dictation's writer (the record and its copy, the lesson file, the count and the
// lesson's star); BackToRest covers the sentence again.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr qint32 kBlack = RGB(0, 0, 0);

}  // namespace

void Dictation::FindNextBack() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  PictureBox& completion = form.Picture7(elements::kCompletionBubble);
  Label& text = form.Label1(elements::kReverseCompletionText);
  // 1, 2.
  s.BackPointIndex = s.SenWordCount + 1;
  for (int i = 1; i <= s.SenWordCount; ++i) {
    if (Covered(i)) {
      PointAt(i);
      break;
    }
  }
  // 3. None left: the sentence is complete.
  if (!PointedWord()) {
    completion.SetVisible(true);
    text.SetCaption(CompletionCaption(s.InputMethodCode, true));
    BackResults();
    completion.SetWidth(260 * r + text.Width());
    form.ModeShape(elements::kCompletionFrame).SetWidth(completion.Width());
  }
  // 4. Always: the box empty, the free style, the bubbles and the hint panel away.
  form.BackText->SetText(QString());
  s.BackFillCount = 0;
  s.LastBack.clear();
  s.wnt = 0;
  s.BackPointMode = 0;
  BackCaption();
  form.Picture7(elements::kWordRightBubble).SetVisible(false);
  s.WordEditMode = false;
  form.Picture7(elements::kReversePointerMark).SetVisible(false);
  form.WordCuePicture->SetVisible(false);
  SetCueStart();
}

void Dictation::BackResults() {
  const auto& s = app.state;
  // 1. Only a test, only a sentence not yet dictated, and only while the learner dictates it: a
  // sentence without words is complete as soon as it is shown, in any mode.
  if (!app.Form2->BackTestSet(1).Checked() || s.S4 == "1" || s.ModeIndex != StudyMode::ReverseDictation) return;
  // 2 - 4. Fill-in dictation's pass write, in reverse dictation's bubble and notice.
  ScoreTestSentence(ReverseDonePanel());
}

Dictation::DonePanel Dictation::ReverseDonePanel() {
  auto& form = app.Form1.Get();
  return {&form.Label1(elements::kReverseCompletionText), &form.Picture7(elements::kCompletionBubble),
          elements::kReverseDoneBanner, 260};
}

void Dictation::BackToRest() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  app.wordCard().HideWordPictureForm();
  s.LastBack.clear();
  // 2. Words covered, the rest shown, judged on the sentence panel's tokens.
  const qint32 page = form.AllWordTextPicture->BackColor();
  for (int i = 1; i <= s.SenWordCount; ++i) {
    DrawnLabel* word = form.BackLabel[i];
    const DrawnLabel* token = form.SenWordLabel[i];
    if (!word || !token) continue;
    if (word_flow::IsWord(token->Caption())) {
      Cover(*word);
    } else {
      word->SetForeColor(kBlack);
      word->SetBackColor(page);
      word->SetMousePointer(vbArrow);
    }
  }
  // 3.
  form.Picture7(elements::kCompletionBubble).SetVisible(false);
  form.Picture7(elements::kWordRightBubble).SetVisible(false);
  s.WordEditMode = false;
  form.BackText->SetText(QString());
  s.BackFillCount = 0;
  // 4.
  FindNextBack();
  // 5.
  for (Label* counter : {form.WrongCountLabel, form.NextCueCountLabel, form.WordCueCountLabel})
    counter->SetCaption(QStringLiteral("0"));
  form.SenFractionLabel->SetCaption(QStringLiteral("100"));
}

}  // namespace sundrel
