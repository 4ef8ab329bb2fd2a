// The running program on a copy of the sample folder with the real players: choices made in the
// menus before the exit button are shown again by the menus of the next start, sentence study
// reads as often and pauses as long as was chosen, and the fonts, page colour and exercise options
// come back on the panels and in the menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <cmath>

#include "app/app.h"
#include "app/qt_platform.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/control.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "stats/statistics.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

QList<int> Marked(ControlArray<MenuItem>& items) {
  QList<int> marked;
  for (MenuItem* item : items.Elements()) {
    if (item->Checked()) marked.append(item->Index());
  }
  return marked;
}

TEST(RestoredChoicesEndToEnd, TheMenusShowTheChoicesOfTheLastRunAndTheStudyFollowsThem) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  ScriptedDialogs dialogs;  // answers the notice of the read-aloud switch
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
    Form2& m = *app.Form2;
    m.SenModeReadSet(4).Action()->trigger();  // "5次"
    m.SenReadTimeSet(12).Action()->trigger();  // "2.0句长"
    m.bjk(2).Action()->trigger();              // "开启中文朗读"
    m.SenReadSet(0).Action()->trigger();       // the sample goes on by itself; this run steps by hand
    ASSERT_EQ(m.bjk(2).Caption(), QString::fromUtf8("关闭中文朗读"));
    // "跳转下一课" and "第3笔记本" as their own clicks will set them.
    app.state.TM10 = 2;
    app.state.NoteBookIndex = 3;
    app.Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form2& m = *app.Form2;
  EXPECT_EQ(Marked(m.SenModeReadSet), QList<int>({4}));
  EXPECT_EQ(Marked(m.SenReadTimeSet), QList<int>({12})) << "marked when the first sentence was shown";
  EXPECT_EQ(Marked(m.ReadEnd), QList<int>({2}));
  EXPECT_EQ(Marked(m.SenReadSet), QList<int>({0}));
  EXPECT_EQ(m.bjk(2).Caption(), QString::fromUtf8("关闭中文朗读"));
  EXPECT_EQ(Marked(m.CurrentNoteIndex), QList<int>({2}));
  ASSERT_EQ(s.SenReadCount, 5);
  ASSERT_GT(s.ReadInterval, 0);
  const int pauseMs = static_cast<int>(std::nearbyint(2 * s.ReadInterval));
  EXPECT_EQ(app.Form1->Timer3->interval(), pauseMs);

  MediaPlayer& player = app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 10000));
  const int first = s.f;
  const double spoken = app.stats().SpokenNum;
  QElapsedTimer clock;
  clock.start();
  app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(RunEventsUntil([&] { return app.stats().SpokenNum - spoken >= 5; }, 120000));
  // Four pauses lie between the five readings.
  EXPECT_GE(clock.elapsed(), 4 * pauseMs);
  // The fifth reading ends the repetition: no sixth one follows a pause.
  RunEventsUntil([] { return false; }, pauseMs + 1000);
  EXPECT_EQ(app.stats().SpokenNum - spoken, 5);
  EXPECT_EQ(s.f, first) << "the sentence moves on by hand only";
}

// The sentence font, the page colour theme and the dictation and word-browse options chosen
// before the exit button are what the next start shows.
TEST(RestoredDisplayEndToEnd, TheFontThemeAndExerciseOptionsOfTheLastRunAreShownAgain) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  ScriptedDialogs dialogs;
  const qint32 standard = RGB(199, 237, 204);  // "护眼色（标准）"
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
    Form1& f = *app.Form1;
    Form2& m = *app.Form2;
    // The choices as their menu commands make them: the font menu sets the master, the theme the
    // page and what takes its colour, the dictation and word-browse menus their variables.
    f.SenWordLabel(0).SetFontName(QStringLiteral("Liberation Serif"));
    f.SenWordLabel(0).SetFontSize(22);
    f.AllWordTextPicture->SetBackColor(standard);
    m.dml();
    app.state.WriteTestMode = 1;
    app.state.SetFraction = 90;
    app.state.CueOrderMode = 2;
    app.state.WordAutoMode = false;
    f.ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form1& f = *app.Form1;
  Form2& m = *app.Form2;
  // The sentence panel's words carry the font.
  ASSERT_GE(s.SenWordCount, 1);
  for (int i = 1; i <= s.SenWordCount; ++i) {
    EXPECT_EQ(f.SenWordLabel(i).FontName(), QStringLiteral("Liberation Serif")) << i;
    EXPECT_FLOAT_EQ(f.SenWordLabel(i).FontSize(), 22) << i;
  }
  EXPECT_EQ(QFontInfo(ToQFont(f.SenWordLabel(1).Font())).family(), QStringLiteral("Liberation Serif"));
  // The page and the panels on it take the colour; the theme is ticked.
  EXPECT_EQ(f.AllWordTextPicture->BackColor(), standard);
  EXPECT_EQ(f.TextPicture->BackColor(), standard);
  EXPECT_EQ(f.SenNoteText->BackColor(), standard);
  EXPECT_EQ(Marked(m.BackColorSet), QList<int>({2}));
  // The menus carry the marks; the test-only items show.
  EXPECT_EQ(Marked(m.PenStudySet), QList<int>({1}));
  EXPECT_EQ(Marked(m.WriteFraSet), QList<int>({3}));
  EXPECT_EQ(Marked(m.SetPass), QList<int>({3}));
  EXPECT_EQ(Marked(m.CueOrderNum), QList<int>({1}));
  EXPECT_EQ(Marked(m.RecordModeSet), QList<int>({0}));
  EXPECT_EQ(m.WordLate->Caption(), QString::fromUtf8("点出词义"));
  for (const char* item : {"WriteSet0", "LookResults", "SetBackPass"})
    EXPECT_TRUE(m.findChild<MenuItem*>(QLatin1String(item))->Visible()) << item;
  EXPECT_FALSE(m.OpenAutoCue->Visible());
  EXPECT_TRUE(app.AudioRecorder.IsLoaded()) << "manual word browsing uses the recorder";
}

}  // namespace
}  // namespace sundrel
