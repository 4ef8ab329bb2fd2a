// Video mode on a real X screen (Xvfb, run by CTest) with the real default engine, on a copy of the
// sample folder's video lesson: a click on a caption word opens its card while the video plays on,
// a click on the picture pauses it, a double click switches to full screen and the exit icon comes
// back to the windowed places. The views are saved as screenshots beside the test. Without an X
// screen (the offscreen run of the suite) the test skips.
#include <gtest/gtest.h>

#include <cmath>
#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVideoWidget>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/video_surface.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/machine_needs.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

const QString kVideoBook = QStringLiteral("情景英语第一册视频版");

void Shot(const QString& name) {
  for (int i = 0; i < 10; ++i) QTest::qWait(20);
  const QString file = QStringLiteral("video_screen_%1.png").arg(name);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file)) << file.toStdString();
}

// A press at a point of a widget, with the system pointer put there first: the handlers read the
// pointer's place from the window system.
void ClickAt(QWidget* widget, const QPoint& local) {
  QCursor::setPos(widget->mapToGlobal(local));
  QTest::qWait(20);
  QTest::mouseClick(widget, Qt::LeftButton, {}, local);
}

TEST(VideoOnScreen, CaptionWordPauseFullScreenAndBack) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
  testing::ProgramFolder folder(testing::ProgramFolder::CopyOfSample());
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  app.library().TreeView1_NodeClick(form.TreeView1->NodeIndex(kVideoBook) + 1);
  ASSERT_EQ(app.state.CurrentBook, kVideoBook);
  app.modes().TabImage_Click(StudyMode::Video);
  if (app.state.WmpEnable != 1) return testing::NotOnThisMachine("no default engine here");
  app.modes().VideoReadCommand_Click();
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  if (!RunEventsUntil([&] { return player.state() == PlayState::Playing && player.position() > 0.2; }, 15000))
    return testing::NotOnThisMachine("the media service cannot play the sample video here");
  VideoForm& host = *app.VideoForm;
  Form15& bar = *app.Form15;
  ASSERT_TRUE(RunEventsUntil([&] { return bar.isVisible() && app.state.SenWordCount > 0; }, 5000));
  Shot(QStringLiteral("windowed"));

  // A caption word: its card, and the video plays on.
  int word = 0;
  for (int i = 1; i <= app.state.SenWordCount && !word; ++i)
    if (bar.Label1(i).MousePointer() == vbCustom && bar.Label1(i).Caption().trimmed().size() > 1) word = i;
  ASSERT_GT(word, 0);
  ClickAt(bar.WordsPicture, bar.Label1(word).PixelRect().center());
  EXPECT_TRUE(RunEventsUntil([&] {
    const WordPictureForm* card = app.wordCard().Window.IfLoaded();
    return card && card->isVisible();
  }, 3000)) << "the word's card opens";
  EXPECT_EQ(bar.VideoIndex, word);
  EXPECT_EQ(player.state(), PlayState::Playing) << "a word does not pause the video";
  Shot(QStringLiteral("word_card"));

  // The picture above the caption: paused.
  QWidget* picture = host.WindowsMediaPlayer1->Output();
  const QPoint middle(picture->width() / 2, picture->height() / 4);
  ClickAt(picture, middle);
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 10000)) << "paused";
  EXPECT_TRUE(form.VideoReadCommand->Visible());

  // A double click: full screen over the taskbar, playing again.
  QCursor::setPos(picture->mapToGlobal(middle));
  QTest::mouseDClick(picture, Qt::LeftButton, {}, middle);
  const WindowFrame& frame = app.frame();
  RunEventsUntil([&] {
    return app.Form2->AllScreen->Caption() == QStringLiteral("退出全屏") &&
           std::abs(host.Width() - frame.ScreenWidth()) < 0.5f;
  }, 10000);
  EXPECT_EQ(app.Form2->AllScreen->Caption(), QStringLiteral("退出全屏"));
  EXPECT_FLOAT_EQ(host.Left(), 0);
  EXPECT_FLOAT_EQ(host.Top(), 0);
  EXPECT_FLOAT_EQ(host.Width(), frame.ScreenWidth());
  EXPECT_FLOAT_EQ(bar.Width(), frame.ScreenWidth());
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), host.Top() + host.Height());
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() == PlayState::Playing; }, 10000)) << "playing again";
  Shot(QStringLiteral("full_screen"));

  // The pointer moved over the picture: the control bar and the exit icon.
  QCursor::setPos(picture->mapToGlobal(middle + QPoint(40, 10)));
  QTest::mouseMove(picture, middle + QPoint(40, 10));
  RunEventsUntil([&] { return host.ExitCommand->Visible(); }, 10000);
  // The pointer rests from here on: the poll would hide the bar again before the screenshot.
  host.RestPoll.setEnabled(false);
  host.Text1->SetText(QStringLiteral("显示工具栏"));
  ASSERT_TRUE(host.ExitCommand->Visible());
  Shot(QStringLiteral("full_screen_bar"));
  EXPECT_TRUE(host.ExitCommand->isVisible());
  auto* exit = host.ExitCommand->findChild<QAbstractButton*>();
  QWidget* target = exit ? static_cast<QWidget*>(exit) : host.ExitCommand;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  RunEventsUntil([&] {
    return app.Form2->AllScreen->Caption() == QStringLiteral("全屏播放") &&
           std::abs(host.Width() - form.Picture8->Width()) < 0.5f;
  }, 10000);
  const float r = app.state.DpiRatio;
  EXPECT_EQ(app.Form2->AllScreen->Caption(), QStringLiteral("全屏播放"));
  EXPECT_FLOAT_EQ(host.Left(), form.Left() + form.VideoModePicture->Left() + 75 * r);
  EXPECT_FLOAT_EQ(host.Top(), form.Top() + 1385 * r);
  EXPECT_FLOAT_EQ(host.Width(), form.Picture8->Width());
  EXPECT_FLOAT_EQ(bar.Width(), host.Width());
  Shot(QStringLiteral("windowed_again"));
}

}  // namespace
}  // namespace sundrel
