// The running program on a copy of the sample folder: a phrase added to a sentence of a
// self-built lesson from the word menu, the lesson and its book renamed from the full-text tools
// menu; after a restart the tree shows both names and the lesson shows the phrase as one word.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/start_up.h"
#include "authoring/form13.h"
#include "authoring/form14.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

QString U(const char* text) { return QString::fromUtf8(text); }

const QString kBook = U("[自建]课本1");
const QString kRenamed = U("[自建]听力");
const QString kLessonFile = U("Book/[自建]课本1/1.dat");

void Choose(MenuItem& item) { item.Action()->trigger(); }

void Press(CommandButton& button) {
  auto* inner = button.findChild<QAbstractButton*>();
  ASSERT_NE(inner, nullptr);
  QTest::mouseClick(inner, Qt::LeftButton);
}

struct ProgramRun {
  explicit ProgramRun(const ProgramFolder& folder) : app(std::make_unique<App>(folder.Path(), platform)) { app->Start(); }
  ~ProgramRun() {
    app->startUp().SetDat();
    Form::UnloadAll();
  }
  // Lesson `index` of the self-built book 1 open in full text, with sentence `f` current.
  void OpenOwnLesson(const QString& book, int index, int f) {
    app->state.PickBook = book;
    app->state.PickIndex = index;
    app->library().OpenPick();
    app->state.f = f;
    app->presentation().ShowCurrentSen();
  }
  Form1& form() { return app->Form1.Get(); }
  std::vector<QString> Messages() const {
    std::vector<QString> prompts;
    for (const auto& shown : platform.dialogs.Log()) prompts.push_back(shown.prompt);
    return prompts;
  }
  FakePlatform platform;
  std::unique_ptr<App> app;
};

int NodeNamed(TreeView& tree, const QString& text) {
  for (int i = 1; i <= tree.NodeCount(); ++i) {
    if (tree.Nodes(i).Text() == text) return i;
  }
  return 0;
}

