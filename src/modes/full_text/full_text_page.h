#pragma once
// What the layouts of the full-text page share: the kinds of token, the sentence layouts' wrap
// test and the Chinese line rule (the running-text layouts wrap and underline by word_flow's
// rules). Positions are twips; r is the screen's ratio.

#include <QString>
#include <optional>

#include "platform/values.h"

namespace sundrel {

class DrawnLabel;
class Image;

namespace page {

// The highest place of a text page's scroll-bar thumb, right under the up button (the full-text
// page's bar and the text-recall page's alike).
inline constexpr float kThumbTop = 255;

// A text page's thumb dragged to the pointer's `y` (it was pressed `pressY` below the thumb's
// top): the thumb kept between kThumbTop × r and the top of the down button (`downTop`), and
// the page's new top at the same whole percentage of its range; nullopt, with the thumb left
// alone, when the track between the buttons is too short to move along.
std::optional<float> DragThumb(Image& thumb, float pressY, float y, float upTop, float downTop, float viewHeight,
                               float pageHeight, float r);
// A sentence's end token holds its record from the first "#" on.
bool IsEndToken(const DrawnLabel& token);
// The sentence layouts wrap a token that begins with a letter (an empty one counts as one); the
// running-text layouts one that ends with a letter (word_flow::EndsInLetter).
bool BeginsWithLetter(const QString& caption);
// A Chinese line (a label drawn on a page or a label of its own) takes its one-line width; wider
// than `wrapWidth` it wraps in a box that width wide and whole lines of `lineHeight` high, with
// 45 r of slack (true: it wraps).
template <typename L>
bool FitChineseLine(L& line, float wrapWidth, float lineHeight, float r) {
  line.SetWordWrap(false);
  line.SetAutoSize(true);
  const float width = line.Width();
  if (!(width > wrapWidth)) return false;
  line.SetAutoSize(false);
  line.SetWordWrap(true);
  const int lines = IntDiv(width + 45 * r, wrapWidth) + 1;
  line.SetHeight(lines * lineHeight);
  line.SetWidth(wrapWidth);
  return true;
}
// Element `index` of a control array made afresh from its template: loaded the first time, its
// properties copied from the template again (hidden) after; arrays never shrink.
template <typename Array>
auto& FreshElement(Array& array, int index) {
  if (!array.Load(index)) {
    auto& element = array(index);
    element.CopyFrom(array(0));
    element.SetVisible(false);
  }
  return array(index);
}
// "01." to "09.", then "10." and up.
const QString& SentenceNumberCaption(int sentence);

}  // namespace page
}  // namespace sundrel
