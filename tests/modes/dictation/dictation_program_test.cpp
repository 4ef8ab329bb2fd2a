// The running program on a copy of the sample folder: the learner opens the dictation tab, turns
// test mode on and types the first lesson's sentences with the keyboard; every passed sentence is
// marked done in the lesson file, the lesson gets its star in the book's results file, and the
// results panel opens on the book page.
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

TEST(DictationProgramTest, TestModeDictationOfALessonStoresItsResults) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  QWidget* window = form.window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // The tab "听写练习", then "测试模式" from its settings menu.
  Image& tab = form.TabImage(ModeNumber(StudyMode::DictationTest));
  ASSERT_TRUE(tab.Visible());
  QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(10, 6));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::DictationTest);
  ASSERT_TRUE(form.WriteWordModePicture->isVisible());
  emit app.Form2->PenStudySet(1).Click(1);
  ASSERT_EQ(app.state.WriteTestMode, 1);
  EXPECT_TRUE(form.Picture7(27).isVisible()) << "the progress group shows in test mode";

  const QString lessonPath = app.library().LessonPath(app.state.CurrentBook, app.state.LessonIndex);
  const QString title = form.Label1(elements::kSentenceStudyTitle).Caption();
  const int sentences = app.state.AllSenCount;
  ASSERT_GT(sentences, 1);
  auto* box = form.WriteWordText->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  app.state.f = 1;
  for (int sentence = 1; sentence <= sentences; ++sentence) {
    SCOPED_TRACE(sentence);
    ASSERT_EQ(app.state.f, sentence);
    // Each blank typed as the learner types it: the word, then a blank.
    for (int guard = 0; form.WriteWordText->isVisible() && guard < 40; ++guard) {
      ASSERT_TRUE(RunEventsUntil([&] { return box->hasFocus(); }, 10000)) << "the typing box has no focus";
      const QString word = form.WriteWordLabel(app.state.CurrentBlankIndex).Caption();
      QTest::keyClicks(box, word.toLower() + QStringLiteral(" "));
    }
    ASSERT_TRUE(form.Picture7(elements::kDictationDoneBubble).isVisible());
    const QString text = form.Label1(72).Caption();
    EXPECT_TRUE(text.startsWith(QStringLiteral("您的本句得分为100分"))) << text.toStdString();
    if (sentence < sentences) {
      EXPECT_EQ(form.Label1(elements::kDictationProgressCount).Caption(),
                QStringLiteral("%1 / %2").arg(sentence).arg(sentences));
      QTest::keyClick(form.WriteWordModePicture, Qt::Key_Space);
    }
  }

  // The lesson file: every sentence done.
  const QStringList records = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  ASSERT_EQ(records.size(), sentences);
  for (const QString& record : records) EXPECT_EQ(lesson::Field(record, 6), QStringLiteral("1"));
  // The results file: the lesson's star, the others untouched.
  const QString results =
      lesson::ReadLessonFile(folder.FilePath("SETTING/Results/" + app.state.CurrentBook + ".dat")).value_or(QString());
  EXPECT_TRUE(results.contains(QStringLiteral("^★") + title + QStringLiteral("^"))) << results.toStdString();
  EXPECT_EQ(results.count(u'★'), 1);
  // The panel: the book page with the finished lesson.
  EXPECT_TRUE(form.ResultsPicture->isVisible());
  EXPECT_TRUE(form.Picture7(9).isVisible());
  EXPECT_EQ(form.List3->List(0), title);
  EXPECT_EQ(form.List1->List(0), QStringLiteral("本课已听写完成"));
  EXPECT_TRUE(form.Label1(34).Caption().endsWith(QStringLiteral("已听写完成1课")));
}

}  // namespace
}  // namespace sundrel
