#include "media/chinese_speech.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "app/settings_slots.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/speech_voice.h"
#include "platform/values.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

constexpr float kOptionsTop = 3250;

}  // namespace

Form16::Form16(App& app_)
    : SpeechWindow(app_, QStringLiteral("Form16"), QStringLiteral("中文朗读设置"), &SharedState::TM11,
                   &SharedState::TM12, {QLocale::Chinese, QLocale::Cantonese},
                   QStringLiteral("（本机没有安装中文语音）")) {
  Label2(0).SetCaption(QStringLiteral("选择中文语音引擎（请选择带有\"Chinese\"或其他中文标识的引擎）："));
  Text1->SetText(QStringLiteral("请在这里输入朗读测试文本\n"));
  Text1->SetFont(FontSpec{});
  Label3->SetCaption(QStringLiteral("下载中文语音引擎>>"));

  Check1 = new CheckBox(this, "Check1");
  Check1->SetCaption(QStringLiteral("朗读时自动显示中文（中文关闭时）"));
  Check1->Move(300, kOptionsTop, 5850, 300);
  Label* count = Label2.Add(3, this);
  count->SetBackStyle(0);
  count->SetCaption(QStringLiteral("朗读次数："));
  count->Move(300, kOptionsTop + 420, 1200, 300);
  Combo1 = new ComboBox(this, "Combo1");
  Combo1->Move(1500, kOptionsTop + 360, 900, 330);
  NoVoiceLabel = new Label(this, "NoVoiceLabel");
  NoVoiceLabel->SetBackStyle(0);
  NoVoiceLabel->SetWordWrap(true);
  NoVoiceLabel->SetForeColor(RGB(192, 0, 0));
  NoVoiceLabel->SetCaption(QStringLiteral("本机没有安装中文语音，中文朗读时不发声，朗读后照常继续。安装方法请点击“下载中文语音引擎>>”。"));
  NoVoiceLabel->Move(300, kOptionsTop + 780, 5850, 480);
  NoVoiceLabel->SetVisible(false);
  PlaceFooter(kOptionsTop + 1320);

  Command1 = new CommandButton(this, "Command1");
  Command1->Move(-3000, 0, 100, 100);
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Combo1, &Control::Click, this, [this](int) { Combo1_Click(); });
  connect(Check1, &Control::MouseUp, this, [this](int, int, int, float, float) { Check1_MouseUp(); });
  Timer1 = new Timer(app.timers, 100, this);
  Timer4 = new Timer(app.timers, 1000, this);
  connect(Timer1, &Timer::tick, this, [this] { Timer1_Timer(); });
  connect(Timer4, &Timer::tick, this, [this] { Timer4_Timer(); });
}

Form16::~Form16() = default;

void Form16::Form_Load() {
  auto& s = app.state;
  // 1-6. Never shown by loading, also where the screen scales it: it reads unseen.
  LoadVoice(/*showWhenScaled=*/false);
  // 7. Selecting runs the count choice; a TM13 outside 1 to 5 selects nothing but still counts.
  for (int n = 1; n <= 5; ++n) Combo1->AddItem(QString::number(n));
  const int place = RoundToInt32(s.TM13.number()) - 1;
  if (place >= 0 && place < Combo1->ListCount()) Combo1->SetListIndex(place);
  // 8.
  Check1->SetValue(RoundToInt32(s.TM23.number()) == 1 ? 1 : 0);
}

void Form16::ShowSettings() {
  if (!shownBefore_) CenterOnScreen();
  shownBefore_ = true;
  Show(app.Form1.Get());
}

bool Form16::HasChineseVoice() const { return Voice && HasListedVoice(); }

int Form16::SavedVoicePlace() const {
  const int place = SpeechWindow::SavedVoicePlace();
  if (place >= 0 && place < VoiceCB->ListCount()) return place;
  return HasListedVoice() ? 0 : -1;
}

void Form16::VoicesListed() { NoVoiceLabel->SetVisible(!HasChineseVoice()); }

void Form16::SpeakChinese() {
  // Chinese read by a voice of another language is no reading; without a Chinese voice the
  // reading is silent and ends at once.
  if (!HasChineseVoice()) return;
  Voice->speak(app.Form1->SenChineseLabel->Caption());
}

void Form16::Command1_Click() {
  Timer1->setEnabled(true);
  Timer4->setEnabled(false);
  ChineseReadCount = 0;
  SpeakChinese();
  if (Check1->Value() == 1) app.fullText().AutoShowChinese();
}

void Form16::Timer1_Timer() {
  // Enabling the running pause keeps its countdown: the pause runs from the first tick that
  // saw the speech done.
  if (!(Voice && Voice->isSpeaking())) Timer4->setEnabled(true);
}

void Form16::Timer4_Timer() {
  auto& s = app.state;
  // 1-2.
  Timer4->setEnabled(false);
  ChineseReadCount += 1;
  // 3. The line is read afresh each time: a sentence changed meanwhile is read as it is now.
  if (ChineseReadCount < s.TM13.number()) {
    SpeakChinese();
    return;
  }
  // 4. Each continuation checks its own conditions before it moves on.
  Timer1->setEnabled(false);
  switch (s.ModeIndex) {
    case StudyMode::SentenceStudy: app.modes().SenAutoRead(); break;
    case StudyMode::Mini: app.modes().MiniNextSen(); break;
    case StudyMode::FullText: app.modes().AllNextSen(); break;
    case StudyMode::WordBrowsing: app.exercises().WordNextSen(); break;
    default: break;  // the cycle ends after the Chinese
  }
}

void Form16::Combo1_Click() {
  if (Combo1->ListIndex() >= 0) app.state.TM13 = Combo1->ListIndex() + 1;
}

void Form16::Check1_MouseUp() { app.state.TM23 = Check1->Value(); }

void ChineseReadAloudSwitch(App& app) {
  auto& s = app.state;
  MenuItem& item = app.Form2->bjk(2);
  if (s.TM14 == kChineseReadAloudOff) {
    s.TM14 = QString::fromLatin1(kChineseReadAloudOn);
    item.SetCaption(QStringLiteral("关闭中文朗读"));
    app.Form16.Get();
    MsgBox(QStringLiteral("开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读中文，"
                          "请点击“中文朗读设置”-“下载中文语音引擎”。"),
           vbInformation, kNoticeTitle);
  } else {
    s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
    item.SetCaption(QStringLiteral("开启中文朗读"));
  }
}

}  // namespace sundrel
