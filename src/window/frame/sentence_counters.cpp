#include "window/frame/sentence_counters.h"

#include <algorithm>

#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

// The counters' distance from their panel's right edge, and the gap the sentence panel's counter
// keeps before its switch.
constexpr float kRightMargin = 330, kSwitchGap = 120, kSwitchFromRight = 1200;

}  // namespace

float ShowChineseSwitchLeft(const Form1& f1, float r) { return f1.SenModePicture->Width() - kSwitchFromRight * r; }

void PlaceSentenceCounters(Form1& f1, float r) {
  Label& counter = f1.Label1(elements::kSentenceCounter);
  const float rightAligned = f1.SenModePicture->Width() - counter.Width() - kRightMargin * r;
  for (auto i : elements::kSentenceCounters) f1.Label1(i).SetLeft(rightAligned);
  counter.SetLeft(std::min(rightAligned, ShowChineseSwitchLeft(f1, r) - counter.Width() - kSwitchGap * r));
}

}  // namespace sundrel
