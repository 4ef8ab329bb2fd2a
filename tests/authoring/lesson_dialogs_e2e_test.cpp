// The running program with the real default engine on a copy of the sample folder: in the first
// lesson of the first self-built book, sentence 2 split, sentence 3 edited and sentence 1 timed in
// the voice-timing dialog against the lesson's own recording; after a restart the lesson file holds
// one sentence more, with the new texts and times. A web look-up hands one https address to the
// opener.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/start_up.h"
#include "authoring/form12.h"
#include "authoring/form6.h"
#include "authoring/form9.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "platform/dialogs.h"
#include "platform/run_events.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::ProgramFolder;

const QString kBook = QStringLiteral("[自建]课本1");
const QString kLessonFile = QStringLiteral("Book/[自建]课本1/1.dat");

// The real machine but for the desktop opener, which records what it is given.
class RealEngine : public QtPlatform {
 public:
  DesktopOpener& opener() override { return fakeOpener; }
  FakeDesktopOpener fakeOpener;
};

struct ProgramRun {
  explicit ProgramRun(const ProgramFolder& folder) : app(std::make_unique<App>(folder.Path(), platform)) {
    app->Start();
    app->state.PickBook = kBook;
    app->state.PickIndex = 1;
    app->library().OpenPick();
  }
  ~ProgramRun() {
    app->startUp().SetDat();
    Form::UnloadAll();
  }
  void Show(int f) {
    app->state.f = f;
    app->presentation().ShowCurrentSen();
  }
  ScriptedDialogs dialogs;
  RealEngine platform;
  std::unique_ptr<App> app;
};

TEST(LessonDialogsTest, SplitEditAndTimingSurviveARestart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QFile::copy(folder.Path() + QStringLiteral("/Sound/入门英语第一册/1.mp3"), folder.Path() + QStringLiteral("/Sound/[自建]课本1/1.mp3"));
  const QStringList before = lesson::SplitRecords(folder.ReadText(kLessonFile));
  ASSERT_EQ(before.size(), 3);
  QString start, end;
  {
    ProgramRun run(folder);
    App& app = *run.app;
    ASSERT_EQ(app.state.CurrentBook, kBook);
    // Sentence 2 split in two.
    run.Show(2);
    Choose(app.Form2->SenEdit(1));
    Form12& split = *app.Form12;
    split.Text7->SetText(QStringLiteral("The weather *is nice today."));
    split.Text9->SetText(QStringLiteral("今天*天气很好。"));
    split.Text10->SetText(QStringLiteral("1.5"));
    ASSERT_TRUE(split.Command3_Click());
    ASSERT_EQ(app.state.AllSenCount, 4);
    // The former sentence 3, now 4, edited.
    run.Show(4);
    Choose(app.Form2->SenEdit(0));
    Form6& edit = *app.Form6;
    edit.Text2->SetText(QStringLiteral("Let us go for a run."));
    edit.Text3->SetText(QStringLiteral("我们去跑步吧。"));
    ASSERT_TRUE(edit.Command1_Click());
    // Sentence 1 timed against the recording.
    run.Show(1);
    Choose(app.Form2->ytg(8));
    Form9& timing = *app.Form9;
    ASSERT_TRUE(RunEventsUntil([&] { return timing.Command4->Enabled(); }, 60000)) << "the recording opens";
    timing.Command3_Click();
    ASSERT_TRUE(RunEventsUntil([&] { return timing.MMControl1().position() >= 300; }, 60000)) << "it plays";
    timing.Command4_Click();
    ASSERT_TRUE(RunEventsUntil([&] { return timing.MMControl1().position() >= 900; }, 60000));
    timing.Command5_Click();
    start = timing.Text3->Text();
    end = timing.Text4->Text();
    EXPECT_GT(Val(end), Val(start));
    EXPECT_GE(Val(start), 0.3);
    // A look-up of a phrase on the chosen service.
    Choose(app.Form2->WordDic(3));
    app.Form1->SenWordLabel(app.state.CurrentWriteIndex).SetCaption(QStringLiteral("look after"));
    Choose(app.Form2->WebFindWord(1));
    ASSERT_EQ(run.platform.fakeOpener.opened.size(), 1);
    EXPECT_EQ(run.platform.fakeOpener.opened[0].scheme(), QStringLiteral("https"));
  }
  {
    ProgramRun run(folder);
    const QStringList after = lesson::SplitRecords(folder.ReadText(kLessonFile));
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(lesson::Field(after[0], 3), start);
    EXPECT_EQ(lesson::Field(after[0], 4), end);
    EXPECT_EQ(lesson::Field(after[1], 2), QStringLiteral("今天"));
    EXPECT_EQ(lesson::Field(after[1], 4), QStringLiteral("1.5"));
    EXPECT_EQ(lesson::Field(after[2], 2), QStringLiteral("天气很好。"));
    EXPECT_EQ(lesson::Field(after[2], 3), QStringLiteral("1.5"));
    EXPECT_EQ(lesson::Field(after[3], 2), QStringLiteral("我们去跑步吧。"));
    EXPECT_EQ(run.app->state.AllSenCount, 4);
    run.Show(4);
    EXPECT_EQ(run.app->Form1->SenEnglishTextLabel->Caption(), QStringLiteral("Let us go for a run."));
  }
}

}  // namespace
}  // namespace sundrel
