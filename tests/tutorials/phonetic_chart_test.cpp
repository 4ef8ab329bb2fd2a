// The phonetic-symbol chart on the fake platform: its 48 areas and their files, the sound played on
// the word player of the engine chosen at the click, the press frame, and what the end of a
// symbol's sound does not do.
#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "support/study_fixture.h"
#include "tutorials/form19.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;
using Call = PlayerCall;

// Valid only for players of a session, which runs on the fake platform.
FakeMediaPlayer& Fake(MediaPlayer& player) { return static_cast<FakeMediaPlayer&>(player); }

// Goes through the menu action, as a user does, and needs the chart to be loaded when trigger()
// returns.
Form19& OpenChart(StudySession& session) {
  session.app.Form2->HelpTool(2).Action()->trigger();
  return *session.app.Form19.IfLoaded();
}

// Areas count from 1 to 48. Areas 35 and 37 share a file, and the numbers just outside, 0 and 49,
// give an empty path.
TEST(PhoneticTableTest, FortyEightAreasPlayFortySevenFiles) {
  const struct {
    int area;
    const char* path;
  } cases[] = {{1, "\\SETTING\\Sound\\pron\\p.mp3"},   {9, "\\SETTING\\Sound\\pron\\tss.mp3"},
               {35, "\\SETTING\\Sound\\pron\\e-sound.mp3"}, {37, "\\SETTING\\Sound\\pron\\e-sound.mp3"},
               {48, "\\SETTING\\Sound\\pron\\uer.mp3"},  {0, ""}, {49, ""}};
  for (const auto& c : cases) EXPECT_EQ(PhoneticSoundPath(c.area), QString::fromLatin1(c.path)) << c.area;
  QSet<QString> files;
  // The set drops repeated paths, so 47 entries from 48 areas mean that exactly one area repeats
  // another's file.
  for (int i = 1; i <= kPhoneticAreaCount; ++i) files.insert(PhoneticSoundPath(i));
  EXPECT_EQ(files.size(), 47);
  // Row 8 is wider; areas stay inside the window and apart from each other.
  EXPECT_EQ(PhoneticAreaWidth(40), 570);
  EXPECT_EQ(PhoneticAreaWidth(41), 585);
  for (int i = 1; i <= kPhoneticAreaCount; ++i) {
    // The table counts from 0 and the areas from 1, hence i - 1.
    const PhoneticArea& a = PhoneticSoundTable()[static_cast<std::size_t>(i - 1)];
    const QRectF area(a.left, a.top, PhoneticAreaWidth(i), kPhoneticAreaHeight);
    EXPECT_TRUE(QRectF(0, 0, 8160, 7185).contains(area)) << i;
    // Starting at i + 1 compares each pair once and no area with itself. Areas that merely touch
    // along an edge do not intersect for QRectF.
    for (int j = i + 1; j <= kPhoneticAreaCount; ++j) {
      const PhoneticArea& b = PhoneticSoundTable()[static_cast<std::size_t>(j - 1)];
      EXPECT_FALSE(area.intersects(QRectF(b.left, b.top, PhoneticAreaWidth(j), kPhoneticAreaHeight))) << i << " " << j;
    }
  }
}

TEST(PhoneticChartTest, AClickPlaysOnTheWordPlayerOfTheEngineChosenThen) {
  StudySession session(TimedLesson(2));
  Form19& chart = OpenChart(session);
  EXPECT_EQ(chart.parentWidget(), &session.form());
  Playback& media = session.app.media();
  FakeMediaPlayer& defaultWord = Fake(media.WindowsMediaPlayer2());
  FakeMediaPlayer& backupWord = Fake(media.MMControl3());
  FakeMediaPlayer& lesson = session.Player();
  // The lesson must be playing before the chart is used, or its state at the end would prove
  // nothing. The lists are cleared afterwards, so that what they hold later comes from the chart's
  // clicks.
  lesson.play();
  defaultWord.clearCalls();
  backupWord.clearCalls();
  lesson.clearCalls();
  const QString folder = session.folder->Path();

  // The table's path has backslashes and no folder; the player receives it with slashes and the
  // program folder in front.
  chart.Image1_Click(9);
  EXPECT_EQ(defaultWord.calls(), (QList<Call>{Call::Open(folder + "/SETTING/Sound/pron/tss.mp3"), Call::SetPosition(0)}))
      << "the source and position 0; the player starts it by itself";
  EXPECT_TRUE(backupWord.calls().isEmpty());

  // The engine is read at each click.
  session.form().Option3->SetValue(true);
  defaultWord.clearCalls();
  // The two engines are driven differently: the backup player gets an empty source, the file and
  // then an explicit play, while the default one got its source and a position but no play.
  chart.Image1_Click(48);
  EXPECT_EQ(backupWord.calls(),
            (QList<Call>{Call::Open({}), Call::Open(folder + "/SETTING/Sound/pron/uer.mp3"), Call::Play()}));
  EXPECT_TRUE(defaultWord.calls().isEmpty());

  // An index outside the table plays the sound chosen last again.
  backupWord.clearCalls();
  // Area 0 has no path of its own, so the file of area 48 is opened again, with the same three
  // calls.
  chart.Image1_Click(0);
  EXPECT_EQ(backupWord.calls(),
            (QList<Call>{Call::Open({}), Call::Open(folder + "/SETTING/Sound/pron/uer.mp3"), Call::Play()}));
  EXPECT_TRUE(lesson.calls().isEmpty()) << "the lesson's own playback goes on";
  EXPECT_EQ(lesson.state(), PlayState::Playing);
}