TEST(LessonEditProgramTest, PhraseLessonTitleAndBookNameSurviveARestart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString before = folder.ReadText(kLessonFile);
  {
    ProgramRun run(folder);
    App& app = *run.app;
    run.OpenOwnLesson(kBook, 1, 1);
    ASSERT_EQ(app.state.CurrentBook, kBook);
    // "编辑当前单词" - "添加词组" on the first sentence.
    Choose(app.Form2->EditSet(5));
    Form13& phrase = *app.Form13;
    ASSERT_TRUE(phrase.isVisible());
    EXPECT_EQ(phrase.Text4->Text(), U("I like reading books."));
    // A refused text leaves the dialog, its text and the file as they were.
    phrase.Text4->SetText(U("I [like reading books."));
    Press(*phrase.Command3);
    EXPECT_TRUE(app.Form13.IsLoaded());
    EXPECT_EQ(phrase.Text4->Text(), U("I [like reading books."));
    EXPECT_EQ(folder.ReadText(kLessonFile), before);
    // Another sentence made current in between: the dialog still rewrites the one it opened on.
    app.state.f = 2;
    app.presentation().ShowCurrentSen();
    phrase.Text4->SetText(U("I [like reading] books."));
    Press(*phrase.Command3);
    EXPECT_FALSE(app.Form13.IsLoaded());
    ASSERT_GE(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], U("请在需要添加的词组后面输入“]”"));
    EXPECT_TRUE(run.Messages().back().startsWith(U("词组添加完毕")));

    // "课程编辑": the lesson and the book get new names.
    run.OpenOwnLesson(kBook, 1, 1);
    Choose(app.Form2->ytg(10));
    Form14& edit = *app.Form14;
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.Text1->Text(), U("第1课"));
    EXPECT_EQ(edit.Text2->Text(), U("课本1"));
    // A name that is taken is refused and nothing moves.
    edit.Text2->SetText(U("课本2"));
    edit.Text1->SetText(U("开始"));
    Press(*edit.Command1);
    EXPECT_TRUE(app.Form14.IsLoaded());
    EXPECT_TRUE(QFileInfo::exists(folder.Path() + U("/Book/[自建]课本1")));
    edit.Text2->SetText(U("听力"));
    Press(*edit.Command1);
    EXPECT_FALSE(app.Form14.IsLoaded());
    EXPECT_EQ(app.state.CurrentBook, kRenamed);
    EXPECT_EQ(app.state.NewBook1, kRenamed);
    EXPECT_EQ(app.state.TM6, kRenamed);
    EXPECT_EQ(run.form().Label1(elements::kFullTextTitle).Caption(), U("开始"));
    EXPECT_EQ(app.state.AllSenCount, 3);
  }
  for (const char* gone : {"Book/[自建]课本1", "Sound/[自建]课本1", "SETTING/BookList/[自建]课本1.dat",
                           "SETTING/Results/[自建]课本1.dat"})
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + u'/' + U(gone))) << gone;
  const auto titles = lesson::ParseTitleList(folder.ReadText(U("SETTING/BookList/[自建]听力.dat")));
  ASSERT_TRUE(titles);
  EXPECT_EQ(titles->value(0), U("开始"));
  EXPECT_EQ(titles->value(1), U("第2课"));
  EXPECT_TRUE(folder.ReadText(U("SETTING/Results/[自建]听力.dat")).contains(U("开始^")));
  {
    ProgramRun run(folder);
    App& app = *run.app;
    TreeView& tree = *run.form().TreeView1;
    const int bookNode = NodeNamed(tree, kRenamed);
    ASSERT_GT(bookNode, 0);
    EXPECT_EQ(tree.Nodes(bookNode + 1).Text(), U("开始"));
    EXPECT_EQ(NodeNamed(tree, kBook), 0);
    run.OpenOwnLesson(kRenamed, 1, 1);
    ASSERT_EQ(app.state.CurrentBook, kRenamed);
    const QStringList records = lesson::SplitRecords(folder.ReadText(U("Book/[自建]听力/1.dat")));
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(records[0].startsWith(
        U("^I$I$$$$$^ ^like reading$like reading$$$$$^ ^books$book$$$$$^.^#我喜欢读书。#")))
        << records[0].toStdString();
    // Fields 3 onward as they were.
    const QStringList old = lesson::SplitRecords(before);
    EXPECT_EQ(records[0].mid(records[0].indexOf(u'#', records[0].indexOf(u'#') + 1)),
              old[0].mid(old[0].indexOf(u'#', old[0].indexOf(u'#') + 1)));
    EXPECT_EQ(records[1], old[1]);
    // The phrase is one word of the full-text page.
    Form1& form = run.form();
    bool found = false;
    for (int k = 1; k <= app.state.AllWordCount && form.AllWordTextLabel.Exists(k); ++k)
      found = found || form.AllWordTextLabel(k).Caption() == U("like reading");
    EXPECT_TRUE(found);
  }
}

TEST(LessonEditProgramTest, PhraseWhileOnlyKeySentencesShowReachesTheFile) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  {
    ProgramRun run(folder);
    App& app = *run.app;
    run.OpenOwnLesson(kBook, 1, 3);
    Form2& menus = *app.Form2;
    Choose(*menus.SetKeySen);
    Choose(menus.ShowTextMode(1));
    ASSERT_EQ(app.state.AllSenCount, 1);
    app.state.f = 1;
    app.presentation().ShowCurrentSen();
    Choose(menus.EditSet(5));
    app.Form13->Text4->SetText(U("Let us [go for] a walk."));
    Press(*app.Form13->Command3);
    EXPECT_FALSE(app.Form13.IsLoaded());
  }
  const QStringList records = lesson::SplitRecords(folder.ReadText(kLessonFile));
  ASSERT_EQ(records.size(), 3);
  EXPECT_TRUE(records[2].contains(U("^go for$go for$$$$$^"))) << records[2].toStdString();
  EXPECT_TRUE(lesson::IsKeySentence(records[2]));
  EXPECT_FALSE(records[0].contains(U("go for")));
}

