// The sentence-edit dialog (Form6 "句子修改") and the split-sentence dialog (Form12 "句子拆分") in the
// program on a small folder: what each writes into the lesson file, what it refuses, and that the
// key-sentence filter never costs the file a sentence.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "authoring/form12.h"
#include "authoring/form6.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

// Each test drives a dialog of the running program on a five-sentence lesson: it sets the dialog's
// text boxes, calls the button's handler directly, and then in most cases reads the lesson file
// back. The fixture leaves sentence 3 current; its number is state().f, and a change to it reaches
// the dialogs once ShowCurrentSen has run. Messages pile up until they are taken, so they have to
// be emptied before an action whose prompts are compared. Refused and failed actions are checked
// for what they leave alone as well as for what they say.
constexpr int kLesson2Node = kSelfBuilt1Node + 2;

void Choose(MenuItem& item) { item.Action()->trigger(); }

// Sentence 3 of the lesson: all seventeen fields, a note, a done flag and a speaker after its times.
const QString kTail = QStringLiteral("#一条注释#1######Tom######");

class SentenceDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sentence numbers count from 1 and list positions from 0, so sentence 3 is records[2] here
    // and disk[2] in the tests. Its stored base is "hello" in small letters; the split test later
    // expects "^Hello$Hello", which shows that the English was encoded again and not copied.
    QStringList records = lesson::SplitRecords(LessonOf(5));
    // Sentence 3: "Hello world" / "你好世界", 1.5 to 4, with a note, a done flag and a speaker.
    records[2] = QStringLiteral("^Hello$hello$$$$$^ ^world$world$$$$$^#你好世界#1.5#4") + kTail;
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kSelfBuilt1, 2, Lesson(records));
    program.Start();
    program.Click(kLesson2Node);
    Show(3);
    // Drops whatever starting the program and selecting the lesson have reported, so that
    // Prompts() in a test holds just the messages of its own action.
    program.TakeMessages();
  }
  QStringList OnDisk() { return lesson::SplitRecords(program.LessonFile(kSelfBuilt1, 2)); }
  // The number has to be set before the call, because ShowCurrentSen takes the sentence to show
  // from the state.
  void Show(int f) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  // Taking the messages also empties the list, so a second call returns just what was shown since
  // the first.
  std::vector<QString> Prompts() {
    std::vector<QString> prompts;
    for (const auto& shown : program.TakeMessages()) prompts.push_back(shown.prompt);
    return prompts;
  }
  // The lesson file replaced by a folder: every write of it fails.
  void BlockTheFile() {
    const QString path = program.folder.Path() + "/" + LessonProgram::LessonRelative(kSelfBuilt1, 2);
    // The file has to go first, as a folder cannot be made under a name that a file still holds. A
    // failing ASSERT in this helper leaves the helper alone, and the calling test runs on.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
  }
  // Sentences 2 and 4 made key sentences, the view filtered to them and standing on the second
  // (the lesson's sentence 4); the lesson's records as written.
  QStringList FilteredOnSentences2And4() {
    QStringList records = lesson::SplitRecords(LessonOf(5));
    // The mark is appended at the very end of the record. The filtered tests look for "@#" there
    // again after an edit or a split, to see that the rewritten sentence is still a key sentence.
    records[1] += QStringLiteral("@#");
    records[3] += QStringLiteral("@#");
    program.WriteLesson(kSelfBuilt1, 2, Lesson(records));
    // The file was rewritten behind the running program, so the lesson is selected again before
    // the filter is set.
    program.Click(kLesson2Node);
    Choose(menus().ShowTextMode(1));
    // The number now counts within the filtered view: 2 is the second sentence shown, which is the
    // lesson's sentence 4 and stands at disk[3] in the file.
    Show(2);
    return records;
  }
  Form2& menus() { return *program.app().Form2; }
  Form6& edit() { return *program.app().Form6; }

  LessonProgram program;
};

