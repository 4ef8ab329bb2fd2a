// Opening lessons from the course tree and saving them back: what the records, the pages, the
// counters, the messages and the files show afterwards.

#include <gtest/gtest.h>

#include "app/settings_fields.h"

#include <QDir>
#include <iterator>
#include <limits>

#include "app/settings_record.h"
#include "library/lesson_file.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "library/recording_choice.h"
#include "platform/dialogs.h"
#include "authoring/form8.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "support/lesson_program.h"
#include "support/page_snapshot.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::kNotebooks;
using testing::kNoteRootNode;
using testing::kSelfBuilt1;
using testing::kSelfBuilt1Node;
using testing::kSpoken;
using testing::kSpokenNode;
using testing::kTextbook;
using testing::kTextbookNode;
using testing::Lesson;
using testing::LessonOf;
using testing::LessonProgram;
using testing::Record;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Visible elements 1 to the array's end.
template <typename Array>
int VisibleCount(Array& array) {
  int visible = 0;
  // Element 0 is left out because it is no row of the lesson; the colour test below uses
  // AllWordTextLabel(0) as its reference for plain text.
  for (int i = 1; i <= array.UBound(); ++i) visible += array(i).Visible() ? 1 : 0;
  return visible;
}

// Loads a lesson, saves it and compares the file, then does the same with the saved file. The
// completion of thirteen "#" is added once: the second load finds the long run it left and adds
// nothing.
TEST(LessonLoadingTest, WhatIsSavedReadsBackIdentical) {
  const QString completion(13, '#');
  struct Case {
    const char* file;
    QString saved;  // the file after one load and save
  };
  const Case cases[] = {
      {"*", "*"},
      {"*^Hi$hi$$$$$^#你好#1.2#2.5#####*", U("*^Hi$hi$$$$$^#你好#1.2#2.5#####") + completion + "*"},
      {"*^Price$price$◆$$$$^ ^is$is$$$$$^ ^＄5$$$$$$^#价格＄5#0#0#############*",
       U("*^Price$price$◆$$$$^ ^is$is$$$$$^ ^＄5$$$$$$^#价格＄5#0#0#############*")},
  };
  for (const auto& c : cases) {
    LessonProgram program;
    // The start opens lesson 1, so the case under test goes into lesson 2 and is loaded by the
    // click alone.
    program.WriteLesson(kTextbook, 1, LessonOf(1));
    program.WriteLesson(kTextbook, 2, U(c.file));
    program.Start();
    program.Click(kTextbookNode + 2);
    ASSERT_EQ(program.state().LessonIndex, 2) << c.file;
    EXPECT_TRUE(program.app().library().SaveData()) << c.file;
    EXPECT_EQ(program.LessonFile(kTextbook, 2), c.saved) << c.file;
    // After a save the text in memory, the hidden text box and the file have to be identical,
    // otherwise later operations would work on different versions of the lesson.
    EXPECT_EQ(program.app().library().LessonText, c.saved) << c.file;
    EXPECT_EQ(program.form().LessonRichTextBox->Text(), c.saved) << c.file;
    // Loading what was saved and saving again changes nothing.
    program.Click(kTextbookNode + 2);
    EXPECT_TRUE(program.app().library().SaveData());
    EXPECT_EQ(program.LessonFile(kTextbook, 2), c.saved) << c.file;
  }
}

TEST(LessonLoadingTest, CleanUpReachesTheFileOnlyWithTheNextSave) {
  LessonProgram program;
  const QString file = U("*^Hi$hi$$$$$^？^#你好￥#1#2*");
  program.WriteLesson(kTextbook, 1, file);
  program.Start();
  // The lone "？" becomes "?", "￥" becomes "＄" and thirteen "#" are added, as the record had only
  // three separators.
  const QString placed = U("^Hi$hi$$$$$^?^#你好＄#1#2#############");
  EXPECT_EQ(program.form().BasicLabel(1).Caption(), placed);
  // The text as read is kept apart from the cleaned records: FullLessonText still equals the file,
  // while the labels already hold the new form.
  EXPECT_EQ(program.app().library().FullLessonText, file);
  EXPECT_EQ(program.LessonFile(kTextbook, 1), file) << "loading never writes";
  program.app().library().SaveData();
  EXPECT_EQ(program.LessonFile(kTextbook, 1), "*" + placed + "*");
}

TEST(LessonLoadingTest, UnknownFieldsAndTailsAreCarriedUnchanged) {
  // None of these records may be completed at load time: the first and third have at least
  // seventeen separators, the second a run of more than seven "#". An added tail would show up in
  // both comparisons below.
  const QStringList records = {
      // Fields 7 to 11 and 14 on hold text no operation reads.
      U("^Hi$hi$x$y$z$w^#你好#1#2#note#1#a#b#c#d#e#Tom#90#f14#f15#f16#f17#f18#"),
      // A notebook copy of a key sentence.
      U("^Yes$yes$$$$$^#是的#3#4#############入门英语第一册~3#@#"),
      // A passed key sentence with a speaker and a score: all fields, no empty run.
      U("^No$no$◆$$$$^#不#5#6##1######Ann#80####@#"),
  };
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, Lesson(records));
  program.Start();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(program.form().BasicLabel(i).Caption(), records[i - 1]);
  EXPECT_TRUE(lesson::IsKeySentence(program.form().BasicLabel(3).Caption()));
  program.app().library().SaveData();
  EXPECT_EQ(program.LessonFile(kTextbook, 1), Lesson(records));
}

