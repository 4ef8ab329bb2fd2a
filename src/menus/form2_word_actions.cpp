// The word menu's and the new-word list menu's actions on a word: replaying it, the jumps into word
// browsing and word fill-in, the phrase's explanation, how to add a word, the word's sentence made
// a key sentence or taken into the notebook, and the look-up on the chosen web dictionary.

#include "app/app.h"
#include "app/desktop_open.h"
#include "app/notice_title.h"
#include "menus/form2.h"
#include "menus/web_dictionary.h"
#include "modes/word_jumps.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr int kPartWords[] = {153, 158, 161};  // the card's headwords of phrase parts 1 to 3
enum ListItem : int { kListLookUp = 0, kListSentence = 2, kListKeySentence = 3, kListNotebook = 4 };  // WebListWord

}  // namespace

void Form2::WebLookUp(const QString& word) {
  // Only an address of the service's own https base is ever handed to the opener; a desktop
  // without a browser names it instead.
  if (const auto address = WebDictionaryAddress(app.state.DicIndex, word)) OpenWebPage(app, *address);
}

void Form2::ConnectWordMenuActions() {
  auto item = [this](const char* name) { return findChild<MenuItem*>(QString::fromLatin1(name)); };
  connect(item("ReadThisWord"), &MenuItem::Click, this, [this](int) { app.words().ReadWord(); });
  connect(item("FindThisWord"), &MenuItem::Click, this, [this](int) { JumpToWordMode(app, kFindThisWord); });
  connect(item("WriteThisWord"), &MenuItem::Click, this, [this](int) { JumpToWordMode(app, kWriteThisWord); });
  connect(item("ToRecordMode"), &MenuItem::Click, this, [this](int) { JumpToWordMode(app, kToRecordMode); });
  connect(item("ListToWrite"), &MenuItem::Click, this, [this](int) { JumpToWordMode(app, kListToWrite); });
  connect(item("ListAddWord"), &MenuItem::Click, this, [](int) {
    MsgBox(QStringLiteral("请使用鼠标右键点击课文中需要添加的单词，在弹出的查词窗口中点击文本图标并选择“将当前单词设为生词”即可将其"
                          "添加到单词列表（快捷键：Ctrl+鼠标右键点击课文中的单词）。"),
           vbInformation, kNoticeTitle);
  });
  connect(LookWordFind, &MenuItem::Click, this, [this](int) {
    app.state.WordEditMode = true;
    app.wordCard().LookChinese();
  });
  WebListWord.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == kListLookUp) WebLookUp(app.Form1->Label1(elements::kWordBrowsingHeadword).Caption());
    if (index == kListSentence) emit LookThisSen->Click(0);  // the same tip as "查看单词所在句"
    if (index == kListKeySentence) ToggleKeySentence();
    if (index == kListNotebook) ToNote_Click();
  });
  // The look-up items read their words at the click, not when the menu was prepared.
  WebFindWord.Connect(&MenuItem::Click, this, [this](int index) {
    WordPictureForm& card = *app.wordCard().Window;
    if (index == 0) WebLookUp(card.WordEnglishTextLabel->Caption());
    if (index == 1) WebLookUp(app.Form1->SenWordLabel(app.state.CurrentWriteIndex).Caption());
    if (index >= 2 && index <= 4) WebLookUp(card.Label1(kPartWords[index - 2]).Caption());
  });
  WordDic.Connect(&MenuItem::Click, this, [this](int index) {
    if (index < 0 || index > 3) return;
    for (int i = 0; i <= 3; ++i) WordDic(i).SetChecked(false);
    WordDic(index).SetChecked(true);
    app.state.DicIndex = index;
  });
}

}  // namespace sundrel
