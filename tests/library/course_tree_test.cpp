// The course tree: its nodes and their numbers, book and lesson of a node, and node clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "library/lesson_library.h"
#include "menus/form2.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::kNotebooks;
using testing::kNoteRootNode;
using testing::kSelfBuilt1;
using testing::kSelfBuilt1Node;
using testing::kSelfBuilt2;
using testing::kSpoken;
using testing::kSpokenNode;
using testing::kTextbook;
using testing::kTextbookNode;
using testing::LessonOf;
using testing::LessonProgram;

// Decodes the literals as UTF-8, so the Chinese titles compare equal to the text of the tree
// whatever the local encoding is.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The sum is 328. Each bracket holds a book node and its lessons: (1 + 3) is the textbook, (1 + 2)
// the spoken book, (1 + 10) the notebooks, and 3 * 101 the three self-built books with 100 lessons
// apiece. A lesson added to a sample title list changes this total and the numbers of the nodes
// after it.
constexpr int kNodes = 1 + (1 + 3) + 1 + (1 + 2) + 1 + (1 + 1 + 1) + (1 + 10) + 1 + 3 * 101;

// NodeIndex is set by hand and SelectBookFromNode called directly, so this checks the step from
// node number to book and lesson without opening a lesson.
TEST(CourseTreeTest, LessonNIsTheBookNodePlusN) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.Start();
  TreeView& tree = *program.form().TreeView1;
  // An ASSERT, because the node numbers below mean nothing if the tree has another shape.
  ASSERT_EQ(tree.NodeCount(), kNodes);
  struct Case {
    int node;
    QString book;
    int lesson;
  };
  // In the last row, 101 steps over the first self-built book, its own node plus 100 lessons, and
  // lands on the node of the second; 7 more is that book's lesson 7.
  const Case cases[] = {
      {kTextbookNode + 1, kTextbook, 1},
      {kTextbookNode + 3, kTextbook, 3},
      {kSpokenNode + 2, kSpoken, 2},
      {kNoteRootNode + 4, kNotebooks, 4},
      {kNoteRootNode + 10, kNotebooks, 10},
      {kSelfBuilt1Node + 100, kSelfBuilt1, 100},
      {kSelfBuilt1Node + 101 + 7, kSelfBuilt2, 7},
  };
  for (const auto& c : cases) {
    program.state().NodeIndex = c.node;
    program.app().library().SelectBookFromNode();
    EXPECT_EQ(program.state().CurrentBook, c.book) << c.node;
    EXPECT_EQ(program.state().LessonIndex, c.lesson) << c.node;
  }
  // A book node is lesson 0 of itself.
  program.state().NodeIndex = kSpokenNode;
  program.app().library().SelectBookFromNode();
  EXPECT_EQ(program.state().CurrentBook, kSpoken);
  EXPECT_EQ(program.state().LessonIndex, 0);

  // The numbers must also match what is displayed: the node two after the textbook carries the
  // title of its second lesson.
  EXPECT_EQ(tree.Nodes(kTextbookNode + 2).Text(), U("第二课"));
  EXPECT_EQ(tree.Nodes(kNoteRootNode + 3).Text(), U("笔记本3"));
  for (int root : {1, 6, kNoteRootNode, kSelfBuilt1Node - 1})
    EXPECT_TRUE(tree.Nodes(root).Expanded()) << root;
  EXPECT_FALSE(tree.Nodes(kSpokenNode).Expanded()) << "books stay closed";

  // LoadPickNode stores the nodes of the three self-built books in the shared state. The distance
  // of 101 between them holds only while such a book has exactly 100 lessons.
  program.app().library().LoadPickNode();
  EXPECT_EQ(program.state().PickNode1, kSelfBuilt1Node);
  EXPECT_EQ(program.state().PickNode2 - program.state().PickNode1, 101);
  EXPECT_EQ(program.state().PickNode3 - program.state().PickNode2, 101);
  // Reading the title at PickNode3 ties the number to the real book, which the distances alone
  // would not do.
  EXPECT_EQ(tree.Nodes(program.state().PickNode3).Text(), U("[自建]课本3"));
  program.app().library().LoadNoteNode();
  EXPECT_EQ(program.app().library().NoteRootNode(), kNoteRootNode);
}

