// The tree view: nodes numbered from 1 in the order of adding, keys, and the node click.
#include "platform/controls/tree_view.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTest>
#include <QWindow>
#include <QScreen>
#include <QTreeWidget>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/image_list.h"

namespace sundrel {
namespace {

class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      QPixmap picture(16, 16);
      picture.fill(QColor(50 * i, 0, 0));
      images.Add(picture);
    }
    tree.SetImageList(&images);
    tree.Move(90, 540, 3120, 6000);
  }

  // A small catalogue: a category, a sub-group with a book, a book directly under the category,
  // then the notebook root with two notebooks.
  void BuildCatalogue() {
    ASSERT_EQ(tree.Add("", QStringLiteral("英语教材"), QStringLiteral("英语教材"), 3), 1);
    ASSERT_EQ(tree.Add(QStringLiteral("英语教材"), QStringLiteral("g1"), QStringLiteral("初级"), 1), 2);
    ASSERT_EQ(tree.Add(QStringLiteral("g1"), QStringLiteral("BookA"), QStringLiteral("BookA"), 1), 3);
    for (int n = 1; n <= 3; ++n) {
      ASSERT_EQ(tree.Add(QStringLiteral("BookA"), "", QStringLiteral("Lesson %1").arg(n), 2), 3 + n);
    }
    ASSERT_EQ(tree.Add(QStringLiteral("英语教材"), QStringLiteral("BookB"), QStringLiteral("BookB"), 1), 7);
    ASSERT_EQ(tree.Add(QStringLiteral("BookB"), "", QStringLiteral("Unit 1"), 2), 8);
    ASSERT_EQ(tree.Add("", QStringLiteral("我的笔记本"), QStringLiteral("我的笔记本"), 3), 9);
    ASSERT_EQ(tree.Add(QStringLiteral("我的笔记本"), "", QStringLiteral("第1笔记本"), 2), 10);
    ASSERT_EQ(tree.Add(QStringLiteral("我的笔记本"), "", QStringLiteral("第2笔记本"), 2), 11);
  }

  Form form{QStringLiteral("Form1")};
  ImageList images;
  TreeView tree{&form, QStringLiteral("TreeView1")};
};

TEST_F(TreeViewTest, NodesAreNumberedInTheOrderOfAdding) {
  BuildCatalogue();
  EXPECT_EQ(tree.NodeCount(), 11);
  // Lesson n of a book is the book's node + n, though the book is shown deeper in the tree.
  EXPECT_EQ(tree.Nodes(3 + 2).Text(), QStringLiteral("Lesson 2"));
  EXPECT_EQ(tree.Nodes(7 + 1).Text(), QStringLiteral("Unit 1"));
  EXPECT_EQ(tree.NodeIndex(QStringLiteral("BookB")), 7);
  EXPECT_EQ(tree.Nodes(5).Key(), QString());
  EXPECT_EQ(tree.Nodes(5).Image(), 2);

  TreeNode lesson = tree.Nodes(5);
  EXPECT_EQ(lesson.Parent(), 3);
  EXPECT_EQ(lesson.Next(), 6);
  EXPECT_EQ(tree.Nodes(6).Next(), 0);
  EXPECT_EQ(tree.Nodes(1).Children(), 2);
  EXPECT_EQ(tree.Nodes(1).Child(), 2);
  EXPECT_EQ(tree.Nodes(2).Next(), 7);
  EXPECT_EQ(tree.Nodes(1).Parent(), 0);
  EXPECT_EQ(tree.Nodes(1).Next(), 9);
  EXPECT_EQ(lesson.FullPath(), QStringLiteral("英语教材\\初级\\BookA\\Lesson 2"));
  EXPECT_EQ(tree.Nodes(9).FullPath(), QStringLiteral("我的笔记本"));

  // Renaming keeps the number and the key.
  tree.Nodes(10).SetText(QStringLiteral("语法笔记"));
  EXPECT_EQ(tree.Nodes(10).Text(), QStringLiteral("语法笔记"));
  EXPECT_EQ(tree.NodeIndex(QStringLiteral("我的笔记本")), 9);
}

TEST_F(TreeViewTest, ANodeThatCannotBeAddedLeavesTheTreeAsItWas) {
  BuildCatalogue();
  // A second self-built book of the same name, a parent that does not exist.
  EXPECT_EQ(tree.Add("", QStringLiteral("BookA"), QStringLiteral("BookA"), 1), 0);
  EXPECT_EQ(tree.Add(QStringLiteral("NoSuchBook"), "", QStringLiteral("Lesson 1"), 2), 0);
  EXPECT_EQ(tree.AddUnder(99, "", QStringLiteral("Lesson 1"), 2), 0);
  EXPECT_EQ(tree.NodeCount(), 11);
  // The numbering goes on without a gap.
  EXPECT_EQ(tree.AddUnder(9, "", QStringLiteral("第3笔记本"), 2), 12);
  EXPECT_EQ(tree.Nodes(12).Parent(), 9);
}

