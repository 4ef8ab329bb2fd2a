// Video lessons on a real X screen (Xvfb, run by CTest) with the real default engine, on a copy of
// the sample folder's video lesson: a click on a caption word opens its card while the video plays
// on, a click on the picture pauses it, a double click switches to full screen and the exit icon
// comes back to the windowed places; the captions show once and whole in every view; the video's
// menu stays open as the lesson moves on; a floating panel shows in front of the preview. The views
// are saved as screenshots beside the test. Without an X screen (the offscreen run of the suite)
// the tests skip.
#include <gtest/gtest.h>

#include <cmath>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <set>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/image.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/video_surface.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "platform/units.h"
#include "platform/values.h"
#include "support/machine_needs.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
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

int Area(const QRegion& region) {
  int area = 0;
  for (const QRect& r : region) area += r.width() * r.height();
  return area;
}

// What the screen shows over a rectangle of the program's pixels at `origin`. Under a scale factor
// the screen has more pixels than the program: each of the program's pixels is read where its
// middle falls.
class ScreenPixels {
 public:
  ScreenPixels(const QPoint& origin, const QSize& size) {
    const QPixmap grabbed =
        QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), size.width(), size.height());
    image_ = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    scale_ = grabbed.devicePixelRatio();
  }
  // 0 (no colour a control draws, all of them being opaque) outside the screen.
  QRgb At(int x, int y) const {
    const int sx = static_cast<int>((x + 0.5) * scale_), sy = static_cast<int>((y + 0.5) * scale_);
    return sx < image_.width() && sy < image_.height() ? image_.pixel(sx, sy) | 0xff000000u : 0u;
  }

 private:
  QImage image_;
  qreal scale_ = 1;
};

// What the caption bar shows on the screen against what it draws. The bar is keyed out where it
// draws its key colour: its shape is every other pixel, each drawn in one of its labels' colours
// whole (an edge blended into the key colour would show as a fringe of it), and the screen shows
// inside the shape exactly what the bar draws there. Empty when it does.
QString CaptionFaults(Form15& bar) {
  QImage drawn(bar.size(), QImage::Format_RGB32);
  bar.render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  const ScreenPixels screen(bar.mapToGlobal(QPoint(0, 0)), bar.size());
  const QRgb key = qRgb(0, 0, 255);
  std::set<QRgb> colours{ColorFromNumber(bar.Label2->ForeColor())->rgb()};
  for (int i = 1; i <= bar.Label1.UBound(); ++i)
    if (const DrawnLabel* word = bar.Label1[i]) colours.insert(ColorFromNumber(word->ForeColor())->rgb());
  QRegion expected;
  int fringe = 0;
  int wrongOnScreen = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    QRegion row;
    int runStart = -1;
    for (int x = 0; x <= drawn.width(); ++x) {
      const QRgb pixel = x < drawn.width() ? drawn.pixel(x, y) | 0xff000000u : key;
      if (pixel == key) {
        if (runStart >= 0) row += QRect(runStart, y, x - runStart, 1);
        runStart = -1;
        continue;
      }
      if (runStart < 0) runStart = x;
      if (!colours.count(pixel)) ++fringe;
      if (screen.At(x, y) != pixel) ++wrongOnScreen;
    }
    expected += row;
  }
  QString faults;
  // A bar that shows nothing has a shape outside itself.
  const QRegion shape = bar.mask() & QRegion(bar.rect());
  if (shape != expected)
    faults += QStringLiteral("the shape has %1 pixels the bar does not draw and lacks %2 it draws; ")
                  .arg(Area(shape - expected))
                  .arg(Area(expected - shape));
  if (fringe) faults += QStringLiteral("%1 pixels in no label's colour; ").arg(fringe);
  // Outside what is drawn the screen shows what lies under the bar; inside the shape it must be
  // the bar's own pixels.
  wrongOnScreen += Area(shape - expected);
  if (wrongOnScreen) faults += QStringLiteral("%1 pixels on the screen differ from the bar's; ").arg(wrongOnScreen);
  return faults;
}

