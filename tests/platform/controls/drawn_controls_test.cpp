// Drawn controls: arrays, sizes, painting and mouse input through their picture box, on an
// offscreen window.
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

#include <functional>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <QTest>
#include <string>
#include <vector>

#include "platform/controls/drawn_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/shape.h"

namespace sundrel {
namespace {

// Gives the window tests a shown form of 400 by 300 pixels, filled by one white picture box, and a
// log of what the mouse does. Positions and sizes on controls count 15 units to a pixel, so 6000
// by 4500 fills it. Presses that reach the box itself are logged from the start; those on an
// array's elements are logged once Watch has been given that array's events. Tests change
// controls, then read colours through PixelAt or compare the log, whose order is the order of the
// signals.
struct Page {
  Form form{"Form1"};
  DrawnPictureBox* box = nullptr;
  std::vector<std::string> log;

  Page() {
    form.Move(0, 0, 6000, 4500);
    box = new DrawnPictureBox(&form, "AllWordMainPicture");
    box->Move(0, 0, 6000, 4500);
    box->SetBackColor(RGB(255, 255, 255));
    // The lambda keeps this Page's address, so a Page has to stay where it was built; a test that
    // needs to end one early holds it by pointer.
    QObject::connect(box, &Control::MouseDown, [this](int, int b, int, float, float) {
      log.push_back("box down " + std::to_string(b));
    });
    form.show();
  }
  // One connection serves a whole array, because the signals carry the element's index; elements
  // added after this call are logged too. The lambdas hold their own copy of who, so a temporary
  // string is fine. A press is logged as who, index, button, x and y, with x and y cut to whole
  // numbers.
  void Watch(DrawnEvents& events, const std::string& who) {
    QObject::connect(&events, &DrawnEvents::MouseDown, [=, this](int i, int b, int, float x, float y) {
      log.push_back(who + " down " + std::to_string(i) + " " + std::to_string(b) + " " +
                    std::to_string(int(x)) + " " + std::to_string(int(y)));
    });
    QObject::connect(&events, &DrawnEvents::MouseUp, [=, this](int i, int, int, float, float) {
      log.push_back(who + " up " + std::to_string(i));
    });
    QObject::connect(&events, &DrawnEvents::Click,
                     [=, this](int i) { log.push_back(who + " click " + std::to_string(i)); });
    QObject::connect(&events, &DrawnEvents::DblClick,
                     [=, this](int i) { log.push_back(who + " dblclick " + std::to_string(i)); });
  }
  // The grab paints the box there and then, so a change made just before is in the image without
  // waiting for the event loop. x and y are pixels here, not the 15-to-a-pixel units that Move
  // takes.
  QColor PixelAt(int x, int y) { return box->grab().toImage().pixelColor(x, y); }
};

TEST(DrawnArrayTest, ElementsComeFromTheTemplateAndStay) {
  Page page;
  DrawnArray<DrawnLabel> labels("AllWordTextLabel");
  DrawnLabel* model = labels.Add(0, page.box);
  model->Move(100, 200, 900, 300);
  model->SetCaption("model");
  model->SetForeColor(RGB(1, 2, 3));
  model->SetFont(FontSpec{QStringLiteral("Times New Roman"), 14.25f});
  // An index already in use gives null, and the template under it is left as it was.
  EXPECT_EQ(labels.Add(0, page.box), nullptr);

  // Index 3 is loaded while 1 and 2 stay missing, so the array has a gap: Count gives 2 elements,
  // UBound gives 3, and 2 serves below as the missing index.
  ASSERT_TRUE(labels.Load(3));
  EXPECT_FALSE(labels.Load(3)) << "an element that exists is not loaded again";
  DrawnLabel& three = labels(3);
  // A loaded element starts hidden, whatever else it takes from the template; code that loads one
  // has to show it.
  EXPECT_FALSE(three.Visible());
  EXPECT_EQ(three.Caption(), "model");
  EXPECT_EQ(three.CaptionFirst(), u'm');
  EXPECT_EQ(three.Left(), 100);
  EXPECT_EQ(three.ForeColor(), RGB(1, 2, 3));
  EXPECT_EQ(three.FontSize(), 14.25f);
  EXPECT_EQ(three.Index(), 3);
  EXPECT_EQ(three.Container(), page.box);
  EXPECT_EQ(labels.Count(), 2);
  EXPECT_EQ(labels.UBound(), 3);
  // Square brackets give null for a missing index, while round brackets give a reference that can
  // be used without a check.
  EXPECT_EQ(labels[2], nullptr);
  // A missing element is a stand-in that takes changes and shows nothing.
  labels(2).SetCaption("lost");
  labels(2).SetVisible(true);
  EXPECT_EQ(labels(2).Caption(), "");
  EXPECT_EQ(labels(2).CaptionFirst(), QChar());
  three.SetCaption(QStringLiteral("#tail"));
  EXPECT_EQ(three.CaptionFirst(), u'#');
  three.SetCaption(QString());
  // An empty caption has no first character and gives a null QChar, so callers need no length
  // check.
  EXPECT_EQ(three.CaptionFirst(), QChar());
  EXPECT_FALSE(labels.Exists(2));
  // An index too high for the array is refused with false, even though the template is there to
  // copy.
  EXPECT_FALSE(labels.Load(40000));
}

// Every property of a control that a statement can set, as text to compare: the shared ones and
// those of its kind. A label and a line read alike windowed and drawn.
template <typename T>
concept LabelKind = std::same_as<T, Label> || std::same_as<T, DrawnLabel>;
template <typename T>
concept LineKind = std::same_as<T, Line> || std::same_as<T, DrawnLine>;

// The separator keeps neighbouring values apart: without it 1 and 23 would read the same as 12 and
// 3. Name, index and container are left out on purpose of comparison, since two elements that
// agree in all else still differ in those.
std::string SharedState(const ControlProperties& c) {
  return (QStringList{QString::number(c.Left()), QString::number(c.Top()), QString::number(c.Width()),
                      QString::number(c.Height()), QString::number(c.Visible()), QString::number(c.Enabled()),
                      QString::number(c.ForeColor()), QString::number(c.BackColor()), c.FontName(),
                      QString::number(c.FontSize()), QString::number(c.FontBold()), QString::number(c.FontItalic()),
                      QString::number(c.FontUnderline()), c.ToolTipText(), c.Tag(), QString::number(c.MousePointer())})
      .join(u'|')
      .toStdString();
}
template <LabelKind T>
std::string State(const T& c) {
  // The first character is added next to the caption it comes from, so a caption that is reset or
  // copied without it shows as a difference.
  return SharedState(c) + c.Caption().toStdString() + std::to_string(c.CaptionFirst().unicode()) +
         std::to_string(c.AutoSize()) + std::to_string(c.WordWrap()) +
         std::to_string(c.Alignment()) + std::to_string(c.BackStyle()) + std::to_string(c.BorderStyle());
}
// Only whether there is a picture is compared, not which one, so two different pictures give the
// same text.
std::string State(const DrawnImage& c) {
  return SharedState(c) + std::to_string(c.Picture().isNull()) + std::to_string(c.Stretch());
}
template <LineKind T>
std::string State(const T& c) {
  return SharedState(c) + std::to_string(c.X1()) + std::to_string(c.Y1()) + std::to_string(c.X2()) +
         std::to_string(c.Y2()) + std::to_string(c.BorderColor()) + std::to_string(c.BorderWidth()) +
         std::to_string(c.BorderStyle());
}
// The context menu switch is part of this text although a copy does not carry it over; a test that
// compares a copy has to set it by hand first.
std::string State(const DrawnTextBox& c) {
  return SharedState(c) + c.Text().toStdString() + std::to_string(c.BorderStyle()) + std::to_string(c.Locked()) +
         std::to_string(c.NoContextMenu());
}

// A new property needs a line both here and in SharedState, with a value unlike a new control's. A
// value equal to the default would hide a reset or a copy that leaves the property out.
void SetShared(ControlProperties& c) {
  c.Move(11, 22, 333, 444);
  c.SetVisible(false);
  c.SetEnabled(false);
  c.SetForeColor(RGB(1, 2, 3));
  c.SetBackColor(RGB(4, 5, 6));
  c.SetFont(FontSpec{QStringLiteral("Arial"), 20, true, true, true});
  c.SetToolTipText(QStringLiteral("tip"));
  c.SetTag(QStringLiteral("tag"));
  c.SetMousePointer(vbCustom);
}
template <LabelKind T>
void SetEverything(T& c) {
  c.SetCaption(QStringLiteral("lost"));
  c.SetWordWrap(true);
  c.SetAutoSize(true);
  c.SetAlignment(2);
  c.SetBackStyle(0);
  c.SetBorderStyle(1);
  SetShared(c);
}
// The picture is there to turn isNull from true to false in State; it is filled because a new
// QPixmap of a given size has undefined contents.
void SetEverything(DrawnImage& c) {
  QPixmap picture(4, 4);
  picture.fill(Qt::red);
  c.SetPicture(picture);
  c.SetStretch(true);
  SetShared(c);
}
// The ends stay at 1, 2, 3 and 4 through the Move in SetShared, because a line refuses a place and
// size. The style and width are within the ranges a line accepts, otherwise they would change
// nothing.
template <LineKind T>
void SetEverything(T& c) {
  c.SetX1(1);
  c.SetY1(2);
  c.SetX2(3);
  c.SetY2(4);
  c.SetBorderColor(RGB(7, 8, 9));
  c.SetBorderWidth(3);
  c.SetBorderStyle(2);
  SetShared(c);
}
void SetEverything(DrawnTextBox& c) {
  c.SetText(QStringLiteral("lost"));
  c.SetBorderStyle(0);
  c.SetLocked(true);
  c.SetNoContextMenu(true);
  SetShared(c);
}

// The fixture is empty: it only carries the type, so that each test body runs once for every type
// in the list, as TypeParam.
template <typename T>
class StandInTest : public ::testing::Test {};
using DrawnKinds = ::testing::Types<DrawnLabel, DrawnImage, DrawnLine, DrawnTextBox>;
TYPED_TEST_SUITE(StandInTest, DrawnKinds);

// Every missing index gives the one stand-in, which reads as a new detached element whatever a
// miss before wrote into it, and is never shown nor joins the array.
TYPED_TEST(StandInTest, AMissReadsNothingAnEarlierMissWrote) {
  Page page;
  DrawnArray<TypeParam> array("T");
  array.Add(0, page.box);
  const TypeParam fresh(nullptr, "T", -1);
  TypeParam& first = array(5);
  EXPECT_EQ(State(first), State(fresh)) << "the first miss";
  EXPECT_EQ(first.Container(), nullptr);
  EXPECT_EQ(first.Index(), -1);
  SetEverything(first);
  ASSERT_NE(State(first), State(fresh)) << "every property was set";
  // Covers the same missing index again, another one, one that is too high and a negative one.
  // Each round writes everything again, so the next round has something to clear.
  for (int index : {5, 6, 40000, -1}) {
    SCOPED_TRACE(index);
    // The lookup itself does the clearing, so a reference kept from an earlier miss, such as
    // first, also reads as new after this line.
    TypeParam& again = array(index);
    EXPECT_EQ(&again, &first) << "made once";
    EXPECT_EQ(State(again), State(fresh));
    SetEverything(again);
  }
  array(7).SetVisible(true);
  EXPECT_EQ(array.Count(), 1);
  EXPECT_EQ(array[5], nullptr);
  EXPECT_EQ(page.box->DrawnControls().size(), 1u) << "the stand-in is not in the picture box";
}

// The elements of an array and their template keep apart whatever each is given after a load, also
// the font, tool tip, tag and pointer that they take over alike; an element loaded later takes the
// template's values as they are then.
TEST(DrawnArrayTest, WhatAnElementIsGivenStaysItsOwn) {
  struct Change {
    const char* what;
    std::function<void(ControlProperties&)> give;
  };
  const Change changes[] = {
      {"font size", [](ControlProperties& c) { c.SetFontSize(20); }},
      {"font name", [](ControlProperties& c) { c.SetFontName(QStringLiteral("Arial")); }},
      {"bold", [](ControlProperties& c) { c.SetFontBold(true); }},
      {"whole font", [](ControlProperties& c) { c.SetFont(FontSpec{QStringLiteral("Arial"), 7.5f, false, true}); }},
      {"tool tip", [](ControlProperties& c) { c.SetToolTipText(QStringLiteral("tip")); }},
      {"tag", [](ControlProperties& c) { c.SetTag(QStringLiteral("tag")); }},
      {"pointer", [](ControlProperties& c) { c.SetMousePointer(vbCustom); }},
  };
  // A new page and array for each change keep one change from colouring the next comparison.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Page page;
    DrawnArray<DrawnLabel> labels("AllWordTextLabel");
    DrawnLabel* model = labels.Add(0, page.box);
    // Loaded elements come hidden and SharedState includes Visible, so the template is hidden as
    // well; otherwise it could not equal its copies.
    model->SetVisible(false);
    model->SetFont(FontSpec{QStringLiteral("Times New Roman"), 14.25f});
    ASSERT_TRUE(labels.Load(1) && labels.Load(2));
    const std::string plain = SharedState(labels(0));
    // Template and copies start out equal, so a later difference can only come from the change
    // given.
    ASSERT_EQ(SharedState(labels(1)), plain);
    change.give(labels(1));
    const std::string given = SharedState(labels(1));
    EXPECT_NE(given, plain);
    EXPECT_EQ(SharedState(labels(0)), plain) << "the template";
    EXPECT_EQ(SharedState(labels(2)), plain) << "another element";
    // The template now gets the same change that element 1 got. Element 2 was loaded before and
    // has to stay plain, while element 3, loaded next, has to read exactly as element 1 does.
    change.give(labels(0));
    EXPECT_EQ(SharedState(labels(2)), plain) << "an element loaded before the template changed";
    ASSERT_TRUE(labels.Load(3));
    EXPECT_EQ(SharedState(labels(3)), given) << "an element loaded after";
    EXPECT_EQ(labels(3).Name(), QStringLiteral("AllWordTextLabel"));
  }
}

// A copy (the load of an array element from its template) takes every property of its source but
// its name, index and Visible flag, windowed or drawn alike; a text box's edit-menu switch is each
// box's own too.
template <typename T>
class CopyTest : public ::testing::Test {};
using CopiedKinds = ::testing::Types<Label, DrawnLabel, Line, DrawnLine, DrawnImage, DrawnTextBox>;
TYPED_TEST_SUITE(CopyTest, CopiedKinds);

TYPED_TEST(CopyTest, ACopyTakesEveryPropertyOfItsSource) {
  Page page;
  TypeParam source(page.box, "Source", 1);
  SetEverything(source);
  TypeParam copy(page.box, "Copy", 2);
  // CopyFrom leaves Visible alone, and SetEverything has hidden the source, so the copy is hidden
  // by hand to make the two states comparable.
  copy.SetVisible(false);
  // Of the copied types only those with this switch compile the call, and the others skip it. It
  // is set by hand because CopyFrom does not take it over.
  if constexpr (requires { copy.SetNoContextMenu(true); }) copy.SetNoContextMenu(source.NoContextMenu());
  // Checked before the copy, so that the equality after it is the work of CopyFrom and not of two
  // controls that were alike from the start.
  ASSERT_NE(State(copy), State(source)) << "every property was set";
  copy.CopyFrom(source);
  EXPECT_EQ(State(copy), State(source));
  EXPECT_EQ(copy.Name(), "Copy");
  EXPECT_EQ(copy.Index(), 2);
}

TEST(DrawnLabelTest, AutoSizeMeasuresAsALabelDoes) {
  Page page;
  DrawnArray<DrawnLabel> labels("T");
  DrawnLabel& drawn = *labels.Add(0, page.box);
  // This label lives on the stack with the box as its parent, so it is declared after page and
  // goes before it; a Qt parent deletes the children it still has.
  Label real(page.box, "R");
  for (auto* font : {"Times New Roman", "宋体"}) {
    const FontSpec spec{QString::fromUtf8(font), 14.25f};
    drawn.SetFont(spec);
    real.SetFont(spec);
    // The captions cover a trailing blank, no text, mixed scripts, a two-character line break and
    // a text wider than the label's 60 pixels.
    for (const char* caption : {"Hello", ", ", "", "新单词 words", "two\r\nlines", "a caption long enough to wrap"}) {
      for (const bool wrap : {false, true}) {
        for (const int border : {0, 1}) {
          SCOPED_TRACE(::testing::Message() << caption << " wrap " << wrap << " border " << border);
          // AutoSize changed the width in the round before, so each round sets it back to 900, or
          // 60 pixels, the width a wrapping caption is to be broken at.
          for (auto* label : std::initializer_list<ControlProperties*>{&drawn, &real}) label->SetWidth(900);
          drawn.SetAutoSize(false);
          real.SetAutoSize(false);
          drawn.SetWordWrap(wrap);
          real.SetWordWrap(wrap);
          drawn.SetBorderStyle(border);
          real.SetBorderStyle(border);
          drawn.SetCaption(QString::fromUtf8(caption));
          real.SetCaption(QString::fromUtf8(caption));
          // AutoSize goes on last, when wrap, border and caption are all in place, so both labels
          // measure the same finished state.
          drawn.SetAutoSize(true);
          real.SetAutoSize(true);
          EXPECT_EQ(drawn.Width(), real.Width());
          EXPECT_EQ(drawn.Height(), real.Height());
        }
      }
    }
  }
  // With AutoSize off the size stays as set.
  drawn.SetAutoSize(false);
  drawn.SetWidth(15);
  drawn.SetCaption("a long caption that is not measured");
  EXPECT_EQ(drawn.Width(), 15);
}

TEST(CaptionSizeTest, LinesWrappingAndTheFrameMakeTheSize) {
  const QFont font = ToQFont(FontSpec{QStringLiteral("Times New Roman"), 12.0f});
  const QFontMetrics metrics(font);
  const QFontMetricsF exact(font);
  const int line = metrics.height();
  // A line is as wide as its exact advance, rounded up to the next whole pixel.
  const QSize one = CaptionSizeInPixels(font, "Hello", false, 0, 0);
  // Without wrapping the width passed in sets no limit: 0 is given here and the text still gets
  // its full advance.
  EXPECT_EQ(one, QSize(static_cast<int>(std::ceil(exact.horizontalAdvance("Hello"))), line));
  // Every line break adds a line; the widest line gives the width.
  EXPECT_EQ(CaptionSizeInPixels(font, "Hello\nHello world", false, 0, 0),
            QSize(static_cast<int>(std::ceil(exact.horizontalAdvance("Hello world"))), line + metrics.lineSpacing()));
  // All three kinds of line break become one newline, so a carriage return with a line feed counts
  // as one break and not two.
  for (const char* caption : {"a\rb", "a\r\nb", "a\nb"}) EXPECT_EQ(CaptionDisplayText(caption), "a\nb") << caption;
  // A frame adds its two pixels each way.
  EXPECT_EQ(CaptionSizeInPixels(font, "Hello", false, 0, 2), one + QSize(2, 2));
  // A wrapping caption keeps the width it is given and grows downwards; an empty one is a line high.
  const QString words = QStringLiteral("many short words ").repeated(8);
  // The eight repeats come to 136 characters, far more than 120 pixels can hold on a line. The
  // height is checked only as at least four lines, since the exact breaks depend on the font
  // found.
  const QSize wrapped = CaptionSizeInPixels(font, words, true, 120, 0);
  EXPECT_EQ(wrapped.width(), 120);
  EXPECT_GE(wrapped.height(), 4 * line);
  EXPECT_EQ(CaptionSizeInPixels(font, words, true, 120, 2).width(), 120) << "the frame is inside the width";
  EXPECT_EQ(CaptionSizeInPixels(font, "", true, 120, 0), QSize(120, line));
}

// The property rules are one for the window's controls and the drawn ones: the same sets give
// the same values, refusals included.
template <typename T>
class SharedPropertiesTest : public ::testing::Test {};
using LabelKinds = ::testing::Types<Label, DrawnLabel>;
TYPED_TEST_SUITE(SharedPropertiesTest, LabelKinds);

TYPED_TEST(SharedPropertiesTest, SetsAndRefusalsGiveTheSameValues) {
  Page page;
  TypeParam label(page.box, "Label1", 7);
  EXPECT_EQ(label.Name(), "Label1");
  EXPECT_EQ(label.Index(), 7);
  EXPECT_EQ(label.Container(), page.box);
  label.Move(100, 200, 900, 300);
  label.SetWidth(-1);
  label.SetHeight(-15);
  // The parts of a move are judged one by one: left 50, top 60 and height 450 are taken, and only
  // the width of -1 is dropped, which leaves the 900 set before.
  label.Move(50, 60, -1, 450);
  EXPECT_EQ(std::vector<float>({label.Left(), label.Top(), label.Width(), label.Height()}),
            std::vector<float>({50, 60, 900, 450}))
      << "a negative size is refused, alone or in a move";

  // 16777216 is one more than the highest colour, 255 in all three parts. The setter answers false
  // and the colour stays.
  EXPECT_FALSE(label.SetForeColor(16777216));
  EXPECT_FALSE(label.SetBackColor(-1));
  EXPECT_TRUE(label.SetForeColor(RGB(1, 2, 3)));
  EXPECT_EQ(label.ForeColor(), RGB(1, 2, 3));
  // The background was only given a refused value, so this is still the colour a new label has.
  EXPECT_EQ(label.BackColor(), RGB(240, 240, 240));

  label.SetFontName(QStringLiteral("Arial"));
  label.SetFontSize(0);
  label.SetFontSize(10.5f);
  label.SetFontBold(true);
  label.SetFontItalic(true);
  label.SetFontUnderline(true);
  FontSpec expected{QStringLiteral("Arial"), 10.5f, true, true, true};
  // Each single setter changes its own part of the font and keeps the rest, so five calls build up
  // the whole.
  EXPECT_EQ(label.Font(), expected);
  EXPECT_TRUE(label.FontItalic());
  EXPECT_TRUE(label.FontUnderline());
  label.SetFont(FontSpec{QStringLiteral("Arial"), -2.0f});
  EXPECT_EQ(label.Font(), expected) << "a font of no size is refused whole";

  label.SetEnabled(false);
  label.SetVisible(false);
  label.SetTag(QStringLiteral("t"));
  label.SetToolTipText(QStringLiteral("tip"));
  label.SetMousePointer(vbCustom);
  EXPECT_FALSE(label.Enabled());
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(label.Tag(), "t");
  EXPECT_EQ(label.ToolTipText(), "tip");
  EXPECT_EQ(label.MousePointer(), vbCustom);
}

// A label's own styles: a value outside a style's range is refused and the label keeps its own.
TYPED_TEST(SharedPropertiesTest, AStyleOutsideItsRangeIsRefused) {
  Page page;
  TypeParam label(page.box, "Label1", 7);
  label.SetAlignment(2);
  label.SetBackStyle(0);
  label.SetBorderStyle(1);
  // Alignment runs from 0 to 2 and the two other styles from 0 to 1; the values tried lie just
  // outside each end.
  for (const int bad : {-1, 3}) label.SetAlignment(bad);
  for (const int bad : {-1, 2}) {
    label.SetBackStyle(bad);
    label.SetBorderStyle(bad);
  }
  EXPECT_EQ(label.Alignment(), 2);
  EXPECT_EQ(label.BackStyle(), 0);
  EXPECT_EQ(label.BorderStyle(), 1);
}

// A line's own values, windowed or drawn alike: no colour number, a width below one pixel and a
// style outside 0 to 6 are refused and the line keeps what it had.
template <typename T>
class LinePropertiesTest : public ::testing::Test {};
using LineKinds = ::testing::Types<Line, DrawnLine>;
TYPED_TEST_SUITE(LinePropertiesTest, LineKinds);

TYPED_TEST(LinePropertiesTest, ValuesOutsideTheirRangesAreRefused) {
  Page page;
  TypeParam line(page.box, "Line1", 1);
  ASSERT_TRUE(line.SetBorderColor(RGB(1, 2, 3)));
  line.SetBorderWidth(3);
  line.SetBorderStyle(6);
  // The answer tells whether the number is a colour at all, not whether the line changed, as the
  // last check of this test shows.
  for (const qint64 bad : {qint64{-1}, qint64{16777216}}) EXPECT_FALSE(line.SetBorderColor(bad)) << bad;
  for (const int bad : {0, -2}) line.SetBorderWidth(bad);
  for (const int bad : {-1, 7}) line.SetBorderStyle(bad);
  EXPECT_EQ(line.BorderColor(), RGB(1, 2, 3));
  EXPECT_EQ(line.BorderWidth(), 3);
  EXPECT_EQ(line.BorderStyle(), 6);
  EXPECT_TRUE(line.SetBorderColor(RGB(1, 2, 3))) << "the colour it has is a colour";
}

// A line has no place and size: a place or size set on it is refused and leaves its ends as they
// were, and its ends alone say which pixels it covers.
TYPED_TEST(LinePropertiesTest, APlaceOrSizeLeavesItsEnds) {
  Page page;
  TypeParam line(page.box, "Line1", 1);
  line.SetEnds(300, 600, 1500, 600);
  line.SetBorderWidth(1);
  const auto ends = [&] { return std::vector<float>{line.X1(), line.Y1(), line.X2(), line.Y2()}; };
  const std::vector<float> set{300, 600, 1500, 600};
  line.SetLeft(45);
  line.SetTop(45);
  line.SetWidth(45);
  line.SetHeight(45);
  // Move is tried with and without a size, since both forms have to leave the ends alone.
  line.Move(45, 45);
  line.Move(45, 45, 45, 45);
  EXPECT_EQ(ends(), set);
  line.SetY2(900);
  // X1 already is 300; setting it again must not disturb the Y2 changed just before.
  line.SetX1(300);
  EXPECT_EQ(ends(), (std::vector<float>{300, 600, 1500, 900}));
  // 20 to 100 pixels across, 40 to 60 down, with a pixel of margin for the pen.
  const QRect covered = QRect(QPoint(19, 39), QPoint(101, 61));
  // A QRect made from two points includes both, so the expected area is 83 by 23 pixels. The drawn
  // line has no widget geometry and gives its area through PixelRect, and the branch for the other
  // type is not compiled.
  if constexpr (std::same_as<TypeParam, DrawnLine>) {
    EXPECT_EQ(line.PixelRect(), covered);
  } else {
    EXPECT_EQ(line.geometry(), covered);
  }
}

TEST(DrawnPictureBoxTest, PaintsItsDrawnControlsInZOrder) {
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  DrawnArray<DrawnLabel> labels("T");
  DrawnLabel& red = *labels.Add(1, page.box);
  // In pixels red covers 20 to 120 across and blue 60 to 160, both from 20 to 60 down. So x 30 is
  // red alone, 80 lies in both and 120 is the first column past red.
  red.Move(300, 300, 1500, 600);
  red.SetBackColor(RGB(255, 0, 0));
  DrawnLabel& blue = *labels.Add(2, page.box);
  blue.Move(900, 300, 1500, 600);
  blue.SetBackColor(RGB(0, 0, 255));
  DrawnArray<DrawnLine> lines("L");
  DrawnLine& line = *lines.Add(1, page.box);
  line.SetX1(300);
  line.SetY1(1500);
  line.SetX2(3000);
  line.SetY2(1500);
  line.SetBorderColor(RGB(0, 128, 0));

  EXPECT_EQ(page.PixelAt(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(page.PixelAt(80, 30), QColor(0, 0, 255)) << "the later element is in front";
  EXPECT_EQ(page.PixelAt(100, 100), QColor(0, 128, 0));
  // ZOrder with 0 brings the element to the front, ahead of blue, which was added later.
  red.ZOrder(0);
  EXPECT_EQ(page.PixelAt(80, 30), QColor(255, 0, 0));
  red.SetBackStyle(0);
  EXPECT_EQ(page.PixelAt(30, 30), QColor(255, 255, 255)) << "a transparent label shows the page";
  blue.SetVisible(false);
  EXPECT_EQ(page.PixelAt(120, 30), QColor(255, 255, 255));
}

// A filled shape in a drawn picture box is the text area behind the drawn words: its fill lies under
// them, its border and the box's own colour around it, and a new fill colour shows at once.
TEST(DrawnPictureBoxTest, AFilledShapeLiesBehindTheDrawnControls) {
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  Shape area(page.box, QStringLiteral("ModeShape"), 8);
  // In pixels the area covers 10 to 210 across and 10 to 110 down, and the word 40 to 100 across
  // and 40 to 60 down. That makes (10, 10) the area's corner, on its border, and (50, 50) a point
  // in the word.
  area.Move(150, 150, 3000, 1500);
  area.SetFillStyle(0);
  area.SetFillColor(RGB(199, 237, 204));
  area.SetBorderColor(RGB(190, 204, 224));
  DrawnArray<DrawnLabel> labels("ClickWordLabel");
  DrawnLabel& word = *labels.Add(1, page.box);
  word.Move(600, 600, 900, 300);
  word.SetBackColor(RGB(0, 0, 255));

  EXPECT_EQ(page.PixelAt(50, 50), QColor(0, 0, 255)) << "the word over the text area";
  EXPECT_EQ(page.PixelAt(20, 20), QColor(199, 237, 204)) << "the text area around it";
  EXPECT_EQ(page.PixelAt(10, 10), QColor(190, 204, 224)) << "the area's border";
  EXPECT_EQ(page.PixelAt(5, 5), QColor(255, 255, 255)) << "the box outside the area";
  word.SetBackStyle(0);
  // The word has no caption, so with a transparent back nothing of it is left at this point.
  EXPECT_EQ(page.PixelAt(50, 50), QColor(199, 237, 204)) << "a transparent word shows the area";
  area.SetFillColor(RGB(241, 245, 251));
  EXPECT_EQ(page.PixelAt(50, 50), QColor(241, 245, 251));
  area.SetVisible(false);
  EXPECT_EQ(page.PixelAt(50, 50), QColor(255, 255, 255));
}

TEST(DrawnPictureBoxTest, MouseInputGoesToTheTopmostDrawnControl) {
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  DrawnArray<DrawnLabel> labels("T");
  // The events belong to the array and not to an element, so they can be watched while the array
  // is still empty.
  page.Watch(labels.Events(), "label");
  labels.Add(0, page.box)->SetVisible(false);
  for (int i = 1; i <= 2; ++i) {
    labels.Load(i);
    // In pixels label 1 covers 20 to 120 across and label 2 covers 60 to 160, both from 20 to 60
    // down, so they overlap from 60 to 120.
    labels(i).Move(300 + 600 * (i - 1), 300, 1500, 600);
    labels(i).SetVisible(true);
  }
  DrawnArray<DrawnLine> lines("L");
  // The line is added last and runs through the clicked point at 30 pixels down, yet the labels
  // have to get the mouse: a line takes none.
  DrawnLine& line = *lines.Add(1, page.box);
  line.SetX1(0);
  line.SetY1(450);
  line.SetX2(6000);
  line.SetY2(450);

  QTest::mouseClick(page.box, Qt::LeftButton, {}, QPoint(70, 30));  // over both, and the line
  // The position is relative to the element, in its units: 70 pixels are 1050, less label 2's left
  // of 900, gives 150, and 30 pixels are 450, less its top of 300, gives 150. No box entry
  // appears, because the element takes the press.
  EXPECT_EQ(page.log, (std::vector<std::string>{"label down 2 1 150 150", "label up 2", "label click 2"}));
  page.log.clear();
  labels(1).ZOrder(0);
  QTest::mouseClick(page.box, Qt::RightButton, {}, QPoint(70, 30));
  // With label 1 in front the same point is 1050 less 300, or 750 across. The right button counts
  // as 2 and gives a press and a release but no click.
  EXPECT_EQ(page.log, (std::vector<std::string>{"label down 1 2 750 150", "label up 1"}));
  page.log.clear();
  QTest::mouseDClick(page.box, Qt::LeftButton, {}, QPoint(25, 25));
  // A double click also sends the presses and releases around it, so the log is searched for the
  // one entry and not compared whole.
  EXPECT_NE(std::find(page.log.begin(), page.log.end(), "label dblclick 1"), page.log.end());
  page.log.clear();

  // Hidden and disabled elements let the mouse through to the picture box.
  labels(1).SetVisible(false);
  labels(2).SetEnabled(false);
  QTest::mousePress(page.box, Qt::LeftButton, {}, QPoint(70, 30));
  QTest::mouseRelease(page.box, Qt::LeftButton, {}, QPoint(70, 30));
  EXPECT_EQ(page.log, (std::vector<std::string>{"box down 1"}));
  page.log.clear();
  // This point lies outside both labels, so the box gets the press with no element to pass over.
  QTest::mousePress(page.box, Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_EQ(page.log, (std::vector<std::string>{"box down 1"}));
}

TEST(DrawnPictureBoxTest, AnAutoSizedElementIsPaintedAndHitAtItsCaptionsSize) {
  // Its size is worked out when first needed: by the paint and the hit test alike, with no read
  // of Width or Height before them.
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  DrawnArray<DrawnLabel> labels("T");
  page.Watch(labels.Events(), "label");
  DrawnLabel& label = *labels.Add(1, page.box);
  // One pixel by one is the size given, so a hit or a painted pixel further out can only come from
  // the measured caption.
  label.Move(0, 0, 15, 15);
  label.SetBackColor(RGB(255, 0, 0));
  label.SetFont(FontSpec{QStringLiteral("DejaVu Sans"), 14.25f});
  label.SetAutoSize(true);
  label.SetCaption(QStringLiteral("Hello, world"));
  // The expected size is worked out without asking the label for its own, which would make it
  // measure before the paint does. Wrapping is off, so the width of 1 passed here sets no limit.
  const QSize size = CaptionSizeInPixels(ToQFont(label.Font()), label.Caption(), false, 1, 0);
  // The last check needs this: a width of 300 covers pixels 0 to 19, and a caption wider than 20
  // pixels puts the tested pixel at 20 or beyond.
  ASSERT_GT(size.width(), 20);
  const QImage image = page.box->grab().toImage();
  EXPECT_EQ(image.pixelColor(size.width() - 1, size.height() - 1), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(size.width() + 1, 1), QColor(255, 255, 255));
  QTest::mouseClick(page.box, Qt::LeftButton, {}, QPoint(size.width() - 2, size.height() - 2));
  // The label sits at the box's corner, so the position logged is simply the clicked pixel times
  // 15.
  EXPECT_EQ(page.log, (std::vector<std::string>{"label down 1 1 " + std::to_string((size.width() - 2) * 15) + " " +
                                                     std::to_string((size.height() - 2) * 15),
                                                 "label up 1", "label click 1"}));
  // A width set after the caption stays.
  label.SetCaption(QStringLiteral("Hello, world, hello"));
  // The new caption has not been measured yet when the width is set; the measuring still due must
  // not overwrite the 300.
  label.SetWidth(300);
  EXPECT_EQ(label.Width(), 300);
  EXPECT_EQ(page.box->grab().toImage().pixelColor(size.width() - 1, 1), QColor(255, 255, 255));
}

TEST(DrawnTextBoxTest, CharacterUnderThePointer) {
  Page page;
  DrawnArray<DrawnTextBox> boxes("Text2");
  DrawnTextBox& box = *boxes.Add(1, page.box);
  box.SetFont(FontSpec{QStringLiteral("Times New Roman"), 14.25f});
  box.SetText("Hello world");
  box.Move(0, 0, 4000, 330);
  EXPECT_EQ(box.CharFromPos(0, 100), 0);
  // Past the end of the text the answer is its length, 11 for "Hello world", and not the index of
  // the last character.
  EXPECT_EQ(box.CharFromPos(3990, 100), 11);
  int previous = 0;
  // The pointer moves right in steps of 4 pixels, and the index may stay or grow but never fall
  // back. The exact places are left open, as they depend on the font.
  for (float x = 0; x < 3000; x += 60) {
    const int at = box.CharFromPos(x, 100);
    EXPECT_GE(at, previous);
    previous = at;
  }
  EXPECT_GT(previous, 5);
}

TEST(DrawnPictureBoxTest, ElementsAndTheirBoxMayGoInEitherOrder) {
  auto page = std::make_unique<Page>();
  auto labels = std::make_unique<DrawnArray<DrawnLabel>>("T");
  labels->Add(0, page->box);
  labels->Load(1);
  labels->Load(2);
  EXPECT_EQ(page->box->DrawnControls().size(), 3u);
  // Elements that go first have to take themselves off the box's list, or the box would later
  // paint and hit-test controls that are gone.
  labels.reset();
  EXPECT_TRUE(page->box->DrawnControls().empty());

  labels = std::make_unique<DrawnArray<DrawnLabel>>("T");
  labels->Add(0, page->box);
  labels->Load(1);
  // Now the box goes first while the array still holds its elements; changing or showing one
  // afterwards must not reach for the destroyed box.
  page.reset();
  (*labels)(1).SetCaption("after its page");
  (*labels)(1).SetVisible(true);
  // Loading has to work without a box as well. The template never got a caption, so element 2
  // reads empty, untouched by the text given to element 1.
  labels->Load(2);
  EXPECT_EQ((*labels)(2).Caption(), "");
}

}  // namespace
}  // namespace sundrel
