// A sentence without times, read by the real English voice (the flite engine, which needs no
// speech daemon): the reading ends, is counted once and the study cycle moves on.
#include <QTextToSpeech>
#include <gtest/gtest.h>
#include <optional>

#include "app/app.h"
#include "menus/form2.h"
#include "app/qt_platform.h"
#include "media/english_speech.h"
#include "platform/media/speech_voice.h"
#include "platform/run_events.h"
#include "support/machine_needs.h"
#include "support/program_folder.h"
#include "library/lesson_library.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"
#include "app/settings_slots.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// Warnings of the Qt core while the test runs ("Timers cannot be started from another thread").
QStringList coreWarnings;
QtMessageHandler previousHandler = nullptr;
void CollectCoreWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("thread"))) coreWarnings << message;
  if (previousHandler) previousHandler(type, context, message);
}

// Puts the collector in place for its lifetime, so that a failed assertion cannot leave it
// installed for the tests that follow.
struct CollectingCoreWarnings {
  CollectingCoreWarnings() {
    coreWarnings.clear();
    previousHandler = qInstallMessageHandler(CollectCoreWarnings);
  }
  ~CollectingCoreWarnings() { qInstallMessageHandler(previousHandler); }
};

TEST(SpokenSentenceTest, AnUntimedSentenceIsSpokenCountedOnceAndTheLessonMovesOn) {
  if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
    return testing::NotOnThisMachine("the flite speech engine (qt6-speech-flite-plugin) is not installed");
  QtSpeechVoice::warmUp(SpeechEngineChoice::Flite);
  std::optional<CollectingCoreWarnings> collecting{std::in_place};

  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  int lessonNode = 0;
  for (int i = 1; i <= tree.NodeCount() && lessonNode == 0; ++i)
    if (tree.Nodes(i).Text() == QString::fromUtf8("第1课") &&
        tree.Nodes(tree.Nodes(i).Parent()).Text() == QString::fromUtf8("[自建]课本1"))
      lessonNode = i;
  ASSERT_NE(lessonNode, 0) << "the sample folder has lesson 1 of [自建]课本1";
  app.library().TreeView1_NodeClick(lessonNode);
  ASSERT_EQ(s.CurrentBook, QString::fromUtf8("[自建]课本1"));
  ASSERT_EQ(s.LessonIndex, 1);

  // Sentence study, one reading of each sentence, the next sentence by itself.
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = 1;
  s.PlayMode = 1;
  // The lesson's end stays in the lesson: the sample goes on to the next one, which is missing.
  app.Form2->AutoNextLesson->SetChecked(false);
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  s.f = 1;
  app.presentation().ShowCurrentSen();
  ASSERT_TRUE(RunEventsUntil([] { return QtSpeechVoice::engineReady(); }, 20000)) << "the engine never started";

  app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(app.Form7.IfLoaded() != nullptr) << "the sentence has no times: the voice reads it";
  const bool ended = RunEventsUntil([&] { return s.CurrentReadCount >= 1 || s.f != 1; }, 60000);
  EXPECT_TRUE(ended) << "the spoken sentence never ended";
  EXPECT_EQ(app.stats().SpokenNum, 1) << "counted once";
  EXPECT_TRUE(RunEventsUntil([&] { return s.f == 2; }, 20000)) << "the lesson moves on to its second sentence";
  EXPECT_EQ(app.stats().SpokenNum, 1);
  // A reading that has already ended (a voice with no sound device may end it at once) has been
  // counted by then.
  EXPECT_TRUE(RunEventsUntil(
      [&] { return (app.Form7.IfLoaded() && app.Form7->Voice->isSpeaking()) || app.stats().SpokenNum >= 2; }, 5000))
      << "and reads it";

  collecting.reset();
  EXPECT_EQ(coreWarnings, QStringList()) << "no timer of the voice is left in another thread";
}

}  // namespace
}  // namespace sundrel
