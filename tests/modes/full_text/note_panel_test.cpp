// The note panel Picture7(22): where the page menu, the note icons and the word menu open it, what
// its box shows and keeps, how its close icon and a drag by the left button move on.
#include <QTest>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel::testing {
namespace {

// Drives the running program from outside: menu actions are triggered, control signals emitted and
// mouse events sent, then the panel's place, visibility and text are compared with the program
// state and the lesson file. Each test starts from the lesson written in SetUp, open in full text,
// and works through the shared `program`. Choosing a sentence takes two steps, setting `f` and
// then ShowCurrentSen, and comes before opening the panel where the place or note depends on it.
// Places are in twips, 15 to a pixel, and the margins expected from the program scale with
// DpiRatio.
constexpr int kSentences = 12;

// Textbook lesson 1 open in full text; sentence 3 carries a note.
class NotePanelTest : public ::testing::Test {
 protected:
  // The lesson is written before Start, so the file is in place when the program first runs.
  // Records count from 0 and sentences from 1, so records[2] is sentence 3. The two fatal checks
  // keep a test body from running on a wrong mode or a lesson of another length.
  void SetUp() override {
    QStringList records = lesson::SplitRecords(LessonOf(kSentences, 6));
    records[2] = lesson::WriteNote(records[2], QStringLiteral("third note"), QStringLiteral("0"));
    program.WriteLesson(kTextbook, 1, Lesson(records));
    program.Start();
    program.app().modes().TabImage_Click(StudyMode::FullText);
    ASSERT_EQ(program.state().ModeIndex, StudyMode::FullText);
    ASSERT_EQ(program.state().AllSenCount, kSentences);
  }
  Form1& form() { return program.form(); }
  PictureBox& panel() { return form().Picture7(elements::kNotePanel); }
  // Setting `f` only changes the state; ShowCurrentSen brings the rest in line with it, including
  // PrevEndToken, which the placement test reads afterwards.
  void Show(int f) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  // The window-relative top of a full-text token.
  float TokenTop(int token) {
    // A token's Top is relative to the picture that holds it, so the tops of the three nested
    // pictures are added. Leaving one out would compare the panel, a child of the window, with a
    // place in another coordinate system.
    return form().AllWordTextLabel(token).Top() + form().AllWordMainPicture->Top() + form().AllWordTextPicture->Top() +
           form().AllWordModePicture->Top();
  }
  void ExpectInsideWindow() {
    EXPECT_GE(panel().Left(), 0);
    EXPECT_LE(panel().Left() + panel().Width(), form().Width());
    EXPECT_LE(panel().Top() + panel().Height(), form().Height());
  }

