// The loading of the real engines against a Qt player whose reports come in the order a test
// chooses: whatever the order in which it tells that the file is loaded, that it can seek and how
// long the file is (also late, or never), a reading asked for before is heard from its start, and
// no seek is handed to the Qt player while it would lose it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>

#include "platform/controls/video_surface.h"
#include "platform/library_function.h"
#include "platform/media/gst_library.h"
#include "platform/media/new_pads_held.h"
#include "platform/media/player_backend.h"
#include "platform/media/player_start.h"
#include "platform/media/qt_media_player.h"

namespace sundrel {
namespace {

// A stretch of the file that was heard, in the file's milliseconds.
struct Heard {
  qint64 from = 0;
  qint64 to = 0;
};

// The GStreamer player of Qt 6.4 as the engines see it: a seek before the file is seekable is
// ignored, and one while the duration is not known goes to an empty range, so playback ends at
// once. The file plays only when the test moves its time on.
class ScriptedPlayer : public PlayerBackend {
 public:
  explicit ScriptedPlayer(QObject* parent) : PlayerBackend(parent) {}

  // The test's reports. A file given to it again is loaded again by itself, and tells again what
  // it told the first time.
  void reportLoaded() {
    knowsFile_ = true;
    setStatus(PlayerMediaStatus::LoadedMedia);
  }
  void reportSeekable() {
    toldSeekable_ = true;
    seekable_ = true;
    emit seekableChanged();
  }
  void reportDuration() {
    toldDuration_ = true;
    duration_ = fileMs;
    emit durationChanged();
  }
  // The file cannot be played: the error, then the status, as Qt 6.4 tells them.
  void reportInvalid() {
    emit errorOccurred();
    setStatus(PlayerMediaStatus::InvalidMedia);
  }
  // The file plays on for `ms`; unmuted, what it plays is heard.
  void advance(qint64 ms) {
    if (!playing_) return;
    const qint64 to = std::min(position_ + ms, fileMs);
    if (hasAudio_ && !muted_) {
      if (!heard.isEmpty() && heard.back().to == position_) {
        heard.back().to = to;
      } else {
        heard.append({position_, to});
      }
    }
    position_ = to;
    if (position_ == fileMs) {
      playing_ = false;
      emit playbackStateChanged(PlayerPlaybackState::StoppedState);
      setStatus(PlayerMediaStatus::EndOfMedia);
    }
  }

  bool isAvailable() const override { return true; }
  void setAudioOutput(PlayerAudioOutput output) override {
    countWhileStarting();
    hasAudio_ = output != PlayerAudioOutput::None;
  }
  void setVolume(double) override {}
  void setMuted(bool muted) override { muted_ = muted; }
  void setVideoOutput(QWidget* widget) override { video = widget; }
  QUrl source() const override { return source_; }
  void setSource(const QUrl& source) override {
    countWhileStarting();
    source_ = source;
    seekable_ = false;
    duration_ = 0;
    position_ = 0;
    playing_ = false;
    setStatus(source.isEmpty() ? PlayerMediaStatus::NoMedia : PlayerMediaStatus::LoadingMedia);
    if (!source.isEmpty() && pipelineGoing) pipelineGoing();
    if (source.isEmpty() || !knowsFile_) return;
    ++reopened;
    QMetaObject::invokeMethod(
        this,
        [this] {
          reportLoaded();
          if (toldSeekable_) reportSeekable();
          if (toldDuration_) reportDuration();
        },
        Qt::QueuedConnection);
  }
  void play() override {
    if (status_ == PlayerMediaStatus::EndOfMedia) {
      position_ = 0;
      setStatus(PlayerMediaStatus::LoadedMedia);
    }
    playing_ = true;
    emit playbackStateChanged(PlayerPlaybackState::PlayingState);
    if (playsToLose > 0) {
      // Qt 6.4's player under load, now and then: the play ends at once where it stood.
      --playsToLose;
      playing_ = false;
      emit playbackStateChanged(PlayerPlaybackState::StoppedState);
      setStatus(PlayerMediaStatus::EndOfMedia);
    }
  }
  void pause() override {
    playing_ = false;
    emit playbackStateChanged(PlayerPlaybackState::PausedState);
  }
  void stop() override {
    playing_ = false;
    position_ = 0;
    emit playbackStateChanged(PlayerPlaybackState::StoppedState);
  }
  qint64 position() const override { return position_; }
  void setPosition(qint64 ms) override {
    if (!seekable_) {
      ++lostSeeks;
      return;
    }
    if (duration_ <= 0) {
      ++lostSeeks;
      if (playing_) {
        playing_ = false;
        emit playbackStateChanged(PlayerPlaybackState::StoppedState);
      }
      setStatus(PlayerMediaStatus::EndOfMedia);
      return;
    }
    position_ = std::min(ms, fileMs);
    if (status_ == PlayerMediaStatus::EndOfMedia) setStatus(PlayerMediaStatus::LoadedMedia);
  }
  qint64 duration() const override { return duration_; }
  bool isSeekable() const override { return seekable_; }
  PlayerMediaStatus mediaStatus() const override { return status_; }
  qreal playbackRate() const override { return 1.0; }
  void setPlaybackRate(qreal) override {}

