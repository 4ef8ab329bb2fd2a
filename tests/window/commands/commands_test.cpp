// The main window's command layer on the fake platform: the key table by key, mode and state, the
// modifier flags, the label links and their help boxes, and the sentence timing panel with what it
// writes into the lesson file.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <set>

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/media/fake_media_player.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/commands/help_texts.h"
#include "window/commands/word_keys.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using namespace keys;
using testing::ProgramFolder;
using testing::StudySession;

class CommandsTest : public ::testing::Test {
 protected:
  // The sample folder's copy, so that the open lesson has its file; without `withFile` an empty
  // folder, for the cases that write nothing.
  void Open(const QStringList& records, StudyMode mode, int f = 1, bool withFile = true) {
    session = std::make_unique<StudySession>(
        QStringList(), mode, false,
        withFile ? std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()) : nullptr);
    session->SetLesson(records, f);
    if (withFile) {
      ASSERT_TRUE(library().SaveData()) << "the lesson must be saved as it is shown";
    }
    dialogs().ClearLog();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Commands& commands() { return session->app.commands(); }
  LessonLibrary& library() { return session->app.library(); }
  ScriptedDialogs& dialogs() { return session->platform.dialogs; }
  FakeMediaPlayer& player() { return session->Player(); }
  void Press(int key) { commands().Form_KeyDown(key, 0); }
  void Release(int key) { commands().Form_KeyUp(key, 0); }
  QStringList SavedRecords() {
    const QString path = library().LessonPath(state().CurrentBook, state().LessonIndex);
    return lesson::SplitRecords(lesson::ReadLessonFile(path).value_or(QString()));
  }

  std::unique_ptr<StudySession> session;
};

// ---- The keyboard

TEST_F(CommandsTest, SentenceKeysStepInTheModesTheyBelongTo) {
  struct Case {
    StudyMode mode;
    int from, key, to;
  };
  // Up and Down step only in the exercise modes; Page Up, Page Down and Home everywhere but the
  // word modes; Space, Right and F12 change no sentence in sentence study.
  const Case cases[] = {
      {StudyMode::SentenceStudy, 2, kPageDown, 3}, {StudyMode::SentenceStudy, 2, kPageUp, 1},
      {StudyMode::SentenceStudy, 3, kHome, 1},     {StudyMode::SentenceStudy, 2, kDown, 2},
      {StudyMode::SentenceStudy, 2, kRight, 2},    {StudyMode::SentenceStudy, 2, kSpace, 2},
      {StudyMode::FullText, 2, kPageDown, 3},      {StudyMode::TextRecall, 2, kPageUp, 1},
      {StudyMode::Video, 1, kPageDown, 2},         {StudyMode::DictationTest, 2, kDown, 3},
      {StudyMode::DictationTest, 2, kUp, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{ModeNumber(c.mode), c.from, c.key}));
    Open(testing::TimedLesson(3), c.mode, c.from, false);
    Press(c.key);
    EXPECT_EQ(state().f, c.to);
    EXPECT_EQ(form().BackCueAnchor, 1);
  }
}

TEST_F(CommandsTest, ModifierFlagsLastUntilAnyRelease) {
  Open(testing::TimedLesson(2), StudyMode::SentenceStudy, 1, false);
  Press(kControl);
  Press(kShift);
  Press(kAlt);
  EXPECT_TRUE(state().SenSetWord);
  EXPECT_EQ(state().AllSetWord, -1);
  EXPECT_EQ(state().CtrlDown, -1);
  EXPECT_TRUE(state().ShiftDown);
  EXPECT_EQ(state().AltDown, -1);
  // Releasing another key while the modifiers are still down clears them all.
  Release('A');
  EXPECT_FALSE(state().SenSetWord || state().ShiftDown);
  EXPECT_EQ(state().AllSetWord, 0);
  EXPECT_EQ(state().CtrlDown, 0);
  EXPECT_EQ(state().AltDown, 0);
  EXPECT_EQ(form().KeyReleased, 1);
}

