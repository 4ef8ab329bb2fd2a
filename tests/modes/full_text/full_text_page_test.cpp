// The full-text page laid out from lessons opened by the real loader: the sentence layouts with
// and without Chinese lines, numbers and speaker icons, note and key icons, the running-text and
// picture layouts, the page's extent and centring, the new-word list and the key-sentence filter.
#include <QBuffer>
#include <algorithm>
#include <cmath>
#include <QImage>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/clipboard.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::LessonProgram;

const QString kArticleBook = QStringLiteral("英语短文");
const QString kPictureBook = QStringLiteral("看图学英语");
const QString kShowNumbers = QStringLiteral("显示句子序号");
const QString kHideNumbers = QStringLiteral("隐藏句子序号");

// The English field of `words`: each word a token, `between` after each but the last, `tail`
// (a separator) at the end when given. A word starting with "+" is marked new.
QString EnglishField(const QStringList& words, const QString& between = QStringLiteral(" "),
                     const QString& tail = QString()) {
  QString field = QStringLiteral("^");
  for (int i = 0; i < words.size(); ++i) {
    const bool marked = words[i].startsWith(u'+');
    const QString word = marked ? words[i].mid(1) : words[i];
    field += lesson::MakeWordToken(word, word.toLower(), marked).mid(1);
    if (i + 1 < words.size()) field += between + u'^';
  }
  if (!tail.isEmpty()) field += tail + u'^';
  return field;
}

// All seventeen fields: English, Chinese, times, the note and the layout marks of field 7.
QString Rec(const QString& english, const QString& chinese = QStringLiteral("中文"), const QString& note = QString(),
            const QString& marks = QString()) {
  QStringList fields(17);
  fields[0] = english;
  fields[1] = chinese;
  fields[2] = QStringLiteral("0");
  fields[3] = QStringLiteral("0");
  fields[4] = note;
  fields[6] = marks;
  return fields.join(u'#');
}

QStringList Sentences(int count, int words = 3) {
  QStringList records;
  for (int i = 1; i <= count; ++i) {
    QStringList english;
    for (int w = 1; w <= words; ++w) english << QStringLiteral("w%1x%2").arg(i).arg(w);
    records << Rec(EnglishField(english), QStringLiteral("句子%1").arg(i));
  }
  return records;
}

QByteArray PictureBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class FullTextPageTest : public ::testing::Test {
 protected:
  FullTextPageTest() {
    program.WriteTitles(kArticleBook, QStringLiteral("^短文一^短文二^短文三^短文四^"));
    program.WriteTitles(kPictureBook, QStringLiteral("^看图一^看图二^"));
  }

  // Opens lesson `lesson` of `book` with `records` through the course tree.
  void Open(const QStringList& records, const QString& book = testing::kTextbook, int lesson = 1) {
    program.WriteLesson(book, lesson, lesson::JoinRecords(records));
    if (!started) {
      program.Start();
      // The settings' new-word colour (no settings file here).
      state().WordColor = RGB(255, 0, 0);
      started = true;
    }
    const int node = program.form().TreeView1->NodeIndex(book);
    ASSERT_GT(node, 0) << book.toStdString();
    program.Click(node + lesson);
    ASSERT_EQ(state().CurrentBook, book);
    ASSERT_EQ(state().AllSenCount, records.size());
  }

  FullText& page() { return program.app().fullText(); }
  Form1& form() { return program.form(); }
  SharedState& state() { return program.state(); }
  float r() { return state().DpiRatio; }
  DrawnLabel& Token(int i) { return form().AllWordTextLabel(i); }
  // The index of the end token of sentence `n`.
  int EndToken(int n) {
    int ends = 0;
    for (int i = 1; i <= state().AllWordCount; ++i)
      if (page::IsEndToken(Token(i)) && ++ends == n) return i;
    return 0;
  }
  void LayOut(int chinese, bool numbers) {
    state().AllChineseCheck = chinese;
    state().SenNumberMode = numbers ? 1 : 0;
    program.app().Form2->ShowIndex->SetCaption(numbers ? kHideNumbers : kShowNumbers);
    page().SetEnglishMode();
  }
  QString LessonOnDisk(const QString& book = testing::kTextbook, int lesson = 1) {
    return program.LessonFile(book, lesson);
  }

  LessonProgram program;
  bool started = false;
};

