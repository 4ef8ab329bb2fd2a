// The main window's command layer on the fake platform: the key table by key, mode and state, the
// modifier flags, the label links and their help boxes, and the sentence timing panel with what it
// writes into the lesson file.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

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

TEST(HelpTextsTest, EveryBoxIsItsLinesJoinedByCrLf) {
  struct Case {
    StudyMode mode;
    bool test;
    const char16_t* title;
    const char16_t* message;
  };
  // Each box whole: its lines joined by CR LF, no break after the last, an empty line as two
  // breaks in a row.
  const Case cases[] = {
      {StudyMode::FullText, false, u"快捷键 & 操作说明",
       // H1, 22 lines
       u"【主要快捷键 & 操作说明】\r\n"
       u"\r\n"
       u"点击句子：选择并朗读句子\r\n"
       u"右键点击句中单词：查词并朗读\r\n"
       u"双击英文句子：显示中文（英文模式下）\r\n"
       u"鼠标按住句中单词（或查词窗口中的单词）：查看单词详解\r\n"
       u"鼠标按住查词窗口中的文本图标：用该单词做填空\r\n"
       u"点击页面空白处：暂停朗读，右键点击弹出功能菜单\r\n"
       u"\r\n"
       u"【辅助快捷键 & 操作说明】\r\n"
       u"\r\n"
       u"Ctrl键+鼠标点击句子：添加或取消重点句\r\n"
       u"Ctrl键+鼠标右键点击句中单词：添加或取消生词\r\n"
       u"Shift键+鼠标点击句子：将当前句子导入笔记本\r\n"
       u"Alt键+鼠标点击句中单词：查词并朗读（同右键点击单词）\r\n"
       u"\r\n"
       u"【生词列表快捷键 & 操作说明】\r\n"
       u"\r\n"
       u"点击生词列表中的单词：朗读单词，右击弹出功能菜单\r\n"
       u"双击生词列表中的单词：查看并朗读单词所在句\r\n"
       u"按住生词列表中的单词：查看单词详细解释\r\n"
       u"按住生词列表中的文本图标：用该单词做填空"},
      {StudyMode::DictationTest, false, u"操作说明 & 快捷键",
       // H4P, 18 lines
       u"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示\r\n"
       u"鼠标点击句中已拼写的单词：查词并朗读\r\n"
       u"鼠标按住“删除”按钮：快速删除单词/重置当前句子\r\n"
       u"鼠标按住“填写”按钮：快速填写单词/显示整条句子\r\n"
       u"鼠标按住“提示”按钮：提示整条句子\r\n"
       u"F6：单词词义、字母、读音等顺序提示（连续按下）\r\n"
       u"F7或方向键左：向前删除单词\r\n"
       u"F8或方向键右：向后填写单词\r\n"
       u"F9： 朗读句子\r\n"
       u"F10：英文句子提示\r\n"
       u"F11：中文句子提示\r\n"
       u"F12：重做当前句子\r\n"
       u"PageUp或方向键上：上一句\r\n"
       u"PageDown或方向键下：下一句\r\n"
       u"Alt键：A-B复读（朗读时连按选择AB点并复读）\r\n"
       u"Ctrl+F9：常速朗读-慢速朗读切换\r\n"
       u"“\\”键：逐字母填写单词\r\n"
       u"Pause Break键：暂停朗读"},
      {StudyMode::DictationTest, true, u"操作说明 & 快捷键",
       // H4T, 13 lines
       u"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。\r\n"
       u"鼠标点击句中已拼写的单词：查词并朗读\r\n"
       u"鼠标按住“提示”按钮：提示整条句子\r\n"
       u"F6：单词词义、字母、读音等顺序提示（连续按下）\r\n"
       u"F9： 朗读句子\r\n"
       u"F10：英文句子提示\r\n"
       u"F11：中文句子提示\r\n"
       u"F12：重做当前句子\r\n"
       u"PageUp或方向键上：上一句\r\n"
       u"PageDown或方向键下：下一句\r\n"
       u"Ctrl+F9：常速朗读-慢速朗读切换\r\n"
       u"Alt键：A-B复读（朗读时连按选择AB点并复读）\r\n"
       u"Pause Break键：暂停朗读"},
      {StudyMode::SentenceFillIn, false, u"操作说明 & 快捷键",
       // H9, 10 lines
       u"鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示\r\n"
       u"鼠标点击句中其它单词：指定填空词\r\n"
       u"鼠标点击单词提示文本：查词并朗读\r\n"
       u"F7或方向键左：删除当前单词\r\n"
       u"F8或方向键右：填写当前单词\r\n"
       u"F9： 朗读句子\r\n"
       u"F11：中文句子提示\r\n"
       u"PageUp或方向键上：上一词\r\n"
       u"PageDown或方向键下：下一词\r\n"
       u"“\\”键：逐字母填写单词"},
      {StudyMode::ReverseDictation, false, u"操作说明 & 快捷键",
       // H11P, 17 lines
       u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口\r\n"
       u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态\r\n"
       u"鼠标点击拼写框：逐字母填写当前单词，右键点击可提示\r\n"
       u"鼠标按住“提示”按钮：提示整条句子\r\n"
       u"F6：单词词义、字母、读音等顺序提示（连续按下）\r\n"
       u"F7或方向键左：前移需要拼写的单词\r\n"
       u"F8或方向键右：后移需要拼写的单词\r\n"
       u"F9： 朗读句子\r\n"
       u"F10：英文句子提示\r\n"
       u"F11：中文句子提示\r\n"
       u"F12：重做当前句子\r\n"
       u"PageUp或方向键上：上一句\r\n"
       u"PageDown或方向键下：下一句\r\n"
       u"Ctrl+F9：常速朗读-慢速朗读切换\r\n"
       u"Alt键：A-B复读（朗读时连按选择AB点并复读）\r\n"
       u"“\\”键：逐字母填写单词\r\n"
       u"Pause Break键：暂停朗读"},
      {StudyMode::ReverseDictation, true, u"操作说明 & 快捷键",
       // H11T, 15 lines
       u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口\r\n"
       u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态\r\n"
       u"鼠标按住“提示”按钮：提示整条句子\r\n"
       u"F6：单词词义、字母、读音等顺序提示（连续按下）\r\n"
       u"F7或方向键左：前移需要拼写的单词\r\n"
       u"F8或方向键右：后移需要拼写的单词\r\n"
       u"F9： 朗读句子\r\n"
       u"F10：英文句子提示\r\n"
       u"F11：中文句子提示\r\n"
       u"F12：重做当前句子\r\n"
       u"PageUp或方向键上：上一句\r\n"
       u"PageDown或方向键下：下一句\r\n"
       u"Ctrl+F9：常速朗读-慢速朗读切换\r\n"
       u"Alt键：A-B复读（朗读时连按选择AB点并复读）\r\n"
       u"Pause Break键：暂停朗读"},
      {StudyMode::FreeSpelling, false, u"操作说明 & 快捷键",
       // H7, 15 lines
       u"鼠标点击隐藏状态的英文：显示英文句子\r\n"
       u"鼠标点击隐藏状态的中文：显示中文句子\r\n"
       u"鼠标右键点击显示的英文句子：查词并朗读\r\n"
       u"回车键：检查句子\r\n"
       u"F7：向前删除句子\r\n"
       u"F8：向后填写句子\r\n"
       u"F9： 朗读句子\r\n"
       u"F10：英文句子提示\r\n"
       u"F11：中文句子提示\r\n"
       u"F12：重做当前句子\r\n"
       u"PageUp或方向键上：上一句\r\n"
       u"PageDown或方向键下：下一句\r\n"
       u"Ctrl+F9：常速朗读-慢速朗读切换\r\n"
       u"Alt键：A-B复读（朗读时连按选择AB点并复读）\r\n"
       u"Pause Break键：暂停朗读"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{ModeNumber(c.mode), int(c.test)}));
    const HelpBox* box = ModeHelp(c.mode, c.test);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, QString::fromUtf16(c.title));
    EXPECT_EQ(box->Message(), QString::fromUtf16(c.message));
  }
  EXPECT_EQ(ModeHelp(StudyMode::SentenceStudy, false), nullptr);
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
