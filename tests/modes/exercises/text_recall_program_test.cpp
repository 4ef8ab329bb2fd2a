// The running program on a copy of the sample folder, with the real backends and the default
// engine, its first lesson made three times as long: text recall with the Chinese lines covered;
// clicks on a row's Chinese line uncover it and cover it again, a click on the English line reads
// that sentence from its start, the Down key scrolls the page to the last sentence and a right
// click there looks its first word up.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

void Settle(int ms = 50) { RunEventsUntil([] { return false; }, ms); }

TEST(TextRecallProgramTest, RowsUncoverAndReadAndThePageScrollsToTheLastSentence) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Settle();
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ASSERT_FALSE(app.media().BackupEngine()) << "the default engine";
  // The lesson the sample opens, three times over, so that its page is taller than the viewport.
  const QString lessonFile = QStringLiteral("Book/%1/%2.dat").arg(s.CurrentBook).arg(s.LessonIndex);
  const QStringList records =
      lesson::SplitRecords(lesson::ReadLessonFile(folder.FilePath(lessonFile)).value_or(QString()));
  ASSERT_FALSE(records.isEmpty());
  folder.WriteRtf(lessonFile, lesson::JoinRecords(records + records + records));
  app.library().LoadData();
  Settle();
  s.ClickMode = 1;
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::TextRecall)), Qt::LeftButton, {}, QPoint(10, 6));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::TextRecall);
  ASSERT_EQ(s.AllSenCount, 3 * records.size());
  QAbstractButton* reset = testing::ReachableButton(form.ResetCommand);
  ASSERT_NE(reset, nullptr);
  QTest::mouseClick(reset, Qt::LeftButton);
  Settle();
  const qint32 shown = form.ChineseTextLabel(0).ForeColor();
  for (int i = 1; i <= s.AllSenCount; ++i) ASSERT_NE(form.ChineseTextLabel(i).ForeColor(), shown) << "row " << i;

  // The second row's Chinese line: uncovered and made current; a second click covers it again.
  auto clickChinese = [&](int row) {
    QTest::mouseClick(form.MainPicture.data(), Qt::LeftButton, {}, testing::MiddleOf(form.ChineseTextLabel(row)));
    Settle();
  };
  clickChinese(2);
  EXPECT_EQ(form.ChineseTextLabel(2).ForeColor(), shown);
  EXPECT_EQ(s.f, 2);
  EXPECT_NE(form.ChineseTextLabel(3).ForeColor(), shown) << "the other rows stay covered";
  clickChinese(2);
  EXPECT_NE(form.ChineseTextLabel(2).ForeColor(), shown);

  // The third row's English line reads that sentence from its start.
  QTest::mouseClick(form.MainPicture.data(), Qt::LeftButton, {}, form.Text2(3).PixelRect().center());
  EXPECT_EQ(s.f, 3);
  EXPECT_TRUE(RunEventsUntil([&] { return app.media().SentencePlayer().state() == PlayState::Playing; }, 5000))
      << "the recording plays";
  app.media().VoicePause();

  // Down until the page's end meets the viewport's bottom: the last row is in view.
  PictureBox& page = *form.MainPicture;
  const float view = form.TextPicture->Height();
  ASSERT_GT(page.Height(), view) << "the sample lesson is taller than the page's viewport";
  ASSERT_TRUE(form.MoveImage->Visible());
  const float startThumb = form.MoveImage->Top();
  form.Combo1->SetFocus();
  Settle();
  QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : form.Combo1->findChild<QComboBox*>();
  ASSERT_NE(keys, nullptr);
  for (int press = 0; press < 400 && page.Top() + page.Height() > view; ++press) {
    QTest::keyClick(keys, Qt::Key_Down);
    RunEventsUntil([] { return false; }, 2);
  }
  EXPECT_FLOAT_EQ(page.Top() + page.Height(), view);
  EXPECT_GT(form.MoveImage->Top(), startThumb);
  const DrawnLabel& last = form.EnglishTextLabel(s.AllSenCount);
  EXPECT_GE(last.Top() + page.Top(), 0);
  EXPECT_LE(last.Top() + last.Height() + page.Top(), view) << "the last sentence shows";

  // A right click on the last row's first word looks it up on the word card.
  const QRect box = form.Text2(s.AllSenCount).PixelRect();
  QTest::mouseMove(form.MainPicture.data(), QPoint(box.left() + 3, box.center().y()));
  QTest::mouseClick(form.MainPicture.data(), Qt::RightButton, {}, QPoint(box.left() + 3, box.center().y()));
  Settle();
  EXPECT_EQ(s.f, s.AllSenCount);
  EXPECT_EQ(s.SenCurrentWord, 1);
  EXPECT_FALSE(s.CurrentWord.isEmpty());
  EXPECT_TRUE(app.wordCard().Window.IsLoaded() && app.wordCard().Window->isVisible());
}

}  // namespace
}  // namespace sundrel
