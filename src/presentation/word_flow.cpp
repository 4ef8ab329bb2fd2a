/*
 * Places word labels one after another, wrapping at a margin, and sets underlines, bank entries
 * and end marks relative to them. Each position is derived from a label already placed, so callers
 * must go from the first label to the last.
 */
#include "presentation/word_flow.h"

#include "platform/controls/drawn_controls.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel::word_flow {

bool IsLatinLetter(QChar c) {
  const QChar lower = c.toLower();
  return lower >= u'a' && lower <= u'z';
}

bool IsWord(const QString& caption) { return !caption.isEmpty() && IsLatinLetter(caption.front()); }

bool EndsInLetter(const QString& caption) { return !caption.isEmpty() && IsLatinLetter(caption.back()); }

// Only a caption ending in a letter wraps; punctuation past the margin stays beside its word. With
// a margin of 1300, a word at 1100 that is 250 wide ends at 1350 and moves down. Without a first
// label it keeps its left.
void FlowAfter(DrawnLabel& label, const DrawnLabel& before, const DrawnLabel* first, float margin, float gap) {
  label.SetTop(before.Top());
  label.SetLeft(before.Left() + before.Width());
  if (label.Left() + label.Width() > margin && EndsInLetter(label.Caption())) {
    label.SetTop(before.Top() + before.Height() + gap);
    if (first) label.SetLeft(first->Left());
  }
}

void PlaceBankEntry(Form1& form, int k, float ratio) {
  DrawnLabel& entry = form.ShowClickLabel(k);
  const DrawnLabel& before = form.ShowClickLabel(k - 1);
  entry.SetLeft(before.Left() + before.Width() + 180 * ratio);
  entry.SetTop(before.Top());
  entry.ZOrder(0);
  if (entry.Left() + entry.Width() > form.OrderModePicture->Width() - 300 * ratio && EndsInLetter(entry.Caption())) {
    entry.SetTop(before.Top() + before.Height() + 60 * ratio);
    entry.SetLeft(form.ShowClickLabel(1).Left());
  }
  // Entry 1 was placed after entry 0, so it is moved under the first slot here, before entry 2
  // reads its position.
  form.ShowClickLabel(1).SetLeft(form.OrderLabel(1).Left());
}

void PlaceUnder(DrawnLine& line, const DrawnLabel& label) {
  const float bottom = label.Top() + label.Height();
  line.SetEnds(label.Left(), bottom, label.Left() + label.Width(), bottom);
}

void PlaceEndMarks(Form1& form, const DrawnLabel& last, float ratio) {
  PictureBox& written = form.Picture7(elements::kDictationDoneBanner);
  PictureBox& backWritten = form.Picture7(elements::kReverseDoneBanner);
  Image& key = form.IconImage(elements::kKeySentenceIcon);
  // The 15 twips are not scaled.
  written.SetTop(last.Top() + last.Height() / 2 - written.Height() / 2 - 15);
  backWritten.SetTop(written.Top());
  key.SetTop(last.Top() + last.Height() / 2 - key.Height() / 2 - 15);
  // Both banners and the icon share one left edge, so they overlap when shown together.
  written.SetLeft(last.Left() + last.Width() + 30 * ratio);
  backWritten.SetLeft(written.Left());
  key.SetLeft(written.Left());
}

}  // namespace sundrel::word_flow