// The captions shown right: polled, since the window system shows a change a moment later.
void ExpectCaptionsRight(Form15& bar, const QString& view) {
  QString faults;
  RunEventsUntil([&] { return (faults = CaptionFaults(bar)).isEmpty(); }, 20000);
  EXPECT_TRUE(faults.isEmpty()) << view.toStdString() << ": " << faults.toStdString();
  Shot(QStringLiteral("captions_") + view);
}

// On to the next sentence, paused: the caption bar's Chinese line is the new sentence's, and the
// captions show right.
void ExpectTheNextSentencePaused(App& app, const QString& view) {
  Form15& bar = *app.Form15;
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  const QString shown = bar.Label2->Caption();
  app.video().VideoNextCommand_Click();
  app.video().VideoPauseCommand_Click();
  RunEventsUntil([&] { return bar.Label2->Caption() != shown && player.state() != PlayState::Playing; }, 20000);
  EXPECT_NE(bar.Label2->Caption(), shown) << view.toStdString() << ": the next sentence";
  EXPECT_EQ(bar.Label2->Caption(), app.Form1->SenChineseLabel->Caption()) << view.toStdString();
  ExpectCaptionsRight(bar, view);
}

// The screen's pixel at a point.
QRgb ScreenPixel(const QPoint& global) {
  return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0) | 0xff000000u;
}

// Whether the screen shows what a control draws where it stands: every pixel the control paints
// itself (its background may be its container's) is on the screen as painted, but for those in
// `leftOut` (in the screen's pixels).
bool ShownOnScreen(QWidget* widget, const QRegion& leftOut = {}) {
  QImage drawn(widget->size(), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  widget->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  const ScreenPixels screen(origin, widget->size());
  int painted = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb pixel = drawn.pixel(x, y);
      if (qAlpha(pixel) != 255 || leftOut.contains(origin + QPoint(x, y))) continue;
      ++painted;
      if (screen.At(x, y) != pixel) return false;
    }
  }
  return painted > 0;
}

// The program on a copy of the sample folder, the views saved as screenshots beside the test.
class VideoOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
    folder_ = std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample());
    app_ = std::make_unique<App>(folder_->Path(), platform_);
    app_->Start();
  }

  // The video book's first lesson opened in `mode`: empty then, or why the test cannot go on here.
  QString OpenVideoLesson(StudyMode mode) {
    App& app = *app_;
    app.library().TreeView1_NodeClick(app.Form1->TreeView1->NodeIndex(kVideoBook) + 1);
    if (app.state.CurrentBook != kVideoBook) {
      ADD_FAILURE() << "the video book did not open";
      return QStringLiteral("no video book");
    }
    app.modes().TabImage_Click(mode);
    return app.state.WmpEnable == 1 ? QString() : QStringLiteral("no default engine here");
  }
  // The lesson played in video mode until its caption bar shows the sentence: empty then, or why
  // the test cannot go on here.
  QString PlayVideoLesson() {
    if (QString missing = OpenVideoLesson(StudyMode::Video); !missing.isEmpty()) return missing;
    App& app = *app_;
    app.modes().VideoReadCommand_Click();
    MediaPlayer& player = app.media().WindowsMediaPlayer1();
    if (!RunEventsUntil([&] { return player.state() == PlayState::Playing && player.position() > 0.2; }, 30000))
      return QStringLiteral("the media service cannot play the sample video here");
    EXPECT_TRUE(RunEventsUntil([&] { return app.Form15->isVisible() && app.state.SenWordCount > 0; }, 20000))
        << "the caption bar shows the sentence";
    return {};
  }

  QtPlatform platform_;
  std::unique_ptr<testing::ProgramFolder> folder_;
  std::unique_ptr<App> app_;
};

