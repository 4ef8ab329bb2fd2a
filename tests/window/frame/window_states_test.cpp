// The window's states, moves and resizes on an injected screen of 1920 x 1080 pixels with a 40-pixel
// taskbar at the bottom, at the screen ratios 1 and 0.8 (at 0.8 Qt's logical screen is 1536 x 864).
// Offscreen there is no window system to lead a move or resize, so the window follows the drag
// itself; the mouse events go through the real controls.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/screen_scaling.h"
#include "media/video_form.h"
#include "modes/study_mode.h"
#include "platform/timer.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::StudySession;

struct Screen {
  float ratio;
  QRect screen;  // Qt's logical pixels
  QRect work;
};

const Screen kScreens[] = {
    {1.0f, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {0.8f, {0, 0, 1536, 864}, {0, 0, 1536, 832}},
};

struct Frame {
  explicit Frame(const Screen& screen) : session({testing::Record({"Hello", "world"}, "0", "1")}) {
    session.platform.screen = screen.screen;
    session.platform.work = screen.work;
    // The design scaled to the screen's ratio, as start-up scales it.
    if (screen.ratio != 1.0f) ScaleFormForScreen(form(), screen.ratio);
    session.state().DpiRatio = screen.ratio;
    for (Loose* slot : {&session.state().TM19, &session.state().TM20, &session.state().TM21,
                        &session.state().TM22})
      *slot = QStringLiteral("0");
    form().show();
  }
  Form1& form() { return session.form(); }
  WindowFrame& frame() { return session.app.frame(); }
  SharedState& state() { return session.state(); }
  StudySession session;
};

// A mouse event at `twips` within `target` with `buttons` held.
void SendMouse(QWidget* target, QEvent::Type type, QPointF twips, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF local(twips.x() / 15, twips.y() / 15);
  QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void ExpectGeometry(Form1& form, float left, float top, float width, float height) {
  EXPECT_FLOAT_EQ(form.Left(), left);
  EXPECT_FLOAT_EQ(form.Top(), top);
  EXPECT_FLOAT_EQ(form.Width(), width);
  EXPECT_FLOAT_EQ(form.Height(), height);
}

TEST(WindowStates, FirstRestoreCentresTheDefaultWindowAboveTheTaskbarAndKeepsItAsNumbers) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.ratio);
    Frame f(screen);
    const float r = screen.ratio;
    EXPECT_EQ(f.frame().GetTaskbarHeight(), 40);
    f.frame().NormalCommand_Click();
    ExpectGeometry(f.form(), 7050 * r, 2700 * r, 14700 * r, 10200 * r);
    EXPECT_EQ(f.state().WindowsMode, "0");
    const Loose* kept[] = {&f.state().TM19, &f.state().TM20, &f.state().TM21, &f.state().TM22};
    const float expected[] = {7050 * r, 2700 * r, 14700 * r, 10200 * r};
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(kept[i]->isNumber()) << "TM" << 19 + i;
      EXPECT_FLOAT_EQ(static_cast<float>(kept[i]->number()), expected[i]) << "TM" << 19 + i;
    }
    EXPECT_TRUE(f.form().MaxCommand->Visible());
    EXPECT_FALSE(f.form().NormalCommand->Visible());
  }
}

TEST(WindowStates, MaximiseFillsTheWorkAreaFromTheCornerAndRestoreGivesTheSlotsBack) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.ratio);
    Frame f(screen);
    const float r = screen.ratio;
    f.state().TM19 = 1500 * r;
    f.state().TM20 = 900 * r;
    f.state().TM21 = 13500 * r;
    f.state().TM22 = 9000 * r;
    f.frame().MaxCommand_Click();
    ExpectGeometry(f.form(), 0, 0, 28800 * r, 15600 * r);
    EXPECT_EQ(f.state().WindowsMode, "1");
    EXPECT_TRUE(f.form().NormalCommand->Visible());
    EXPECT_FALSE(f.form().MaxCommand->Visible());
    // The title buttons and the handles stand at the new right and bottom edges.
    EXPECT_FLOAT_EQ(f.form().ExitCommand->Left() + f.form().ExitCommand->Width(), f.form().Width());
    EXPECT_FLOAT_EQ(f.form().MiniCommand->Left() + f.form().MiniCommand->Width(), f.form().MaxCommand->Left());
    const Image& grip = f.form().Image9(1);
    EXPECT_FLOAT_EQ(grip.Top() + grip.Height(), f.form().Height());
    EXPECT_FLOAT_EQ(f.form().Label1(elements::kBottomEdgeStrip).Width(), f.form().Width());

    f.frame().NormalCommand_Click();
    ExpectGeometry(f.form(), 1500 * r, 900 * r, 13500 * r, 9000 * r);
    EXPECT_EQ(f.state().WindowsMode, "0");
  }
}

