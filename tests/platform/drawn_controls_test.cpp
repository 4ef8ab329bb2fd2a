// Drawn controls: arrays, sizes, painting and mouse input through their picture box, on an
// offscreen window.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QTest>
#include <string>
#include <vector>

#include "platform/controls/drawn_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

namespace sundrel {
namespace {

// A form filled by one picture box, which the tests put their drawn elements in. Mouse events of
// the box and of each watched array go into the same log, so its entries show who received the
// input and in what order. Positions are set in units of 15 to the pixel, while the mouse points
// and PixelAt use pixels: the 6000 by 4500 box is 400 by 300 pixels.
struct Page {
  Form form{"Form1"};
  DrawnPictureBox* box = nullptr;
  std::vector<std::string> log;

  Page() {
    form.Move(0, 0, 6000, 4500);
    box = new DrawnPictureBox(&form, "AllWordMainPicture");
    box->Move(0, 0, 6000, 4500);
    box->SetBackColor(RGB(255, 255, 255));
    // Logged only when the box itself gets the press, so this entry tells that no drawn element
    // took it.
    QObject::connect(box, &Control::MouseDown, [this](int, int b, int, float, float) {
      log.push_back("box down " + std::to_string(b));
    });
    form.show();
  }
  // The handlers outlive this call, so they hold a copy of who; they reach log through this, so
  // the Page must outlive the watched events.
  void Watch(DrawnEvents& events, const std::string& who) {
    // The entry reads index, button, x, y, with x and y counted from the element's own corner.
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
  // Each call renders the box afresh, so a property change shows without waiting for a paint
  // event.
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
  // An index already taken gives null and leaves the first element in place.
  EXPECT_EQ(labels.Add(0, page.box), nullptr);

  ASSERT_TRUE(labels.Load(3));
  EXPECT_FALSE(labels.Load(3)) << "an element that exists is not loaded again";
  DrawnLabel& three = labels(3);
  // Load copies the template's caption, place, colour and font, but the new element starts hidden.
  EXPECT_FALSE(three.Visible());
  EXPECT_EQ(three.Caption(), "model");
  EXPECT_EQ(three.Left(), 100);
  EXPECT_EQ(three.ForeColor(), RGB(1, 2, 3));
  EXPECT_EQ(three.FontSize(), 14.25f);
  EXPECT_EQ(three.Index(), 3);
  EXPECT_EQ(three.Container(), page.box);
  // Indexes may have gaps: elements 0 and 3 count as two, while UBound is the highest index.
  EXPECT_EQ(labels.Count(), 2);
  EXPECT_EQ(labels.UBound(), 3);
  EXPECT_EQ(labels[2], nullptr);
  // A missing element is a stand-in that takes changes and shows nothing.
  labels(2).SetCaption("lost");
  labels(2).SetVisible(true);
  EXPECT_EQ(labels(2).Caption(), "");
  EXPECT_FALSE(labels.Exists(2));
  EXPECT_FALSE(labels.Load(40000));
}

// A real Label with the same font and caption supplies the expected size, so no font metrics are
// written into the test.
TEST(DrawnLabelTest, AutoSizeMeasuresAsALabelDoes) {
  Page page;
  DrawnArray<DrawnLabel> labels("T");
  DrawnLabel& drawn = *labels.Add(0, page.box);
  Label real(page.box, "R");
  for (auto* font : {"Times New Roman", "宋体"}) {
    const FontSpec spec{QString::fromUtf8(font), 14.25f};
    drawn.SetFont(spec);
    real.SetFont(spec);
    for (const char* caption : {"Hello", ", ", "", "新单词 words", "two\r\nlines"}) {
      // AutoSize goes off before the caption changes and on again after it, so the size compared
      // comes from switching it on.
      drawn.SetAutoSize(false);
      real.SetAutoSize(false);
      drawn.SetCaption(QString::fromUtf8(caption));
      real.SetCaption(QString::fromUtf8(caption));
      drawn.SetAutoSize(true);
      real.SetAutoSize(true);
      EXPECT_EQ(drawn.Width(), real.Width()) << caption;
      EXPECT_EQ(drawn.Height(), real.Height()) << caption;
    }
  }
  // With AutoSize off the size stays as set.
  drawn.SetAutoSize(false);
  drawn.SetWidth(15);
  drawn.SetCaption("a long caption that is not measured");
  EXPECT_EQ(drawn.Width(), 15);
}

TEST(DrawnPictureBoxTest, PaintsItsDrawnControlsInZOrder) {
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  DrawnArray<DrawnLabel> labels("T");
  DrawnLabel& red = *labels.Add(1, page.box);
  // In pixels red spans 20 to 120 across and blue 60 to 160, both 20 to 60 down. So x 30 is red
  // alone, x 80 lies in both, and x 120 is blue alone.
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
  // ZOrder(0) brings red to the front, so the shared pixel changes colour.
  red.ZOrder(0);
  EXPECT_EQ(page.PixelAt(80, 30), QColor(255, 0, 0));
  red.SetBackStyle(0);
  EXPECT_EQ(page.PixelAt(30, 30), QColor(255, 255, 255)) << "a transparent label shows the page";
  blue.SetVisible(false);
  EXPECT_EQ(page.PixelAt(120, 30), QColor(255, 255, 255));
}

TEST(DrawnPictureBoxTest, MouseInputGoesToTheTopmostDrawnControl) {
  Page page;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form));
  DrawnArray<DrawnLabel> labels("T");
  page.Watch(labels.Events(), "label");
  // Element 0 serves only as a hidden template; the loaded ones have to be shown one by one.
  labels.Add(0, page.box)->SetVisible(false);
  for (int i = 1; i <= 2; ++i) {
    labels.Load(i);
    labels(i).Move(300 + 600 * (i - 1), 300, 1500, 600);
    labels(i).SetVisible(true);
  }
  // The line is added last and runs through the clicked point, yet the labels still get the mouse:
  // lines take no input.
  DrawnArray<DrawnLine> lines("L");
  DrawnLine& line = *lines.Add(1, page.box);
  line.SetX1(0);
  line.SetY1(450);
  line.SetX2(6000);
  line.SetY2(450);