// Follows one sentence from its record to the sentence row, the word labels and the counters, once
// with the highlight of new words and once without.
TEST(LessonLoadingTest, EnglishRowAndTokensOfASentence) {
  const QString record = U("^Hello$hello$$$$$^, ^world$world$◆$$$$^.^#你好，世界。#0#0#############");
  for (bool highlight : {true, false}) {
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, Lesson({record}));
    program.WriteLesson(kTextbook, 2, Lesson({record}));
    program.Start();
    // The option is set after the start has shown lesson 1, and lesson 2 holds the same record, so
    // the click loads that sentence with the option in force.
    program.app().Form2->nlf(2).SetChecked(highlight);
    program.Click(kTextbookNode + 2);
    Form1& form = program.form();
    EXPECT_EQ(form.EnglishTextLabel(1).Caption(), "Hello, world.");
    EXPECT_EQ(form.Text2(1).Text(), "Hello, world.");
    EXPECT_EQ(form.ChineseTextLabel(1).Caption(), U("你好，世界。"));
    EXPECT_EQ(form.AllChineseLabel(1).Caption(), U("你好，世界。"));
    // Four pieces, two words and two separators, and one end token that holds the rest of the
    // record from the first "#" on.
    ASSERT_EQ(program.state().AllWordCount, 5);
    const QString captions[] = {"Hello", ", ", "world", "."};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(form.AllWordTextLabel(k).Caption(), captions[k - 1]);
    EXPECT_TRUE(form.AllWordTextLabel(5).Caption().startsWith(U("#你好，世界。#")));
    // The end token carries a long text but has a fixed width of 15; sizing itself to its caption
    // would make it as wide as the record's tail.
    EXPECT_FALSE(form.AllWordTextLabel(5).AutoSize());
    EXPECT_EQ(form.AllWordTextLabel(5).Width(), 15);
    // The page is laid out once it shows.
    program.state().ModeIndex = StudyMode::FullText;
    program.app().modes().ModeSelect();

    const qint32 plain = form.AllWordTextLabel(0).ForeColor();
    EXPECT_EQ(form.AllWordTextLabel(3).ForeColor(), highlight ? program.state().WordColor : RGB(2, 2, 2));
    for (int k : {1, 2, 4, 5}) EXPECT_EQ(form.AllWordTextLabel(k).ForeColor(), plain) << k;
    // The page's layout shows the words and separators and hides the end token.
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(form.AllWordTextLabel(k).Visible()) << k;
    EXPECT_FALSE(form.AllWordTextLabel(5).Visible());
    // This counter goes by the ◆ mark: the sentence has two words, but only "world" is marked as
    // new.
    EXPECT_EQ(form.WordCountLabel->Caption(), "1");
    EXPECT_EQ(form.SenCountLabel->Caption(), "1");
  }
}

TEST(LessonLoadingTest, KeySentencesSpeakersAndNotes) {
  const QStringList records = {
      U("^Hi$hi$$$$$^ ^there$there$$$$$^#嗨#0#0########Tom######@#"),
      U("^Bye$bye$$$$$^#再见#0#0#   ##########"),
      U("^Ok$ok$$$$$^#好#0#0#note#############"),
  };
  struct Case {
    QString tm25;
    bool keyTokensColoured;
  };
  // TM25 decides whether the words of a key sentence get the sentence colour or the colour of the
  // page.
  for (const Case& c : {Case{"1", true}, Case{"0", false}}) {
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(1));
    program.WriteLesson(kTextbook, 2, Lesson(records));
    program.Start();
    program.state().TM25 = c.tm25;
    program.Click(kTextbookNode + 2);
    // The page is laid out once it shows.
    program.state().ModeIndex = StudyMode::FullText;
    program.app().modes().ModeSelect();
    Form1& form = program.form();
    const qint32 page = form.AllWordTextPicture->BackColor();
    // Labels 1 to 3 are "Hi", the blank and "there" of the key sentence. Their background is
    // opaque in both cases, and just the colour differs; the labels from 4 on, starting with the
    // first sentence's end token, stay transparent.
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(form.AllWordTextLabel(k).BackStyle(), 1) << k;
      EXPECT_EQ(form.AllWordTextLabel(k).BackColor(), c.keyTokensColoured ? program.state().SenColor : page);
    }
    for (int k = 4; k <= program.state().AllWordCount; ++k)
      EXPECT_EQ(form.AllWordTextLabel(k).BackStyle(), 0) << k;
    // The key icon shows unless the highlight shows the key sentences instead.
    EXPECT_EQ(form.KeyImage(1).Visible(), !program.app().Form2->ShowKeySen->Checked());
    EXPECT_FALSE(form.KeyImage(2).Visible());
    EXPECT_EQ(form.CharLabel(1).Caption(), "Tom:");
    EXPECT_EQ(form.CharLabel(2).Caption(), "");
    // One sentence has a speaker, so the width of its label is the maximum.
    EXPECT_EQ(program.app().library().CharLabelMaxWidth, form.CharLabel(1).Width());
    EXPECT_FALSE(form.NoteImage(1).Visible());
    EXPECT_FALSE(form.NoteImage(2).Visible()) << "a note of blanks is no note";
    EXPECT_TRUE(form.NoteImage(3).Visible());
  }
}