// The saved normal window on the learner's screen: three screens with a 40-pixel bottom taskbar,
// each at Qt's scale factors 1 to 2 (Qt's logical screen is the screen divided by the factor; the
// logical 96 DPI, and so the ratio 1, stay), and four saved settings: a fresh folder (the default
// window, centred), and a place and size from a larger screen, off to its right and bottom, and
// off to its left and top. The window stands wholly inside the work area: moved in when the
// saved size fits, maximised when it does not; the saved place and size stay what the learner left.
TEST(WindowStates, TheSavedWindowStandsWhollyInsideTheWorkAreaOfEveryScreenAtEveryScale) {
  struct Saved {
    const char* what;
    double left, top, width, height;  // twips; 0 is "not set"
  };
  const Saved saved[] = {
      {"a fresh folder", 0, 0, 0, 0},
      {"from a larger screen", 470 * 15, 200 * 15, 1201 * 15, 807 * 15},
      {"off to the right and bottom", 2600 * 15, 1500 * 15, 900 * 15, 600 * 15},
      {"off to the left and top", -300 * 15, -200 * 15, 900 * 15, 600 * 15},
  };
  for (const QSize pixels : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 720)}) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
      const QRect screen(0, 0, qRound(pixels.width() / scale), qRound(pixels.height() / scale));
      const QRect work(0, 0, screen.width(), qRound((pixels.height() - 40) / scale));
      for (const Saved& place : saved) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3, %4")
                         .arg(pixels.width())
                         .arg(pixels.height())
                         .arg(scale)
                         .arg(QString::fromLatin1(place.what))
                         .toStdString());
        Frame f({1.0f, screen, work});
        SharedState& s = f.state();
        s.TM19 = place.left;
        s.TM20 = place.top;
        s.TM21 = place.width;
        s.TM22 = place.height;
        s.WindowsMode = QStringLiteral("0");
        // What every lesson load does with a normal window.
        f.frame().WinSize();
        const QRectF shown(f.form().Left(), f.form().Top(), f.form().Width(), f.form().Height());
        const QRectF area(work.x() * 15, work.y() * 15, work.width() * 15, work.height() * 15);
        EXPECT_TRUE(area.contains(shown)) << "the window " << shown.x() << "," << shown.y() << " " << shown.width()
                                          << "x" << shown.height() << " twips";
        // The size the learner left (or the default one) where the work area holds it.
        const double width = place.width ? place.width : 14700, height = place.height ? place.height : 10200;
        const bool fits = width <= area.width() && height <= area.height();
        if (fits) {
          EXPECT_EQ(s.WindowsMode, "0");
          EXPECT_FLOAT_EQ(f.form().Width(), width);
          EXPECT_FLOAT_EQ(f.form().Height(), height);
          EXPECT_TRUE(f.form().MaxCommand->Visible());
        } else {
          EXPECT_EQ(s.WindowsMode, "1");
          ExpectGeometry(f.form(), 0, 0, area.width(), area.height());
          EXPECT_TRUE(f.form().NormalCommand->Visible());
        }
        // A place that left the window wholly on the work area stays where it was.
        if (fits && place.width && area.contains(QRectF(place.left, place.top, width, height))) {
          EXPECT_FLOAT_EQ(f.form().Left(), place.left);
          EXPECT_FLOAT_EQ(f.form().Top(), place.top);
        }
        // The saved place and size stay what the learner left: ones the window could not take are
        // kept for a screen that holds them.
        if (place.width) {
          EXPECT_DOUBLE_EQ(s.TM19.number(), place.left);
          EXPECT_DOUBLE_EQ(s.TM20.number(), place.top);
          EXPECT_DOUBLE_EQ(s.TM21.number(), place.width);
          EXPECT_DOUBLE_EQ(s.TM22.number(), place.height);
        }
      }
    }
  }
}

// The word card stands beside the word the learner pressed; once the window is maximised or
// restored, that word is somewhere else: the card goes with the change.
TEST(WindowStates, MaximiseAndRestoreLetTheWordCardGo) {
  Frame f(kScreens[0]);
  WordPictureForm& card = *f.session.app.wordCard().Window;
  card.Show(f.form());
  ASSERT_TRUE(card.isVisible());
  f.frame().MaxCommand_Click();
  EXPECT_FALSE(card.isVisible()) << "maximised";
  card.Show(f.form());
  f.frame().NormalCommand_Click();
  EXPECT_FALSE(card.isVisible()) << "restored";
}

