// The grammar tutorial on the fake platform: the fixed tree, the topic it opens on, node clicks
// that show a topic's formatted text or say that its file is missing, and the window's screen
// scaling.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "menus/form2.h"
#include "platform/dialogs.h"
#include "support/study_fixture.h"
#include "tutorials/form5.h"
#include "tutorials/grammar_topics.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;

// The literals with Chinese text are UTF-8 and are decoded here explicitly.
QString U(const char* text) { return QString::fromUtf8(text); }

// A topic file: bold 14-point text, then plain text.
QByteArray TopicRtf(const QByteArray& boldGbk, const QByteArray& plain) {
  // RTF counts font sizes in half-points, so fs28 is 14 points. The braces end the bold run before
  // the plain text, whose leading blank is kept: the pane reads "It for", not "Itfor". The escaped
  // bytes are read in code page 936, which the header names.
  return "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0 {\\b\\fs28 " + boldGbk +
         "}" + plain + "\\par }";
}

// Gives files to three captions of the tree only, so that any other node serves as a topic whose
// file is missing. Two files are RTF and one is plain text, which the pane must show as well.
std::unique_ptr<ProgramFolder> GrammarFolder() {
  auto folder = std::make_unique<ProgramFolder>();
  folder->WriteBytes(U("SETTING/Grammar/独立主格.txt"), TopicRtf("\\'c3\\'fb", " one"));
  folder->WriteBytes(U("SETTING/Grammar/It's for sb.和 It's of sb..txt"), TopicRtf("It", " for"));
  folder->WritePlain(U("SETTING/Grammar/名词的格.txt"), U("名词的格\n所有格"));
  // A file outside the grammar folder that a damaged setting might point at.
  folder->WritePlain(U("SETTING/x.txt"), U("outside"));
  return folder;
}

struct Tutorial {
  explicit Tutorial(const QString& graLesson = QString()) : session({}, 2, false, GrammarFolder()) {
    // Set after the program has started but before Open(), because the window reads it when it
    // loads.
    session.state().GraLesson = graLesson;
  }
  Form5& Open() {
    session.app.Form2->HelpTool(3).Action()->trigger();
    // Dereferenced without a check: it relies on the menu action having loaded the window by the
    // time trigger() returns.
    return *session.app.Form5.IfLoaded();
  }
  int Selected() {
    // Node numbers start at 1, which leaves 0 free to mean that nothing is selected.
    const TreeNode node = session.app.Form5->TreeView1->SelectedItem();
    return node.IsValid() ? node.Index() : 0;
  }
  const std::vector<ScriptedDialogs::Shown>& Messages() const { return session.platform.dialogs.Log(); }
  StudySession session;
};

TEST(GrammarTreeTest, TwoHundredAndNineteenNodesInTwentyOneExpandedChapters) {
  Tutorial tutorial;
  Form5& form = tutorial.Open();
  TreeView& tree = *form.TreeView1;
  ASSERT_EQ(tree.NodeCount(), 219);
  int roots = 0;
  for (int node = 1; node <= tree.NodeCount(); ++node) {
    TreeNode n = tree.Nodes(node);
    SCOPED_TRACE(n.Text().toStdString());
    EXPECT_TRUE(n.Expanded());
    // A parent of 0 marks a chapter. Chapters carry their caption as key too, while topics have
    // none; captions repeat between a chapter and its topic, so a caption alone does not identify
    // a node.
    if (n.Parent() == 0) {
      ++roots;
      EXPECT_EQ(n.Key(), n.Text());
      EXPECT_EQ(n.Image(), kGrammarChapterPicture);
      EXPECT_EQ(GrammarTopicName(n.FullPath()), n.Text());
    } else {
      EXPECT_TRUE(n.Key().isEmpty());
      EXPECT_EQ(n.Image(), kGrammarTopicPicture);
      EXPECT_EQ(GrammarTopicName(n.FullPath()), n.Text()) << "a topic's name is its caption";
    }
  }
  EXPECT_EQ(roots, 21);
  // The chapters whose first topic has their own caption, and the last node.
  const struct {
    // Nodes are numbered down the tree, each chapter followed by its topics: chapter 101 has topic
    // 102 with the same caption. The parent is a node number as well.
    int node;
    const char* text;
    int parent;
  } places[] = {{1, "名词", 0}, {101, "独立主格", 0}, {102, "独立主格", 101}, {140, "句子的种类", 0},
                {141, "句子的种类", 140}, {205, "情态动词", 0}, {219, "比较need和dare", 205}};
  for (const auto& p : places) {
    EXPECT_EQ(tree.Nodes(p.node).Text(), U(p.text)) << p.node;
    EXPECT_EQ(tree.Nodes(p.node).Parent(), p.parent) << p.node;
  }
  EXPECT_EQ(form.Caption(), U("语法"));
  EXPECT_FALSE(form.ShowInTaskbar());
  EXPECT_EQ(form.parentWidget(), &tutorial.session.form()) << "owned by the main window";
}

