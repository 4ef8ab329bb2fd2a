// The running program on a copy of the sample folder, with the real backends: on the full-text
// page Ctrl with the right button marks a word as new (the lesson file and the new-word list
// change) and the same click takes the mark off again; a left click on a sentence plays it from
// its start; a click on a list row makes its word the current word.
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "media/playback.h"
#include "modes/full_text/full_text_page.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "platform/units.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

void Settle() { RunEventsUntil([] { return false; }, 50); }

void ClickToken(Form1& form, const DrawnLabel& token, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
  QTest::mouseClick(form.AllWordMainPicture, button, modifiers, testing::MiddleOf(token));
  Settle();
}

TEST(FullTextClicksProgramTest, CtrlRightClickMarksAWordAndALeftClickPlaysItsSentence) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Settle();
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::FullText)), Qt::LeftButton, {}, QPoint(10, 6));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::FullText);
  ASSERT_GT(s.AllSenCount, 2);
  const QString lessonFile = QStringLiteral("Book/%1/%2.dat").arg(s.CurrentBook).arg(s.LessonIndex);
  const QString before = folder.ReadText(lessonFile);
  const int rows = s.NewWordRowCount;

  // An unmarked word of the second sentence.
  const qint32 plain = form.AllWordTextLabel(0).ForeColor();
  int ends = 0, word = 0;
  for (int k = 1; k <= s.AllWordCount && word == 0; ++k) {
    const DrawnLabel& token = form.AllWordTextLabel(k);
    if (page::IsEndToken(token)) {
      ++ends;
    } else if (ends == 1 && token.Caption().front().isLetter() && token.ForeColor() == plain) {
      word = k;
    }
  }
  ASSERT_GT(word, 0);
  const DrawnLabel& token = form.AllWordTextLabel(word);
  ASSERT_TRUE(token.Visible());

  // Ctrl held (the window's key handler sets the flags), then the right button on the word.
  QWidget* keys = form.Combo2->findChild<QComboBox*>();
  ASSERT_NE(keys, nullptr);
  QTest::keyPress(keys, Qt::Key_Control);
  ASSERT_EQ(s.AllSetWord, -1);
  ClickToken(form, token, Qt::RightButton, Qt::ControlModifier);
  EXPECT_EQ(s.f, 2);
  EXPECT_FALSE(s.CurrentWord.isEmpty()) << "the word is looked up";
  const QString marked = folder.ReadText(lessonFile);
  EXPECT_EQ(marked.count(lesson::kNewWordMark), before.count(lesson::kNewWordMark) + 1);
  EXPECT_EQ(s.NewWordRowCount, rows + 1);
  EXPECT_EQ(token.ForeColor(), s.WordColor);
  // The same click again: the file as it was.
  ClickToken(form, token, Qt::RightButton, Qt::ControlModifier);
  QTest::keyRelease(keys, Qt::Key_Control);
  EXPECT_EQ(s.AllSetWord, 0);
  EXPECT_EQ(folder.ReadText(lessonFile), before);
  EXPECT_EQ(s.NewWordRowCount, rows);

  // A left click on a word of the third sentence plays that sentence from its start.
  s.AllReadCount = 1;
  int third = 0;
  ends = 0;
  for (int k = 1; k <= s.AllWordCount && third == 0; ++k) {
    if (page::IsEndToken(form.AllWordTextLabel(k))) {
      ++ends;
    } else if (ends == 2) {
      third = k;
    }
  }
  ASSERT_GT(third, 0);
  ClickToken(form, form.AllWordTextLabel(third), Qt::LeftButton);
  EXPECT_EQ(s.f, 3);
  const double start = lesson::Field(form.BasicLabel(3).Caption(), 3).value_or("0").toDouble();
  EXPECT_EQ(s.S1.text().toDouble(), start);
  MediaPlayer& player = app.media().SentencePlayer();
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() == PlayState::Playing; }, 5000));
  EXPECT_GE(player.position(), start - 0.05);
  EXPECT_TRUE(form.ReadTimer->enabled());
  EXPECT_EQ(folder.ReadText(lessonFile), before);
}

}  // namespace
}  // namespace sundrel