  qint64 fileMs = 30000;
  QList<Heard> heard;
  QWidget* video = nullptr;  // where the picture is drawn
  int lostSeeks = 0;
  int playsToLose = 0;  // the next plays that end at once, where they start
  int reopened = 0;  // how often the file was given to it again
  // How often it was given a source or a sound output while it was starting a file (its pipeline
  // being built in GStreamer's threads, in Qt's player).
  int givenWhileStarting = 0;
  // Within setSource, after the new pipeline was set going and before it is sought to its start.
  std::function<void()> pipelineGoing;

 private:
  void countWhileStarting() {
    if (status_ == PlayerMediaStatus::LoadingMedia) ++givenWhileStarting;
  }

  void setStatus(PlayerMediaStatus status) {
    status_ = status;
    emit mediaStatusChanged(status);
  }

  bool hasAudio_ = false;
  bool muted_ = false;
  bool knowsFile_ = false, toldSeekable_ = false, toldDuration_ = false;
  QUrl source_;
  PlayerMediaStatus status_ = PlayerMediaStatus::NoMedia;
  bool seekable_ = false;
  qint64 duration_ = 0;
  qint64 position_ = 0;
  bool playing_ = false;
};

// A default engine on a scripted player, with a load limit of a test's length.
struct Engine {
  Engine()
      : player(nullptr, [this](QObject* parent) {
          qt = new ScriptedPlayer(parent);
          qt->pipelineGoing = [this] {
            if (pipelineGoing) pipelineGoing();
          };
          return qt;
        }) {
    player.setLoadLimit(kLimitMs);
    QObject::connect(&player, &MediaPlayer::loaded, [this] { ++loaded; });
    QObject::connect(&player, &MediaPlayer::failed, [this] { ++failed; });
  }
  // A case that failed half-way leaves no hold to the next.
  ~Engine() {
    if (PlayerStartHeld()) ReleasePlayerStart();
  }

  // Lets the file play on for `ms` in steps of 10 ms, the engine's timers running meanwhile.
  void run(qint64 ms) {
    for (qint64 t = 0; t < ms; t += 10) {
      if (qt) qt->advance(10);
      QTest::qWait(10);
    }
  }

