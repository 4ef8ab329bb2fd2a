// Mini mode on a lesson opened by the real loader: the strip's layout for short, long and
// hidden-Chinese sentences at two screen ratios, the buttons at its right end, the drag by the band,
// the word labels' releases and hover, and the way out to the old bounds and mode.
#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <vector>

#include "app/app.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/new_word_marks.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "presentation/lesson_view.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::Lesson;
using testing::Record;

QString LongSentence() {
  QStringList words;
  for (int i = 0; i < 40; ++i) words << QStringLiteral("wonderful");
  return words.join(' ') + QStringLiteral(" .");
}

class MiniStripTest : public ::testing::Test {
 protected:
  MiniStripTest() {
    program.WriteLesson(testing::kTextbook, 1,
                        Lesson({Record(QStringLiteral("Hi , you ."), QStringLiteral("你好")), Record(LongSentence(), QStringLiteral("长句")),
                                Record(QStringLiteral("Go ."), QStringLiteral("走"))}));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    SetPopupHook([this](MenuItem& menu, const QPoint&) { popups.push_back(menu.Name()); });
  }
  ~MiniStripTest() override { SetPopupHook(nullptr); }

  // The normal window's saved place and size, TM19 to TM22.
  void SaveNormalBounds(double left, double top, double width, double height) {
    state().TM19 = left;
    state().TM20 = top;
    state().TM21 = width;
    state().TM22 = height;
  }
  Form1& form() { return program.form(); }
  SharedState& state() { return program.state(); }
  WindowFrame& frame() { return program.app().frame(); }
  DrawnLabel& word(int i) { return form().MiniEnglishTextLabel(i); }
  DrawnEvents& words() { return form().MiniEnglishTextLabel.Events(); }
  bool CardShown() {
    WordPictureForm* card = program.app().wordCard().Window.IfLoaded();
    return card && card->isVisible();
  }

  testing::LessonProgram program;
  std::vector<QString> popups;
};

TEST_F(MiniStripTest, AShortSentenceGivesTheSmallestStripWithTheButtonsAtItsRightEnd) {
  for (float r : {1.0f, 0.8f}) {
    SCOPED_TRACE(r);
    state().DpiRatio = r;
    state().ModeIndex = StudyMode::SentenceStudy;
    frame().EnterMiniMode();
    ASSERT_EQ(state().ModeIndex, StudyMode::Mini);
    const int n = state().SenWordCount;
    ASSERT_GT(n, 2);
    EXPECT_FLOAT_EQ(word(1).Left(), 137 * r);
    for (int i = 2; i <= n; ++i) {
      EXPECT_FLOAT_EQ(word(i).Left(), word(i - 1).Left() + word(i - 1).Width()) << i;
      EXPECT_FLOAT_EQ(word(i).Top(), word(0).Top()) << i;
      EXPECT_EQ(word(i).Caption(), form().SenWordLabel(i).Caption());
    }
    const float width = form().MiniModePicture->Width();
    EXPECT_FLOAT_EQ(width, 2990 * r);
    EXPECT_FLOAT_EQ(form().Width(), width);
    EXPECT_FLOAT_EQ(frame().Image15->Width(), form().Width());
    EXPECT_FLOAT_EQ(form().Command12(2).Left(), width - form().Command12(2).Width() - 105 * r);
    EXPECT_FLOAT_EQ(form().Command12(3).Left(), form().Command12(2).Left() - form().Command12(3).Width());
    // The Chinese line under the words, the strip ending 90r under it.
    const Label& chinese = *form().MiniChineseTextLabel;
    EXPECT_FLOAT_EQ(chinese.Left(), 137 * r - 15 * r);
    EXPECT_FLOAT_EQ(chinese.Top(), word(n).Top() + word(n).Height() + 50 * r);
    EXPECT_FLOAT_EQ(form().MiniModePicture->Height(), chinese.Top() + chinese.Height() + 90 * r);
    EXPECT_FLOAT_EQ(form().Height(), form().MiniModePicture->Height());
    frame().MiniClose();
  }
}

