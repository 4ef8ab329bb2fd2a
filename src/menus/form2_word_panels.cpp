// The items of the fill-in settings menu that act on the fill-in panel.

#include "app/app.h"
#include "menus/form2.h"
#include "words/word_lookup.h"

namespace sundrel {

void Form2::ConnectWordPanelMenus() {
  // In the order of the hint labels: 0 the whole word, 1 the meaning, 2 the phonetic, 3 the first
  // letter, 4 the reading.
  MenuItem* hints[] = {CurrentWordEnglish, CurrentWordChinese, CurrentWordPron, CurrentWordFrist, CurrentWordRead};
  for (int k = 0; k < 5; ++k) {
    if (hints[k]) connect(hints[k], &MenuItem::Click, this, [this, k](int) { app.words().HintItem_Click(k); });
  }
  // "填空词类型" (and any item of its array: the index is not read) explains the kinds of word.
  SetTheWord.Connect(&MenuItem::Click, this, [this](int) { app.words().WordHelp(); });
  if (ReadWordSen) connect(ReadWordSen, &MenuItem::Click, this, [this](int) { ReadWordSen->SetChecked(!ReadWordSen->Checked()); });
}

}  // namespace sundrel
