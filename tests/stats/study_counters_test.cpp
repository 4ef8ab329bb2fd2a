// The study counters: readings heard to their end, new sentences and words in the study logs,
// the one-second ticks and the text form of durations.
#include <gtest/gtest.h>

#include "app/settings_slots.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "stats/statistics.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::StudySession;
using testing::TimedLesson;

// Hours don't wrap at a day and grow past two digits: 360000 s is 100:00:00. Rounding comes before
// the split, so 59.5 s carries into the minute, and 60.5 s goes down to 60.
TEST(StudyCountersTest, DurationTextIsHoursMinutesSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},      {59, "00:00:59"},      {61, "00:01:01"},      {75, "00:01:15"},
      {3600, "01:00:00"},   {3661, "01:01:01"},    {86399, "23:59:59"},   {360000, "100:00:00"},
      {400000, "111:06:40"}, {59.5, "00:01:00"},  // a fraction is rounded first, a half to even
      {60.5, "00:01:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(DurationText(c.seconds), c.text) << c.seconds;
}

// A key counts as known only with a star on both sides, so "12" is new to "*123*", and "123" is
// new to "*1*23*" although its digits are all there. A new key goes to the end with a closing
// star.
TEST(StudyCountersTest, AKeyIsAddedOnlyWhenItIsNotBetweenTwoStars) {
  const struct {
    const char* log;
    const char* key;
    bool added;
    const char* after;
  } cases[] = {
      {"*", "123", true, "*123*"},
      {"*123*", "123", false, "*123*"},  // node 12 sentence 3 and node 1 sentence 23 are one key
      {"*123*45*", "45", false, "*123*45*"},
      {"*123*", "12", true, "*123*12*"},  // a part of a key is not the key
      {"*123*", "23", true, "*123*23*"},
      {"*1*23*", "123", true, "*1*23*123*"},
      {"", "74", true, "*74*"},  // an empty log is the log with no keys
      {"*hello*", "Hello", true, "*hello*Hello*"},  // words are compared exactly
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.log << " + " << c.key);
    QString log = QString::fromLatin1(c.log);
    // The log is changed in place and the result says whether the key was added; the callers'
    // new-sentence and new-word counts depend on that difference.
    EXPECT_EQ(AddStudyLogKey(log, QString::fromLatin1(c.key)), c.added);
    EXPECT_EQ(log, QString::fromLatin1(c.after));
    // A log with n keys has n + 1 stars, so one less than the stars is the number of keys.
    EXPECT_EQ(log.count(u'*') - 1, QString::fromLatin1(c.after).count(u'*') - 1);
  }
}

// Sentence study of a five-sentence lesson at tree node 7 with the study log "*": the learner
// plays sentence 4 and the watch counts what reaches the end.
struct CountingSession {
  // Node 7 and sentence 4 make the key "74" that the tests look for in the log.
  CountingSession() : session(TimedLesson(5), StudyMode::SentenceStudy) {
    SharedState& s = session.state();
    s.NodeIndex = 7;
    // One play command reads the sentence twice, so readings and new sentences come out as
    // different numbers.
    s.SenReadCount = 2;
    s.PlayMode = 0;  // manual next sentence: the sentence stays
    s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
    session.SetLesson(TimedLesson(5), 4);
  }
  QString Caption(ElementIndex<elements::Label1> element) { return session.form().Label1(element).Caption(); }

  StudySession session;
};

// Each reading that reaches its end raises the reading count, while the key and the new-sentence
// count change only the first time: 2 readings and 1 key after the first command, 4 and still 1
// after the second.
TEST(StudyCountersTest, SentenceHeardToItsEndCountsEveryReadingAndTheKeyOnce) {
  CountingSession c;
  SharedState& s = c.session.state();
  ASSERT_EQ(s.StudyLogData, "*") << "a new program folder has an empty log";
  ASSERT_EQ(c.Caption(kNewSentencesTotal), "0");
  c.session.app.modes().SenPlayCommand_Click();
  // Long enough on the manual clock for both readings of the one-second sentence.
  c.session.Advance(4000);
  EXPECT_EQ(s.StudyLogData, "*74*");
  EXPECT_EQ(c.Caption(kNewSentencesTotal), "1");
  EXPECT_EQ(c.Caption(kNewSentencesToday), "1");
  EXPECT_EQ(s.SpokenNum, 2);
  // The number is held both in the shared state and in the statistics object, and the two have to
  // agree.
  EXPECT_EQ(c.session.app.stats().SpokenNum, 2);
  EXPECT_EQ(c.Caption(kSentenceReadingsTotal), "2");
  EXPECT_EQ(c.Caption(kSentenceReadingsToday), "2");
  EXPECT_EQ(s.f, 4);

  // The same sentence once more: a reading, no new key.
  c.session.app.modes().SenPlayCommand_Click();
  c.session.Advance(4000);
  EXPECT_EQ(s.StudyLogData, "*74*");
  EXPECT_EQ(c.Caption(kNewSentencesTotal), "1");
  EXPECT_EQ(c.Caption(kSentenceReadingsTotal), "4");
  EXPECT_EQ(c.Caption(kSentenceReadingsToday), "4");
}

