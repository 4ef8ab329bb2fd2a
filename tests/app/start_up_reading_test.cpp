// The first sentence at start-up, on the sample lesson with the fake players: the saved study
// mode alone decides whether it is read, and it is read (or not) the same way however long the
// recording takes to load: at once, just after the first view's tick, as a fresh copy of the
// recording is made, or after the players' hold and the focus and pause timers of the start.
#include <gtest/gtest.h>

#include <optional>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_record.h"
#include "app/settings_fields.h"
#include "modes/mode_pacing.h"
#include "platform/media/fake_media_player.h"
#include "support/program_folder.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// Where the sentence player was heard: the stretch of the recording it played, loaded, from the
// start on, sampled every 10 ms of the clock.
struct Heard {
  double from = 0;
  double to = 0;
};

struct Listened {
  QList<Heard> heard;
  double s1 = 0;
  double s2 = 0;
};

// Starts the program on a copy of the sample with its saved sentence study replaced by `mode`
// (each mode's read count `readCount`, the key-sentence view on or off) and lets 6 s pass.
Listened StartAndListen(const ProgramFolder& folder, int mode, int readCount, bool keySentences, qint64 loadDelayMs) {
  auto values = DefaultSettingsValues();
  values[0] = QStringLiteral("3");  // lesson 1 of the first book, as the sample keeps it
  values[1] = QStringLiteral("1");
  values[2] = QString::number(mode);
  values[32] = QStringLiteral("1");  // the dictation tab means free spelling
  values[40] = keySentences ? QStringLiteral("1") : QStringLiteral("0");  // the lesson loads twice then
  for (const ModePacing& pacing : ModePacings()) values[pacing.countField] = QString::number(readCount);
  folder.WriteRtf(QStringLiteral("SETTING\\SetFile.dat"), SettingsRecord::Build(values));

  FakePlatform platform;
  platform.playerLoadDelayMs = loadDelayMs;
  App app(folder.Path(), platform);
  app.Start();
  Listened run;
  run.s1 = app.state.S1.number();
  run.s2 = app.state.S2.number();
  if (platform.players.empty()) return run;
  FakeMediaPlayer& player = *platform.players.front();
  std::optional<Heard> now;
  for (int t = 0; t < 600; ++t) {
    platform.manualClock.advance(10);
    for (FakeMediaPlayer* p : platform.players) p->update();
    const bool playing = player.status() == MediaStatus::Loaded && player.state() == PlayState::Playing;
    if (playing && !now) now = Heard{player.position(), player.position()};
    if (playing) now->to = player.position();
    if (!playing && now) {
      run.heard.append(*now);
      now.reset();
    }
  }
  if (now) run.heard.append(*now);
  return run;
}

TEST(StartUpReadingTest, TheSavedModeAloneDecidesWhetherTheFirstSentenceIsReadHoweverLongTheRecordingLoads) {
  struct Start {
    const char* name;
    int mode;
    int readCount;
    bool read;
    bool keySentences = false;
  };
  const Start starts[] = {
      {"full text with a read count", 1, 1, true},
      {"full text without reading", 1, 0, false},
      {"sentence study with a read count", 2, 3, true},
      {"sentence study with a read count, key sentences only", 2, 3, true, true},
      {"sentence study without reading", 2, 0, false},
      {"text recall, which always reads", 3, 0, true},
      {"word browsing, which cues the sentence only", 6, 3, false},
      {"free spelling with a read count", 7, 2, true},
      {"sentence identification by ear without reading", 8, 0, false},
      {"sentence fill-in, which never reads on a start", 9, 3, false},
      {"video playback saved for a lesson without video: read by the video mode's rule", 5, 0, true},
      {"mini mode with a read count", 12, 1, true},
      {"mini mode without reading", 12, 0, false},
  };
  // At once (a copy in the cache, no hold); after the first view's tick; while a fresh copy is
  // made; after the hold, the focus timer and the one-second pause of fill-in; after the
  // media-player window is put back in place.
  const qint64 loadDelays[] = {0, 40, 350, 1300, 2100};
  const ProgramFolder folder = ProgramFolder::CopyOfSample();
  for (const Start& start : starts) {
    for (qint64 delay : loadDelays) {
      SCOPED_TRACE(std::string(start.name) + ", loaded after " + std::to_string(delay) + " ms");
      const Listened run = StartAndListen(folder, start.mode, start.readCount, start.keySentences, delay);
      ASSERT_LT(run.s1, run.s2);
      if (!start.read) {
        EXPECT_TRUE(run.heard.isEmpty()) << "heard from " << run.heard.front().from;
        continue;
      }
      ASSERT_FALSE(run.heard.isEmpty()) << "the first sentence was not read";
      EXPECT_NEAR(run.heard.front().from, run.s1, 0.015) << "read from its start";
      EXPECT_GE(run.heard.front().to, run.s2 - 0.015) << "read to its end";
      EXPECT_LE(run.heard.front().to, run.s2 + 0.02) << "and no further";
    }
  }
}

}  // namespace
}  // namespace sundrel
