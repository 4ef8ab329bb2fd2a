// Mini mode end to end on a real X screen (Xvfb, run by CTest) on a copy of the sample folder with
// the real Qt backends: a click on "迷你模式" shrinks the window to the strip above the other
// windows, two steps to the next sentence lay the strip out again, a right click on a word shows
// the word card, and the close button gives back the window's bounds and mode with the topmost
// state off. Screenshots of the strip are saved beside the test. Without an X screen it skips.
//
// The topmost state holds on X11 only; the window manager decides whether it is honoured there.
#include <QGuiApplication>
#include <QScreen>
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

void Settle() {
  for (int i = 0; i < 20; ++i) QTest::qWait(25);
}

void Shoot(const QString& file) {
  Settle();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file)) << file.toStdString();
}

// The strip shows the current sentence's tokens edge to edge from 137r.
void CheckStripFollowsSentence(Form1& f, const SharedState& s) {
  const int n = s.SenWordCount;
  ASSERT_GT(n, 0);
  EXPECT_FLOAT_EQ(f.MiniEnglishTextLabel(1).Left(), 137 * s.DpiRatio);
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(f.MiniEnglishTextLabel(i).Caption(), f.SenWordLabel(i).Caption()) << i;
    EXPECT_TRUE(f.MiniEnglishTextLabel(i).Visible()) << i;
  }
  EXPECT_FLOAT_EQ(f.Width(), f.MiniModePicture->Width());
  EXPECT_FLOAT_EQ(f.Height(), f.MiniModePicture->Height());
}

TEST(MiniModeOnScreen, TheStripFollowsTheSentenceShowsTheCardAndGivesTheWindowBack) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  // A menu popped up by a stray release would wait for a person: the tests record it instead.
  std::vector<QString> popups;
  SetPopupHook([&popups](MenuItem& menu, const QPoint&) { popups.push_back(menu.Name()); });
  Form1& f = *app.Form1;
  SharedState& s = app.state;
  Settle();
  const QRect bounds = f.geometry();
  const StudyMode mode = s.ModeIndex;
  ASSERT_NE(mode, StudyMode::Mini);

  // "迷你模式", in the top-right strip beside the title buttons, is reachable by the mouse.
  ASSERT_TRUE(f.MiniLabel);
  ASSERT_TRUE(f.MiniLabel->isVisible());
  QTest::mouseClick(f.MiniLabel, Qt::LeftButton);
  Settle();
  EXPECT_EQ(s.ModeIndex, StudyMode::Mini);
  EXPECT_TRUE(f.TopMost());
  EXPECT_TRUE(f.MiniModePicture->isVisible());
  CheckStripFollowsSentence(f, s);
  Shoot(QStringLiteral("mini_mode_entered.png"));

  // Two sentences on: the strip follows each.
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(step);
    const int before = s.f;
    app.Form2->MiniNext_Click();
    Settle();
    EXPECT_EQ(s.f, before + 1);
    CheckStripFollowsSentence(f, s);
  }

  // A right click on the first word shows its card.
  int word = 0;
  for (int i = 1; i <= s.SenWordCount && !word; ++i) {
    if (f.SenWordLabel(i).MousePointer() == vbCustom) word = i;
  }
  ASSERT_GT(word, 0);
  QTest::mouseClick(f.MiniModePicture, Qt::RightButton, {}, testing::MiddleOf(f.MiniEnglishTextLabel(word)));
  Settle();
  EXPECT_EQ(s.SenCurrentWord, word);
  WordPictureForm* card = app.wordCard().Window.IfLoaded();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->isVisible());
  EXPECT_TRUE(popups.empty());
  Shoot(QStringLiteral("mini_mode_word_card.png"));

  // The close button: the old bounds and mode, topmost off, the word views still return to mini mode.
  QAbstractButton* close = testing::ReachableButton(&f.Command12(2));
  ASSERT_TRUE(close);
  QTest::mouseClick(close, Qt::LeftButton);
  Settle();
  EXPECT_EQ(s.ModeIndex, mode);
  EXPECT_FALSE(f.TopMost());
  EXPECT_FALSE(f.MiniModePicture->isVisible());
  EXPECT_FALSE(card->isVisible());
  EXPECT_EQ(f.geometry(), bounds);
  EXPECT_EQ(s.TabModeIndex, StudyMode::Mini);
  Shoot(QStringLiteral("mini_mode_left.png"));
  SetPopupHook(nullptr);
}

}  // namespace
}  // namespace sundrel