TEST_F(CommandsTest, CtrlF9SwapsTheSpeedOnceAndF9AlonePlaysAgain) {
  Open(testing::TimedLesson(2), StudyMode::SentenceStudy, 1, false);
  Form2& menus = *session->app.Form2;
  ControlArray<MenuItem>* groups[] = {&menus.PlaySpeedSet, &menus.AllSpeedSet,  &menus.RecordSpeedSet,
                                      &menus.BackSpeedSet, &menus.OrderSpeedSet, &menus.MiniSpeedSet,
                                      &menus.ClickSpeedSet, &menus.PenSpeedSet,  &menus.WriteSpeedSet,
                                      &menus.CurrentWordSpeedSet, &menus.YlSpeedSet, &menus.SenSpeedSet,
                                      &menus.VideoSpeedSet};
  MediaPlayer& media = session->app.media().WindowsMediaPlayer1();
  media.setRate(1.0);
  player().clearCalls();
  Press(kControl);
  Press(kF9);
  EXPECT_DOUBLE_EQ(media.rate(), 0.5);
  for (ControlArray<MenuItem>* group : groups) {
    EXPECT_TRUE((*group)(1).Checked()) << group->Name().toStdString();
    EXPECT_FALSE((*group)(0).Checked()) << group->Name().toStdString();
  }
  EXPECT_EQ(player().count(PlayerCall::Kind::Play), 1);
  // Releasing F9 with Ctrl still held clears the flag: F9 again only plays.
  Release(kF9);
  Press(kF9);
  EXPECT_DOUBLE_EQ(media.rate(), 0.5);
  EXPECT_EQ(player().count(PlayerCall::Kind::Play), 2);
  // Ctrl+F9 once more: back to normal speed.
  Press(kControl);
  Press(kF9);
  EXPECT_DOUBLE_EQ(media.rate(), 1.0);
  EXPECT_TRUE(menus.VideoSpeedSet(0).Checked());
  EXPECT_TRUE(dialogs().Log().empty());
}

TEST_F(CommandsTest, CtrlF9OnTheBackupEngineOnlyGivesItsNotice) {
  session = std::make_unique<StudySession>(testing::TimedLesson(2), StudyMode::SentenceStudy, true);
  Form2& menus = *session->app.Form2;
  menus.MarkSpeed(0);
  Press(kControl);
  Press(kF9);
  ASSERT_EQ(session->platform.dialogs.Log().size(), 1u);
  EXPECT_TRUE(session->platform.dialogs.Log()[0].prompt.contains(QStringLiteral("不支持变速播放")));
  EXPECT_TRUE(menus.SenSpeedSet(0).Checked());
  EXPECT_FALSE(menus.SenSpeedSet(1).Checked());
}

TEST_F(CommandsTest, TheWordCardHidesOnKeysOfTheDictationModes) {
  struct Case {
    StudyMode mode;
    int key;
    bool hidden;
  };
  const Case cases[] = {{StudyMode::DictationTest, kControl, true},  {StudyMode::DictationTest, 'A', true},
                        {StudyMode::ReverseDictation, kControl, false}, {StudyMode::ReverseDictation, 'A', true},
                        {StudyMode::SentenceStudy, 'A', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{ModeNumber(c.mode), c.key}));
    Open(testing::TimedLesson(2), c.mode, 1, false);
    WordPictureForm& card = *session->app.wordCard().Window;
    card.SetVisible(true);
    Press(c.key);
    EXPECT_EQ(!card.Visible(), c.hidden);
    card.SetVisible(false);
  }
}

// A sentence of the given words with one blank between two and "." at the end.
QString WordsSentence(const QStringList& words) {
  return testing::Record(words, QStringLiteral("1"), QStringLiteral("2"));
}

