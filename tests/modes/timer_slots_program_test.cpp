// The running program on the sample folder with the real timers and players: with the automatic
// next lesson ticked, stepping to the last sentence shows the end-of-lesson hint on screen, and
// the delayed-action array takes it away again a second and a half later.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

TEST(TimerSlotsProgramTest, TheEndOfLessonHintGoesAfterASecondAndAHalf) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = 1;
  s.PlayMode = 0;
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  app.Form2->AutoNextLesson->SetChecked(true);
  app.library().CommandCaption();  // the hints are placed in view while it is ticked
  PictureBox& hint = form.Picture7(elements::kLessonEndHint);
  ASSERT_GE(s.AllSenCount, 2);
  auto* next = form.SenNextCommand->findChild<QAbstractButton*>();
  ASSERT_NE(next, nullptr);
  while (form.SenNextCommand->Enabled()) QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(s.f, s.AllSenCount);
  // A plain Qt timer of a second and a half started at the same moment is the yardstick for "not
  // much later": on a loaded machine it is late by as much as the hint's own timer.
  QElapsedTimer shown;
  shown.start();
  qint64 yardstickMs = -1;
  QTimer::singleShot(1500, &form, [&] { yardstickMs = shown.elapsed(); });
  EXPECT_TRUE(hint.isVisible()) << "shown on screen";
  EXPECT_TRUE(form.rect().contains(hint.mapTo(&form, hint.rect().center()))) << "inside the window";
  ASSERT_TRUE(RunEventsUntil([&] { return !hint.isVisible(); }, 30000)) << "the hint stayed";
  const qint64 goneMs = shown.elapsed();
  ASSERT_TRUE(RunEventsUntil([&] { return yardstickMs >= 0; }, 30000));
  EXPECT_GE(goneMs, 1400);
  EXPECT_LT(goneMs, yardstickMs + 1500) << "the hint went " << goneMs << " ms after it was shown, "
                                        << "a plain timer of 1500 ms fired after " << yardstickMs << " ms";
}

}  // namespace
}  // namespace sundrel
