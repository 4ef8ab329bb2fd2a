// Which controls a click gives the keyboard focus to, on an offscreen window: the controls worked
// from the keyboard take it; labels, images, drawn controls and the picture box or window under
// them leave it in the text box being typed into; a picture box takes it from a press on its own
// face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/lists.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/ranges.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/controls/tree_view.h"

namespace sundrel {
namespace {

// A window with a text box that has the focus, a picture box and a drawn picture box in its lower
// half, and room for the control under test in its upper right.
struct Window {
  Window() {
    form.Move(0, 0, 9000, 6000);
    typing = new TextBox(&form, QStringLiteral("Text1"), 1);
    typing->Move(0, 0, 2400, 360);
    box = new PictureBox(&form, QStringLiteral("Picture7"), 48);
    box->Move(0, 3000, 4500, 3000);
    page = new DrawnPictureBox(&form, QStringLiteral("ClickWordModePicture"));
    page->Move(4500, 3000, 4500, 3000);
  }
  // Shown once its controls are made, as the program shows a window.
  bool Show() {
    form.Show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  }
  Form form{QStringLiteral("Form1")};
  TextBox* typing = nullptr;
  PictureBox* box = nullptr;
  DrawnPictureBox* page = nullptr;
};

// A control under test: made in the window, it and the point a click lands on (pixels of `at`).
struct Target {
  QWidget* at;
  QPoint point;
  QWidget* focused;  // where the focus goes; nullptr: it stays in the text box
};

struct Case {
  const char* what;
  std::function<Target(Window&)> make;
};

// A control at the top right of the window, clicked in its middle; `takes`: whether it takes the focus.
template <typename C>
std::function<Target(Window&)> OnWindow(bool takes) {
  return [takes](Window& w) {
    auto* control = new C(&w.form, QStringLiteral("Under"));
    control->Move(4500, 300, 2400, 900);
    return Target{control, control->rect().center(), takes ? control : nullptr};
  };
}

// The same inside the picture box.
template <typename C>
std::function<Target(Window&)> InBox(bool boxTakes) {
  return [boxTakes](Window& w) {
    auto* control = new C(w.box, QStringLiteral("Label1"), 211);
    control->Move(300, 300, 600, 300);
    return Target{control, control->rect().center(), boxTakes ? w.box : nullptr};
  };
}

const Case kCases[] = {
    // Worked from the keyboard: the focus goes to them.
    {"a text box", OnWindow<TextBox>(true)},
    {"a rich-text box", OnWindow<RichTextBox>(true)},
    {"a command button", OnWindow<CommandButton>(true)},
    {"a check box", OnWindow<CheckBox>(true)},
    {"an option button", OnWindow<OptionButton>(true)},
    {"a list box", OnWindow<ListBox>(true)},
    {"a combo box", OnWindow<ComboBox>(true)},
    {"a slider", OnWindow<Slider>(true)},
    {"a tree view", OnWindow<TreeView>(true)},
    // Shown, not worked: the focus stays.
    {"a progress bar", OnWindow<ProgressBar>(false)},
    {"a label on the window", OnWindow<Label>(false)},
    {"an image on the window", OnWindow<Image>(false)},
    {"the window's own face", [](Window& w) { return Target{&w.form, QPoint(450, 30), nullptr}; }},
    // In a picture box: its labels and images (the keys of a keypad) leave the focus where it
    // is; a shape lets the press through to the box's face, which takes it.
    {"a label in a picture box", InBox<Label>(false)},
    {"an image in a picture box", InBox<Image>(false)},
    {"a shape in a picture box", InBox<Shape>(true)},
    {"a picture box's own face", [](Window& w) { return Target{w.box, QPoint(250, 150), w.box}; }},
    // In a drawn picture box: a drawn word leaves the focus where it is, the face takes it.
    {"a drawn label", [](Window& w) {
       auto* word = new DrawnLabel(w.page, QStringLiteral("ClickWordLabel"), 1);
       word->Move(300, 300, 900, 360);
       word->SetCaption(QStringLiteral("Hello"));
       return Target{w.page, word->PixelRect().center(), nullptr};
     }},
    {"a drawn picture box's own face", [](Window& w) { return Target{w.page, QPoint(250, 150), w.page}; }},
};

bool Holds(const QWidget* control, const QWidget* focus) {
  return focus && (focus == control || control->isAncestorOf(focus));
}

// The focused widget's control, by name.
std::string Named(const QWidget* focus) {
  while (focus && !qobject_cast<const Control*>(focus)) focus = focus->parentWidget();
  return focus ? focus->objectName().toStdString() : std::string("nothing");
}

TEST(ControlFocusTest, AClickGivesTheFocusOnlyToTheControlsWorkedFromTheKeyboard) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Window w;
    const Target target = c.make(w);
    ASSERT_TRUE(w.Show());
    ASSERT_TRUE(w.typing->SetFocus());
    ASSERT_TRUE(Holds(w.typing, QApplication::focusWidget()));
    // The press goes to the widget under the point, as the window system's would.
    const QPoint onWindow = target.at->mapTo(&w.form, target.point);
    QWidget* under = w.form.childAt(onWindow);
    if (!under) under = &w.form;
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&w.form, onWindow));
    QWidget* focus = QApplication::focusWidget();
    const QWidget* expected = target.focused ? target.focused : w.typing;
    EXPECT_TRUE(Holds(expected, focus)) << "the focus is on " << Named(focus);
  }
}

// A picture box and a window still take the focus from the program, and Tab reaches a picture box.
TEST(ControlFocusTest, SetFocusAndTabStillReachAPictureBox) {
  Window w;
  ASSERT_TRUE(w.Show());
  EXPECT_TRUE(w.box->SetFocus());
  EXPECT_EQ(QApplication::focusWidget(), w.box);
  ASSERT_TRUE(w.typing->SetFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.box);
}

// What each watched widget of the window repaints.
class Repaints : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted[watched] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  std::map<QObject*, QRegion> painted;
};

// Panels and windows draw nothing for the keyboard focus: taking it or letting it go repaints
// none of them (a panel is most of the window).
TEST(ControlFocusTest, TheFocusComingAndGoingRepaintsNoPanelOrWindow) {
  Window w;
  ASSERT_TRUE(w.Show());
  ASSERT_TRUE(w.typing->SetFocus());
  QApplication::processEvents();
  Repaints repaints;
  for (QObject* watched : std::initializer_list<QObject*>{&w.form, w.box, w.page}) watched->installEventFilter(&repaints);
  for (Control* next : std::initializer_list<Control*>{w.box, w.page, w.typing, &w.form, w.box}) {
    ASSERT_TRUE(next->SetFocus()) << next->objectName().toStdString();
    QApplication::processEvents();
  }
  EXPECT_EQ(QApplication::focusWidget(), w.box);
  // The text box shows its caret or hides it: the window repaints under the box alone.
  EXPECT_TRUE((repaints.painted[&w.form] - w.typing->geometry()).isEmpty()) << repaints.painted[&w.form].boundingRect().width();
  EXPECT_TRUE(repaints.painted[w.box].isEmpty());
  EXPECT_TRUE(repaints.painted[w.page].isEmpty());
}

}  // namespace
}  // namespace sundrel
