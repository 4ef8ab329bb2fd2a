// The fill-in panel's hint row: meaning, first letters, phonetic and whole word side by side under
// the sentence's Chinese line, then the word's level icon and exam tag; the bubbles of the other
// typing panels, which share the panel rectangle, line up with it.

#include "app/app.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using enum elements::Hint;
constexpr float kOffWindow = -8760;

// Half a height in whole twips, the remainder dropped.
float HalfTwips(float height) { return static_cast<float>(static_cast<long long>(height) / 2); }

}  // namespace

void WordLookup::SetCue() {
  Form1& form = *app.Form1;
  const float r = app.state.DpiRatio;
  Label& meaning = form.CurrentWordTextLabel(kMeaning);
  Label& letters = form.CurrentWordTextLabel(kLetters);
  Label& phonetic = form.CurrentWordTextLabel(kPhonetic);
  Label& whole = form.CurrentWordTextLabel(kWholeWord);
  Image& icon = form.IconImage(elements::kFillInLevelIcon);
  PictureBox& done = form.Picture7(elements::kFillInWordDoneBubble);
  // 1, 2.
  meaning.SetLeft(form.SenWordLabel(1).Left() + 30 * r);
  for (auto k : {elements::kFillInWordDoneBubble, elements::kFillInReturnTip, elements::kOrderingBubble,
                 elements::kDictationDoneBubble})
    form.Picture7(k).SetLeft(meaning.Left() - 15);
  // 3.
  const float dictationLeft = form.WordCuePicture->Visible() ? kOffWindow * r : form.Picture7(elements::kDictationDoneBubble).Left();
  form.Picture7(elements::kWordSpelledBubble).SetLeft(dictationLeft);
  form.Picture7(elements::kWrongWordBubble).SetLeft(dictationLeft);
  form.Picture7(elements::kDictationTip).SetLeft(form.Picture7(elements::kWordSpelledBubble).Left());
  // 4.
  meaning.SetTop(form.SenChineseLabel->Top() + form.SenChineseLabel->Height() + 165 * r);
  // 5 to 7.
  letters.SetLeft(meaning.Left() + meaning.Width() + 60 * r);
  letters.SetTop(meaning.Top() + (HalfTwips(meaning.Height()) - HalfTwips(letters.Height())));
  phonetic.SetLeft(letters.Left() + letters.Width());
  phonetic.SetTop(letters.Top() + (HalfTwips(letters.Height()) - HalfTwips(phonetic.Height())));
  whole.SetLeft(phonetic.Left() + phonetic.Width());
  whole.SetTop(letters.Top());
  // 8.
  icon.SetTop(meaning.Top() + meaning.Height() / 2 - icon.Height() / 2);
  form.Picture7(elements::kFillInExamTag).SetTop(icon.Top());
  // 9.
  bool anyHint = false;
  for (Label* hint : {&whole, &meaning, &phonetic, &letters}) anyHint = anyHint || !hint->Caption().isEmpty();
  if (anyHint) {
    done.SetTop(meaning.Top() + meaning.Height() + 165 * r);
    icon.SetLeft(whole.Left() + whole.Width() + 30 * r);
  } else {
    done.SetTop(form.SenChineseLabel->Top());
    icon.SetLeft(form.Label1(elements::kFillInChinese).Left());
  }
  form.Picture7(elements::kFillInReturnTip).SetTop(done.Top());
  // 10.
  form.Picture7(elements::kFillInExamTag)
      .SetLeft(icon.Visible() ? icon.Left() + icon.Width() + 60 * r : icon.Left() + icon.Width() - 90 * r);
}

}  // namespace sundrel
