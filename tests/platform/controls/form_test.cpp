// Windows: borderless, placed in twips, created on first use and unloaded by their host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/form_host.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "support/event_loop.h"

namespace sundrel {
namespace {

int made = 0;
int loads = 0;
int unloads = 0;

class Form5 : public Form {
 public:
  Form5() : Form(QStringLiteral("Form5")) {
    ++made;
    Label1 = new Label(this, QStringLiteral("Label1"), 111);
    Label1->SetCaption(QStringLiteral("语法教程"));
  }
  void Form_Load() override {
    ++loads;
    SetCaption(QStringLiteral("语法"));
  }
  void Form_QueryUnload(int& cancel, int) override { cancel = keepLoaded ? 1 : 0; }
  void Form_Unload(int&) override { ++unloads; }

  Label* Label1;
  bool keepLoaded = false;
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { made = loads = unloads = 0; }
  // The window shown at 100, 50 with 800 x 600 pixels.
  static bool ShowPlaced(Form5& window) {
    window.Move(1500, 750, 12000, 9000);
    window.Show();
    return QTest::qWaitForWindowExposed(&window);
  }
};

TEST_F(FormTest, AWindowLoadsOnFirstTouchAndOnlyOnce) {
  FormHost<Form5> form5;
  EXPECT_FALSE(form5.IsLoaded());
  EXPECT_EQ(form5.IfLoaded(), nullptr);
  EXPECT_EQ(form5->Label1->Caption(), QStringLiteral("语法教程"));
  EXPECT_EQ(form5->Caption(), QStringLiteral("语法"));
  EXPECT_TRUE(form5.IsLoaded());
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(form5->Visible());  // loading does not show it
}

// A window made ahead has its design but is not loaded: its first touch loads that window, once;
// one dropped before is gone, and the next touch makes a fresh one.
TEST_F(FormTest, AWindowMadeAheadIsLoadedAtItsFirstTouch) {
  FormHost<Form5> form5;
  form5.Prepare();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(form5.IsLoaded());
  EXPECT_EQ(form5.IfLoaded(), nullptr);
  EXPECT_EQ(form5->Caption(), QStringLiteral("语法"));
  EXPECT_EQ(made, 1) << "the window made ahead is the one loaded";
  EXPECT_EQ(loads, 1);
  form5.Prepare();
  EXPECT_EQ(made, 1) << "a loaded window is not made again";

  FormHost<Form5> dropped;
  dropped.Prepare();
  QPointer<Form5> ahead;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<Form5*>(window); form && form != form5.IfLoaded()) ahead = form;
  ASSERT_FALSE(ahead.isNull());
  dropped.DropPrepared();
  EXPECT_TRUE(ahead.isNull());
  EXPECT_FALSE(dropped.IsLoaded());
  dropped.Get();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(loads, 2);
}

TEST_F(FormTest, UnloadDiscardsTheWindowAndTheNextTouchLoadsAFreshOne) {
  FormHost<Form5> form5;
  QPointer<Form5> first = &form5.Get();
  first->Label1->SetCaption(QStringLiteral("changed"));
  EXPECT_TRUE(form5.Unload());
  EXPECT_FALSE(form5.IsLoaded());
  EXPECT_EQ(unloads, 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(form5->Label1->Caption(), QStringLiteral("语法教程"));
  EXPECT_EQ(loads, 2);
}

TEST_F(FormTest, QueryUnloadCanKeepTheWindow) {
  FormHost<Form5> form5;
  form5->keepLoaded = true;
  EXPECT_FALSE(form5.Unload());
  EXPECT_TRUE(form5.IsLoaded());
  EXPECT_EQ(unloads, 0);
}

TEST_F(FormTest, AWindowClosedFromOutsideIsUnloadedByItsHost) {
  FormHost<Form5> form5;
  form5->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form5.Get()));
  form5->close();
  QApplication::processEvents();
  EXPECT_FALSE(form5.IsLoaded());
  EXPECT_EQ(unloads, 1);
}

TEST_F(FormTest, WindowsAreBorderlessAndPlacedInTwips) {
  FormHost<Form5> form5;
  Form5& window = form5.Get();
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  ASSERT_TRUE(ShowPlaced(window));
  EXPECT_EQ(window.geometry(), QRect(100, 50, 800, 600));
  EXPECT_FLOAT_EQ(window.ScaleWidth(), 12000);

  window.SetTopMost(true);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window.isVisible());  // changing the flag keeps the window up
  EXPECT_EQ(window.geometry(), QRect(100, 50, 800, 600));
  window.SetShowInTaskbar(false);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
}