TEST_F(FullTextPageTest, NumbersStandLeftOfTheMarginAndSpeakerIconsTakeTheirPlaceWhenOff) {
  Open(Sentences(100, 1));
  const float numberLeft = form().SenNumLabel(0).Left();
  struct Case {
    int sentence;
    const char* caption;
    float left;
  };
  LayOut(1, true);
  EXPECT_FLOAT_EQ(Token(1).Left(), 570 * r());
  for (const Case& c : {Case{9, "09.", numberLeft - 75 * r()}, Case{10, "10.", numberLeft - 75 * r()},
                        Case{100, "100.", numberLeft - 165 * r()}}) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(form().SenNumLabel(c.sentence).Caption(), QString::fromUtf8(c.caption));
    EXPECT_FLOAT_EQ(form().SenNumLabel(c.sentence).Left(), c.left);
    EXPECT_TRUE(form().SenNumLabel(c.sentence).Visible());
    EXPECT_FALSE(form().AllVoiceImage(c.sentence).Visible());
  }
  LayOut(1, false);
  EXPECT_FLOAT_EQ(Token(1).Left(), 510 * r());
  EXPECT_FALSE(form().SenNumLabel(9).Visible());
  EXPECT_TRUE(form().AllVoiceImage(9).Visible());
}

// Each layout sets every sentence's number or speaker icon and Chinese line once, as it reaches
// the sentence, and the text-recall page's height once after its last row: switched any way,
// every sentence of the lesson shows what the switches say, and the page ends under the last row.
TEST_F(FullTextPageTest, EverySentenceShowsItsMarginMarkAndChineseLineAsTheSwitchesSay) {
  Open(Sentences(40, 2));
  struct Case {
    int chinese;
    bool numbers;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{1, false}, Case{0, true}, Case{1, true}, Case{1, false}}) {
    SCOPED_TRACE(::testing::Message() << "Chinese " << c.chinese << " numbers " << c.numbers);
    LayOut(c.chinese, c.numbers);
    for (int n = 1; n <= state().AllSenCount; ++n) {
      EXPECT_EQ(form().SenNumLabel(n).Visible(), c.numbers) << n;
      EXPECT_EQ(form().AllVoiceImage(n).Visible(), !c.numbers) << n;
      EXPECT_EQ(form().AllChineseLabel(n).Visible(), c.chinese == 1) << n;
    }
    const DrawnLabel& last = form().ChineseTextLabel(state().AllSenCount);
    ASSERT_TRUE(form().MainPicture);
    EXPECT_FLOAT_EQ(form().MainPicture->Height(), last.Top() + last.Height() + 180 * r());
    EXPECT_GT(last.Top(), form().ChineseTextLabel(1).Top());
  }
}

TEST_F(FullTextPageTest, AWordWrapsOnlyPastTheRightEdgeAndYearsAndPunctuationNeverWrap) {
  Open({Rec(EnglishField({"alpha", "beta", "gamma", "1999", "delta"}, QStringLiteral(", ")))});
  LayOut(1, true);
  // Tokens: 1 alpha, 2 ", ", 3 beta, 4 ", ", 5 gamma, 6 ", ", 7 1999, 8 ", ", 9 delta.
  const float rightOfGamma = Token(5).Left() + Token(5).Width();
  const float firstLine = Token(1).Top();
  // The page is 300 r narrower than its viewport, the limit 300 r inside the page.
  auto widen = [&](float limit) {
    form().AllWordTextPicture->SetWidth(limit + 600 * r());
    LayOut(1, true);
  };
  widen(rightOfGamma);
  EXPECT_FLOAT_EQ(Token(5).Top(), firstLine) << "a right edge on the limit stays";
  widen(rightOfGamma - 1);
  EXPECT_GT(Token(5).Top(), firstLine) << "one twip past the limit wraps";
  EXPECT_FLOAT_EQ(Token(5).Left(), 570 * r());
  // A year and a separator at the limit run past it.
  widen(Token(7).Left() + 1);
  EXPECT_FLOAT_EQ(Token(7).Top(), Token(6).Top());
  widen(Token(6).Left() + 1);
  EXPECT_FLOAT_EQ(Token(6).Top(), Token(5).Top());
}

