// The common control behaviour and the simple controls, on an offscreen window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/lists.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/ranges.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "support/drawn_ink.h"

namespace sundrel {
namespace {

// What the handlers saw, one line per event.
struct EventLog {
  std::vector<std::string> lines;
  void Add(const QString& line) { lines.push_back(line.toStdString()); }
  void Watch(Control& control, const QString& who) {
    QObject::connect(&control, &Control::MouseDown, [=, this](int i, int b, int s, float x, float y) {
      Add(QStringLiteral("%1 down %2 %3 %4 %5 %6").arg(who).arg(i).arg(b).arg(s).arg(x).arg(y));
    });
    QObject::connect(&control, &Control::MouseUp, [=, this](int i, int b, int s, float x, float y) {
      Add(QStringLiteral("%1 up %2 %3 %4 %5 %6").arg(who).arg(i).arg(b).arg(s).arg(x).arg(y));
    });
    QObject::connect(&control, &Control::Click,
                     [=, this](int i) { Add(QStringLiteral("%1 click %2").arg(who).arg(i)); });
    QObject::connect(&control, &Control::DblClick,
                     [=, this](int i) { Add(QStringLiteral("%1 dblclick %2").arg(who).arg(i)); });
    QObject::connect(&control, &Control::KeyDown, [=, this](int i, int k, int s) {
      Add(QStringLiteral("%1 keydown %2 %3 %4").arg(who).arg(i).arg(k).arg(s));
    });
    QObject::connect(&control, &Control::KeyPress, [=, this](int i, int& a) {
      Add(QStringLiteral("%1 keypress %2 %3").arg(who).arg(i).arg(a));
    });
    QObject::connect(&control, &Control::KeyUp, [=, this](int i, int k, int s) {
      Add(QStringLiteral("%1 keyup %2 %3 %4").arg(who).arg(i).arg(k).arg(s));
    });
    QObject::connect(&control, &Control::Change,
                     [=, this](int i) { Add(QStringLiteral("%1 change %2").arg(who).arg(i)); });
  }
};

using Lines = std::vector<std::string>;

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Move(0, 0, 9000, 6000);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  Form form{QStringLiteral("Form1")};
  EventLog log;
};

TEST_F(ControlsTest, PlaceAndSizeAreTwipsAtFifteenToThePixel) {
  PictureBox panel(&form, QStringLiteral("SenModePicture"));
  panel.Move(750, 300, 6000, 3000);
  Label label(&panel, QStringLiteral("Label1"), 164);
  label.Move(1500, 150, 3000, 255);

  EXPECT_EQ(panel.geometry(), QRect(50, 20, 400, 200));
  EXPECT_EQ(label.geometry(), QRect(100, 10, 200, 17));
  EXPECT_EQ(label.mapTo(&form, QPoint(0, 0)), QPoint(150, 30));

  // The twips value is kept as set, not rounded to the pixel.
  label.SetLeft(1234.5f);
  EXPECT_FLOAT_EQ(label.Left(), 1234.5f);
  EXPECT_EQ(label.geometry().x(), 82);

  // A negative size is refused.
  label.SetWidth(-15);
  EXPECT_FLOAT_EQ(label.Width(), 3000);
}

TEST_F(ControlsTest, ObjectNamesCarryTheArrayIndex) {
  Label element(&form, QStringLiteral("Label1"), 164);
  CommandButton single(&form, QStringLiteral("SenPlayCommand"));
  EXPECT_EQ(element.objectName(), QStringLiteral("Label1(164)"));
  EXPECT_EQ(single.objectName(), QStringLiteral("SenPlayCommand"));
  EXPECT_EQ(form.findChild<Label*>(QStringLiteral("Label1(164)")), &element);
}

TEST_F(ControlsTest, ColoursAreColourNumbersAndBadNumbersAreRefused) {
  Label label(&form, QStringLiteral("Label1"), 3);
  EXPECT_TRUE(label.SetForeColor(RGB(2, 2, 2)));
  EXPECT_EQ(label.ForeColor(), 2 + 2 * 256 + 2 * 65536);
  EXPECT_FALSE(label.SetForeColor(-2147483633));
  EXPECT_FALSE(label.SetBackColor(16777216));
  EXPECT_EQ(label.ForeColor(), RGB(2, 2, 2));
}

TEST_F(ControlsTest, VisibleIsTheControlsOwnFlag) {
  PictureBox panel(&form, QStringLiteral("WriteWordModePicture"));
  Label label(&panel, QStringLiteral("WriteWordLabel"), 1);
  panel.SetVisible(false);
  EXPECT_TRUE(label.Visible());
  EXPECT_FALSE(label.isVisible());
  label.SetVisible(false);
  panel.SetVisible(true);
  EXPECT_FALSE(label.Visible());
  EXPECT_FALSE(label.isVisible());
}

// A control shows with its container, whether the container was on screen when the control was
// made, hidden, or not yet shown with its window; one hidden meanwhile stays hidden. Shown, each
// has its place and size and the look of its kind (a text box its editor, a button its button).
TEST(ControlShowingTest, AControlShowsWithItsContainerWhereverThatWasWhenItWasMade) {
  enum class Container { WindowNotYetShown, HiddenPanel, ShownWindow };
  for (const Container where : {Container::WindowNotYetShown, Container::HiddenPanel, Container::ShownWindow}) {
    SCOPED_TRACE(static_cast<int>(where));
    Form window(QStringLiteral("Form9"));
    window.Move(0, 0, 6000, 4500);
    PictureBox panel(&window, QStringLiteral("Picture7"), 3);
    panel.Move(0, 0, 6000, 4500);
    if (where != Container::WindowNotYetShown) window.Show();
    if (where == Container::HiddenPanel) panel.SetVisible(false);
    Label label(&panel, QStringLiteral("Label1"), 5);
    label.Move(150, 150, 1500, 255);
    TextBox box(&panel, QStringLiteral("Text1"), 1);
    box.Move(150, 600, 1500, 285);
    CommandButton button(&panel, QStringLiteral("Command1"));
    button.Move(150, 1050, 1500, 375);
    Image hidden(&panel, QStringLiteral("Image9"), 1);
    hidden.SetVisible(false);
    window.Show();
    panel.SetVisible(true);
    for (Control* shown : std::initializer_list<Control*>{&label, &box, &button}) {
      EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
      EXPECT_TRUE(shown->Visible());
    }
    EXPECT_EQ(label.geometry(), QRect(10, 10, 100, 17));
    EXPECT_EQ(button.geometry(), QRect(10, 70, 100, 25));
    ASSERT_NE(box.findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(box.findChild<QLineEdit*>()->isVisible());
    EXPECT_EQ(box.findChild<QLineEdit*>()->geometry(), QRect(0, 0, 100, 19));
    ASSERT_NE(button.findChild<QAbstractButton*>(), nullptr);
    EXPECT_TRUE(button.findChild<QAbstractButton*>()->isVisible());
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_FALSE(hidden.Visible());
  }
}

// Whether any pixel of the last quarter of the label's columns is darker than its background.
bool InkAtTheRightEnd(Label& label) {
  const QImage image = label.grab().toImage();
  for (int x = image.width() * 3 / 4; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

TEST_F(ControlsTest, AnAutoSizedLabelShowsItsWholeCaptionOnOneLine) {
  // A wrapped last word or character would be drawn below the label's one line, out of sight;
  // a label that stops sizing itself (a column made as wide as its widest cell) wraps its text.
  const struct {
    const char* caption;
    float size;
  } cases[] = {{"1 / 12", 9},    {"12 / 36", 10.5f}, {"Hello, world", 14.25f},
               {"3 / 100", 12}, {"n. 学生", 10.5f}, {"n. 朋友", 10.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Label label(&form, QStringLiteral("Label1"));
    label.SetBackStyle(1);
    label.SetBackColor(RGB(255, 255, 255));
    label.SetForeColor(RGB(0, 0, 0));
    label.SetFont(FontSpec{QStringLiteral("DejaVu Serif"), c.size});
    label.SetAutoSize(true);
    label.SetCaption(QString::fromUtf8(c.caption));
    EXPECT_TRUE(InkAtTheRightEnd(label));
    const float width = label.Width();
    label.SetAutoSize(false);
    EXPECT_FLOAT_EQ(label.Width(), width);
    EXPECT_TRUE(InkAtTheRightEnd(label)) << "the same width, no longer sizing itself";
  }
}

TEST_F(ControlsTest, AnAutoSizedLabelHoldsItsWholeLineInTheFontsThatStandIn) {
  // Chinese in a Latin font is drawn in a Chinese font, which rises higher above the baseline than
  // the Latin font; the line keeps the Latin font's baseline, so no descender falls below the
  // label's height.
  const struct {
    const char* face;
    const char* caption;
    float size;
  } cases[] = {{"Arial", "pron. 这，这个 adj.", 10.5f}, {"Arial", "复读", 10.5f}, {"Arial", "n. 家，家庭；家人", 12},
               {"Arial", "Hello, typing", 12},         {"DejaVu Serif", "n. 朋友", 10.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const FontSpec font{QString::fromUtf8(c.face), c.size};
    const QString caption = QString::fromUtf8(c.caption);
    Label label(&form, QStringLiteral("Label1"));
    testing::ShowBlackOnWhite(label, font, caption);
    const int lowest = testing::DrawnInkBottom(&form, font, caption);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, label.geometry().height()) << "the text reaches below the label";
    // And the label draws it so: its own picture reaches as low as the text does with room to spare.
    EXPECT_EQ(testing::LowestInkRow(label), lowest) << "the label cuts the foot of its text off";
  }
}

TEST_F(ControlsTest, AutoSizeLabelsFollowTheirCaptionAndFont) {
  Label label(&form, QStringLiteral("SenEnglishTextLabel"));
  label.SetAutoSize(true);
  label.SetCaption(QStringLiteral("Hello"));
  const float shortWidth = label.Width();
  label.SetCaption(QStringLiteral("Hello, world. How are you today?"));
  const float longWidth = label.Width();
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(longWidth, shortWidth * 3);
  EXPECT_EQ(label.geometry().width(),
            static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(label.Caption()))));
  label.SetFontSize(18);
  EXPECT_GT(label.Width(), longWidth * 1.5f);
  label.SetFontSize(9);  // each font keeps measures of its own
  EXPECT_FLOAT_EQ(label.Width(), longWidth);

  // Without AutoSize the label keeps the size it is given; a wrapping label keeps its width and
  // grows downwards.
  label.SetAutoSize(false);
  label.SetWidth(1500);
  label.SetCaption(QStringLiteral("x"));
  EXPECT_FLOAT_EQ(label.Width(), 1500);
  label.SetWordWrap(true);
  label.SetAutoSize(true);
  const float oneLine = label.Height();
  label.SetCaption(QStringLiteral("one two three four five six seven eight nine ten"));
  EXPECT_FLOAT_EQ(label.Width(), 1500);
  EXPECT_GT(label.Height(), oneLine * 2);
}

TEST_F(ControlsTest, ALabelOffScreenTakesTheSizeItWouldHaveOnScreen) {
  // A label that is not on screen sizes itself when it is shown or its size is read; either way
  // it ends as a label on screen does after the same steps, a size set after its caption included.
  const QString longCaption = QStringLiteral("one two three four five six seven eight nine ten");
  const struct {
    const char* what;
    std::function<void(Label&)> steps;
  } cases[] = {
      {"caption", [](Label& l) { l.SetAutoSize(true); l.SetCaption(QStringLiteral("Hello, world")); }},
      {"caption, then font and size",
       [](Label& l) {
         l.SetAutoSize(true); l.SetCaption(QStringLiteral("Hello")); l.SetFontName(QStringLiteral("DejaVu Serif"));
         l.SetFontSize(18);
       }},
      {"width set after the caption",
       [](Label& l) { l.SetAutoSize(true); l.SetCaption(QStringLiteral("Hello, world")); l.SetWidth(450); }},
      {"size set after the caption",
       [](Label& l) { l.SetAutoSize(true); l.SetCaption(QStringLiteral("Hello")); l.Move(30, 45, 600, 600); }},
      {"sizing stopped, then a new caption",
       [](Label& l) {
         l.SetAutoSize(true); l.SetCaption(QStringLiteral("Hi")); l.SetAutoSize(false);
         l.SetCaption(QStringLiteral("a much longer caption"));
       }},
      {"wrapping at a width set before the caption",
       [&](Label& l) { l.SetWordWrap(true); l.SetAutoSize(true); l.SetWidth(1500); l.SetCaption(longCaption); }},
      {"wrapping, then a new width",
       [&](Label& l) { l.SetWordWrap(true); l.SetAutoSize(true); l.SetCaption(longCaption); l.SetWidth(3000); }},
      {"border",
       [](Label& l) { l.SetAutoSize(true); l.SetCaption(QStringLiteral("x")); l.SetBorderStyle(1); }},
      {"copy of a label off screen",
       [](Label& l) {
         Label source(l.Container(), QStringLiteral("Source"));
         source.SetVisible(false);
         source.SetAutoSize(true); source.SetFontSize(14.25f); source.SetCaption(QStringLiteral("copied"));
         l.CopyFrom(source);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Label shown(&form, QStringLiteral("Shown"));
    c.steps(shown);
    for (const bool readFirst : {false, true}) {
      PictureBox panel(&form, QStringLiteral("Panel"));
      panel.Move(0, 0, 9000, 6000);
      panel.SetVisible(false);
      Label hidden(&panel, QStringLiteral("Hidden"));
      c.steps(hidden);
      if (readFirst) {
        EXPECT_FLOAT_EQ(hidden.Width(), shown.Width());
        EXPECT_FLOAT_EQ(hidden.Height(), shown.Height());
      }
      panel.SetVisible(true);
      EXPECT_EQ(hidden.geometry(), shown.geometry()) << "read first: " << readFirst;
      EXPECT_FLOAT_EQ(hidden.Width(), shown.Width());
      EXPECT_FLOAT_EQ(hidden.Height(), shown.Height());
    }
  }
}

TEST_F(ControlsTest, LightControlsStayBelowWindowedOnes) {
  PictureBox panel(&form, QStringLiteral("MainPicture"));
  panel.Move(0, 0, 6000, 3000);
  TextBox box(&panel, QStringLiteral("Text2"), 1);
  box.Move(0, 0, 1500, 300);
  Label under(&panel, QStringLiteral("EnglishTextLabel"), 1);
  under.Move(0, 0, 4500, 300);
  Label over(&panel, QStringLiteral("ChineseTextLabel"), 1);
  over.Move(1500, 0, 4500, 300);

  // Made after the box, in front of it in the code, the labels still lie under the box.
  under.ZOrder(0);
  over.ZOrder(0);
  const QPoint inBox(50, 10), bothLabels(150, 10);
  EXPECT_TRUE(box.isAncestorOf(panel.childAt(inBox)));
  EXPECT_EQ(panel.childAt(bothLabels), &over);
  under.ZOrder(0);
  EXPECT_EQ(panel.childAt(bothLabels), &under);
  box.ZOrder(1);  // to the back of the windowed layer, still above the labels
  EXPECT_TRUE(box.isAncestorOf(panel.childAt(inBox)));
  under.ZOrder(1);
  EXPECT_EQ(panel.childAt(bothLabels), &over);
}

// A container of a few children moves its controls at once; a crowded one (a word list of
// thousands of cells) puts its windowed controls back on top once events are processed. Either
// way the layers end in the same order, and a light control never covers a windowed one.
TEST_F(ControlsTest, LayersEndInTheSameOrderInSmallAndCrowdedContainers) {
  for (const int fillers : {2, 200}) {
    SCOPED_TRACE(fillers);
    PictureBox panel(&form, QStringLiteral("WordListPicture"));
    panel.Move(0, 0, 6000, 3000);
    PictureBox strip(&panel, QStringLiteral("Picture7"), 61);
    strip.Move(0, 0, 1500, 300);
    PictureBox tag(&panel, QStringLiteral("Picture7"), 67);
    tag.Move(3000, 0, 1500, 300);
    Label first(&panel, QStringLiteral("WordEnglishLabel"), 1);
    first.Move(0, 0, 6000, 300);
    Label second(&panel, QStringLiteral("WordEnglishLabel"), 2);
    second.Move(0, 0, 6000, 300);
    std::vector<std::unique_ptr<Label>> more;
    for (int i = 0; i < fillers; ++i) more.push_back(std::make_unique<Label>(&panel, QStringLiteral("WordLineLabel"), i + 1));
    Label last(&panel, QStringLiteral("EnglishClickLabel"), 1);
    last.Move(0, 0, 6000, 300);

    first.ZOrder(0);   // to the top of the light layer
    strip.ZOrder(0);   // to the top of the windowed layer
    second.ZOrder(1);  // to the bottom
    QCoreApplication::processEvents();

    std::vector<QString> order;
    for (QObject* child : panel.children()) {
      for (QWidget* named : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second), static_cast<QWidget*>(&last),
                             static_cast<QWidget*>(&strip), static_cast<QWidget*>(&tag)}) {
        if (child == named) order.push_back(named->objectName());
      }
    }
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("WordEnglishLabel(2)"), QStringLiteral("EnglishClickLabel(1)"),
                                           QStringLiteral("WordEnglishLabel(1)"), QStringLiteral("Picture7(67)"),
                                           QStringLiteral("Picture7(61)")}));
    EXPECT_EQ(panel.childAt(QPoint(10, 10)), &strip);
    EXPECT_EQ(panel.childAt(QPoint(210, 10)), &tag);
    EXPECT_EQ(panel.childAt(QPoint(150, 10)), &first);
  }
}