  static constexpr int kLimitMs = 150;
  ScriptedPlayer* qt = nullptr;
  // What the Qt player's new pipeline does within setSource, before it is sought.
  std::function<void()> pipelineGoing;
  DefaultEnginePlayer player;
  int loaded = 0;
  int failed = 0;
};

// Release: the players' start, held from before the file was opened (the running program holds it
// until its window has shown), is released; the Qt player is made then.
enum class Step { Play, Pause, Release, Loaded, Seekable, Duration, Run, PastLimit };

struct Order {
  const char* name;
  QList<Step> steps;
  double start = 0.49;  // the reading's start, in seconds
  qint64 fileMs = 30000;
};

// Plays the steps on an engine that opened its file and was told the reading's start.
void Perform(Engine& e, const Order& order) {
  const bool held = order.steps.contains(Step::Release);
  if (held) HoldPlayerStart();
  e.player.open(QStringLiteral("file:///lessons/1.mp3"));
  ASSERT_EQ(e.qt == nullptr, held) << "the Qt player is made once the players may start";
  if (e.qt) e.qt->fileMs = order.fileMs;
  e.player.setPosition(order.start);
  for (Step step : order.steps) {
    switch (step) {
      case Step::Play: e.player.play(); break;
      case Step::Pause: e.player.pause(); break;
      case Step::Release:
        ReleasePlayerStart();
        ASSERT_NE(e.qt, nullptr);
        e.qt->fileMs = order.fileMs;
        break;
      case Step::Loaded: e.qt->reportLoaded(); break;
      case Step::Seekable: e.qt->reportSeekable(); break;
      case Step::Duration: e.qt->reportDuration(); break;
      case Step::Run: e.run(200); break;
      case Step::PastLimit: e.run(Engine::kLimitMs + 50); break;
    }
    // While loading, the engine stands at the reading's start: the sentence-end watch sees it.
    if (e.player.status() == MediaStatus::Loading) {
      EXPECT_DOUBLE_EQ(e.player.position(), order.start);
    }
  }
}

// How far the heard sound may start after the point asked for: a file positioned by playing is
// watched every 10 ms.
constexpr qint64 kPlayedToTheStartMs = 20;

TEST(PlayerLoadingTest, AReadingAskedForWhileLoadingIsHeardFromItsStartInEveryOrderAndAPausedOneWaitsThere) {
  using enum Step;
  const Order orders[] = {
      {"duration, loaded, seekable (Qt 6.4 on a WAV file)", {Play, Duration, Loaded, Seekable}},
      {"the play asked for once loaded", {Duration, Loaded, Seekable, Run, Play}},
      {"seekable told before loaded", {Play, Seekable, Duration, Loaded}},
      {"held until the window shows", {Play, Run, Release, Duration, Loaded, Seekable}},
      {"held, the play asked for once released, the duration late", {Release, Play, Loaded, Seekable, Run, Duration}},
      {"the duration told after a while of muted play", {Play, Loaded, Seekable, Run, Duration}},
      {"the duration told only after the load limit", {Play, Loaded, Seekable, PastLimit, Duration}},
      {"the duration never told, the start still ahead of the muted play",
       {Play, Loaded, Seekable, PastLimit, Run, Run}},
      {"the duration never told, the muted play past the start", {Play, Loaded, Seekable, PastLimit, Run}, 0.05},
      {"never seekable", {Play, Duration, Loaded, PastLimit, Run, Run}},
      {"paused, loaded at once", {Play, Pause, Duration, Loaded, Seekable}},
      {"paused, the duration told after muted play", {Play, Pause, Loaded, Seekable, Run, Duration}},
      {"paused, the duration never told", {Play, Pause, Loaded, Seekable, PastLimit, Run, Run}},
      {"paused, never seekable", {Play, Pause, Duration, Loaded, PastLimit, Run, Run}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    Engine e;
    Perform(e, order);
    e.run(500);
    const bool paused = order.steps.contains(Pause);
    EXPECT_EQ(e.player.status(), MediaStatus::Loaded);
    EXPECT_EQ(e.player.state(), paused ? PlayState::Paused : PlayState::Playing);
    EXPECT_EQ(e.loaded, 1);
    EXPECT_EQ(e.qt->lostSeeks, 0) << "a seek the Qt player could not take was handed to it";
    const qint64 startMs = qRound64(order.start * 1000);
    if (paused) {
      EXPECT_TRUE(e.qt->heard.isEmpty());
      EXPECT_GE(e.player.position(), order.start);
      EXPECT_LE(e.player.position(), order.start + kPlayedToTheStartMs / 1000.0);
      continue;
    }
    ASSERT_FALSE(e.qt->heard.isEmpty()) << "nothing was heard";
    EXPECT_GE(e.qt->heard.front().from, startMs);
    EXPECT_LE(e.qt->heard.front().from, startMs + kPlayedToTheStartMs);
    EXPECT_GE(e.qt->heard.front().to, startMs + 250) << "the reading goes on";
    EXPECT_EQ(e.qt->heard.size(), 1) << "one stretch, from the start on";
  }
}

TEST(PlayerLoadingTest, AFileThatCannotSeekIsPlayedUpToEachLaterStartAgain) {
  using enum Step;
  Engine e;
  Perform(e, {"never seekable", {Play, Duration, Loaded, PastLimit, Run, Run}});
  e.run(300);
  ASSERT_EQ(e.player.status(), MediaStatus::Loaded);
  // The next sentence: the file is loaded again and played up to its start, muted.
  e.player.pause();
  e.qt->heard.clear();
  e.player.setPosition(2.0);
  e.player.play();
  EXPECT_EQ(e.player.status(), MediaStatus::Loading);
  EXPECT_DOUBLE_EQ(e.player.position(), 2.0);
  e.run(2300);
  EXPECT_EQ(e.player.status(), MediaStatus::Loaded);
  ASSERT_FALSE(e.qt->heard.isEmpty());
  EXPECT_GE(e.qt->heard.front().from, 2000);
  EXPECT_LE(e.qt->heard.front().from, 2000 + kPlayedToTheStartMs);
  EXPECT_EQ(e.qt->lostSeeks, 0);

  // A start past the end of such a file: it stands at its end, and says so.
  int finished = 0;
  QObject::connect(&e.player, &MediaPlayer::finished, [&] { ++finished; });
  e.qt->fileMs = 3000;
  e.player.setPosition(5.0);
  e.run(3300);
  EXPECT_EQ(e.player.status(), MediaStatus::Ended);
  EXPECT_EQ(e.player.state(), PlayState::Stopped);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(e.qt->lostSeeks, 0);
}

// Now and then, on a loaded machine, Qt 6.4's player ends a play the moment it starts, where it
// stands, with the file's length still ahead. The engine asks for that play again from the same
// point, a few times; a play that ends at the file's end, or keeps being lost, ends as usual.
TEST(PlayerLoadingTest, APlayTheQtPlayerEndsTheMomentItStartsIsPlayedAgainFromItsPoint) {
  using enum Step;
  struct Case {
    const char* name;
    int lost;           // plays the Qt player loses
    double start;       // where the reading starts, in seconds (of a 30 s file)
    bool played;        // the reading is heard from its start and goes on
  };
  const Case cases[] = {
      {"lost once, from the file's start", 1, 0.0, true},
      {"lost twice, half-way", 2, 12.0, true},
      {"lost for good", 100, 3.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    int finished = 0;
    QObject::connect(&e.player, &MediaPlayer::finished, [&] { ++finished; });
    Perform(e, {c.name, {Duration, Loaded, Seekable}, c.start});
    ASSERT_EQ(e.player.status(), MediaStatus::Loaded);
    e.qt->playsToLose = c.lost;
    e.player.play();
    e.run(300);
    const qint64 startMs = qRound64(c.start * 1000);
    if (c.played) {
      EXPECT_EQ(e.player.state(), PlayState::Playing);
      EXPECT_EQ(e.player.status(), MediaStatus::Loaded);
      EXPECT_EQ(finished, 0);
      ASSERT_EQ(e.qt->heard.size(), 1);
      EXPECT_EQ(e.qt->heard.front().from, startMs);
      EXPECT_GE(e.qt->heard.front().to, startMs + 250);
      EXPECT_GE(e.player.position(), c.start + 0.25);
    } else {
      EXPECT_EQ(e.player.state(), PlayState::Stopped);
      EXPECT_EQ(e.player.status(), MediaStatus::Ended);
      EXPECT_EQ(finished, 1) << "the end is told once";
      EXPECT_LT(e.qt->playsToLose, c.lost) << "asked again";
      EXPECT_GT(e.qt->playsToLose, c.lost - 10) << "not asked without end";
    }
  }
  {
    SCOPED_TRACE("a play near the end that ends there");
    Engine e;
    int finished = 0;
    QObject::connect(&e.player, &MediaPlayer::finished, [&] { ++finished; });
    Perform(e, {"near the end", {Duration, Loaded, Seekable}, 29.8});
    e.player.play();
    e.run(400);
    EXPECT_EQ(e.player.status(), MediaStatus::Ended);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(e.qt->heard.size(), 1) << "not played again from its point";
    EXPECT_EQ(e.qt->heard.front().to, 30000);
  }
}

// While the Qt player starts a file (from the source it is given until it reports the file loaded or
// invalid), GStreamer's threads build its pipeline, and Qt 6.4's player can hang for good when it is
// given another source meanwhile or deleted. The engine gives it nothing then: the file opened last
// is given once the start has ended, a file closed is let go of then, and the Qt player of an engine
// deleted meanwhile is deleted then. What the Qt player still tells of a file let go of is not taken
// for news of the next. The engine's callers see each file opened loading until it has loaded.
TEST(PlayerLoadingTest, AQtPlayerStartingAFileIsGivenNoOtherAndWhatItTellsOfAFileLetGoOfIsNotTakenForTheNext) {
  const QString first = QStringLiteral("file:///lessons/1.mp3"), second = QStringLiteral("file:///lessons/2.mp3"),
                third = QStringLiteral("file:///lessons/3.mp3");
  {
    SCOPED_TRACE("opened again and again while the first starts");
    Engine e;
    e.player.open(first);
    ASSERT_NE(e.qt, nullptr);
    e.player.open(second);
    e.player.open(first);
    e.player.open(third);
    e.player.play();
    QTest::qWait(20);
    EXPECT_EQ(e.qt->givenWhileStarting, 0);
    EXPECT_EQ(e.qt->source(), QUrl(first)) << "the first still starts";
    EXPECT_EQ(e.player.status(), MediaStatus::Loading);
    // The first file's load is not the third's: the third is given now, and loads by itself.
    e.qt->reportLoaded();
    EXPECT_EQ(e.loaded, 0);
    EXPECT_EQ(e.player.status(), MediaStatus::Loading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.loaded > 0; }, 5000));
    EXPECT_EQ(e.qt->source(), QUrl(third));
    EXPECT_EQ(e.loaded, 1);
    EXPECT_EQ(e.player.status(), MediaStatus::Loaded);
    EXPECT_EQ(e.player.state(), PlayState::Playing);
    EXPECT_EQ(e.qt->givenWhileStarting, 0);
  }
  {
    SCOPED_TRACE("closed while it starts, then found invalid");
    Engine e;
    e.player.open(first);
    e.player.open(QString());
    EXPECT_EQ(e.player.status(), MediaStatus::NoMedia);
    EXPECT_EQ(e.qt->source(), QUrl(first)) << "still starting";
    e.qt->reportInvalid();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.qt->source().isEmpty(); }, 5000));
    EXPECT_EQ(e.failed, 0) << "the file closed is not reported";
    EXPECT_EQ(e.player.status(), MediaStatus::NoMedia);
    EXPECT_EQ(e.qt->givenWhileStarting, 0);
  }
  {
    SCOPED_TRACE("another file opened after one found invalid");
    Engine e;
    e.player.open(first);
    e.qt->reportInvalid();
    ASSERT_EQ(e.player.status(), MediaStatus::Invalid);
    const int failed = e.failed;
    e.player.open(second);
    // Qt tells an invalid file's error more than once, and what it had queued comes after the next
    // file was asked for: that is not news of the second file.
    e.qt->reportInvalid();
    EXPECT_EQ(e.player.status(), MediaStatus::Loading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.qt->source() == QUrl(second); }, 5000));
    e.qt->reportDuration();
    e.qt->reportLoaded();
    e.qt->reportSeekable();
    EXPECT_EQ(e.player.status(), MediaStatus::Loaded);
    EXPECT_EQ(e.failed, failed) << "only the first file failed";
    EXPECT_EQ(e.loaded, 1);
  }
  {
    SCOPED_TRACE("deleted while it starts");
    QPointer<ScriptedPlayer> left;
    {
      Engine e;
      e.player.open(first);
      left = e.qt;
    }
    ASSERT_FALSE(left.isNull()) << "deleted while it started";
    EXPECT_EQ(left->givenWhileStarting, 0);
    left->reportLoaded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return left.isNull(); }, 5000)) << "kept after its start had ended";
  }
}

