// Merging and deleting sentences, storing a sentence's times and the edits no command reaches, in
// the program on a small folder, each checked on disk and on what the window shows.

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "authoring/form12.h"
#include "authoring/form9.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "platform/rtf.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "presentation/merge_candidates.h"
#include "support/lesson_program.h"
#include "support/page_snapshot.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

// Runs the sentence commands against a real lesson folder and compares three things after each:
// the records in the file, the program state (f, AllSenCount) and the captions or page shown. The
// fixture starts the program with a five-sentence lesson open. A test picks a sentence with Show,
// triggers an edit through a menu item, dialog or library call, then reads the file again.
// Messages pile up in the program until taken, so tests drain them before the step whose prompts
// they count. Failed writes are provoked by putting a folder where the lesson file was.
constexpr int kLesson2Node = kSelfBuilt1Node + 2;

// Goes through the QAction, so the connection from menu item to handler is exercised too; tests
// that call a _Click method directly skip that part.
void Choose(MenuItem& item) { item.Action()->trigger(); }

class SentenceEditsTest : public ::testing::Test {
 protected:
  // The original records are read back from the written file, so later comparisons use the same
  // split form as OnDisk. Messages from starting and opening the lesson are dropped at the end,
  // which lets a test expect an exact list of prompts.
  void SetUp() override {
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kSelfBuilt1, 2, LessonOf(5));
    program.Start();
    program.Click(kLesson2Node);
    original = lesson::SplitRecords(program.LessonFile(kSelfBuilt1, 2));
    program.TakeMessages();
  }
  // Reads and splits the file on every call, so a list kept from before an edit remains a valid
  // "before" picture.
  QStringList OnDisk() { return lesson::SplitRecords(program.LessonFile(kSelfBuilt1, 2)); }
  QString Current() { return program.form().BasicLabel(program.state().f).Caption(); }
  // f is 1-based and has to be set before the call, since the display follows it. The record of
  // sentence f is therefore at index f - 1 in OnDisk and original.
  void Show(int f) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  std::vector<QString> Prompts() { return program.TakePrompts(); }
  Form2& menus() { return *program.app().Form2; }

  LessonProgram program;
  QStringList original;
};

TEST_F(SentenceEditsTest, DeleteKeepsTheFollowingSentenceCurrent) {
  struct Case {
    int deleted;
    int current;      // f afterwards
    int formerIndex;  // the original sentence now current (1-based)
  };
  // Deleting sentence 2 of 5 keeps f at 2, where original sentence 3 now stands. Deleting sentence
  // 5 has no follower, so f falls back to 4 and original sentence 4 is current.
  for (const Case c : {Case{2, 2, 3}, Case{5, 4, 4}}) {
    SCOPED_TRACE(c.deleted);
    // The previous case left four sentences on disk; writing and opening the lesson again gives
    // each case the full five.
    program.WriteLesson(kSelfBuilt1, 2, LessonOf(5));
    program.Click(kLesson2Node);
    Show(c.deleted);
    Choose(menus().SenEdit(3));
    QStringList expected = original;
    expected.removeAt(c.deleted - 1);
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(program.state().AllSenCount, 4);
    EXPECT_EQ(program.state().f, c.current);
    EXPECT_EQ(Current(), original[c.formerIndex - 1]);
    EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("已将当前句从本课删除")});
  }
  // The own-book item says so in its own words.
  Show(1);
  // The loop left four sentences, so this deletion must leave three.
  Choose(menus().ytg(11));
  EXPECT_EQ(OnDisk().size(), 3);
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("已将当前句从自建课本中删除")});
}

TEST_F(SentenceEditsTest, MergeWithTheNextAndThePreviousSentence) {
  struct Case {
    int item;  // TwoSen index: 0 previous, 1 next
    int current;
    int earlier;
  };
  // Both cases start at sentence 3. Merging with the next joins 3 and 4 and stays at 3; merging
  // with the previous joins 2 and 3, and f moves down to 2, the place of the earlier partner.
  for (const Case c : {Case{1, 3, 3}, Case{0, 2, 2}}) {
    SCOPED_TRACE(c.item);
    program.WriteLesson(kSelfBuilt1, 2, LessonOf(5));
    program.Click(kLesson2Node);
    Show(3);
    // A note written after the sentence was shown is in the merged record.
    program.app().modes().StoreNote(QStringLiteral("后来的注释"));
    // Read after the note is stored, so the expected merge is built from records that already hold
    // it.
    const QStringList before = OnDisk();
    const auto merged = c.item == 1 ? NextMergeRecordOf(before[2], before[3]) : LastMergeRecordOf(before[1], before[2]);
    // Must stop the test on failure, because the optional is dereferenced below.
    ASSERT_TRUE(merged);
    menus().TwoSen_Click(c.item);
    const QStringList after = OnDisk();
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[c.earlier - 1], *merged);
    EXPECT_TRUE(after[c.earlier - 1].contains(QStringLiteral("后来的注释")));
    // The record after the merged pair moves up one place: with earlier = 3, after[3] must equal
    // before[4], the old fifth sentence.
    EXPECT_EQ(after.value(c.earlier), before.value(c.earlier + 1));
    EXPECT_EQ(program.state().AllSenCount, 4);
    EXPECT_EQ(program.state().f, c.current);
    EXPECT_EQ(Current(), *merged);
    EXPECT_EQ(Prompts().back(), QStringLiteral("句子合并完成！"));
  }
}

