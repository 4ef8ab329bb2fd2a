// The running program on the sample folder, real default engine: two sentences studied, then the
// statistics panel opened from the full-text menu's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPixmap>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "media/playback.h"
#include "menus/form2.h"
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

TEST(StatisticsPanelProgramTest, TwoSentencesStudiedShowInTodaysCellsAndTheStars) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  ASSERT_EQ(s.StudyDate, 1) << "the sample folder is on its first day of use";
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = 1;
  s.PlayMode = 0;
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  s.GetCurrentPath = app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
  app.media().VoiceSet();
  app.media().VoiceOpen();
  const int newBefore = form.Label1(kNewSentencesTotal).Caption().toInt();
  for (int f : {2, 3}) {
    s.f = f;
    app.presentation().ShowCurrentSen();
    app.modes().SenPlayCommand_Click();
    ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount == 1; }, 20000)) << "sentence " << f;
  }
  // Enough study time for a total score of at least 10000.
  s.StudyTime = 100000;

  app.Form2->HelpTool(4).Action()->trigger();
  EXPECT_TRUE(form.Picture7(kStatisticsPanel).Visible());
  EXPECT_EQ(form.Label1(kNewSentencesTotal).Caption().toInt(), newBefore + 2);
  // The first day: today is the total.
  EXPECT_EQ(form.Label1(kNewSentencesToday).Caption(), form.Label1(kNewSentencesTotal).Caption());
  EXPECT_GE(form.Label1(kSentenceReadingsToday).Caption().toInt(), 2);
  EXPECT_EQ(form.Label1(kAverageHeading).Caption(), QStringLiteral("平均每天"));
  EXPECT_GE(form.Label1(kStudyScoreTotal).Caption().toDouble(), 10000);

  const QImage lit = QPixmap(folder.FilePath(QStringLiteral("Bitmap/Star_1.jpg"))).toImage();
  const QImage unlit = QPixmap(folder.FilePath(QStringLiteral("Bitmap/Star_0.jpg"))).toImage();
  ASSERT_FALSE(lit.isNull());
  ASSERT_NE(lit, unlit);
  // Today and the average rate 10000 or more: five stars each; the total row one.
  auto shows = [&form](int star) { return form.IconImage(star).Picture().toImage(); };
  for (int star = 39; star <= 49; ++star) EXPECT_EQ(shows(star), lit) << star;
  for (int star = 50; star <= 53; ++star) EXPECT_EQ(shows(star), unlit) << star;

  emit form.Command12(26).Click(26);
  EXPECT_FALSE(form.Picture7(kStatisticsPanel).Visible());
}

}  // namespace
}  // namespace sundrel