// Opens lessons of 30, 10 and 40 sentences in turn. The label arrays keep their largest size, so a
// shorter lesson has to hide the surplus rows, and code that walks the rows must go by
// AllSenCount, not by UBound.
TEST(LessonLoadingTest, ArraysGrowAndNeverShrink) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(30, 8));
  program.WriteLesson(kTextbook, 2, LessonOf(10, 2));
  program.WriteLesson(kTextbook, 3, LessonOf(40, 2));
  program.Start();
  Form1& form = program.form();
  ASSERT_EQ(program.state().AllSenCount, 30);
  EXPECT_EQ(form.SenWordLabel.UBound(), 16) << "eight words and seven blanks: sixteen carets";

  program.Click(kTextbookNode + 2);
  EXPECT_EQ(program.state().AllSenCount, 10);
  EXPECT_EQ(VisibleCount(form.EnglishTextLabel), 10);
  EXPECT_EQ(VisibleCount(form.ChineseTextLabel), 10);
  EXPECT_EQ(VisibleCount(form.Text2), 10);
  EXPECT_EQ(form.BasicLabel.UBound(), 30);
  EXPECT_EQ(form.EnglishTextLabel(11).Caption(), "w11x1 w11x2 w11x3 w11x4 w11x5 w11x6 w11x7 w11x8")
      << "rows above the lesson keep their old content, hidden";
  // LastSenCount and LastWordCount are high-water marks, not the size of the lesson before: they
  // stay at 30 and 30 * 16 = 480 here.
  EXPECT_EQ(program.state().LastSenCount, 30);
  // Two words, the blank between them and the end token make four labels for each of the ten
  // sentences.
  EXPECT_EQ(program.state().AllWordCount, 10 * 4);
  EXPECT_EQ(program.state().LastWordCount, 30 * 16);
  EXPECT_EQ(form.AllWordTextLabel.UBound(), 30 * 16);
  EXPECT_EQ(program.app().library().LongestSenLabels, 16) << "the old records still count";
  EXPECT_EQ(form.SenWordLabel.UBound(), 16);

  program.Click(kTextbookNode + 3);
  EXPECT_EQ(program.state().LastSenCount, 40);
  EXPECT_EQ(form.BasicLabel.UBound(), 40);
  // Row 40 was created by this load, so it shows that new elements receive the same setup as the
  // existing ones.
  EXPECT_TRUE(form.Text2(40).NoContextMenu());
  EXPECT_EQ(VisibleCount(form.EnglishTextLabel), 40);
}

TEST(LessonLoadingTest, CountersProgressAndLessonEnd) {
  // The second and third records have "1" in field 6, which counts them as done; the first has an
  // empty field there. This gives 2 of 3.
  const QStringList records = {
      Record("One", U("一"), "1.5", "3"),
      U("^Two$two$$$$$^#二#3#4.5##1############"),
      U("^Three$three$$$$$^#三#4.5#9##1############"),
  };
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kTextbook, 2, Lesson(records));
  program.folder.WriteRtf(U("SETTING/Results/入门英语第一册.dat"), U("^☆第一课^★第二课^"));
  program.Start();
  program.Click(kTextbookNode + 2);
  Form1& form = program.form();
  EXPECT_EQ(form.SenCountLabel->Caption(), "3");
  EXPECT_EQ(form.WriteCountLabel->Caption(), "2");
  EXPECT_EQ(form.Label1(27).Caption(), "2 / 3");
  // The right edge of the bar is compared, not its width, because the bar may start off the left
  // border; two of three sentences put it at two thirds.
  EXPECT_FLOAT_EQ(form.WidthPicture->Left() + form.WidthPicture->Width(),
                  form.ProgressPicture->Width() * 2 / 3);
  EXPECT_EQ(form.List3->ListCount(), 2);
  EXPECT_EQ(form.List3->List(1), U("★第二课"));
  EXPECT_EQ(form.BookLessonCountLabel->Caption(), "2");
  // The results text is kept as read, with its star marks, while the labels below show the
  // lesson's title without one.
  EXPECT_EQ(program.state().LessonResultsData, U("^☆第一课^★第二课^"));
  for (int label : {13, 7, 1, 45}) EXPECT_EQ(form.Label1(label).Caption(), U("第二课")) << label;
  // The lesson counts as played through once the position passes the last sentence's end.
  EXPECT_DOUBLE_EQ(program.app().library().LessonSpanStart, 1.5);
  // The span is measured from the start of the first sentence: the last one ends at 9, the first
  // starts at 1.5, so it is 7.5.
  EXPECT_DOUBLE_EQ(program.app().library().LessonEndSpan, 9 - 1.5);
  EXPECT_EQ(program.state().f, 1);
  EXPECT_EQ(form.SenEnglishTextLabel->Caption(), "One");
}