TEST_F(VideoOnScreen, CaptionWordPauseFullScreenAndBack) {
  if (const QString missing = PlayVideoLesson(); !missing.isEmpty()) return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  Form1& form = *app.Form1;
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  VideoForm& host = *app.VideoForm;
  Form15& bar = *app.Form15;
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
  // The pointer rests from here on: the poll would hide the bar again before the screenshot, and
  // so would a move the window system still reports at the same place (the windows under the
  // pointer changed).
  host.RestPoll.setEnabled(false);
  RunEventsUntil([] { return false; }, 300);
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

// The screen's pixels over the upper half of a widget's middle third (clear of the caption bar and
// of the full-screen exit icon).
QImage UpperMiddleOnScreen(const QWidget* widget) {
  const QRect area(widget->width() / 3, widget->height() / 8, widget->width() / 3, widget->height() * 3 / 8);
  const QPoint origin = widget->mapToGlobal(area.topLeft());
  return QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), area.width(), area.height()).toImage();
}

// The picture paused, taken to full screen and back through its menu's item: the paused frame is
// shown at each size, and a shown picture at rest draws nothing more; the player stays where it
// was paused.
TEST_F(VideoOnScreen, APausedPictureStaysShownInFullScreenAndBack) {
  if (const QString missing = PlayVideoLesson(); !missing.isEmpty()) return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  VideoForm& host = *app.VideoForm;
  const WindowFrame& frame = app.frame();
  // From the maximised window, whose layout pass has had its focus step.
  app.frame().MaxCommand_Click();
  app.video().VideoPauseCommand_Click();
  ASSERT_TRUE(RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 10000));
  RunEventsUntil([] { return false; }, 800);
  const double pausedAt = player.position();
  QWidget* picture = host.WindowsMediaPlayer1->Output();
  ASSERT_NE(picture, nullptr);
  struct View {
    const char* what;
    bool fullScreen;
  };
  for (const View view : {View{"full screen", true}, View{"windowed", false}}) {
    SCOPED_TRACE(view.what);
    app.Form2->AllScreen_Click();
    // The pointer's rest poll would lay the full screen out again with the bar.
    host.RestPoll.setEnabled(false);
    EXPECT_TRUE(RunEventsUntil([&] {
      return std::abs(host.Width() - (view.fullScreen ? frame.ScreenWidth() : app.Form1->Picture8->Width())) < 0.5f &&
             std::abs(picture->width() - TwipsToPixels(host.Width())) <= 1;
    }, 10000));
    RunEventsUntil([] { return false; }, 600);
    const QImage shown = UpperMiddleOnScreen(picture);
    std::set<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 4)
      for (int x = 0; x < shown.width(); x += 4) colours.insert(shown.pixel(x, y));
    EXPECT_GE(colours.size(), 4u) << "the paused frame shows";
    RunEventsUntil([] { return false; }, 500);
    EXPECT_EQ(UpperMiddleOnScreen(picture), shown) << "the picture at rest draws nothing more";
    EXPECT_NE(player.state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(player.position(), pausedAt);
    Shot(QStringLiteral("paused_") + QString::fromLatin1(view.what).replace(' ', '_'));
  }
}