// A layout pass brings light controls forward (the title strip's tiles over the whole strip) and a
// crowded container puts its windowed controls back on top only once events are processed. A click
// the window system delivers before then (it was already waiting when the pass ran) still goes to
// the windowed control under the pointer, not to the light one laid over it.
TEST_F(ControlsTest, AClickThatComesRightAfterLightControlsCameForwardReachesTheWindowedControlUnderThem) {
  for (const int fillers : {2, 200}) {
    SCOPED_TRACE(fillers);
    // Made hidden and then shown, as the program's window is.
    PictureBox panel(&form, QStringLiteral("TitlePicture"));
    panel.SetVisible(false);
    panel.Move(0, 0, 6000, 3000);
    CommandButton button(&panel, QStringLiteral("MiniCommand"));
    button.Move(3000, 0, 465, 315);
    Image strip(&panel, QStringLiteral("FaceImage"), 1);
    strip.Move(0, 0, 6000, 315);
    std::vector<std::unique_ptr<Label>> more;
    for (int i = 0; i < fillers; ++i) more.push_back(std::make_unique<Label>(&panel, QStringLiteral("Label1"), i + 1));
    panel.SetVisible(true);
    QCoreApplication::processEvents();
    log.lines.clear();
    log.Watch(button, "button");
    log.Watch(strip, "strip");

    strip.ZOrder(0);
    const QPoint onTheButton = button.mapTo(&form, QPoint(button.width() / 2, button.height() / 2));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onTheButton);
    EXPECT_EQ(log.lines, Lines({"button down -1 1 0 225 150", "button up -1 1 0 225 150", "button click -1"}));
    EXPECT_TRUE(button.isAncestorOf(panel.childAt(panel.mapFrom(&form, onTheButton))));
  }
}