// The lesson ends where its last timed sentence ends: untimed records after it do not count, and
// a lesson without one has no end to reach.
TEST(LessonLoadingTest, TheLessonEndsWithItsLastTimedSentence) {
  struct Case {
    QStringList ends;  // of the sentences in order, each starting at 1
    double span;
  };
  // In the second case the last two sentences have no end time, so the end is that of the second
  // sentence: 4.5 - 1 = 3.5. With no timed sentence the span is infinite, which no position can
  // pass.
  const Case cases[] = {
      {{"3", "4.5", "9"}, 9 - 1},
      {{"3", "4.5", "0", "0"}, 4.5 - 1},
      {{"3"}, 3 - 1},
      {{"0", "0"}, std::numeric_limits<double>::infinity()},
  };
  LessonProgram program;
  // Five titles give the tree a node for each lesson used: lesson 1 for the start and lessons 2 to
  // 5 for the four cases.
  program.WriteTitles(kTextbook, QStringLiteral("^1^2^3^4^5^"));
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  for (int c = 0; c < static_cast<int>(std::size(cases)); ++c) {
    QStringList records;
    for (const QString& end : cases[c].ends) records << Record("Word", U("词"), "1", end);
    program.WriteLesson(kTextbook, c + 2, Lesson(records));
  }
  program.Start();
  for (int c = 0; c < static_cast<int>(std::size(cases)); ++c) {
    SCOPED_TRACE(cases[c].ends.join(' ').toStdString());
    program.Click(kTextbookNode + c + 2);
    ASSERT_EQ(program.state().AllSenCount, cases[c].ends.size());
    EXPECT_DOUBLE_EQ(program.app().library().LessonEndSpan, cases[c].span);
  }
}

TEST(LessonLoadingTest, StepButtonsAtTheLessonsEnds) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kTextbook, 2, LessonOf(3));
  program.Start();
  Form1& form = program.form();
  CommandButton* backs[] = {form.SenBackCommand, form.WriteSenBackCommand, form.WordBackCommand,
                            form.WriteCommand[1]};
  CommandButton* nexts[] = {form.SenNextCommand, form.WriteSenNextCommand, form.WordNextCommand,
                            form.WriteCommand[2]};
  // With one sentence the lesson's start and end coincide, so neither direction has anywhere to
  // go.
  for (auto* b : backs) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  for (auto* b : nexts) EXPECT_FALSE(b->Enabled()) << "one sentence: " << b->Name().toStdString();

  // Loads without a click, so that the remembered sentence can be chosen. The book and lesson have
  // to be taken from the node before LoadData runs, since LoadData works on the current book and
  // lesson.
  program.state().SavedSenIndex = 1;
  program.state().NodeIndex = kTextbookNode + 2;
  program.app().library().SelectBookFromNode();
  program.app().library().LoadData();
  for (auto* b : nexts) EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();

  // A remembered sentence beyond the lesson opens its last sentence.
  program.state().SavedSenIndex = 7;
  program.app().library().LoadData();
  // The remembered 7 is limited to the lesson's three sentences, and the step forward is disabled
  // because sentence 3 is the last.
  EXPECT_EQ(program.state().f, 3);
  for (auto* b : nexts) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
}

// A lesson file that is missing or cannot be read: the book's message, and the previous lesson
// stays in force, selected in the tree.
TEST(LessonLoadingTest, MissingAndUnreadableLessonsKeepThePreviousLesson) {
  struct Case {
    const char* what;
    QString book;
    int bookNode;
    int lesson;
    bool unreadable;
    QString message;  // empty: none
  };
  const QString notebookMessage =
      U("当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗口中点击文本图标并选择"
        "“将当前句导入笔记本”（快捷键：Shift+鼠标点击句子）。");
  const QString selfBuiltMessage =
      U("当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并粘贴），然后点击确定"
        "按钮。");
  const Case cases[] = {
      {"textbook lesson missing", kTextbook, kTextbookNode, 2, false, ""},
      {"textbook lesson unreadable", kTextbook, kTextbookNode, 2, true, ""},
      {"notebook missing", kNotebooks, kNoteRootNode, 4, false, notebookMessage},
      {"notebook unreadable", kNotebooks, kNoteRootNode, 4, true, notebookMessage},
      {"self-built lesson missing", kSelfBuilt1, kSelfBuilt1Node, 5, false, selfBuiltMessage},
  };
  for (const auto& c : cases) {
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(3));
    // A folder in the place of the file cannot be read as a lesson.
    if (c.unreadable) QDir().mkpath(program.folder.FilePath(LessonProgram::LessonRelative(c.book, c.lesson)));
    program.Start();
    // Clears what the start may have shown, so that the messages counted below come from the
    // click.
    program.TakeMessages();
    program.Click(c.bookNode + c.lesson);
    const auto shown = program.TakeMessages();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(shown.empty()) << c.what;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].prompt, c.message) << c.what;
      EXPECT_EQ(shown[0].title, U("提示")) << c.what;
      EXPECT_EQ(shown[0].Icon(), vbInformation) << c.what;
    }
    // Book, lesson number and tree node have to go back together. If one of them stayed on the
    // failed lesson, the next save could pair the old records with the wrong file.
    EXPECT_EQ(program.state().CurrentBook, kTextbook) << c.what;
    EXPECT_EQ(program.state().LessonIndex, 1) << c.what;
    EXPECT_EQ(program.state().NodeIndex, kTextbookNode + 1) << c.what;
    EXPECT_TRUE(program.form().TreeView1->Nodes(kTextbookNode + 1).Selected()) << c.what;
    EXPECT_EQ(program.state().AllSenCount, 3) << c.what;
    EXPECT_EQ(program.form().Label1(7).Caption(), U("第一课"))
        << c.what << ": no title of the lesson that failed";
    // A save goes to the lesson that is open, never to the one that failed.
    program.form().BasicLabel(1).SetCaption(Record("Changed", U("改")));
    EXPECT_TRUE(program.app().library().SaveData()) << c.what;
    EXPECT_TRUE(program.LessonFile(kTextbook, 1).startsWith("*^Changed$")) << c.what;
    // Where the lesson was unreadable, a folder stands at that path on purpose, so the check for
    // absence applies to the missing files alone.
    if (!c.unreadable) {
      EXPECT_FALSE(program.folder.Exists(LessonProgram::LessonRelative(c.book, c.lesson))) << c.what;
    }
  }
}

