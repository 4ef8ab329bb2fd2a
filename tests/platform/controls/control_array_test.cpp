// Control arrays: element 0 as template, growth by Load, no shrinking but by Unload, and handlers
// for the whole array.
#include "platform/controls/control_array.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"

namespace sundrel {
namespace {

// Each test starts with one array whose element 0 is the template, hidden in the panel and given
// its own place, font, colours and pointer, so a property that Load fails to copy can be noticed.
class ControlArrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.Move(0, 0, 9000, 6000);
    Label* model = labels.Add(0, &panel);
    ASSERT_NE(model, nullptr);
    model->Move(390, 675, 180, 360);
    model->SetCaption(QStringLiteral("template"));
    model->SetFontName(QStringLiteral("Arial"));
    model->SetFontSize(10.5f);
    model->SetForeColor(RGB(2, 2, 2));
    model->SetBackColor(RGB(255, 255, 240));
    model->SetBackStyle(0);
    model->SetMousePointer(vbCustom);
    model->SetVisible(false);
  }

  // What the lesson loader does with a lesson of n sentences: create what is missing, fill and
  // show 1 to n, hide the rest.
  void Build(int n) {
    for (int i = 1; i <= n; ++i) {
      labels.Load(i);  // an existing element is an ignored failure
      labels(i).SetCaption(QStringLiteral("sentence %1 of %2").arg(i).arg(n));
      labels(i).SetVisible(true);
    }
    // Count() serves as one past the highest index, which holds only while the indices run from 0
    // without a gap. After Build(30) it is 31, so Build(10) hides 11 to 30.
    for (int i = n + 1; i < labels.Count(); ++i) labels(i).SetVisible(false);
  }

  // The order of these members matters at the end: the array is destroyed first, then the panel
  // its elements lie in, then the form.
  Form form{QStringLiteral("Form1")};
  PictureBox panel{&form, QStringLiteral("AllWordMainPicture")};
  ControlArray<Label> labels{QStringLiteral("SenWordLabel")};
};

TEST_F(ControlArrayTest, LoadCopiesTheTemplateHidden) {
  ASSERT_TRUE(labels.Load(1));
  // Square brackets give a pointer, null for a missing element, while round ones give a reference
  // that can be used even then. Tests that ask whether an element exists use the pointer.
  Label* element = labels[1];
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->objectName(), QStringLiteral("SenWordLabel(1)"));
  EXPECT_EQ(element->Container(), &panel);
  EXPECT_EQ(element->Caption(), QStringLiteral("template"));
  EXPECT_EQ(element->Font(), labels[0]->Font());
  EXPECT_FLOAT_EQ(element->FontSize(), 10.5f);
  EXPECT_EQ(element->ForeColor(), RGB(2, 2, 2));
  EXPECT_EQ(element->BackColor(), RGB(255, 255, 240));
  EXPECT_EQ(element->BackStyle(), 0);
  EXPECT_EQ(element->MousePointer(), vbCustom);
  EXPECT_FLOAT_EQ(element->Left(), 390);
  EXPECT_FLOAT_EQ(element->Width(), 180);
  EXPECT_FALSE(element->Visible());
  // The form is not shown in this test, so no label could be on screen anyway. isHidden() looks at
  // the element's own state and not at its parents'.
  EXPECT_TRUE(element->isHidden());
  EXPECT_EQ(element->font(), labels[0]->font());

  // The template was visible or not: a loaded element starts hidden either way.
  labels[0]->SetVisible(true);
  ASSERT_TRUE(labels.Load(2));
  EXPECT_FALSE(labels[2]->Visible());
}

TEST_F(ControlArrayTest, LoadingAnExistingIndexChangesNothing) {
  ASSERT_TRUE(labels.Load(1));
  labels(1).SetCaption(QStringLiteral("kept"));
  labels(1).SetVisible(true);
  Label* before = labels[1];
  EXPECT_FALSE(labels.Load(1));
  EXPECT_FALSE(labels.Load(0));
  EXPECT_EQ(labels[1], before);
  EXPECT_EQ(labels(1).Caption(), QStringLiteral("kept"));
  EXPECT_TRUE(labels(1).Visible());
  EXPECT_FALSE(labels.Load(-1));
  // One past 32767, the largest value of a 16-bit signed integer; together with -1 it checks both
  // ends of the range.
  EXPECT_FALSE(labels.Load(32768));
}