// Counts the events of one type that a widget receives.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget& widget, QEvent::Type type, int& count) : type_(type), count_(count) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int& count_;
};

// Putting a shown window on top and back (mini mode) tells its window so in place: the window is
// not made anew, hidden and painted whole again, and keeps its place, its size and its other flags.
TEST_F(FormTest, OnTopAndBackKeepTheShownWindow) {
  FormHost<Form5> form5;
  Form5& window = form5.Get();
  ASSERT_TRUE(ShowPlaced(window));
  const WId shown = window.winId();
  int hides = 0;
  EventCounter counter(window, QEvent::Hide, hides);
  for (const bool onTop : {true, false}) {
    SCOPED_TRACE(onTop ? "on top" : "back");
    window.SetTopMost(onTop);
    EXPECT_EQ(hides, 0) << "the window went away for a moment";
    EXPECT_EQ(window.winId(), shown);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    EXPECT_EQ(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.geometry(), QRect(100, 50, 800, 600));
  }
}

// Qt takes a window for minimised from the moment it asks for it until the window manager's answer
// is read, and reads that answer as the window's state stands by then: a window minimised and at
// once brought back while the program was busy stays minimised in Qt, on screen. The next minimise
// asked for (the title bar's button) still reaches the window system. The offscreen platform shows
// that state: a window it minimises stays on screen.
TEST_F(FormTest, AWindowOnScreenThatQtStillTakesForMinimisedIsMinimisedAgainWhenAsked) {
  Form window(QStringLiteral("Form1"));
  window.Move(600, 600, 3000, 2000);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QList<Qt::WindowState> asked;
  QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, [&](Qt::WindowState s) { asked << s; });
  window.SetWindowState(vbMinimized);
  ASSERT_EQ(window.WindowState(), vbMinimized);
  ASSERT_TRUE(window.windowHandle()->isExposed()) << "the window stays on screen here";
  ASSERT_EQ(asked, (QList<Qt::WindowState>{Qt::WindowMinimized}));

  window.SetWindowState(vbMinimized);
  EXPECT_EQ(asked.size(), 3) << "the window system was not asked again";
  EXPECT_EQ(asked.value(1), Qt::WindowNoState);
  EXPECT_EQ(asked.value(2), Qt::WindowMinimized);
  EXPECT_EQ(window.WindowState(), vbMinimized);
}

// A place and a size set in steps under a hold reach the shown window as one change when the last
// hold ends; the steps' values read back at once. Without a step, ending the hold changes nothing.
TEST_F(FormTest, StepsOfPlaceAndSizeUnderAHoldReachTheWindowAsOneChange) {
  FormHost<Form5> form5;
  Form5& window = form5.Get();
  ASSERT_TRUE(ShowPlaced(window));
  int moves = 0, resizes = 0, announced = 0;
  EventCounter moved(window, QEvent::Move, moves);
  EventCounter resized(window, QEvent::Resize, resizes);
  QObject::connect(&window, &Form::Resize, [&announced] { ++announced; });
  {
    const Form::GeometryHold outer(window);
    {
      const Form::GeometryHold inner(window);
      window.Move(0, 0);
      window.SetWidth(15000);
    }
    window.SetHeight(6000);
    window.SetLeft(300);
    EXPECT_FLOAT_EQ(window.Left(), 300);
    EXPECT_FLOAT_EQ(window.Width(), 15000);
    EXPECT_FLOAT_EQ(window.Height(), 6000);
    EXPECT_EQ(window.geometry(), QRect(100, 50, 800, 600));
    EXPECT_EQ(moves + resizes + announced, 0);
  }
  EXPECT_EQ(window.geometry(), QRect(20, 0, 1000, 400));
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(announced, 1);
  { const Form::GeometryHold idle(window); }
  EXPECT_EQ(moves + resizes, 2);
}