TEST(WindowStates, TaskbarAtAnotherEdgeLetsTheMaximisedWindowCoverTheScreen) {
  Frame f({1.0f, {0, 0, 1920, 1080}, {0, 40, 1920, 1040}});
  EXPECT_EQ(f.frame().GetTaskbarHeight(), 0);
  f.frame().MaxCommand_Click();
  ExpectGeometry(f.form(), 0, 0, 28800, 16200);
}

TEST(WindowStates, MinimiseKeepsTheWindowsModeAndTheButton) {
  Frame f(kScreens[0]);
  f.frame().MaxCommand_Click();
  QTest::mouseClick(f.form().MiniCommand->findChild<QWidget*>() ? f.form().MiniCommand->findChild<QWidget*>()
                                                                : f.form().MiniCommand,
                    Qt::LeftButton);
  EXPECT_EQ(f.form().WindowState(), vbMinimized);
  EXPECT_EQ(f.state().WindowsMode, "1");
  EXPECT_TRUE(f.form().NormalCommand->Visible());
}

// The double-click follows the visible button, not WindowsMode: a maximised window resized by
// hand shows MaxCommand and is maximised again.
TEST(WindowStates, DoubleClickOnTheBackgroundTogglesByTheVisibleButton) {
  Frame f(kScreens[0]);
  f.frame().NormalCommand_Click();
  QTest::mouseDClick(&f.form(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(f.state().WindowsMode, "1");
  ExpectGeometry(f.form(), 0, 0, 28800, 15600);

  f.form().SetWidth(20000);
  f.frame().Form_Resize();
  EXPECT_EQ(f.state().WindowsMode, "1");
  EXPECT_TRUE(f.form().MaxCommand->Visible());
  QTest::mouseDClick(&f.form(), Qt::LeftButton, {}, QPoint(2, 2));
  ExpectGeometry(f.form(), 0, 0, 28800, 15600);

  QTest::mouseDClick(&f.form(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(f.state().WindowsMode, "0");
  ExpectGeometry(f.form(), 7050, 2700, 14700, 10200);
}

// Study time counts while the window has the focus, and in mini mode also while it has not.
TEST(WindowStates, FocusStartsTheStudyTimeCountAndItsLossStopsItOutsideMiniMode) {
  struct FocusCase {
    StudyMode mode;
    bool countingAfterLoss;
  };
  for (const FocusCase c : {FocusCase{StudyMode::SentenceStudy, false}, FocusCase{StudyMode::Mini, true}}) {
    SCOPED_TRACE(c.mode);
    Frame f(kScreens[0]);
    Timer& count = *f.form().Timer25[Form1::kStudySecond];
    f.state().ModeIndex = c.mode;
    count.setEnabled(false);
    emit f.form().Activate();
    EXPECT_TRUE(count.enabled());
    emit f.form().Deactivate();
    EXPECT_EQ(count.enabled(), c.countingAfterLoss);
  }
}

struct ResizeCase {
  StudyMode mode;
  float width, height;  // expected for a drag of the grip to 10000 x 5000, before the ratio
};

TEST(WindowResize, GripDragStopsAtTheMinimumOutsideMiniModeAndRecordsTheSizeOnRelease) {
  const ResizeCase cases[] = {{StudyMode::SentenceStudy, 12780, 8700}, {StudyMode::Mini, 10000, 5000}};
  for (const Screen& screen : kScreens) {
    for (const ResizeCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "r " << screen.ratio << " mode " << c.mode);
      Frame f(screen);
      const float r = screen.ratio;
      f.frame().NormalCommand_Click();
      f.state().ModeIndex = c.mode;
      Image& grip = f.form().Image9(1);
      const QPointF past(10000 * r - f.form().Width(), 5000 * r - f.form().Height());
      SendMouse(&grip, QEvent::MouseMove, past, Qt::NoButton, Qt::LeftButton);
      // The pointer stands on whole pixels: within one of the aim.
      EXPECT_NEAR(f.form().Width(), c.width * r, 15);
      EXPECT_NEAR(f.form().Height(), c.height * r, 15);
      EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM21.number()), 14700 * r) << "kept until the release";
      SendMouse(&grip, QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
      EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM21.number()), f.form().Width());
      EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM22.number()), f.form().Height());
      EXPECT_FLOAT_EQ(grip.Left() + grip.Width(), f.form().Width());
    }
  }
}

