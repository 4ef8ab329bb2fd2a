// The running program on a copy of the sample folder: the learner clicks the full-text tab and
// sees the lesson as a page (words flowed, numbers, Chinese lines, the new-word list under the
// text); filtering to the key sentences and back keeps every sentence of the lesson file; the
// picture book shows its pictures.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

struct Running {
  explicit Running(const QString& folder) : app(folder, platform) {
    app.Start();
    RunEventsUntil([] { return false; }, 50);
  }
  Form1& form() { return *app.Form1; }
  SharedState& state() { return app.state; }
  QtPlatform platform;
  App app;
};

void ClickFullTextTab(Form1& form) {
  Image& tab = form.TabImage(ModeNumber(StudyMode::FullText));
  ASSERT_TRUE(tab.Visible());
  QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(10, 6));
  RunEventsUntil([] { return false; }, 50);
}

int CountRecords(const ProgramFolder& folder, const QString& relative) {
  return static_cast<int>(lesson::SplitRecords(folder.ReadText(relative)).size());
}

TEST(FullTextProgramTest, TheFullTextTabShowsTheLessonPageAndTheFilterKeepsTheFile) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  SharedState& s = run.state();
  ClickFullTextTab(form);
  ASSERT_EQ(s.ModeIndex, StudyMode::FullText);
  ASSERT_TRUE(form.AllWordModePicture->isVisible());
  ASSERT_GT(s.AllSenCount, 3);

  // Words flowed from the margin, one line per sentence plus its Chinese line under it.
  const float r = s.DpiRatio;
  const float margin = (s.SenNumberMode == 0 ? 510 : 570) * r;
  EXPECT_FLOAT_EQ(form.AllWordTextLabel(1).Left(), margin);
  int end = 0;
  for (int i = 1; i <= s.AllWordCount && end == 0; ++i)
    if (page::IsEndToken(form.AllWordTextLabel(i))) end = i;
  ASSERT_GT(end, 1);
  const DrawnLabel& second = form.AllWordTextLabel(end + 1);
  EXPECT_TRUE(second.Visible());
  EXPECT_FALSE(form.AllWordTextLabel(end).Visible());
  const DrawnLabel& chinese = form.AllChineseLabel(1);
  EXPECT_TRUE(chinese.Visible());
  EXPECT_GT(second.Top(), chinese.Top());
  EXPECT_LE(form.AllWordMainPicture->Width(), form.AllWordTextPicture->Width());

  // The new-word list under the last Chinese line, one row per marked word of the lesson, in
  // the settings' new-word colour (set here as the start's restore of the display options sets it).
  s.WordColor = RGB(255, 0, 0);
  run.app.library().LoadData();
  const QString lessonFile = QStringLiteral("Book/%1/%2.dat").arg(s.CurrentBook).arg(s.LessonIndex);
  const int marked = static_cast<int>(folder.ReadText(lessonFile).count(lesson::kNewWordMark));
  EXPECT_EQ(s.NewWordRowCount, marked);
  ASSERT_GT(marked, 0) << "the sample lesson marks new words";
  EXPECT_TRUE(form.WordListPicture->isVisible());
  const DrawnLabel& lastChinese = form.AllChineseLabel(s.AllSenCount);
  EXPECT_FLOAT_EQ(form.WordListPicture->Top(), lastChinese.Top() + lastChinese.Height() + 135 * r);
  EXPECT_FALSE(form.WordEnglishLabel(1).Caption().isEmpty());
  EXPECT_NE(form.WordChineseLabel(1).Caption(), QStringLiteral("暂无解释")) << "the sample library knows the word";

  // Sentence 2 marked as a key sentence, the view filtered to it and back: the file keeps all.
  const int sentences = s.AllSenCount;
  s.f = 2;
  s.PrevEndToken = end;
  s.AllSetWord = -1;
  run.app.fullText().SetAllKeySen();
  s.AllSetWord = 0;
  EXPECT_TRUE(lesson::SplitRecords(folder.ReadText(lessonFile)).value(1).endsWith(QStringLiteral("@#")));
  run.app.Form2->ShowTextMode_Click(1);
  EXPECT_EQ(s.AllSenCount, 1);
  EXPECT_TRUE(form.AllWordTextLabel(1).Visible());
  EXPECT_EQ(CountRecords(folder, lessonFile), sentences);
  run.app.Form2->ShowTextMode_Click(0);
  EXPECT_EQ(s.AllSenCount, sentences);
  EXPECT_EQ(CountRecords(folder, lessonFile), sentences);
}