TEST_F(ControlArrayTest, ArraysGrowAndNeverShrink) {
  Build(30);
  EXPECT_EQ(labels.Count(), 31);
  EXPECT_EQ(labels.UBound(), 30);
  // The pointers are kept, so the comparison below shows that the elements are the same objects
  // and were not made again with equal contents.
  const std::vector<Label*> after30 = labels.Elements();

  Build(10);  // a shorter lesson: nothing made, nothing removed
  EXPECT_EQ(labels.Elements(), after30);
  EXPECT_TRUE(labels(10).Visible());
  for (int i = 11; i <= 30; ++i) {
    EXPECT_FALSE(labels(i).Visible()) << i;
    // Hiding leaves the rest of an element as it was, so the caption from the longer lesson is
    // still there.
    EXPECT_EQ(labels(i).Caption(), QStringLiteral("sentence %1 of 30").arg(i)) << i;
  }

  Build(35);
  EXPECT_EQ(labels.Count(), 36);
  EXPECT_EQ(labels[11], after30[11]);
}

TEST_F(ControlArrayTest, UnloadRemovesLoadedElementsOnlyAndALaterLoadCopiesTheTemplateAsItIsThen) {
  Build(3);
  // A QPointer turns null when its object is destroyed. No events are processed before it is
  // checked, so a deletion merely put off until later would fail the test.
  QPointer<Label> second = labels[2];
  EXPECT_TRUE(labels.Unload(2));
  EXPECT_TRUE(second.isNull()) << "the element is gone at once";
  EXPECT_FALSE(labels.Exists(2));
  // Indices 0, 1 and 3 remain, so the count is 3 while the highest index is also 3. With a gap,
  // UBound() is no longer Count() - 1.
  EXPECT_EQ(labels.Count(), 3);
  EXPECT_EQ(labels.UBound(), 3);
  EXPECT_FALSE(labels.Unload(2)) << "nothing left to unload";
  EXPECT_FALSE(labels.Unload(0)) << "the design's template stays";
  EXPECT_FALSE(labels.Unload(9));

  // An element made again takes the template's font of now, not the one it was made with.
  labels[0]->SetFontSize(20.25f);
  ASSERT_TRUE(labels.Load(2));
  EXPECT_FLOAT_EQ(labels(2).FontSize(), 20.25f);
  EXPECT_FLOAT_EQ(labels(3).FontSize(), 10.5f) << "an element kept keeps its own";
}

TEST_F(ControlArrayTest, AMissingElementAnswersSafely) {
  EXPECT_EQ(labels[7], nullptr);
  EXPECT_FALSE(labels.Exists(7));
  labels(7).SetCaption(QStringLiteral("lost"));
  labels(7).SetVisible(true);
  // The writes above are dropped: reading through the same index gives an empty caption, not
  // "lost".
  EXPECT_EQ(labels(7).Caption(), QString());
  EXPECT_FALSE(labels.Exists(7));
  EXPECT_EQ(labels.Count(), 1);
  // The one label found is the template, so the use of a missing index did not leave a stray
  // control in the panel.
  EXPECT_EQ(panel.findChildren<Label*>().size(), 1);
}