TEST(WindowResize, EdgeSkinHidesDuringTheDragAndReturnsOnRelease) {
  Frame f(kScreens[0]);
  f.frame().NormalCommand_Click();
  // Tiles the layout pass laid along the right and the bottom edge.
  Image* right = f.form().Image14[1];
  Image* bottom = f.form().Image5[1];
  ASSERT_TRUE(right && bottom);
  Label& edge = f.form().Label1(elements::kRightEdgeStrip);
  SendMouse(&edge, QEvent::MouseMove, {600, 30}, Qt::NoButton, Qt::RightButton);
  EXPECT_FLOAT_EQ(f.form().Width(), 15300) << "any button resizes";
  EXPECT_FALSE(right->Visible());
  EXPECT_FALSE(bottom->Visible());
  SendMouse(&edge, QEvent::MouseButtonRelease, {600, 30}, Qt::RightButton, Qt::NoButton);
  EXPECT_TRUE(right->Visible());
  EXPECT_TRUE(bottom->Visible());
  EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM21.number()), 15300);
  EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM22.number()), 10200) << "the bottom edge did not move";
}

struct DragCase {
  const char* windowsMode;
  Qt::MouseButtons buttons;
  bool windowMoves;
  bool videoPlaced;
};

TEST(WindowMove, BackgroundDragMovesOnlyANormalWindowWithTheLeftButtonAlone) {
  const DragCase cases[] = {
      {"0", Qt::LeftButton, true, true},
      {"1", Qt::LeftButton, false, true},
      {"1", Qt::RightButton, false, false},
      {"0", Qt::LeftButton | Qt::RightButton, false, false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "WindowsMode " << c.windowsMode << " buttons " << int(c.buttons));
    Frame f(kScreens[0]);
    f.frame().NormalCommand_Click();
    f.state().WindowsMode = QString::fromLatin1(c.windowsMode);
    VideoForm& video = *f.session.app.VideoForm;
    video.Move(100, 100);
    const float left = f.form().Left(), top = f.form().Top();
    SendMouse(&f.form(), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&f.form(), QEvent::MouseMove, {900, 750}, Qt::NoButton, c.buttons);
    const float dx = c.windowMoves ? 600 : 0, dy = c.windowMoves ? 450 : 0;
    EXPECT_FLOAT_EQ(f.form().Left(), left + dx);
    EXPECT_FLOAT_EQ(f.form().Top(), top + dy);
    EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM19.number()), left + dx);
    EXPECT_FLOAT_EQ(static_cast<float>(f.state().TM20.number()), top + dy);
    if (c.videoPlaced) {
      EXPECT_FLOAT_EQ(video.Left(), f.form().Left() + 30);
      EXPECT_FLOAT_EQ(video.Top(), f.form().Top() + 1020);
    } else {
      EXPECT_FLOAT_EQ(video.Left(), 100);
      EXPECT_FLOAT_EQ(video.Top(), 100);
    }
    SendMouse(&f.form(), QEvent::MouseButtonRelease, {900, 750}, Qt::LeftButton, Qt::NoButton);
  }
}

// Whatever places or sizes the normal window (a drag, the window manager's own keys, a place it
// chose itself), the slots keep what the window shows; while it is maximised or the mini strip
// they keep the normal window.
TEST(WindowMove, PlaceAndSizeTheWindowSystemGivesAreReadBackForTheNormalWindowOnly) {
  struct ReadBackCase {
    const char* windowsMode;
    StudyMode mode;
    bool pressed;  // the change comes during a drag of the background
    bool readBack;
  };
  const ReadBackCase cases[] = {
      {"0", StudyMode::SentenceStudy, true, true},
      {"0", StudyMode::SentenceStudy, false, true},
      {"1", StudyMode::SentenceStudy, false, false},
      {"0", StudyMode::Mini, false, false},
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "WindowsMode " << c.windowsMode << " mode " << c.mode << " pressed "
                                      << c.pressed);
    Frame f(kScreens[0]);
    f.frame().NormalCommand_Click();
    f.state().WindowsMode = QString::fromLatin1(c.windowsMode);
    f.state().ModeIndex = c.mode;
    if (c.pressed) SendMouse(&f.form(), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    f.form().setGeometry(200, 120, 900, 640);
    QApplication::processEvents();
    const float expected[] = {c.readBack ? 3000.0f : 7050, c.readBack ? 1800.0f : 2700, c.readBack ? 13500.0f : 14700,
                              c.readBack ? 9600.0f : 10200};
    const Loose* kept[] = {&f.state().TM19, &f.state().TM20, &f.state().TM21, &f.state().TM22};
    for (int i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(static_cast<float>(kept[i]->number()), expected[i]) << "TM" << 19 + i;
  }
}

}  // namespace
}  // namespace sundrel
