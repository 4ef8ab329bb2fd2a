#include "media/caption_layout.h"

#include "platform/values.h"

namespace sundrel {

namespace {

// Only a token whose caption ends in a Latin letter starts a new line: a space, a mark or a digit
// stays at the end of its line, beyond the limit if need be. An empty caption has no last letter.
bool EndsInLetter(const QString& caption) {
  if (caption.isEmpty()) return false;
  const char16_t last = caption.back().toLower().unicode();
  return last >= u'a' && last <= u'z';
}

float Bottom(const CaptionToken& token) { return token.top + token.height; }

}  // namespace

CaptionLayout LayOutCaption(const CaptionLayoutInput& in) {
  CaptionLayout out;
  out.tokens = in.tokens;
  std::vector<CaptionToken>& t = out.tokens;
  const int n = t.empty() ? 0 : static_cast<int>(t.size()) - 1;
  const float W = in.barWidth;
  const float C = in.lineWidth;
  const float r = in.ratio;

  // 1. The line count, from the rounded widths; a bar of no width gives none.
  bool widthOk = false;
  const qint32 lines = IntDiv(C, W, &widthOk);
  const bool wraps = widthOk;
  out.lineCount = wraps ? lines + 1 : 1;
  const int k = out.lineCount;

  if (n >= 1) {
    if (C < W || !wraps) {
      // 2. One line, centred; label 1 keeps its top.
      t[1].left = W / 2 - C / 2;
      for (int i = 2; i <= n; ++i) {
        t[i].top = t[i - 1].top;
        t[i].left = t[i - 1].left + t[i - 1].width;
      }
    } else {
      // 3. Several lines, each starting at label 1, the block centred on the average line.
      t[1].left = W / 2 - (C / static_cast<float>(k)) / 2;
      for (int i = 2; i <= n; ++i) {
        t[i].top = t[i - 1].top;
        t[i].left = t[i - 1].left + t[i - 1].width;
        if (t[i].left + t[i].width - t[1].left > (C + t[i].width) / static_cast<float>(k) &&
            EndsInLetter(t[i].caption)) {
          t[i].top = t[i - 1].top + t[i - 1].height;
          t[i].left = t[1].left;
        }
      }
    }
  }

  // 5. The Chinese line: one line while it fits, else a box of k2 lines.
  out.chineseWidth = in.chineseWidth;
  out.chineseHeight = in.chineseHeight;
  bool chineseOk = false;
  const qint32 k2 = IntDiv(in.chineseWidth, W, &chineseOk) + 1;
  if (in.chineseWidth > W && chineseOk && wraps) {
    out.chineseAutoSize = false;
    out.chineseHeight = static_cast<float>(k2) * in.measureHeight;
    out.chineseWidth = (in.chineseWidth + in.measureWidth) / static_cast<float>(k2);
  }
  out.chineseLeft = W / 2 - out.chineseWidth / 2;
  // 30 twips below the last token, shown or not; the template stands in for a sentence without.
  const CaptionToken last = t.empty() ? CaptionToken{} : t[n];
  out.chineseTop = Bottom(last) + 30 * r;

  // 6. The bar's height.
  out.barHeight = in.chineseShown ? out.chineseTop + out.chineseHeight + 160 * r : Bottom(last) + 235 * r;
  return out;
}

}  // namespace sundrel