TEST_F(MiniStripTest, ALongSentenceWrapsAfterLetterFinalTokensAndKeepsTheLeftEdgeForTheNext) {
  const float r = state().DpiRatio;
  frame().EnterMiniMode();
  program.app().modes().SenNextCommand_Click();
  const int n = state().SenWordCount;
  ASSERT_GT(n, 40);
  const float limit = frame().ScreenWidth() - 150 * r;
  EXPECT_FLOAT_EQ(frame().MiniWrapLimit, limit);
  int wraps = 0;
  for (int i = 2; i <= n; ++i) {
    if (word(i).Top() == word(i - 1).Top()) {
      EXPECT_FLOAT_EQ(word(i).Left(), word(i - 1).Left() + word(i - 1).Width()) << i;
      continue;
    }
    ++wraps;
    EXPECT_EQ(word(i).Caption(), QStringLiteral("wonderful")) << "only a token ending in a letter wraps";
    EXPECT_FLOAT_EQ(word(i).Left(), 137 * r);
    EXPECT_FLOAT_EQ(word(i).Top(), word(i - 1).Top() + word(i - 1).Height());
    EXPECT_GT(word(i - 1).Left() + word(i - 1).Width() + word(i).Width(), limit - 137 * r - 1);
  }
  EXPECT_GT(wraps, 0);
  EXPECT_FLOAT_EQ(form().MiniModePicture->Width(), limit);
  EXPECT_FLOAT_EQ(form().Left(), 60 * r);
  // The next, short sentence keeps the left edge, and the labels past its tokens are hidden.
  program.app().modes().SenNextCommand_Click();
  EXPECT_FLOAT_EQ(form().Left(), 60 * r);
  EXPECT_FLOAT_EQ(form().MiniModePicture->Width(), 2990 * r);
  EXPECT_FALSE(word(state().SenWordCount + 1).Visible());
  EXPECT_TRUE(word(state().SenWordCount).Visible());
}

TEST_F(MiniStripTest, WithTheChineseSwitchOnShowTheChineseIsHiddenAndTheStripEndsUnderTheWords) {
  const float r = state().DpiRatio;
  program.app().Form2->MiniChinese->SetCaption(QStringLiteral("显示中文"));
  frame().EnterMiniMode();
  const int n = state().SenWordCount;
  EXPECT_FALSE(form().MiniChineseTextLabel->Visible());
  EXPECT_FLOAT_EQ(form().MiniModePicture->Height(), word(n).Top() + word(n).Height() + 90 * r);
  program.app().Form2->MiniChinese->SetCaption(QStringLiteral("隐藏中文"));
  frame().SetMiniMode();
  EXPECT_TRUE(form().MiniChineseTextLabel->Visible());
}

TEST_F(MiniStripTest, MiniModeIsEnteredByAReleaseOnItsLabelWithEitherButton) {
  ASSERT_TRUE(form().MiniLabel);
  // The label stands in the top-right strip, clear of the title buttons.
  const QRect strip = form().Picture7(7).geometry();
  for (const QWidget* button : {static_cast<QWidget*>(form().MiniCommand), static_cast<QWidget*>(form().ExitCommand)})
    EXPECT_FALSE(strip.intersects(button->geometry()));
  EXPECT_EQ(form().MiniLabel->Caption(), QStringLiteral("迷你模式"));
  for (int button : {2, 1}) {
    SCOPED_TRACE(button);
    state().ModeIndex = StudyMode::SentenceStudy;
    Label& label = *form().MiniLabel;
    const float left = label.Left(), top = label.Top(), step = 15 * state().DpiRatio;
    emit label.MouseDown(-1, button, 0, 1, 1);
    EXPECT_FLOAT_EQ(label.Left(), left + step);
    EXPECT_FLOAT_EQ(label.Top(), top + step);
    emit label.MouseUp(-1, button, 0, 1, 1);
    EXPECT_FLOAT_EQ(label.Left(), left);
    EXPECT_EQ(state().ModeIndex, StudyMode::Mini);
    EXPECT_EQ(state().LastModeIndex, StudyMode::SentenceStudy);
    frame().MiniClose();
  }
}

TEST_F(MiniStripTest, OutsideModeTwelveTheLayoutDoesNothing) {
  const float width = form().Width();
  frame().SetMiniMode();
  EXPECT_FLOAT_EQ(form().Width(), width);
  EXPECT_FALSE(form().MiniEnglishTextLabel.Exists(1));
}

TEST_F(MiniStripTest, ADragByTheBandAndTheCloseButtonGiveBackTheSavedBoundsAndMode) {
  state().WindowsMode = "0";
  state().ModeIndex = StudyMode::SentenceStudy;
  SaveNormalBounds(600, 450, 14000, 9900);
  frame().EnterMiniMode();
  EXPECT_TRUE(form().TopMost());
  const float left = form().Left(), top = form().Top();
  emit frame().Image15->MouseDown(-1, 1, 0, 100, 100);
  emit frame().Image15->MouseMove(-1, 1, 0, 400, 300);
  EXPECT_FLOAT_EQ(form().Left(), left + 300);
  EXPECT_FLOAT_EQ(form().Top(), top + 200);
  // Only the left button alone drags; a right press opens the settings menu.
  emit frame().Image15->MouseMove(-1, 3, 0, 900, 900);
  EXPECT_FLOAT_EQ(form().Left(), left + 300);
  emit frame().Image15->MouseDown(-1, 2, 0, 10, 10);
  EXPECT_EQ(popups, std::vector<QString>{QStringLiteral("MiniSet")});
  EXPECT_EQ(state().TM19.number(), 600.0) << "the band's drag keeps the saved place";
  emit form().Command12(2).Click(2);
  EXPECT_EQ(state().ModeIndex, StudyMode::SentenceStudy);
  EXPECT_EQ(state().TabModeIndex, StudyMode::Mini);
  EXPECT_FALSE(form().TopMost());
  EXPECT_FLOAT_EQ(form().Left(), 600);
  EXPECT_FLOAT_EQ(form().Top(), 450);
  EXPECT_FLOAT_EQ(form().Width(), 14000);
  EXPECT_FLOAT_EQ(form().Height(), 9900);
}

