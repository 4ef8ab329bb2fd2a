// The tutorial windows in the running program on an X screen (Xvfb), on a copy of the sample
// folder with the real players: the phonetic chart opened from the tools menu "辅助功能", three
// symbols clicked and each heard starting; then the grammar tutorial, a topic clicked; then the
// viewer on the voice-pack notice. Each step leaves a screenshot beside the test.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/start_up.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "tutorials/form11.h"
#include "tutorials/form19.h"
#include "tutorials/form5.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The test programs fall back to the offscreen platform when none is named, so "xcb" has to be
// asked for through QT_QPA_PLATFORM.
bool OnXScreen() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

void SaveScreenshot(const QString& file) {
  // Runs events for about 250 ms, so that pending painting reaches the screen before it is
  // grabbed.
  for (int i = 0; i < 10; ++i) QTest::qWait(25);
  // Window 0 stands for the whole screen, so what is grabbed is what a user would see, overlapping
  // windows included.
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

class TutorialsOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp at once and the test body does not run, but TearDown still does; that
    // is why it checks whether the program exists.
    if (!OnXScreen()) GTEST_SKIP() << "needs an X screen (Xvfb)";
    folder.emplace(ProgramFolder::CopyOfSample());
    app = std::make_unique<App>(folder->Path(), platform);
    app->Start();
    ASSERT_TRUE(app->Form1->isVisible());
  }
  void TearDown() override {
    // The windows are unloaded while the program object still lives; its members follow only when
    // the fixture is destroyed.
    if (app) Form::UnloadAll();
  }
  // Order matters: the program uses the folder's path and the platform, so it is declared last and
  // thus destroyed first.
  std::optional<ProgramFolder> folder;
  QtPlatform platform;
  std::unique_ptr<App> app;
};

TEST_F(TutorialsOnScreen, TheChartSoundsThreeSymbolsAndTheGrammarTutorialShowsATopic) {
  ASSERT_FALSE(app->media().BackupEngine()) << "the sample starts on the default engine";
  Form2& menus = *app->Form2;
  MenuItem& chartItem = menus.HelpTool(2);
  // Menu entries are reached by number, so their captions are checked before use; a shifted entry
  // then fails here and not later in another window.
  ASSERT_EQ(qobject_cast<MenuItem*>(chartItem.parent())->Caption(), QString::fromUtf8("辅助功能"));
  ASSERT_EQ(chartItem.Caption(), QString::fromUtf8("音标教程"));
  chartItem.Action()->trigger();
  ASSERT_TRUE(app->Form19.IsLoaded());
  Form19& chart = *app->Form19;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  SaveScreenshot(QStringLiteral("tutorials_chart.png"));

  MediaPlayer& word = app->media().WindowsMediaPlayer2();
  for (const int area : {1, 29, 48}) {
    SCOPED_TRACE(area);
    Image& target = chart.Image1(area);
    // Only the last part of the path is compared, "uer.mp3" for area 48, so the folder and the
    // kind of separator do not matter.
    const QString file = PhoneticSoundPath(area).section(u'\\', -1);
    // Press and release are sent separately, because the frame is visible only between them.
    QTest::mousePress(&target, Qt::LeftButton, {}, target.rect().center());
    EXPECT_TRUE(chart.Shape1->Visible());
    if (area == 29) SaveScreenshot(QStringLiteral("tutorials_chart_pressed.png"));
    QElapsedTimer clock;
    // Started after the screenshot, whose waiting would otherwise count as delay of the sound.
    clock.start();
    QTest::mouseRelease(&target, Qt::LeftButton, {}, target.rect().center());
    EXPECT_FALSE(chart.Shape1->Visible());
    // Both conditions are needed: the position alone could still belong to the symbol before, and
    // the source alone does not show that playback began.
    ASSERT_TRUE(RunEventsUntil([&] { return word.source().endsWith(file) && word.position() > 0; }, 5000))
        << "the symbol's file starts: " << file.toStdString();
    std::cout << "[ chart ] " << file.toStdString() << " sounding " << clock.elapsed() << " ms after the click\n";
    const double started = word.position();
    // A second, later position is asked for, as a single value above 0 does not show that playback
    // continues.
    EXPECT_TRUE(RunEventsUntil([&] { return word.position() > started; }, 10000)) << "its position moves";
  }

  MenuItem& grammarItem = menus.HelpTool(3);
  ASSERT_EQ(grammarItem.Caption(), QString::fromUtf8("语法教程"));
  grammarItem.Action()->trigger();
  Form5& grammar = *app->Form5;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grammar));
  auto* tree = grammar.TreeView1->findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* topic = tree->topLevelItem(0)->child(0);  // "名词复数的规则变化"
  ASSERT_EQ(topic->text(0), QString::fromUtf8("名词复数的规则变化"));
  // The item must be scrolled into view before its rectangle is taken, or the click could fall
  // outside the visible part of the tree.
  tree->scrollToItem(topic);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(topic).center());
  // The sample's own topic file is read here; its text begins with the topic's caption.
  EXPECT_TRUE(grammar.RichTextBox1->Text().startsWith(QString::fromUtf8("名词复数的规则变化")));
  EXPECT_EQ(app->state.GraLesson, QString::fromUtf8("名词复数的规则变化"));
  SaveScreenshot(QStringLiteral("tutorials_grammar.png"));

  // The offline voice-pack notice in the viewer (its links are not clicked: they would start a
  // browser).
  app->Form4->DownLoadLesson->Action()->trigger();
  Form11& viewer = *app->Form11;
  // The viewer must be on the screen before its screenshot is taken; its texts are read from the
  // controls.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  EXPECT_EQ(viewer.Label1->Caption(), QString::fromUtf8("离线语音包"));
  EXPECT_TRUE(viewer.RichTextBox1->Text().contains(QString::fromUtf8("离线语音包下载地址1（推荐）")));
  SaveScreenshot(QStringLiteral("tutorials_viewer.png"));
}

}  // namespace
}  // namespace sundrel
