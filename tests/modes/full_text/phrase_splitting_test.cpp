// Phrase splitting: the record edit of "拆分词组" (the separator, the parts, which token text is
// replaced, the card's parts as base forms), and in the program the word menu's and the list menu's
// items: the record saved, the lesson reloaded with each part its own word, the message; a phrase
// that cannot be split changes nothing and says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "library/lesson_file.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/phrase_splitting.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "support/page_snapshot.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::LessonProgram;

QString Token(const QString& surface, const QString& base, bool marked = false) {
  return lesson::MakeWordToken(surface, base, marked);
}

// A record of seventeen fields around the English field `english`.
QString RecordOf(const QString& english, const QString& chinese = QStringLiteral("中文")) {
  QStringList fields(17);
  fields[0] = english;
  fields[1] = chinese;
  fields[2] = QStringLiteral("1.5");
  fields[3] = QStringLiteral("3.2");
  return fields.join(u'#');
}

TEST(PhraseSplitTest, EachCaseOfTheRecordEdit) {
  struct Case {
    const char* what;
    QString record, surface, base;
    QStringList card;
    std::optional<QString> result;
  };
  const QString the = Token("the", "the") + u' ';
  const Case cases[] = {
      {"looked after / look after, card parts look, after", the + Token("looked after", "look after") + QStringLiteral(".^"),
       "looked after", "look after", {"look", "after", ""},
       the + QStringLiteral("^looked$look$$$$$^ ^after$after$$$$$^") + QStringLiteral(".^")},
      {"a hyphen and a blank: split at the hyphen only", Token("well-known day", "well-known day"), "well-known day",
       "well-known day", {"well", "known day", ""}, Token("well", "well") + u'-' + Token("known day", "known day")},
      {"four parts give three tokens, the last holding the rest", Token("a-b-c-d", "a-b-c-d"), "a-b-c-d", "a-b-c-d",
       {"a", "b", "c-d"}, Token("a", "a") + u'-' + Token("b", "b") + u'-' + Token("c-d", "c-d")},
      {"the same token twice: both replaced", Token("up-to", "up-to") + u' ' + Token("up-to", "up-to"), "up-to",
       "up-to", {"up", "to", ""},
       Token("up", "up") + u'-' + Token("to", "to") + u' ' + Token("up", "up") + u'-' + Token("to", "to")},
      {"a marked phrase with an unmarked twin: only the unmarked one",
       Token("look after", "look after", true) + u' ' + Token("look after", "look after"), "look after", "look after",
       {"look", "after", ""},
       Token("look after", "look after", true) + u' ' + Token("look", "look") + u' ' + Token("after", "after")},
      {"a marked phrase alone is split, its parts unmarked", Token("look after", "look after", true), "look after",
       "look after", {"look", "after", ""}, Token("look", "look") + u' ' + Token("after", "after")},
      {"a part the card lacks takes its own text", Token("up-to-date", "up-to-date"), "up-to-date", "up-to-date",
       {"up", "to", ""}, Token("up", "up") + u'-' + Token("to", "to") + u'-' + Token("date", "date")},
      {"a phrase token with an annotation is left alone", QStringLiteral("^look after$look after$$$x$$^"),
       "look after", "look after", {"look", "after", ""}, std::nullopt},
      {"a word without a separator", Token("dog", "dog"), "dog", "dog", {"", "", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString before = RecordOf(c.record);
    const std::optional<QString> after = phrase::SplitPhraseToken(before, c.surface, c.base, c.card);
    ASSERT_EQ(after.has_value(), c.result.has_value());
    if (after) {
      EXPECT_EQ(*after, RecordOf(*c.result)) << "only field 1 changes";
    }
  }
}

// Textbook lesson 1 with a phrase in sentence 1, the word library holding the phrase and its parts.
class PhraseSplitProgramTest : public ::testing::Test {
 protected:
  void Open(const QStringList& records) {
    program.folder.WritePlain(QStringLiteral("SETTING\\lib.dll"),
                              QStringLiteral("$look after[luk a:fte]v. 照顾$look[luk]v. 看$after[a:fte]prep. 在……之后$"
                                             "up-to-date[]adj. 最新的$up[]adv. 向上$to[]prep. 到$"));
    program.WriteLesson(testing::kTextbook, 1, testing::Lesson(records));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    program.app().modes().TabImage_Click(StudyMode::FullText);
    ASSERT_EQ(program.state().AllSenCount, records.size());
    program.TakeMessages();
  }
  // The learner clicks word `token` of sentence `f`: its card is filled and shown.
  void ClickWord(int f, int token) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
    program.app().words().PickSentenceWord(token);
    program.app().words().ShowWordCardOfCurrentWord();
  }
  QStringList OnDisk() { return lesson::SplitRecords(program.LessonFile(testing::kTextbook, 1)); }
  QString LastMessage() {
    const auto shown = program.TakeMessages();
    return shown.empty() ? QString() : shown.back().prompt;
  }

  LessonProgram program;
  const QString phrase = Token("My", "my") + u' ' + Token("looked after", "look after") + u' ' + Token("us", "us") + QStringLiteral(".^");
};

TEST_F(PhraseSplitProgramTest, TheWordMenuItemSplitsThePhraseSavesReloadsAndSaysSo) {
  Open({RecordOf(phrase), RecordOf(Token("Two", "two") + QStringLiteral(".^"))});
  ClickWord(1, 3);
  ASSERT_EQ(program.form().SenWordLabel(3).Caption(), QStringLiteral("looked after"));
  program.app().Form2->CutThisWord->Action()->trigger();
  const QString split = Token("My", "my") + QStringLiteral(" ^looked$look$$$$$^ ^after$after$$$$$^ ") +
                        Token("us", "us") + QStringLiteral(".^");
  EXPECT_EQ(OnDisk(), (QStringList{RecordOf(split), RecordOf(Token("Two", "two") + QStringLiteral(".^"))}));
  EXPECT_EQ(LastMessage(), QStringLiteral("词组拆分完毕"));
  // The reload builds each part as its own word of the page and of the sentence: the page is the
  // one the file gives.
  const std::vector<QString> shown = testing::PageSnapshot(program.app());
  EXPECT_TRUE(testing::SamePage(shown, testing::PageFromFile(program.app())));
  SharedState& s = program.state();
  Form1& form = program.form();
  EXPECT_EQ(s.f, 1);
  QStringList tokens;
  for (int i = 1; i <= s.AllWordCount; ++i) tokens << form.AllWordTextLabel(i).Caption();
  EXPECT_TRUE(tokens.contains(QStringLiteral("looked")));
  EXPECT_TRUE(tokens.contains(QStringLiteral("after")));
  EXPECT_FALSE(tokens.contains(QStringLiteral("looked after")));
  // A part is clicked, looked up and marked as any word.
  ClickWord(1, 5);
  EXPECT_EQ(form.SenWordLabel(5).Caption(), QStringLiteral("after"));
  EXPECT_EQ(s.CurrentWord, QStringLiteral("after"));
  s.SenSetWord = true;
  program.app().fullText().SetSenKeyWord();
  s.SenSetWord = false;
  EXPECT_TRUE(OnDisk().first().contains(Token("after", "after", true)));
}

TEST_F(PhraseSplitProgramTest, TheListMenuItemFillsTheCardForTheCurrentWordFirst) {
  Open({RecordOf(Token("This", "this") + u' ' + Token("up-to-date", "up-to-date", true) + QStringLiteral(".^"))});
  // The card shows another word than the current one: the list item fills it for the current word.
  ClickWord(1, 1);
  program.state().PickedWordIndex = 3;
  program.app().words().GetWord();
  program.app().Form2->CutListWord->Action()->trigger();
  EXPECT_EQ(OnDisk(), QStringList{RecordOf(Token("This", "this") + u' ' + Token("up", "up") + u'-' + Token("to", "to") +
                                           u'-' + Token("date", "date") + QStringLiteral(".^"))});
  EXPECT_EQ(LastMessage(), QStringLiteral("词组拆分完毕"));
  EXPECT_EQ(program.form().WordCountLabel->Caption(), QStringLiteral("0")) << "the marked phrase left the list";
}

TEST_F(PhraseSplitProgramTest, APhraseThatCannotBeSplitChangesNothingAndSaysSo) {
  const QString annotated = RecordOf(Token("My", "my") + QStringLiteral(" ^looked after$look after$$$note$$^.^"));
  Open({annotated});
  const QByteArray before = program.folder.ReadBytes(LessonProgram::LessonRelative(testing::kTextbook, 1));
  ClickWord(1, 3);
  program.app().fullText().CutWord();
  EXPECT_EQ(LastMessage(), QStringLiteral("没有可拆分的词组"));
  EXPECT_EQ(program.folder.ReadBytes(LessonProgram::LessonRelative(testing::kTextbook, 1)), before);
  EXPECT_EQ(program.form().BasicLabel(1).Caption(), annotated);
  // A word without a separator: the same.
  ClickWord(1, 1);
  program.app().fullText().CutWord();
  EXPECT_EQ(LastMessage(), QStringLiteral("没有可拆分的词组"));
  EXPECT_EQ(program.folder.ReadBytes(LessonProgram::LessonRelative(testing::kTextbook, 1)), before);
}

// Whatever the split ends in, its notice stands alone: the card that the word menu was opened
// from is gone while it shows (the reload of a split takes it away, and so does a split that
// changed nothing or could not be saved), so the notice is not placed over the card.
TEST_F(PhraseSplitProgramTest, TheNoticeShowsWithTheCardGoneInEveryEnd) {
  const QString annotated = RecordOf(Token("My", "my") + QStringLiteral(" ^looked after$look after$$$note$$^.^"));
  Open({RecordOf(phrase), annotated});
  const QString file = program.folder.Path() + u'/' + LessonProgram::LessonRelative(testing::kTextbook, 1);
  struct Case {
    const char* what;
    int f, token;
    bool unsaveable;
    const char* message;
  };
  // In this order: the split itself last, as it changes sentence 1.
  const Case cases[] = {
      {"nothing to split", 2, 3, false, "没有可拆分的词组"},
      {"a word without a separator", 1, 1, false, "没有可拆分的词组"},
      {"the lesson cannot be saved", 1, 3, true, "课文文件无法保存，词组没有拆分。"},
      {"split", 1, 3, false, "词组拆分完毕"},
  };
  WordPictureForm& card = *program.app().wordCard().Window;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickWord(c.f, c.token);
    ASSERT_TRUE(card.Visible());
    // The lesson's place holds a folder: the file cannot be replaced.
    if (c.unsaveable) {
      ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    }
    std::optional<bool> cardWhileShown;
    program.platform.dialogs.OnShown = [&](const ScriptedDialogs::Shown&) { cardWhileShown = card.Visible(); };
    program.app().Form2->CutThisWord->Action()->trigger();
    program.platform.dialogs.OnShown = nullptr;
    EXPECT_EQ(LastMessage(), QString::fromUtf8(c.message));
    EXPECT_EQ(cardWhileShown, std::optional<bool>(false));
    if (c.unsaveable) {
      ASSERT_TRUE(QDir().rmdir(file));
    }
  }
}