  // Pixel (70, 30) is 1050, 450 in units. Label 2 starts at 900, 300, so it reports 150, 150.
  QTest::mouseClick(page.box, Qt::LeftButton, {}, QPoint(70, 30));  // over both, and the line
  EXPECT_EQ(page.log, (std::vector<std::string>{"label down 2 1 150 150", "label up 2", "label click 2"}));
  page.log.clear();
  labels(1).ZOrder(0);
  // The right button gives down and up but no click. Label 1 is now in front and starts at x 300,
  // hence 1050 - 300 = 750.
  QTest::mouseClick(page.box, Qt::RightButton, {}, QPoint(70, 30));
  EXPECT_EQ(page.log, (std::vector<std::string>{"label down 1 2 750 150", "label up 1"}));
  page.log.clear();
  QTest::mouseDClick(page.box, Qt::LeftButton, {}, QPoint(25, 25));
  // Only the presence of the entry is checked, because a double click also logs presses and
  // releases.
  EXPECT_NE(std::find(page.log.begin(), page.log.end(), "label dblclick 1"), page.log.end());
  page.log.clear();

  // Hidden and disabled elements let the mouse through to the picture box.
  labels(1).SetVisible(false);
  labels(2).SetEnabled(false);
  QTest::mousePress(page.box, Qt::LeftButton, {}, QPoint(70, 30));
  QTest::mouseRelease(page.box, Qt::LeftButton, {}, QPoint(70, 30));
  EXPECT_EQ(page.log, (std::vector<std::string>{"box down 1"}));
  page.log.clear();
  // This point is 4500, 3750 in units, clear of both labels and the line.
  QTest::mousePress(page.box, Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_EQ(page.log, (std::vector<std::string>{"box down 1"}));
}

TEST(DrawnTextBoxTest, CharacterUnderThePointer) {
  Page page;
  DrawnArray<DrawnTextBox> boxes("Text2");
  DrawnTextBox& box = *boxes.Add(1, page.box);
  box.SetFont(FontSpec{QStringLiteral("Times New Roman"), 14.25f});
  box.SetText("Hello world");
  box.Move(0, 0, 4000, 330);
  EXPECT_EQ(box.CharFromPos(0, 100), 0);
  // A position past the end of the text gives its length, 11 here, not the last character's index.
  EXPECT_EQ(box.CharFromPos(3990, 100), 11);
  int previous = 0;
  // Steps of 4 pixels to the right must never give a smaller index.
  for (float x = 0; x < 3000; x += 60) {
    const int at = box.CharFromPos(x, 100);
    EXPECT_GE(at, previous);
    previous = at;
  }
  // Without this, a result stuck at 0 would pass the loop.
  EXPECT_GT(previous, 5);
}

TEST(DrawnPictureBoxTest, ElementsAndTheirBoxMayGoInEitherOrder) {
  auto page = std::make_unique<Page>();
  auto labels = std::make_unique<DrawnArray<DrawnLabel>>("T");
  labels->Add(0, page->box);
  labels->Load(1);
  labels->Load(2);
  EXPECT_EQ(page->box->DrawnControls().size(), 3u);
  // Elements that go first must take themselves off the box's list, or the box would keep pointers
  // to destroyed elements.
  labels.reset();
  EXPECT_TRUE(page->box->DrawnControls().empty());

  labels = std::make_unique<DrawnArray<DrawnLabel>>("T");
  labels->Add(0, page->box);
  labels->Load(1);
  // Now the box goes first. The elements live on in their array and must no longer reach for it
  // when they are changed or when another is loaded.
  page.reset();
  (*labels)(1).SetCaption("after its page");
  (*labels)(1).SetVisible(true);
  labels->Load(2);
  EXPECT_EQ((*labels)(2).Caption(), "");
}

}  // namespace
}  // namespace sundrel
