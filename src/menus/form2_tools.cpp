// The tools at the end of the full-text settings menu (the array ytg), one handler for every
// element, and the word menu's "添加词组".

#include "app/app.h"
#include "app/notice_title.h"
#include "authoring/form13.h"
#include "authoring/form14.h"
#include "authoring/form8.h"
#include "authoring/form9.h"
#include "library/lesson_library.h"
#include "media/english_speech.h"
#include "media/form17.h"
#include "menus/form2.h"
#include "menus/logging.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

enum ToolItem : int {
  kVolume = 1,
  kEngineChoice = 2,
  kAddSentence = 6,
  kSpeechSettings = 7,
  kRealVoice = 8,
  kCourseEdit = 10,
  kDeleteSentence = 11,
};
constexpr int kAddPhrase = 5;  // EditSet(5)
enum EditItem : int { kEditMeaning = 0, kEditPron = 1, kEditHeadword = 2 };  // EditSet

// The voice-timing dialog, modeless over the main window; a second choice brings it forward.
void OpenForm9(App& app) {
  Form9& dialog = *app.Form9;
  dialog.Show(app.Form1.Get());
  dialog.Activate();
}

}  // namespace

void Form2::ConnectToolMenus() {
  ytg.Connect(&MenuItem::Click, this, [this](int index) {
    switch (index) {
      case kVolume: OpenVolumeDialog(app); break;
      case kEngineChoice: app.Form1->Picture7(elements::kEnginePanel).SetVisible(true); break;
      case kAddSentence: app.Form8->Show(app.Form1.Get()); break;
      case kSpeechSettings: app.Form7->ShowSettings(); break;
      case kRealVoice: OpenForm9(app); break;
      case kCourseEdit: app.Form14->Show(app.Form1.Get()); break;
      case kDeleteSentence: app.library().PickDel(); break;
      default: break;  // the separators, and the submenu "辅助功能" as it opens
    }
  });
  connect(&EditSet(kAddPhrase), &MenuItem::Click, this, [this](int) {
    app.state.WordEditMode = true;
    app.Form13->Show(app.Form1.Get());
    app.wordCard().HideWordPictureForm();
  });
  // "修改词义", "修改音标", "修改单词": the card's editors; hovers leave the card open meanwhile.
  EditSet.Connect(&MenuItem::Click, this, [this](int index) {
    if (index < kEditMeaning || index > kEditHeadword) return;
    app.state.WordEditMode = true;
    if (index == kEditMeaning) return app.words().EditWordChinese();
    if (index == kEditPron) return app.words().EditWordPron();
    // The notice stands alone: the card goes while it shows and comes back for the editor.
    WordCard& card = app.wordCard();
    card.HideWordPictureForm();
    MsgBox(QStringLiteral("注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，请在“全文浏览”模式点击“设置”-“辅助工具”-“句子修改”"),
           vbInformation, kNoticeTitle);
    card.Window->SetVisible(true);
    app.words().EditWordEnglish();
  });
}

}  // namespace sundrel