TEST_F(PhraseSplitProgramTest, ASplitThatCannotBeSavedIsPutBackAndSaysSo) {
  Open({RecordOf(phrase), RecordOf(Token("Two", "two") + QStringLiteral(".^"))});
  ClickWord(1, 3);
  // The lesson's place holds a folder: the file cannot be replaced.
  const QString file = program.folder.Path() + u'/' + LessonProgram::LessonRelative(testing::kTextbook, 1);
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));
  const std::vector<QString> before = testing::PageSnapshot(program.app());
  program.app().fullText().CutWord();
  EXPECT_EQ(LastMessage(), QStringLiteral("课文文件无法保存，词组没有拆分。"));
  EXPECT_EQ(program.form().BasicLabel(1).Caption(), RecordOf(phrase)) << "the record holds what the file held";
  EXPECT_TRUE(testing::SamePage(testing::PageSnapshot(program.app()), before));
}

TEST_F(PhraseSplitProgramTest, InTheKeySentenceViewTheSplitReachesTheSentencesOwnCopy) {
  const QString other = RecordOf(Token("Two", "two") + QStringLiteral(".^"));
  Open({other, RecordOf(phrase) + QStringLiteral("@#"), other});
  program.app().Form2->ShowTextMode(1).Action()->trigger();
  ASSERT_EQ(program.state().ShowLessonMode, 1);
  ASSERT_EQ(program.state().AllSenCount, 1);
  ClickWord(1, 3);
  program.app().fullText().CutWord();
  const QString split =
      RecordOf(Token("My", "my") + QStringLiteral(" ^looked$look$$$$$^ ^after$after$$$$$^ ") + Token("us", "us") + QStringLiteral(".^")) +
      QStringLiteral("@#");
  EXPECT_EQ(OnDisk(), (QStringList{other, split, other}));
}

TEST_F(PhraseSplitProgramTest, TheCardClearsItsPartsBeforeItIsFilled) {
  Open({RecordOf(Token("This", "this") + u' ' + Token("up-to-date", "up-to-date") + u' ' +
                 Token("looked after", "look after") + QStringLiteral(".^"))});
  WordPictureForm& card = *program.app().wordCard().Window;
  ClickWord(1, 3);
  ASSERT_EQ(card.Label1(161).Caption(), QStringLiteral("date"));
  ClickWord(1, 5);
  EXPECT_EQ(card.Label1(153).Caption(), QStringLiteral("look"));
  EXPECT_EQ(card.Label1(158).Caption(), QStringLiteral("after"));
  EXPECT_EQ(card.Label1(161).Caption(), QString()) << "no third part from the card before";
}

}  // namespace
}  // namespace sundrel