// The word player gives its file to the media framework, which takes it a good ten milliseconds to
// open, only once the windows have painted what they were asked to, also what was asked for
// after the open in the same turn (the word's panel): the panel shows first, and the word is
// still heard whole, as the player was told meanwhile.
TEST(PlayerLoadingTest, APlayerThatOpensAfterPaintsGivesItsFileOnceThePaintsAreDone) {
  QWidget panel;
  panel.resize(120, 40);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  QTest::qWait(20);
  Engine e;
  e.player.setAutoStart(true);
  e.player.setOpensAfterPaints(true);
  struct PaintWatch : QObject {
    Engine* engine = nullptr;
    int paints = 0, paintsBeforeTheFile = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        ++paints;
        if (!engine->qt) ++paintsBeforeTheFile;
      }
      return false;
    }
  } watch;
  watch.engine = &e;
  panel.installEventFilter(&watch);
  e.player.open(QStringLiteral("file:///Word/h/hello.wav"));
  panel.update();
  EXPECT_EQ(e.qt, nullptr) << "nothing given while a paint waits";
  EXPECT_EQ(e.player.status(), MediaStatus::Loading);
  EXPECT_EQ(e.player.state(), PlayState::Playing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return e.qt != nullptr; }, 5000));
  EXPECT_GT(watch.paintsBeforeTheFile, 0) << "the panel painted before the file was given";
  EXPECT_EQ(e.qt->source(), QUrl(QStringLiteral("file:///Word/h/hello.wav")));
  e.qt->fileMs = 600;
  e.qt->reportDuration();
  e.qt->reportLoaded();
  e.qt->reportSeekable();
  e.run(700);
  ASSERT_FALSE(e.qt->heard.isEmpty());
  EXPECT_EQ(e.qt->heard.front().from, 0);
  EXPECT_EQ(e.qt->heard.back().to, 600);
  // With nothing to paint the file is given at the next turn of the event loop.
  e.player.open(QStringLiteral("file:///Word/w/world.wav"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return e.qt->source() == QUrl(QStringLiteral("file:///Word/w/world.wav")); }, 5000));
}

