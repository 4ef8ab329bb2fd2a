// The running program on a copy of the sample folder: sentences added to an own lesson through
// the dialogs reached from the full-text menu, then marked, filtered and imported into a notebook;
// after each restart everything is still there.

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/start_up.h"
#include "authoring/form10.h"
#include "authoring/form8.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "support/program_folder.h"
#include "window/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kBook = QStringLiteral("[自建]课本1");
const QString kLessonFile = QStringLiteral("Book/[自建]课本1/2.dat");
const QString kNotebookFile = QStringLiteral("Book/我的笔记本/2.dat");

void Choose(MenuItem& item) { item.Action()->trigger(); }

void Press(CommandButton& button) {
  auto* inner = button.findChild<QAbstractButton*>();
  ASSERT_NE(inner, nullptr);
  QTest::mouseClick(inner, Qt::LeftButton);
}

bool Spoken(const FakePlatform& platform, const QString& text) {
  for (const FakeSpeechVoice* voice : platform.voices)
    if (voice->spoken().contains(text)) return true;
  return false;
}

struct ProgramRun {
  explicit ProgramRun(const ProgramFolder& folder) : app(std::make_unique<App>(folder.Path(), platform)) { app->Start(); }
  // Leaves as the exit button does: the settings saved, every window unloaded.
  ~ProgramRun() {
    app->startUp().SetDat();
    Form::UnloadAll();
  }
  FakePlatform platform;
  std::unique_ptr<App> app;
};

TEST(OwnLessonsProgramTest, AddBatchMarkFilterImportAndRestart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.Remove(kLessonFile);
  {
    ProgramRun run(folder);
    App& app = *run.app;
    app.state.PickBook = kBook;
    app.state.PickIndex = 2;
    // "添加句子" from the full-text menu; two sentences through the dialog.
    Choose(app.Form2->ytg(6));
    Form8& dialog = *app.Form8;
    ASSERT_TRUE(dialog.isVisible());
    for (const auto& [english, chinese] : {std::pair{"Good night.", "晚安。"}, std::pair{"See you.", ""}}) {
      dialog.Text2->SetText(QString::fromUtf8(english));
      dialog.Text3->SetText(QString::fromUtf8(chinese));
      Press(*dialog.Command1);
    }
    EXPECT_EQ(app.state.CurrentBook, kBook);
    EXPECT_EQ(app.state.LessonIndex, 2);
    EXPECT_EQ(app.state.f, 2);
    EXPECT_TRUE(Spoken(run.platform, QStringLiteral("See you.")));
    // "批量添加": three pairs.
    Press(*dialog.Command2);
    Form10& batch = *app.Form10;
    batch.Option1->SetValue(true);
    batch.Text1->SetText(QStringLiteral("One.\n一。\nTwo.\n二。\n\nThree.\n三。\n"));
    Press(*batch.Command1);
    EXPECT_FALSE(app.Form10.IsLoaded());
  }
  QStringList records = lesson::SplitRecords(folder.ReadText(kLessonFile));
  ASSERT_EQ(records.size(), 5);
  for (const QString& record : records) EXPECT_TRUE(lesson::HasNoRecording(record)) << record.toStdString();
  EXPECT_EQ(lesson::Field(records[1], 2), QStringLiteral("暂无中文"));
  {
    ProgramRun run(folder);
    App& app = *run.app;
    // The saved place reopens the own lesson; sentence 4 marked, the view filtered to it, the
    // sentence imported into notebook 2.
    ASSERT_EQ(app.state.CurrentBook, kBook);
    ASSERT_EQ(app.state.AllSenCount, 5);
    app.state.f = 4;
    Form2& menus = *app.Form2;
    Choose(*menus.SetKeySen);
    Choose(menus.ShowTextMode(1));
    EXPECT_EQ(app.state.AllSenCount, 1);
    Choose(menus.CurrentNoteIndex(1));
    app.state.f = 1;
    Choose(*menus.ToNote);
  }
  records = lesson::SplitRecords(folder.ReadText(kLessonFile));
  ASSERT_EQ(records.size(), 5);
  EXPECT_TRUE(lesson::IsKeySentence(records[3]));
  const QStringList notes = lesson::SplitRecords(folder.ReadText(kNotebookFile));
  ASSERT_FALSE(notes.isEmpty());
  EXPECT_TRUE(notes.last().startsWith(records[3].left(records[3].size() - 2)));
  EXPECT_TRUE(notes.last().endsWith(QStringLiteral("#") + kBook + QStringLiteral("~2#@#")));
  {
    ProgramRun run(folder);
    // The filter is restored with the lesson; the file still holds all five.
    EXPECT_EQ(run.app->state.ShowLessonMode, 1);
    EXPECT_EQ(run.app->state.AllSenCount, 1);
  }
  EXPECT_EQ(lesson::SplitRecords(folder.ReadText(kLessonFile)).size(), 5);
}

}  // namespace
}  // namespace sundrel
