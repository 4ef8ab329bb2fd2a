// Free spelling's sentence box on a lesson opened by the real loader, its font chosen through the
// sentence font menu as the learner chooses it: the box shows the whole mask and the whole sentence,
// with no scroll bar, inside its panel and above the Chinese row, at every size the font dialog
// offers, and it follows every change of the sentence font.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextEdit>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::Lesson;
using testing::LessonProgram;
using testing::Record;

QFont Font(const QString& family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

class FreeSpellingBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.WriteLesson(testing::kTextbook, 1,
                        Lesson({Record(QStringLiteral("This is a photo of my family ."), QStringLiteral("这是我的全家福。")),
                                // Narrow letters: the mask's blanks are far wider than the words.
                                Record(QStringLiteral("I will fill it till it is full , little Jill ."), QStringLiteral("填满。")),
                                Record(QStringLiteral("We will visit the little village by the hill in the middle of "
                                                      "the long summer holiday with all our friends ."),
                                       QStringLiteral("长句。"))}));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    program.state().WriteMode = 1;
    program.app().modes().TabImage_Click(StudyMode::DictationTest);
    ASSERT_EQ(program.state().ModeIndex, StudyMode::FreeSpelling);
    ASSERT_TRUE(f().RichTextBox2->isVisible());
  }
  Form1& f() { return program.form(); }
  void ChooseSentenceFont(const QString& family, double points) {
    program.platform.dialogs.AnswerFont(Font(family, points));
    Choose(program.app().Form2->SenSize(0));
  }
  void Show(int sentence) {
    program.state().f = sentence;
    program.app().presentation().ShowCurrentSen();
  }
  // What the learner sees of the box: all of its text, no scroll bar, within the panel and above
  // the Chinese row.
  void ExpectWhole() {
    const RichTextBox& box = *f().RichTextBox2;
    QTextEdit* edit = box.findChild<QTextEdit*>();
    ASSERT_NE(edit, nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(edit->document()->size().height(), edit->viewport()->height()) << "a line is cut off";
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    EXPECT_LE(box.Left() + box.Width(), f().WriteModePicture->Width()) << "past the panel's edge";
    EXPECT_LE(box.Top() + box.Height(), f().WriteSenChineseLabel->Top()) << "over the Chinese row";
  }

  LessonProgram program;
};

TEST_F(FreeSpellingBoxTest, TheBoxShowsTheWholeMaskAndSentenceAtEverySizeOffered) {
  for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
    for (int points : QFontDatabase::standardSizes()) {
      ChooseSentenceFont(QString::fromLatin1(family), points);
      for (int sentence = 1; sentence <= 3; ++sentence) {
        SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, sentence " + std::to_string(sentence));
        Show(sentence);
        ASSERT_NE(f().RichTextBox2->Text(), f().SenEnglishTextLabel->Caption()) << "the mask shows";
        ExpectWhole();
        program.app().dictation().SetSpellingEnglishSwitch(1);
        ASSERT_EQ(f().RichTextBox2->Text(), f().SenEnglishTextLabel->Caption()) << "the sentence shows";
        ExpectWhole();
        program.app().dictation().SetSpellingEnglishSwitch(0);
      }
    }
  }
}

TEST_F(FreeSpellingBoxTest, TheBoxFollowsEveryChangeOfTheSentenceFont) {
  const RichTextBox& box = *f().RichTextBox2;
  const float width = box.Width(), height = box.Height();
  ChooseSentenceFont(QStringLiteral("Liberation Sans"), 36);
  EXPECT_GT(box.Height(), 1.5 * height) << "the English font item";
  EXPECT_GT(box.Width(), width) << "wider, up to where the panel makes it wrap";
  ExpectWhole();
  ChooseSentenceFont(QStringLiteral("Liberation Sans"), 9);
  EXPECT_LT(box.Height(), height) << "smaller than the start's 18 points";
  EXPECT_LT(box.Width(), width);
  ExpectWhole();
  Choose(program.app().Form2->SenSize(3));
  EXPECT_NEAR(box.Height(), height, 0.1 * height) << "the built-in fonts item: 18 points again";
  EXPECT_NEAR(box.Width(), width, 0.1 * width);
  ExpectWhole();
}

}  // namespace
}  // namespace sundrel
