// The running program on a copy of the sample folder, with the real backends and widgets: in word
// ordering the learner orders the second sentence with one wrong click (a failed try under the
// default standard of 90), clicks the page to redo it and orders it again; the lesson file and the
// results panel show each score. In identification by ear the learner uncovers a sentence word by
// word and clicks the blank panel to go on. A double click on a word is one press, not two.
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "modes/study_mode.h"
#include "platform/media/interface_sound.h"
#include "platform/run_events.h"
#include "platform/units.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;

void Settle() { RunEventsUntil([] { return false; }, 50); }

void ClickLabel(QWidget* panel, const DrawnLabel& label) {
  QTest::mouseClick(panel, Qt::LeftButton, {}, testing::MiddleOf(label));
  Settle();
}

// The first visible bank label showing `word`, 0 when none does.
int BankIndexOf(Form1& form, int count, const QString& word) {
  for (int i = 1; i <= count; ++i)
    if (form.ShowClickLabel(i).Visible() && form.ShowClickLabel(i).Caption() == word) return i;
  return 0;
}

TEST(WordOrderingProgramTest, OrderingASentenceStoresEveryFinishedTry) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Settle();
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::WordOrdering)), Qt::LeftButton, {}, QPoint(10, 6));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::WordOrdering);
  ASSERT_TRUE(form.OrderModePicture->isVisible());
  QAbstractButton* next = testing::ReachableButton(&form.OrderModeCommand(2));
  ASSERT_NE(next, nullptr);
  QTest::mouseClick(next, Qt::LeftButton);
  Settle();
  ASSERT_EQ(s.f, 2);
  ASSERT_EQ(s.SenBlankCount, 4) << "I am a student.";
  const QString lessonFile = QStringLiteral("Book/%1/%2.dat").arg(s.CurrentBook).arg(s.LessonIndex);
  const QString before = lesson::SplitRecords(lesson::ReadLessonFile(folder.FilePath(lessonFile)).value_or(QString())).value(1);

  auto orderSentence = [&](bool oneWrong) {
    for (int guard = 0; guard < 10 && !form.Picture7(kOrderingBubble).Visible(); ++guard) {
      const QString wanted = form.OrderLabel(s.OrderSlotIndex).Caption();
      if (oneWrong && guard == 0) {
        const int wrong = BankIndexOf(form, s.SenBlankCount, QStringLiteral("student"));
        ASSERT_GE(wrong, 1);
        ClickLabel(form.OrderModePicture, form.ShowClickLabel(wrong));
        ASSERT_EQ(s.OrderWrongClicks, 1);
      }
      const int bank = BankIndexOf(form, s.SenBlankCount, wanted);
      ASSERT_GE(bank, 1) << wanted.toStdString();
      ClickLabel(form.OrderModePicture, form.ShowClickLabel(bank));
    }
  };
  auto stored = [&] {
    const QStringList records = lesson::SplitRecords(lesson::ReadLessonFile(folder.FilePath(lessonFile)).value_or(QString()));
    return records.value(1);
  };

  // One wrong click: 80, below the standard 90.
  orderSentence(true);
  ASSERT_TRUE(form.Picture7(kOrderingBubble).isVisible());
  EXPECT_EQ(stored(), lesson::ReplaceField(before, 13, u"80"));
  EXPECT_EQ(form.Label1(kOrderingScore).Caption(), QStringLiteral("80%"));
  EXPECT_EQ(form.Label1(kOrderingStatus).Caption(), QStringLiteral("（未完成）"));
  EXPECT_EQ(form.Label1(kOrderingClickCount).Caption(), QStringLiteral("5"));
  EXPECT_TRUE(form.Label1(kOrderingBubbleText).Caption().contains(QStringLiteral("低于句子完成标准（正确率90%）")));
  // The page click redoes the sentence.
  QTest::mouseClick(form.OrderModePicture, Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  EXPECT_FALSE(form.Picture7(kOrderingBubble).isVisible());
  EXPECT_EQ(s.f, 2);
  EXPECT_TRUE(form.OrderLine(1).Visible());
  // Without a wrong click: 100, completed.
  orderSentence(false);
  EXPECT_EQ(stored(), lesson::ReplaceField(before, 13, u"100"));
  EXPECT_EQ(form.Label1(kOrderingStatus).Caption(), QStringLiteral("（已完成）"));
  EXPECT_EQ(form.Label1(kOrderingDoneCount).Caption(), QStringLiteral("1"));
  EXPECT_TRUE(form.Picture7(kOrderingResults).isVisible());
  EXPECT_TRUE(form.IconImage(kOrderingDoneMark).isVisible());
  // The page click goes on.
  QTest::mouseClick(form.OrderModePicture, Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  EXPECT_EQ(s.f, 3);

  // Identification by ear: every word clicked open, then the blank panel.
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::ByEar)), Qt::LeftButton, {}, QPoint(10, 6));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::ByEar);
  const qint32 cover = form.Label1(kEnglishCover).BackColor();
  for (int i = 1; i <= s.SenWordCount; ++i) {
    const DrawnLabel& word = form.ClickWordLabel(i);
    if (word.BackColor() == cover) ClickLabel(form.ClickWordModePicture, word);
    EXPECT_NE(word.BackColor(), cover) << i;
  }
  ASSERT_TRUE(form.Picture7(kByEarEndBubble).isVisible());
  EXPECT_EQ(form.Label1(kByEarEndText).Caption(), QStringLiteral("点击页面空白处可以进入下一句"));
  QTest::mouseClick(form.ClickWordModePicture, Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  EXPECT_EQ(s.f, 4);
  // A double click is one press, a release, the double click and a release.
  int presses = 0, doubles = 0;
  QObject counter;
  QObject::connect(&form.ClickWordLabel.Events(), &DrawnEvents::MouseDown, &counter, [&presses] { ++presses; });
  QObject::connect(&form.ClickWordLabel.Events(), &DrawnEvents::DblClick, &counter, [&doubles] { ++doubles; });
  // QTest's double click is the second click alone: the first is a click of its own.
  QTest::mouseClick(form.ClickWordModePicture, Qt::LeftButton, {}, testing::MiddleOf(form.ClickWordLabel(1)));
  QTest::mouseDClick(form.ClickWordModePicture, Qt::LeftButton, {}, testing::MiddleOf(form.ClickWordLabel(1)));
  Settle();
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(presses, 1) << "the press handler runs once";
}

}  // namespace
}  // namespace sundrel