// No menu command is given here: the boxes are filled by showing the sentence, and moving from 3
// to 4 has to replace both texts.
TEST_F(SentenceDialogsTest, EditBoxesFollowTheCurrentSentence) {
  EXPECT_EQ(edit().Text2->Text(), QStringLiteral("Hello world"));
  EXPECT_EQ(edit().Text3->Text(), QStringLiteral("你好世界"));
  Show(4);
  EXPECT_EQ(edit().Text2->Text(), QStringLiteral("w4x1 w4x2 w4x3"));
  EXPECT_EQ(edit().Text3->Text(), QStringLiteral("句子4"));
}

// Just the first two fields may change. The times 1.5 and 4, the note, the done flag and the
// speaker have to come back exactly as SetUp wrote them, which is why the whole record is
// compared.
TEST_F(SentenceDialogsTest, EditKeepsTheTailAndEncodesTheEnglishAfresh) {
  Choose(menus().SenEdit(0));
  EXPECT_TRUE(edit().isVisible());
  edit().Text2->SetText(QStringLiteral("Good morning"));
  edit().Text3->SetText(QStringLiteral("早上好"));
  ASSERT_TRUE(edit().Command1_Click());
  const QStringList disk = OnDisk();
  ASSERT_EQ(disk.size(), 5);
  EXPECT_EQ(disk[2].toStdString(), (QStringLiteral("^Good$Good$$$$$^ ^morning$morning$$$$$^#早上好#1.5#4") + kTail).toStdString());
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("句子修改完毕")});
  EXPECT_FALSE(edit().isVisible());
  // The test does not call Show again, so these lines also prove that the command itself refreshes
  // the main window and stays on the same sentence.
  EXPECT_EQ(program.state().f, 3);
  EXPECT_EQ(program.form().SenEnglishTextLabel->Caption(), QStringLiteral("Good morning"));
}

// "*" separates records and "#" separates fields, so either one stored as typed would break the
// file apart. Five records on disk show that no "*" got through, and a start time still in field 3
// shows that no "#" shifted the fields.
TEST_F(SentenceDialogsTest, EditStoresTypedSeparatorsSafely) {
  Choose(menus().SenEdit(0));
  edit().Text2->SetText(QStringLiteral("a#b*c^d$e"));
  edit().Text3->SetText(QStringLiteral("甲#乙*丙~丁"));
  ASSERT_TRUE(edit().Command1_Click());
  const QStringList disk = OnDisk();
  ASSERT_EQ(disk.size(), 5);
  const auto english = lesson::Field(disk[2], 1);
  ASSERT_TRUE(english);
  // "^" and "$" are not looked for here, because the encoded field uses them itself around its
  // words. The word count below covers them: a, b, c, d and e must come out as five words.
  for (QChar c : {u'#', u'*'}) EXPECT_FALSE(english->contains(c));
  EXPECT_EQ(lesson::Field(disk[2], 2), QStringLiteral("甲＃乙＊丙～丁"));
  EXPECT_EQ(lesson::Field(disk[2], 3), QStringLiteral("1.5"));
  EXPECT_EQ(lesson::Words(*english).size(), 5);
}

TEST_F(SentenceDialogsTest, EditThatCannotBeWrittenSaysSoAndKeepsTheText) {
  Choose(menus().SenEdit(0));
  edit().Text2->SetText(QStringLiteral("Good morning"));
  // The file is blocked after the dialog has opened and the text has been typed, so it is the
  // write that fails and not the reading of the lesson.
  BlockTheFile();
  EXPECT_FALSE(edit().Command1_Click());
  const auto prompts = Prompts();
  ASSERT_EQ(prompts.size(), 1U);
  EXPECT_NE(prompts[0], QStringLiteral("句子修改完毕"));
  EXPECT_EQ(edit().Text2->Text(), QStringLiteral("Good morning"));
  EXPECT_TRUE(edit().isVisible());
  // The label still holds the old record, whose first eight characters are "^Hello$h". A failed
  // write must not leave the lesson in memory ahead of the one on disk.
  EXPECT_EQ(program.form().BasicLabel(3).Caption().left(8), QStringLiteral("^Hello$h"));
}