// Runs three modes on both engines, six sessions in all, with the word-reading switches on. It
// compares counters and timers from before the symbol with those after it, so a symbol's end
// treated as a word's end would show as a difference.
TEST(PhoneticChartTest, TheEndOfASymbolIsNoWordRead) {
  for (const int mode : {int(StudyMode::WordBrowsing), int(StudyMode::ByEar), int(StudyMode::SentenceFillIn)}) {
    for (const bool backup : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << (backup ? " backup" : " default"));
      StudySession session(TimedLesson(2), mode, backup);
      Form1& form = session.form();
      session.app.Form2->ReadWordSen->SetChecked(true);
      session.app.Form2->CueWordPlay->SetChecked(true);
      session.state().ClickWordRead = true;
      // Lets the session run a little first, so that the values kept below are taken after
      // start-up has settled.
      session.Advance(100);
      Playback& media = session.app.media();
      FakeMediaPlayer& word = Fake(backup ? media.MMControl3() : media.WindowsMediaPlayer2());
      word.setDurationMs(300);
      FakeMediaPlayer& lesson = session.Player();
      lesson.clearCalls();
      const QString readings = form.Label1(elements::kWordReadingsTotal).Caption();
      const int loopInterval = form.Timer25[Form1::kByEarWordLoop]->interval();

      OpenChart(session).Image1_Click(1);
      // Twice the 300 ms the symbol lasts: it reaches its end halfway, and whatever that end might
      // set off has another 300 ms to happen.
      session.Advance(600);
      // Guards the checks that follow, which would also hold if the symbol had never finished.
      EXPECT_EQ(word.status(), MediaStatus::Ended) << "the symbol has played to its end";
      EXPECT_EQ(form.Label1(elements::kWordReadingsTotal).Caption(), readings);
      EXPECT_FALSE(form.Timer25[Form1::kNextWordReading]->enabled());
      EXPECT_EQ(form.Timer25[Form1::kByEarWordLoop]->interval(), loopInterval);
      EXPECT_FALSE(form.Timer25[Form1::kByEarWordLoop]->enabled());
      // The calls were cleared before the symbol was clicked, so one play here would be a sentence
      // started since.
      EXPECT_EQ(lesson.count(Call::Kind::Play), 0) << "no sentence read after it";
    }
  }
}

TEST(PhoneticChartTest, APressShowsTheFrameOverItsAreaUntilTheRelease) {
  for (const int dpi : {96, 120}) {
    SCOPED_TRACE(dpi);
    StudySession session({});
    // The chart is scaled when it opens, so the screen's value has to be there first. At 120 the
    // factor is 0.8 and the width of 8160 becomes 6528.
    session.platform.setScreenDpi(dpi);
    Form19& chart = OpenChart(session);
    const float r = dpi == 96 ? 1.0f : 0.8f;
    EXPECT_FLOAT_EQ(chart.Width(), 8160 * r);
    EXPECT_FALSE(chart.Shape1->Visible());
    EXPECT_FLOAT_EQ(chart.Shape1->Width(), 570 * r);
    EXPECT_FLOAT_EQ(chart.Shape1->Height(), 540 * r);
    // The first, a middle and the last area. Area 48 lies in the wider row, so its image is 585
    // wide before scaling, while the frame was checked at 570.
    for (const int area : {1, 21, 48}) {
      SCOPED_TRACE(area);
      const PhoneticArea& a = PhoneticSoundTable()[static_cast<std::size_t>(area - 1)];
      Image& image = chart.Image1(area);
      EXPECT_FLOAT_EQ(image.Left(), a.left * r);
      EXPECT_FLOAT_EQ(image.Top(), a.top * r);
      EXPECT_FLOAT_EQ(image.Width(), PhoneticAreaWidth(area) * r);
      EXPECT_EQ(image.MousePointer(), vbCustom) << "the hand";
      chart.Show();
      // A right-button press and release: the frame shows and hides, nothing plays.
      const QPoint middle = image.rect().center();
      QTest::mousePress(&image, Qt::RightButton, {}, middle);
      EXPECT_TRUE(chart.Shape1->Visible());
      // The frame is one shape shared by all areas; the press moves it to the pressed area's
      // corner, which is why its place is checked anew for each.
      EXPECT_FLOAT_EQ(chart.Shape1->Left(), a.left * r);
      EXPECT_FLOAT_EQ(chart.Shape1->Top(), a.top * r);
      QTest::mouseRelease(&image, Qt::RightButton, {}, middle);
      EXPECT_FALSE(chart.Shape1->Visible());
    }
    // A left click plays after the release.
    FakeMediaPlayer& word = Fake(session.app.media().WindowsMediaPlayer2());
    // Makes the first recorded call the one that this click causes.
    word.clearCalls();
    QTest::mouseClick(&chart.Image1(2), Qt::LeftButton, {}, chart.Image1(2).rect().center());
    EXPECT_FALSE(chart.Shape1->Visible());
    ASSERT_FALSE(word.calls().isEmpty());
    EXPECT_TRUE(word.calls()[0].source.endsWith("/SETTING/Sound/pron/t.mp3"));
  }
}

TEST(PhoneticChartTest, AnotherOpenerShowsTheSameChart) {
  StudySession session({});
  Form19& chart = OpenChart(session);
  // A position of the test's own choosing: a chart loaded anew would not stand there. Together
  // with the address compared below, it shows that the second opener reuses the window.
  chart.Move(300, 450);
  session.app.commands().Label1_Click(143);  // the phonetic line of word browsing
  EXPECT_EQ(session.app.Form19.IfLoaded(), &chart);
  EXPECT_EQ(chart.Left(), 300);
  EXPECT_FLOAT_EQ(chart.Width(), 8160);
}

}  // namespace
}  // namespace sundrel
