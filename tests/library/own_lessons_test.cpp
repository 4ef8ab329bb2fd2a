// Own lessons in the program on a small folder: sentences added one by one and in batch, the
// notebook import and delete, key sentences and their filter, the notebook rename. Every edit is
// checked on disk.

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "authoring/form10.h"
#include "authoring/form8.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "media/playback.h"
#include "platform/manual_clock.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel::testing {
namespace {

constexpr int kLesson2Node = kSelfBuilt1Node + 2;
// The entries matter to the expected records: "put off" is listed as a phrase beside "put" and
// "off", and "cat" is listed but "cats" is not.
const QString kWordLibrary = QStringLiteral("$he[p]m$put[p]m$off[p]m$put off[p]m$cat[p]m$");

QStringList RecordsOf(const QString& text) { return lesson::SplitRecords(text); }
void Choose(MenuItem& item) { item.Action()->trigger(); }

// Runs the program on a small folder with one textbook lesson and one self-built lesson. Lesson 2
// of the self-built book has no file at first, so a test either writes it or lets the program
// create it. Results are read back from disk, where a wrong edit would lose the learner's
// sentences.
class OwnLessonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kSelfBuilt1, 1, LessonOf(1));
    program.Start();
    program.state().WordData = kWordLibrary;
    program.state().PickBook = kSelfBuilt1;
    // The add dialog writes into this book and lesson, so added sentences land in lesson 2, which
    // does not exist yet.
    program.state().PickIndex = 2;
    program.TakeMessages();
  }
  Form8& Dialog() { return *program.app().Form8; }
  // Fills both boxes and presses the add button. The result is true when the sentence was stored,
  // false when it was refused or could not be written.
  bool Add(const QString& english, const QString& chinese) {
    Dialog().Text2->SetText(english);
    Dialog().Text3->SetText(chinese);
    return Dialog().Command1_Click();
  }
  // Taking the messages clears them, so each call reports those since the last one.
  std::vector<QString> Prompts() { return program.TakePrompts(); }
  LessonProgram program;
};

TEST_F(OwnLessonsTest, AddedSentencesGoToTheEndAndOpenCurrent) {
  // The line break inside "c\nats" must vanish and leave one word, "cats", which is then reduced
  // to the library's "cat". "put off" must become a single entry, not two.
  ASSERT_TRUE(Add(QStringLiteral("He put off the c\nats"), QStringLiteral("他推迟了")));
  // "#", "*" and "~" have a meaning in the lesson files, so typed ones must be stored as their
  // full-width forms or they would break the record apart.
  ASSERT_TRUE(Add(QStringLiteral("a#b*c~d"), QStringLiteral("甲#乙")));
  const QStringList records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 2);
  // Each word is stored as "^shown$base$$$$$^", for example "cats" with base "cat", and a word
  // missing from the library, such as "the", is its own base. The Chinese follows the first "#",
  // then two zeros in the next fields.
  EXPECT_EQ(records[0], QStringLiteral("^He$he$$$$$^ ^put off$put off$$$$$^ ^the$the$$$$$^ ^cats$cat$$$$$^#他推迟了"
                                       "#0#0#############"));
  EXPECT_EQ(lesson::Field(records[1], 2), QStringLiteral("甲＃乙"));
  EXPECT_TRUE(records[1].contains(QStringLiteral("＃^b$b$$$$$^＊^c$c$$$$$^～")));
  // The main window shows the lesson with the newest sentence current; the boxes are empty.
  EXPECT_EQ(program.state().NodeIndex, kLesson2Node);
  EXPECT_EQ(program.state().f, 2);
  EXPECT_EQ(program.state().AllSenCount, 2);
  EXPECT_TRUE(Dialog().Text2->Text().isEmpty());
  EXPECT_TRUE(Dialog().Text3->Text().isEmpty());
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(OwnLessonsTest, EmptyBoxes) {
  // Chinese may be left out and a placeholder is stored in its field. English may not: the second
  // call is refused, the file stays the same and the typed Chinese remains in its box.
  ASSERT_TRUE(Add(QStringLiteral("Hello"), QString()));
  EXPECT_EQ(lesson::Field(RecordsOf(program.LessonFile(kSelfBuilt1, 2)).value(0), 2), QStringLiteral("暂无中文"));
  const QString before = program.LessonFile(kSelfBuilt1, 2);
  EXPECT_FALSE(Add(QString(), QStringLiteral("中文")));
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("请输入英文！")});
  EXPECT_EQ(program.LessonFile(kSelfBuilt1, 2), before);
  EXPECT_EQ(Dialog().Text3->Text(), QStringLiteral("中文"));
}

