// The full-text menu's display items: the text style (with or without the Chinese lines), the
// sentence numbers, the new-word list's study mode (in the full-text menu and in the list's own
// menu alike), showing or hiding the list, and the list menu's items that show a word's sentence in
// the tip box. Each records the choice and hands over to the page.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"

namespace sundrel {

void Form2::ConnectPageDisplayMenus() {
  FullText& page = app.fullText();
  // The toggle lands on the chosen style: the switch first holds its opposite.
  TextStyle.Connect(&MenuItem::Click, this, [this, &page](int index) {
    if (index != 0 && index != 1) return;
    ChooseIn(TextStyle, index, [this, index] { app.state.AllChineseCheck = index; });
    page.kmb();
  });
  connect(ShowIndex, &MenuItem::Click, this, [&page](int) { page.TheSenIndex(); });
  auto listMode = [this, &page](int index) {
    if (index < 0 || index > 3) return;
    for (ControlArray<MenuItem>* menu : {&WordPoint, &ClickListWord})
      for (int i = 0; i <= 3; ++i) (*menu)(i).SetChecked(i == index);
    app.state.WordStudyIndex = index;
    page.ListMode();
  };
  WordPoint.Connect(&MenuItem::Click, this, listMode);
  ClickListWord.Connect(&MenuItem::Click, this, listMode);
  // "查看单词所在句" and "查看并朗读单词所在句": the list word's sentence in the tip box under its row.
  auto sentenceTip = [this, &page] {
    app.state.MenuWordSen = true;
    page.WordSenTip();
    page.hdw();
  };
  connect(LookThisSen, &MenuItem::Click, this, sentenceTip);
  connect(CloseWordList, &MenuItem::Click, this, [this, &page](int) {
    auto& s = app.state;
    s.CloseWord = s.CloseWord == 0 ? 1 : 0;
    CloseWordList->SetCaption(s.CloseWord == 0 ? QStringLiteral("隐藏生词列表") : QStringLiteral("显示生词列表"));
    if (MenuItem* studyMode = findChild<MenuItem*>(QStringLiteral("WordStudyMode"))) studyMode->SetEnabled(s.CloseWord == 0);
    page.SetWordTop();
  });
}

}  // namespace sundrel