// Under a hold of its window a control that is a window of the window system itself (the video's
// picture) keeps its place and size too, and takes them once the window has its own (taken at
// once, the picture was sized inside the window's old size).
// A control drawn in a window of its parent's takes its size at once.
TEST_F(FormTest, ANativeControlOfAHeldWindowTakesItsSizeOnceTheWindowHasItsOwn) {
  FormHost<Form5> form5;
  Form5& window = form5.Get();
  auto* native = new PictureBox(&window, QStringLiteral("Native"));
  native->setAttribute(Qt::WA_NativeWindow);
  native->Move(0, 0, 1500, 1500);
  // Inside it: beside it, Qt would make it a native window too.
  auto* drawn = new PictureBox(native, QStringLiteral("Drawn"));
  drawn->Move(0, 0, 750, 750);
  ASSERT_TRUE(ShowPlaced(window));
  ASSERT_TRUE(native->internalWinId());
  std::vector<int> windowWidthsAtResize;
  struct WidthAtResize : QObject {
    WidthAtResize(QWidget& watched, const QWidget& window, std::vector<int>& widths)
        : window_(window), widths_(widths) { watched.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Resize) widths_.push_back(window_.width());
      return false;
    }
    const QWidget& window_;
    std::vector<int>& widths_;
  } watch(*native, window, windowWidthsAtResize);
  {
    const Form::GeometryHold hold(window);
    native->SetWidth(9000);
    native->SetHeight(3000);
    drawn->SetWidth(6000);
    window.SetWidth(15000);
    EXPECT_FLOAT_EQ(native->Width(), 9000);
    EXPECT_EQ(native->width(), 100) << "the native control waits for the window";
    EXPECT_EQ(drawn->width(), 400) << "a control drawn in a window takes its size at once";
    EXPECT_TRUE(windowWidthsAtResize.empty());
  }
  EXPECT_EQ(native->size(), QSize(600, 200));
  EXPECT_EQ(window.width(), 1000);
  EXPECT_EQ(windowWidthsAtResize, std::vector<int>{1000}) << "one resize, after the window's";
}

