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
#include "platform/dialogs.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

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

// "添加句子" from the full-text menu, for lesson 2 of the own book.
Form8& OpenAddDialog(App& app) {
  app.state.PickBook = kBook;
  app.state.PickIndex = 2;
  Choose(app.Form2->ytg(6));
  return *app.Form8;
}

// "批量添加" of the add dialog, with `text` pasted in the English-first order.
Form10& OpenBatch(App& app, const QString& text) {
  Press(*app.Form8->Command2);
  Form10& batch = *app.Form10;
  batch.Option1->SetValue(true);
  batch.Text1->SetText(text);
  return batch;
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
    // "添加句子" from the full-text menu; two sentences through the dialog.
    Form8& dialog = OpenAddDialog(app);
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
    Form10& batch = OpenBatch(app, QStringLiteral("One.\n一。\nTwo.\n二。\n\nThree.\n三。\n"));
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

TEST(OwnLessonsProgramTest, TheBatchIsReportedBeforeTheMainWindowComesBack) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.Remove(kLessonFile);
  ProgramRun run(folder);
  App& app = *run.app;
  OpenAddDialog(app);
  Form10& batch = OpenBatch(app, QStringLiteral("One.\n一。\nTwo.\n二。\n"));
  int stateAtReport = -1;
  run.platform.dialogs.OnShown = [&](const ScriptedDialogs::Shown& shown) {
    if (shown.prompt == QStringLiteral("批量添加句子完成！")) stateAtReport = app.Form1->WindowState();
  };
  Press(*batch.Command1);
  run.platform.dialogs.OnShown = nullptr;
  EXPECT_EQ(stateAtReport, vbMinimized) << "the report comes while the main window is still minimised";
  EXPECT_NE(app.Form1->WindowState(), vbMinimized);
  EXPECT_EQ(lesson::SplitRecords(folder.ReadText(kLessonFile)).size(), 2);
}

TEST(OwnLessonsProgramTest, TheAddDialogsHaveTheirTitleIconFramesAndFonts) {
  const ProgramFolder folder = ProgramFolder::CopyOfSample();
  ProgramRun run(folder);
  App& app = *run.app;
  Form8& add = *app.Form8;
  Form10& batch = *app.Form10;
  struct Icon {
    const char* dialog;
    Image& icon;
    float left, top;
  };
  for (const Icon& c : {Icon{"Form8", add.IconImage(24), 120, 150}, Icon{"Form10", batch.IconImage(24), 90, 135}}) {
    SCOPED_TRACE(c.dialog);
    EXPECT_FALSE(c.icon.Picture().isNull());
    EXPECT_FLOAT_EQ(c.icon.Left(), c.left);
    EXPECT_FLOAT_EQ(c.icon.Top(), c.top);
  }
  // The white frames lie behind the two boxes and hold them.
  struct Frame {
    int shape;
    TextBox* box;
  };
  for (const Frame& c : {Frame{1, add.Text2}, Frame{0, add.Text3}}) {
    SCOPED_TRACE(c.shape);
    const Shape& frame = add.ModeShape(c.shape);
    EXPECT_EQ(frame.BackColor(), RGB(255, 255, 255));
    EXPECT_LE(frame.Left(), c.box->Left());
    EXPECT_LE(frame.Top(), c.box->Top());
    EXPECT_GE(frame.Left() + frame.Width(), c.box->Left() + c.box->Width());
    EXPECT_GE(frame.Top() + frame.Height(), c.box->Top() + c.box->Height());
  }
  for (ControlProperties* control : std::initializer_list<ControlProperties*>{add.Label1, add.Combo1, add.Combo2,
                                                                               &batch.Label1(111)}) {
    EXPECT_EQ(control->FontName(), QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(control->FontSize(), 9);
  }
}

}  // namespace
}  // namespace sundrel
