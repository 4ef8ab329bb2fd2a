// The Chinese reveal while the Chinese voice reads (every masked panel, the page bubble, the text
// view's row, the mini strip) and the copying of the lesson, its Chinese and the sentence to the
// clipboard, from the menus and F1.
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "media/chinese_speech.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/clipboard.h"
#include "platform/controls/buttons.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/commands/commands.h"
#include "window/commands/word_keys.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::LessonProgram;

// Drives the running program through its menus, keys and page calls and compares the labels, the
// translation bubble and the clipboard with what a tiny lesson must give. A record is built in
// memory, written as a lesson file, loaded by clicking the lesson tree and shown in full-text
// mode, so a test starts from a loaded page. From there the shared state picks the current
// sentence, the mode and the layout. The reveal and copy calls read that state, so it has to be
// set, and the page laid out again where the layout changes, before they run.
const QString kCrLf = QStringLiteral("\r\n");

// Builds one sentence of a single word and a full stop, with 17 fields joined by "#". Both times
// are "0", and the unset fields stay empty but keep their separators, so the note is the fifth
// field whether or not it has text.
QString RecordOf(const QString& word, const QString& chinese, const QString& note = QString()) {
  QStringList fields(17);
  fields[0] = lesson::MakeWordToken(word, word.toLower()) + QStringLiteral(".^");
  fields[1] = chinese;
  fields[2] = QStringLiteral("0");
  fields[3] = QStringLiteral("0");
  fields[4] = note;
  return fields.join(u'#');
}