TEST_F(CommandsTest, HeldRightFillsBlankAfterBlankAndCrossesTheEndOnlyAfterARelease) {
  Open({WordsSentence({"one", "two", "three"}), WordsSentence({"four", "five"})}, StudyMode::DictationTest);
  state().WriteTestMode = 0;
  // The keys go to the typing box's editor, which the box makes once something besides its text is
  // asked of it: here the caret, at the start where typing finds it.
  form().WriteWordText->SetSelStart(0);
  auto* box = form().WriteWordText->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  auto send = [&](QEvent::Type type, bool repeat) {
    QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(box, &event);
  };
  // X11 delivers a held key as pairs of release and press marked as repeats.
  int blank = state().CurrentBlankIndex;
  send(QEvent::KeyPress, false);
  EXPECT_TRUE(form().WordStepHeld);
  EXPECT_GT(state().CurrentBlankIndex, blank);
  for (int repeat = 0; repeat < 2; ++repeat) {
    blank = state().CurrentBlankIndex;
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    EXPECT_EQ(state().f, 1);
    if (repeat == 0) {
      EXPECT_GT(state().CurrentBlankIndex, blank) << "one blank per repeat";
    }
  }
  ASSERT_TRUE(form().Picture7(elements::kDictationDoneBubble).Visible()) << "all three blanks filled, one a press";
  for (int repeat = 0; repeat < 3; ++repeat) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  EXPECT_EQ(state().f, 1) << "a held key stops at the sentence's end";
  EXPECT_TRUE(form().WordStepHeld);
  send(QEvent::KeyRelease, false);
  EXPECT_FALSE(form().WordStepHeld);
  send(QEvent::KeyPress, false);
  EXPECT_EQ(state().f, 2);
  EXPECT_EQ(state().InputMethodCode, 4);
}

TEST_F(CommandsTest, LettersAndWholeWordHintsAreChargedByTheSentenceLength) {
  // Four letter words: the short band.
  Open({WordsSentence({"apple", "bee", "cat", "dog"})}, StudyMode::DictationTest, 1, false);
  state().WriteTestMode = 0;
  ASSERT_EQ(state().SenBlankCount, 4);
  session->app.wordCard().Window->WordEnglishTextLabel->SetCaption(QStringLiteral("apple"));
  state().wnt = 0;
  const int letters[] = {1, 2, 3, 4, 5, 1};
  int score = 100;
  for (int expected : letters) {
    Press(kF2);
    score -= 3;
    EXPECT_EQ(state().wnt, expected);
    EXPECT_EQ(form().SenFractionLabel->Caption(), NumberText(score));
  }
  EXPECT_EQ(form().NextCueCountLabel->Caption(), "6");
  Press(kF5);
  EXPECT_EQ(form().SenFractionLabel->Caption(), NumberText(score - 15));
  EXPECT_EQ(form().WordCueCountLabel->Caption(), "1");
}

// ---- The label links and the help boxes

// Which box a mode shows: the five modes with a "更多" link have one, the dictation test and
// reverse dictation a practice and a test variant; the full-text box puts its keys first.
TEST(HelpTextsTest, OnlyTheModesWithAHelpLinkHaveABoxAndTwoOfThemAVariantForTheTest) {
  const std::set<StudyMode> withBox = {StudyMode::FullText, StudyMode::DictationTest, StudyMode::SentenceFillIn,
                                       StudyMode::ReverseDictation, StudyMode::FreeSpelling};
  const std::set<StudyMode> withTestVariant = {StudyMode::DictationTest, StudyMode::ReverseDictation};
  for (int number = 0; number <= 13; ++number) {
    const StudyMode mode = ModeFromNumber(number);
    SCOPED_TRACE(number);
    const HelpBox* practice = ModeHelp(mode, false);
    const HelpBox* test = ModeHelp(mode, true);
    ASSERT_EQ(practice != nullptr, withBox.contains(mode));
    ASSERT_EQ(test != nullptr, withBox.contains(mode));
    if (!practice) continue;
    EXPECT_EQ(practice != test, withTestVariant.contains(mode));
    EXPECT_EQ(practice->title, mode == StudyMode::FullText ? QStringLiteral("快捷键 & 操作说明")
                                                          : QStringLiteral("操作说明 & 快捷键"));
  }
}

