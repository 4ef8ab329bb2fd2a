// The full-text font steps on a real X screen (Xvfb, run by CTest) on a copy of the sample folder:
// the full-text page at the start font, after two larger steps and after two smaller ones. Each
// view is saved as a screenshot beside the test and checked: the page's tokens and Chinese lines
// and the text-recall rows do not overlap, the new-word list's columns line up, and the pictures
// stay. Without an X screen (the offscreen run of the suite) the test skips.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/app.h"
#include "app/qt_platform.h"
#include "modes/study_mode.h"
#include "support/program_folder.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

bool Overlap(const DrawnLabel& a, const DrawnLabel& b) {
  // A twip of slack: neighbours on a line touch.
  return a.Left() < b.Left() + b.Width() - 1 && b.Left() < a.Left() + a.Width() - 1 &&
         a.Top() < b.Top() + b.Height() - 1 && b.Top() < a.Top() + a.Height() - 1;
}

float Bottom(const DrawnLabel& label) { return label.Top() + label.Height(); }

void CheckView(App& app, const QString& shot) {
  Form1& form = *app.Form1;
  const SharedState& s = app.state;
  for (int i = 0; i < 20; ++i) QTest::qWait(25);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(shot)) << shot.toStdString();
  // The page: no shown token or Chinese line over another.
  std::vector<const DrawnLabel*> shown;
  for (int i = 1; i <= s.AllWordCount; ++i)
    if (form.AllWordTextLabel(i).Visible() && !form.AllWordTextLabel(i).Caption().trimmed().isEmpty())
      shown.push_back(&form.AllWordTextLabel(i));
  for (int n = 1; n <= s.AllSenCount; ++n)
    if (form.AllChineseLabel(n).Visible()) shown.push_back(&form.AllChineseLabel(n));
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_FALSE(Overlap(*shown[a], *shown[b]))
          << shown[a]->Name().toStdString() << shown[a]->Index() << " over " << shown[b]->Name().toStdString()
          << shown[b]->Index();
  // The text-recall rows top to bottom.
  for (int n = 1; n <= s.AllSenCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_GE(form.ChineseTextLabel(n).Top(), Bottom(form.EnglishTextLabel(n)));
    if (n > 1) {
      EXPECT_GE(form.EnglishTextLabel(n).Top(), Bottom(form.ChineseTextLabel(n - 1)));
    }
  }
  // The list's columns in line, each right of the one before.
  for (int j = 1; j <= s.NewWordRowCount; ++j) {
    SCOPED_TRACE(j);
    EXPECT_FLOAT_EQ(form.WordPronLabel(j).Left(), form.WordPronLabel(1).Left());
    EXPECT_FLOAT_EQ(form.WordChineseLabel(j).Left(), form.WordChineseLabel(1).Left());
    EXPECT_FLOAT_EQ(form.WordAddImage(j).Left(), form.WordAddImage(1).Left());
    EXPECT_LE(form.WordEnglishLabel(j).Left() + form.WordEnglishLabel(j).Width(), form.WordPronLabel(j).Left());
    EXPECT_LE(form.WordPronLabel(j).Left() + form.WordPronLabel(j).Width(), form.WordChineseLabel(j).Left());
    EXPECT_FALSE(form.WordReadImage(j).Picture().isNull());
  }
  EXPECT_FALSE(form.AllChineseCheckImage->Picture().isNull());
  EXPECT_FALSE(form.HornImage(1).Picture().isNull());
}

TEST(FontSteppingOnScreen, TheFullTextPageStaysInOrderThroughTwoStepsEachWay) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  QTest::mouseClick(&form.TabImage(ModeNumber(StudyMode::FullText)), Qt::LeftButton, {}, QPoint(10, 6));
  ASSERT_EQ(app.state.ModeIndex, StudyMode::FullText);
  ASSERT_GT(app.state.AllSenCount, 1);
  FontStepping steps(app);
  {
    SCOPED_TRACE("start font");
    CheckView(app, QStringLiteral("font_steps_start.png"));
  }
  steps.AllSetFontBig();
  steps.AllSetFontBig();
  {
    SCOPED_TRACE("two steps larger");
    CheckView(app, QStringLiteral("font_steps_larger.png"));
  }
  steps.AllSetFontSmall();
  steps.AllSetFontSmall();
  {
    SCOPED_TRACE("two steps smaller");
    CheckView(app, QStringLiteral("font_steps_back.png"));
  }
}

}  // namespace
}  // namespace sundrel