TEST_F(FullTextPageTest, AChineseLineWrapsInWholeLinesWithItsSlack) {
  Open(Sentences(1));
  DrawnLabel& line = form().AllChineseLabel(1);
  line.SetCaption(QStringLiteral("这是一个用来量宽度的中文句子，它足够长"));
  line.SetWordWrap(false);
  line.SetAutoSize(true);
  const float width = line.Width();
  const float lineHeight = 210;
  struct Case {
    float wrap;
    int lines;
  };
  // Widths are whole twips; the wrap widths on either side of 2 C - 45 = width.
  const float threshold = std::floor((width + 45) / 2);
  for (const Case& c : {Case{width, 1}, Case{width - 1, 2}, Case{threshold + 1, 2}, Case{threshold, 3}}) {
    SCOPED_TRACE(c.wrap);
    const bool wrapped = page::FitChineseLine(line, c.wrap, lineHeight, 1);
    EXPECT_EQ(wrapped, c.lines > 1);
    if (wrapped) {
      EXPECT_FLOAT_EQ(line.Height(), c.lines * lineHeight);
      EXPECT_FLOAT_EQ(line.Width(), c.wrap);
    }
  }
}

TEST_F(FullTextPageTest, SentencesFollowTheirChineseLineOrOneLineAndAGapInEnglishOnly) {
  Open(Sentences(3));
  LayOut(1, false);
  const float margin = 510 * r();
  const int second = EndToken(1) + 1;
  EXPECT_FLOAT_EQ(Token(1).Left(), margin);
  EXPECT_FLOAT_EQ(Token(second).Left(), margin + 30 * r());
  const DrawnLabel& chinese = form().AllChineseLabel(1);
  EXPECT_TRUE(chinese.Visible());
  EXPECT_FLOAT_EQ(Token(second).Top(), chinese.Top() + chinese.Height() + 60 * r());

  LayOut(0, false);
  EXPECT_FLOAT_EQ(Token(second).Left(), margin);
  EXPECT_FLOAT_EQ(Token(second).Top(), Token(1).Top() + Token(second).Height() + 165 * r());
  EXPECT_FALSE(form().AllChineseLabel(1).Visible());
  // The list goes 135 r under the last line.
  EXPECT_FLOAT_EQ(form().WordListPicture->Top(), Token(state().AllWordCount).Top() + Token(1).Height() + 135 * r());
}

// A sentence whose English was emptied has only its end token: its number, speaker icon and
// Chinese line still take a row of their own, above the next sentence's, after the mode switch,
// the loader, the layout pass and either layout.
TEST_F(FullTextPageTest, ASentenceWithoutEnglishKeepsItsOwnRow) {
  const QString empty = Rec(QStringLiteral("^"), QStringLiteral("空"));  // as a sentence edit leaves it
  const QStringList two = Sentences(2);
  const QStringList lessons[] = {{empty, two[0], two[1]}, {two[0], empty, two[1]}};
  for (const QStringList& records : lessons) {
    SCOPED_TRACE(records.indexOf(empty) + 1);
    Open(records);
    const auto expectOwnRows = [&](const char* after, bool chinese) {
      SCOPED_TRACE(after);
      for (int n = 1; n < 3; ++n) {
        SCOPED_TRACE(n);
        const DrawnLabel& number = form().SenNumLabel(n);
        const DrawnLabel& next = form().SenNumLabel(n + 1);
        EXPECT_FLOAT_EQ(form().AllVoiceImage(n).Top(), number.Top() + 15 * r()) << "icon and number on one row";
        EXPECT_GE(next.Top(), number.Top() + number.Height()) << "\"0" << n << ".\" over the next number";
        if (chinese) {
          const DrawnLabel& line = form().AllChineseLabel(n);
          EXPECT_LE(number.Top(), line.Top()) << "the number above its own Chinese line";
          EXPECT_GE(next.Top(), line.Top() + line.Height()) << "the next sentence under this one's Chinese line";
        }
      }
    };
    program.app().modes().TabImage_Click(StudyMode::FullText);
    expectOwnRows("the mode switch", true);
    Open(records);  // loaded again on the full-text page, as a sentence edit does
    expectOwnRows("the loader", true);
    program.app().frame().WinMax();
    expectOwnRows("the layout pass", true);
    LayOut(0, true);
    expectOwnRows("English only", false);
    LayOut(1, true);
    expectOwnRows("with Chinese", true);
  }
}