// A few rows of each box, where they stand, and the rules the boxes are made by.
TEST(HelpTextsTest, EachBoxHasItsRowsInPlaceAndTheSharedKeyLinesInOneOrder) {
  struct Row {
    int at;
    const char16_t* text;
  };
  struct Case {
    StudyMode mode;
    bool test;
    int lines;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {StudyMode::FullText, false, 22,
       {{0, u"【主要快捷键 & 操作说明】"}, {1, u""}, {2, u"点击句子：选择并朗读句子"},
        {9, u"【辅助快捷键 & 操作说明】"}, {16, u"【生词列表快捷键 & 操作说明】"},
        {21, u"按住生词列表中的文本图标：用该单词做填空"}}},
      {StudyMode::DictationTest, false, 18,
       {{0, u"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示"}, {7, u"F8或方向键右：向后填写单词"},
        {14, u"Alt键：A-B复读（朗读时连按选择AB点并复读）"}, {15, u"Ctrl+F9：常速朗读-慢速朗读切换"},
        {16, u"“\\”键：逐字母填写单词"}}},
      {StudyMode::DictationTest, true, 13,
       {{0, u"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。"},
        {3, u"F6：单词词义、字母、读音等顺序提示（连续按下）"}, {4, u"F9： 朗读句子"}}},
      {StudyMode::SentenceFillIn, false, 10,
       {{1, u"鼠标点击句中其它单词：指定填空词"}, {6, u"F11：中文句子提示"}, {7, u"PageUp或方向键上：上一词"},
        {9, u"“\\”键：逐字母填写单词"}}},
      {StudyMode::ReverseDictation, false, 17,
       {{2, u"鼠标点击拼写框：逐字母填写当前单词，右键点击可提示"}, {6, u"F8或方向键右：后移需要拼写的单词"},
        {15, u"“\\”键：逐字母填写单词"}}},
      {StudyMode::ReverseDictation, true, 15,
       {{1, u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"},
        {2, u"鼠标按住“提示”按钮：提示整条句子"}}},
      {StudyMode::FreeSpelling, false, 15,
       {{0, u"鼠标点击隐藏状态的英文：显示英文句子"}, {3, u"回车键：检查句子"}, {5, u"F8：向后填写句子"}}},
  };
  // The sentence keys as free spelling lists them, from F9 to Alt: every dictation box has them in
  // one run, in that order (the practice dictation box swaps the last two), and the pause key last.
  const QStringList sentenceKeys = ModeHelp(StudyMode::FreeSpelling, false)->lines.mid(6, 8);
  ASSERT_EQ(sentenceKeys.size(), 8);
  EXPECT_EQ(sentenceKeys.first(), QStringLiteral("F9： 朗读句子"));
  EXPECT_EQ(sentenceKeys[3], QStringLiteral("F12：重做当前句子"));
  EXPECT_EQ(sentenceKeys.last(), QStringLiteral("Alt键：A-B复读（朗读时连按选择AB点并复读）"));
  const QString pause = QStringLiteral("Pause Break键：暂停朗读");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{ModeNumber(c.mode), int(c.test)}));
    const HelpBox& box = *ModeHelp(c.mode, c.test);
    ASSERT_EQ(box.lines.size(), c.lines);
    for (const Row& row : c.rows) EXPECT_EQ(box.lines[row.at], QString::fromUtf16(row.text)) << "row " << row.at;

    // The message: the lines joined by CR LF, an empty line as two breaks in a row, none after the last.
    const QString message = box.Message();
    EXPECT_EQ(message.split(QStringLiteral("\r\n")), box.lines);
    EXPECT_FALSE(message.endsWith(u'\n'));
    // Each row is a heading "【…】", an empty line, or what to press "：" what it does; none twice.
    QStringList seen;
    for (const QString& line : box.lines) {
      if (line.isEmpty() || (line.startsWith(u'【') && line.endsWith(u'】'))) continue;
      EXPECT_GT(line.indexOf(u'：'), 0) << line.toStdString();
      EXPECT_FALSE(seen.contains(line)) << line.toStdString();
      seen << line;
    }
    if (c.mode == StudyMode::FullText || c.mode == StudyMode::SentenceFillIn) continue;

    // The dictation boxes: the sentence keys in one run, in one order, and the pause key last.
    EXPECT_EQ(box.lines.last(), pause);
    const qsizetype first = box.lines.indexOf(sentenceKeys[0]);
    ASSERT_GE(first, 0);
    QStringList keys = sentenceKeys;
    if (c.mode == StudyMode::DictationTest && !c.test) keys.swapItemsAt(6, 7);
    EXPECT_EQ(box.lines.mid(first, keys.size()), keys);
  }

  // The test variant of reverse dictation is its practice box without the two ways of filling a
  // word in: by mouse on the typing box and by "\".
  QStringList practice = ModeHelp(StudyMode::ReverseDictation, false)->lines;
  EXPECT_EQ(practice.removeAll(QStringLiteral("鼠标点击拼写框：逐字母填写当前单词，右键点击可提示")), 1);
  EXPECT_EQ(practice.removeAll(QStringLiteral("“\\”键：逐字母填写单词")), 1);
  EXPECT_EQ(practice, ModeHelp(StudyMode::ReverseDictation, true)->lines);
}

