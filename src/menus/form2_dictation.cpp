// The dictation items of the fill-in and reverse-dictation settings menus: practice or test, the
// pass mark, the scoring rule and the results. The two menus set one value each and tick each
// other's items.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation.h"
#include "platform/dialogs.h"
#include "window/form1.h"
#include "window/form1_elements.h"

namespace sundrel {

namespace {

constexpr int kPassMarks[] = {60, 70, 80, 90, 100};

}  // namespace

void Form2::ConnectDictationMenus() {
  auto practiceOrTest = [this](int index) {
    if (index != 0 && index != 1) return;
    if (index == 1) app.dictation().WriteToRest();
    app.state.WriteTestMode = index;
    for (ControlArray<MenuItem>* items : {&PenStudySet, &BackTestSet}) {
      (*items)(0).SetChecked(index == 0);
      (*items)(1).SetChecked(index == 1);
    }
    app.dictation().SetModeCommand();
    ShowTestModeItems();
  };
  PenStudySet.Connect(&MenuItem::Click, this, practiceOrTest);
  BackTestSet.Connect(&MenuItem::Click, this, practiceOrTest);

  auto passMark = [this](int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPassMarks))) return;
    app.state.SetFraction = kPassMarks[index];
    for (ControlArray<MenuItem>* items : {&WriteFraSet, &SetPass}) {
      for (MenuItem* item : items->Elements()) item->SetChecked(item->Index() == index);
    }
  };
  WriteFraSet.Connect(&MenuItem::Click, this, passMark);
  SetPass.Connect(&MenuItem::Click, this, passMark);

  for (const char* name : {"WriteSet6", "LookTip"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name))) {
      connect(item, &MenuItem::Click, this, [this](int) {
        app.media().VoicePause();
        MsgBox(QStringLiteral("听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句提示一次扣除30-70分，"
                              "错误一次扣除3-10分（所扣除分数均根据句长而定），最后得分高于设定的过关分数即可完成本句听写。"),
               vbInformation, QStringLiteral("评分标准"));
      });
    }
  }
  for (const char* name : {"LookResults", "LookBackResults"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name)))
      connect(item, &MenuItem::Click, this, [this](int) { app.dictation().ShowResults(); });
  }
}

void Form2::ShowTestModeItems() {
  auto& s = app.state;
  const bool test = s.WriteTestMode == 1;
  for (const char* name : {"WriteSet0", "WriteSet6", "LookResults", "SetBackPass", "LookTip", "LookBackResults"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name))) item->SetVisible(test);
  }
  Form1& form = app.Form1.Get();
  form.Picture7(27).SetVisible(test);
  form.Picture7(elements::kDictationDoneBanner).SetVisible(test && s.S4 == "1");
  OpenAutoCue->SetVisible(!test);
  CueOption->SetVisible(!test && s.AutoCueMode == 1);
  if (test) {
    form.WordCuePicture->SetVisible(false);
  } else {
    form.Timer20->setEnabled(true);
  }
}

}  // namespace sundrel
