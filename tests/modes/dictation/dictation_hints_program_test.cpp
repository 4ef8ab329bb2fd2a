// The running program on a copy of the sample folder, on the real clock: in fill-in dictation
// practice the learner takes the sequential hint through a word with F6, holds "填写" until the
// sentence is complete, and looks at the whole sentence with F10 until the next key.
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "app/qt_platform.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "platform/fonts.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

TEST(DictationHintsProgramTest, HintsAHeldFillAndTheWholeSentenceView) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  LoadPhoneticFont(folder.Path());  // as the program's start does, for the phonetic hint
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  QWidget* window = form.window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // The tab "听写练习" in practice mode, automatic hints off.
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::DictationTest)), Qt::LeftButton, {}, QPoint(10, 6));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::DictationTest);
  emit app.Form2->PenStudySet(0).Click(0);
  if (app.Form2->OpenAutoCue->Caption() == QStringLiteral("关闭自动提示")) emit app.Form2->OpenAutoCue->Click(0);
  auto* box = form.WriteWordText->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(RunEventsUntil([&] { return box->hasFocus(); }, 10000));
  Dictation& dictation = app.dictation();

  // F6 through the first word: five hints on the open panel, then the word is filled.
  const int first = app.state.CurrentBlankIndex;
  for (int press = 1; press <= 5; ++press) {
    QTest::keyClick(box, Qt::Key_F6);
    int given = 0;
    for (int k = 1; k <= 5; ++k) given += dictation.HintGiven(k);
    EXPECT_EQ(given, press);
  }
  EXPECT_TRUE(form.WordCuePicture->isVisible());
  EXPECT_EQ(form.CueWordTextLabel->Caption().toLower(), form.WriteWordLabel(first).Caption().toLower());
  const QString shot = QDir::current().filePath(QStringLiteral("dictation_hint_panel.png"));
  window->grab().save(shot);
  QTest::keyClick(box, Qt::Key_F6);
  EXPECT_GT(app.state.CurrentBlankIndex, first);
  EXPECT_FALSE(form.WriteWordLine(first).Visible());
  EXPECT_EQ(form.WordCueCountLabel->Caption(), QStringLiteral("1"));

  // "填写" held to the end of the sentence: a fill every 50 ms from 300 ms on.
  QElapsedTimer clock;
  QList<qint64> fills;
  QObject::connect(form.Timer25[Form1::kFillInFillRepeat], &Timer::tick, &form, [&] { fills << clock.elapsed(); });
  auto* fill = form.WriteCommand(5).findChild<QAbstractButton*>();
  ASSERT_NE(fill, nullptr);
  ASSERT_TRUE(fill->isVisible());
  // Timers of the same event loop as references: on a busy machine every timer fires late, so
  // the fills are judged against how late the loop runs, not against the wall clock alone.
  QList<qint64> ticks;
  qint64 held = -1;
  QTimer reference;
  reference.setInterval(50);
  QObject::connect(&reference, &QTimer::timeout, &form, [&] { ticks << clock.elapsed(); });
  clock.start();
  reference.start();
  QTimer::singleShot(350, &form, [&] { held = clock.elapsed(); });
  QTest::mousePress(fill, Qt::LeftButton);
  EXPECT_TRUE(RunEventsUntil([&] { return !form.WriteCommand(5).Enabled(); }, 10000));
  QTest::mouseRelease(fill, Qt::LeftButton);
  reference.stop();
  ASSERT_GE(fills.size(), 1);
  ASSERT_GE(held, 0);
  // A coarse timer may fire a little early.
  EXPECT_GE(fills.first(), 330) << "300 ms hold, then the first 50 ms tick";
  EXPECT_LT(fills.first(), held + 100) << "300 ms hold, then the first 50 ms tick (the loop ran "
                                       << held - 350 << " ms late)";
  if (fills.size() > 2 && ticks.size() > 2) {
    const double interval = double(fills[fills.size() - 2] - fills.first()) / (fills.size() - 2);
    const double loop = double(ticks.last() - ticks.first()) / (ticks.size() - 1);
    // A tick the busy loop ran late is followed by one that keeps the timer's schedule, sooner:
    // the typical gap between two fills is the median one.
    std::vector<qint64> gaps;
    for (qsizetype i = 1; i + 1 < fills.size(); ++i) gaps.push_back(fills[i] - fills[i - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_GE(gaps[gaps.size() / 2], 40) << "no faster than a fill every 50 ms";
    EXPECT_LT(interval, 1.8 * loop) << "a fill every 50 ms (a 50 ms timer ticked every " << loop << " ms)";
  }
  EXPECT_TRUE(form.Picture7(elements::kDictationDoneBubble).isVisible()) << "the sentence is complete";
  EXPECT_TRUE(RunEventsUntil([&] { return !form.WordStepHeld; }, 10000)) << "the repeat has stopped by itself";

  // F10 shows the whole sentence over the last word; a key ends the view.
  QTest::keyClick(form.WriteWordModePicture, Qt::Key_F10);
  EXPECT_TRUE(form.Text1(2).isVisible());
  EXPECT_EQ(form.WordCueCountLabel->Caption(), QStringLiteral("2"));
  QTest::keyClick(form.Text1(2).findChild<QLineEdit*>(), Qt::Key_A);
  EXPECT_FALSE(form.Text1(2).isVisible());
  EXPECT_TRUE(form.WriteWordText->isVisible());
  EXPECT_TRUE(box->text().isEmpty()) << "the key that ends the view is not typed";
}

}  // namespace
}  // namespace sundrel
