// The order of the five hints of fill-in dictation: 1 meaning, letters, reading, phonetic, word;
// 2 reading, letters, phonetic, meaning, word.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"

namespace sundrel {

// The step of each hint (meaning, letters, reading, phonetic, word) in orders 1 and 2; the hint
// rows stand in the order of these steps.
constexpr int kHintSteps[2][5] = {{1, 2, 3, 4, 5}, {4, 2, 1, 3, 5}};

// No tick is cleared.
void Dictation::WriteCueOrder() {
  auto& s = app.state;
  if (s.CueOrderMode != 1 && s.CueOrderMode != 2) return;
  const int order = s.CueOrderMode - 1;
  const int* steps = kHintSteps[order];
  s.ah1 = steps[0];
  s.ah2 = steps[1];
  s.ah3 = steps[2];
  s.ah4 = steps[3];
  s.ah5 = steps[4];
  Form2& m = app.Form2.Get();
  m.CueOrderNum(order).SetChecked(true);
  m.BackOrderNum(order).SetChecked(true);
  PlaceCueRows();
}

}  // namespace sundrel