TEST_F(MiniStripTest, ARightReleaseOnAWordShowsTheCardAndOnPunctuationRecordsTheIndexOnly) {
  frame().EnterMiniMode();
  // The first word token and the first token of spaces or punctuation.
  int punctuation = 0, wordIndex = 0;
  for (int i = 1; i <= state().SenWordCount; ++i) {
    if (form().SenWordLabel(i).MousePointer() == vbCustom) {
      if (!wordIndex) wordIndex = i;
    } else if (!punctuation) {
      punctuation = i;
    }
  }
  ASSERT_GT(wordIndex, 0);
  ASSERT_GT(punctuation, 0);
  emit words().MouseUp(punctuation, 2, 0, 1, 1);
  EXPECT_EQ(state().SenCurrentWord, punctuation);
  EXPECT_FALSE(CardShown());
  state().WordEditMode = true;
  emit words().MouseUp(wordIndex, 2, 0, 1, 1);
  EXPECT_EQ(state().SenCurrentWord, wordIndex);
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(state().WordEditMode);
  EXPECT_FALSE(form().Timer25[Form1::kHideWordCard]->enabled());
  // Hover: moving within the word keeps the card; onto another letter word starts the hide.
  emit words().MouseMove(wordIndex, 0, 0, 1, 1);
  form().Timer25[Form1::kHideWordCard]->setEnabled(false);
  emit words().MouseMove(wordIndex, 0, 0, 2, 2);
  EXPECT_FALSE(form().Timer25[Form1::kHideWordCard]->enabled());
  EXPECT_EQ(frame().MiniHoverIndex, wordIndex);
  // A left release looks nothing up and opens the settings menu.
  emit words().MouseUp(wordIndex, 1, 0, 1, 1);
  EXPECT_EQ(popups.back(), QStringLiteral("MiniSet"));
  // With Ctrl held the word's new-word mark is set before the card shows.
  ASSERT_EQ(marks::PieceHasMark(LessonView(form()).record(state().f), wordIndex), false);
  state().SenSetWord = true;
  emit words().MouseUp(wordIndex, 2, 0, 1, 1);
  state().SenSetWord = false;
  EXPECT_EQ(marks::PieceHasMark(LessonView(form()).record(state().f), wordIndex), true);
  EXPECT_TRUE(CardShown());
  frame().MiniClose();
  EXPECT_FALSE(CardShown());
}

// Counts the moves and resizes the shown window receives.
class GeometryChanges : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move) ++moves;
    if (event->type() == QEvent::Resize) ++resizes;
    return false;
  }
  int moves = 0, resizes = 0;
};

// Each way in and out of the window's states (maximise, restore, mini mode from either, back)
// gives the shown window its new place and size as one change, and leaves it showing the place
// and size the window's twips say.
TEST_F(MiniStripTest, EachStateChangeGivesTheShownWindowItsPlaceAndSizeAtOnce) {
  struct Step {
    const char* what;
    void (WindowFrame::*change)();
  };
  const Step steps[] = {
      {"maximise", &WindowFrame::MaxCommand_Click}, {"mini mode from the maximised window", &WindowFrame::EnterMiniMode},
      {"back to the maximised window", &WindowFrame::MiniClose}, {"restore", &WindowFrame::NormalCommand_Click},
      {"mini mode from the normal window", &WindowFrame::EnterMiniMode}, {"back to the normal window", &WindowFrame::MiniClose},
  };
  SaveNormalBounds(1500, 900, 13500, 9000);
  frame().NormalCommand_Click();
  ASSERT_TRUE(form().isVisible());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    GeometryChanges changes;
    form().installEventFilter(&changes);
    (frame().*step.change)();
    form().removeEventFilter(&changes);
    EXPECT_LE(changes.moves, 1);
    EXPECT_EQ(changes.resizes, 1);
    EXPECT_EQ(form().geometry(), TwipsRect(form().Left(), form().Top(), form().Width(), form().Height()));
  }
  EXPECT_EQ(form().geometry(), TwipsRect(1500, 900, 13500, 9000));
}

}  // namespace
}  // namespace sundrel
