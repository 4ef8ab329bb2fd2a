// Chinese read-aloud in the running program on a copy of the sample folder, with the real
// players and voices: in sentence study with "开启中文朗读" ticked, a sentence's recording is
// heard, then its Chinese is spoken, then the next sentence comes. Without a Mandarin voice the
// Chinese is read silently and the test says so.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "media/chinese_speech.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/speech_voice.h"
#include "platform/run_events.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

TEST(ChineseReadAloudEndToEnd, TheSampleHasTheVoiceEngineHelpPage) {
  const ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString page = QString::fromUtf8(folder.ReadBytes(QStringLiteral("SETTING/tts.htm")));
  for (const char* named : {"speech-dispatcher", "espeak-ng", "apt-get install", "cmn"})
    EXPECT_TRUE(page.contains(QLatin1String(named))) << named;
}

TEST(ChineseReadAloudEndToEnd, TheEnglishReadingIsFollowedByItsChineseAndThenTheNextSentence) {
  QtSpeechVoice::warmUp(SpeechEngineChoice::Automatic);
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  ScriptedDialogs dialogs;  // answers the notice of the read-aloud switch
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  ASSERT_TRUE(RunEventsUntil([] { return QtSpeechVoice::engineReady(); }, 20000)) << "no speech engine started";
  const QtSpeechVoice probe;
  const int mandarin = probe.findVoice(QLocale(QLocale::Chinese, QLocale::China));

  // Sentence study of the lesson the sample opens, one reading, the next sentence by itself.
  ASSERT_GE(s.AllSenCount, 2);
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = 1;
  s.PlayMode = 1;
  s.TM13 = 1;
  s.TM11 = 0;  // the first voice of the Chinese list, the Mandarin one
  s.f = 1;
  app.presentation().ShowCurrentSen();
  const QString chinese = app.Form1->SenChineseLabel->Caption();
  ASSERT_FALSE(chinese.isEmpty());

  emit app.Form2->bjk(2).Click(2);
  ASSERT_EQ(s.TM14.text(), QString::fromLatin1(kChineseReadAloudOn));
  ASSERT_TRUE(app.Form16.IsLoaded());
  Form16& voice = *app.Form16.IfLoaded();

  app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount >= 1; }, 30000)) << "the recording never ended";
  EXPECT_EQ(s.f, 1) << "the English first";
  ASSERT_TRUE(RunEventsUntil([&] { return voice.Timer1->enabled(); }, 20000)) << "the Chinese is never read";
  EXPECT_EQ(s.f, 1);
  if (mandarin >= 0) {
    EXPECT_TRUE(RunEventsUntil([&] { return voice.Voice->isSpeaking(); }, 10000)) << "the Chinese is heard";
  }
  EXPECT_TRUE(RunEventsUntil([&] { return s.f == 2; }, 60000)) << "then the next sentence";
  EXPECT_FALSE(voice.Visible()) << "the Chinese voice reads unseen";

  if (mandarin < 0) {
    GTEST_SKIP() << "no Mandarin voice installed (engine \"" << QtSpeechVoice::engineName().toStdString()
                 << "\"; speech-dispatcher with espeak-ng has one): the Chinese was read silently";
  }
}

}  // namespace
}  // namespace sundrel
