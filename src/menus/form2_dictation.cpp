// The dictation items of the fill-in and reverse-dictation settings menus: practice or test, the
// pass mark, the scoring rule and the results. The two menus set one value each and tick each
// other's items.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

constexpr int kPassMarks[] = {60, 70, 80, 90, 100};

}  // namespace

void Form2::ConnectDictationMenus() {
  // Practice (0) or test (1) from either menu; the twins differ in the timer of the automatic
  // hints and in the reverse-dictation done badge, which only the reverse-dictation menu touches.
  auto practiceOrTest = [this](int index, bool reverse) {
    if (index != 0 && index != 1) return;
    auto& s = app.state;
    Form1& form = app.Form1.Get();
    if (index == 1) app.dictation().WriteToRest();
    s.WriteTestMode = index;
    app.dictation().SetModeCommand();
    ShowPracticeOrTest();
    const bool test = index == 1;
    form.Picture7(elements::kDictationProgressStrip).SetVisible(test);
    if (reverse) form.Picture7(elements::kReverseDoneBanner).SetVisible(test && s.S4 == "1");
    if (test) form.WordCuePicture->SetVisible(false);
    if (!test && !reverse && AutoHintsOn()) form.Timer20->setEnabled(true);
    PictureBox& spelled = form.Picture7(elements::kWordSpelledBubble);
    const float left = test || s.AutoCueMode == 0 ? form.Picture7(elements::kDictationDoneBubble).Left()
                                                  : -2930 * s.DpiRatio;
    spelled.SetLeft(left);
  };
  PenStudySet.Connect(&MenuItem::Click, this, [this, practiceOrTest](int index) {
    if (index == 0 || index == 1) ChooseIn(PenStudySet, index, [&] { practiceOrTest(index, false); });
  });
  BackTestSet.Connect(&MenuItem::Click, this, [this, practiceOrTest](int index) {
    if (index == 0 || index == 1) ChooseIn(BackTestSet, index, [&] { practiceOrTest(index, true); });
  });

  // The pass mark from either menu, marked in both.
  auto passMark = [this](ControlArray<MenuItem>& own, ControlArray<MenuItem>& twin, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPassMarks))) return;
    ChooseIn(own, index, [&] {
      app.state.SetFraction = kPassMarks[index];
      MarkAlone(own, index);
      MarkAlone(twin, index);
    });
  };
  WriteFraSet.Connect(&MenuItem::Click, this, [this, passMark](int index) { passMark(WriteFraSet, SetPass, index); });
  SetPass.Connect(&MenuItem::Click, this, [this, passMark](int index) { passMark(SetPass, WriteFraSet, index); });

  for (const char* name : {"WriteSet6", "LookTip"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name))) {
      connect(item, &MenuItem::Click, this, [this](int) {
        app.media().VoicePause();
        MsgBox(QStringLiteral("听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句提示一次扣除30-70分，"
                              "错误一次扣除3-10分（所扣除分数均根据句长而定），最后得分不低于设定的过关分数即可完成本句听写。"),
               vbInformation, QStringLiteral("评分标准"));
      });
    }
  }
  for (const char* name : {"LookResults", "LookBackResults"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name)))
      connect(item, &MenuItem::Click, this, [this](int) { app.dictation().ShowResults(); });
  }

  // The hint order of both menus, the automatic hints and their options.
  auto hintOrder = [this](ControlArray<MenuItem>& own, int index) {
    if (index == 0 || index == 1) ChooseIn(own, index, [&] { app.dictation().CueOrderNum_Click(index); });
  };
  CueOrderNum.Connect(&MenuItem::Click, this, [this, hintOrder](int index) { hintOrder(CueOrderNum, index); });
  BackOrderNum.Connect(&MenuItem::Click, this, [this, hintOrder](int index) { hintOrder(BackOrderNum, index); });
  connect(OpenAutoCue, &MenuItem::Click, this, [this](int) { app.dictation().OpenAutoCue_Click(); });
  int hint = 0;
  for (MenuItem* option : {CueChinese, CueFrist, CueRead, CuePron, CueWord}) {
    connect(option, &MenuItem::Click, this, [this, hint](int) { app.dictation().CueOption_Click(hint); });
    ++hint;
  }
  // "拼写后读词": with the word read and its card shown, the word-right bubble gives way.
  connect(WriteReadWord, &MenuItem::Click, this, [this](int) {
    if (WriteReadWord->Checked()) {
      WriteReadWord->SetChecked(false);
      return;
    }
    WriteReadWord->SetChecked(true);
    app.Form1->Picture7(elements::kWordSpelledBubble).SetTop(-380 * app.state.DpiRatio);
  });
  connect(BackReadWord, &MenuItem::Click, this, [this](int) {
    const bool on = !BackReadWord->Checked();
    BackReadWord->SetChecked(on);
    app.Form1->Picture7(elements::kWordRightBubble).SetTop((on ? -505 : 505) * app.state.DpiRatio);
  });
  ConnectSubModeMenus();
}

bool Form2::AutoHintsOn() const { return OpenAutoCue->Caption() != QStringLiteral("开启自动提示"); }

void Form2::ShowPracticeOrTest() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  const bool test = s.WriteTestMode == 1;
  for (ControlArray<MenuItem>* items : {&PenStudySet, &BackTestSet}) {
    (*items)(0).SetChecked(!test);
    (*items)(1).SetChecked(test);
  }
  // In a test the progress group counts the sentences, over the panels' bottom row: both dictation
  // panels' counters give way to it.
  form.Label1(elements::kFillInCounter).SetVisible(!test);
  form.Label1(elements::kReverseCounter).SetVisible(!test);
  for (const char* name : {"WriteSet0", "WriteSet6", "LookResults", "ms7", "SetBackPass", "LookTip",
                           "LookBackResults", "ghd"}) {
    if (MenuItem* item = findChild<MenuItem*>(QString::fromLatin1(name))) item->SetVisible(test);
  }
  form.Picture7(elements::kDictationDoneBanner).SetVisible(test && s.S4 == "1");
  OpenAutoCue->SetVisible(!test);
  CueOption->SetVisible(!test && AutoHintsOn());
  if (MenuItem* separator = findChild<MenuItem*>(QStringLiteral("rvt"))) separator->SetVisible(!test);
}

}  // namespace sundrel