TEST(GrammarTreeTest, OpensOnTheLastTopicOnlyWhenItIsOneOfTheTreesCaptions) {
  const struct {
    const char* graLesson;
    int selected;      // 0: none
    const char* text;  // the pane
  } cases[] = {
      {"独立主格", 101, "名 one"},   // the chapter, not its first topic
      {"", 0, ""},
      {"..\\x", 0, ""},            // as "": nothing outside the grammar folder opens
      {"名词的格", 8, "名词的格\n所有格"},
      {"名词", 1, ""},              // a node without its file: no message at load
  };
  // Each case needs its own program, since the remembered topic is applied when the window loads.
  // The case "..\x" would lead to SETTING/x.txt if it were simply joined to the grammar folder;
  // that file exists, so its text would show in the pane.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.graLesson);
    Tutorial tutorial(U(c.graLesson));
    Form5& form = tutorial.Open();
    EXPECT_EQ(tutorial.Selected(), c.selected);
    EXPECT_EQ(form.RichTextBox1->Text(), U(c.text));
    EXPECT_TRUE(tutorial.Messages().empty());
    EXPECT_EQ(tutorial.session.state().GraLesson, U(c.graLesson)) << "selecting runs no node click";
  }
}

TEST(GrammarTreeTest, ANodeClickShowsItsTopicOrSaysTheFileIsMissingAndRemembersIt) {
  Tutorial tutorial;
  Form5& form = tutorial.Open();
  TreeView& tree = *form.TreeView1;
  RichTextBox& pane = *form.RichTextBox1;

  // The handler is called directly, without a mouse. This topic's name ends in a dot itself, so
  // its file name cannot be cut at the first dot.
  form.TreeView1_NodeClick(67);  // "It's for sb.和 It's of sb.": two dots before "txt"
  ASSERT_EQ(tree.Nodes(67).Text(), U("It's for sb.和 It's of sb."));
  EXPECT_EQ(pane.Text(), U("It for"));
  // Character formatting is read through the selection; the first character, "I", lies in the bold
  // 14-point run of the file.
  pane.SetSelStart(0);
  pane.SetSelLength(1);
  EXPECT_TRUE(pane.SelBold());
  EXPECT_EQ(pane.SelFontSize(), 14.0f);
  EXPECT_EQ(tutorial.session.state().GraLesson, U("It's for sb.和 It's of sb."));

  // A missing file leaves the pane as it was but still changes the remembered topic, so the pane
  // and the state differ from here until the next click.
  form.TreeView1_NodeClick(2);  // "名词复数的规则变化": no file
  ASSERT_EQ(tutorial.Messages().size(), 1u);
  const auto& shown = tutorial.Messages()[0];
  EXPECT_EQ(shown.prompt, U("文件不存在"));
  EXPECT_EQ(shown.style, vbOKOnly) << "only OK, no icon";
  EXPECT_EQ(shown.title, ApplicationTitle());
  EXPECT_EQ(pane.Text(), U("It for")) << "the pane keeps its text";
  EXPECT_EQ(tutorial.session.state().GraLesson, U("名词复数的规则变化")) << "remembered all the same";

  // The file is found by the caption, so topic 102 opens what chapter 101 opens. Only the caption
  // is remembered: a window opened later would select 101, the first node that bears it.
  form.TreeView1_NodeClick(102);  // the first topic of "独立主格" shares the chapter's file
  EXPECT_EQ(pane.Text(), U("名 one"));
  EXPECT_EQ(tutorial.session.state().GraLesson, U("独立主格"));
}