TEST_F(OwnLessonsTest, AddKeepsWhatChangedOnDiskMeanwhile) {
  Dialog().Show();
  // Written while the dialog is open. The add must read the file again before it appends; a copy
  // kept from when the dialog opened would wipe out this record.
  program.WriteLesson(kSelfBuilt1, 2, Lesson({Record("Changed on disk", "改了")}));
  ASSERT_TRUE(Add(QStringLiteral("New"), QStringLiteral("新")));
  const QStringList records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0], Record("Changed on disk", "改了"));
}

TEST_F(OwnLessonsTest, AFailedWriteIsReportedAndKeepsTheTypedText) {
  // The book's folder is a file: nothing can be written below it.
  QDir(program.folder.FilePath("Book/" + kSelfBuilt1)).removeRecursively();
  // A plain file now has the name of the book's folder, so creating the lesson below it must fail.
  program.folder.WritePlain("Book/" + kSelfBuilt1, QStringLiteral("x"));
  EXPECT_FALSE(Add(QStringLiteral("Kept"), QStringLiteral("保留")));
  const auto prompts = Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(prompts[0].contains(QStringLiteral("没有添加")));
  // The boxes are emptied after a successful add alone, so after a failure the learner can press
  // the button again without retyping.
  EXPECT_EQ(Dialog().Text2->Text(), QStringLiteral("Kept"));
  EXPECT_EQ(Dialog().Text3->Text(), QStringLiteral("保留"));
}

struct BatchCase {
  const char* name;
  QString text;
  // No value means the text is refused, which is different from an accepted list.
  std::optional<QStringList> items;
};

// Lines and "*" both separate items and blank lines are dropped; what remains must be an even
// count. "a*b\nB" gives three items and is refused, while "a*b\nB\nC" gives four and passes. A
// line holding just a space still counts as an item, and leading spaces are kept.
TEST(BatchItemsTest, LinesPairUpOrAreRefused) {
  const BatchCase cases[] = {
      {"NoLineBreak", QStringLiteral("one line"), std::nullopt},
      {"OddCount", QStringLiteral("a\nb\nc"), std::nullopt},
      {"OneLineAndBreak", QStringLiteral("a\r\n"), std::nullopt},
      {"Pairs", QStringLiteral("a\r\nA\r\nb\r\nB"), QStringList{"a", "A", "b", "B"}},
      {"BlankLinesDropped", QStringLiteral("\n\n  a\n\n\nA\n\n"), QStringList{"  a", "A"}},
      {"SpacesLineIsAnItem", QStringLiteral("a\n \nb\nB"), QStringList{"a", " ", "b", "B"}},
      {"StarSplits", QStringLiteral("a*b\nB"), std::nullopt},
      {"StarSplitsIntoPairs", QStringLiteral("a*b\nB\nC"), QStringList{"a", "b", "B", "C"}},
  };
  for (const BatchCase& c : cases) EXPECT_EQ(BatchItems(c.text), c.items) << c.name;
}

TEST_F(OwnLessonsTest, BatchAddsPairsInOrderAndClosesBothDialogs) {
  // TM5 chooses which line of a pair comes first: "0" for English, "1" for Chinese. The same text
  // is added in both rounds.
  for (const char* order : {"0", "1"}) {
    program.state().TM5 = QString::fromLatin1(order);
    Dialog().Show();
    Form10& batch = *program.app().Form10;
    // Set to 1 while the dialog is open and back to 0 once both dialogs have closed.
    EXPECT_EQ(program.state().InputLoad, 1);
    // Seven lines with one blank among them: three pairs, so two rounds leave six records.
    batch.Text1->SetText(QStringLiteral("One\n一\n\nTwo\n二\nThree\n三"));
    ASSERT_TRUE(batch.Command1_Click());
    EXPECT_FALSE(program.app().Form10.IsLoaded());
    EXPECT_FALSE(program.app().Form8.IsLoaded());
    EXPECT_EQ(program.state().InputLoad, 0);
    // The closing message has to be the last one shown.
    EXPECT_EQ(Prompts().back(), QStringLiteral("批量添加句子完成！"));
  }
  const QStringList records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 6);
  EXPECT_EQ(lesson::Field(records[2], 2), QStringLiteral("三"));
  // The first record of the second round. The line "One" was read as Chinese and "一" as English,
  // so "One" lands in field 2.
  EXPECT_EQ(lesson::Field(records[3], 2), QStringLiteral("One"));  // Chinese line first: swapped
  for (const QString& record : records) EXPECT_TRUE(lesson::HasNoRecording(record));
}

