// The display menus end to end on a real X screen (Xvfb, run by CTest) on a copy of the sample
// folder with the real Qt backends: a 36-point English sentence font, the theme "护眼色（浅灰）" and
// the Chinese of the dictation test hidden, then the exit button; the next start shows all three.
// A screenshot of each run is saved beside the test. Without an X screen the test skips.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

constexpr qint32 kLightGrey = RGB(241, 245, 251);

void Shoot(const QString& file) {
  for (int i = 0; i < 20; ++i) QTest::qWait(25);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file)) << file.toStdString();
}

// What the dictation test shows with the three choices in force.
void CheckDictationView(App& app) {
  Form1& f = *app.Form1;
  Form2& m = *app.Form2;
  const float r = app.state.DpiRatio;
  EXPECT_EQ(app.state.ModeIndex, StudyMode::DictationTest);
  EXPECT_FLOAT_EQ(f.SenWordLabel(0).FontSize(), 36);
  ASSERT_GE(app.state.SenWordCount, 1);
  EXPECT_FLOAT_EQ(f.WriteWordLabel(1).FontSize(), 36);
  EXPECT_NEAR(f.WriteWordLabel(1).Left(), 390 * r, 0.01);
  EXPECT_EQ(testing::Marked(m.BackColorSet), std::vector<int>({1}));
  EXPECT_EQ(f.AllWordTextPicture->BackColor(), kLightGrey);
  EXPECT_EQ(f.ModeShape(5).FillColor(), kLightGrey);
  EXPECT_EQ(app.state.WordChineseCheck, 0);
  EXPECT_EQ(m.SenSetChinese->Caption(), QStringLiteral("显示中文"));
  EXPECT_FALSE(f.WriteWordChineseLabel->Visible());
  EXPECT_TRUE(f.Label1(115).Visible());
  EXPECT_TRUE(f.Label1(115).Caption().contains(QStringLiteral("■")));
}

TEST(DisplaySettingsOnScreen, TheSentenceFontThemeAndHiddenChineseSurviveARestart) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  ScriptedDialogs dialogs;  // answers the font dialog
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    Form2& m = *app.Form2;
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPointSizeF(36);
    dialogs.AnswerFont(big);
    testing::Choose(m.SenSize(0));
    testing::Choose(m.BackColorSet(1));
    app.modes().TabImage_Click(StudyMode::DictationTest);
    if (app.state.WordChineseCheck == 0) testing::Choose(*m.SenSetChinese);  // shown first
    testing::Choose(*m.SenSetChinese);
    CheckDictationView(app);
    Shoot(QStringLiteral("display_settings_first_run.png"));
    app.Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  CheckDictationView(app);
  Shoot(QStringLiteral("display_settings_second_run.png"));
}

}  // namespace
}  // namespace sundrel
