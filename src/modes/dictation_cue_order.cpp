// The order of the five hints of fill-in dictation: 1 meaning, letters, reading, phonetic, word;
// 2 reading, letters, phonetic, meaning, word.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation.h"

namespace sundrel {

// The hint rows are ordered by these steps when the hint panel lays them out. No tick is cleared.
void Dictation::WriteCueOrder() {
  auto& s = app.state;
  int item = 0;
  if (s.CueOrderMode == 1) {
    s.ah1 = 1;
    s.ah2 = 2;
    s.ah3 = 3;
    s.ah4 = 4;
    s.ah5 = 5;
    item = 0;
  } else if (s.CueOrderMode == 2) {
    s.ah3 = 1;
    s.ah2 = 2;
    s.ah4 = 3;
    s.ah1 = 4;
    s.ah5 = 5;
    item = 1;
  } else {
    return;
  }
  Form2& m = app.Form2.Get();
  m.CueOrderNum(item).SetChecked(true);
  m.BackOrderNum(item).SetChecked(true);
}

}  // namespace sundrel