// GStreamer's calls the test makes itself: a new pad added to an element, and a handler of new pads.
struct PadCalls {
  PadCalls() : library(dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
    if (!library) return;
    padNew = LibraryFunction<void*(const char*, int)>(library, "gst_pad_new");
    addPad = LibraryFunction<int(void*, void*)>(library, "gst_element_add_pad");
    connect = LibraryFunction<unsigned long(void*, const char*, void (*)(), void*, void*, int)>(library,
                                                                                                "g_signal_connect_data");
  }
  ~PadCalls() {
    if (library) dlclose(library);
  }
  bool found() const { return padNew && addPad && connect; }
  void addSourcePad(void* element) const { addPad(element, padNew(nullptr, /*GST_PAD_SRC*/ 1)); }

  void* library;
  void* (*padNew)(const char*, int) = nullptr;
  int (*addPad)(void*, void*) = nullptr;
  unsigned long (*connect)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
};

// The pads the handler saw, by the thread that added them.
struct PadsSeen {
  std::thread::id givingThread;
  std::atomic<bool> giving{false};
  std::atomic<int> byTheGivingThread{0}, byAStreamingThread{0}, byAStreamingThreadWhileGiven{0};
};

void OnNewPad(void*, void*, void* data) {
  auto* seen = static_cast<PadsSeen*>(data);
  if (std::this_thread::get_id() == seen->givingThread) {
    ++seen->byTheGivingThread;
    return;
  }
  ++seen->byAStreamingThread;
  if (seen->giving) ++seen->byAStreamingThreadWhileGiven;
}