TEST_F(FullTextPageTest, TheNoteIconComesBackOverTrailingBlanksAndTheKeyIconFollowsIt) {
  Open({Rec(EnglishField({"One"}, " ", QStringLiteral(". ")), QStringLiteral("一"), QStringLiteral("a note")),
        Rec(EnglishField({"Two"}, " ", QStringLiteral(".  ")), QStringLiteral("二")) + QStringLiteral("@#"),
        Rec(EnglishField({"Three"}), QStringLiteral("三"), QStringLiteral("note")) + QStringLiteral("@#")});
  program.app().Form2->ShowKeySen->SetChecked(false);
  LayOut(1, true);
  struct Case {
    int sentence;
    float offset;
  };
  for (const Case& c : {Case{1, -45}, Case{2, -135}, Case{3, 30}}) {
    SCOPED_TRACE(c.sentence);
    const DrawnLabel& last = Token(EndToken(c.sentence) - 1);
    EXPECT_FLOAT_EQ(form().NoteImage(c.sentence).Left(), last.Left() + last.Width() + c.offset * r());
  }
  EXPECT_FALSE(form().KeyImage(1).Visible());
  EXPECT_TRUE(form().KeyImage(2).Visible());
  EXPECT_FLOAT_EQ(form().KeyImage(2).Left(), form().NoteImage(2).Left() + 60 * r()) << "no note";
  EXPECT_FLOAT_EQ(form().KeyImage(3).Left(), form().NoteImage(3).Left() + 180 * r()) << "with a note";
  // A filtered view shows none; nor does the highlight, which stands in place of the icons.
  state().ShowLessonMode = 1;
  page().SetKeyImage();
  EXPECT_FALSE(form().KeyImage(2).Visible());
  state().ShowLessonMode = 0;
  program.app().Form2->ShowKeySen->SetChecked(true);
  page().SetKeyImage();
  EXPECT_FALSE(form().KeyImage(2).Visible());
  EXPECT_FALSE(form().KeyImage(3).Visible());
}

TEST_F(FullTextPageTest, TheFirstSentenceIsAtTheTopAndTheLastLeavesNoGapBelowThePage) {
  Open(Sentences(60));
  LayOut(1, true);
  PictureBox& viewport = *form().AllWordTextPicture;
  PictureBox& sheet = *form().AllWordMainPicture;
  ASSERT_GT(sheet.Height(), viewport.Height());
  state().f = 1;
  state().PrevEndToken = 0;
  page().AllSen();
  EXPECT_FLOAT_EQ(sheet.Top(), 0);
  state().f = 60;
  state().PrevEndToken = EndToken(59);
  page().AllSen();
  EXPECT_FLOAT_EQ(sheet.Top() + sheet.Height(), viewport.Height());
  EXPECT_GT(form().AllWordMoveImage->Top(), 255 * r());
}

// Centring the current sentence moves the page once, to its place within the viewport: a page
// moved to the centred place and back to its top repainted the viewport twice.
TEST_F(FullTextPageTest, CentringASentenceMovesThePageOnceOrNotAtAll) {
  Open(Sentences(60));
  LayOut(1, true);
  PictureBox& sheet = *form().AllWordMainPicture;
  ASSERT_GT(sheet.Height(), form().AllWordTextPicture->Height());
  struct MoveCount : QObject {
    int moves = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      moves += event->type() == QEvent::Move;
      return false;
    }
  } count;
  // On screen, where a move is a move event and a repaint.
  form().Show();
  form().AllWordModePicture->SetVisible(true);
  ASSERT_TRUE(sheet.isVisible());
  sheet.installEventFilter(&count);
  const struct {
    int sentence, moves;
  } cases[] = {{1, 0}, {30, 1}, {30, 0}, {60, 1}, {1, 1}};
  for (const auto& c : cases) {
    count.moves = 0;
    state().f = c.sentence;
    state().PrevEndToken = c.sentence == 1 ? 0 : EndToken(c.sentence - 1);
    page().AllSen();
    EXPECT_EQ(count.moves, c.moves) << "sentence " << c.sentence;
  }
  EXPECT_FLOAT_EQ(sheet.Top(), 0);
}

TEST_F(FullTextPageTest, AThumbWithNowhereToGoLeavesThePageAtItsTop) {
  Open(Sentences(1));
  LayOut(1, true);
  form().AllWordMainPicture->SetHeight(form().AllWordTextPicture->Height());
  form().AllWordMainPicture->SetTop(-300);
  form().AllWordMoveImage->SetTop(999);
  page().ThumbRule();
  EXPECT_FLOAT_EQ(form().AllWordMainPicture->Top(), 0);
  EXPECT_FLOAT_EQ(form().AllWordMoveImage->Top(), 999);
}

