#pragma once
// The caption bar's layout rule (xdp) as a pure function of the sizes it reads: the English
// tokens centred on one line or wrapped into lines that all start at the first token, the Chinese
// line centred below them (wrapped into a box once wider than the bar), and the bar's height.
// Video::xdp gathers the sizes from the bar's labels, runs this and applies the result.

#include <QString>
#include <vector>

namespace sundrel {

// One caption label: its place relative to the bar, its size and its caption.
struct CaptionToken {
  float left = 0, top = 0, width = 0, height = 0;
  QString caption;
};

struct CaptionLayoutInput {
  float barWidth = 0;   // W
  float lineWidth = 0;  // C: the tokens laid in one row (CaptionLineWidth)
  float ratio = 1;      // DpiRatio
  // Element 0 is the template; 1 to n the tokens of the current sentence, with their one-row
  // places. With no tokens the template stands in for token n.
  std::vector<CaptionToken> tokens;
  float chineseWidth = 0;  // w0: the Chinese line's width on one line
  float chineseHeight = 0;  // its height on one line
  float measureWidth = 0, measureHeight = 0;  // the measuring label "点击" in the Chinese font
  bool chineseShown = true;
};

struct CaptionLayout {
  std::vector<CaptionToken> tokens;  // the input's, placed
  int lineCount = 1;                 // k of the rule (the lines made may differ)
  bool chineseAutoSize = true;       // false: the Chinese wraps inside its box
  float chineseLeft = 0, chineseTop = 0, chineseWidth = 0, chineseHeight = 0;
  float barHeight = 0;
};

// Steps 1 to 3, 5 and 6 of xdp. A bar width that rounds to 0 makes no line count: neither the
// English nor the Chinese is wrapped then (the original divided by zero there).
CaptionLayout LayOutCaption(const CaptionLayoutInput& in);

}  // namespace sundrel
