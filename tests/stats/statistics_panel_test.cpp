// The statistics panel: scores, averages, the first day, the rating stars and the ticks around
// opening and closing (fake platform, manual clock).
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <cmath>

#include "media/playback.h"
#include "menus/form2.h"
#include "platform/media/fake_media_player.h"
#include "stats/statistics_panel.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;
using testing::StudySession;
using testing::TimedLesson;

// The two star pictures differ in size, so a star's size tells which one it shows.
constexpr int kLitWidth = 20, kUnlitWidth = 10;

// The side length is what later tells the two stars apart. JPEG is lossy, so colours may shift on
// the way through a file, but the width survives unchanged.
QByteArray Jpeg(int width) {
  QImage image(width, width, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// Either picture can be left out, which is how the missing-picture test gets its two cases. The
// caller owns the folder and hands it on to the session.
std::unique_ptr<ProgramFolder> FolderWithStars(bool lit = true, bool unlit = true) {
  auto folder = std::make_unique<ProgramFolder>();
  if (lit) folder->WriteBytes(QStringLiteral("Bitmap\\Star_1.jpg"), Jpeg(kLitWidth));
  if (unlit) folder->WriteBytes(QStringLiteral("Bitmap\\Star_0.jpg"), Jpeg(kUnlitWidth));
  return folder;
}

// A row as the learner sees it: 'L' lit, 'o' unlit, '-' no picture yet.
std::string Row(Form1& form, int firstStar) {
  std::string row;
  for (int k = 0; k < 5; ++k) {
    const QPixmap& picture = form.IconImage(firstStar + k).Picture();
    // The null test has to come first: a null pixmap has width 0 and would otherwise read as
    // unlit. A picture of any width other than 20 counts as 'o'.
    row += picture.isNull() ? '-' : picture.width() == kLitWidth ? 'L' : 'o';
  }
  return row;
}

// Index of the first star of each row. With five stars to a row they adjoin without gaps: average
// 39 to 43, today 44 to 48, total 49 to 53.
constexpr int kTodayStars = 44, kAverageStars = 39, kTotalStars = 49;

// Filled by position in the tests, so the order of the members matters: {3, 12, 4, 9, 450} is 3
// new sentences, 12 readings, 4 new words, 9 word readings and 450 seconds.
struct Figures {
  int newSentences, readings, newWords, wordReadings;
  double seconds;
};

// Puts figures into the total cells, or into today's.
void Put(StudySession& session, const Figures& f, bool today) {
  // The four counts live in label captions and the seconds in the shared state, so one set of
  // figures has to be written to two places before the panel is opened.
  Form1& form = session.form();
  form.Label1(today ? kNewSentencesToday : kNewSentencesTotal).SetCaption(QString::number(f.newSentences));
  form.Label1(today ? kSentenceReadingsToday : kSentenceReadingsTotal).SetCaption(QString::number(f.readings));
  form.Label1(today ? kNewWordsToday : kNewWordsTotal).SetCaption(QString::number(f.newWords));
  form.Label1(today ? kWordReadingsToday : kWordReadingsTotal).SetCaption(QString::number(f.wordReadings));
  (today ? session.state().TodayStudyTime : session.state().StudyTime) = f.seconds;
}

// Goes through the menu action rather than calling the panel, so the menu's wiring is tested too.
// Each opening also adds a second to the study time, which the figures below allow for.
void OpenFromTheMenu(StudySession& session) { session.app.Form2->HelpTool(4).Action()->trigger(); }

QString Cell(StudySession& session, ElementIndex<elements::Label1> index) { return session.form().Label1(index).Caption(); }

// The totals fit 10 points for a new sentence, 5 for a reading, 2 for a new word, 1 for a word
// reading and 1 per full 10 seconds: 30 + 60 + 8 + 9 + 45 = 152. Part of a 10-second step gives
// nothing, so 95 s scores 9 and 9.9 s scores 0.
TEST(StudyScoreTest, CountsEachFigureByItsWeight) {
  const struct {
    Figures f;
    double score;
  } cases[] = {
      {{3, 12, 4, 9, 450}, 152},   {{10, 30, 5, 12, 600}, 332}, {{0, 0, 0, 0, 95}, 9},
      {{0, 0, 0, 0, 9.9}, 0},      {{1, 0, 0, 0, 0}, 10},
  };
  for (const auto& c : cases) {
    // StudyScore takes the seconds first while Figures keeps them last. The arguments are all
    // plain numbers, so a swapped pair would compile and only show as a wrong score.
    EXPECT_EQ(StudyScore(c.f.seconds, c.f.newSentences, c.f.readings, c.f.newWords, c.f.wordReadings), c.score)
        << c.f.seconds;
  }
}

// Averages of counts drop the fraction: 3 sentences over 4 days show 0, over 2 days 1. Time is
// rounded, a half to even: 450 s over 4 days is 112.5 s, shown as 00:01:52. Without a usable day
// count the average score is -1, a value that lights no star, and the other averages stay blank.
TEST(StatisticsPanelTest, AveragesAndHeadingFollowTheDaysOfUse) {
  struct Case {
    const char* name;
    Loose days;
    QString heading;
    QString averageScore, averageSentences, averageTime;
  };
  // Totals 3 / 12 / 4 / 9 and 449 s (one more second at opening): score 152.
  const Case cases[] = {
      {"day 4", 4, "4天平均", "38", "0", "00:01:52"},
      {"day 2", 2, "2天平均", "76", "1", "00:03:45"},
      {"day 1: the totals", 1, "平均每天", "152", "3", "00:07:30"},
      {"day count 0 (clock set back): nothing divided", 0, "平均每天", "-1", "", ""},
      {"no day count: nothing divided", Loose(), "平均每天", "-1", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case, because opening the panel changes the study time and fills
    // cells that the next case would inherit.
    StudySession session(TimedLesson(2), 2, false, FolderWithStars());
    Put(session, {3, 12, 4, 9, 449}, false);
    // Has to be set before the opening, which works out the averages from it.
    session.state().StudyDate = c.days;
    OpenFromTheMenu(session);
    EXPECT_EQ(Cell(session, kStudyScoreTotal), "152");
    EXPECT_EQ(Cell(session, kAverageHeading), c.heading);
    EXPECT_EQ(Cell(session, kStudyScoreAverage), c.averageScore);
    EXPECT_EQ(Cell(session, kNewSentencesAverage), c.averageSentences);
    EXPECT_EQ(Cell(session, kStudyTimeAverage), c.averageTime);
    EXPECT_TRUE(session.form().Picture7(kStatisticsPanel).Visible());
  }
}

TEST(StatisticsPanelTest, OnTheFirstDayTodayAndTheAverageShowTheTotals) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  // Only the totals are filled in. Whatever today's cells and the averages show afterwards was put
  // there by the opening.
  Put(session, {2, 5, 1, 3, 100}, false);
  session.state().StudyDate = 1;
  OpenFromTheMenu(session);
  // Each row holds today's cell, the average and the total, in that order; the loop compares the
  // first two with the third.
  const Label1 rows[][3] = {{kNewSentencesToday, kNewSentencesAverage, kNewSentencesTotal},
                         {kSentenceReadingsToday, kSentenceReadingsAverage, kSentenceReadingsTotal},
                         {kNewWordsToday, kNewWordsAverage, kNewWordsTotal},
                         {kWordReadingsToday, kWordReadingsAverage, kWordReadingsTotal},
                         {kReadAloudTimeToday, kReadAloudTimeAverage, kReadAloudTimeTotal},
                         {kStudyTimeToday, kStudyTimeAverage, kStudyTimeTotal},
                         {kStudyScoreToday, kStudyScoreAverage, kStudyScoreTotal}};
  for (const auto& row : rows) {
    SCOPED_TRACE(Number(row[2]));
    // Without this check a row of three blank cells would pass as equal.
    EXPECT_FALSE(Cell(session, row[2]).isEmpty());
    EXPECT_EQ(Cell(session, row[0]), Cell(session, row[2]));
    EXPECT_EQ(Cell(session, row[1]), Cell(session, row[2]));
  }
  // The 100 seconds put in and the one that opening adds make 101.
  EXPECT_EQ(Cell(session, kStudyTimeTotal), "00:01:41");
}

// The day is the third, so today's cells are not replaced by the totals. The large totals would
// give a far higher score if they leaked in; today's 94 s become 95 at opening, which is 9 points.
TEST(StatisticsPanelTest, TodaysScoreCountsOnlyTodaysFigures) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  Put(session, {50, 50, 50, 50, 5000}, false);
  Put(session, {0, 0, 0, 0, 94}, true);
  session.state().StudyDate = 3;
  OpenFromTheMenu(session);
  EXPECT_EQ(Cell(session, kStudyScoreToday), "9");
  EXPECT_EQ(Cell(session, kStudyTimeToday), "00:01:35");
}

// The cases sit on and just below the thresholds. The average row starts at 1000 and is full at
// 10000, the score at which the total row lights its first star; its second needs 50000, reached
// here as 25000 a day over 2 days.
TEST(RatingStarsTest, EachRowLightsTheThresholdsItsScoreReaches) {
  struct Case {
    double averageScore;  // the total is this times the days
    int days;
    const char* average;
    const char* total;
  };
  const Case cases[] = {
      {999, 1, "ooooo", "ooooo"},  {1000, 1, "Loooo", "ooooo"}, {1999, 1, "Loooo", "ooooo"},
      {2000, 1, "LLooo", "ooooo"}, {5000, 1, "LLLLo", "ooooo"}, {9999, 1, "LLLLo", "ooooo"},
      {10000, 1, "LLLLL", "Loooo"}, {25000, 2, "LLLLL", "LLooo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.averageScore);
    StudySession session(TimedLesson(2), 2, false, FolderWithStars());
    // The score from new sentences alone (10 each), one second of study time less the tick.
    const double total = c.averageScore * c.days;
    // For 1999 this gives 199 sentences, or 1990 points, and 89 seconds, which the opening raises
    // to 90 for the last 9 points. For a multiple of 10 the seconds start at -1 and the opening
    // brings them to 0.
    Put(session, {static_cast<int>(total / 10), 0, 0, 0, std::fmod(total, 10) * 10 - 1}, false);
    session.state().StudyDate = c.days;
    OpenFromTheMenu(session);
    EXPECT_EQ(Row(session.form(), kAverageStars), c.average) << Cell(session, kStudyScoreAverage).toStdString();
    EXPECT_EQ(Row(session.form(), kTotalStars), c.total);
  }
}

TEST(RatingStarsTest, AFallingScoreTurnsStarsOffAndANegativeOneLeavesTheRow) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  Form1& form = session.form();
  // A panel of the test's own on the same app, so StudyStar can run on captions set by hand;
  // opening the panel would work them out anew.
  StatisticsPanel panel(session.app);
  form.Label1(kStudyScoreToday).SetCaption("3000");
  form.Label1(kStudyScoreAverage).SetCaption("-1");
  form.Label1(kStudyScoreTotal).SetCaption("abc");
  panel.StudyStar();
  EXPECT_EQ(Row(form, kTodayStars), "LLLoo");
  EXPECT_EQ(Row(form, kAverageStars), "-----") << "a negative score passes no test";
  EXPECT_EQ(Row(form, kTotalStars), "ooooo") << "no number reads as 0";
  form.Label1(kStudyScoreToday).SetCaption("1500");
  form.Label1(kStudyScoreAverage).SetCaption("999.5");
  // The second rating draws over the first: today's row falls from three lit stars to one, so
  // stars no longer earned are switched off and not just left as they were.
  panel.StudyStar();
  EXPECT_EQ(Row(form, kTodayStars), "Loooo");
  EXPECT_EQ(Row(form, kAverageStars), "ooooo") << "just below a threshold does not reach it";
}

// The rows are rated in the order average, today, total, and the first picture that can't be
// loaded ends the rating. With the lit star missing the average row is still all unlit, so unlit
// pictures go on before a star is lit. With the unlit one missing no star gets a picture.
TEST(RatingStarsTest, AMissingPictureStopsTheRatingWithoutHarm) {
  struct Case {
    const char* name;
    bool lit, unlit;
    const char* average;
    const char* today;
    const char* total;
  };
  // Average 1000 (rated first), today 2000, total 60000.
  const Case cases[] = {
      {"lit star missing", false, true, "ooooo", "-----", "-----"},
      {"unlit star missing", true, false, "-----", "-----", "-----"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(2), 2, false, FolderWithStars(c.lit, c.unlit));
    Form1& form = session.form();
    form.Label1(kStudyScoreAverage).SetCaption("1000");
    form.Label1(kStudyScoreToday).SetCaption("2000");
    form.Label1(kStudyScoreTotal).SetCaption("60000");
    // The call has to return normally: a failure that escaped StudyStar would end the test here.
    StatisticsPanel(session.app).StudyStar();
    EXPECT_EQ(Row(form, kAverageStars), c.average);
    EXPECT_EQ(Row(form, kTodayStars), c.today);
    EXPECT_EQ(Row(form, kTotalStars), c.total);
  }
}

TEST(RatingStarsTest, TheTipShowsTheStarsScoreBelowItAndTheFrameHidesIt) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  Form1& form = session.form();
  OpenFromTheMenu(session);
  // The thresholds differ by row: 39 is the first star of the average, 48 the last of today, 50
  // and 53 the second and the last of the total.
  const struct {
    int star;
    const char* text;
  } stars[] = {{39, ">=1000分"}, {48, ">=10000分"}, {50, ">=50000分"}, {53, ">=1000000分"}};
  for (const auto& s : stars) {
    // The signal is emitted directly with the star's own index, so no real pointer is needed.
    emit form.IconImage(s.star).MouseMove(s.star, 0, 0, 10, 10);
    EXPECT_TRUE(form.Picture7(kStarTip).Visible());
    EXPECT_EQ(Cell(session, kStarTipText), QString::fromUtf8(s.text));
    const Image& icon = form.IconImage(s.star);
    const float r = session.state().DpiRatio;
    EXPECT_FLOAT_EQ(form.Picture7(kStarTip).Left(), icon.Left() + 150 * r);
    // The offsets grow with DpiRatio, and the frame's own Top is added to the star's, so the tip
    // follows the frame if that is moved.
    EXPECT_FLOAT_EQ(form.Picture7(kStarTip).Top(), icon.Top() + icon.Height() + 30 * r + form.Frame1(kRatingFrame).Top());
    // The tip is as wide as its text label plus a margin, so longer scores get a wider tip.
    EXPECT_FLOAT_EQ(form.Picture7(kStarTip).Width(), form.Label1(kStarTipText).Width() + 138 * r);
  }
  emit form.Frame1(kRatingFrame).MouseMove(Number(kRatingFrame), 0, 0, 10, 10);
  EXPECT_FALSE(form.Picture7(kStarTip).Visible());
}