TEST(LessonLoadingTest, ASaveInTheKeySentenceViewKeepsEveryRecord) {
  // The settings restore the key-sentence view (field 40) for lesson 2 of the textbook, and one of
  // its three sentences is a key sentence.
  std::array<QString, SettingsRecord::kFieldCount> settings;
  // Field 0 holds the tree node to open, here lesson 2, so the start itself loads the lesson in
  // the restored view.
  settings[0] = QString::number(kTextbookNode + 2);
  settings[40] = QStringLiteral("1");
  LessonProgram program;
  program.folder.WriteRtf(QStringLiteral("SETTING/SetFile.dat"), SettingsRecord::Build(settings));
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  QStringList records = {Record("One", U("一"), "1", "2"), Record("Two", U("二"), "3", "4"),
                         Record("Three", U("三"), "5", "6")};
  records[1] = lesson::SetKeyMark(records[1]);
  program.WriteLesson(kTextbook, 2, Lesson(records));
  program.Start();
  ASSERT_EQ(program.state().ShowLessonMode, 1);
  ASSERT_EQ(program.state().LessonIndex, 2);

  // Node 0 stands for no click: the first pass tests the view as the settings restored it, the
  // second after a fresh load.
  for (const int node : {0, kTextbookNode + 2}) {  // as started, and opened again from the tree
    SCOPED_TRACE(node);
    if (node) program.Click(node);
    // The view shows the key sentence alone; a note written there is saved into its record.
    ASSERT_EQ(program.state().AllSenCount, 1);
    // Sentence 1 of the view is record 2 of the file. The save has to map it back and also write
    // the two records that the view hides.
    program.state().f = 1;
    // The node number makes the two notes differ, so the second pass cannot succeed on the text
    // left by the first.
    const QString note = U("注释") + QString::number(node);
    program.app().modes().StoreNote(note);
    const QStringList saved = lesson::SplitRecords(program.LessonFile(kTextbook, 2));
    ASSERT_EQ(saved.size(), 3) << "every record of the lesson is written";
    EXPECT_EQ(saved[0], records[0]);
    EXPECT_EQ(lesson::Field(saved[1], 5), note);
    EXPECT_TRUE(lesson::IsKeySentence(saved[1]));
    EXPECT_EQ(saved[2], records[2]);
  }
}

TEST(LessonLoadingTest, AnEmptyLessonOrNotebookCountsNoSentenceOnAnyPanel) {
  struct Case {
    const char* what;
    QString book;
    int lesson;
    int node;
  };
  const Case cases[] = {{"empty lesson", kTextbook, 2, kTextbookNode + 2},
                        {"empty notebook", kNotebooks, 1, kNoteRootNode + 1}};
  // The sentence counters of the sentence, reverse-dictation, free-spelling, recall, fill-in and
  // mini panels, and the dictation progress (done / all).
  const int counters[] = {9, 83, 10, 43, 71, 20, 27};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(3));
    // A file with a lone star exists and opens as an empty lesson, unlike a missing file, which
    // would leave the previous lesson in force.
    program.WriteLesson(c.book, c.lesson, "*");
    program.Start();
    program.Click(kTextbookNode + 1);
    Form1& form = program.form();
    // The counter has to show "1 / 3" first; otherwise a panel that was not refreshed could not be
    // told from one that was.
    ASSERT_EQ(form.Label1(9).Caption(), "1 / 3");
    program.Click(c.node);
    ASSERT_EQ(program.state().CurrentBook, c.book);
    // The current sentence is 0 when there is none, so the counters must not fall back to sentence
    // 1.
    ASSERT_EQ(program.state().f, 0);
    for (int label : counters) EXPECT_EQ(form.Label1(label).Caption(), "0 / 0") << "Label1(" << label << ")";
  }
}