// The captions over the video in the window, on the next sentence, maximised, in full screen with
// and without the control bar and with the subtitles switched off and on: each time shown once,
// whole and in its own colours, and the Chinese line is the sentence's. In full screen with the bar
// the exit icon shows over the picture.
TEST_F(VideoOnScreen, TheCaptionsShowOnceAndWholeInEveryView) {
  if (const QString missing = PlayVideoLesson(); !missing.isEmpty()) return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  // The sentences change while the video plays: paused, each view is one sentence's.
  app.video().VideoPauseCommand_Click();
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  ASSERT_TRUE(RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 20000));
  Form15& bar = *app.Form15;
  ExpectCaptionsRight(bar, QStringLiteral("window"));
  // The volume icon at the end of the control bar, with its picture.
  Form1& form = *app.Form1;
  Image* volume = form.IconImage[18];
  ASSERT_NE(volume, nullptr);
  EXPECT_FALSE(volume->Picture().isNull());
  EXPECT_TRUE(RunEventsUntil([&] { return ShownOnScreen(volume); }, 20000)) << "the volume icon shows";

  ExpectTheNextSentencePaused(app, QStringLiteral("next_sentence"));

  app.frame().MaxCommand_Click();
  RunEventsUntil([] { return false; }, 300);
  ExpectCaptionsRight(bar, QStringLiteral("maximised"));

  app.Form2->AllScreen_Click();
  RunEventsUntil([] { return false; }, 300);
  ASSERT_EQ(app.Form2->AllScreen->Caption(), QStringLiteral("退出全屏"));
  app.video().VideoPauseCommand_Click();
  RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 20000);
  ExpectCaptionsRight(bar, QStringLiteral("full_screen"));
  ExpectTheNextSentencePaused(app, QStringLiteral("full_screen_next_sentence"));

  // The bar and the exit icon, the pointer resting.
  VideoForm& host = *app.VideoForm;
  host.RestPoll.setEnabled(false);
  host.Text1->SetText(QStringLiteral("显示工具栏"));
  app.Form2->AllBar();
  RunEventsUntil([] { return false; }, 300);
  ASSERT_TRUE(host.ExitCommand->isVisible());
  // The icon's dark middle, between its white corners, where the picture would show without it.
  const QPoint iconMiddle = host.ExitCommand->mapToGlobal(host.ExitCommand->rect().center());
  EXPECT_TRUE(RunEventsUntil([&] { return ScreenPixel(iconMiddle) == qRgb(40, 40, 40); }, 20000))
      << "the exit icon shows over the picture";
  // And still once the video window has been hidden and shown again, as at each lesson load.
  host.Hide();
  RunEventsUntil([] { return false; }, 300);
  host.Show(*app.Form1);
  RunEventsUntil([] { return false; }, 300);
  EXPECT_TRUE(RunEventsUntil([&] { return ScreenPixel(iconMiddle) == qRgb(40, 40, 40); }, 20000))
      << "the exit icon shows over the picture after the video window was shown again";
  ExpectCaptionsRight(bar, QStringLiteral("full_screen_bar"));

  app.video().SwitchEnglishSubtitle();
  ExpectCaptionsRight(bar, QStringLiteral("english_off"));
  app.video().SwitchChineseSubtitle();
  ExpectCaptionsRight(bar, QStringLiteral("both_off"));
  app.video().SwitchEnglishSubtitle();
  app.video().SwitchChineseSubtitle();
  ExpectCaptionsRight(bar, QStringLiteral("both_on"));

  app.Form2->AllScreen_Click();
  RunEventsUntil([] { return false; }, 300);
  EXPECT_EQ(app.Form2->AllScreen->Caption(), QStringLiteral("全屏播放"));
  ExpectCaptionsRight(bar, QStringLiteral("back_maximised"));
  app.frame().MaxCommand_Click();
  RunEventsUntil([] { return false; }, 300);
  ExpectCaptionsRight(bar, QStringLiteral("back_in_window"));
}

// The X server's top-level windows, frontmost first (xwininfo lists the root's children so).
QStringList XStacking() {
  QProcess xwininfo;
  xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
  if (!xwininfo.waitForFinished(10000)) return {};
  QStringList ids;
  const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+)\\s"), QRegularExpression::MultilineOption);
  for (auto it = line.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput())); it.hasNext();)
    ids << QString::number(it.next().captured(1).toULongLong(nullptr, 16));
  return ids;
}

// Counts the events of one type that an object receives.
class EventCount : public QObject {
 public:
  EventCount(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == type_;
    return false;
  }

 private:
  QEvent::Type type_;
};