// Book and lesson come from the tree's structure: a lesson titled like a book, or untitled, still
// belongs to its own book, and its save goes to its own file.
TEST(CourseTreeTest, TitlesNeverTakeALessonToAnotherBook) {
  LessonProgram program;
  // The list gives four titles: A, the textbook's own name, an empty one and B. The empty title
  // between two carets still counts as a lesson; dropping it would move B from lesson 4 to lesson
  // 3.
  program.WriteTitles(kSpoken, U("^A^入门英语第一册^^B^"));
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  // Lesson n gets n sentences, so the sentence count after a click tells which file was really
  // loaded.
  for (int n = 1; n <= 4; ++n) program.WriteLesson(kSpoken, n, LessonOf(n));
  program.Start();
  TreeView& tree = *program.form().TreeView1;
  EXPECT_EQ(tree.Nodes(kSpokenNode).Children(), 4);
  EXPECT_EQ(tree.Nodes(kSpokenNode + 3).Text(), "");
  for (int lesson = 1; lesson <= 4; ++lesson) {
    program.Click(kSpokenNode + lesson);
    EXPECT_EQ(program.state().CurrentBook, kSpoken) << lesson;
    EXPECT_EQ(program.state().LessonIndex, lesson);
    EXPECT_EQ(program.state().AllSenCount, lesson);
    // Saving straight after opening writes to the book and lesson just selected, so a wrong
    // selection would show up as a changed or new file below.
    ASSERT_TRUE(program.app().library().SaveData());
  }
  // Lesson 2 is the one titled like the textbook. The test never wrote a textbook lesson 2, so
  // text found there could only come from a misdirected save.
  EXPECT_EQ(program.LessonFile(kTextbook, 2), "") << "nothing was written into the textbook";
  EXPECT_EQ(program.LessonFile(kSpoken, 2), LessonOf(2));
}

TEST(CourseTreeTest, ClickingBookNodesOpensNothing) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  program.Start();
  // Covers group nodes as well as book nodes. Start has opened lesson 1 of the textbook, and that
  // lesson has to remain the current one after every click.
  for (int node : {1, kTextbookNode, 6, kSpokenNode, kSelfBuilt1Node - 1, kSelfBuilt1Node}) {
    // Cleared on each pass, so that a true value afterwards comes from this click and not from an
    // earlier one.
    program.state().NoteReadSen = false;
    program.Click(node);
    // NodeIndex stays on the open lesson and does not follow the clicked node; code that derives
    // book and lesson from it keeps its meaning.
    EXPECT_EQ(program.state().NodeIndex, kTextbookNode + 1) << node;
    EXPECT_EQ(program.state().CurrentBook, kTextbook) << node;
    EXPECT_TRUE(program.state().NoteReadSen) << node;
  }
}

TEST(CourseTreeTest, AnArrowKeyInTheTreeOpensTheLessonItMovesTo) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kTextbook, 2, LessonOf(2));
  program.WriteLesson(kTextbook, 3, LessonOf(3));
  program.Start();
  ASSERT_EQ(program.state().NodeIndex, kTextbookNode + 1);
  // The keys go to the Qt widget inside the TreeView, so the test runs the path from a key press
  // through the change of current item to the opened lesson.
  auto* view = program.form().TreeView1->findChild<QTreeWidget*>();
  ASSERT_NE(view, nullptr);
  // Each step starts from where the last one ended: lesson 1, down to 2, down to 3, up to 2. The
  // order of the rows matters.
  const struct {
    Qt::Key key;
    int lesson;
  } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}};
  for (const auto& step : steps) {
    QTest::keyClick(view, step.key);
    EXPECT_EQ(program.state().LessonIndex, step.lesson);
    EXPECT_EQ(program.state().NodeIndex, kTextbookNode + step.lesson);
    EXPECT_EQ(program.state().AllSenCount, step.lesson) << "the lesson is opened, not only highlighted";
    EXPECT_TRUE(program.form().TreeView1->Nodes(kTextbookNode + step.lesson).Selected());
  }
}

TEST(CourseTreeTest, ANotebookOpensWithAllItsSentences) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kNotebooks, 4, LessonOf(3));
  program.Start();
  // The menu items start in the opposite state of what is expected, so each check below passes
  // only if the click changed them.
  Form2& menus = *program.app().Form2;
  menus.ShowKeySen->SetEnabled(false);
  menus.ymk(1).SetEnabled(false);
  menus.ShowTextMode(0).SetChecked(false);
  menus.ShowTextMode(1).SetChecked(true);
  // Differs from the clicked notebook 4 on purpose: opening a notebook from the tree must leave
  // NoteBookIndex alone.
  program.state().NoteBookIndex = 7;
  program.Click(kNoteRootNode + 4);
  EXPECT_EQ(program.state().CurrentBook, kNotebooks);
  EXPECT_EQ(program.state().LessonIndex, 4);
  EXPECT_EQ(program.state().NoteBookIndex, 7);
  EXPECT_EQ(program.state().ShowLessonMode, 0);
  EXPECT_TRUE(menus.ShowKeySen->Enabled());
  EXPECT_TRUE(menus.ymk(1).Enabled());
  EXPECT_TRUE(menus.ShowTextMode(0).Checked());
  EXPECT_FALSE(menus.ShowTextMode(1).Checked());
  EXPECT_EQ(program.state().AllSenCount, 3);
}