TEST(StatisticsPanelTest, OpeningCountsOneSecondAndStopsBothTicks) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  Form1& form = session.form();
  SharedState& s = session.state();
  s.StudyTime = 10;
  s.SpokenTime = 20;
  // Playback runs before the opening so that the pause checked below is a change made by the
  // panel.
  session.Player().play();
  OpenFromTheMenu(session);
  EXPECT_EQ(s.StudyTime, 11);
  EXPECT_EQ(s.SpokenTime, 21);
  EXPECT_EQ(Cell(session, kReadAloudTimeTotal), "00:00:21");
  EXPECT_FALSE(form.Timer25[Form1::kStudySecond]->enabled());
  EXPECT_FALSE(form.Timer25[Form1::kReadAloudSecond]->enabled());
  EXPECT_EQ(session.Player().state(), PlayState::Paused);
  // Three seconds on the manual clock leave the study time alone: the tick has really stopped, not
  // only reported itself disabled.
  session.Advance(3000);
  EXPECT_EQ(s.StudyTime, 11);
  OpenFromTheMenu(session);  // again while open: one more second each
  EXPECT_EQ(s.StudyTime, 12);
}

// The read-aloud tick restarts only if something is playing when the panel closes, and the study
// tick only if the main window is active.
TEST(StatisticsPanelTest, ClosingRestartsOnlyTheTicksThatHaveSomethingToCount) {
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "a recording plays" : "nothing plays");
    StudySession session(TimedLesson(2), 2, false, FolderWithStars());
    Form1& form = session.form();
    OpenFromTheMenu(session);
    // Has to follow the opening, which pauses the player.
    if (playing) session.Player().play();
    // Both buttons close the panel. The second is clicked when it is already hidden, so closing
    // twice must leave the ticks in the same state.
    for (int button : {26, 27}) {
      emit form.Command12(button).Click(button);
      EXPECT_FALSE(form.Picture7(kStatisticsPanel).Visible());
      EXPECT_EQ(form.Timer25[Form1::kReadAloudSecond]->enabled(), playing);
      // Offscreen the main window is never the active window.
      EXPECT_FALSE(form.Timer25[Form1::kStudySecond]->enabled());
    }
  }
}

TEST(StatisticsPanelTest, TheRuleAgreesWithTheScore) {
  StudySession session(TimedLesson(2), 2, false, FolderWithStars());
  OpenFromTheMenu(session);
  // Drops whatever was logged up to here, so the count of one below covers this click alone.
  session.platform.dialogs.ClearLog();
  emit session.form().Command12(28).Click(28);
  // An assertion that stops the test, because front() on an empty log would be undefined.
  ASSERT_EQ(session.platform.dialogs.Log().size(), 1u);
  const auto& shown = session.platform.dialogs.Log().front();
  EXPECT_EQ(shown.title, QStringLiteral("计分标准"));
  EXPECT_EQ(shown.Icon(), vbInformation);
  // One point per 10 seconds is 6 per minute.
  EXPECT_TRUE(shown.prompt.contains(QStringLiteral("学习时间（分钟）×6")));
  EXPECT_TRUE(shown.prompt.contains(QStringLiteral("\r\n注意：句子和单词至少需要朗读一次才可计分")));
  EXPECT_TRUE(session.form().Picture7(kStatisticsPanel).Visible());
}

}  // namespace
}  // namespace sundrel