TEST_F(ControlsTest, ShapesAndLinesLetTheMouseThroughToTheirContainer) {
  PictureBox panel(&form, QStringLiteral("SenModePicture"), -1);
  panel.Move(0, 0, 6000, 3000);
  Shape frame(&panel, QStringLiteral("ModeShape"), 3);
  frame.Move(0, 0, 6000, 3000);
  Line underline(&panel, QStringLiteral("WriteWordLine"), 1);
  underline.SetX1(300);
  underline.SetY1(600);
  underline.SetX2(1500);
  underline.SetY2(600);
  EXPECT_EQ(underline.geometry(), QRect(19, 39, 83, 3));
  log.Watch(panel, "panel");
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(log.lines, Lines({"panel down -1 1 0 600 600"}));
}

TEST_F(ControlsTest, MouseEventsCarryButtonShiftAndTwips) {
  Label label(&form, QStringLiteral("SenWordLabel"), 7);
  label.Move(1500, 1500, 1500, 300);
  log.Watch(label, "label");

  QTest::mousePress(&label, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 5));
  QTest::mouseRelease(&label, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 5));
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 3));
  EXPECT_EQ(log.lines, Lines({"label down 7 2 3 150 75", "label up 7 2 3 150 75", "label down 7 1 0 30 45",
                              "label up 7 1 0 30 45", "label click 7"}));

  // A release outside the label is no click; a disabled label raises nothing.
  log.lines.clear();
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(2, 3));
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 3));
  EXPECT_EQ(log.lines, Lines({"label down 7 1 0 30 45", "label up 7 1 0 3000 45"}));
  log.lines.clear();
  label.SetEnabled(false);
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 3));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, CommandButtonEventsCarryTheIndexAndTheButton) {
  CommandButton button(&form, QStringLiteral("WriteCommand"), 5);
  button.Move(300, 300, 1200, 450);
  button.SetCaption(QStringLiteral("填充"));
  log.Watch(button, "button");
  auto* pushed = button.findChild<QToolButton*>();
  ASSERT_NE(pushed, nullptr);

  QTest::mouseClick(pushed, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseClick(pushed, Qt::RightButton, Qt::AltModifier, QPoint(4, 4));
  EXPECT_EQ(log.lines, Lines({"button down 5 1 0 60 60", "button up 5 1 0 60 60", "button click 5",
                              "button down 5 2 4 60 60", "button up 5 2 4 60 60"}));

  log.lines.clear();
  button.SetEnabled(false);
  QTest::mouseClick(pushed, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, KeyPreviewRunsTheWindowsHandlersFirst) {
  TextBox box(&form, QStringLiteral("WriteText"));
  form.SetKeyPreview(true);
  log.Watch(form, "form");
  log.Watch(box, "box");
  auto* edit = box.findChild<QLineEdit*>();
  QTest::keyClick(edit, Qt::Key_A);
  EXPECT_EQ(log.lines,
            Lines({"form keydown -1 65 0", "box keydown -1 65 0", "form keypress -1 97", "box keypress -1 97",
                   "box change -1", "form keyup -1 65 0", "box keyup -1 65 0"}));
  EXPECT_EQ(box.Text(), QStringLiteral("a"));

  // Without preview only the box hears the key; F5 and the backslash key give their key codes.
  form.SetKeyPreview(false);
  log.lines.clear();
  QTest::keyPress(edit, Qt::Key_F5);
  QTest::keyPress(edit, Qt::Key_Backslash, Qt::NoModifier);
  EXPECT_EQ(log.lines,
            Lines({"box keydown -1 116 0", "box keydown -1 220 0", "box keypress -1 92", "box change -1"}));
}

TEST_F(ControlsTest, AKeyPressHandlerCanDropTheCharacter) {
  TextBox box(&form, QStringLiteral("Text1"), 4);
  QObject::connect(&box, &Control::KeyPress, [](int, int& ascii) {
    if (ascii == 13 || ascii == 'x') ascii = 0;
  });
  auto* edit = box.findChild<QLineEdit*>();
  QTest::keyClicks(edit, QStringLiteral("axb"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(box.Text(), QStringLiteral("ab"));
}

TEST_F(ControlsTest, TextBoxWithoutContextMenuOpensNone) {
  struct Case {
    bool suppressed;
    bool menuShown;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    TextBox box(&form, QStringLiteral("CurrentWordWriteText"));
    box.SetText(QStringLiteral("word"));
    box.SetNoContextMenu(c.suppressed);
    log.lines.clear();
    log.Watch(box, "box");
    auto* edit = box.findChild<QLineEdit*>();
    QTest::mousePress(edit, Qt::RightButton, {}, QPoint(3, 3));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), edit->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(edit, &request);
    QTest::mouseRelease(edit, Qt::RightButton, {}, QPoint(3, 3));
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup != nullptr, c.menuShown) << "suppressed " << c.suppressed;
    if (popup) popup->close();
    // The right button still reaches the handlers.
    EXPECT_EQ(log.lines, Lines({"box down -1 2 0 45 45", "box up -1 2 0 45 45"}));
  }
}

TEST_F(ControlsTest, ATextBoxShowsInItsLastFontWhereverItWasSet) {
  // One set while the box was on screen, one while its panel was hidden, one while the box
  // itself was: each box draws its text in its own last font once it shows.
  PictureBox panel(&form, QStringLiteral("Panel"));
  panel.Move(0, 0, 9000, 6000);
  TextBox onScreen(&form, QStringLiteral("Text1"), 1);
  TextBox inHiddenPanel(&panel, QStringLiteral("Text1"), 2);
  TextBox hidden(&form, QStringLiteral("Text1"), 3);
  panel.SetVisible(false);
  hidden.SetVisible(false);
  const FontSpec fonts[] = {{QStringLiteral("DejaVu Serif"), 14.25f}, {QStringLiteral("DejaVu Sans"), 10.5f, true}};
  for (const FontSpec& font : fonts) {
    SCOPED_TRACE(font.name.toStdString());
    for (TextBox* box : {&onScreen, &inHiddenPanel, &hidden}) box->SetFont(font);
    panel.SetVisible(true);
    hidden.SetVisible(true);
    for (TextBox* box : {&onScreen, &inHiddenPanel, &hidden}) {
      EXPECT_EQ(box->findChild<QLineEdit*>()->font(), ToQFont(font)) << box->objectName().toStdString();
      EXPECT_EQ(box->FontSize(), font.size);
    }
    panel.SetVisible(false);
    hidden.SetVisible(false);
  }
}

TEST_F(ControlsTest, TextBoxTextSelectionAndChange) {
  TextBox box(&form, QStringLiteral("BackText"));
  log.Watch(box, "box");
  box.SetText(QStringLiteral("hello world"));
  box.SetText(QStringLiteral("hello world"));  // no change, no event
  EXPECT_EQ(log.lines, Lines({"box change -1"}));

  box.SetSelStart(6);
  box.SetSelLength(5);
  EXPECT_EQ(box.SelText(), QStringLiteral("world"));
  box.SetSelText(QStringLiteral("there"));
  EXPECT_EQ(box.Text(), QStringLiteral("hello there"));
  EXPECT_EQ(box.SelStart(), 11);
  EXPECT_EQ(box.SelLength(), 0);
  box.SetSelStart(99);  // beyond the end: the end
  EXPECT_EQ(box.SelStart(), 11);

  box.SetMaxLength(5);
  box.SetText(QStringLiteral("abcdefgh"));
  EXPECT_EQ(box.Text(), QStringLiteral("abcde"));

  TextBox lines(&form, QStringLiteral("txtStatusText"));
  lines.SetMultiLine(true);
  lines.SetText(QStringLiteral("zero"));
  log.lines.clear();
  log.Watch(lines, "lines");
  lines.SetText(QStringLiteral("one\r\ntwo"));
  EXPECT_EQ(log.lines, Lines({"lines change -1"}));
  EXPECT_EQ(lines.Text(), QStringLiteral("one\ntwo"));
  lines.SetSelStart(4);
  lines.SetSelLength(3);
  EXPECT_EQ(lines.SelText(), QStringLiteral("two"));
}

// A box that has never been shown has no editor yet, but gives its text back and raises Change as a
// box on screen does: for line breaks of every kind, the non-breaking space, texts beyond MaxLength
// and beyond what a one-line editor holds, the same text again, and the options that cut or
// convert the text it holds. Shown at last, its editor holds that text, and making it raises no
// Change.
TEST_F(ControlsTest, ABoxNeverShownGivesItsTextAndChangesAsItsEditorWould) {
  const QString tooLong(40000, u'x');
  const QString texts[] = {QString(),
                           QStringLiteral("one line"),
                           QStringLiteral("a\r\nb\nc\rd"),
                           QStringLiteral("\r\r\n\n"),
                           QStringLiteral("end\r"),
                           QStringLiteral("p\u2029l\u2028f\uFDD0g\uFDD1h"),
                           QStringLiteral("tab\tnbsp\u00A0"),
                           QStringLiteral("abcdefgh"),
                           tooLong,
                           QStringLiteral("a\r\n") + tooLong};
  struct Step {
    std::string what;
    std::function<void(TextBox&)> apply;
  };
  std::vector<Step> steps;
  for (const QString& text : texts) {
    const std::string shown = QString(text.left(12)).toStdString() + " (" + std::to_string(text.size()) + ")";
    steps.push_back({"text " + shown, [text](TextBox& box) { box.SetText(text); }});
    steps.push_back({"again " + shown, [text](TextBox& box) { box.SetText(text); }});
    steps.push_back({"MaxLength 3", [](TextBox& box) { box.SetMaxLength(3); }});
    steps.push_back({"other kind", [](TextBox& box) { box.SetMultiLine(!box.MultiLine()); }});
    steps.push_back({"MaxLength 0", [](TextBox& box) { box.SetMaxLength(0); }});
    steps.push_back({"text " + shown, [text](TextBox& box) { box.SetText(text); }});
    steps.push_back({"kind back", [](TextBox& box) { box.SetMultiLine(!box.MultiLine()); }});
  }
  struct Kind {
    bool multiLine;
    int maxLength;
  };
  for (const Kind kind : {Kind{false, 0}, Kind{false, 5}, Kind{true, 0}, Kind{true, 5}}) {
    SCOPED_TRACE(std::string(kind.multiLine ? "multi-line" : "one line") + ", MaxLength " +
                 std::to_string(kind.maxLength));
    PictureBox panel(&form, QStringLiteral("Panel"));
    panel.SetVisible(false);
    TextBox onScreen(&form, QStringLiteral("Text1"), 1);
    TextBox neverShown(&panel, QStringLiteral("Text1"), 2);
    int changesOnScreen = 0;
    int changesNeverShown = 0;
    QObject::connect(&onScreen, &Control::Change, [&](int) { ++changesOnScreen; });
    QObject::connect(&neverShown, &Control::Change, [&](int) { ++changesNeverShown; });
    for (TextBox* box : {&onScreen, &neverShown}) {
      box->SetMultiLine(kind.multiLine);
      box->SetMaxLength(kind.maxLength);
    }
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.apply(onScreen);
      step.apply(neverShown);
      ASSERT_EQ(neverShown.Text(), onScreen.Text());
      ASSERT_EQ(changesNeverShown, changesOnScreen);
    }
    EXPECT_EQ(neverShown.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(neverShown.findChild<QPlainTextEdit*>(), nullptr);

    neverShown.SetText(QStringLiteral("last\r\ntext\u00A0"));
    const QString held = neverShown.Text();
    const int changes = changesNeverShown;
    panel.SetVisible(true);
    QWidget* editor = neverShown.findChild<QLineEdit*>();
    if (auto* lines = neverShown.findChild<QPlainTextEdit*>()) {
      EXPECT_EQ(lines->toPlainText(), held);
      editor = lines;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(neverShown.Text(), held);
    EXPECT_EQ(changesNeverShown, changes);
  }
}

// The options, colours, font, tool tip, pointer, context-menu switch and enabled flag set on a box
// out of sight reach its editor when it is made, as they reach the editor of a box on screen; the
// box itself takes no palette of its own meanwhile.
TEST_F(ControlsTest, ABoxMadeOutOfSightShowsEveryOptionSetMeanwhile) {
  const auto setUp = [](TextBox& box, bool multiLine) {
    box.SetMultiLine(multiLine);
    box.SetLocked(true);
    box.SetMaxLength(8);
    box.SetAlignment(2);
    box.SetBorderStyle(0);
    box.SetScrollBars(2);
    box.SetInputMethodEnabled(false);
    box.SetNoContextMenu(true);
    box.SetForeColor(RGB(0, 0, 128));
    box.SetBackColor(RGB(255, 255, 192));
    box.SetFont({QStringLiteral("DejaVu Serif"), 14.25f});
    box.SetToolTipText(QStringLiteral("tip"));
    box.SetMousePointer(vbIbeam);
    box.SetEnabled(false);
    // Last: the style sheet of a password keeps the font the one-line editor has when it is set.
    if (!multiLine) box.SetPasswordChar(QStringLiteral("*"));
  };
  for (const bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "multi-line" : "one line");
    PictureBox panel(&form, QStringLiteral("Panel"));
    panel.SetVisible(false);
    TextBox onScreen(&form, QStringLiteral("Text1"), 1);
    TextBox outOfSight(&panel, QStringLiteral("Text1"), 2);
    setUp(onScreen, multiLine);
    setUp(outOfSight, multiLine);
    EXPECT_FALSE(outOfSight.testAttribute(Qt::WA_SetPalette));
    panel.SetVisible(true);

    EXPECT_EQ(outOfSight.testAttribute(Qt::WA_SetPalette), onScreen.testAttribute(Qt::WA_SetPalette));
    QWidget* expected = onScreen.focusProxy();
    QWidget* made = outOfSight.focusProxy();
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->metaObject(), expected->metaObject());
    EXPECT_EQ(made->palette().color(QPalette::Base), expected->palette().color(QPalette::Base));
    EXPECT_EQ(made->palette().color(QPalette::Text), expected->palette().color(QPalette::Text));
    EXPECT_EQ(made->font(), expected->font());
    EXPECT_EQ(made->toolTip(), expected->toolTip());
    EXPECT_EQ(made->cursor().shape(), expected->cursor().shape());
    EXPECT_EQ(made->contextMenuPolicy(), expected->contextMenuPolicy());
    EXPECT_EQ(made->testAttribute(Qt::WA_InputMethodEnabled), expected->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(made->isEnabled(), expected->isEnabled());
    EXPECT_EQ(made->geometry(), expected->geometry());
    if (auto* line = qobject_cast<QLineEdit*>(made)) {
      auto* reference = qobject_cast<QLineEdit*>(expected);
      EXPECT_EQ(line->isReadOnly(), reference->isReadOnly());
      EXPECT_EQ(line->echoMode(), reference->echoMode());
      EXPECT_EQ(line->styleSheet(), reference->styleSheet());
      EXPECT_EQ(line->maxLength(), reference->maxLength());
      EXPECT_EQ(line->alignment(), reference->alignment());
      EXPECT_EQ(line->hasFrame(), reference->hasFrame());
    } else {
      auto* lines = qobject_cast<QPlainTextEdit*>(made);
      auto* reference = qobject_cast<QPlainTextEdit*>(expected);
      ASSERT_NE(lines, nullptr);
      EXPECT_EQ(lines->isReadOnly(), reference->isReadOnly());
      EXPECT_EQ(lines->frameShape(), reference->frameShape());
      EXPECT_EQ(lines->verticalScrollBarPolicy(), reference->verticalScrollBarPolicy());
      EXPECT_EQ(lines->horizontalScrollBarPolicy(), reference->horizontalScrollBarPolicy());
      EXPECT_EQ(lines->lineWrapMode(), reference->lineWrapMode());
    }
  }
}

// The editor of a text box: a line edit or a plain-text edit, or none yet.
QWidget* EditorOf(const TextBox& box) {
  if (auto* lines = box.findChild<QPlainTextEdit*>()) return lines;
  return box.findChild<QLineEdit*>();
}

// A window not yet shown with one text box on it, in a colour of its own, and a button made before
// it that takes the focus when the window is activated.
struct WindowWithBox {
  explicit WindowWithBox(bool multiLine = true) {
    window.Move(0, 0, 6000, 4000);
    window.SetBackColor(RGB(200, 210, 220));
    box.Move(300, 300, 4000, 2000);
    box.SetMultiLine(multiLine);
    box.SetBorderStyle(0);
    box.SetBackColor(RGB(250, 240, 200));
  }
  Form window{QStringLiteral("Form9")};
  CommandButton first{&window, QStringLiteral("Command1")};
  TextBox box{&window, QStringLiteral("SenNoteText")};
};

// A box shown with its window, before the window's first paint, makes its editor as it shows,
// except an empty many-line box without frame or scroll bars: that one shows nothing but its back
// colour, and its editor comes once the window has been painted, without a pixel changing.
TEST(TextBoxFirstViewTest, OnlyABoxThatLooksTheSameWithoutItLeavesItsEditorForAfterTheFirstView) {
  struct Case {
    const char* what;
    bool multiLine;
    int border;
    int bars;
    const char* text;
    bool waits;
  };
  const Case cases[] = {
      {"empty many-line", true, 0, 0, "", true},   {"with a text", true, 0, 0, "note", false},
      {"with a frame", true, 1, 0, "", false},     {"with scroll bars", true, 0, 2, "", false},
      {"one line", false, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowWithBox shown(c.multiLine);
    shown.box.SetBorderStyle(c.border);
    shown.box.SetScrollBars(c.bars);
    shown.box.SetText(QString::fromLatin1(c.text));
    shown.window.Show();
    EXPECT_EQ(EditorOf(shown.box) == nullptr, c.waits);
    // The box's place drawn now, without the editor it waits for, and again once the idle
    // window has made it (the button beside it takes the focus meanwhile).
    const QRect place = shown.box.geometry();
    const QImage before = shown.window.grab(place).toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditorOf(shown.box) != nullptr; }));
    EXPECT_TRUE(EditorOf(shown.box)->isVisible());
    EXPECT_EQ(shown.window.grab(place).toImage(), before);
  }
  // Shown once its window has been painted, such a box makes its editor at once.
  WindowWithBox later;
  later.box.SetVisible(false);
  later.window.Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return later.window.FirstViewDrawn(); }));
  later.box.SetVisible(true);
  EXPECT_NE(EditorOf(later.box), nullptr);
}