// Each edit writes the lesson and shows it again; the page it leaves is, element by element, the
// page the file gives when the lesson is opened again. An edit whose file cannot be written leaves
// the page as it was.
TEST_F(SentenceEditsTest, EveryEditLeavesThePageItsFileGives) {
  struct Case {
    const char* what;
    int f;
    std::function<void()> edit;
  };
  // Drives the split dialog as a user would: open it from the menu, fill both texts with "*" at
  // the cut, enter a time and confirm.
  const auto split = [this](const char* english, const char* chinese) {
    Choose(menus().SenEdit(1));
    Form12& dialog = *program.app().Form12;
    dialog.Text7->SetText(QString::fromUtf8(english));
    dialog.Text9->SetText(QString::fromUtf8(chinese));
    dialog.Text10->SetText(QStringLiteral("0.5"));
    dialog.Command3_Click();
    // A dialog still loaded after confirming is closed here, so the next case does not start with
    // an old one open.
    if (program.app().Form12.IsLoaded()) dialog.Unload();
  };
  const Case cases[] = {
      {"a sentence in the middle deleted", 3, [this] { Choose(menus().SenEdit(3)); }},
      {"the last sentence deleted", 5, [this] { Choose(menus().SenEdit(3)); }},
      {"merged with the next", 2, [this] { menus().TwoSen_Click(1); }},
      {"merged with the previous", 5, [this] { menus().TwoSen_Click(0); }},
      {"the first sentence split", 1, [&] { split("w1x1 *w1x2 w1x3", "第一*句"); }},
      {"the last sentence split in three words", 5, [&] { split("w5x1 w5x2 *w5x3 and more", "半*句"); }},
  };
  const QString file = LessonProgram::LessonRelative(kSelfBuilt1, 2);
  for (const bool writable : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (writable ? "" : ", the file not writable"));
      program.WriteLesson(kSelfBuilt1, 2, LessonOf(5));
      program.Click(kLesson2Node);
      program.app().modes().TabImage_Click(StudyMode::FullText);
      Show(c.f);
      // Taken while the file is still intact and the sentence is already shown; the failed edit is
      // compared with exactly this page.
      const std::vector<QString> before = PageSnapshot(program.app());
      if (!writable) {
        ASSERT_TRUE(QFile::remove(program.folder.FilePath(file)));
        // The subfolder makes the folder non-empty, so neither replacing the path with a file nor
        // a plain remove can succeed.
        ASSERT_TRUE(QDir().mkpath(program.folder.FilePath(file + "/kept")));
      }
      program.TakeMessages();
      c.edit();
      const std::vector<QString> prompts = Prompts();
      ASSERT_EQ(prompts.size(), 1u);
      // Works in both directions: the "cannot save" text must appear when the file is blocked and
      // must be absent when it is writable.
      EXPECT_EQ(prompts[0].contains(QStringLiteral("无法保存")), !writable) << prompts[0].toStdString();
      if (writable) {
        // Guards against an edit that does nothing, for which the page comparison below would pass
        // without proving anything.
        ASSERT_NE(OnDisk(), original);
        // Captured in its own statement, so the page left by the edit is recorded before
        // PageFromFile runs.
        const std::vector<QString> shown = PageSnapshot(program.app());
        EXPECT_TRUE(SamePage(shown, PageFromFile(program.app())));
      } else {
        EXPECT_TRUE(SamePage(PageSnapshot(program.app()), before));
        // Clears the path again so that WriteLesson can create the file for the next case.
        ASSERT_TRUE(QDir(program.folder.FilePath(file)).removeRecursively());
      }
    }
  }
}

