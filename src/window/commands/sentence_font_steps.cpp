// One font step larger or smaller for the single-sentence panels of every study mode and for the
// labels that hold the mini window's fonts; the current sentence and word are shown again at the
// new sizes. The larger and the smaller step differ only in the sign of the step.

#include <initializer_list>

#include "app/app.h"
#include "presentation/current_sentence.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr float kFontStep = 3;
constexpr float kHintStep = 2;
constexpr float kFirstWordEdge = 390;  // where the first word of a sentence starts
constexpr float kNoteMargin = 300;
constexpr float kPhoneticLineGap = 90, kMeaningLineGap = 150;
// The font-holder and measuring labels, in the order they step.
using namespace elements;
constexpr Label1 kMiniEnglishHolder{75};  // the mini strip's English font holder
constexpr Label1 kHolderLabels[] = {kCaptionChineseMeasure, kChineseLineReference, kEnglishLineReference,
                                    kTypedTextMeasure,      kOneLetterMeasure,     kMiniEnglishHolder,
                                    kMiniChineseLineReference};
// The masks and Chinese-line copies of the exercise panels, 114 to 121.
constexpr int kFirstMask = Number(kChinesePlaceholder), kLastPanelMask = Number(kOrderingMask);

// A size the control refuses (0 or below) leaves it at the size it had.
template <typename C>
void StepFont(C* control, float step) {
  if (control) control->SetFontSize(control->FontSize() + step);
}
template <typename C, typename S>
void CopySize(C* control, const S& source) {
  if (control) control->SetFontSize(source.FontSize());
}

}  // namespace

void FontStepping::SenSetFontBig() { StepSentencePanels(1); }
void FontStepping::SenSetFontSmall() { StepSentencePanels(-1); }

void FontStepping::MiniSetFontBig() { StepMiniHolders(1); }
void FontStepping::MiniSetFontSmall() { StepMiniHolders(-1); }

void FontStepping::StepMiniHolders(int sign) {
  auto& form = app.Form1.Get();
  const float d = sign * kFontStep * app.state.DpiRatio;
  StepFont(&form.Label1(kMiniEnglishHolder), d);
  StepFont(&form.Label1(kMiniChineseLineReference), d);
  ShowSentenceAgain();
}

void FontStepping::ShowSentenceAgain() {
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
}

void FontStepping::StepSentencePanels(int sign) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const float d = sign * kFontStep * r;
  const float e = sign * kHintStep * r;
  // 1, 2. The word templates end where the first word starts, whatever their new width.
  DrawnLabel& words = form.SenWordLabel(0);
  DrawnLabel& browseWords = form.RecordWordLabel(0);
  for (DrawnLabel* wordTemplate : {&words, &browseWords}) {
    StepFont(wordTemplate, d);
    wordTemplate->SetLeft(kFirstWordEdge * r - wordTemplate->Width());
  }
  // 3, 4.
  Label* chinese = form.SenChineseLabel;
  StepFont(chinese, d);
  for (Label1 holder : kHolderLabels) StepFont(&form.Label1(holder), d);
  // 5.
  form.Picture7(kRewriteStrip).SetHeight(words.Height());
  // 6, 7.
  StepFont(form.WriteSenEnglishLabel, d);
  StepFont(form.RichTextBox2, d);
  StepFont(form.WriteText, d);
  StepFont(form.SenEnglishTextLabel, d);
  // 8. The Chinese line and the note under the first word as last laid out.
  const float firstWord = form.SenWordLabel(1).Left();
  if (chinese) chinese->SetLeft(firstWord);
  if (TextBox* note = form.SenNoteText) {
    note->SetLeft(firstWord);
    if (form.SenModePicture && chinese) note->SetWidth(form.SenModePicture->Width() - chinese->Left() - kNoteMargin * r);
  }
  // 9, 10.
  StepFont(form.WriteSenChineseLabel, d);
  if (form.NoneNotePicture && form.SenNoteText) form.NoneNotePicture->SetLeft(form.SenNoteText->Left());
  // 11 - 13. Copies of the word template's size.
  CopySize(&form.CurrentWordSenLabel(0), words);
  CopySize(form.CurrentWordWriteText, words);
  CopySize(form.WriteWordText, words);
  if (form.WriteWordText) CopySize(&form.Text1(elements::kDictationSentenceBox), *form.WriteWordText);
  CopySize(&form.ClickWordLabel(0), words);
  if (chinese) {
    // 14 - 17. The other panels' Chinese lines and masks take the sentence panel's size and left.
    CopySize(form.ClickWordChineseLabel, *chinese);
    auto alignToChinese = [&](Label* line) {
      if (!line) return;
      line->SetFontSize(chinese->FontSize());
      line->SetLeft(chinese->Left());
    };
    for (int mask = kFirstMask; mask <= kLastPanelMask; ++mask) alignToChinese(&form.Label1(mask));
    alignToChinese(form.VoiceChineseTextLabel);
    alignToChinese(&form.Label1(kWordBrowsingChineseCover));
    alignToChinese(&form.Label1(kByEarMask));
    if (form.ClickWordChineseLabel) form.ClickWordChineseLabel->SetLeft(chinese->Left());
    alignToChinese(form.WriteWordChineseLabel);
  }
  // 18, 19.
  CopySize(&form.WriteWordLabel(0), words);
  form.ShowClickLabel(0).SetLeft(words.Left());
  // 20. Every loaded word label, bounded by the sentence panel's array for all five.
  const int loaded = form.SenWordLabel.Count() - 1;
  for (int i = 1; i <= loaded; ++i) {
    for (auto* array : {&form.SenWordLabel, &form.CurrentWordSenLabel, &form.ClickWordLabel, &form.WriteWordLabel})
      CopySize((*array)[i], words);
    CopySize(form.RecordWordLabel[i], browseWords);
  }
  // 21, 22. Word browsing's lines, restacked at their new heights.
  Label& wordLine = form.Label1(kWordBrowsingHeadword);
  Label& phoneticLine = form.Label1(kWordBrowsingPhonetic);
  Label& meaningLine = form.Label1(kWordBrowsingMeaning);
  for (Label* line : {&wordLine, &phoneticLine, &meaningLine}) StepFont(line, d);
  phoneticLine.SetTop(wordLine.Top() + wordLine.Height() + kPhoneticLineGap * r);
  meaningLine.SetTop(phoneticLine.Top() + phoneticLine.Height() + kMeaningLineGap * r);
  // 23, 24. The hint labels by the smaller step; the phonetic hint copies the word hint.
  for (int hint : {kWholeWord, kMeaning, kLetters}) StepFont(&form.CurrentWordTextLabel(hint), e);
  CopySize(&form.CurrentWordTextLabel(kPhonetic), form.CurrentWordTextLabel(kWholeWord));
  // 25, 26.
  ShowSentenceAgain();
}

}  // namespace sundrel