TEST_F(FullTextPageTest, ArticleBooksFlowAsParagraphsWithABoldCentredTitle) {
  // Lesson 1 of the article book (odd): running text; "`" makes sentence 1 the title.
  Open({Rec(EnglishField({"The", "Title"}), QStringLiteral("题"), QString(), QStringLiteral("`|")),
        Rec(EnglishField({"First", "one"}, " ", QStringLiteral(".")), QStringLiteral("一")),
        Rec(EnglishField({"Second", "one"}, " ", QStringLiteral(".")), QStringLiteral("二"), QString(), QStringLiteral("|")),
        Rec(EnglishField({"Third"}, " ", QStringLiteral(".")), QStringLiteral("三"))},
       kArticleBook, 1);
  LayOut(0, true);
  EXPECT_FALSE(program.app().Form2->ShowIndex->Enabled());
  EXPECT_TRUE(Token(1).FontBold());
  EXPECT_FALSE(Token(EndToken(1) + 1).FontBold());
  // Sentence 2 starts a paragraph; sentence 3 goes on in the same line; sentence 4 a new paragraph.
  const int second = EndToken(1) + 1, third = EndToken(2) + 1, fourth = EndToken(3) + 1;
  EXPECT_GT(Token(second).Top(), Token(1).Top());
  EXPECT_FLOAT_EQ(Token(third).Top(), Token(second).Top());
  EXPECT_FLOAT_EQ(Token(third).Left(), Token(EndToken(2) - 1).Left() + Token(EndToken(2) - 1).Width());
  EXPECT_GT(Token(fourth).Top(), Token(third).Top());
  EXPECT_FALSE(form().AllChineseLabel(1).Visible());
  // Back to the sentence layout: the title is plain again.
  LayOut(1, true);
  EXPECT_FALSE(Token(1).FontBold());
  EXPECT_FLOAT_EQ(Token(1).Left(), 570 * r());
}

TEST_F(FullTextPageTest, PictureBlocksShowTheLessonsPicturesInTextOrderAndGaps) {
  program.folder.WriteBytes("Picture/1/1.gif", PictureBytes(100, 60));
  program.folder.WriteBytes("Picture/1/2.gif", PictureBytes(80, 40));
  Open({Rec(EnglishField({"One"}), QStringLiteral("一"), QString(), QStringLiteral("|{")),
        Rec(EnglishField({"Two"}), QStringLiteral("二"), QString(), QStringLiteral("|")),
        Rec(EnglishField({"Three"}), QStringLiteral("三"), QString(), QStringLiteral("|`")),
        Rec(EnglishField({"Four"}), QStringLiteral("四"), QString(), QStringLiteral("|{")),
        Rec(EnglishField({"Five"}), QStringLiteral("五"))},
       kPictureBook, 1);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    LayOut(0, true);
    page().SetWordTop();  // as the window layout does after the page
    const DrawnImage& first = form().LessonImage(1);
    EXPECT_TRUE(first.Visible());
    EXPECT_FLOAT_EQ(first.Height(), 60 * 15);
    EXPECT_FLOAT_EQ(Token(EndToken(1) + 1).Top(), first.Top() + first.Height() + 60 * r());
    EXPECT_FALSE(form().LessonImage(2).Visible());
    EXPECT_FLOAT_EQ(Token(EndToken(2) + 1).Top(), Token(EndToken(2)).Top() + Token(1).Height() + 90 * r());
    EXPECT_FALSE(form().LessonImage(3).Visible());
    EXPECT_FLOAT_EQ(Token(EndToken(3) + 1).Top(), Token(EndToken(3)).Top() + Token(1).Height() + 150 * r());
    EXPECT_TRUE(form().LessonImage(4).Visible());
    EXPECT_FLOAT_EQ(form().LessonImage(4).Height(), 40 * 15);
    // The closing slot after the text has no picture; only this run's slots are shown.
    EXPECT_FALSE(form().LessonImage(5).Visible());
    int shown = 0;
    for (DrawnImage* slot : form().LessonImage.Elements()) shown += slot->Index() > 0 && slot->Visible();
    EXPECT_EQ(shown, 2);
    // The speakers' column and the list under the lowest picture slot.
    EXPECT_FLOAT_EQ(form().WordListPicture->Top(),
                    form().LessonImage(5).Top() + form().LessonImage(5).Height() + 135 * r());
  }
}

