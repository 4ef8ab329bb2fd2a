// The running program on the sample folder, real default engine: a sentence heard to its end
// is counted, the exit saves the figures and the log, and the next start shows them again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;

// The first run plays a sentence, counts it and leaves through the exit command, and a second App
// on the same folder then has to read the figures back.
TEST(StudyCountersProgramTest, ASentenceHeardToItsEndIsCountedAndKeptForTheNextRun) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  // Declared outside the block because the saved file and the second run are checked against it
  // after the first App is gone.
  QString key;
  {
    App app(folder.Path(), platform);
    app.Start();
    SharedState& s = app.state;
    Form1& form = *app.Form1;
    const QString logBefore = s.StudyLogData;
    const QString newBefore = form.Label1(kNewSentencesTotal).Caption();
    s.ModeIndex = StudyMode::SentenceStudy;
    s.SenReadCount = 1;
    s.PlayMode = 0;
    s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
    // The path has to be set before VoiceSet and VoiceOpen, which prepare the recording that the
    // play command then uses.
    s.GetCurrentPath =
        app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
    app.media().VoiceSet();
    app.media().VoiceOpen();
    s.f = 2;
    app.presentation().ShowCurrentSen();
    // A log key is the node index followed directly by the sentence number, so node 12 with
    // sentence 2 gives "122".
    key = QString::number(s.NodeIndex) + "2";
    ASSERT_FALSE(logBefore.contains("*" + key + "*")) << "the sample log does not know the sentence yet";

    app.modes().SenPlayCommand_Click();
    // The sound plays in real time, so events run until the single reading is counted, for at most
    // 20 seconds. An assertion, since nothing below holds without it.
    ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount == 1; }, 20000)) << "the reading never ended";
    EXPECT_EQ(s.StudyLogData, logBefore + key + "*");
    EXPECT_EQ(form.Label1(kNewSentencesTotal).Caption().toInt(), newBefore.toInt() + 1);
    EXPECT_EQ(form.Label1(kNewSentencesToday).Caption(), "1");
    EXPECT_EQ(form.Label1(kSentenceReadingsToday).Caption(), "1");
    form.ExitCommand->Click(0);
    // Objects waiting for deleteLater are destroyed here, while the App they belong to still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Read from the disk before the second App starts, so this shows what the first run saved.
  EXPECT_TRUE(folder.ReadText(QStringLiteral("SETTING\\StudyData.dat")).endsWith("*" + key + "*"));

  App again(folder.Path(), platform);
  again.Start();
  Form1& form = *again.Form1;
  EXPECT_TRUE(again.state.StudyLogData.endsWith("*" + key + "*"));
  EXPECT_EQ(form.Label1(kNewSentencesToday).Caption(), "1") << "the same day goes on";
  EXPECT_EQ(form.Label1(kSentenceReadingsToday).Caption(), "1");
  EXPECT_EQ(again.state.StudyDate, 1);
}

}  // namespace
}  // namespace sundrel