TEST(LessonEditProgramTest, TitleAloneThenTheThirdBookRenamed) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString third = U("[自建]课本3");
  folder.WriteRtf(U("Book/[自建]课本3/1.dat"), U("*^One$one$$$$$^.^#一。#0#0#############*"));
  {
    ProgramRun run(folder);
    App& app = *run.app;
    run.OpenOwnLesson(third, 1, 1);
    ASSERT_EQ(app.state.CurrentBook, third);
    // The title alone: the book, its files and the lesson stay; the main window's copy of the
    // results and every title label follow.
    Choose(app.Form2->ytg(10));
    app.Form14->Text1->SetText(U("第一课"));
    Press(*app.Form14->Command1);
    EXPECT_FALSE(app.Form14.IsLoaded());
    EXPECT_EQ(app.state.CurrentBook, third);
    EXPECT_TRUE(app.state.LessonResultsData.contains(U("第一课^")));
    EXPECT_FALSE(app.state.LessonResultsData.contains(U("第1课^")));
    for (auto label : elements::kLessonTitles)
      EXPECT_EQ(run.form().Label1(label).Caption(), U("第一课")) << elements::Number(label);
    EXPECT_EQ(lesson::ParseTitleList(folder.ReadText(U("SETTING/BookList/[自建]课本3.dat")))->value(0), U("第一课"));
    // A name that is no single folder name is refused.
    Choose(app.Form2->ytg(10));
    for (const char* bad : {"a/b", "..", "", "x^y"}) {
      app.Form14->Text2->SetText(U(bad));
      Press(*app.Form14->Command1);
      EXPECT_TRUE(app.Form14.IsLoaded()) << bad;
    }
    EXPECT_EQ(app.state.CurrentBook, third);
    app.Form14->Text2->SetText(U("听力"));
    Press(*app.Form14->Command1);
    EXPECT_EQ(app.state.CurrentBook, U("[自建]听力"));
    EXPECT_EQ(app.state.NewBook3, U("[自建]听力"));
    EXPECT_EQ(app.state.TM8, U("[自建]听力"));
    EXPECT_EQ(app.state.AllSenCount, 1);
  }
  EXPECT_TRUE(QFileInfo::exists(folder.Path() + U("/Book/[自建]听力/1.dat")));
  EXPECT_FALSE(QFileInfo::exists(folder.Path() + U("/Book/[自建]课本3")));
  EXPECT_TRUE(QFileInfo::exists(folder.Path() + U("/SETTING/BookList/[自建]听力.dat")));
  {
    ProgramRun run(folder);
    EXPECT_EQ(run.app->state.NewBook3, U("[自建]听力"));
    EXPECT_GT(NodeNamed(*run.form().TreeView1, U("[自建]听力")), 0);
  }
}