TEST(LessonLoadingTest, MissingSelfBuiltLessonOpensTheAddSentenceDialogOnIt) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  program.Start();
  program.Click(kSelfBuilt1Node + 5);
  // The failed lesson is handed to the dialog in PickBook and PickIndex, as the current book and
  // lesson stay with the textbook.
  EXPECT_EQ(program.state().PickBook, kSelfBuilt1);
  EXPECT_EQ(program.state().PickIndex, 5);
  ASSERT_TRUE(program.app().Form8.IsLoaded());
  Form8& dialog = *program.app().Form8;
  EXPECT_TRUE(dialog.isVisible());
  // The list counts from 0, so lesson 5 is entry 4.
  EXPECT_EQ(dialog.Combo1->ListIndex(), 4);
  EXPECT_EQ(dialog.Combo1->Text(), U("第5"));
  EXPECT_EQ(dialog.Combo2->Text(), kSelfBuilt1);
  EXPECT_TRUE(dialog.Timer1.enabled());
}

// A lesson's page is the same whatever lesson was open before it: a longer one with marked words,
// key sentences, notes and speakers, a shorter one, the same lesson. The start opens lesson 1, one
// sentence of one word.
TEST(LessonLoadingTest, ALessonShowsTheSamePageWhateverWasOpenBefore) {
  // Ten of the thirty sentences, the first and each third after it, get a new word, a key mark, a
  // note and a speaker. These are the decorations that could be left behind on reused labels.
  QStringList marked = lesson::SplitRecords(LessonOf(30, 8));
  for (int i = 0; i < marked.size(); i += 3) {
    const QString english = lesson::MakeWordToken(QStringLiteral("Marked"), QStringLiteral("marked"), true) +
                            QStringLiteral(" ^w$w$$$$$^");
    // The key mark is set first; replacing fields 1, 5 and 12 afterwards leaves it in place,
    // because a replacement keeps the rest of the record.
    marked[i] = lesson::ReplaceField(lesson::SetKeyMark(marked[i]), 1, english);
    marked[i] = lesson::ReplaceField(lesson::ReplaceField(marked[i], 5, u"注释"), 12, u"Tom");
  }
  const QString lessons[] = {LessonOf(1, 1), Lesson(marked), LessonOf(10, 2)};
  // Builds a fresh program for each page, so the one difference between two snapshots is the
  // lesson opened before. Lesson 1 needs no click, as the start has opened it.
  const auto pageOf = [&](int before, int lesson) {
    LessonProgram program;
    for (int n = 0; n < 3; ++n) program.WriteLesson(kTextbook, n + 1, lessons[n]);
    program.Start();
    program.state().TM25 = QStringLiteral("1");
    // The full-text page is shown before the clicks, so each lesson is laid out on labels that the
    // previous one has already used.
    program.app().modes().TabImage_Click(StudyMode::FullText);
    if (before > 1) program.Click(kTextbookNode + before);
    program.Click(kTextbookNode + lesson);
    return testing::PageSnapshot(program.app());
  };
  // Lessons 2 and 3 are each opened after lesson 2 and after lesson 3, which includes reopening
  // the same lesson, and compared with the page that follows lesson 1.
  for (int lesson = 2; lesson <= 3; ++lesson) {
    const std::vector<QString> afterTheFirst = pageOf(1, lesson);
    for (int before = 2; before <= 3; ++before) {
      SCOPED_TRACE(::testing::Message() << "lesson " << lesson << " after lesson " << before);
      EXPECT_TRUE(testing::SamePage(pageOf(before, lesson), afterTheFirst));
    }
  }
}

TEST(LessonLoadingTest, AnEmptyLessonShowsNothingOfThePreviousOne) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(3));
  program.WriteLesson(kTextbook, 2, "*");
  program.Start();
  program.Click(kTextbookNode + 2);
  Form1& form = program.form();
  EXPECT_EQ(form.SenCountLabel->Caption(), "0");
  EXPECT_EQ(form.WordCountLabel->Caption(), "0");
  EXPECT_EQ(program.state().AllSenCount, 0);
  EXPECT_EQ(program.state().AllWordCount, 0);
  EXPECT_EQ(program.state().f, 0);
  // The three rows of lesson 1 still exist but have to be hidden, since the arrays do not shrink.
  EXPECT_EQ(VisibleCount(form.EnglishTextLabel), 0);
  EXPECT_EQ(form.SenEnglishTextLabel->Caption(), "");
  // Saving the empty lesson succeeds and writes a lone star; the records of lesson 1 that were on
  // the labels must not end up in the file of lesson 2.
  EXPECT_TRUE(program.app().library().SaveData());
  EXPECT_EQ(program.LessonFile(kTextbook, 2), "*");
  EXPECT_EQ(program.LessonFile(kTextbook, 1), LessonOf(3));
}

TEST(LessonLoadingTest, DamagedEnglishFieldsStillLoad) {
  const QStringList records = {
      U("^Hello$hello$$$$$^ world#你好#0#0#############"),  // no closing "^"
      U("Hello world#你好#0#0#############"),               // no "^" at all
      U("^Hi$hi$$$$$^"),                                    // no "#" at all
      Record("After", U("后")),
  };
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, Lesson(records));
  program.Start();
  Form1& form = program.form();
  EXPECT_EQ(program.state().AllSenCount, 4);
  // The text after the last caret belongs to no piece, so " world" is dropped from the row and the
  // load goes on.
  EXPECT_EQ(form.EnglishTextLabel(1).Caption(), "Hello");
  EXPECT_EQ(form.EnglishTextLabel(2).Caption(), "");
  EXPECT_EQ(form.EnglishTextLabel(3).Caption(), "Hi");
  EXPECT_EQ(form.EnglishTextLabel(4).Caption(), "After");
  // Each record adds its pieces plus one end token: "Hello" gives 2, the record without carets has
  // the end token alone, "Hi" gives 2 even without a "#", and "After" gives 2. The sum is 7.
  EXPECT_EQ(program.state().AllWordCount, 2 + 1 + 2 + 2);
}