// SetFocusTimer starts in all the cases, while Timer11 depends on the mode and, in mode 6, on a
// menu setting.
TEST(CourseTreeTest, ALessonClickStartsTheModesDelayedActions) {
  struct Case {
    int mode;
    bool silentWordBrowse;
    bool pauses;
  };
  // Mode 6 comes twice with only the menu check changed, so the difference in Timer11 is due to
  // that check. A new program for each case keeps a timer from running on into the next.
  for (const Case& c :
       {Case{9, false, true}, Case{6, true, true}, Case{6, false, false}, Case{2, false, false}}) {
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(1));
    program.WriteLesson(kTextbook, 2, LessonOf(1));
    program.Start();
    // Set after Start, which has already opened lesson 1; the click on lesson 2 is then the first
    // opening in this mode.
    program.state().ModeIndex = ModeFromNumber(c.mode);
    program.app().Form2->RecordModeReadSet(0).SetChecked(c.silentWordBrowse);
    program.Click(kTextbookNode + 2);
    EXPECT_TRUE(program.app().Form1->SetFocusTimer->enabled()) << c.mode;
    EXPECT_EQ(program.app().Form1->Timer11->enabled(), c.pauses) << c.mode;
    EXPECT_EQ(program.state().SavedSenIndex, 1);
  }
}

// One title list that cannot be read costs its book its lessons, nothing more; the notebook book and
// the self-built books keep their fixed number of lessons, so their addresses hold.
TEST(CourseTreeTest, ABadTitleListDoesNotTruncateTheTree) {
  struct Case {
    const char* what;
    QString book;
    const char* list;  // nullptr: no file
    int lost;          // nodes fewer than with a sound list
  };
  // For the textbook, 3 lost nodes make 328 - 3 = 325. The list without a closing caret yields no
  // lesson at all, not just the one title that is complete.
  const Case cases[] = {
      {"missing", kTextbook, nullptr, 3},
      {"empty", kTextbook, "", 3},
      {"a lone caret", kTextbook, "^", 3},
      {"no closing caret", kTextbook, "^A^B", 3},
      {"notebooks missing", kNotebooks, nullptr, 0},
      {"self-built list malformed", kSelfBuilt1, "^x", 0},
  };
  for (const auto& c : cases) {
    LessonProgram program;
    program.WriteLesson(kSpoken, 1, LessonOf(1));
    // An empty string writes an empty list file, while nullptr removes the file; the two are
    // separate cases.
    if (c.list) {
      program.WriteTitles(c.book, U(c.list));
    } else {
      program.folder.Remove("SETTING/BookList/" + c.book + ".dat");
    }
    program.Start();
    TreeView& tree = *program.form().TreeView1;
    EXPECT_EQ(tree.NodeCount(), kNodes - c.lost) << c.what;
    // Looked up by title, because a textbook without its 3 lessons moves every later node up by 3
    // and kSpokenNode no longer fits.
    const int spoken = tree.NodeIndex(kSpoken);
    EXPECT_EQ(tree.Nodes(spoken).Children(), 2) << c.what;
    EXPECT_EQ(tree.Nodes(tree.NodeIndex(kNotebooks)).Children(), 10) << c.what;
    for (const QString& book : {kSelfBuilt1, kSelfBuilt2, U("[自建]课本3")}) {
      EXPECT_EQ(tree.Nodes(tree.NodeIndex(book)).Children(), 100) << c.what;
    }
    program.app().library().LoadPickNode();
    // The last lesson of the second self-built book: one node further is the third book, so an
    // error of one would show here. LoadPickNode must run first, since the nodes may have moved.
    program.state().NodeIndex = program.state().PickNode2 + 100;
    program.app().library().SelectBookFromNode();
    EXPECT_EQ(program.state().CurrentBook, kSelfBuilt2) << c.what;
    EXPECT_EQ(program.state().LessonIndex, 100) << c.what;
  }
}

// A book without a download code keeps the code of the book before it.
TEST(CourseTreeTest, DownloadCodesFollowTheBook) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.Start();
  // The order of the selections matters: the self-built book has no code of its own and is
  // expected to show the one left by the spoken book.
  SharedState& s = program.state();
  s.NodeIndex = kTextbookNode + 2;
  program.app().library().SelectBookFromNode();
  EXPECT_EQ(s.DownLoadIndex, "rumen1");
  s.NodeIndex = kSpokenNode + 1;
  program.app().library().SelectBookFromNode();
  EXPECT_EQ(s.DownLoadIndex, "kouyu");
  s.NodeIndex = kSelfBuilt1Node + 1;
  program.app().library().SelectBookFromNode();
  EXPECT_EQ(s.DownLoadIndex, "kouyu");

  // The note download finds its code by book name, not by node, and keeps it apart: the self-built
  // book now retains rumen1, although DownLoadIndex still holds kouyu.
  s.NoteCurrentBook = kTextbook;
  program.app().library().DownLoadNote();
  EXPECT_EQ(s.DownLoadNoteIndex, "rumen1");
  s.NoteCurrentBook = kSelfBuilt1;
  program.app().library().DownLoadNote();
  EXPECT_EQ(s.DownLoadNoteIndex, "rumen1");
}

TEST(CourseTreeTest, MovingOverTheTreeResetsTheHoverCounts) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.Start();
  // Both counts start above zero, so the zeros below must come from the handler.
  program.state().FullTextHoverCount = 4;
  program.state().TextPanelHoverCount = 3;
  program.app().library().TreeView1_MouseMove();
  EXPECT_EQ(program.state().FullTextHoverCount, 0);
  EXPECT_EQ(program.state().TextPanelHoverCount, 0);
}

}  // namespace
}  // namespace sundrel