// In video mode the X server stacks the caption bar in front of the video and the video in front
// of the main window. A layout pass at another size leaves them so; one at the same size, as
// every pass that changes nothing of them, neither maps them anew nor raises them.
TEST_F(VideoOnScreen, ALayoutPassKeepsTheVideoAndItsCaptionBarInFrontWithoutMappingThemAgain) {
  if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
    return testing::NotOnThisMachine("xwininfo is not installed");
  if (const QString missing = OpenVideoLesson(StudyMode::Video); !missing.isEmpty())
    return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  Form1& form = *app.Form1;
  VideoForm& host = *app.VideoForm;
  Form15& bar = *app.Form15;
  auto exposed = [](QWidget& w) { return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed(); };
  ASSERT_TRUE(RunEventsUntil([&] { return exposed(form) && exposed(host) && exposed(bar); }, 20000));
  const QString main = QString::number(form.winId()), video = QString::number(host.winId()),
                captions = QString::number(bar.winId());
  auto stacked = [&] {
    const QStringList order = XStacking();
    return order.contains(captions) && order.contains(video) && order.contains(main) &&
           order.indexOf(captions) < order.indexOf(video) && order.indexOf(video) < order.indexOf(main);
  };
  const float width = form.Width(), height = form.Height();
  for (const auto& [w, h] : {std::pair{width - 1500, height - 900}, std::pair{width, height}}) {
    form.SetWidth(w);
    form.SetHeight(h);
    app.frame().WinMax();
    EXPECT_TRUE(RunEventsUntil(stacked, 20000)) << "after a pass at " << w << " x " << h << ": "
                                                << XStacking().join(' ').toStdString();
  }
  RunEventsUntil([] { return false; }, 500);
  // A window the X server maps anew is exposed whole.
  EventCount videoExposures(host.windowHandle(), QEvent::Expose), barExposures(bar.windowHandle(), QEvent::Expose);
  EventCount videoRaises(&host, QEvent::ZOrderChange), barRaises(&bar, QEvent::ZOrderChange);
  int visibilityChanges = 0;
  const QObject counting;  // the connections end with the test
  for (QWidget* window : {static_cast<QWidget*>(&host), static_cast<QWidget*>(&bar)})
    QObject::connect(window->windowHandle(), &QWindow::visibleChanged, &counting,
                     [&visibilityChanges] { ++visibilityChanges; });
  for (int pass = 0; pass < 3; ++pass) app.frame().WinMax();
  RunEventsUntil([] { return false; }, 500);
  EXPECT_TRUE(stacked()) << XStacking().join(' ').toStdString();
  EXPECT_EQ(videoExposures.count + barExposures.count, 0) << "the video or its caption bar was mapped anew";
  EXPECT_EQ(videoRaises.count + barRaises.count, 0) << "the video or its caption bar was raised";
  EXPECT_EQ(visibilityChanges, 0) << "a window left the screen on the way";
}

// The video's right-click menu while the video window has the keyboard, as after a click on it:
// while it is open the lesson moves on (the video window is hidden and shown again on the way) and
// the sentence moves on; the menu stays open, and each of its sub-menus opens from it.
TEST_F(VideoOnScreen, TheVideoMenuAndItsSubMenusStayOpenWhileTheLessonMovesOn) {
  if (const QString missing = OpenVideoLesson(StudyMode::Video); !missing.isEmpty())
    return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  VideoForm& host = *app.VideoForm;
  ASSERT_TRUE(RunEventsUntil([&] { return host.isVisible(); }, 20000));
  host.activateWindow();
  ASSERT_TRUE(RunEventsUntil([&] { return QGuiApplication::focusWindow() == host.windowHandle(); }, 20000));
  for (const QString& item : {QStringLiteral("字体设置"), QStringLiteral("播放速度")}) {
    SCOPED_TRACE(item.toStdString());
    const int lesson = app.state.LessonIndex;
    QMenu* menu = nullptr;
    bool stayedOpen = false, subMenuOpened = false;
    // Run inside the menu's own loop, which the popup holds until the menu closes.
    QTimer::singleShot(0, [&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      app.library().IntoNextLesson();
      app.video().VideoNextCommand_Click();
      RunEventsUntil([] { return false; }, 1000);
      stayedOpen = QApplication::activePopupWidget() == menu;
      for (QAction* action : menu->actions()) {
        if (action->text() != item || !stayedOpen) continue;
        // Down to the item, then Right, as from the keyboard.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Right);
        subMenuOpened = RunEventsUntil([&] {
          QWidget* open = QApplication::activePopupWidget();
          return open && open != menu && open->isVisible();
        }, 20000);
      }
      while (QWidget* open = QApplication::activePopupWidget()) open->close();
    });
    app.Form2->VideoModeSet->Popup();
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    EXPECT_NE(app.state.LessonIndex, lesson) << "the lesson moved on";
    EXPECT_TRUE(stayedOpen) << "the menu closed as the lesson moved on";
    EXPECT_TRUE(subMenuOpened) << "the sub-menu did not open";
    // The keyboard is back with the video window for the next round.
    host.activateWindow();
    RunEventsUntil([&] { return QGuiApplication::focusWindow() == host.windowHandle(); }, 20000);
  }
}