TEST(LessonLoadingTest, MissingResultsFileCountsTheLessonsOfTheTree) {
  LessonProgram program;
  program.WriteLesson(kSpoken, 1, LessonOf(1));
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  // The spoken course has a results file with four entries, while the textbook has none, so the
  // two ways of counting are told apart by the books.
  program.folder.WriteRtf(U("SETTING/Results/日常口语.dat"), U("^☆问候^☆购物^☆多余^☆多余^"));
  program.Start();
  EXPECT_EQ(program.form().BookLessonCountLabel->Caption(), "3");
  EXPECT_EQ(program.state().LessonResultsData, "");
  program.Click(kSpokenNode + 1);
  // Where a results file exists, its entries are counted: four.
  EXPECT_EQ(program.form().BookLessonCountLabel->Caption(), "4");
  program.Click(kTextbookNode + 1);
  EXPECT_EQ(program.form().BookLessonCountLabel->Caption(), "3");
  EXPECT_EQ(program.state().LessonResultsData, "") << "no results of another book stay behind";
  EXPECT_EQ(program.form().List3->ListCount(), 0);
}

TEST(LessonLoadingTest, TheRecordingIsOpenedWithoutPlaying) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kTextbook, 2, LessonOf(1));
  program.WriteLesson(kTextbook, 3, LessonOf(1));
  program.WriteLesson(kSelfBuilt1, 1, LessonOf(1));
  // Three bytes are enough, because the player is a fake and the recording merely has to exist.
  program.folder.WriteBytes(U("Sound/入门英语第一册/1.mp3"), QByteArray("ID3"));
  // Sentence study set to "不朗读": a read count would play the first sentence once it is shown.
  auto settings = DefaultSettingsValues();
  settings[9] = QStringLiteral("0");
  program.folder.WriteRtf(QStringLiteral("SETTING\\SetFile.dat"), SettingsRecord::Build(settings));
  program.Start();
  ASSERT_FALSE(program.platform.players.empty());
  FakeMediaPlayer& player = *program.platform.players.front();
  EXPECT_EQ(program.state().GetCurrentPath, program.folder.FilePath(U("Sound/入门英语第一册/1.mp3")));
  EXPECT_EQ(player.source(), program.state().GetCurrentPath);
  // The player has the source but does not run: opening a lesson prepares the recording and leaves
  // the start to a play command.
  EXPECT_EQ(player.state(), PlayState::Stopped);
  EXPECT_TRUE(program.TakeMessages().empty());

  // A missing recording of a catalogue book: the notice once, kept in TM18.
  const QString notice =
      U("注意：软件需要自动下载当前课程必需的MP3语音文件，如果有安全软件出现提示，请允许本软件进行下载，否则课文将无法"
        "朗读。\r\n如果不能下载或朗读，请将软件关闭后重新运行，或点击右上角“更多”-“下载离线语音包”。");
  program.Click(kTextbookNode + 2);
  auto shown = program.TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].prompt, notice);
  EXPECT_EQ(shown[0].title, U("提示"));
  EXPECT_EQ(shown[0].Icon(), vbInformation);
  // TM18 records that the notice was shown, which is why lesson 3 below, also without a recording,
  // stays silent.
  EXPECT_EQ(program.state().TM18, "1");
  EXPECT_EQ(player.source(), program.folder.FilePath(U("Sound/入门英语第一册/2.mp3")))
      << "opened all the same";
  program.Click(kTextbookNode + 3);
  EXPECT_TRUE(program.TakeMessages().empty());

  // A self-built lesson without its recording is spoken instead: no notice.
  program.state().TM18 = "0";
  program.Click(kSelfBuilt1Node + 1);
  EXPECT_EQ(program.state().CurrentBook, kSelfBuilt1);
  EXPECT_TRUE(program.TakeMessages().empty());
  // An unchanged "0" shows that the notice was not used up for a lesson that needs no download.
  EXPECT_EQ(program.state().TM18, "0");
  EXPECT_FALSE(program.app().Form4->DownLoadLesson->Visible());
}