TEST_F(FullTextPageTest, BadInputLeavesAPageAndNoCrash) {
  // A mark in the last record, a missing picture, a token wider than the page.
  const QString wide(300, u'w');
  Open({Rec(EnglishField({"Start", wide}), QStringLiteral("一"), QString(), QStringLiteral("|{")),
        Rec(EnglishField({"End"}), QStringLiteral("二"), QString(), QStringLiteral("|{"))},
       kPictureBook, 2);
  LayOut(0, true);
  EXPECT_FALSE(form().LessonImage(1).Visible()) << "the picture file is missing";
  LayOut(1, true);
  EXPECT_FLOAT_EQ(Token(3).Left(), 570 * r()) << "the wide token goes to a line of its own";
  EXPECT_GT(Token(3).Left() + Token(3).Width(), form().AllWordMainPicture->Width());
  // An empty lesson.
  program.WriteLesson(testing::kTextbook, 2, QStringLiteral("*"));
  program.Click(testing::kTextbookNode + 2);
  EXPECT_EQ(state().AllSenCount, 0);
  LayOut(1, true);
  LayOut(0, true);
  page().LoadWordList();
  EXPECT_EQ(state().NewWordRowCount, 0);
}

TEST_F(FullTextPageTest, TheNewWordListShowsBaseFormsAndLibraryEntries) {
  Open({Rec(EnglishField({"+Alpha", "plain", "+beta", "+gamma"}))});
  state().WordData = QStringLiteral("$alpha[ab]n. 阿尔法$beta[]n. 贝塔$");
  state().WordListCache.clear();
  page().LoadWordList();
  // The page's marked tokens have the new-word colour.
  ASSERT_EQ(state().NewWordRowCount, 3);
  struct Row {
    int row;
    const char* english;
    const char* phonetic;
    const char* meaning;
  };
  auto check = [&](std::initializer_list<Row> rows) {
    for (const Row& c : rows) {
      SCOPED_TRACE(c.row);
      EXPECT_EQ(form().WordEnglishLabel(c.row).Caption(), QString::fromUtf8(c.english));
      EXPECT_EQ(form().WordPronLabel(c.row).Caption(), QString::fromUtf8(c.phonetic));
      EXPECT_EQ(form().WordChineseLabel(c.row).Caption(), QString::fromUtf8(c.meaning));
    }
  };
  // Each row's click targets lie over its cells, the meaning's over the word's, on a first build
  // and on a build that reuses the rows.
  auto checkClickTargetsOnTop = [&] {
    const std::vector<DrawnControl*> stack = form().WordListPicture->DrawnControls();
    const auto place = [&stack](const DrawnControl* element) {
      const auto at = std::find(stack.begin(), stack.end(), element);
      EXPECT_NE(at, stack.end());
      return at - stack.begin();
    };
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      const auto englishClick = place(&form().EnglishClickLabel(i));
      for (DrawnLabel* cell : {&form().WordEnglishLabel(i), &form().WordChineseLabel(i), &form().WordPronLabel(i),
                               &form().WordLineLabel(i)})
        EXPECT_LT(place(cell), englishClick) << cell->Name().toStdString();
      EXPECT_LT(englishClick, place(&form().ChineseClickLabel(i)));
    }
  };
  checkClickTargetsOnTop();
  check({{1, "alpha", "[ab]", "n. 阿尔法"}, {2, "beta", "[]   ", "n. 贝塔"}, {3, "gamma", "[]       ", "暂无解释"}});
  page().LoadWordList();
  page().LoadWordList();
  check({{3, "gamma", "[]   ", "暂无解释"}});
  checkClickTargetsOnTop();
  // One column edge for all rows, each right of the widest cell of the column before.
  const float phoneticLeft = form().WordPronLabel(1).Left();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(form().WordPronLabel(i).Left(), phoneticLeft);
    EXPECT_GE(phoneticLeft, form().WordEnglishLabel(i).Left() + form().WordEnglishLabel(i).Width() + 250 * r());
  }
  EXPECT_FLOAT_EQ(form().Label1(132).Left(), phoneticLeft);
  // The study modes paint cells in the page colour.
  const qint32 hidden = form().AllWordTextPicture->BackColor();
  state().WordStudyIndex = 2;
  page().ListMode();
  EXPECT_EQ(form().WordEnglishLabel(1).ForeColor(), hidden);
  EXPECT_EQ(form().WordPronLabel(1).ForeColor(), hidden);
  EXPECT_NE(form().WordChineseLabel(1).ForeColor(), hidden);
  EXPECT_TRUE(form().Picture7(45).Visible());
}