TEST_F(ControlArrayTest, HandlersReachElementsLoadedLater) {
  std::vector<int> clicked;
  QObject probe;
  // Connected while only element 0 exists. The handler gets the index of the element clicked, so
  // one connection serves the whole array.
  labels.Connect(&Control::Click, &probe, [&clicked](int index) { clicked.push_back(index); });
  labels.Load(3);
  labels.Load(4);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Loaded elements start hidden and take the template's place, so these two lie on top of each
  // other. QTest sends each click to the widget it is given, so the overlap does not matter.
  labels(3).SetVisible(true);
  labels(4).SetVisible(true);
  QTest::mouseClick(labels[4], Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseClick(labels[3], Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(clicked, std::vector<int>({4, 3}));
}

TEST_F(ControlArrayTest, DesignTimeElementsMayLieInDifferentContainers) {
  ControlArray<Label> label1(QStringLiteral("Label1"));
  PictureBox other(&form, QStringLiteral("Picture7"), 30);
  label1.Add(27, &panel);
  label1.Add(220, &other);
  // An index already taken gives null, even for another container, and the count stays at 2.
  EXPECT_EQ(label1.Add(27, &other), nullptr);
  EXPECT_EQ(label1.Count(), 2);
  // The lowest index in use, which need not be 0.
  EXPECT_EQ(label1.LBound(), 27);
  EXPECT_EQ(label1[220]->Container(), &other);
  EXPECT_EQ(label1[220]->objectName(), QStringLiteral("Label1(220)"));
}

TEST_F(ControlArrayTest, TextBoxElementsDoNotTakeOverTheContextMenuSwitch) {
  ControlArray<TextBox> rows(QStringLiteral("Text2"));
  TextBox* model = rows.Add(0, &panel);
  model->SetText(QStringLiteral("row"));
  model->SetNoContextMenu(true);
  ASSERT_TRUE(rows.Load(1));
  EXPECT_EQ(rows(1).Text(), QStringLiteral("row"));
  // The text above was copied, so this switch is an exception to the copying and not a sign that
  // the copying failed.
  EXPECT_FALSE(rows(1).NoContextMenu());
}

// Neither the template nor the element has been on screen (nor made its editor): the element takes
// the template's kind, text and options all the same, and shows them once it is shown.
TEST_F(ControlArrayTest, ATextBoxElementCopiesATemplateNeverShown) {
  ControlArray<TextBox> rows(QStringLiteral("Text1"));
  TextBox* model = rows.Add(0, &panel);
  model->SetMultiLine(true);
  // The line break goes in as \r\n and is read back as \n, both from the element and from its
  // editor.
  model->SetText(QStringLiteral("one\r\ntwo"));
  model->SetLocked(true);
  model->SetToolTipText(QStringLiteral("tip"));
  ASSERT_TRUE(rows.Load(1));
  TextBox& element = rows(1);
  EXPECT_TRUE(element.MultiLine());
  EXPECT_TRUE(element.Locked());
  EXPECT_EQ(element.Text(), QStringLiteral("one\ntwo"));

  form.show();
  element.SetVisible(true);
  // The editor is looked for only after the element is shown, and its type follows the multi-line
  // setting copied from the template.
  auto* lines = element.findChild<QPlainTextEdit*>();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->toPlainText(), QStringLiteral("one\ntwo"));
  EXPECT_TRUE(lines->isReadOnly());
  EXPECT_EQ(lines->toolTip(), QStringLiteral("tip"));
}

TEST_F(ControlArrayTest, LoadedMenuItemsFollowTheLastElement) {
  MenuItem menu(&form, QStringLiteral("WordListSet"));
  ControlArray<MenuItem> notes(QStringLiteral("CurrentNoteIndex"));
  notes.Add(0, &menu)->SetCaption(QStringLiteral("第1笔记本"));
  // Made before the loads, so merely appending would give the order 0, "after", 1, 2. The test
  // expects 0, 1, 2, "after".
  MenuItem after(&menu, QStringLiteral("CloseWordList"));
  after.SetCaption(QStringLiteral("关闭"));
  notes(0).SetChecked(true);
  ASSERT_TRUE(notes.Load(1));
  ASSERT_TRUE(notes.Load(2));
  notes(2).SetCaption(QStringLiteral("第3笔记本"));
  const std::vector<MenuItem*> order = menu.Items();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], notes[0]);
  EXPECT_EQ(order[1], notes[1]);
  EXPECT_EQ(order[2], notes[2]);
  EXPECT_EQ(order[3], &after);
  EXPECT_EQ(notes(1).Caption(), QStringLiteral("第1笔记本"));
  EXPECT_TRUE(notes(1).Checked());
}

}  // namespace
}  // namespace sundrel