// The dialogs work on the lesson they opened on: with another lesson open in between, OK refuses
// and nothing changes. A failed move of the book puts back what had moved; the new name reaches
// the settings file at once.
TEST(LessonEditProgramTest, TheDialogsKeepToTheirLessonAndABookMovesWhollyOrNotAtAll) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString list = U("SETTING/BookList/[自建]课本1.dat");
  const QString results = U("SETTING/Results/[自建]课本1.dat");
  const QString lessonBefore = folder.ReadText(kLessonFile);
  const QString listBefore = folder.ReadText(list);
  const QString resultsBefore = folder.ReadText(results);
  folder.WriteRtf(U("Book/[自建]课本3/1.dat"), U("*^One$one$$$$$^.^#一。#0#0#############*"));
  ProgramRun run(folder);
  App& app = *run.app;
  run.OpenOwnLesson(kBook, 1, 1);
  Choose(app.Form2->EditSet(5));
  Choose(app.Form2->ytg(10));
  run.OpenOwnLesson(U("[自建]课本3"), 1, 1);
  app.Form13->Text4->SetText(U("I [like reading] books."));
  Press(*app.Form13->Command3);
  app.Form14->Text1->SetText(U("开始"));
  app.Form14->Text2->SetText(U("听力"));
  Press(*app.Form14->Command1);
  EXPECT_TRUE(app.Form13.IsLoaded());
  EXPECT_TRUE(app.Form14.IsLoaded());
  ASSERT_EQ(run.Messages().size(), 2u);
  EXPECT_EQ(run.Messages()[0], U("当前句子已更换，词组没有添加。请回到原来的句子后重新添加。"));
  EXPECT_EQ(run.Messages()[1], U("当前课程已更换，请关闭本窗口后重新打开“课程编辑”。"));
  EXPECT_EQ(folder.ReadText(kLessonFile), lessonBefore);
  EXPECT_EQ(folder.ReadText(list), listBefore);
  app.Form13.Unload();
  app.Form14.Unload();

  // The audio folder cannot take the new name (a dangling link holds it, which no check of the
  // target sees): the lesson folder and both files go back, the book keeps its name.
  run.OpenOwnLesson(kBook, 1, 1);
  ASSERT_TRUE(QFile::link(folder.Path() + U("/nowhere"), folder.Path() + U("/Sound/[自建]听力")));
  QDir().mkpath(folder.Path() + U("/Sound/[自建]课本1"));
  Choose(app.Form2->ytg(10));
  app.Form14->Text2->SetText(U("听力"));
  Press(*app.Form14->Command1);
  EXPECT_TRUE(app.Form14.IsLoaded());
  EXPECT_EQ(app.state.CurrentBook, kBook);
  EXPECT_EQ(app.state.NewBook1, kBook);
  for (const char* kept : {"Book/[自建]课本1", "Sound/[自建]课本1", "SETTING/BookList/[自建]课本1.dat",
                           "SETTING/Results/[自建]课本1.dat"})
    EXPECT_TRUE(QFileInfo::exists(folder.Path() + u'/' + U(kept))) << kept;
  EXPECT_FALSE(QFileInfo::exists(folder.Path() + U("/Book/[自建]听力")));
  EXPECT_EQ(folder.ReadText(results), resultsBefore);
  app.Form14.Unload();

  // Once the way is free the book moves, and the settings file holds its new name before the
  // program ends.
  QFile::remove(folder.Path() + U("/Sound/[自建]听力"));
  Choose(app.Form2->ytg(10));
  app.Form14->Text2->SetText(U("听力"));
  Press(*app.Form14->Command1);
  EXPECT_FALSE(app.Form14.IsLoaded());
  EXPECT_EQ(app.state.CurrentBook, kRenamed);
  EXPECT_TRUE(QFileInfo(folder.Path() + U("/Sound/[自建]听力")).isDir());
  EXPECT_TRUE(folder.ReadText(U("SETTING/SetFile.dat")).contains(kRenamed));
}

// A title list or results file that could not be read when the dialog opened is not written over.
TEST(LessonEditProgramTest, AFileThatDidNotLoadIsNotWrittenOver) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString results = folder.Path() + U("/SETTING/Results/[自建]课本1.dat");
  ProgramRun run(folder);
  App& app = *run.app;
  run.OpenOwnLesson(kBook, 1, 1);
  ASSERT_TRUE(QFile::remove(results));
  Choose(app.Form2->ytg(10));
  app.Form14->Text1->SetText(U("开始"));
  Press(*app.Form14->Command1);
  EXPECT_FALSE(app.Form14.IsLoaded());
  EXPECT_FALSE(QFileInfo::exists(results));
  EXPECT_EQ(lesson::ParseTitleList(folder.ReadText(U("SETTING/BookList/[自建]课本1.dat")))->value(0), U("开始"));
}

}  // namespace
}  // namespace sundrel