TEST(FullTextProgramTest, ThePictureBookShowsItsPicturesWithTheChineseLinesOff) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  SharedState& s = run.state();
  ClickFullTextTab(form);
  const int book = form.TreeView1->NodeIndex(QStringLiteral("看图学英语"));
  ASSERT_GT(book, 0);
  run.app.library().TreeView1_NodeClick(book + 1);
  ASSERT_EQ(s.LessonIndex, 1);
  s.AllChineseCheck = 0;
  run.app.fullText().SetEnglishMode();
  run.app.fullText().SetWordTop();
  int pictures = 0;
  for (DrawnImage* slot : form.LessonImage.Elements()) pictures += slot->Index() > 0 && slot->Visible();
  EXPECT_EQ(pictures, 2);
  EXPECT_TRUE(form.AllWordTextLabel(1).FontBold()) << "the lesson's title";
  EXPECT_TRUE(form.CharLabel(2).Visible()) << "the speaker column";
  EXPECT_FALSE(form.AllChineseLabel(2).Visible());
}

// The learner chooses "英文模式" in the full-text menu: an article book runs as text with its
// bold title, the picture book shows its pictures; "中英对照" brings the Chinese lines back. The
// page's down button scrolls to the end and the Up key of its focus holder back a step.
TEST(FullTextProgramTest, TheTextStyleMenuReachesTheArticleAndPictureLayoutsAndThePageScrolls) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  SharedState& s = run.state();
  Form2& menus = *run.app.Form2;
  ClickFullTextTab(form);
  const float r = s.DpiRatio;
  auto open = [&](const QString& book) {
    const int node = form.TreeView1->NodeIndex(book);
    ASSERT_GT(node, 0) << book.toStdString();
    run.app.library().TreeView1_NodeClick(node + 1);
    RunEventsUntil([] { return false; }, 50);
    ASSERT_EQ(s.CurrentBook, book);
  };

  open(QStringLiteral("英语短文"));
  menus.TextStyle(1).Action()->trigger();
  RunEventsUntil([] { return false; }, 50);
  EXPECT_EQ(s.AllChineseCheck.number(), 0);
  EXPECT_FALSE(menus.ShowIndex->Enabled()) << "running text has no numbers";
  EXPECT_TRUE(form.AllWordTextLabel(1).FontBold()) << "the title";
  EXPECT_FALSE(form.AllChineseLabel(1).Visible());
  EXPECT_TRUE(form.Picture7(8).isVisible()) << "双击英语句子查看译文";

  open(QStringLiteral("看图学英语"));
  int pictures = 0;
  for (DrawnImage* slot : form.LessonImage.Elements()) pictures += slot->Index() > 0 && slot->Visible();
  EXPECT_GT(pictures, 0);
  EXPECT_TRUE(form.CharLabel(1).Visible() || form.CharLabel(2).Visible()) << "the speakers' column";

  menus.TextStyle(0).Action()->trigger();
  RunEventsUntil([] { return false; }, 50);
  EXPECT_EQ(s.AllChineseCheck.number(), 1);
  EXPECT_TRUE(form.AllChineseLabel(1).Visible());
  EXPECT_FALSE(form.Picture7(8).isVisible());

  // The textbook lesson, taller than the viewport: down to its end, then a step up by key.
  open(QStringLiteral("入门英语第一册"));
  // The test screen is narrower than the designed window, which therefore opens maximised and
  // taller than designed; the learner's hand brings it back to the designed height.
  form.SetHeight(10200);
  run.app.frame().WinMax();
  PictureBox& page = *form.AllWordMainPicture;
  const PictureBox& view = *form.AllWordTextPicture;
  ASSERT_GT(page.Height(), view.Height()) << "the sample lesson fills more than the viewport";
  ASSERT_TRUE(form.AllWordDownCommand->isVisible());
  auto* down = form.AllWordDownCommand->findChild<QToolButton*>();
  ASSERT_NE(down, nullptr);
  for (int click = 0; click < 200 && page.Top() + page.Height() > view.Height(); ++click) {
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(4, 4));
    RunEventsUntil([] { return false; }, 5);
  }
  EXPECT_FLOAT_EQ(page.Top() + page.Height(), view.Height());
  const float bottomThumb = form.AllWordMoveImage->Top();
  EXPECT_GT(bottomThumb, 255 * r);
  const float end = page.Top();
  form.Combo2->SetFocus();
  QWidget* holder = QApplication::focusWidget() ? QApplication::focusWidget() : form.Combo2;
  QTest::keyClick(holder, Qt::Key_Up);
  RunEventsUntil([] { return false; }, 20);
  EXPECT_FLOAT_EQ(page.Top(), std::min(0.0f, end + 500 * r));
  EXPECT_LT(form.AllWordMoveImage->Top(), bottomThumb);
}

}  // namespace
}  // namespace sundrel