TEST_F(CommandsTest, HelpLinksPauseAndShowTheirModesBox) {
  struct Case {
    int label, testMode, lines;
  };
  const Case cases[] = {{267, 0, 22}, {74, 0, 18}, {74, 1, 13}, {85, 0, 10}, {109, 0, 17}, {109, 1, 15}, {155, 0, 15}};
  Open(testing::TimedLesson(2), StudyMode::SentenceStudy, 1, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    state().WriteTestMode = c.testMode;
    session->app.modes().SenPlayCommand_Click();
    player().clearCalls();
    dialogs().ClearLog();
    commands().Label1_Click(c.label);
    EXPECT_GE(player().count(PlayerCall::Kind::Pause), 1) << "paused before the box";
    ASSERT_EQ(dialogs().Log().size(), 1u);
    EXPECT_EQ(dialogs().Log()[0].Icon(), vbInformation);
    EXPECT_EQ(dialogs().Log()[0].prompt.split(QStringLiteral("\r\n")).size(), c.lines);
  }
}

TEST_F(CommandsTest, MasksAndChineseLinePairsToggleByIndex) {
  Open(testing::TimedLesson(2), StudyMode::SentenceFillIn, 1, false);
  // The pairs: each click shows the partner and does not flip back in the same click.
  for (auto [line, mask] : {std::pair{118, 119}, std::pair{120, 121}, std::pair{116, 117}}) {
    SCOPED_TRACE(line);
    form().Label1(line).SetVisible(true);
    form().Label1(mask).SetVisible(false);
    commands().Label1_Click(line);
    EXPECT_FALSE(form().Label1(line).Visible());
    EXPECT_TRUE(form().Label1(mask).Visible());
    commands().Label1_Click(mask);
    EXPECT_TRUE(form().Label1(line).Visible());
    EXPECT_FALSE(form().Label1(mask).Visible());
  }
  // The sentence panel's mask: the line, the note box and, for an empty note, its placeholder.
  form().Label1(114).SetVisible(true);
  form().SenChineseLabel->SetVisible(false);
  form().SenNoteText->SetText(QString());
  commands().Label1_Click(114);
  EXPECT_FALSE(form().Label1(114).Visible());
  EXPECT_TRUE(form().SenChineseLabel->Visible() && form().SenNoteText->Visible() && form().NoneNotePicture->Visible());
  form().SenNoteText->SetText(QStringLiteral("note"));
  commands().Label1_Click(114);
  EXPECT_FALSE(form().NoneNotePicture->Visible());
}