TEST_F(TreeViewTest, AMissingNodeReadsEmpty) {
  BuildCatalogue();
  for (int index : {0, -1, 12, 1000}) {
    TreeNode node = tree.Nodes(index);
    EXPECT_FALSE(node.IsValid());
    EXPECT_EQ(node.Text(), QString());
    EXPECT_EQ(node.Parent(), 0);
    node.SetText(QStringLiteral("x"));
    node.SetExpanded(true);
  }
  EXPECT_FALSE(tree.SelectedItem().IsValid());
}

TEST_F(TreeViewTest, NodeClickPassesTheNodeNumberAndSelectingFromCodeRaisesNothing) {
  BuildCatalogue();
  for (int i = 1; i <= tree.NodeCount(); ++i) tree.Nodes(i).SetExpanded(true);
  std::vector<int> clicks;
  QObject::connect(&tree, &TreeView::NodeClick, [&clicks](int node) { clicks.push_back(node); });

  tree.Nodes(8).SetSelected(true);
  EXPECT_EQ(tree.SelectedItem().Index(), 8);
  EXPECT_TRUE(tree.Nodes(8).Selected());
  EXPECT_TRUE(clicks.empty());

  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* view = tree.findChild<QTreeWidget*>();
  ASSERT_NE(view, nullptr);
  QTreeWidgetItem* lesson2 = view->topLevelItem(0)->child(0)->child(0)->child(1);
  ASSERT_EQ(lesson2->text(0), QStringLiteral("Lesson 2"));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(lesson2).center());
  QTreeWidgetItem* notebook = view->topLevelItem(1)->child(1);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(notebook).center());
  EXPECT_EQ(clicks, std::vector<int>({5, 11}));
  EXPECT_EQ(tree.SelectedItem().Index(), 11);

  // A key that moves the selection chooses the node it moves to; one that cannot move it (Down on
  // the last node) chooses nothing.
  clicks.clear();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(clicks, std::vector<int>({10, 11}));
  EXPECT_EQ(tree.SelectedItem().Index(), 11);
}

TEST_F(TreeViewTest, NodesTakeTheirPicturesAndColours) {
  BuildCatalogue();
  auto* view = tree.findChild<QTreeWidget*>();
  EXPECT_FALSE(view->topLevelItem(0)->icon(0).isNull());
  EXPECT_EQ(tree.Nodes(4).ForeColor(), tree.ForeColor());
  EXPECT_TRUE(tree.Nodes(4).SetForeColor(RGB(200, 0, 0)));
  EXPECT_FALSE(tree.Nodes(4).SetBackColor(-1));
  EXPECT_EQ(tree.Nodes(4).ForeColor(), RGB(200, 0, 0));
  EXPECT_EQ(tree.Nodes(4).BackColor(), tree.BackColor());
}

// Colouring every node at once, before the tree was ever shown (as the start-up does, its model
// quiet then) and while it shows: each node reads the colours, and the shown rows are painted in
// them.
TEST_F(TreeViewTest, ColouringAllNodesShowsInEveryRowWhetherTheTreeWasShownOrNot) {
  for (const bool shownFirst : {false, true}) {
    SCOPED_TRACE(shownFirst ? "shown first" : "hidden while coloured");
    Form window{QStringLiteral("Form1")};
    TreeView view{&window, QStringLiteral("TreeView1")};
    view.Move(0, 0, 3000, 3000);
    for (int n = 1; n <= 3; ++n) view.AddUnder(0, QString(), QStringLiteral("Lesson %1").arg(n));
    window.resize(300, 300);
    if (shownFirst) {
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    view.ColourAllNodes(RGB(200, 30, 30), RGB(0, 0, 160));
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(view.Nodes(n).BackColor(), RGB(200, 30, 30)) << n;
      EXPECT_EQ(view.Nodes(n).ForeColor(), RGB(0, 0, 160)) << n;
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tree = view.findChild<QTreeWidget*>();
    tree->selectionModel()->clear();  // no row drawn as the current one
    QTest::qWait(50);                 // the repaints asked for
    // What the window shows, not a new rendering of the rows.
    const QImage shown = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
    for (int n = 0; n < 3; ++n) {
      const QRect row = tree->visualItemRect(tree->topLevelItem(n));
      ASSERT_FALSE(row.isEmpty()) << n;
      // The row's right end, past its text.
      const QPoint at = tree->viewport()->mapTo(&window, QPoint(row.right() - 2, row.center().y()));
      EXPECT_EQ(shown.pixelColor(at * shown.devicePixelRatio()), QColor(200, 30, 30)) << n;
    }
  }
}

}  // namespace
}  // namespace sundrel
