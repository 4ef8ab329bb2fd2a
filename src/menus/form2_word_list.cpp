// The new-word items of the word menu and the list menu: "设重点词" toggles the word's mark,
// "删除当前单词" takes it off the list's word (in word browsing, off the panel's word); "拆分词组"
// splits the phrase word into its parts.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/study_mode.h"
#include "words/word_lookup.h"

namespace sundrel {

void Form2::ConnectWordListMenus() {
  connect(AddKeyWord, &MenuItem::Click, this, [this](int) {
    auto& s = app.state;
    s.AllSetWord = -1;
    s.SenSetWord = true;
    if (s.ModeIndex == StudyMode::FullText) {
      app.fullText().SetAllKeyWord();
    } else {
      app.fullText().SetSenKeyWord();
    }
    app.words().GetWord();
    s.AllSetWord = 0;
    s.SenSetWord = false;
  });
  connect(ListDelWord, &MenuItem::Click, this, [this](int) {
    auto& s = app.state;
    if (s.ModeIndex == StudyMode::FullText) {
      app.fullText().DelKeyWord();
    } else if (s.ModeIndex == StudyMode::WordBrowsing) {
      app.fullText().AddKeyWord();
      s.SenSetWord = true;
      app.fullText().SetSenKeyWord();
      s.SenSetWord = false;
    }
    app.words().GetWord();
  });
  // "拆分词组" of the word menu and of the list menu.
  connect(CutThisWord, &MenuItem::Click, this, [this](int) { app.fullText().CutWord(); });
  connect(CutListWord, &MenuItem::Click, this, [this](int) { app.fullText().CutListSet(); });
}

}  // namespace sundrel
