// What happens around the repeated reading of a sentence: the Chinese line read aloud after it,
// continuous play of the full text and what follows its last sentence, the end of a lesson, and
// whether sentence study moves on by itself; and the full-text menu's tools. The handlers only
// record the choice (and replay or load what the choice needs at once); the repeat cycle reads it.

#include "app/app.h"
#include "authoring/form8.h"
#include "library/lesson_library.h"
#include "media/chinese_speech.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "stats/statistics_panel.h"
#include "tutorials/form19.h"
#include "tutorials/form5.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

enum ToolItem : int { kSentenceTiming = 1, kPhoneticChart = 2, kGrammar = 3, kStatistics = 4, kAddSentences = 5 };

}  // namespace

void Form2::ConnectFullTextOptions() {
  bjk.Connect(&MenuItem::Click, this, [this](int index) { bjk_Click(index); });
  ReadEnd.Connect(&MenuItem::Click, this, [this](int index) {
    if (index >= 0 && index <= 2) ChooseIn(ReadEnd, index, [this, index] { app.state.TM10 = index; });
  });
  connect(AutoNextLesson, &MenuItem::Click, this, [this](int) { SetAutoNextLesson(!AutoNextLesson->Checked()); });
  htm.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == 1) SetAutoNextLesson(!htm(1).Checked());
  });
  SenReadSet.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == 0 || index == 1) ChooseIn(SenReadSet, index, [this, index] { app.state.PlayMode = index; });
  });
  HelpTool.Connect(&MenuItem::Click, this, [this](int index) { HelpTool_Click(index); });
}

void Form2::bjk_Click(int index) {
  switch (index) {
    case 2: ChineseReadAloudSwitch(app); return;
    case 3: app.Form16->ShowSettings(); return;
    case 5: break;
    default: return;  // the separators
  }
  auto& s = app.state;
  MenuItem& continuous = bjk(5);
  if (!continuous.Checked()) {
    continuous.SetChecked(true);
    s.TM24 = QStringLiteral("1");
    app.modes().AllReadCom();
    hwt(0).SetEnabled(true);
  } else {
    // What plays goes on; only the advance after the sentence stops.
    continuous.SetChecked(false);
    s.TM24 = QStringLiteral("0");
    hwt(0).SetEnabled(false);
  }
}

void Form2::SetAutoNextLesson(bool on) {
  AutoNextLesson->SetChecked(on);
  htm(1).SetChecked(on);
  app.library().CommandCaption();
}

void Form2::HelpTool_Click(int index) {
  switch (index) {
    case kSentenceTiming: app.Form1->Picture7(elements::kSentenceTiming).SetVisible(true); return;
    case kPhoneticChart: app.Form19->Show(app.Form1.Get()); return;
    case kGrammar: app.Form5->Show(app.Form1.Get()); return;
    case kStatistics: StatisticsPanel(app).Open(); return;
    case kAddSentences: app.Form8->Show(app.Form1.Get()); return;
    default: return;  // "句子编辑" opens its own submenu
  }
}

}  // namespace sundrel