// Input as the learner gives it, through the X server's test extension (xdotool's command chain:
// "mousemove", "10", "20", "click", "3", ...): the program takes it from the window system as it
// takes a real mouse's, grabs and focus included. False when xdotool could not run it.
bool XInput(const QStringList& chain) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), chain);
  if (!xdotool.waitForFinished(10000)) {
    xdotool.kill();
    xdotool.waitForFinished(10000);
    return false;
  }
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList PointerTo(const QPoint& global) {
  return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

// The same menu opened by a real right-click on the picture, with nothing else done to the
// windows first, and the pointer then moved onto each of its sub-menu items while the lesson moves
// on (which hides and shows the video window): the menu stays open and the sub-menu opens.
TEST_F(VideoOnScreen, TheVideoMenuOpenedByARightClickKeepsItsSubMenusWhileTheLessonMovesOn) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return testing::NotOnThisMachine("xdotool is not installed");
  if (const QString missing = OpenVideoLesson(StudyMode::Video); !missing.isEmpty())
    return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  VideoForm& host = *app.VideoForm;
  ASSERT_TRUE(RunEventsUntil([&] { return host.isVisible() && host.windowHandle() && host.windowHandle()->isExposed(); }, 20000));
  RunEventsUntil([] { return false; }, 500);
  QWidget* picture = host.WindowsMediaPlayer1->Output();
  const QPoint onPicture = picture->mapToGlobal(QPoint(picture->width() / 2, picture->height() / 4));
  for (const QString& item : {QStringLiteral("字体设置"), QStringLiteral("播放速度")}) {
    SCOPED_TRACE(item.toStdString());
    int lessonMoves = 0;
    QMenu* menu = nullptr;
    bool stayedOpen = false, subMenuOpened = false;
    // The menu holds its own loop from the right button's release until it closes: the steps run
    // inside it, from a check that waits for the menu to show.
    QTimer watch;
    watch.setSingleShot(false);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!open || !open->isVisible() || menu) return;
      watch.stop();
      menu = open;
      RunEventsUntil([] { return false; }, 300);
      // Open and in front of the video window shown again, on the screen as the menu draws itself.
      auto onScreen = [](QWidget* popup, const QRegion& under = {}) {
        return RunEventsUntil([&] { return popup->isVisible() && ShownOnScreen(popup, under); }, 5000);
      };
      auto moveOn = [&] {
        const int lesson = app.state.LessonIndex;
        app.library().IntoNextLesson();
        lessonMoves += app.state.LessonIndex != lesson;
        app.video().VideoNextCommand_Click();
        RunEventsUntil([] { return false; }, 1500);
      };
      moveOn();
      stayedOpen = QApplication::activePopupWidget() == menu && onScreen(menu);
      for (QAction* action : menu->actions()) {
        if (action->text() != item || !stayedOpen) continue;
        const QPoint onItem = menu->mapToGlobal(menu->actionGeometry(action).center());
        XInput(PointerTo(onItem + QPoint(-5, 0)));
        XInput(PointerTo(onItem));
        QWidget* subMenu = nullptr;
        subMenuOpened = RunEventsUntil([&] {
          subMenu = QApplication::activePopupWidget();
          return subMenu && subMenu != menu && subMenu->isVisible();
        }, 20000);
        // And once more with the sub-menu open, which lies over the menu's edge.
        if (subMenuOpened) moveOn();
        subMenuOpened = subMenuOpened && QApplication::activePopupWidget() == subMenu && onScreen(subMenu) &&
                        onScreen(menu, QRegion(subMenu->geometry()));
      }
      while (QWidget* shown = QApplication::activePopupWidget()) shown->close();
    });
    watch.start(20);
    ASSERT_TRUE(XInput(PointerTo(onPicture) + QStringList{QStringLiteral("click"), QStringLiteral("3")}));
    RunEventsUntil([&] { return menu != nullptr && !QApplication::activePopupWidget(); }, 30000);
    watch.stop();
    ASSERT_NE(menu, nullptr) << "the right-click opened no menu";
    EXPECT_EQ(lessonMoves, 2) << "the lesson moved on twice";
    EXPECT_TRUE(stayedOpen) << "the menu closed or went behind the video as the lesson moved on";
    EXPECT_TRUE(subMenuOpened) << "the sub-menu did not open, or closed or went behind the video as the lesson moved on";
    RunEventsUntil([] { return false; }, 500);
  }
}