TEST_F(FullTextPageTest, AListWithoutMarksPutsItsCaptionsAtFixedColumns) {
  Open(Sentences(2));
  EXPECT_EQ(state().NewWordRowCount, 0);
  const float word = form().Label1(130).Left();
  EXPECT_FLOAT_EQ(form().Label1(132).Left(), word + 1500 * r());
  EXPECT_FLOAT_EQ(form().Label1(133).Left(), word + 3000 * r());
  EXPECT_FLOAT_EQ(form().Picture7(45).Left(), -5888 * r());
}

TEST_F(FullTextPageTest, MarkingTwiceGivesBackTheRecordAndANoteKeepsItsOwnMark) {
  const QString withNote = Rec(EnglishField({"Mail", "me"}), QStringLiteral("一"), QStringLiteral("me@"));
  Open({withNote, Rec(EnglishField({"Two"}))});
  const QString before = LessonOnDisk();
  state().f = 1;
  state().PrevEndToken = 0;
  state().AllSetWord = -1;
  page().SetAllKeySen();
  EXPECT_TRUE(form().BasicLabel(1).Caption().endsWith(QStringLiteral("@#")));
  EXPECT_EQ(Token(1).BackStyle(), 1);
  EXPECT_TRUE(lesson::SplitRecords(LessonOnDisk()).value(0).endsWith(QStringLiteral("@#")));
  page().SetAllKeySen();
  state().AllSetWord = 0;
  EXPECT_EQ(form().BasicLabel(1).Caption(), withNote);
  EXPECT_EQ(Token(1).BackStyle(), 0);
  EXPECT_EQ(LessonOnDisk(), before);
}

TEST_F(FullTextPageTest, FilteringTwiceKeepsEverySentenceOnDisk) {
  QStringList records = Sentences(20);
  for (int i : {3, 8, 15}) records[i - 1] += QStringLiteral("@#");
  Open(records);
  Form2& menus = *program.app().Form2;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    menus.ShowTextMode_Click(1);
    EXPECT_EQ(state().AllSenCount, 3);
    EXPECT_EQ(state().FullSenCount, 20);
    ASSERT_TRUE(program.app().library().SaveData());
    EXPECT_EQ(lesson::SplitRecords(LessonOnDisk()).size(), 20);
  }
  menus.ShowTextMode_Click(0);
  EXPECT_EQ(state().AllSenCount, 20);
}

TEST_F(FullTextPageTest, ANoteInTheFilteredViewGoesToItsOwnSentenceOnly) {
  // Sentences 2 and 5 are the same text: the note must land on 5 alone.
  QStringList records = Sentences(6);
  records[1] = records[4] = Rec(EnglishField({"Same"}), QStringLiteral("同")) + QStringLiteral("@#");
  Open(records);
  program.app().Form2->ShowTextMode_Click(1);
  ASSERT_EQ(state().AllSenCount, 2);
  state().f = 2;
  program.app().modes().StoreNote(QStringLiteral("only five"));
  const QStringList onDisk = lesson::SplitRecords(LessonOnDisk());
  ASSERT_EQ(onDisk.size(), 6);
  EXPECT_FALSE(onDisk[1].contains(QStringLiteral("only five")));
  EXPECT_TRUE(onDisk[4].contains(QStringLiteral("only five")));
}

TEST_F(FullTextPageTest, WithoutAnyKeyMarkTheFilterSaysSoAndComesBack) {
  Open(Sentences(3));
  program.TakeMessages();
  program.app().Form2->ShowTextMode_Click(1);
  const auto shown = program.TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("当前课文中没有重点句")));
  program.platform.manualClock.advance(300);
  EXPECT_EQ(state().ShowLessonMode, 0);
  EXPECT_EQ(state().AllSenCount, 3);
  EXPECT_TRUE(program.app().Form2->ShowTextMode(0).Checked());
  EXPECT_FALSE(program.app().Form2->ShowTextMode(1).Checked());
}