  // GoogleTest builds a new fixture for each test, so notes stored and panels moved in one test do
  // not reach the next.
  LessonProgram program;
};

TEST_F(NotePanelTest, HoldsItsTitleNoteBoxAndCloseIconAndStartsHidden) {
  EXPECT_FALSE(panel().Visible());
  EXPECT_EQ(panel().parentWidget(), &form());
  EXPECT_EQ(form().Label1(elements::kNoteTitle).parentWidget(), &panel());
  EXPECT_TRUE(form().Label1(elements::kNoteTitle).Caption().contains(QStringLiteral("注释")));
  EXPECT_EQ(form().AllNoteText->parentWidget(), &panel());
  EXPECT_EQ(form().Command12(elements::kNoteClose).parentWidget(), &panel());
  EXPECT_LE(form().AllNoteText->Top() + form().AllNoteText->Height(), panel().Height());
}

TEST_F(NotePanelTest, ThePageMenuOpensItJustBelowTheStartOfTheCurrentSentence) {
  for (int f : {1, 3, kSentences}) {
    SCOPED_TRACE(f);
    // Hidden again on each pass, so that the check for visibility proves this menu click opened it
    // and not the one before.
    panel().SetVisible(false);
    Show(f);
    program.app().Form2->irk(5).Action()->trigger();
    ASSERT_TRUE(panel().Visible());
    ExpectInsideWindow();
    const float lineTop = TokenTop(program.state().PrevEndToken + 1);
    const float lineHeight = form().AllWordTextLabel(program.state().PrevEndToken + 1).Height();
    // Near the foot of the page the panel is raised to keep its bottom margin and no longer sits
    // under its line. This exact match recognises that case, for which only the window bounds and
    // the text are checked.
    const bool pulledIn = panel().Top() == form().Height() - panel().Height() - 420 * program.state().DpiRatio;
    if (f == 1) {
      // No sentence before it (token 0 is the template): anchored to the page's top.
      const float pageTop = form().AllWordMainPicture->Top() + form().AllWordTextPicture->Top() + form().AllWordModePicture->Top();
      EXPECT_FLOAT_EQ(panel().Top(), pageTop + 60 * program.state().DpiRatio);
    } else if (!pulledIn) {
      EXPECT_GE(panel().Top(), lineTop);
      // The allowance of 120 twips is 8 pixels below the line.
      EXPECT_LE(panel().Top(), lineTop + lineHeight + 120);
    }
    // Sentence 12 follows sentence 3 in the loop, so the empty text also shows that the earlier
    // note does not linger in the box.
    EXPECT_EQ(form().AllNoteText->Text(), f == 3 ? QStringLiteral("third note") : QString());
  }
}

TEST_F(NotePanelTest, ANoteIconMakesItsSentenceCurrentAndShowsItsNote) {
  // Starts from the last sentence, so `f` can become 3 only through the icon's click.
  Show(kSentences);
  ASSERT_TRUE(form().NoteImage(3).Visible());
  EXPECT_FALSE(form().NoteImage(3).Picture().isNull()) << "an icon the learner can see";
  EXPECT_FALSE(form().KeyImage(3).Picture().isNull());
  emit form().NoteImage.Events().Click(3);
  EXPECT_EQ(program.state().f, 3);
  EXPECT_TRUE(panel().Visible());
  EXPECT_EQ(form().AllNoteText->Text(), QStringLiteral("third note"));
}

TEST_F(NotePanelTest, TypingShowsInBothBoxesAndLeavingTheBoxStoresTheNote) {
  Show(5);
  program.app().Form2->irk(5).Action()->trigger();
  form().AllNoteText->SetText(QStringLiteral("fifth"));
  // SetText stands in for the typing and KeyUp is emitted by hand, as no real key event is sent.
  // The key-up carries the text to the other box; the file is read only after LostFocus.
  emit form().AllNoteText->KeyUp(0, 'H', 0);
  EXPECT_EQ(form().SenNoteText->Text(), QStringLiteral("fifth"));
  emit form().AllNoteText->LostFocus(0);
  const QStringList records = lesson::SplitRecords(program.LessonFile(kTextbook, 1));
  ASSERT_EQ(records.size(), kSentences);
  EXPECT_EQ(lesson::Field(records[4], 5).value_or(QString()), QStringLiteral("fifth"));
  EXPECT_TRUE(form().NoteImage(5).Visible());
  // And the other way round.
  form().SenNoteText->SetText(QStringLiteral("from the sentence panel"));
  emit form().SenNoteText->KeyUp(0, 'H', 0);
  EXPECT_EQ(form().AllNoteText->Text(), QStringLiteral("from the sentence panel"));
}

TEST_F(NotePanelTest, TheWordMenuPlacesItByStudyMode) {
  auto& s = program.state();
  WordPictureForm& card = *program.app().wordCard().Window;
  // Each size is rounded to a whole number and halved by integer division before subtracting,
  // which can differ from halving the difference: 1000 and 301 give 500 - 150 = 350, not 349.5.
  // Called after the panel opens, so it uses the size then in force.
  const auto centred = [&] {
    return QPointF(static_cast<int>(std::nearbyint(form().Width())) / 2 - static_cast<int>(std::nearbyint(panel().Width())) / 2,
                   static_cast<int>(std::nearbyint(form().Height())) / 2 - static_cast<int>(std::nearbyint(panel().Height())) / 2);
  };
  struct Case {
    const char* what;
    StudyMode mode;
    QPointF card;      // the word card's place, relative to the main window
    bool atCard;       // the panel takes the card's place
  };
  const Case cases[] = {
      {"sentence study, beside the card", StudyMode::SentenceStudy, {2000, 1500}, true},
      {"full text, card at the right edge", StudyMode::FullText, {form().Width() - 300, 1500}, false},
      {"video", StudyMode::Video, {2000, 1500}, false},
      {"mini", StudyMode::Mini, {2000, 1500}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel().SetVisible(false);
    // Only the mode number is changed, without switching pages, so the cases differ in what the
    // placement reads from it.
    s.ModeIndex = c.mode;
    // The card is a window of its own, placed on the screen, so the main window's corner is added
    // to the relative place.
    card.Move(form().Left() + c.card.x(), form().Top() + c.card.y());
    program.app().Form2->WordSetAll->Action()->trigger();
    ASSERT_TRUE(panel().Visible());
    ExpectInsideWindow();
    if (c.atCard) {
      EXPECT_EQ(QPointF(panel().Left(), panel().Top()), c.card);
    } else if (c.mode == StudyMode::Video || c.mode == StudyMode::Mini) {
      EXPECT_EQ(QPointF(panel().Left(), panel().Top()), centred());
    } else {
      // With the card 300 twips from the right edge, the panel cannot start at its left side and
      // fit. It keeps the card's top but is set back from the edge by 170 twips times DpiRatio.
      EXPECT_EQ(panel().Left(), form().Width() - panel().Width() - 170 * s.DpiRatio);
      EXPECT_EQ(panel().Top(), c.card.y());
    }
  }
}

TEST_F(NotePanelTest, TheCloseIconHidesItAndInVideoModeBringsTheVideoWindowBack) {
  auto& s = program.state();
  program.app().Form2->irk(5).Action()->trigger();
  emit form().Command12(elements::kNoteClose).Click(elements::Number(elements::kNoteClose));
  EXPECT_FALSE(panel().Visible());

  s.ModeIndex = StudyMode::Video;
  // The video window is shown only once an engine is there; without one the test stops here
  // instead of failing later on visibility.
  ASSERT_TRUE(program.app().modes().DefaultEngine());
  program.app().modes().ShowVideoForm();
  program.app().Form2->WordSetAll->Action()->trigger();
  EXPECT_FALSE(program.app().VideoForm->isVisible()) << "the video picture would cover the panel";
  emit form().Command12(elements::kNoteClose).Click(elements::Number(elements::kNoteClose));
  EXPECT_FALSE(panel().Visible());
  EXPECT_TRUE(program.app().VideoForm->isVisible());
}

TEST_F(NotePanelTest, TheNoteAndRenamePanelsFollowALeftButtonDrag) {
  for (auto index : {elements::kNotePanel, elements::kRenamePanel}) {
    SCOPED_TRACE(elements::Number(index));
    PictureBox& dragged = form().Picture7(index);
    dragged.SetVisible(true);
    const QPointF before(dragged.Left(), dragged.Top());
    // By the title strip: 30 and 20 pixels, 450 and 300 twips.
    QWidget& title = form().Label1(index == elements::kNotePanel ? elements::kNoteTitle : elements::kRenameTitle);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseMove(&title, QPoint(70, 30));
    // The title has moved along with the panel, so the same local point now lies 30 and 20 pixels
    // further on the screen. The expected place shows that the release adds no second step.
    QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(70, 30));
    EXPECT_EQ(QPointF(dragged.Left(), dragged.Top()), before + QPointF(450, 300));
    // By its empty area along the bottom edge: 10 more pixels each way.
    const QPoint edge(3, dragged.height() - 2);
    QTest::mousePress(&dragged, Qt::LeftButton, {}, edge);
    QTest::mouseMove(&dragged, edge + QPoint(10, 10));
    QTest::mouseRelease(&dragged, Qt::LeftButton, {}, edge + QPoint(10, 10));
    // The 10 pixels add 150 twips to each direction: 450 + 150 = 600 and 300 + 150 = 450, both
    // counted from the place before the first drag.
    EXPECT_EQ(QPointF(dragged.Left(), dragged.Top()), before + QPointF(600, 450));
    // A move without the left button leaves it.
    QTest::mouseMove(&dragged, QPoint(5, 5));
    EXPECT_EQ(QPointF(dragged.Left(), dragged.Top()), before + QPointF(600, 450));
  }
}

TEST_F(NotePanelTest, PastTheWindowsRightOrBottomEdgeItIsPulledBackByItsMargins) {
  const float r = program.state().DpiRatio;
  Show(kSentences);
  // The page moved so far right and down that the panel would open past both edges.
  PictureBox& mode = *form().AllWordModePicture;
  const QPointF place(mode.Left(), mode.Top());
  // Shifting the page by a whole window width and height moves the line's start with it, so both
  // limits apply at once. SetAnnoShow is called directly, after the move, to place the panel from
  // the shifted page.
  mode.Move(place.x() + form().Width(), place.y() + form().Height());
  program.app().fullText().SetAnnoShow();
  EXPECT_FLOAT_EQ(panel().Left(), form().Width() - panel().Width() - 230 * r);
  EXPECT_FLOAT_EQ(panel().Top(), form().Height() - panel().Height() - 420 * r);
  EXPECT_TRUE(panel().Visible());
  mode.Move(place.x(), place.y());
}

TEST_F(NotePanelTest, ThePlaceholderPutsTheCaretIntoTheSentencePanelsNoteBox) {
  program.app().modes().TabImage_Click(StudyMode::SentenceStudy);
  Show(5);
  ASSERT_TRUE(form().NoneNotePicture->Visible()) << "an empty note with the Chinese shown";
  form().show();
  for (Control* placeholder : std::initializer_list<Control*>{form().NoneNoteLabel, form().NoneNotePicture}) {
    // The click before hid the placeholder and left the caret in the note box. Both are reset, so
    // the second control has to do the work itself.
    form().NoneNotePicture->SetVisible(true);
    form().setFocus();
    emit placeholder->Click(0);
    EXPECT_FALSE(form().NoneNotePicture->Visible());
    QWidget* focused = form().focusWidget();
    // Focus may rest on the note box or on a widget inside it, so either is accepted.
    EXPECT_TRUE(focused == form().SenNoteText || form().SenNoteText->isAncestorOf(focused));
  }
}

}  // namespace
}  // namespace sundrel::testing