// The reload after an edit shows the text the edit wrote only while the file is as written: a
// file that another program replaced or wrote since is read.
TEST_F(SentenceEditsTest, TheReloadAfterAnEditReadsAFileChangedSinceTheWrite) {
  LessonLibrary& library = program.app().library();
  const QString file = LessonProgram::LessonRelative(kSelfBuilt1, 2);
  struct Case {
    const char* what;
    std::function<void()> change;
    int sentences;  // shown after the reload
  };
  // The counts 5, 3 and 2 all differ, so AllSenCount alone tells which text the reload used. One
  // change removes the file and creates another, the other writes new bytes to the same path.
  const Case cases[] = {
      {"unchanged", [] {}, 5},
      {"replaced", [&] { ASSERT_TRUE(QFile::remove(program.folder.FilePath(file))); program.WriteLesson(kSelfBuilt1, 2, LessonOf(3)); }, 3},
      {"written where it is", [&] { program.folder.WriteBytes(file, rtf::WriteDocument(LessonOf(2))); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program.WriteLesson(kSelfBuilt1, 2, LessonOf(5));
    program.Click(kLesson2Node);
    ASSERT_TRUE(library.SaveData());
    // The change has to fall between SaveData and the reload, the gap in which another program
    // could touch the file.
    c.change();
    library.ReloadEditedLesson();
    EXPECT_EQ(program.state().AllSenCount, c.sentences);
    EXPECT_TRUE(SamePage(PageSnapshot(program.app()), PageFromFile(program.app())));
  }
}

TEST_F(SentenceEditsTest, DeletingTheOnlySentenceRemovesTheFileAndLeavesTheFilter) {
  program.WriteLesson(kSelfBuilt1, 3, LessonOf(1));
  program.Click(kSelfBuilt1Node + 3);
  // Set away from FullText so that the check below proves the deletion switched the mode back.
  program.state().ModeIndex = StudyMode::SentenceStudy;
  Show(1);
  Choose(menus().SenEdit(3));
  EXPECT_FALSE(program.folder.Exists(LessonProgram::LessonRelative(kSelfBuilt1, 3)));
  EXPECT_EQ(program.state().ShowLessonMode, 0);
  EXPECT_TRUE(menus().ShowTextMode(0).Checked());
  EXPECT_FALSE(menus().ShowTextMode(1).Checked());
  EXPECT_EQ(program.state().ModeIndex, StudyMode::FullText);
  EXPECT_EQ(Prompts().back(), QStringLiteral("已将当前句从本课删除"));
}

TEST_F(SentenceEditsTest, EditsAreRefusedWhileOnlyKeySentencesShow) {
  Show(2);
  Choose(*menus().SetKeySen);
  Show(3);
  Choose(*menus().SetKeySen);
  menus().ShowTextMode_Click(1);
  ASSERT_EQ(program.state().ShowLessonMode, 1);
  ASSERT_EQ(program.state().AllSenCount, 2);
  // Taken after both key marks are set, since the refused edits are measured against the file as
  // it stands then.
  const QByteArray bytes = program.folder.ReadBytes(LessonProgram::LessonRelative(kSelfBuilt1, 2));
  program.TakeMessages();
  Show(1);
  const std::vector<MenuItem*> items = {&menus().SenEdit(3), &menus().ytg(11), &menus().TwoSen(0), &menus().TwoSen(1)};
  for (MenuItem* item : items) {
    SCOPED_TRACE(item->objectName().toStdString());
    // A disabled QAction ignores trigger(), so the item is enabled first to reach the refusal in
    // the command itself.
    item->SetEnabled(true);
    Choose(*item);
    // The two merge items are expected to answer with the same prompt as the two delete items,
    // although its text speaks of deleting.
    EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("请切换回“显示全文”模式再删除")});
    EXPECT_EQ(program.folder.ReadBytes(LessonProgram::LessonRelative(kSelfBuilt1, 2)), bytes);
    EXPECT_EQ(program.state().AllSenCount, 2);
  }
}

TEST_F(SentenceEditsTest, AFailedWriteIsReportedAndTheLessonShownStaysAsOnDisk) {
  // The lesson file has become a folder: nothing can replace it.
  const QString file = LessonProgram::LessonRelative(kSelfBuilt1, 2);
  ASSERT_TRUE(QFile::remove(program.folder.FilePath(file)));
  ASSERT_TRUE(QDir().mkpath(program.folder.FilePath(file + "/kept")));
  Show(3);
  const QString shown = Current();
  // Four edits are tried in a row, the fourth being the timing save, and each must report once,
  // giving four prompts. The lesson in memory must still have five sentences afterwards.
  program.app().library().NextSaveAdd();
  program.app().library().SenDel();
  program.app().library().LastSaveAdd();
  program.app().Form9->Text3->SetText(QStringLiteral("9"));
  program.app().Form9->Text4->SetText(QStringLiteral("10"));
  EXPECT_FALSE(program.app().library().SavePickSound());
  const auto prompts = Prompts();
  ASSERT_EQ(prompts.size(), 4u);
  for (const QString& prompt : prompts) EXPECT_TRUE(prompt.contains(QStringLiteral("无法保存"))) << prompt.toStdString();
  EXPECT_EQ(program.state().AllSenCount, 5);
  EXPECT_EQ(Current(), shown);
  // The only sentence of a lesson stays too when its file cannot be removed.
  program.WriteLesson(kSelfBuilt1, 3, LessonOf(1));
  program.Click(kSelfBuilt1Node + 3);
  const QString only = LessonProgram::LessonRelative(kSelfBuilt1, 3);
  ASSERT_TRUE(QFile::remove(program.folder.FilePath(only)));
  // Deleting the only sentence removes the file instead of rewriting it, so here the non-empty
  // folder blocks the removal and a different prompt is expected.
  ASSERT_TRUE(QDir().mkpath(program.folder.FilePath(only + "/kept")));
  Show(1);
  const QString record = Current();
  program.TakeMessages();
  EXPECT_FALSE(program.app().library().SenDel());
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("课文文件无法删除，句子没有删除。")});
  EXPECT_EQ(program.state().AllSenCount, 1);
  EXPECT_EQ(Current(), record);
}