// Whatever needs the editor of a box that waits for the first view makes it at once and acts as on
// a box that had its editor from the start: the focus, the selection, a text, a frame, a click
// (which reaches the handlers and takes the focus as on the box on screen).
TEST(TextBoxFirstViewTest, EveryUseOfAWaitingBoxMakesItsEditorAtOnce) {
  // A click where the learner clicks: on whatever shows at that point of the box.
  const auto click = [](TextBox& box) {
    const QPoint at(12, 9);
    QWidget* shown = box.childAt(at) ? box.childAt(at) : &box;
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->mapFrom(&box, at));
  };
  struct Case {
    const char* what;
    std::function<void(TextBox&)> use;
  };
  const Case cases[] = {
      {"focus", [](TextBox& box) { EXPECT_TRUE(box.SetFocus()); }},
      {"selection", [](TextBox& box) { box.SetSelText(QStringLiteral("typed")); }},
      {"text", [](TextBox& box) { box.SetText(QStringLiteral("a note")); }},
      {"frame", [](TextBox& box) { box.SetBorderStyle(1); }},
      {"click", click},
  };
  // What the use leaves: the editor's text and frame, where the focus is, what the handlers saw.
  const auto outcome = [](TextBox& box, const EventLog& log) {
    auto* editor = qobject_cast<QPlainTextEdit*>(EditorOf(box));
    if (!editor) return std::string("no editor");
    return editor->toPlainText().toStdString() + (editor->frameShape() == QFrame::NoFrame ? " plain" : " framed") +
           (box.window()->focusWidget() == editor ? " focused" : "") + " | " + ::testing::PrintToString(log.lines);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowWithBox reference;
    reference.window.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditorOf(reference.box) != nullptr; }));
    WindowWithBox waiting;
    waiting.window.Show();
    // No pass of the event loop since: the editor still waits for the first view.
    ASSERT_EQ(EditorOf(waiting.box), nullptr);
    EventLog expected;
    EventLog seen;
    expected.Watch(reference.box, "box");
    seen.Watch(waiting.box, "box");
    c.use(reference.box);
    c.use(waiting.box);
    EXPECT_EQ(outcome(waiting.box, seen), outcome(reference.box, expected));
  }
}

