// The running program on a copy of the sample folder, real widgets and keys: the learner switches
// the dictation sub-mode from the menus by the entries' texts, word order, then free spelling, then
// word order again; turns test mode on and chooses "90分"; a sentence typed with one wrong word
// passes at 90, and the next one, typed alike, fails at "100分".
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The entry of `menu` that the learner sees with `text`.
MenuItem* Entry(MenuItem& menu, const QString& text) {
  for (MenuItem* item : menu.Items()) {
    if (item->Visible() && item->Action()->text() == text) return item;
  }
  return nullptr;
}

void ChooseEntry(MenuItem& menu, const QString& text) {
  MenuItem* item = Entry(menu, text);
  ASSERT_NE(item, nullptr) << text.toStdString();
  item->Action()->trigger();
}

class DictationOptionsProgramTest : public ::testing::Test {
 protected:
  DictationOptionsProgramTest() : folder(ProgramFolder::CopyOfSample()), app(folder.Path(), platform) {}
  Form1& form() { return *app.Form1; }
  Form2& menus() { return *app.Form2; }
  QStringList SavedRecords() {
    const QString path = app.library().LessonPath(app.state.CurrentBook, app.state.LessonIndex);
    return lesson::SplitRecords(lesson::ReadLessonFile(path).value_or(QString()));
  }
  // The current sentence's blanks typed with the keyboard, the first one wrong once (as many
  // letters, none right), then right.
  void TypeWithOneWrongWord(QLineEdit* box) {
    bool wrongDone = false;
    for (int guard = 0; form().WriteWordText->isVisible() && guard < 40; ++guard) {
      ASSERT_TRUE(RunEventsUntil([&] { return box->hasFocus(); }, 10000)) << "the typing box has no focus";
      const QString word = form().WriteWordLabel(app.state.CurrentBlankIndex).Caption().toLower();
      if (!wrongDone) {
        QString wrong(word.size(), u'z');
        if (word.startsWith(u'z')) wrong.fill(u'q');
        QTest::keyClicks(box, wrong);
        ASSERT_TRUE(form().Picture7(34).isVisible()) << "the wrong-word bubble";
        wrongDone = true;  // the wrong tail is selected: the right word replaces it
      }
      QTest::keyClicks(box, word + QStringLiteral(" "));
    }
    ASSERT_TRUE(form().Picture7(elements::kDictationDoneBubble).isVisible());
  }

  ProgramFolder folder;
  QtPlatform platform;
  App app;
};

TEST_F(DictationOptionsProgramTest, SubModesFromTheMenusThenATestSentencePassedOrFailedByThePassMark) {
  app.Start();
  QWidget* window = form().window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::mouseClick(&form().TabImage(ModeNumber(StudyMode::DictationTest)), Qt::LeftButton, {}, QPoint(10, 6));

  // "单词顺序听写", then "句子自由拼写" from the dictation test's menu.
  ChooseEntry(*menus().WriteSet, QStringLiteral("单词顺序听写"));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::DictationTest);
  EXPECT_TRUE(form().WriteWordModePicture->isVisible());
  ChooseEntry(*menus().WriteSet, QStringLiteral("句子自由拼写"));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::FreeSpelling);
  EXPECT_EQ(app.state.WriteMode, 1);
  EXPECT_TRUE(form().WriteModePicture->isVisible());
  EXPECT_FALSE(form().WriteWordModePicture->isVisible());
  EXPECT_TRUE(form().TabImage(ModeNumber(StudyMode::FreeSpelling)).isVisible());
  EXPECT_FALSE(form().TabImage(ModeNumber(StudyMode::DictationTest)).isVisible());
  EXPECT_TRUE(Entry(*menus().PenModeSet, QStringLiteral("句子自由拼写"))->Checked());
  // Back from free spelling's own menu.
  ChooseEntry(*menus().PenModeSet, QStringLiteral("单词顺序听写"));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::DictationTest);
  EXPECT_TRUE(Entry(*menus().BackSet, QStringLiteral("单词顺序听写"))->Checked());

  // Test mode, then "设置过关分数" > "90分", shown only now.
  ASSERT_EQ(Entry(*menus().WriteSet, QStringLiteral("设置过关分数")), nullptr) << "no pass mark in practice";
  ChooseEntry(*Entry(*menus().WriteSet, QStringLiteral("听写模式")), QStringLiteral("测试模式（计分，只能使用键盘输入）"));
  ASSERT_EQ(app.state.WriteTestMode, 1);
  MenuItem* passMarks = Entry(*menus().WriteSet, QStringLiteral("设置过关分数"));
  ASSERT_NE(passMarks, nullptr);
  ChooseEntry(*passMarks, QStringLiteral("90分"));
  EXPECT_EQ(app.state.SetFraction, 90);
  EXPECT_TRUE(menus().SetPass(3).Checked()) << "the reverse-dictation menu shows it too";

  auto* box = form().WriteWordText->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(app.state.f, 1);
  TypeWithOneWrongWord(box);
  // One wrong word costs 10, 5 or 3 points by the sentence's length: never below 90.
  const int score = form().SenFractionLabel->Caption().toInt();
  EXPECT_LT(score, 100);
  EXPECT_GE(score, 90);
  EXPECT_TRUE(form().Label1(72).Caption().contains(QStringLiteral("您已完成本句听写"))) << form().Label1(72).Caption().toStdString();
  EXPECT_EQ(lesson::Field(SavedRecords().value(0), 6), QStringLiteral("1"));

  // On to sentence 2, then "100分" from the reverse-dictation menu; typed alike, it does not pass.
  QTest::keyClick(form().WriteWordModePicture, Qt::Key_Space);
  ASSERT_EQ(app.state.f, 2);
  ChooseEntry(*Entry(*menus().BackSet, QStringLiteral("设置过关分数")), QStringLiteral("100分"));
  EXPECT_EQ(app.state.SetFraction, 100);
  EXPECT_TRUE(menus().WriteFraSet(4).Checked());
  TypeWithOneWrongWord(box);
  EXPECT_TRUE(form().Label1(72).Caption().contains(QStringLiteral("分，低于设定的过关分数100分")))
      << form().Label1(72).Caption().toStdString();
  EXPECT_NE(lesson::Field(SavedRecords().value(1), 6), QStringLiteral("1"));
}

}  // namespace
}  // namespace sundrel
