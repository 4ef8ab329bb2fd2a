// Each exercise panel shows the sentence's Chinese line in clear or covered by a mask of the same
// length, by a switch of its own. Every sentence change copies the line into the panels that keep a
// copy, builds the mask once and copies it to every mask label, and then shows line or mask in all
// seven modes with the caption of the mode's menu item, which names what the item would do next.

#include "app/app.h"
#include "menus/form2.h"
#include "presentation/current_sentence.h"
#include "presentation/merge_candidates.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using namespace elements;

// Every mask and Chinese-line copy takes the place and size of the line it stands for. The
// dictation mask follows its own panel's Chinese line only in height on the panel; the ordering
// panel's pair stands under the word bank, whose last entry is on the bank's last line.
void CurrentSentence::SetChineseLabel() {
  Form1& f1 = form();
  const float r = app.state.DpiRatio;
  const Label& sentence = *f1.SenChineseLabel;
  auto place = [](Label& label, const Label& like, float top) {
    label.Move(like.Left(), top, like.Width(), like.Height());
  };
  for (auto i : {kChinesePlaceholder, kReverseChinese, kReverseMask, kFillInChinese, kFillInMask, kByEarMask})
    place(f1.Label1(i), sentence, sentence.Top());
  place(f1.Label1(kDictationMask), sentence, f1.WriteWordChineseLabel->Top());
  const DrawnLabel& lastEntry = f1.ShowClickLabel(app.state.SenBlankCount);
  for (auto i : {kOrderingChinese, kOrderingMask}) {
    place(f1.Label1(i), sentence, lastEntry.Top() + lastEntry.Height() + 150 * r);
  }
  place(f1.Label1(kWordBrowsingChineseCover), *f1.VoiceChineseTextLabel, f1.VoiceChineseTextLabel->Top());
}

void CurrentSentence::ShowChineseLines() {
  const auto& s = app.state;
  Form1& f1 = form();
  Form2& f2 = *app.Form2;
  const float r = s.DpiRatio;
  const QString chinese = f1.SenChineseLabel->Caption();

  // Copies, the mask and its copies.
  for (auto i : {kReverseChinese, kFillInChinese, kOrderingChinese}) f1.Label1(i).SetCaption(chinese);
  f1.Label1(kChinesePlaceholder).SetCaption(MaskedChineseLine(chinese));
  for (auto i : {kDictationMask, kReverseMask, kFillInMask, kOrderingMask, kWordBrowsingChineseCover, kByEarMask})
    f1.Label1(i).SetCaption(f1.Label1(kChinesePlaceholder).Caption());
  SetChineseLabel();
  // The reverse-dictation input area goes under that panel's Chinese line.
  f1.Picture7(kReverseTypingArea)
      .SetTop(f1.Label1(kReverseChinese).Top() + f1.Label1(kReverseChinese).Height() + 45 * r);

  // Line or mask, with the caption of the menu item.
  auto pair = [](bool shown, MenuItem& item, Control* line, Control* mask) {
    item.SetCaption(shown ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
    if (line) line->SetVisible(shown);
    if (mask) mask->SetVisible(!shown);
  };
  pair(s.ClickChineseCheck != 0, *f2.ClickSetChinese, f1.ClickWordChineseLabel, f1.Label1[kByEarMask]);
  pair(s.WordChineseCheck != 0, *f2.SenSetChinese, f1.WriteWordChineseLabel, f1.Label1[kDictationMask]);

  // In the sentence panel the note goes with the Chinese line.
  const bool sentenceShown = s.SenChineseCheck != 0;
  pair(sentenceShown, *f2.SenModeChinese, f1.SenChineseLabel, f1.Label1[kChinesePlaceholder]);
  if (sentenceShown) {
    f1.NoneNotePicture->SetVisible(f1.SenNoteText->Text().isEmpty());
    f1.SenNoteText->SetVisible(true);
  } else {
    f1.SenNoteText->SetVisible(false);
    f1.NoneNotePicture->SetVisible(false);
  }

  // Free spelling has one label that holds either text.
  Label& spelling = *f1.WriteSenChineseLabel;
  if (s.WriteChineseCheck != 0) {
    spelling.SetCaption(chinese);
    spelling.SetForeColor(0);
    f2.SetChineseText->SetCaption(QStringLiteral("隐藏中文"));
  } else {
    spelling.SetCaption(f1.Label1(kChinesePlaceholder).Caption());
    spelling.SetForeColor(f1.Label1(kChinesePlaceholder).ForeColor());
    f2.SetChineseText->SetCaption(QStringLiteral("显示中文"));
  }

  pair(s.OrderChineseCheck != 0, *f2.OrderSetChinese, f1.Label1[kOrderingChinese], f1.Label1[kOrderingMask]);
  pair(s.GetChineseCheck != 0, *f2.GetChinese, f1.Label1[kFillInChinese], f1.Label1[kFillInMask]);
  pair(s.BackChineseCheck != 0, *f2.BackSetChinese, f1.Label1[kReverseChinese], f1.Label1[kReverseMask]);
}

}  // namespace sundrel