// Tab moves between text boxes in the order they were made, whether a box made its editor with it,
// when its panel was first shown, or again for another kind; SetFocus on a box shown late focuses
// its editor.
TEST_F(ControlsTest, TabFollowsTheOrderTheBoxesWereMadeIn) {
  PictureBox panel(&form, QStringLiteral("Panel"));
  panel.Move(0, 3000, 9000, 3000);
  panel.SetVisible(false);
  TextBox first(&form, QStringLiteral("Text1"), 1);
  TextBox second(&panel, QStringLiteral("Text1"), 2);
  TextBox third(&form, QStringLiteral("Text1"), 3);
  TextBox fourth(&panel, QStringLiteral("Text1"), 4);
  TextBox fifth(&form, QStringLiteral("Text1"), 5);
  for (TextBox* box : {&first, &second, &third, &fourth, &fifth}) box->Move((box->Index() - 1) * 1500, 0);
  third.SetMultiLine(true);
  third.SetMultiLine(false);
  panel.SetVisible(true);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  ASSERT_TRUE(fourth.SetFocus());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->parentWidget(), &fourth);
  ASSERT_TRUE(first.SetFocus());
  std::vector<int> reached;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* box = qobject_cast<TextBox*>(QApplication::focusWidget()->parentWidget());
    reached.push_back(box ? box->Index() : -1);
  }
  EXPECT_EQ(reached, std::vector<int>({2, 3, 4, 5}));
}

