#include "media/english_speech.h"

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/speech_voice.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {

Form7::Form7(App& app_)
    : SpeechWindow(app_, QStringLiteral("Form7"), QStringLiteral("电子语音设置"), &SharedState::TM2,
                   &SharedState::TM3, {QLocale::English}, QStringLiteral("（本机没有安装英文语音）")) {
  Text1->SetText(QStringLiteral("please input words here"));
  Label3->SetCaption(QStringLiteral("下载高清电子语音引擎>>"));
  Command1 = new CommandButton(this, "Command1");
  Command1->Move(-3000, 0, 100, 100);
  Command2 = new CommandButton(this, "Command2");
  Command2->Move(-3000, 200, 100, 100);
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Command2_Click(); });
  Timer1 = new Timer(app.timers, 100, this);
  Timer2 = new Timer(app.timers, 100, this);
  Timer3 = new Timer(app.timers, 100, this);
  connect(Timer1, &Timer::tick, this, [this] { Timer1_Timer(); });
  connect(Timer2, &Timer::tick, this, [this] { Timer2_Timer(); });
  connect(Timer3, &Timer::tick, this, [this] { Timer3_Timer(); });
}

Form7::~Form7() = default;

void Form7::Form_Load() {
  // Scaled for a screen other than 96 dpi, the window shows itself where it lies, off the
  // screen while it only speaks.
  LoadVoice(/*showWhenScaled=*/true);
  Timer2->setEnabled(true);
}

void Form7::Form_Unload(int& /*cancel*/) {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  Timer3->setEnabled(false);
  if (Voice) Voice->stop();
}

void Form7::ShowSettings() {
  CenterOnScreen();
  Show(app.Form1.Get());
}

void Form7::Command1_Click() {
  if (Voice) Voice->speak(app.wordCard().WordEnglishText());
  Timer1->setEnabled(true);
  Timer3->setEnabled(false);
}

void Form7::Command2_Click() {
  // A reading that is not heard is not a reading: while the main window is minimised
  // nothing is spoken and the watch is not started, so the sentence is neither counted
  // nor repeated nor left behind by an advance the learner never heard.
  Timer1->setEnabled(false);
  if (app.Form1->WindowState() == vbMinimized) return;
  if (Voice) Voice->speak(app.Form1->SenEnglishTextLabel->Caption());
  Timer3->setEnabled(true);
}

void Form7::TsPause() {
  if (Voice) Voice->pause();
}

void Form7::Timer1_Timer() {
  auto& s = app.state;
  // 1-2.
  if (Voice && Voice->isSpeaking()) return;
  Timer1->setEnabled(false);
  Timer3->setEnabled(false);
  // 3. Word browsing reads on.
  if (s.ModeIndex == StudyMode::WordBrowsing) app.Form1->Timer25[Form1::kNextWordReading]->setEnabled(true);
  // 4. Sentence fill-in reads the sentence after the word when asked to; a self-built sentence
  // without times may then be spoken by this same voice.
  if (s.ModeIndex == StudyMode::SentenceFillIn && app.Form2->ReadWordSen->Checked()) {
    s.NoteReadSen = true;
    s.PickReadSen = true;
    app.modes().SenPlayCommand_Click();
  }
  // 5.
  if (s.ModeIndex == StudyMode::ByEar && s.ClickWordRead) app.media().SetUpWordLoop();
  // 6.
  app.stats().WordStudyAdd();
}

void Form7::Timer2_Timer() { app.state.TsRead = Voice && Voice->isSpeaking() ? 1 : 0; }

void Form7::Timer3_Timer() {
  auto& s = app.state;
  if (Voice && Voice->isSpeaking()) return;
  Timer3->setEnabled(false);
  Timer1->setEnabled(false);
  s.CurrentReadCount += 1;
  // The mode's repeat timer; a spoken sentence is not followed by the Chinese read-aloud.
  app.media().StartRepeatTimer();
  app.stats().SenStudyAdd();
}

}  // namespace sundrel