class RevealAndCopyTest : public ::testing::Test {
 protected:
  // The lesson is on disk before the program starts, and the tree line after the book's node is
  // its lesson 1. A failed ASSERT in here leaves only this helper, so Show is skipped but the test
  // body still runs on.
  void Open(const QStringList& records, int f = 1) {
    program.WriteLesson(testing::kTextbook, 1, testing::Lesson(records));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    program.app().modes().TabImage_Click(StudyMode::FullText);
    ASSERT_EQ(state().AllSenCount, records.size());
    if (f >= 1) Show(f);
  }
  void Show(int f) {
    state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  // The page laid out English only or with its Chinese, with or without sentence numbers.
  void LayOut(int chinese, bool numbers) {
    // Both switches go in before SetEnglishMode, which lays the page out by them. The menu caption
    // names the opposite action: while numbers are shown it offers to hide them. ShowCurrentSen
    // comes last, to put the current sentence's display on the new layout.
    state().AllChineseCheck = chinese;
    state().SenNumberMode = numbers ? 1 : 0;
    program.app().Form2->ShowIndex->SetCaption(numbers ? QStringLiteral("隐藏句子序号") : QStringLiteral("显示句子序号"));
    page().SetEnglishMode();
    program.app().presentation().ShowCurrentSen();
  }
  FullText& page() { return program.app().fullText(); }
  Form1& form() { return program.form(); }
  SharedState& state() { return program.state(); }
  PictureBox& bubble() { return form().Picture7(elements::kFullTextTip); }

  LessonProgram program;
};

// The seven panels that mask their Chinese line: mask and line.
struct Masked {
  int mask;
  // A pointer to member lets the table exist before any form does; the test resolves it against
  // the running form.
  Label* Form1::*line;
  int lineIndex;  // Label1 element, where `line` is null
};
const Masked kMasked[] = {
    {114, &Form1::SenChineseLabel, 0},     {115, &Form1::WriteWordChineseLabel, 0},
    {151, &Form1::VoiceChineseTextLabel, 0}, {122, &Form1::ClickWordChineseLabel, 0},
    {119, nullptr, 118},                   {121, nullptr, 120},
    {117, nullptr, 116},
};

TEST_F(RevealAndCopyTest, EveryMaskedPanelShowsItsLineWhateverTheMode) {
  Open({RecordOf("One", QStringLiteral("一。")), RecordOf("Two", QStringLiteral("二。"))}, 2);
  for (StudyMode mode : {StudyMode::FullText, StudyMode::SentenceStudy, StudyMode::TextRecall, StudyMode::DictationTest,
                   StudyMode::WordBrowsing, StudyMode::FreeSpelling, StudyMode::WordOrdering}) {
    SCOPED_TRACE(mode);
    // The mode is set directly, without a mode switch, so whatever changes on the panels below
    // comes from AutoShowChinese alone.
    state().ModeIndex = mode;
    for (const Masked& m : kMasked) {
      Label& line = m.line ? *(form().*m.line) : form().Label1(m.lineIndex);
      // Every pass covers all seven lines again. Without this the reveal made in the first mode
      // would satisfy the checks of the other six.
      form().Label1(m.mask).SetVisible(true);
      line.SetVisible(false);
    }
    form().SenNoteText->SetVisible(false);
    form().NoneNotePicture->SetVisible(false);
    // The placeholder caption stands for a Chinese line not yet revealed. The reveal must replace
    // it with sentence 2's own Chinese, since the lesson was opened at 2.
    form().WriteSenChineseLabel->SetCaption(form().Label1(elements::kChinesePlaceholder).Caption());
    page().AutoShowChinese();
    for (const Masked& m : kMasked) {
      SCOPED_TRACE(m.mask);
      Label& line = m.line ? *(form().*m.line) : form().Label1(m.lineIndex);
      EXPECT_FALSE(form().Label1(m.mask).Visible());
      EXPECT_TRUE(line.Visible());
    }
    EXPECT_TRUE(form().SenNoteText->Visible());
    EXPECT_TRUE(form().NoneNotePicture->Visible()) << "the empty note's placeholder";
    EXPECT_EQ(form().WriteSenChineseLabel->Caption(), QStringLiteral("二。"));
    EXPECT_EQ(form().WriteSenChineseLabel->ForeColor(), 0);
  }
}

TEST_F(RevealAndCopyTest, OnTheEnglishOnlyPageTheBubbleShowsUnderTheSentence) {
  Open({RecordOf("One", QStringLiteral("一。")), RecordOf("Two", QStringLiteral("二。")),
        RecordOf("Three", QStringLiteral("三。"))});
  LayOut(0, false);
  const float r = state().DpiRatio;
  // The first and the last sentence: the bubble's top must follow the sentence, while its left
  // edge stays at token 1 for both.
  for (int f : {1, 3}) {
    SCOPED_TRACE(f);
    Show(f);
    bubble().SetVisible(false);
    page().AutoShowChinese();
    ASSERT_TRUE(bubble().Visible());
    // Label1(129) holds the bubble's text, so it is compared with the page's own Chinese label of
    // the same sentence.
    EXPECT_EQ(form().Label1(129).Caption(), form().ChineseTextLabel(f).Caption());
    // Under the sentence's last underlined token (its "."), from the page's margin.
    int a = state().AllWordCount;
    while (a >= 1 && !form().AllWordLine(a).Visible()) --a;
    // The position is taken from token a - 1 as well, so a must be at least 2. In sentence 1 "One"
    // is token 1 and "." token 2: the search stops at 2, and the top comes from token 1 and the
    // height from token 2.
    ASSERT_GE(a, 2);
    EXPECT_FLOAT_EQ(bubble().Left(), form().AllWordTextLabel(1).Left());
    EXPECT_FLOAT_EQ(bubble().Top(),
                    form().AllWordTextLabel(a - 1).Top() + form().AllWordTextLabel(a).Height() + 30 * r);
    EXPECT_FLOAT_EQ(bubble().Width(), form().Label1(129).Width() + 60 * r);
  }
  // No underlined token: under token 1.
  for (int i = 1; i <= state().AllWordCount; ++i) form().AllWordLine(i).SetVisible(false);
  // Sentence 3 is still current and its bubble still visible, so only the top tells that the
  // position fell back to token 1.
  page().AutoShowChinese();
  EXPECT_FLOAT_EQ(bubble().Top(), form().AllWordTextLabel(1).Top() + form().AllWordTextLabel(1).Height() + 30 * r);
}

TEST_F(RevealAndCopyTest, WithTheChineseShownNoBubbleButAVisibleOneIsKeptInTheViewport) {
  Open({RecordOf("One", QStringLiteral("一。"))});
  LayOut(1, false);
  bubble().SetVisible(false);
  // The Chinese already stands on the page, so a hidden bubble must stay hidden.
  page().AutoShowChinese();
  EXPECT_FALSE(bubble().Visible());
  // A bubble standing past the viewport's right edge is pulled back in.
  const float viewport = form().AllWordTextPicture->Width();
  bubble().SetVisible(true);
  bubble().Move(viewport - 100, 300);
  page().AutoShowChinese();
  // With a viewport of 10000, a bubble 2000 wide and a ratio of 1, the left edge goes from 9900 to
  // 7515, and the bubble ends 485 before the viewport's edge.
  EXPECT_FLOAT_EQ(bubble().Left(), viewport - bubble().Width() - 485 * state().DpiRatio);
}

TEST_F(RevealAndCopyTest, TheTextViewUncoversTheCurrentRowAndTheMiniStripGrows) {
  Open({RecordOf("One", QStringLiteral("一。")), RecordOf("Two", QStringLiteral("二。"))}, 2);
  // Mode 3 with the Chinese rows covered.
  state().ModeIndex = StudyMode::TextRecall;
  DrawnLabel& row = form().ChineseTextLabel(2);
  // A covered row is text painted in its own background colour on an opaque back. Element 0 serves
  // as the pattern that supplies both the covering and the normal colour.
  row.SetForeColor(form().ChineseTextLabel(0).BackColor());
  row.SetBackStyle(1);
  form().ChinesePointLabel(2).SetBackStyle(1);
  // Row 1 is made opaque as a control: a reveal that ran over all rows would clear it too.
  form().ChineseTextLabel(1).SetBackStyle(1);
  page().AutoShowChinese();
  EXPECT_EQ(row.ForeColor(), form().ChineseTextLabel(0).ForeColor());
  EXPECT_EQ(row.BackStyle(), 0);
  EXPECT_EQ(form().ChinesePointLabel(2).BackStyle(), 0);
  EXPECT_EQ(form().ChineseTextLabel(1).BackStyle(), 1) << "only the current sentence's row";
  // Mode 12: the strip and the window take the height that holds the Chinese line.
  state().ModeIndex = StudyMode::Mini;
  Label& line = *form().MiniChineseTextLabel;
  line.SetVisible(false);
  page().AutoShowChinese();
  // Computed after the reveal, so that it uses the place and height the line has once it is shown.
  const float strip = line.Top() + line.Height() + 90 * state().DpiRatio;
  EXPECT_TRUE(line.Visible());
  EXPECT_FLOAT_EQ(form().Height(), strip);
  EXPECT_FLOAT_EQ(form().MiniModePicture->Height(), form().Height());
}

TEST_F(RevealAndCopyTest, TheChineseVoiceRevealsWhenItsOptionIsTicked) {
  Open({RecordOf("One", QStringLiteral("一。"))});
  state().ModeIndex = StudyMode::SentenceStudy;
  Form16& voice = *program.app().Form16;
  for (int ticked : {0, 1}) {
    SCOPED_TRACE(ticked);
    // Masked anew in each pass, so the unticked pass shows that reading alone leaves the mask and
    // the ticked one that the option removes it.
    form().Label1(115).SetVisible(true);
    voice.Check1->SetValue(ticked);
    voice.Command1_Click();
    EXPECT_EQ(form().Label1(115).Visible(), ticked == 0);
  }
}

TEST_F(RevealAndCopyTest, CopyToPutsTheLessonAsThePageShowsIt) {
  Open({RecordOf("One", QStringLiteral("一。")), RecordOf("Two", QStringLiteral("二。"))});
  struct Case {
    const char* what;
    int chinese;
    bool numbers;
    QString text;  // "N" stands for the sentence's number as the page shows it
  };
  // A sentence is followed by a line break and an empty line. The Chinese, when shown, takes a
  // line of its own before that empty line, and the number joins the English with no space
  // between.
  const Case cases[] = {
      {"numbers hidden, English only", 0, false, "One." + kCrLf + kCrLf + "Two." + kCrLf + kCrLf},
      {"numbers shown, English only", 0, true, "N1One." + kCrLf + kCrLf + "N2Two." + kCrLf + kCrLf},
      {"numbers hidden, Chinese shown", 1, false,
       "One." + kCrLf + QStringLiteral("一。") + kCrLf + kCrLf + "Two." + kCrLf + QStringLiteral("二。") + kCrLf + kCrLf},
      {"numbers shown, Chinese shown", 1, true,
       "N1One." + kCrLf + QStringLiteral("一。") + kCrLf + kCrLf + "N2Two." + kCrLf + QStringLiteral("二。") + kCrLf +
           kCrLf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayOut(c.chinese, c.numbers);
    // A known old text makes a menu item that copies nothing fail, instead of passing on what the
    // previous case left.
    SetClipboardText(QStringLiteral("old"));
    program.app().Form2->irk(6).Action()->trigger();
    QString expected = c.text;
    // The number is read from the page's label, so the copied text is held to what the page
    // displays. Cases without numbers contain no "N1" or "N2" and pass through unchanged.
    expected.replace(QStringLiteral("N1"), form().SenNumLabel(1).Caption());
    expected.replace(QStringLiteral("N2"), form().SenNumLabel(2).Caption());
    EXPECT_EQ(ClipboardText(), expected);
  }
  // Pins the real format. Without it a wrong number would pass the loop, as label and copy would
  // agree with each other.
  EXPECT_EQ(form().SenNumLabel(1).Caption(), QStringLiteral("01."));
}

TEST_F(RevealAndCopyTest, OneSentenceWithItsNumberAndF1CopiesTheChinese) {
  Open({RecordOf("One", QStringLiteral("一。"))});
  LayOut(0, true);
  page().CopyTo();
  EXPECT_EQ(ClipboardText(), "01.One." + kCrLf + kCrLf);
  // F1 in mode 1: the Chinese lines, numbered while the page shows numbers.
  program.app().commands().Form_KeyDown(keys::kF1, 0);
  // The Chinese is copied although the page is laid out English only; the layout decides just
  // whether the number is put in front.
  EXPECT_EQ(ClipboardText(), QStringLiteral("01.一。") + kCrLf + kCrLf);
  LayOut(1, false);
  page().CopyChinese();
  EXPECT_EQ(ClipboardText(), QStringLiteral("一。") + kCrLf + kCrLf);
}

TEST_F(RevealAndCopyTest, AnEmptyLessonCopiesAnEmptyText) {
  Open({RecordOf("One", QStringLiteral("一。"))});
  // Only the count is cleared and the loaded labels stay, so both copies must go by the count.
  // They put an empty text on the clipboard and do not leave "old" there.
  state().AllSenCount = 0;
  for (auto copy : {&FullText::CopyTo, &FullText::CopyChinese}) {
    SetClipboardText(QStringLiteral("old"));
    (page().*copy)();
    EXPECT_EQ(ClipboardText(), QString());
  }
}

TEST_F(RevealAndCopyTest, TheSentenceItemCopiesWhatTheSentencePanelShows) {
  Open({RecordOf("One", QStringLiteral("一。"), QStringLiteral("a note")), RecordOf("Two", QStringLiteral("二。"))});
  struct Case {
    int f;
    int shown;
    QString text;
  };
  // With the Chinese hidden the sentence stands alone, without a line break. With it shown the
  // note's line is always begun, so sentence 2, which has no note, ends in a line break.
  const Case cases[] = {
      {1, 0, QStringLiteral("One.")},
      {1, 1, "One." + kCrLf + QStringLiteral("一。") + kCrLf + QStringLiteral("a note")},
      {2, 0, QStringLiteral("Two.")},
      {2, 1, "Two." + kCrLf + QStringLiteral("二。") + kCrLf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    Show(c.f);
    // The sentence panel has its own switch, apart from AllChineseCheck which lays out the page.
    state().SenChineseCheck = c.shown;
    program.app().Form2->CopySen->Action()->trigger();
    EXPECT_EQ(ClipboardText(), c.text);
  }
}

}  // namespace
}  // namespace sundrel