TEST_F(ControlsTest, AHiddenCaretComesBackWithTheNextFocus) {
  TextBox row(&form, QStringLiteral("Text2"), 3);
  auto* edit = row.findChild<QLineEdit*>();
  row.HideCaret();
  EXPECT_EQ(edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit), 0);
  QFocusEvent arriving(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(edit, &arriving);
  EXPECT_GT(edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit), 0);
}

TEST_F(ControlsTest, OptionButtonsExcludeEachOtherWithinTheirContainer) {
  PictureBox engines(&form, QStringLiteral("Picture7"), 30);
  PictureBox other(&form, QStringLiteral("Picture7"), 31);
  OptionButton defaultEngine(&engines, QStringLiteral("Option4"));
  OptionButton backupEngine(&engines, QStringLiteral("Option3"));
  OptionButton elsewhere(&other, QStringLiteral("Option1"));
  log.Watch(defaultEngine, "Option4");
  log.Watch(backupEngine, "Option3");

  elsewhere.SetValue(true);
  defaultEngine.SetValue(true);
  backupEngine.SetValue(true);
  EXPECT_FALSE(defaultEngine.Value());
  EXPECT_TRUE(backupEngine.Value());
  EXPECT_TRUE(elsewhere.Value());
  EXPECT_EQ(log.lines, Lines({"Option4 click -1", "Option3 click -1"}));

  // The user's click selects; a click on the selected button leaves it selected and raises nothing.
  log.lines.clear();
  QTest::mouseClick(defaultEngine.findChild<QRadioButton*>(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(defaultEngine.findChild<QRadioButton*>(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(defaultEngine.Value());
  EXPECT_FALSE(backupEngine.Value());
  EXPECT_TRUE(defaultEngine.findChild<QRadioButton*>()->isChecked());
  EXPECT_FALSE(backupEngine.findChild<QRadioButton*>()->isChecked());
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Option4 click -1"), 1);
}

TEST_F(ControlsTest, CheckBoxValuesAndClicks) {
  CheckBox box(&form, QStringLiteral("Check1"));
  log.Watch(box, "check");
  box.SetValue(3);
  EXPECT_EQ(box.Value(), 0);
  box.SetValue(2);
  EXPECT_EQ(box.findChild<QCheckBox*>()->checkState(), Qt::PartiallyChecked);
  box.SetValue(0);
  QTest::mouseClick(box.findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(box.Value(), 1);
  QTest::mouseClick(box.findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(box.Value(), 0);
  const auto clicks = std::count(log.lines.begin(), log.lines.end(), "check click -1");
  EXPECT_EQ(clicks, 4);  // to 2, to 0, and the two user clicks
}

// An option button and a check box show their caption on the Qt button that fills them, opaque in
// the control's colours, and an element copied from one takes its caption and colours.
template <typename Toggle, typename QtButton>
void ExpectCaptionAndColours(Form& form) {
  Toggle source(&form, QStringLiteral("Source"));
  source.SetCaption(QStringLiteral("默认引擎"));
  source.SetBackColor(RGB(255, 255, 0));
  source.SetForeColor(RGB(0, 0, 255));
  source.Move(300, 300, 1500, 300);
  Toggle copy(&form, QStringLiteral("Copy"), 1);
  copy.CopyFrom(source);
  for (Toggle* toggle : {&source, &copy}) {
    SCOPED_TRACE(toggle->Name().toStdString());
    const auto* button = toggle->template findChild<QtButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(toggle->Caption(), QStringLiteral("默认引擎"));
    EXPECT_EQ(button->text(), QStringLiteral("默认引擎"));
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(button->autoFillBackground());
    EXPECT_EQ(button->geometry(), QRect(0, 0, 100, 20));
  }
}

TEST_F(ControlsTest, OptionButtonsAndCheckBoxesShowTheirCaptionInTheirColours) {
  {
    SCOPED_TRACE("option button");
    ExpectCaptionAndColours<OptionButton, QRadioButton>(form);
  }
  {
    SCOPED_TRACE("check box");
    ExpectCaptionAndColours<CheckBox, QCheckBox>(form);
  }
}

TEST_F(ControlsTest, ChoosingAListPositionRaisesClick) {
  ComboBox counts(&form, QStringLiteral("Combo1"), -1, 2);
  log.Watch(counts, "combo");
  for (const char* n : {"1", "2", "3", "4", "5"}) counts.AddItem(QString::fromLatin1(n));
  EXPECT_EQ(counts.ListIndex(), -1);
  EXPECT_EQ(counts.ListCount(), 5);
  EXPECT_TRUE(counts.SetListIndex(2));
  EXPECT_TRUE(counts.SetListIndex(2));  // the same position again still raises Click
  EXPECT_FALSE(counts.SetListIndex(5));
  EXPECT_EQ(counts.ListIndex(), 2);
  EXPECT_TRUE(counts.SetText(QStringLiteral("4")));
  EXPECT_EQ(counts.ListIndex(), 3);
  EXPECT_FALSE(counts.SetText(QStringLiteral("9")));
  EXPECT_EQ(log.lines, Lines({"combo click -1", "combo click -1", "combo click -1"}));

  ListBox results(&form, QStringLiteral("List3"));
  log.Watch(results, "list");
  log.lines.clear();
  results.AddItem(QStringLiteral("☆第一课"));
  results.AddItem(QStringLiteral("★第二课"));
  EXPECT_EQ(results.ListIndex(), -1);
  results.SetListIndex(1);
  EXPECT_EQ(results.Text(), QStringLiteral("★第二课"));
  EXPECT_TRUE(results.Selected(1));
  results.Clear();
  EXPECT_EQ(results.ListCount(), 0);
  EXPECT_EQ(log.lines, Lines({"list click -1"}));
}

// A combo box out of sight makes its Qt combo box when it is shown or when its list or text is
// asked for, in its style and with the colours, tool tip and pointer set meanwhile; the edit field
// of a style-0 box made so still raises Change when typed into, and clicks in it reach the box.
TEST_F(ControlsTest, AComboBoxOutOfSightMakesItsQtComboBoxWhenShownOrAsked) {
  const struct {
    const char* what;
    int style;
    std::function<void(PictureBox&, ComboBox&)> reach;
  } cases[] = {
      {"shown, style 0", 0, [](PictureBox& panel, ComboBox&) { panel.SetVisible(true); }},
      {"shown, style 2", 2, [](PictureBox& panel, ComboBox&) { panel.SetVisible(true); }},
      {"list asked, style 0", 0, [](PictureBox&, ComboBox& box) { EXPECT_EQ(box.ListCount(), 0); }},
      {"text set, style 0", 0, [](PictureBox&, ComboBox& box) { box.SetText(QStringLiteral("typed")); }},
      {"item added, style 2", 2, [](PictureBox&, ComboBox& box) { box.AddItem(QStringLiteral("one")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PictureBox panel(&form, QStringLiteral("Panel"));
    panel.SetVisible(false);
    ComboBox box(&panel, QStringLiteral("Combo1"), -1, c.style);
    box.SetBackColor(RGB(255, 255, 192));
    box.SetToolTipText(QStringLiteral("tip"));
    box.SetMousePointer(vbIbeam);
    EXPECT_EQ(box.findChild<QComboBox*>(), nullptr);
    EXPECT_EQ(box.Style(), c.style);
    c.reach(panel, box);
    auto* made = box.findChild<QComboBox*>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isEditable(), c.style == 0);
    EXPECT_EQ(made->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(made->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(made->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(made->geometry(), box.rect());
    if (c.style != 0) continue;
    panel.SetVisible(true);
    log.lines.clear();
    log.Watch(box, "combo");
    QTest::keyClick(made->lineEdit(), Qt::Key_A);
    QTest::mouseClick(made->lineEdit(), Qt::LeftButton, {}, QPoint(2, 2));
    // The click's place in twips from the box's corner.
    const QPoint at = made->lineEdit()->mapTo(&box, QPoint(2, 2)) * 15;
    const std::string place = std::to_string(at.x()) + " " + std::to_string(at.y());
    EXPECT_EQ(log.lines, Lines({"combo change -1", "combo down -1 1 0 " + place, "combo up -1 1 0 " + place}));
  }
}

// A list box never shown has no Qt list yet, but answers as one on screen does while its items are
// added, replaced and removed, out-of-range positions included; choosing an item makes its list,
// which then holds those items.
TEST_F(ControlsTest, AListNeverShownAnswersAsAListOnScreen) {
  PictureBox panel(&form, QStringLiteral("Panel"));
  panel.SetVisible(false);
  ListBox onScreen(&form, QStringLiteral("List1"));
  ListBox neverShown(&panel, QStringLiteral("List2"));
  log.Watch(onScreen, "list");
  log.Watch(neverShown, "list");
  struct Step {
    const char* what;
    std::function<bool(ListBox&)> apply;
  };
  const Step steps[] = {
      {"add", [](ListBox& l) { l.AddItem(QStringLiteral("b")); return true; }},
      {"add first", [](ListBox& l) { l.AddItem(QStringLiteral("a"), 0); return true; }},
      {"add past the end", [](ListBox& l) { l.AddItem(QStringLiteral("d"), 9); return true; }},
      {"add between", [](ListBox& l) { l.AddItem(QStringLiteral("c"), 2); return true; }},
      {"replace", [](ListBox& l) { return l.SetList(1, QStringLiteral("B")); }},
      {"replace outside", [](ListBox& l) { return l.SetList(4, QStringLiteral("x")); }},
      {"remove", [](ListBox& l) { return l.RemoveItem(3); }},
      {"remove outside", [](ListBox& l) { return l.RemoveItem(-1); }},
      {"choose none", [](ListBox& l) { return l.SetListIndex(-1); }},
      {"choose outside", [](ListBox& l) { return l.SetListIndex(3); }},
      {"unselect", [](ListBox& l) { return l.SetSelected(0, false); }},
      {"unselect outside", [](ListBox& l) { return l.SetSelected(5, false); }},
      {"clear", [](ListBox& l) { l.Clear(); return true; }},
      {"add again", [](ListBox& l) { l.AddItem(QStringLiteral("e")); l.AddItem(QStringLiteral("f")); return true; }},
      {"choose", [](ListBox& l) { return l.SetSelected(1, true); }},
  };
  const Step& choose = steps[std::size(steps) - 1];
  const auto state = [](const ListBox& l) {
    QStringList seen;
    for (int i = -1; i <= l.ListCount(); ++i) seen << l.List(i) + (l.Selected(i) ? QStringLiteral("*") : QString());
    return QStringLiteral("%1 of %2: %3 [%4]").arg(l.ListIndex()).arg(l.ListCount()).arg(l.Text(), seen.join(u','));
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (&step == &choose) {
      EXPECT_EQ(neverShown.findChild<QListWidget*>(), nullptr);
    }
    log.lines.clear();
    const bool onScreenTook = step.apply(onScreen);
    const Lines onScreenLog = log.lines;
    log.lines.clear();
    EXPECT_EQ(step.apply(neverShown), onScreenTook);
    EXPECT_EQ(log.lines, onScreenLog);
    EXPECT_EQ(state(neverShown).toStdString(), state(onScreen).toStdString());
  }
  const auto* made = neverShown.findChild<QListWidget*>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->count(), 2);
  EXPECT_EQ(neverShown.Text(), QStringLiteral("f"));
}

// A long list shows after measuring only its first lines, and ends up laid out as a list measured
// whole: every line reachable, the scroll bars' ranges those of the same lines in a plain Qt list.
TEST_F(ControlsTest, ALongListShowsBeforeItsLaterLinesAreMeasuredAndEndsLaidOutWhole) {
  // Counts the lines measured.
  struct CountingDelegate : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
      ++measured;
      return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
  };
  PictureBox panel(&form, QStringLiteral("Panel"));
  panel.Move(0, 0, 6000, 2000);
  panel.SetVisible(false);
  ListBox list(&panel, QStringLiteral("List1"));
  list.Move(120, 120, 5760, 1700);
  QStringList lines;
  for (int i = 1; i <= 300; ++i)
    lines << QStringLiteral("%1.excuse me is this your handbag pardon yes it thank you%2").arg(i).arg(QString(i % 7 * 3, u'x'));
  for (const QString& line : lines) list.AddItem(line);
  // Choosing a line makes the Qt list, still out of sight.
  ASSERT_TRUE(list.SetListIndex(0));
  ASSERT_TRUE(list.SetListIndex(-1));
  auto* view = list.findChild<QListWidget*>();
  ASSERT_NE(view, nullptr);
  CountingDelegate counting(view);
  view->setItemDelegate(&counting);
  panel.SetVisible(true);
  EXPECT_LE(counting.measured, 2 * ListBox::kLinesMeasuredAtOnce) << "every line measured before the list shows";

  QListWidget whole(&form);
  whole.setFont(view->font());
  whole.setGeometry(view->geometry());
  whole.addItems(lines);
  whole.show();
  whole.doItemsLayout();
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return view->verticalScrollBar()->maximum() == whole.verticalScrollBar()->maximum() &&
           view->horizontalScrollBar()->maximum() == whole.horizontalScrollBar()->maximum();
  }, 10000)) << "vertical " << view->verticalScrollBar()->maximum() << " for " << whole.verticalScrollBar()->maximum()
             << ", horizontal " << view->horizontalScrollBar()->maximum() << " for " << whole.horizontalScrollBar()->maximum();
  EXPECT_GE(counting.measured, 300);
  EXPECT_EQ(view->visualItemRect(view->item(299)), whole.visualItemRect(whole.item(299)));
  ASSERT_TRUE(list.SetListIndex(299));
  EXPECT_EQ(list.Text(), lines.last());
  view->setItemDelegate(nullptr);
}

TEST_F(ControlsTest, RangesRefuseValuesOutsideThem) {
  ProgressBar bar(&form, QStringLiteral("pb"));
  EXPECT_TRUE(bar.SetValue(40));
  EXPECT_FALSE(bar.SetValue(101));
  EXPECT_FLOAT_EQ(bar.Value(), 40);

  Slider rate(&form, QStringLiteral("RateSldr"));
  rate.SetMin(-10);
  rate.SetMax(10);
  log.Watch(rate, "slider");
  QObject::connect(&rate, &Slider::Scroll, [this](int) { log.Add(QStringLiteral("slider scroll")); });
  EXPECT_TRUE(rate.SetValue(3));
  EXPECT_FALSE(rate.SetValue(11));
  EXPECT_EQ(rate.Value(), 3);
  QTest::keyClick(rate.findChild<QSlider*>(), Qt::Key_Right);
  EXPECT_EQ(rate.Value(), 4);
  EXPECT_EQ(log.lines, Lines({"slider change -1", "slider keydown -1 39 0", "slider scroll",
                              "slider change -1", "slider keyup -1 39 0"}));
}

TEST_F(ControlsTest, ImagesTakeThePictureSizeUnlessStretched) {
  Image icon(&form, QStringLiteral("IconImage"), 24);
  icon.Move(120, 150, 600, 600);
  QPixmap picture(16, 12);
  picture.fill(Qt::red);
  icon.SetPicture(picture);
  EXPECT_FLOAT_EQ(icon.Width(), 240);
  EXPECT_FLOAT_EQ(icon.Height(), 180);
  icon.SetStretch(true);
  icon.Move(120, 150, 600, 600);
  EXPECT_FLOAT_EQ(icon.Width(), 600);
  icon.SetStretch(false);  // switching stretching off returns to the picture's size
  EXPECT_FLOAT_EQ(icon.Width(), 240);
  EXPECT_FALSE(icon.LoadPicture(QStringLiteral("/nonexistent/check_1.jpg")));
  EXPECT_EQ(icon.Picture().size(), QSize(16, 12));
}

}  // namespace
}  // namespace sundrel