TEST(GrammarTreeTest, OnlyAClickChoosesANode) {
  Tutorial tutorial;
  Form5& form = tutorial.Open();
  auto* tree = form.TreeView1->findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  form.Show();
  tree->setFocus();
  // Top-level items count from 0, so this is the tenth chapter. Up and Down lead away from it and
  // back; as it has a file, a topic opened by mere selection would leave text in the pane.
  tree->setCurrentItem(tree->topLevelItem(9));  // "独立主格", with its file
  QTest::keyClick(tree, Qt::Key_Up);
  QTest::keyClick(tree, Qt::Key_Down);
  EXPECT_TRUE(form.RichTextBox1->Text().isEmpty()) << "the arrow keys only move the selection";
  EXPECT_TRUE(tutorial.session.state().GraLesson.isEmpty());

  // Taken after the item became current. The rectangle is in the viewport's coordinates, so the
  // click below goes to the viewport and not to the tree widget.
  const QRect place = tree->visualItemRect(tree->topLevelItem(9));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(form.RichTextBox1->Text(), U("名 one"));
  EXPECT_EQ(tutorial.session.state().GraLesson, U("独立主格"));
}

TEST(GrammarTreeTest, ShowingItAgainOnlyBringsItUp) {
  Tutorial tutorial(U("独立主格"));
  Form5& first = tutorial.Open();
  // Moves the topic and the position away from what loading would give, so that a second load
  // would show in the checks below.
  first.TreeView1_NodeClick(67);
  first.Move(1500, 1200);
  Form5& again = tutorial.Open();
  EXPECT_EQ(&again, &first);
  // A tree filled a second time would have more nodes than this.
  EXPECT_EQ(again.TreeView1->NodeCount(), 219);
  EXPECT_EQ(again.RichTextBox1->Text(), U("It for"));
  EXPECT_EQ(again.Left(), 1500);
  // Closed and opened again, it starts on the topic read last.
  again.ExitCommand->Click(0);
  // The window may close only once events run. Until it is unloaded, Open() would bring up the old
  // window instead of loading a new one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !tutorial.session.app.Form5.IsLoaded(); }, 10000));
  Form5& reopened = tutorial.Open();
  EXPECT_EQ(tutorial.Selected(), 67);
  EXPECT_EQ(reopened.RichTextBox1->Text(), U("It for"));
}

TEST(GrammarTreeTest, ScalesItselfForTheScreen) {
  for (const int dpi : {96, 120}) {
    SCOPED_TRACE(dpi);
    Tutorial tutorial;
    // Set before the window opens, as it takes its scale when it loads.
    tutorial.session.platform.setScreenDpi(dpi);
    Form5& form = tutorial.Open();
    // The factor is 96 / dpi: at 120 it is 0.8, so the width of 12000 becomes 9600 and a 9-point
    // font 7.2 points.
    const float r = dpi == 96 ? 1.0f : 0.8f;
    EXPECT_FLOAT_EQ(form.Width(), 12000 * r);
    EXPECT_FLOAT_EQ(form.Height(), 9000 * r);
    EXPECT_FLOAT_EQ(form.TreeView1->Left(), 90 * r);
    EXPECT_FLOAT_EQ(form.RichTextBox1->Width(), 8580 * r);
    EXPECT_FLOAT_EQ(form.ModeShape(1).Left(), 3285 * r);
    EXPECT_FLOAT_EQ(form.ExitCommand->Left(), 11355 * r);
    EXPECT_FLOAT_EQ(form.TreeView1->FontSize(), 9 * r);
    EXPECT_FLOAT_EQ(form.RichTextBox1->FontSize(), 9 * r);
    EXPECT_FLOAT_EQ(form.Label1(111).FontSize(), 9 * r);
  }
}

}  // namespace
}  // namespace sundrel