// The full-text page of a video lesson, its preview of the video at the top left: the statistics
// panel, dragged by its background until it lies half over the preview, shows whole in front of
// the preview, and the page around it stays drawn; closed, it leaves the preview whole.
TEST_F(VideoOnScreen, AFloatingPanelDraggedOverThePreviewStaysInFrontAndThePageStaysDrawn) {
  if (const QString missing = OpenVideoLesson(StudyMode::FullText); !missing.isEmpty())
    return testing::NotOnThisMachine(missing.toStdString());
  App& app = *app_;
  Form1& form = *app.Form1;
  VideoForm& preview = *app.VideoForm;
  ASSERT_TRUE(RunEventsUntil([&] { return preview.isVisible(); }, 20000));
  app.Form2->HelpTool_Click(4);
  PictureBox& panel = form.Picture7(elements::kStatisticsPanel);
  ASSERT_TRUE(RunEventsUntil([&] { return panel.isVisible(); }, 20000));
  const QRect previewPlace(preview.mapToGlobal(QPoint(0, 0)), preview.size());
  // Pressed near its bottom left corner, on its background, and moved until its left edge stands
  // in the middle of the preview.
  const QPoint press(8, panel.height() - 8);
  const QPoint by(previewPlace.center().x() - panel.mapToGlobal(QPoint(0, 0)).x(),
                  previewPlace.center().y() - panel.mapToGlobal(QPoint(0, 0)).y());
  QCursor::setPos(panel.mapToGlobal(press));
  QTest::mousePress(&panel, Qt::LeftButton, {}, press);
  QTest::mouseMove(&panel, press + by);
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, panel.mapFromGlobal(QCursor::pos()));
  const QRect panelPlace(panel.mapToGlobal(QPoint(0, 0)), panel.size());
  ASSERT_TRUE(panelPlace.intersects(previewPlace)) << "the panel was not dragged over the preview";
  EXPECT_TRUE(RunEventsUntil([&] { return ShownOnScreen(&panel); }, 20000)) << "the panel shows whole";
  EXPECT_TRUE(RunEventsUntil([&] { return ShownOnScreen(form.AllWordModePicture, QRegion(panelPlace) + previewPlace); }, 20000))
      << "the page around the panel shows";
  Shot(QStringLiteral("panel_over_preview"));
  panel.SetVisible(false);
  EXPECT_TRUE(RunEventsUntil([&] { return preview.mask().isEmpty(); }, 20000)) << "the preview is whole again";
}

}  // namespace
}  // namespace sundrel