TEST_F(FullTextPageTest, TheHighlightSwitchColoursKeySentencesAndHidesTheirIconsWhileOn) {
  QStringList records = Sentences(3);
  records[1] += QStringLiteral("@#");
  Open(records);
  Form2& menus = *program.app().Form2;
  state().SenColor = RGB(255, 255, 0);
  const int first = EndToken(1) + 1;  // sentence 2's first token, opaque as a key sentence's
  ASSERT_EQ(Token(first).BackStyle(), 1);
  for (const bool on : {!menus.ShowKeySen->Checked(), menus.ShowKeySen->Checked()}) {
    SCOPED_TRACE(on);
    menus.ShowKeySen->Action()->trigger();
    EXPECT_EQ(menus.ShowKeySen->Checked(), on);
    EXPECT_EQ(state().TM25, QString(on ? QStringLiteral("1") : QStringLiteral("0")));
    EXPECT_EQ(Token(first).BackColor(), on ? state().SenColor : form().AllWordTextPicture->BackColor());
    EXPECT_EQ(form().KeyImage(2).Visible(), !on);
    EXPECT_FALSE(form().KeyImage(1).Visible());
    EXPECT_EQ(menus.SetSenColor->Enabled(), on);
  }
}

TEST_F(FullTextPageTest, TheBulkItemsMarkSentencesWithNewWordsOrNotesAndUnmarkAll) {
  const QStringList records = {Rec(EnglishField({"+Rare", "word"})), Rec(EnglishField({"Noted"}), QStringLiteral("二"), QStringLiteral("n")),
                               Rec(EnglishField({"Plain"})), Rec(EnglishField({"Both", "+new"}), QStringLiteral("四"), QStringLiteral("m"))};
  struct Case {
    const char* what;
    int item;  // ymk: 0 new words, 1 notes, 2 unmark all
    std::vector<bool> keys;
  };
  const Case cases[] = {
      {"new words", 0, {true, false, false, true}},
      {"notes", 1, {false, true, false, true}},
      {"all unmarked", 2, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.item == 2 ? QStringList{records[0] + QStringLiteral("@#"), records[1], records[2] + QStringLiteral("@#"), records[3]}
                     : records);
    program.app().Form2->ymk(c.item).Action()->trigger();
    const QStringList onDisk = lesson::SplitRecords(LessonOnDisk());
    ASSERT_EQ(onDisk.size(), records.size());
    for (int i = 0; i < onDisk.size(); ++i) {
      EXPECT_EQ(lesson::IsKeySentence(onDisk[i]), c.keys[i]) << i + 1;
      EXPECT_EQ(lesson::IsKeySentence(form().BasicLabel(i + 1).Caption()), c.keys[i]) << i + 1;
    }
  }
}

TEST_F(FullTextPageTest, TheCopyItemsPutTheLessonOrTheSentenceOnTheClipboard) {
  Open({Rec(EnglishField({"One"}, " ", "."), QStringLiteral("一。"), QStringLiteral("n1")),
        Rec(EnglishField({"Two"}, " ", "."), QStringLiteral("二。"))});
  Form2& menus = *program.app().Form2;
  struct Case {
    const char* what;
    bool numbers;
    int chinese;
    QString text;
  };
  const Case cases[] = {
      {"English and Chinese", false, 1, QStringLiteral("One.\r\n一。\r\n\r\nTwo.\r\n二。\r\n\r\n")},
      {"numbers, no Chinese", true, 0, QStringLiteral("1.One.\r\n\r\n2.Two.\r\n\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayOut(c.chinese, c.numbers);
    menus.irk(6).Action()->trigger();
    QString expected = c.text;
    if (c.numbers) {
      expected.replace(QStringLiteral("1."), form().SenNumLabel(1).Caption());
      expected.replace(QStringLiteral("2."), form().SenNumLabel(2).Caption());
    }
    EXPECT_EQ(ClipboardText(), expected);
  }
  // The sentence item: the English alone while the sentence panel hides the Chinese, else with
  // the Chinese and the note.
  state().f = 1;
  program.app().presentation().ShowCurrentSen();
  for (const int shown : {0, 1}) {
    SCOPED_TRACE(shown);
    state().SenChineseCheck = shown;
    menus.CopySen->Action()->trigger();
    EXPECT_EQ(ClipboardText(), shown ? QStringLiteral("One.\r\n一。\r\nn1") : QStringLiteral("One."));
  }
}

}  // namespace
}  // namespace sundrel