TEST(StudyCountersTest, PlaybackPausedBeforeTheEndCountsNothing) {
  CountingSession c;
  SharedState& s = c.session.state();
  c.session.app.modes().SenPlayCommand_Click();
  c.session.Advance(600);  // sentence 4 plays from 8 s to 9 s
  c.session.app.media().VoicePause();
  // The clock goes well past the point where the sentence would have ended, so a count made by
  // elapsed time instead of playback would show here.
  c.session.Advance(3000);
  EXPECT_EQ(s.StudyLogData, "*");
  EXPECT_EQ(s.SpokenNum, 0);
  for (auto element : {kNewSentencesTotal, kNewSentencesToday, kSentenceReadingsToday})
    EXPECT_EQ(c.Caption(element), "0") << Number(element);
}

// The caption itself is the counter, so its text is parsed each time: "7 days" becomes 8, and text
// without a leading number counts as 0 and becomes 1.
TEST(StudyCountersTest, CountersHeldInCaptionsRaiseTheirLeadingNumber) {
  CountingSession c;
  Form1& form = c.session.form();
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"0", "1"}, {"41", "42"}, {"", "1"}, {"-1", "0"}, {"7 days", "8"}, {"x", "1"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.before);
    form.Label1(kNewSentencesTotal).SetCaption(QString::fromLatin1(k.before));
    // With a key already in the log SenStudyAdd would leave the caption alone and the case would
    // test nothing. Node 7 becomes 8 for the first case, which gives "84".
    c.session.state().NodeIndex += 1;  // a new key every time
    c.session.app.stats().SenStudyAdd();
    EXPECT_EQ(c.Caption(kNewSentencesTotal), k.after);
  }
}

// Every call raises the word readings, but the new-word counts rise only when the word enters the
// log. "Hello" after "hello" is a new word, since case matters.
TEST(StudyCountersTest, WordReadingsCountEveryTimeAndNewWordsOnce) {
  CountingSession c;
  SharedState& s = c.session.state();
  Statistics& stats = c.session.app.stats();
  s.WordStudyLogData = QStringLiteral("*name*");
  // One word is in the log already, so the total starts at 1 to match it while today's count
  // starts at 0.
  c.session.form().Label1(kNewWordsTotal).SetCaption("1");
  const struct {
    const char* word;
    const char* log;
    const char* newTotal;
    const char* newToday;
    const char* readingsToday;
  } cases[] = {
      {"hello", "*name*hello*", "2", "1", "1"},
      {"hello", "*name*hello*", "2", "1", "2"},
      {"name", "*name*hello*", "2", "1", "3"},
      {"Hello", "*name*hello*Hello*", "3", "2", "4"},
  };
  int readings = 0;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.word);
    s.CurrentWord = QString::fromLatin1(k.word);
    const double totalBefore = c.Caption(kWordReadingsTotal).toDouble();
    stats.WordStudyAdd();
    ++readings;
    EXPECT_EQ(s.WordStudyLogData, k.log);
    EXPECT_EQ(c.Caption(kNewWordsTotal), k.newTotal);
    EXPECT_EQ(c.Caption(kNewWordsToday), k.newToday);
    EXPECT_EQ(c.Caption(kWordReadingsToday), k.readingsToday);
    EXPECT_EQ(c.Caption(kWordReadingsTotal).toDouble(), totalBefore + 1);
  }
  EXPECT_EQ(s.StudyLogData, "*") << "words never reach the sentence log";
}

// mbw moves only the pair of study times and mbl only the pair of read-aloud times, and each
// writes its two cells at once. The starting values make the carry visible: 3599 s turns into
// 01:00:00 and 59 s into 00:01:00.
TEST(StudyCountersTest, TheTicksAddASecondToTheTotalAndToToday) {
  CountingSession c;
  SharedState& s = c.session.state();
  Statistics& stats = c.session.app.stats();
  s.StudyTime = 3599;
  s.TodayStudyTime = 59;
  s.SpokenTime = 399999;
  s.TodaySpokenTime = 0;
  stats.mbw();
  EXPECT_EQ(s.StudyTime, 3600);
  EXPECT_EQ(s.TodayStudyTime, 60);
  EXPECT_EQ(c.Caption(kStudyTimeTotal), "01:00:00");
  EXPECT_EQ(c.Caption(kStudyTimeToday), "00:01:00");
  EXPECT_EQ(s.SpokenTime, 399999) << "the study tick leaves the read-aloud time";
  stats.mbl();
  stats.mbl();
  // Two calls from 399999 give 400001, shown as 111:06:41.
  EXPECT_EQ(s.SpokenTime, 400001);
  EXPECT_EQ(s.TodaySpokenTime, 2);
  EXPECT_EQ(c.Caption(kReadAloudTimeTotal), "111:06:41");
  EXPECT_EQ(c.Caption(kReadAloudTimeToday), "00:00:02");
  EXPECT_EQ(s.StudyTime, 3600) << "the read-aloud tick leaves the study time";
}

}  // namespace
}  // namespace sundrel
