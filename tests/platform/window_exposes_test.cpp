// A window the program resizes on an X screen (Xvfb, without a window manager): the exposes the X
// server sends for the resize before the window's paint at its new size no longer reach Qt, and
// the screen shows the window's own picture wherever the resize came with a hide and a show, a
// second resize, or another window over it afterwards.
//
// Without an X screen (the offscreen run of the suite) the tests skip.

#include "platform/window_exposes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/controls/form.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {
namespace {

bool OnXScreen() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// The window's place and size in pixels, as Move takes them in twips.
void Place(Form& window, int x, int y, int width, int height) {
  window.Move(static_cast<float>(PixelsToTwips(x)), static_cast<float>(PixelsToTwips(y)),
              static_cast<float>(PixelsToTwips(width)), static_cast<float>(PixelsToTwips(height)));
}

// The exposes that reach Qt's window.
class ExposeCount : public QObject {
 public:
  explicit ExposeCount(QWindow& window) { window.installEventFilter(this); }
  int exposes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) ++exposes;
    return false;
  }
};

// How many pixels of the screen inside the window's area show anything but `colour`.
int PixelsNotShowing(const Form& window, const QColor& colour) {
  const QRect area = window.geometry();
  const QImage shown = QGuiApplication::primaryScreen()
                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  int other = 0;
  for (int y = 0; y < shown.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) other += qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) != colour.rgb();
  }
  return other;
}

// Time for the X server's answers (the configure, the exposes) and the paints they bring.
void Settle() { QTest::qWait(300); }

class WindowExposesOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnXScreen()) GTEST_SKIP() << "needs an X screen (Xvfb)";
    window_.SetBackColor(0x3399CC);
    Place(window_, 40, 40, 200, 120);
    window_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    Settle();
  }

  Form window_{QStringLiteral("Form1")};
};

TEST_F(WindowExposesOnScreen, AWindowGrownByTheProgramIsPutOnTheScreenOnce) {
  ExposeCount count(*window_.windowHandle());
  Place(window_, 40, 40, 640, 400);
  Settle();
  EXPECT_EQ(count.exposes, 0) << "the grown area was exposed to Qt after the paint at the new size";
  EXPECT_EQ(PixelsNotShowing(window_, *ColorFromNumber(window_.BackColor())), 0);
}

TEST_F(WindowExposesOnScreen, TheScreenShowsTheWholeWindowWhateverCameWithTheResize) {
  Form other{QStringLiteral("Form2")};
  other.SetBackColor(0x000000);
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"grown", [&] { Place(window_, 40, 40, 500, 300); }},
      {"shrunk", [&] { Place(window_, 40, 40, 300, 200); }},
      {"shrunk and grown again in one turn",
       [&] {
         Place(window_, 40, 40, 100, 60);
         Place(window_, 40, 40, 600, 380);
       }},
      {"hidden, shown and grown in one turn",
       [&] {
         window_.Hide();
         window_.Show();
         Place(window_, 40, 40, 700, 420);
       }},
      {"grown, hidden and shown in one turn",
       [&] {
         Place(window_, 40, 40, 720, 440);
         window_.Hide();
         window_.Show();
       }},
      {"grown and moved",
       [&] { Place(window_, 100, 90, 760, 460); }},
      {"grown, then uncovered by another window once painted",
       [&] {
         Place(window_, 40, 40, 800, 480);
         Settle();
         Place(other, 200, 200, 300, 200);
         other.Show();
         Settle();
         other.Hide();
       }},
  };
  const QColor colour = *ColorFromNumber(window_.BackColor());
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    change.change();
    Settle();
    ASSERT_TRUE(window_.windowHandle()->isExposed());
    EXPECT_EQ(PixelsNotShowing(window_, colour), 0);
  }
}

}  // namespace
}  // namespace sundrel