TEST(LessonLoadingTest, MenusFollowTheKindOfBook) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kNotebooks, 2, LessonOf(1));
  program.WriteLesson(kSelfBuilt1, 1, LessonOf(1));
  program.Start();
  Form2& menus = *program.app().Form2;
  struct Case {
    int node;
    bool notebook;
    bool selfBuilt;
  };
  // The textbook comes last, so it has to undo what the notebook and the self-built book switched
  // on.
  for (const Case& c : {Case{kNoteRootNode + 2, true, false}, Case{kSelfBuilt1Node + 1, false, true},
                        Case{kTextbookNode + 1, false, false}}) {
    program.Click(c.node);
    // One menu item serves both directions: in a notebook it removes the current sentence,
    // elsewhere it adds it. The caption has to follow the book, or it would announce the opposite
    // of what happens.
    const QString note = c.notebook ? U("将当前句从笔记本中删除") : U("将当前句导入笔记本");
    EXPECT_EQ(menus.ToNote->Caption(), note) << c.node;
    EXPECT_EQ(menus.WordSetNote->Caption(), note) << c.node;
    EXPECT_EQ(menus.SelectNote->Enabled(), !c.notebook) << c.node;
    EXPECT_EQ(menus.irk(0).Visible(), c.notebook) << c.node;
    for (int i = 5; i <= 11; ++i) EXPECT_EQ(menus.ytg(i).Visible(), c.selfBuilt) << c.node << " " << i;
  }
}

TEST(LessonLoadingTest, TheNotebookIsReadForEveryLesson) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(1));
  program.WriteLesson(kNotebooks, 1, LessonOf(2));
  program.Start();
  // NoteBookIndex selects the notebook that LoadData reads along with the lesson, so a change
  // takes effect with the next load.
  program.state().NoteBookIndex = 1;
  program.app().library().LoadData();
  EXPECT_EQ(program.form().RichTextBox1->Text(), LessonOf(2));
  program.state().NoteBookIndex = 3;
  program.app().library().LoadData();
  // Notebook 3 has no file and reads as an empty one; the two sentences of notebook 1 must not
  // stay in the box.
  EXPECT_EQ(program.form().RichTextBox1->Text(), "*");
}

// Book names become paths only as single components inside the program folder.
TEST(LessonLoadingTest, BookNamesNeverLeaveTheirFolder) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  // The decoy has five sentences and the open lesson two, so the sentence count below tells which
  // file was read.
  program.folder.WriteRtf(U("日常口语/1.dat"), LessonOf(5));  // what "Book/../日常口语" would reach
  program.Start();
  for (const char* book : {"../日常口语", "..\\日常口语", "..", "a/b", "C:"}) {
    EXPECT_EQ(program.app().library().LessonPath(U(book), 1), "") << book;
    // The book name is put straight into the state, past the tree, so that LoadData itself has to
    // refuse it. It then restores the textbook, as for a missing lesson.
    program.state().CurrentBook = U(book);
    program.state().LessonIndex = 1;
    program.state().NodeIndex = kSpokenNode + 1;
    program.app().library().LoadData();
    EXPECT_EQ(program.state().AllSenCount, 2) << book;
    EXPECT_EQ(program.state().CurrentBook, kTextbook) << book;
  }
  EXPECT_EQ(program.app().library().LessonPath(kTextbook, 0), "");
}

TEST(LessonLoadingTest, OnlyTheLoadedLessonIsSaved) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  program.WriteLesson(kTextbook, 2, LessonOf(3));
  program.Start();
  // The labels still hold the two sentences of lesson 1 while the node points to lesson 2. A save
  // now would overwrite three sentences with two, so SaveData returns false and leaves the file
  // alone.
  program.state().NodeIndex = kTextbookNode + 2;  // selected, but never loaded
  EXPECT_FALSE(program.app().library().SaveData());
  EXPECT_EQ(program.LessonFile(kTextbook, 2), LessonOf(3));
  // With the node back on the loaded lesson the same call succeeds, so the refusal came from the
  // mismatch and not from a lasting error.
  program.state().NodeIndex = kTextbookNode + 1;
  EXPECT_TRUE(program.app().library().SaveData());
}

TEST(RecordingChoiceTest, TheFirstFittingRowChoosesTheFile) {
  const VideoRules rules{U("美剧："), U("$看电影学英语$"), U("$老友记$"), U("混合课程"), 10};
  struct Case {
    const char* book;
    int lesson;
    const char* file;
  };
  // Three lessons of the first series share one film: lessons 1 and 3 give file 1, lesson 4 gives
  // file 2. The mixed course has a film for lesson 4 but sound for lessons 3 and 10. A notebook
  // gives no file, because its sentences name their own source.
  const Case cases[] = {
      {"美剧：第一季", 1, "1.wmv"},     {"美剧：第一季", 3, "1.wmv"},
      {"美剧：第一季", 4, "2.wmv"},     {"新概念第一册视频版", 7, "7.wmv"},
      {"看电影学英语", 2, "2.wmv"},     {"老友记", 5, "5.wmv"},
      {"混合课程", 4, "4.wmv"},         {"混合课程", 3, "3.mp3"},
      {"混合课程", 10, "10.mp3"},       {"我的笔记本", 2, ""},
      {"入门英语第一册", 10, "10.mp3"}, {"[自建]课本1", 3, "3.mp3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseRecording(U(c.book), c.lesson, rules).file, U(c.file)) << c.book;
  // The kind tells a notebook apart, so a caller need not draw conclusions from the empty file
  // name.
  EXPECT_EQ(ChooseRecording(kNotebooks, 1, rules).kind, RecordingChoice::Kind::Notebook);
  EXPECT_TRUE(ChooseRecording(U("混合课程"), 4, rules).IsVideo());
}

}  // namespace
}  // namespace sundrel