TEST_F(SentenceEditsTest, TimingSaveChangesOnlyTheTimesAndStartsTheFirstSentenceAfterZero) {
  Form9& timing = *program.app().Form9;
  Show(1);
  timing.Text3->SetText(QStringLiteral("0"));
  timing.Text4->SetText(QStringLiteral("1.75"));
  ASSERT_TRUE(program.app().library().SavePickSound());
  EXPECT_EQ(timing.Text3->Text(), QStringLiteral("0.01"));
  // Fields 3 and 4 hold the start and end times. Building the expected record from the original
  // proves that the other fields are untouched, and the typed "0" is stored as "0.01".
  const QString expected = lesson::ReplaceField(lesson::ReplaceField(original[0], 3, u"0.01"), 4, u"1.75");
  EXPECT_EQ(OnDisk().value(0), expected);
  EXPECT_EQ(OnDisk().mid(1), original.mid(1));
  // A later sentence keeps a start of "0".
  Show(3);
  timing.Text3->SetText(QStringLiteral("0"));
  timing.Text4->SetText(QStringLiteral("7"));
  ASSERT_TRUE(program.app().library().SavePickSound());
  EXPECT_EQ(lesson::Field(OnDisk().value(2), 3), QStringLiteral("0"));
  // In the key-sentence view the copy is timed as well, so the file keeps the new times when the
  // view is left.
  Show(2);
  Choose(*menus().SetKeySen);
  menus().ShowTextMode_Click(1);
  // Position 1 in the key-sentence view is sentence 2 of the lesson, the only one marked, so the
  // new times are looked for at index 1 on disk.
  Show(1);
  timing.Text3->SetText(QStringLiteral("1.5"));
  timing.Text4->SetText(QStringLiteral("2.5"));
  ASSERT_TRUE(program.app().library().SavePickSound());
  EXPECT_EQ(lesson::Field(OnDisk().value(1), 3), QStringLiteral("1.5"));
  EXPECT_EQ(lesson::Field(OnDisk().value(1), 4), QStringLiteral("2.5"));
  menus().ShowTextMode_Click(0);
  EXPECT_EQ(lesson::Field(program.form().BasicLabel(2).Caption(), 4), QStringLiteral("2.5"));
  // The file must still hold all five sentences, not just the one the view showed.
  EXPECT_EQ(OnDisk().size(), 5);
}

TEST_F(SentenceEditsTest, TheEditsWithoutACommand) {
  LessonLibrary& library = program.app().library();
  // The new-word mark on the first token whose base form is the word.
  library.Text4_DblClick(QStringLiteral(" w2x2 "));
  EXPECT_TRUE(lesson::IsNewWord(lesson::Words(*lesson::Field(OnDisk().value(1), 1)).value(1)));
  // The page mark in the run of seventeen "#" that ends the sentence before the current one.
  Show(2);
  // LessonText is replaced outright, so the whole file content expected below comes from this
  // string and not from the lesson opened in SetUp.
  library.LessonText = QStringLiteral("*x") + QString(17, u'#') + QStringLiteral("*") + Current() + QStringLiteral("*");
  library.EnterLine();
  // The mark "|" goes in after the third "#", and no "#" is lost: 3 before it and 14 after it make
  // the original 17.
  EXPECT_EQ(program.LessonFile(kSelfBuilt1, 2),
            QStringLiteral("*x###|") + QString(14, u'#') + QStringLiteral("*") + Current() + QStringLiteral("*"));
  // A blank first piece goes.
  library.LessonText = QStringLiteral("*^ ^^A$a$$$$$^#甲#0#0#*");
  // The piece holding a single space goes together with one "^", so "*^ ^^A" becomes "*^^A" and
  // the rest of the record stays as it was.
  library.vct();
  EXPECT_EQ(program.LessonFile(kSelfBuilt1, 2), QStringLiteral("*^^A$a$$$$$^#甲#0#0#*"));
}

}  // namespace
}  // namespace sundrel::testing