// Writing the filtered view back would leave two records in the file. The edit has to turn view
// position 2 into file record 4, replace that one, and write all five.
TEST_F(SentenceDialogsTest, EditWhileFilteredKeepsEverySentenceInTheFile) {
  const QStringList records = FilteredOnSentences2And4();
  ASSERT_EQ(program.state().ShowLessonMode, 1);
  ASSERT_EQ(program.state().AllSenCount, 2);
  Choose(menus().SenEdit(0));
  edit().Text2->SetText(QStringLiteral("Changed words"));
  ASSERT_TRUE(edit().Command1_Click());
  const QStringList disk = OnDisk();
  ASSERT_EQ(disk.size(), 5);
  EXPECT_TRUE(disk[3].startsWith(QStringLiteral("^Changed$Changed$$$$$^")));
  EXPECT_TRUE(disk[3].endsWith(QStringLiteral("@#")));
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(disk[i], records[i]) << i;
}

// The checks run in a fixed order: English separator, Chinese separator, cut time. The first call
// fails all three and gets the English message alone. A cut time of "0" counts as not taken yet,
// while an empty text passes.
TEST_F(SentenceDialogsTest, SplitRefusalsComeInOrder) {
  EXPECT_EQ(SplitRefusal("Hello world", "你好世界", "0"), QStringLiteral("请在英文句子中输入分隔符！"));
  EXPECT_EQ(SplitRefusal("Hello *world", "你好世界", "0"), QStringLiteral("请在中文句子中输入分隔符！"));
  EXPECT_EQ(SplitRefusal("Hello *world", "你好*世界", "0"),
            QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮"));
  EXPECT_EQ(SplitRefusal("Hello *world", "你好*世界", ""), std::nullopt);
  EXPECT_EQ(SplitRefusal("Hello *world", "你好*世界", "2.345"), std::nullopt);
}

TEST_F(SentenceDialogsTest, SplitShowsItsMessagesAndChangesNothing) {
  Choose(menus().SenEdit(1));
  Form12& split = *program.app().Form12;
  EXPECT_EQ(split.Text7->Text(), QStringLiteral("Hello world"));
  EXPECT_EQ(split.Text9->Text(), QStringLiteral("你好世界"));
  // "0" is the starting text of the time box, and the third refusal depends on it: the two
  // separators are typed below, the time is not.
  EXPECT_EQ(split.Text10->Text(), QStringLiteral("0"));
  const QString before = program.LessonFile(kSelfBuilt1, 2);
  EXPECT_FALSE(split.Command3_Click());
  split.Text7->SetText(QStringLiteral("Hello *world"));
  EXPECT_FALSE(split.Command3_Click());
  split.Text9->SetText(QStringLiteral("你好*世界"));
  EXPECT_FALSE(split.Command3_Click());
  EXPECT_EQ(Prompts(), (std::vector<QString>{QStringLiteral("请在英文句子中输入分隔符！"),
                                             QStringLiteral("请在中文句子中输入分隔符！"),
                                             QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮")}));
  EXPECT_EQ(program.LessonFile(kSelfBuilt1, 2), before);
}

// The English is cut at "*", so the first half is "Hello " with its space, which is stored as a
// separator after the word. The halves share the cut time: 1.5 to 2.345 and 2.345 to 4. Both carry
// a full copy of the fields after the times.
TEST_F(SentenceDialogsTest, SplitMakesTwoSentencesAtTheCutTime) {
  Choose(menus().SenEdit(1));
  Form12& split = *program.app().Form12;
  split.Text7->SetText(QStringLiteral("Hello *world"));
  split.Text9->SetText(QStringLiteral("你好*世界"));
  split.Text10->SetText(QStringLiteral("2.345"));
  ASSERT_TRUE(split.Command3_Click());
  const QStringList disk = OnDisk();
  ASSERT_EQ(disk.size(), 6);
  EXPECT_EQ(disk[2].toStdString(), (QStringLiteral("^Hello$Hello$$$$$^ ^#你好#1.5#2.345") + kTail).toStdString());
  EXPECT_EQ(disk[3].toStdString(), (QStringLiteral("^world$world$$$$$^#世界#2.345#4") + kTail).toStdString());
  const QStringList original = lesson::SplitRecords(LessonOf(5));
  // The old sentence 4 moves down by one, from position 3 to position 4, and is otherwise
  // untouched.
  EXPECT_EQ(disk[4], original[3]);
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("句子修改完毕")});
  EXPECT_EQ(program.state().f, 3);
  EXPECT_EQ(program.state().AllSenCount, 6);
  EXPECT_FALSE(program.app().Form12.IsLoaded());
}

TEST_F(SentenceDialogsTest, SplitRefusesOnceTheCurrentSentenceChanged) {
  Choose(menus().SenEdit(1));
  Form12& split = *program.app().Form12;
  split.Text7->SetText(QStringLiteral("Hello *world"));
  split.Text9->SetText(QStringLiteral("你好*世界"));
  split.Text10->SetText(QStringLiteral("2.345"));
  // The boxes still hold sentence 3 with both separators and a time, so nothing but the changed
  // sentence can cause the refusal. Going on would store the halves of sentence 3 in place of
  // sentence 4.
  Show(4);
  const QString before = program.LessonFile(kSelfBuilt1, 2);
  EXPECT_FALSE(split.Command3_Click());
  EXPECT_EQ(Prompts().size(), 1U);
  EXPECT_EQ(program.LessonFile(kSelfBuilt1, 2), before);
}

TEST_F(SentenceDialogsTest, SplitWhileFilteredKeepsEverySentenceInTheFile) {
  const QStringList records = FilteredOnSentences2And4();
  ASSERT_EQ(program.state().AllSenCount, 2);
  Choose(menus().SenEdit(1));
  Form12& split = *program.app().Form12;
  split.Text7->SetText(QStringLiteral("w4x1 *w4x2 w4x3"));
  split.Text9->SetText(QStringLiteral("句子*4"));
  split.Text10->SetText(QStringLiteral("9"));
  ASSERT_TRUE(split.Command3_Click());
  const QStringList disk = OnDisk();
  ASSERT_EQ(disk.size(), 6);
  // The halves take positions 3 and 4, so the records before them keep their places and the last
  // one moves from 4 to 5. As both halves keep the key mark, the view grows from 2 to 3 sentences.
  for (int i : {0, 1, 2}) EXPECT_EQ(disk[i], records[i]) << i;
  EXPECT_EQ(disk[5], records[4]);
  EXPECT_EQ(lesson::Field(disk[3], 4), QStringLiteral("9"));
  EXPECT_EQ(lesson::Field(disk[4], 3), QStringLiteral("9"));
  EXPECT_TRUE(disk[3].endsWith(QStringLiteral("@#")));
  EXPECT_TRUE(disk[4].endsWith(QStringLiteral("@#")));
  EXPECT_EQ(program.state().AllSenCount, 3);
}

TEST_F(SentenceDialogsTest, SplitTakesTheCutTimeFromThePlayer) {
  Choose(menus().SenEdit(1));
  Form12& split = *program.app().Form12;
  // The position is given in seconds here, and the button puts the same number into the time box
  // as text.
  program.app().media().WindowsMediaPlayer1().setPosition(2.345);
  split.Command5_Click();
  EXPECT_EQ(split.Text10->Text(), QStringLiteral("2.345"));
}

}  // namespace
}  // namespace sundrel::testing