// Qt 6.4's setSource sets the file's new pipeline going and then seeks it. A streaming thread that
// adds a stream's first pad in between has the Qt player link its sound output then, and it and the
// seek wait for each other for good. The engine gives the file with the new pads of every other
// thread held until setSource has returned: here a streaming thread adds a real pad to a real
// element while the scripted Qt player is given its file, and setSource goes on ("seeks") once that
// pad has been handled or is held. A pad of the giving thread itself is handled at once.
TEST(PlayerLoadingTest, AFileIsGivenToTheQtPlayerWithTheNewPadsOfOtherThreadsHeldUntilItHasIt) {
  const GstLibrary* gst = Gst();
  ASSERT_NE(gst, nullptr) << "GStreamer does not start here";
  const PadCalls calls;
  ASSERT_TRUE(calls.found());
  void* element = gst->objectRefSink(gst->elementFactoryMake("identity", nullptr));
  ASSERT_NE(element, nullptr);
  PadsSeen seen;
  seen.givingThread = std::this_thread::get_id();
  calls.connect(element, "pad-added", reinterpret_cast<void (*)()>(&OnNewPad), &seen, nullptr, 0);
  {
    Engine e;
    std::thread streaming;
    int heldBefore = 0, heldOfTheGivingThread = 0;
    e.pipelineGoing = [&] {
      seen.giving = true;
      heldBefore = NewPadsHeldSoFar();
      calls.addSourcePad(element);
      heldOfTheGivingThread = NewPadsHeldSoFar() - heldBefore;
      streaming = std::thread([&] { calls.addSourcePad(element); });
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (seen.byAStreamingThread == 0 && NewPadsHeldSoFar() == heldBefore &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      seen.giving = false;
    };
    e.player.open(QStringLiteral("file:///lessons/1.wav"));
    ASSERT_TRUE(streaming.joinable()) << "the Qt player was not given the file";
    streaming.join();
    EXPECT_EQ(seen.byTheGivingThread, 1);
    EXPECT_EQ(heldOfTheGivingThread, 0) << "the giving thread's own pad waited";
    EXPECT_EQ(seen.byAStreamingThread, 1) << "the streaming thread's pad was never handled";
    EXPECT_EQ(seen.byAStreamingThreadWhileGiven, 0) << "a streaming thread's pad was linked within setSource";
    EXPECT_EQ(NewPadsHeldSoFar(), heldBefore + 1);

    // Outside setSource nothing is held.
    std::thread later([&] { calls.addSourcePad(element); });
    later.join();
    EXPECT_EQ(seen.byAStreamingThread, 2);
    EXPECT_EQ(NewPadsHeldSoFar(), heldBefore + 1);
  }
  gst->objectUnref(element);
}

// The picture widget of a video surface is made when the player first draws into it, or right
// after the surface shows, not with the surface: the program starts with its video window out of
// sight and its players held until the first view, and the show that first brings a video window
// (a layout pass, a mode change) is not held while the media service starts its video side.
TEST(PlayerLoadingTest, AVideoSurfaceMakesItsPictureWidgetOnlyWhenAPlayerDrawsIntoItOrItShows) {
  QWidget window;
  window.resize(200, 150);
  VideoSurface surface(&window, QStringLiteral("surface"));
  surface.setGeometry(0, 0, 200, 150);
  Engine e;
  HoldPlayerStart();
  e.player.setVideoOutput(&surface);
  e.player.open(QStringLiteral("file:///lessons/1.wmv"));
  EXPECT_FALSE(surface.HasOutput()) << "made before the players may start";
  ReleasePlayerStart();
  ASSERT_NE(e.qt, nullptr);
  ASSERT_TRUE(surface.HasOutput());
  EXPECT_EQ(e.qt->video, surface.Output()) << "the player draws into the surface's own picture widget";
  EXPECT_EQ(surface.Output()->parentWidget(), &surface);
  EXPECT_EQ(surface.Output()->geometry(), surface.rect());
  e.player.setVideoOutput(nullptr);
  EXPECT_EQ(e.qt->video, nullptr);

  QWidget shown;
  shown.resize(200, 150);
  VideoSurface onScreen(&shown, QStringLiteral("onScreen"));
  onScreen.setGeometry(10, 10, 120, 90);
  EXPECT_FALSE(onScreen.HasOutput());
  shown.show();
  EXPECT_FALSE(onScreen.HasOutput()) << "made inside the show";
  ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen.HasOutput(); }, 10000))
      << "a surface on screen shows its picture widget";
  EXPECT_TRUE(onScreen.Output()->isVisible());
  onScreen.resize(160, 100);
  EXPECT_EQ(onScreen.Output()->geometry(), QRect(0, 0, 160, 100)) << "the picture fills the surface";
}