TEST_F(OwnLessonsTest, BatchWithAnOddCountAddsNothing) {
  Dialog().Show();
  Form10& batch = *program.app().Form10;
  batch.Text1->SetText(QStringLiteral("One\n一\nTwo"));
  EXPECT_FALSE(batch.Command1_Click());
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("格式不正确！")});
  // The count is checked before anything is stored, so not even the first complete pair is written
  // and the lesson file is not created.
  EXPECT_FALSE(program.folder.Exists(LessonProgram::LessonRelative(kSelfBuilt1, 2)));
  // The dialog stays open with its text, so the learner can correct it.
  EXPECT_TRUE(program.app().Form10.IsLoaded());
}

// The lesson on screen can be a filtered part of the file. This walks through marking, filtering,
// noting, deleting and unmarking, and after each edit counts the records on disk, since saving the
// filtered view as it stands would lose every hidden sentence.
TEST_F(OwnLessonsTest, KeySentencesFilterAndEveryEditKeepsTheWholeLesson) {
  program.WriteLesson(kSelfBuilt1, 2, LessonOf(4));
  program.Click(kLesson2Node);
  Form2& menus = *program.app().Form2;
  auto& s = program.state();
  // No key sentence yet: the message, and the whole lesson back 300 ms later.
  menus.ShowTextMode_Click(1);
  EXPECT_EQ(Prompts().size(), 1u);
  // The menu ticks are put right by a timer, so the clock has to move before they are checked.
  program.platform.manualClock.advance(300);
  EXPECT_TRUE(menus.ShowTextMode(0).Checked());
  EXPECT_FALSE(menus.ShowTextMode(1).Checked());
  EXPECT_EQ(s.ShowLessonMode, 0);
  // Sentence 3 marked: the file keeps every sentence, sentence 3 ends with the key mark.
  s.f = 3;
  Choose(*menus.SetKeySen);
  EXPECT_EQ(Prompts(), std::vector<QString>{QStringLiteral("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")});
  QStringList records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 4);
  EXPECT_TRUE(lesson::IsKeySentence(records[2]));
  // The filter shows it alone; a note written there and a save keep all four.
  menus.ShowTextMode_Click(1);
  // One of the four sentences is shown, and marking is disabled while the filter is on.
  EXPECT_EQ(s.AllSenCount, 1);
  EXPECT_FALSE(menus.SetKeySen->Enabled());
  // The index now counts within the filter: sentence 1 on screen is sentence 3 of the file. The
  // note must therefore reach record index 2, not index 0.
  s.f = 1;
  // The note contains "@", which is also the key mark, so the code must tell the two apart by
  // where they stand in the record.
  program.app().modes().StoreNote(QStringLiteral("x@y.z"));
  records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 4);
  EXPECT_EQ(lesson::Field(records[2], 5), QStringLiteral("x@y.z"));
  // A delete while filtered counts the whole lesson: only the shown sentence goes.
  ASSERT_TRUE(program.app().library().DeleteCurrentSentence(QStringLiteral("删除")));
  records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 3);
  for (const QString& record : records) EXPECT_FALSE(lesson::IsKeySentence(record));
  EXPECT_EQ(s.ShowLessonMode, 0);
  // This is now the former sentence 4. It gets both the mark and a note with "@" for the bulk
  // unmarking below.
  s.f = 3;
  Choose(*menus.SetKeySen);
  program.app().modes().StoreNote(QStringLiteral("x@y.z"));
  // Into the filter and back: all three sentences must return, and marking must be enabled again.
  menus.ShowTextMode_Click(1);
  menus.ShowTextMode_Click(0);
  EXPECT_EQ(s.AllSenCount, 3);
  EXPECT_TRUE(menus.SetKeySen->Enabled());
  // Unmarked in bulk: a note with "@" is no key mark.
  Choose(menus.ymk(2));
  records = RecordsOf(program.LessonFile(kSelfBuilt1, 2));
  ASSERT_EQ(records.size(), 3);
  for (const QString& record : records) EXPECT_FALSE(lesson::IsKeySentence(record));
  EXPECT_EQ(lesson::Field(records[2], 5), QStringLiteral("x@y.z"));
  EXPECT_FALSE(program.form().KeyImage(3).Visible());
}