TEST_F(CommandsTest, TheMeaningLineTogglesAndOtherLabelsDoNothing) {
  Open(testing::TimedLesson(2), StudyMode::WordBrowsing, 1, false);
  Label& meaning = form().Label1(144);
  const QString caption = meaning.Caption();
  const qint32 colour = meaning.ForeColor();
  commands().Label1_Click(144);
  commands().Label1_Click(144);
  EXPECT_EQ(meaning.Caption(), caption);
  EXPECT_EQ(meaning.ForeColor(), colour);
  // The timing panel's title does nothing; its expander makes the panel taller, once.
  PictureBox& timing = form().Picture7(elements::kSentenceTiming);
  const float height = timing.Height();
  commands().Label1_Click(125);
  EXPECT_FLOAT_EQ(timing.Height(), height);
  commands().Label1_Click(234);
  commands().Label1_Click(234);
  EXPECT_FLOAT_EQ(timing.Height(), 2370 * state().DpiRatio);
  EXPECT_TRUE(dialogs().Log().empty());
}

TEST_F(CommandsTest, TheEngineLinkSwitchesToTheBackupEngineAndSaysSo) {
  Open(testing::TimedLesson(2), StudyMode::FullText);
  commands().Label1_Click(94);
  EXPECT_TRUE(form().Option3->Value());
  ASSERT_FALSE(dialogs().Log().empty());
  EXPECT_EQ(dialogs().Log().back().prompt, QStringLiteral("语音引擎更换完毕"));
  EXPECT_EQ(dialogs().Log().back().title, QStringLiteral("提示"));
}

// ---- The sentence timing panel