// The picture widget paints the player's latest frame stretched over its whole area, whatever the
// frame's shape, black before the first frame; a paused frame is painted again at each new size.
TEST(PlayerLoadingTest, ThePictureWidgetPaintsTheLatestFrameStretchedOverItsArea) {
  QWidget window;
  window.resize(240, 120);
  VideoSurface surface(&window, QStringLiteral("surface"));
  surface.setGeometry(window.rect());
  window.show();
  QWidget* picture = surface.Output();
  ASSERT_NE(picture, nullptr);
  auto* sink = picture->findChild<QVideoSink*>();
  ASSERT_NE(sink, nullptr) << "a player reaches the picture through its sink";
  const QImage before = picture->grab().toImage();
  EXPECT_EQ(before.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(before.pixelColor(230, 110), QColor(Qt::black));

  // A 4x2 frame: its left half red, its right half blue.
  QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_BGRA8888));
  ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
  for (int y = 0; y < 2; ++y) {
    auto* row = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
    for (int x = 0; x < 4; ++x) row[x] = x < 2 ? 0xffff0000u : 0xff0000ffu;  // BGRA bytes: 0xAARRGGBB
  }
  frame.unmap();
  sink->setVideoFrame(frame);
  struct Case {
    QSize size;
  };
  for (const Case c : {Case{{240, 120}}, Case{{90, 300}}}) {
    SCOPED_TRACE(c.size.width());
    surface.resize(c.size);
    ASSERT_EQ(picture->size(), c.size);
    const QImage shown = picture->grab().toImage();
    // The picture is smoothed: only the middle quarter of its width blends the two halves.
    const int w = c.size.width(), h = c.size.height();
    for (const QPoint left : {QPoint(1, 1), QPoint(w / 4, h / 2), QPoint(w * 3 / 8 - 2, h - 2)})
      EXPECT_EQ(shown.pixelColor(left), QColor(Qt::red)) << left.x() << "," << left.y();
    for (const QPoint right : {QPoint(w - 2, 1), QPoint(w * 3 / 4, h / 2), QPoint(w * 5 / 8 + 2, h - 2)})
      EXPECT_EQ(shown.pixelColor(right), QColor(Qt::blue)) << right.x() << "," << right.y();
  }
  // A frame that ends the picture (the player stopped) leaves the area black.
  sink->setVideoFrame(QVideoFrame());
  EXPECT_EQ(picture->grab().toImage().pixelColor(5, 5), QColor(Qt::black));
}

}  // namespace
}  // namespace sundrel
