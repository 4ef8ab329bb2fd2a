// Word read requests: the word is played one 10 ms tick later, except while a full-text word is
// pressed in word browsing and word fill-in.
#include <gtest/gtest.h>

#include "modes/study_mode.h"
#include "platform/timer.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

TEST(WordReadRequestTest, TheWordIsPlayedTenMillisecondsLaterUnlessHeldBack) {
  const struct {
    StudyMode mode;
    bool ski;
    int readings;
  } cases[] = {
      {StudyMode::WordBrowsing, true, 0},   {StudyMode::SentenceFillIn, true, 0},
      {StudyMode::WordBrowsing, false, 1},  {StudyMode::SentenceStudy, true, 1},
      {StudyMode::SentenceStudy, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " ski " << c.ski);
    StudySession session(TimedLesson(1), c.mode);
    int readings = 0;
    QObject::connect(session.form().Timer25[Form1::kWordSoundOpen], &Timer::tick, &session.form(),
                     [&] { ++readings; });
    session.state().ski = c.ski;
    session.app.words().ReadWord();
    session.Advance(9);
    EXPECT_EQ(readings, 0) << "not before its tick";
    session.Advance(200);
    EXPECT_EQ(readings, c.readings);
  }
}

}  // namespace
}  // namespace sundrel