TEST_F(OwnLessonsTest, NotebookImportAndDelete) {
  program.WriteLesson(kSelfBuilt1, 2, LessonOf(2));
  program.Click(kLesson2Node);
  Form2& menus = *program.app().Form2;
  auto& s = program.state();
  // Menu items count from 0 and notebooks from 1, so item 1 selects notebook 2.
  menus.CurrentNoteIndex_Click(1);
  EXPECT_EQ(s.NoteBookIndex, 2);
  s.f = 2;
  // The mark is put on the displayed record, which is the text that gets copied. The notebook
  // record must then carry the source as well as the mark.
  program.form().BasicLabel(2).SetCaption(lesson::SetKeyMark(program.form().BasicLabel(2).Caption()));
  Choose(*menus.ToNote);
  // Importing the same sentence twice is allowed and gives two records, which the deletions below
  // use up one at a time.
  Choose(*menus.ToNote);
  QStringList notes = RecordsOf(program.LessonFile(kNotebooks, 2));
  ASSERT_EQ(notes.size(), 2);
  // The source stands before the key mark: "#", the book, "~2#", and then "@#".
  EXPECT_TRUE(notes[0].endsWith(QStringLiteral("#") + kSelfBuilt1 + QStringLiteral("~2#@#")));
  // Inside the notebook the same item deletes, the last one removing the file.
  program.Click(kNoteRootNode + 2);
  ASSERT_EQ(s.CurrentBook, kNotebooks);
  EXPECT_EQ(menus.ToNote->Caption(), QStringLiteral("将当前句从笔记本中删除"));
  program.TakeMessages();
  // After the first deletion one record is left and becomes current, so the second Choose() needs
  // no new index. Deleting that one removes the file instead of leaving an empty lesson.
  s.f = 1;
  Choose(*menus.ToNote);
  EXPECT_EQ(RecordsOf(program.LessonFile(kNotebooks, 2)).size(), 1);
  Choose(*menus.ToNote);
  EXPECT_FALSE(program.folder.Exists(LessonProgram::LessonRelative(kNotebooks, 2)));
  EXPECT_EQ(Prompts().back(), QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"));
  EXPECT_EQ(s.ShowLessonMode, 0);
}

// The word menu's import shows the notice in the main window; the card the menu was opened from
// stays above every window, so where it covers the notice it goes and the notice's buttons can be
// pressed. A card beside the notice stays.
TEST_F(OwnLessonsTest, TheWordMenusImportTakesAwayACardThatCoversTheNotice) {
  program.WriteLesson(kSelfBuilt1, 2, LessonOf(2));
  program.Click(kLesson2Node);
  Form2& menus = *program.app().Form2;
  auto& s = program.state();
  PictureBox& notice = program.form().Picture7(elements::kImportNotice);
  WordPictureForm& card = *program.app().wordCard().Window;
  // Opens the card for word 1 of sentence 1 and moves it to the given place. The sentence must be
  // shown and the word picked before the card can show it.
  const auto showCard = [&](const QPoint& place) {
    s.f = 1;
    program.app().presentation().ShowCurrentSen();
    program.app().words().PickSentenceWord(1);
    program.app().words().ShowWordCardOfCurrentWord();
    card.move(place);
    ASSERT_TRUE(card.isVisible());
  };
  // Where the notice stands once shown.
  showCard(QPoint(0, 0));
  // The notice's place on the screen can be measured only once it has been shown, so this first
  // import serves to find it.
  Choose(*menus.WordSetNote);
  ASSERT_TRUE(notice.isVisible());
  // Screen coordinates, because the card is a window of its own while the notice lies inside the
  // main window.
  const QRect place(notice.mapToGlobal(QPoint(0, 0)), notice.size());
  struct Case {
    const char* what;
    QPoint card;
    bool stays;
  };
  // The points are the card's top left corner. The first lies 20 right of the notice's left edge
  // and 40 above its bottom. The second puts the card's lowest 10 pixels over the top right
  // corner, 30 in from the right. The third starts 20 beyond the bottom right corner and touches
  // nothing.
  const Case cases[] = {
      {"over the open button", place.bottomLeft() - QPoint(-20, 40), false},
      {"over a corner", place.topRight() - QPoint(30, card.height() - 10), false},
      {"beside the notice", place.bottomRight() + QPoint(20, 20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hidden again so that each round has to show the notice anew and decide about the card
    // afresh.
    notice.SetVisible(false);
    showCard(c.card);
    Choose(*menus.WordSetNote);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(card.isVisible(), c.stays);
  }
}

TEST_F(OwnLessonsTest, AShiftWordPressInTheStudyPanelsImportsTheSentenceOnce) {
  struct Case {
    const char* panel;
    StudyMode mode;
    // Each panel takes a word press through its own entry point, so the case carries the call to
    // make. All four must lead to the same single import.
    std::function<void(App&, int)> press;
  };
  const Case cases[] = {
      {"dictation test", StudyMode::DictationTest,
       [](App& app, int word) {
         // Only a word already filled in answers a press.
         app.Form1->WriteWordLine(word).SetVisible(false);
         app.dictation().WriteWordLabel_MouseUp(word, vbLeftButton);
       }},
      {"video caption bar", StudyMode::Video, [](App& app, int word) { app.wordCard().VideoWord(word); }},
      {"word browsing", StudyMode::WordBrowsing,
       [](App& app, int word) { app.exercises().RecordWordLabel_MouseUp(word, vbLeftButton); }},
      {"sentence study", StudyMode::SentenceStudy,
       [](App& app, int word) {
         // This panel takes the press in two steps, down and then up, so both are sent.
         app.words().SenWordLabel_MouseDown(word, vbLeftButton);
         app.words().SenWordLabel_MouseUp();
       }},
  };
  program.WriteLesson(kSelfBuilt1, 2, LessonOf(2));
  program.Click(kLesson2Node);
  auto& s = program.state();
  // Item 3 is notebook 4, which has no file yet, so its record count equals the number of imports
  // made here.
  program.app().Form2->CurrentNoteIndex_Click(3);
  ASSERT_EQ(s.NoteBookIndex, 4);
  int imported = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // The mode is set before the sentence is shown, so that the sentence is laid out for the panel
    // about to be pressed.
    s.ModeIndex = c.mode;
    s.f = 2;
    program.app().presentation().ShowCurrentSen();
    const int word = 1;
    ASSERT_EQ(program.form().SenWordLabel(word).MousePointer(), vbCustom);
    // Key code 16 is Shift. The program remembers that it is down, and the word press reads that.
    program.app().commands().Form_KeyDown(16, 0);
    c.press(program.app(), word);
    ++imported;
    QStringList notes = RecordsOf(program.LessonFile(kNotebooks, 4));
    ASSERT_EQ(notes.size(), imported);
    // The copy starts with the whole record of sentence 2 as displayed, and its source, lesson 2
    // of the self-built book, is added at the end.
    EXPECT_TRUE(notes.back().startsWith(program.form().BasicLabel(2).Caption()));
    EXPECT_TRUE(notes.back().endsWith(QStringLiteral("#") + kSelfBuilt1 + QStringLiteral("~2#")));
    EXPECT_TRUE(program.form().Picture7(23).Visible());
    // The import itself clears the remembered Shift, so the plain press that follows imports
    // nothing even though no key-up was sent.
    EXPECT_FALSE(s.ShiftDown);
    // Without Shift, or with Shift inside the notebook book itself, a press imports nothing.
    c.press(program.app(), word);
    program.app().commands().Form_KeyDown(16, 0);
    // Just the book name is swapped for one press and then restored; the loaded lesson stays the
    // same. The key-up then clears the Shift that this press did not use up.
    s.CurrentBook = kNotebooks;
    c.press(program.app(), word);
    s.CurrentBook = kSelfBuilt1;
    program.app().commands().Form_KeyUp(16, 0);
    EXPECT_EQ(RecordsOf(program.LessonFile(kNotebooks, 4)).size(), imported);
    // Hidden so that the next panel has to show the notice itself.
    program.form().Picture7(23).SetVisible(false);
  }
}

TEST_F(OwnLessonsTest, TheImportNoticeClosesOrOpensTheNotebookAtItsLastSentence) {
  program.WriteLesson(kSelfBuilt1, 2, LessonOf(3));
  // The imported sentences play from their own lesson's recording.
  program.folder.WriteBytes(QStringLiteral("Sound/") + kSelfBuilt1 + QStringLiteral("/2.mp3"), QByteArray("ID3"));
  program.WriteLesson(kNotebooks, 3, Lesson({Record("Old note", "旧")}));
  program.Click(kLesson2Node);
  Form2& menus = *program.app().Form2;
  Form1& form = program.form();
  auto& s = program.state();
  // Item 2 is notebook 3, which already holds one record.
  menus.CurrentNoteIndex_Click(2);
  PictureBox& notice = form.Picture7(23);
  const auto press = [&](int button) { emit form.Command12(button).Click(button); };
  // Each round imports sentence 2 again. Button 11 comes last because it leaves the lesson for the
  // notebook, after which the import item would delete. One old record and three imports make the
  // four sentences expected below.
  for (int button : {9, 10, 11}) {
    SCOPED_TRACE(button);
    s.f = 2;
    Choose(*menus.ToNote);
    ASSERT_TRUE(notice.Visible());
    // Both halves are cut to whole numbers before subtracting. With widths 1000 and 301 that is
    // 500 - 150 = 350, where halving the difference would give 349.
    EXPECT_EQ(notice.Left(), static_cast<int>(form.Width() / 2) - static_cast<int>(notice.Width() / 2) + 760 * s.DpiRatio);
    // As a word looked up on the full-text page leaves it: no sentence asked for.
    s.NoteReadSen = false;
    press(button);
    EXPECT_FALSE(notice.Visible());
  }
  // "打开笔记本": notebook 3 in full text, the last import current and heard.
  EXPECT_EQ(s.CurrentBook, kNotebooks);
  EXPECT_EQ(s.LessonIndex, 3);
  EXPECT_EQ(s.ModeIndex, StudyMode::FullText);
  EXPECT_EQ(s.AllSenCount, 4);
  EXPECT_EQ(s.f, 4);
  EXPECT_TRUE(s.NoteReadSen) << "the learner asked for the notebook";
  // Moves the clock on and updates the fake players, so that a pause following directly on the
  // start would show in the state below.
  program.platform.manualClock.advance(50);
  for (FakeMediaPlayer* player : program.platform.players) player->update();
  EXPECT_EQ(program.app().media().WindowsMediaPlayer1().state(), PlayState::Playing) << "not paused at once";
}

TEST_F(OwnLessonsTest, NotebookRenamePanelRenamesListResultsAndTreeAndRefusesNamesThatBreakTheList) {
  program.WriteLesson(kNotebooks, 1, LessonOf(1));
  program.folder.WriteRtf("SETTING/Results/" + kNotebooks + ".dat", QStringLiteral("^★笔记本1^☆笔记本2^"));
  program.Click(kNoteRootNode + 1);
  Form2& menus = *program.app().Form2;
  Form1& form = program.form();
  PictureBox& panel = form.Picture7(53);
  TextBox& box = form.Text1(9);
  const auto press = [&](int button) { emit form.Command12(button).Click(button); };
  // "重命名笔记本" opens the panel where the timing panel stands, with the notebook's name.
  Choose(menus.irk(0));
  EXPECT_TRUE(panel.Visible());
  // The two panels share one place, so this one is compared with the other's position and not with
  // fixed numbers.
  EXPECT_EQ(panel.Left(), form.Picture7(20).Left());
  EXPECT_EQ(panel.Top(), form.Picture7(20).Top());
  EXPECT_EQ(box.Text(), QStringLiteral("笔记本1"));
  const QString list = program.folder.ReadText("SETTING/BookList/" + kNotebooks + ".dat");
  // "^" separates the names in the list, so "a^b" would become two entries and shift those behind
  // it. An empty name is refused too. Each leaves the panel open.
  for (const QString& name : {QStringLiteral("a^b"), QString()}) {
    box.SetText(name);
    press(34);
    EXPECT_EQ(program.folder.ReadText("SETTING/BookList/" + kNotebooks + ".dat"), list) << name.toStdString();
    EXPECT_TRUE(panel.Visible());
  }
  // One message for each refused name.
  EXPECT_EQ(program.TakeMessages().size(), 2u);
  box.SetText(QStringLiteral("单词本"));
  press(34);
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(program.folder.ReadText("SETTING/BookList/" + kNotebooks + ".dat").startsWith(QStringLiteral("^单词本^笔记本2^")));
  // The "★" in front of the first entry belongs to the result, not to the name, and must survive
  // the rename.
  EXPECT_EQ(program.folder.ReadText("SETTING/Results/" + kNotebooks + ".dat"), QStringLiteral("^★单词本^☆笔记本2^"));
  EXPECT_EQ(menus.CurrentNoteIndex(0).Caption(), QStringLiteral("单词本"));
  EXPECT_EQ(form.TreeView1->Nodes(kNoteRootNode + 1).Text(), QStringLiteral("单词本"));
  EXPECT_EQ(form.Label1(1).Caption(), QStringLiteral("单词本"));
  // "取消" and the close icon change nothing.
  for (int button : {35, 36}) {
    // The panel is opened and a name typed for each of the two buttons, so that there is something
    // to discard.
    Choose(menus.irk(0));
    box.SetText(QStringLiteral("别的"));
    press(button);
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(menus.CurrentNoteIndex(0).Caption(), QStringLiteral("单词本"));
  }
}

// The results the program holds follow the rename, so that a lesson finished or cleared later,
// before the program is closed, writes the new name into the results file, not the old one.
TEST_F(OwnLessonsTest, ANotebookRenamedAndThenFinishedKeepsItsNewNameInTheResults) {
  const QString resultsFile = "SETTING/Results/" + kNotebooks + ".dat";
  program.WriteLesson(kNotebooks, 2, LessonOf(1));
  program.folder.WriteRtf(resultsFile, QStringLiteral("^☆笔记本1^☆笔记本2^"));
  program.Click(kNoteRootNode + 2);
  Form1& form = program.form();
  Choose(program.app().Form2->irk(0));
  form.Text1(9).SetText(QStringLiteral("单词本"));
  emit form.Command12(34).Click(34);
  // Asserted first because the rest depends on it. The state and the hidden text box hold the same
  // text as the file, and a later save from an old copy would bring the old name back.
  ASSERT_EQ(program.folder.ReadText(resultsFile), QStringLiteral("^☆笔记本1^☆单词本^"));
  EXPECT_EQ(program.state().LessonResultsData, QStringLiteral("^☆笔记本1^☆单词本^"));
  EXPECT_EQ(form.LessonResultsRichTextBox->Text(), QStringLiteral("^☆笔记本1^☆单词本^"));
  for (auto title : elements::kLessonTitles) EXPECT_EQ(form.Label1(title).Caption(), QStringLiteral("单词本"));
  // Its dictation finished, every word typed in a reverse-dictation test, then its results cleared.
  SharedState& s = program.state();
  // With this setting, the dictation tab opens the reverse test even though DictationTest is
  // passed in, as the assertion below confirms.
  s.WriteMode = 5;
  program.app().modes().TabImage_Click(StudyMode::DictationTest);
  ASSERT_EQ(s.ModeIndex, StudyMode::ReverseDictation);
  emit program.app().Form2->BackTestSet(1).Click(1);
  // Types each word as its label shows it until the completion bubble appears. The limit of 20
  // rounds turns a test that does not finish into a failure, not an endless loop.
  for (int guard = 0; guard < 20 && !form.Picture7(elements::kCompletionBubble).Visible(); ++guard) {
    form.BackText->SetText(form.BackLabel(s.BackPointIndex).Caption());
    int space = ' ';
    // The key is passed by reference. If the handler leaves it unchanged, the space is added to
    // the text, as the box would do for a real key press; zero means the handler has used it up.
    program.app().dictation().BackText_KeyPress(space);
    if (space != 0) form.BackText->SetText(form.BackText->Text() + u' ');
  }
  // Finishing turns the mark of the second entry from "☆" to "★" and clearing turns it back, with
  // the new name kept both times.
  EXPECT_EQ(program.folder.ReadText(resultsFile), QStringLiteral("^☆笔记本1^★单词本^"));
  program.app().dictation().ClearToResults();
  EXPECT_EQ(program.folder.ReadText(resultsFile), QStringLiteral("^☆笔记本1^☆单词本^"));
}

TEST_F(OwnLessonsTest, ARenameChangesOnlyTheOpenNotebooksEntriesAndRefusesNamesThatBreakTheFiles) {
  const QString listFile = "SETTING/BookList/" + kNotebooks + ".dat";
  const QString resultsFile = "SETTING/Results/" + kNotebooks + ".dat";
  program.WriteLesson(kNotebooks, 2, LessonOf(1));
  program.Click(kNoteRootNode + 2);
  // Two entries are called "A" and a third starts with it. Replacing by text would hit the wrong
  // ones; the entry has to be found by the notebook's number, here the second.
  program.folder.WriteRtf(listFile, QStringLiteral("^A^A^AB^"));
  program.folder.WriteRtf(resultsFile, QStringLiteral("^☆A^★A^AB^"));
  Form2& menus = *program.app().Form2;
  Form1& form = program.form();
  TextBox& box = form.Text1(9);
  const auto press = [&](int button) { emit form.Command12(button).Click(button); };
  // Taken before any attempt, so that each refusal can be compared with what was shown at the
  // start.
  const QString node = form.TreeView1->Nodes(kNoteRootNode + 2).Text();
  const QString caption = menus.CurrentNoteIndex(1).Caption();
  const QString title = form.Label1(1).Caption();
  program.TakeMessages();
  // Refused: nothing changes, a message says why.
  const QString refused[] = {QString(), QStringLiteral("   "), QStringLiteral("a^b"), QStringLiteral("☆x"),
                             QStringLiteral("x★"), QStringLiteral("a*b"), QStringLiteral("a#b"), QStringLiteral("a/b"),
                             QStringLiteral("a\\b"), QStringLiteral("a\tb"), kNotebooks, kTextbook};
  // The names include empty and blank ones, the separators and marks of the list, results and
  // lesson files, path separators, a tab, and the names of two existing books. Each must bring one
  // message and leave files, tree, menu and title unchanged.
  for (const QString& name : refused) {
    SCOPED_TRACE(name.toStdString());
    Choose(menus.irk(0));
    box.SetText(name);
    press(34);
    EXPECT_EQ(program.TakeMessages().size(), 1u);
    EXPECT_TRUE(form.Picture7(53).Visible());
    EXPECT_EQ(program.folder.ReadText(listFile), QStringLiteral("^A^A^AB^"));
    EXPECT_EQ(program.folder.ReadText(resultsFile), QStringLiteral("^☆A^★A^AB^"));
    EXPECT_EQ(form.TreeView1->Nodes(kNoteRootNode + 2).Text(), node);
    EXPECT_EQ(menus.CurrentNoteIndex(1).Caption(), caption);
    EXPECT_EQ(form.Label1(1).Caption(), title);
  }
  // Accepted, trimmed: only the second entry of each file changes, its mark kept.
  box.SetText(QStringLiteral("  C "));
  press(34);
  EXPECT_TRUE(program.TakeMessages().empty());
  EXPECT_FALSE(form.Picture7(53).Visible());
  EXPECT_EQ(program.folder.ReadText(listFile), QStringLiteral("^A^C^AB^"));
  // The second entry goes from "★A" to "★C"; the first keeps its "☆A" and "AB" is untouched.
  EXPECT_EQ(program.folder.ReadText(resultsFile), QStringLiteral("^☆A^★C^AB^"));
  EXPECT_EQ(form.TreeView1->Nodes(kNoteRootNode + 2).Text(), QStringLiteral("C"));
  EXPECT_EQ(menus.CurrentNoteIndex(1).Caption(), QStringLiteral("C"));
  EXPECT_EQ(form.Label1(1).Caption(), QStringLiteral("C"));
  // A results file that cannot be read: a message, and neither file, node, title nor item changes.
  QDir(program.folder.Path()).remove(resultsFile);
  // A folder now stands under the results file's name, so the file cannot be read.
  QDir(program.folder.Path()).mkpath(resultsFile);
  Choose(menus.irk(0));
  box.SetText(QStringLiteral("D"));
  press(34);
  EXPECT_EQ(program.TakeMessages().size(), 1u);
  // The list file is in order and could have been written. That it still says "C" shows the rename
  // is dropped as a whole when one of its files fails, so list and results stay in step.
  EXPECT_EQ(program.folder.ReadText(listFile), QStringLiteral("^A^C^AB^"));
  EXPECT_EQ(form.TreeView1->Nodes(kNoteRootNode + 2).Text(), QStringLiteral("C"));
  EXPECT_EQ(menus.CurrentNoteIndex(1).Caption(), QStringLiteral("C"));
  EXPECT_EQ(form.Label1(1).Caption(), QStringLiteral("C"));
}

}  // namespace
}  // namespace sundrel::testing