// A shown window shown again comes to the front with the window it owns in front of it, but only
// where a window has been shown or come to the front since: otherwise both already stand there
// and the window system is asked nothing (the layout pass shows the video window and its caption
// bar at every pass).
TEST_F(FormTest, AWindowShownAgainComesToTheFrontOnlyWhenAnotherCameInFrontSince) {
  Form owner(QStringLiteral("Owner"));
  Form owned(QStringLiteral("Owned"));
  Form other(QStringLiteral("Other"));
  owner.Move(600, 600, 3000, 2000);
  owner.Show();
  owned.Show(owner);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
  int ownerRaises = 0, ownedRaises = 0, shows = 0;
  EventCounter ownerCounter(owner, QEvent::ZOrderChange, ownerRaises);
  EventCounter ownedCounter(owned, QEvent::ZOrderChange, ownedRaises);
  EventCounter ownedShows(owned, QEvent::Show, shows);
  struct Step {
    const char* what;
    std::function<void()> before;
    int ownerRaises, ownedRaises;  // by the show of the owner and then of the owned window
  };
  const Step steps[] = {
      {"the owned window shown after the owner", [] {}, 1, 1},
      {"nothing since", [] {}, 0, 0},
      {"another window shown", [&] { other.Show(); }, 1, 1},
      {"nothing since, again", [] {}, 0, 0},
      {"the other window raised", [&] { other.raise(); }, 1, 1},
      {"the owned window hidden and shown", [&] { owned.Hide(); owned.Show(owner); }, 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.before();
    ownerRaises = ownedRaises = 0;
    owner.Show();
    owned.Show(owner);
    EXPECT_EQ(ownerRaises, step.ownerRaises);
    EXPECT_EQ(ownedRaises, step.ownedRaises);
    EXPECT_TRUE(owner.isVisible());
    EXPECT_TRUE(owned.isVisible());
    EXPECT_EQ(owned.parentWidget(), &owner);
  }
  EXPECT_EQ(shows, 1) << "only the hidden window was shown again";
}

// Under a visibility hold a hide waits for the hold's end and a show meanwhile cancels it: the
// window hidden and shown again never leaves the screen, nor does the window it owns; hidden
// alone, it goes when the hold ends. Meanwhile it reads as shown.
TEST_F(FormTest, AWindowHiddenAndShownAgainUnderAHoldNeverLeavesTheScreen) {
  for (const bool shownAgain : {true, false}) {
    SCOPED_TRACE(shownAgain ? "shown again" : "hidden only");
    Form owner(QStringLiteral("Owner"));
    Form window(QStringLiteral("Window"));
    Form owned(QStringLiteral("Owned"));
    owner.Show();
    window.Show(owner);
    owned.Show(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
    int hides = 0, shows = 0, ownedHides = 0;
    EventCounter hidden(window, QEvent::Hide, hides);
    EventCounter shown(window, QEvent::Show, shows);
    EventCounter ownedHidden(owned, QEvent::Hide, ownedHides);
    {
      const Form::VisibilityHold outer(window);
      {
        const Form::VisibilityHold inner(window);
        window.Hide();
      }
      EXPECT_TRUE(window.isVisible()) << "reads as shown under the hold";
      EXPECT_EQ(hides, 0);
      if (shownAgain) window.Show(owner);
    }
    EXPECT_EQ(window.isVisible(), shownAgain);
    EXPECT_EQ(hides, shownAgain ? 0 : 1);
    EXPECT_EQ(shows, 0);
    if (shownAgain) {
      EXPECT_EQ(ownedHides, 0) << "the owned window left the screen";
    }
    EXPECT_EQ(owned.parentWidget(), &window);
    // The hold is over: a hide is a hide again.
    window.Hide();
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(FormTest, TheWindowListsItsControlsInTheOrderTheyWereMade) {
  FormHost<Form5> form5;
  Label* second = new Label(&form5.Get(), QStringLiteral("Label2"), 1);
  const std::vector<Control*> controls = form5->Controls();
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0], form5->Label1);
  EXPECT_EQ(controls[1], second);
  EXPECT_EQ(second->ParentForm(), &form5.Get());
}

// A window whose unload step loads another window, the way a handler touches a window.
class Form6 : public Form {
 public:
  explicit Form6(FormHost<Form5>& other) : Form(QStringLiteral("Form6")), other_(other) {}
  void Form_Unload(int&) override { other_.Get(); }

 private:
  FormHost<Form5>& other_;
};

TEST_F(FormTest, UnloadingEveryWindowTakesAlsoTheOnesAnUnloadStepLoads) {
  FormHost<Form5> form5;
  FormHost<Form6> form6{[&] { return std::make_unique<Form6>(form5); }};
  form6->Show();
  EXPECT_EQ(Form::LoadedForms(), std::vector<Form*>{&form6.Get()});
  EXPECT_TRUE(Form::UnloadAll());
  EXPECT_FALSE(form6.IsLoaded());
  EXPECT_FALSE(form5.IsLoaded()) << "loaded by Form6's unload step, then unloaded too";
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(Form::LoadedForms().empty());
}

TEST_F(FormTest, AWindowThatKeepsItselfLoadedStaysInTheSet) {
  FormHost<Form5> form5;
  form5->keepLoaded = true;
  EXPECT_FALSE(Form::UnloadAll());
  EXPECT_TRUE(form5.IsLoaded());
  EXPECT_EQ(Form::LoadedForms(), std::vector<Form*>{&form5.Get()});
  form5->keepLoaded = false;
  EXPECT_TRUE(form5->Unload());
  EXPECT_FALSE(form5.IsLoaded());
}

TEST_F(FormTest, TheApplicationLoopEndsOnceEveryShownWindowIsUnloaded) {
  struct Case {
    const char* name;
    bool unloadAll;
    int result;
  };
  // A loaded window refuses the close that quitting asks of every shown window.
  const Case cases[] = {{"every window unloaded", true, 0}, {"two windows still loaded", false, testing::kLoopNeverEnded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormHost<Form5> first;
    FormHost<Form5> second;
    first->Show();
    second->Show();
    const int result = testing::RunApplicationLoop(
        [&] {
          if (c.unloadAll) Form::UnloadAll();
          QCoreApplication::quit();
        },
        1000);
    EXPECT_EQ(result, c.result);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A mouse event at `twips` within `target` with `buttons` held.
void SendMouse(QWidget* target, QEvent::Type type, QPointF twips, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF local(twips.x() / 15, twips.y() / 15);
  QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(FormTest, ASecondaryWindowIsDraggedByItsBackgroundWithTheLeftButtonAlone) {
  struct Case {
    const char* what;
    bool onControl;  // the press and the move land on the window's label
    Qt::MouseButton pressed;
    Qt::MouseButtons held;
    bool moves;
  };
  const Case cases[] = {
      {"left press, left held", false, Qt::LeftButton, Qt::LeftButton, true},
      {"right press, left held", false, Qt::RightButton, Qt::LeftButton, true},
      {"right held", false, Qt::LeftButton, Qt::RightButton, false},
      {"left and right held", false, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, false},
      {"on a control", true, Qt::LeftButton, Qt::LeftButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form5 form;
    form.DragByBackground();
    form.DragByBackground();  // a second call adds nothing
    form.Move(1500, 1500, 4500, 3000);
    form.Label1->Move(1500, 1500, 1500, 600);
    QWidget* target = c.onControl ? static_cast<QWidget*>(form.Label1) : &form;
    SendMouse(target, QEvent::MouseButtonPress, {300, 300}, c.pressed, c.pressed);
    SendMouse(target, QEvent::MouseMove, {900, 750}, Qt::NoButton, c.held);
    EXPECT_FLOAT_EQ(form.Left(), c.moves ? 2100 : 1500);
    EXPECT_FLOAT_EQ(form.Top(), c.moves ? 1950 : 1500);
  }
}

// The pixels a keyed window's label shows over its keyed background (blue), and how many of the
// window's pixels its shape has wrong: one shown and left out, or one of the key colour kept.
std::pair<int, int> KeptAndWrongPixels(Form5& form) {
  QImage shown(form.size(), QImage::Format_RGB32);
  shown.fill(QColor(0, 0, 255));
  form.Label1->render(&shown, form.Label1->pos(), QRegion(), QWidget::DrawChildren);
  std::pair<int, int> keptAndWrong;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const bool key = shown.pixel(x, y) == QColor(0, 0, 255).rgb();
      keptAndWrong.first += !key;
      keptAndWrong.second += form.mask().contains(QPoint(x, y)) == key;
    }
  }
  return keptAndWrong;
}

// A blue window keyed on its blue, with a white caption on a transparent label.
void KeyOutBlue(Form5& form) {
  constexpr qint32 kBlue = RGB(0, 0, 255);
  form.Move(0, 0, 3000, 900);
  form.SetBackColor(kBlue);
  form.Label1->SetBackStyle(0);
  form.Label1->SetForeColor(RGB(255, 255, 255));
  form.Label1->SetFontSize(24);
  form.Label1->Move(150, 150, 2400, 600);
  form.SetColorKey(kBlue);
}

// The shape of a window with a keyed colour: every shown pixel of another colour and none of the key,
// also after what the window shows has changed.
TEST_F(FormTest, AKeyedColourIsLeftOutOfTheWindowsShape) {
  Form5 form;
  KeyOutBlue(form);
  form.Show();
  const auto shapeOfPixels = [&form] {
    QTest::qWait(50);
    return KeptAndWrongPixels(form);
  };
  const auto withCaption = shapeOfPixels();
  EXPECT_GT(withCaption.first, 0);
  EXPECT_EQ(withCaption.second, 0);
  form.Label1->SetCaption(QString());
  EXPECT_EQ(shapeOfPixels(), std::make_pair(0, 0)) << "nothing shown";
  form.Label1->SetCaption(QStringLiteral("Wg"));
  const auto newCaption = shapeOfPixels();
  EXPECT_GT(newCaption.first, 0);
  EXPECT_EQ(newCaption.second, 0);
  form.SetColorKey(-1);
  EXPECT_TRUE(form.mask().isEmpty());
}

// A keyed window appears with the shape of what it shows then, whatever changed while it was
// hidden: the shape is in place when Show returns, before the window system draws it.
TEST_F(FormTest, AKeyedWindowShowsWithTheShapeOfWhatItShowsThen) {
  Form5 form;
  form.Label1->SetCaption(QStringLiteral("W"));
  KeyOutBlue(form);
  struct Step {
    const char* what;
    QString caption;
  };
  for (const Step& step : {Step{"a caption set while hidden", QStringLiteral("WWWW gggg")},
                           Step{"a caption emptied while hidden", QString()},
                           Step{"a caption set again while hidden", QStringLiteral("Wg")}}) {
    form.Label1->SetCaption(step.caption);
    form.Show();
    const auto shape = KeptAndWrongPixels(form);
    EXPECT_EQ(shape.first > 0, !step.caption.isEmpty()) << step.what;
    EXPECT_EQ(shape.second, 0) << step.what;
    form.Hide();
    QTest::qWait(20);
  }
}

// What a window's first view does not need waits for the window's first paint, then runs one
// piece per pass of the event loop, in order; a piece whose context went is dropped, and a piece
// given after the first paint runs at the next pass.
TEST_F(FormTest, WorkLeftForAfterTheFirstViewRunsOncePaintedOnePiecePerPass) {
  Form5 form;
  std::vector<int> ran;
  auto context = std::make_unique<QObject>();
  form.AfterFirstView(&form, [&ran] { ran.push_back(1); });
  form.AfterFirstView(context.get(), [&ran] { ran.push_back(2); });
  form.AfterFirstView(&form, [&ran] { ran.push_back(3); });
  context.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran.empty()) << "a window not yet shown";
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.FirstViewDrawn(); }));
  EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 2; }));
  EXPECT_EQ(ran, std::vector<int>({1, 3}));

  // One piece per pass: the second waits for the pass after the first.
  ran.clear();
  form.AfterFirstView(&form, [&ran] { ran.push_back(4); });
  form.AfterFirstView(&form, [&ran] { ran.push_back(5); });
  EXPECT_TRUE(ran.empty()) << "not while the caller runs";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, std::vector<int>({4}));
  EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 2; }));
  EXPECT_EQ(ran, std::vector<int>({4, 5}));
}

}  // namespace
}  // namespace sundrel
