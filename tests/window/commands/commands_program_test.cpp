// The running program on a copy of the sample folder with the real backends: in sentence study the
// keys step the sentence while the note box has the focus, and the box still gets every key; the
// tools menu's "语音调整" opens the timing panel, whose "保存" writes the two time fields of the
// lesson file and nothing else.
#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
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
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

int CaretOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->cursorPosition();
  if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) return lines->textCursor().position();
  return -1;
}

TEST(CommandsProgramTest, KeysStepWithABoxFocusedAndTheTimingPanelSavesTwoFields) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  RunEventsUntil([] { return false; }, 50);
  ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  const int first = s.f;
  ASSERT_GE(s.AllSenCount, first + 2);

  QWidget* box = testing::FocusNoteBox(form);
  ASSERT_NE(box, nullptr) << "the note box took no focus";

  // Page Down steps on while the box has the focus; a key press takes well under 5 ms of work.
  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(box, Qt::Key_PageDown);
  const qint64 stepMs = timer.elapsed();
  EXPECT_EQ(s.f, first + 1);
  RecordProperty("PageDownMs", static_cast<int>(stepMs));
  // Typed letters still land in the box, and the box still moves its caret on its own keys;
  // Home goes back to sentence 1.
  QTest::keyClicks(box, "ab");
  EXPECT_EQ(form.SenNoteText->Text(), QStringLiteral("ab"));
  QTest::keyClick(box, Qt::Key_Left);
  EXPECT_EQ(CaretOf(box), 1);
  EXPECT_EQ(s.f, first + 1) << "Left changes no sentence in sentence study";
  QTest::keyClick(box, Qt::Key_PageDown);
  EXPECT_EQ(s.f, first + 2);
  QTest::keyClick(box, Qt::Key_Home);
  EXPECT_EQ(s.f, 1);

  // The timing panel, from the tools menu.
  PictureBox& panel = form.Picture7(elements::kSentenceTiming);
  ASSERT_FALSE(panel.Visible());
  app.Form2->HelpTool(1).Action()->trigger();
  ASSERT_TRUE(panel.Visible());
  const QString lessonPath = app.library().LessonPath(s.CurrentBook, s.LessonIndex);
  const QStringList before = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  ASSERT_GE(before.size(), s.f);
  EXPECT_EQ(form.Text1(0).Text(), lesson::Field(form.BasicLabel(s.f).Caption(), 3).value_or(QString()));
  form.Text1(0).SetText(QStringLiteral("1.2"));
  form.Text1(1).SetText(QStringLiteral("3.4"));
  QAbstractButton* save = testing::ReachableButton(&form.Command12(21));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("保存"));
  QTest::mouseClick(save, Qt::LeftButton);
  const QStringList after = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  ASSERT_EQ(after.size(), before.size());
  for (int i = 0; i < after.size(); ++i) {
    if (i == s.f - 1) continue;
    EXPECT_EQ(after[i], before[i]) << "sentence " << i + 1;
  }
  QString expected = before[s.f - 1];
  expected = lesson::ReplaceField(expected, 3, QStringLiteral("1.2"));
  expected = lesson::ReplaceField(expected, 4, QStringLiteral("3.4"));
  EXPECT_EQ(after[s.f - 1], expected);

  // "+" steps the start box; the close icon hides the panel.
  QTest::mouseClick(testing::ReachableButton(&form.Command12(17)), Qt::LeftButton);
  EXPECT_EQ(form.Text1(0).Text(), QStringLiteral("1.3"));
  QTest::mouseClick(testing::ReachableButton(&form.Command12(22)), Qt::LeftButton);
  EXPECT_FALSE(panel.Visible());
}

}  // namespace
}  // namespace sundrel