TEST(TimingPanelTest, StepsWriteTenthsWithoutRoundingNoise) {
  struct Case {
    const char* box;
    double delta;
    const char* result;
  };
  const Case cases[] = {{"12.5", 0.1, "12.6"}, {"0", -0.1, "-0.1"}, {"abc", 0.1, "0.1"},
                        {"3", -0.1, "2.9"},    {" 1 2.3s", 0.1, "12.4"}, {"0.2", -0.1, "0.1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Commands::SteppedTime(QString::fromUtf8(c.box), c.delta), QString::fromUtf8(c.result)) << c.box;
  }
}

TEST_F(CommandsTest, SaveWritesOnlyTheTwoTimeFieldsAndNeverASeparator) {
  // Field 5 holds the old start's text: only field 3 may change.
  const QString record = QStringLiteral("^Go$go$$$$$$^.^#走#1.5#2.5#1.5#######");
  Open({record, WordsSentence({"next"})}, StudyMode::SentenceStudy);
  struct Case {
    const char* start;
    const char* end;
    const char* storedStart;
    const char* storedEnd;
  };
  const Case cases[] = {{"1.2", "3.4", "1.2", "3.4"}, {"2.5", "2.5", "2.5", "2.5"}, {"1#2*", "7~", "1", "7"},
                        {"12.50", "x", "12.5", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    form().Text1(0).SetText(QString::fromUtf8(c.start));
    form().Text1(1).SetText(QString::fromUtf8(c.end));
    commands().TimingCommand(21);
    const QStringList saved = SavedRecords();
    ASSERT_EQ(saved.size(), 2);
    QString expected = record;
    expected = lesson::ReplaceField(expected, 3, QString::fromUtf8(c.storedStart));
    expected = lesson::ReplaceField(expected, 4, QString::fromUtf8(c.storedEnd));
    EXPECT_EQ(saved[0], expected);
    EXPECT_EQ(saved[1], WordsSentence({"next"}));
    EXPECT_EQ(form().BasicLabel(1).Caption(), expected);
  }
}

TEST_F(CommandsTest, PreviewPlaysTheBoxTimesThenStoresThem) {
  Open(testing::TimedLesson(2), StudyMode::SentenceStudy);
  form().Text1(0).SetText(QStringLiteral("2.2"));
  form().Text1(1).SetText(QStringLiteral("2.8"));
  player().clearCalls();
  commands().TimingCommand(20);
  EXPECT_EQ(player().seeks().value(0, -1), 2.2);
  EXPECT_EQ(lesson::Field(SavedRecords()[0], 3), QStringLiteral("2.2"));
  EXPECT_EQ(lesson::Field(SavedRecords()[0], 4), QStringLiteral("2.8"));
}

TEST_F(CommandsTest, PreviewOnTheBackupEngineCountsMillisecondsAndStoresSeconds) {
  session = std::make_unique<StudySession>(testing::TimedLesson(2), StudyMode::SentenceStudy, true);
  form().Text1(0).SetText(QStringLiteral("2.2"));
  form().Text1(1).SetText(QStringLiteral("2.8"));
  commands().TimingCommand(20);
  EXPECT_EQ(state().S1, 2200);
  EXPECT_EQ(state().S2, 2800);
  EXPECT_EQ(lesson::Field(form().BasicLabel(1).Caption(), 3), QStringLiteral("2.2"));
  EXPECT_EQ(lesson::Field(form().BasicLabel(1).Caption(), 4), QStringLiteral("2.8"));
}

TEST_F(CommandsTest, BatchShiftMovesEverySentenceFromTheCurrentToTheLast) {
  Open(testing::TimedLesson(3), StudyMode::SentenceStudy, 2);
  form().Text1(7).SetText(QStringLiteral("+0.5"));
  // Typed times are not used: the batch shows the sentence again first.
  form().Text1(0).SetText(QStringLiteral("99"));
  commands().TimingCommand(15);
  const QStringList saved = SavedRecords();
  ASSERT_EQ(saved.size(), 3);
  EXPECT_EQ(lesson::Field(saved[0], 3), QStringLiteral("2"));
  EXPECT_EQ(lesson::Field(saved[1], 3), QStringLiteral("4.5"));
  EXPECT_EQ(lesson::Field(saved[1], 4), QStringLiteral("5.5"));
  EXPECT_EQ(lesson::Field(saved[2], 3), QStringLiteral("6.5"));
  EXPECT_EQ(lesson::Field(saved[2], 4), QStringLiteral("7.5"));
  EXPECT_EQ(state().f, 3);
  EXPECT_EQ(form().Text1(0).Text(), QStringLiteral("6.5"));
  ASSERT_EQ(dialogs().Log().size(), 1u);
  EXPECT_EQ(dialogs().Log()[0].prompt, QStringLiteral("修改完成"));
  EXPECT_EQ(dialogs().Log()[0].Icon(), vbInformation);
  // From the last sentence, backwards by one second: only the last one moves.
  form().Text1(7).SetText(QStringLiteral("-1"));
  commands().TimingCommand(15);
  EXPECT_EQ(lesson::Field(SavedRecords()[1], 3), QStringLiteral("4.5"));
  EXPECT_EQ(lesson::Field(SavedRecords()[2], 3), QStringLiteral("5.5"));
}

TEST_F(CommandsTest, ATimeStoredInTheFilteredViewReachesTheLessonFile) {
  QStringList records = testing::TimedLesson(3);
  records[1] += QStringLiteral("@#");  // the second sentence is a key sentence
  Open(records, StudyMode::FullText, 2);
  session->app.Form2->ShowKeySen->SetChecked(false);
  session->app.fullText().ShowKeySen();
  ASSERT_EQ(state().ShowLessonMode, 1);
  ASSERT_EQ(state().AllSenCount, 1);
  state().f = 1;
  session->app.presentation().ShowCurrentSen();
  form().Text1(0).SetText(QStringLiteral("4.4"));
  commands().TimingCommand(21);
  const QStringList saved = SavedRecords();
  ASSERT_EQ(saved.size(), 3) << "the file keeps every sentence";
  EXPECT_EQ(lesson::Field(saved[1], 3), QStringLiteral("4.4"));
  EXPECT_EQ(lesson::Field(saved[0], 3), QStringLiteral("2"));
}

}  // namespace
}  // namespace sundrel
