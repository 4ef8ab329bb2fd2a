// The sentence tip box: the current sentence in a small box near the pointer, word by word in the
// page's English font with the current word in the marking colour and the Chinese line under it,
// and the sentence played. Its words are clickable like the words of a sentence panel.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr float kFirstWordLeft = 137;
constexpr float kBoxSlack = 180;  // twips right of the last word, not scaled

}  // namespace

void FullText::WordSenTip() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  PictureBox& box = form.Picture7(elements::kSentenceTipBox);
  // 1.
  app.media().WordSoundStop();
  // 2. The template ends where the first word starts.
  Label& tipTemplate = form.SenTipLabel(0);
  const DrawnLabel& pageWord = form.AllWordTextLabel(0);
  tipTemplate.SetFontSize(pageWord.FontSize());
  tipTemplate.SetFontName(pageWord.FontName());
  tipTemplate.SetLeft(kFirstWordLeft * r - tipTemplate.Width());
  // 3.
  Label& chinese = form.Label1(elements::kSentenceTipChinese);
  const DrawnLabel& pageChinese = form.AllChineseLabel(0);
  chinese.SetFontSize(pageChinese.FontSize());
  chinese.SetFontName(pageChinese.FontName());
  chinese.SetWordWrap(false);
  chinese.SetAutoSize(true);
  chinese.SetCaption(form.SenChineseLabel->Caption());
  const float chineseLine = chinese.Height();
  // 4.
  const int row = s.ListWordIndex;
  const float rowWidth = row >= 1 && form.WordEnglishLabel.Exists(row) ? form.WordEnglishLabel(row).Width() : 0;
  const float W = form.AllWordMainPicture->Width() - rowWidth - 330 * r;
  // 5. The words of the last use put away.
  for (Label* label : form.SenTipLabel.Elements())
    if (label->Index() > 0) label->SetVisible(false);
  // 6.
  float boxWidth = box.Width();
  for (int k = 1; k <= s.SenWordCount; ++k) {
    Label& word = page::FreshElement(form.SenTipLabel, k);
    const Label& before = form.SenTipLabel(k - 1);
    word.SetCaption(form.SenWordLabel.Exists(k) ? form.SenWordLabel(k).Caption() : QString());
    word.Move(before.Left() + before.Width(), before.Top());
    // A word ends in a letter; punctuation never wraps, it stays after the word before it.
    const bool isWord = word_flow::EndsInLetter(word.Caption());
    word.SetMousePointer(isWord ? vbCustom : vbArrow);
    if (isWord && word.Left() + word.Width() > W - 60 * r)
      word.Move(form.SenTipLabel(1).Left(), before.Top() + before.Height());
    word.ZOrder(0);
    word.SetVisible(true);
    boxWidth = word.Left() + word.Width() + kBoxSlack;
  }
  const Label& first = form.SenTipLabel(s.SenWordCount >= 1 ? 1 : 0);
  const Label& last = form.SenTipLabel(std::max(0, s.SenWordCount));
  // 7.
  chinese.SetLeft(first.Left() - 15 * r);
  if (chinese.Left() + chinese.Width() > boxWidth) boxWidth = chinese.Left() + chinese.Width();
  // 8. More than one line takes the whole width.
  if (last.Top() > tipTemplate.Top()) boxWidth = W;
  // 9.
  box.SetWidth(boxWidth);
  // 10. A long Chinese line wraps at V.
  chinese.SetTop(last.Top() + last.Height() + 60 * r);
  page::FitChineseLine(chinese, W - chinese.Left() - 90 * r, chineseLine, r);
  // 11.
  box.SetHeight(chinese.Top() + chinese.Height() + 90 * r);
  for (ControlProperties* cover : {static_cast<ControlProperties*>(&form.ModeShape(elements::kSentenceTipFrame)),
                                   static_cast<ControlProperties*>(&form.IconImage(elements::kSentenceTipBackground))}) {
    cover->SetWidth(box.Width());
    cover->SetHeight(box.Height());
  }
  // 12. Beside the pointer, in the main window's coordinates.
  const QPointF pointer = app.wordCard().PointerPixels();
  const float perPixel = 15 * r;
  box.Move(static_cast<float>(pointer.x() * perPixel) + 150 * r - form.Left(),
           static_cast<float>(pointer.y() * perPixel) + 150 * r - form.Top());
  box.ZOrder(0);
  box.SetVisible(true);
  // 13. Kept inside the window.
  if (box.Top() + box.Height() > form.Height() - 405 * r) box.SetTop(form.Height() - box.Height() - 405 * r);
  if (box.Left() + box.Width() > form.Width()) box.SetLeft(form.Width() - box.Width() - 120 * r);
  // 14.
  if (s.CurrentWriteIndex >= 1 && s.CurrentWriteIndex <= s.SenWordCount)
    form.SenTipLabel(s.CurrentWriteIndex).SetForeColor(s.ToolColor);
  // 15.
  app.modes().SenPlayCommand_Click();
}

void FullText::hdw() {
  auto& form = app.Form1.Get();
  PictureBox& box = form.Picture7(elements::kSentenceTipBox);
  const int i = app.state.ListWordIndex;
  if (i < 1 || !form.EnglishClickLabel.Exists(i) || !form.WordEnglishLabel.Exists(i)) return;
  const DrawnLabel& english = form.EnglishClickLabel(i);
  const PictureBox& list = *form.WordListPicture;
  const PictureBox& panel = *form.AllWordModePicture;
  // 1. At the right end of the row's word; the viewport's and the page's left offsets are not added.
  box.SetLeft(list.Left() + english.Left() + panel.Left() + form.WordEnglishLabel(i).Width());
  // 2. Just under the row.
  const float containers = list.Top() + form.AllWordMainPicture->Top() + form.AllWordTextPicture->Top() + panel.Top();
  box.SetTop(english.Top() + english.Height() + containers);
  // 3.
  box.ZOrder(0);
  box.SetVisible(true);
  // 4. Only a box that would reach past the window's bottom goes above the row.
  if (box.Top() + box.Height() > form.Height()) box.SetTop(english.Top() - box.Height() + containers);
}

void FullText::SenTipLabel_Click(int k) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  WordLookup& words = app.words();
  // 1, 2. Only a word does more.
  s.SenCurrentWord = k;
  if (!form.SenWordLabel.Exists(k) || form.SenWordLabel(k).MousePointer() != vbCustom) return;
  // 3, 4. Ctrl marks the sentence; Shift imports it into the notebook (not from the notebook).
  s.ParseTokenIndex = k;
  words.ParseSenWord();
  SetAllKeySen();
  if (s.CurrentBook != kNoteBook && s.ShiftDown) app.library().SetNote();
  // 5, 6. The word looked up, read and shown on its card.
  s.PickedWordIndex = k;
  words.GetWord();
  words.LookUpToken(k);
  words.ShowWordCardOfCurrentWord();
}

}  // namespace sundrel
