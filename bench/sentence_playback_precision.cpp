// How exactly a sentence is heard on the real default engine.
//
// Check 1 plays every sentence of the sample lesson (Sound\入门英语第一册\1.mp3 with the times of
// Book\入门英语第一册\1.dat) through the program's own play button and sentence-end watch, and
// reports per sentence where playback started against S1 and where the watch paused it
// against S2. It fails (exit code 1) when the median overshoot past S2 is 20 ms or more or a
// start lies more than 30 ms from S1.
//
// Check 2 checks that the sound heard after a seek is the sound at S1, on a recording with a
// tone that starts at a known time, encoded by lame and by ffmpeg: in the PCM copy the engine
// plays (the tone within 1 ms of its time, the copy as long as the recording), and, when this program
// is built with GStreamer's app library, in what GStreamer delivers after a seek (flush only,
// as Qt's player seeks) in the MP3 file itself and in the copy.
//
// Check 3 plays the tone recording at half speed: the position moves 0.5 s per second and
// the tone keeps its pitch in what the engine plays.
//
// Check 4 plays 20 spans of that recording with the voice-timing dialog's "朗读句子" on the dialog's
// own player; it fails when one stops 20 ms or more after its end time.
//
// Check 5 loops a stretch of the sample lesson's longest sentence with A-B repeat: the two points
// taken by the A-B button while the sentence plays, then ten readings of the stretch without a
// pause. It fails when one reading ends 30 ms or more past B or starts 30 ms or more away from A.
//
// Runs offscreen without a sound device: QT_QPA_PLATFORM=offscreen ./sentence_playback_precision

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/app.h"
#include "authoring/form9.h"
#include "support/precision_helpers.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/media/decoded_audio.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/wav_writer.h"
#include "platform/run_events.h"
#include "media/playback.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "build_paths.h"

#ifdef SUNDREL_HAVE_GST_APP
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#endif

using namespace sundrel;
using sundrel::bench::CopyFolder;
using sundrel::bench::Median;

namespace {

constexpr double kMaxMedianOvershootMs = 20;
constexpr double kMaxStartErrorMs = 30;

void Wait(int ms) {
  RunEventsUntil([] { return false; }, ms);
}

struct Reading {
  double s1 = 0, s2 = 0;
  double firstMs = 0;      // the first position read after the play command, against S1
  double lowestMs = 0;     // the lowest position read while the reading ran, against S1
  double startLagMs = 0;   // wall time from the play command until the position moved
  double overshootMs = 0;  // the position at which the watch paused, past S2
  double settledMs = 0;    // where the paused player stands 100 ms later, past S2
};

// The program started on a fresh copy of the sample folder, in sentence study.
struct SampleProgram {
  SampleProgram() {
    CopyFolder(QStringLiteral(SUNDREL_PROGRAM_DIR), dir.path());
    app = std::make_unique<App>(dir.path(), platform);
    app->Start();
    app->state.ModeIndex = StudyMode::SentenceStudy;
  }
  QTemporaryDir dir;
  QtPlatform platform;
  std::unique_ptr<App> app;
};

// ---- Check 1 --------------------------------------------------------------------------------

struct LessonFigures {
  bool ok = false;
  double medianOvershootMs = 0;
  double largestOvershootMs = 0;
  double largestStartErrorMs = 0;
};

LessonFigures MeasureSampleLesson() {
  LessonFigures figures;
  SampleProgram program;
  App& app = *program.app;
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  s.SenReadCount = 1;  // one reading each; the repeat timer then finds the count reached
  s.PlayMode = 0;
  s.CurrentBook = QStringLiteral("入门英语第一册");
  s.LessonIndex = 1;
  s.GetCurrentPath = app.Path(QStringLiteral("Sound\\入门英语第一册\\1.mp3"));

  QElapsedTimer clock;
  clock.start();
  app.media().VoiceSet();
  app.media().VoiceOpen();
  MediaPlayer& player = app.media().SentencePlayer();
  if (!RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 20000)) {
    std::printf("the sample recording did not load\n");
    return figures;
  }
  std::printf("Check 1: the sample lesson on the default engine\n");
  std::printf("  opened and decoded to its PCM copy in %lld ms\n\n", static_cast<long long>(clock.elapsed()));

  // Each watch tick's reading, taken right after the watch has read the position.
  bool watching = false;
  std::vector<std::pair<qint64, double>> ticks;
  QObject::connect(form.ReadTimer, &Timer::tick, [&] {
    if (watching) ticks.emplace_back(clock.elapsed(), s.GetCurrentPosition);
  });

  std::vector<Reading> readings;
  for (int f = 1; f <= s.AllSenCount; ++f) {
    s.f = f;
    app.presentation().ShowCurrentSen();
    Reading r;
    r.s1 = s.S1.number();
    r.s2 = s.S2.number();
    ticks.clear();
    watching = true;
    const int before = s.CurrentReadCount = 0;
    const qint64 pressed = clock.elapsed();
    app.modes().SenPlayCommand_Click();
    if (!RunEventsUntil([&] { return s.CurrentReadCount > before; }, 30000) || ticks.empty()) {
      std::printf("  sentence %d: the reading never ended\n", f);
      return figures;
    }
    watching = false;
    r.firstMs = (ticks.front().second - r.s1) * 1000;
    double lowest = ticks.front().second;
    qint64 moved = -1;
    for (const auto& [at, position] : ticks) {
      lowest = std::min(lowest, position);
      if (moved < 0 && position > ticks.front().second) moved = at;
    }
    r.lowestMs = (lowest - r.s1) * 1000;
    r.startLagMs = moved < 0 ? 0 : double(moved - pressed);
    r.overshootMs = (s.GetCurrentPosition - r.s2) * 1000;
    Wait(100);
    r.settledMs = (player.position() - r.s2) * 1000;
    readings.push_back(r);
    Wait(50);
  }

  std::printf("  %3s  %8s %8s %8s %8s   %8s %9s %9s\n", "n", "S1 (s)", "first", "lowest", "lag", "S2 (s)",
              "paused", "settled");
  std::printf("  %3s  %8s %8s %8s %8s   %8s %9s %9s\n", "", "", "(ms)", "(ms)", "(ms)", "", "(ms past)",
              "(ms past)");
  std::vector<double> overshoots;
  double worstStart = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    const Reading& r = readings[i];
    std::printf("  %3zu  %8.3f %+8.1f %+8.1f %8.0f   %8.3f %+9.1f %+9.1f\n", i + 1, r.s1, r.firstMs, r.lowestMs,
                r.startLagMs, r.s2, r.overshootMs, r.settledMs);
    overshoots.push_back(r.overshootMs);
    worstStart = std::max({worstStart, std::abs(r.firstMs - 0), std::abs(r.lowestMs)});
  }
  const double median = Median(overshoots);
  const double worstOvershoot = *std::max_element(overshoots.begin(), overshoots.end());
  std::printf("\n  median overshoot past S2: %.1f ms (limit %.0f), largest %.1f ms\n", median,
              kMaxMedianOvershootMs, worstOvershoot);
  std::printf("  largest start away from S1: %.1f ms (limit %.0f)\n\n", worstStart, kMaxStartErrorMs);
  figures.medianOvershootMs = median;
  figures.largestOvershootMs = worstOvershoot;
  figures.largestStartErrorMs = worstStart;
  figures.ok = median < kMaxMedianOvershootMs && worstStart <= kMaxStartErrorMs;
  return figures;
}

// ---- Check 2 --------------------------------------------------------------------------------

constexpr int kRate = 44100;
constexpr double kToneAt = 2.0;  // the loud tone starts here; a quiet tone plays before it

QByteArray ToneRecording() {
  QByteArray pcm(4 * kRate * 2, '\0');
  for (int i = 0; i < 4 * kRate; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    if (t < kToneAt) v = 3000 * std::sin(2 * M_PI * 440 * t);
    else if (t < 3.0) v = 20000 * std::sin(2 * M_PI * 1000 * t);
    qToLittleEndian(static_cast<qint16>(v), pcm.data() + 2 * i);
  }
  return pcm;
}

// Where the loud tone starts in a stream of samples, counted from the first one.
double LoudOnset(const std::vector<qint16>& samples, int rate) {
  for (size_t i = 0; i < samples.size(); ++i)
    if (std::abs(samples[i]) > 12000) return double(i) / rate;
  return -1;
}

std::vector<qint16> WaveSamples(const QString& path, int* rate) {
  QFile file(path);
  std::vector<qint16> samples;
  if (!file.open(QIODevice::ReadOnly)) return samples;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 44) return samples;
  *rate = static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + 24));
  for (qsizetype i = 44; i + 2 <= bytes.size(); i += 2) samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
  return samples;
}

#ifdef SUNDREL_HAVE_GST_APP
// The sound GStreamer delivers after a flushing seek to `seconds`, as Qt's player seeks:
// where, in the recording, the first sample delivered lies.
double ContentAfterSeek(const QString& path, double seconds) {
  const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
  const QByteArray description = "uridecodebin uri=" + uri +
                                 " ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=44100"
                                 " ! appsink name=sink sync=false";
  GstElement* pipeline = gst_parse_launch(description.constData(), nullptr);
  if (!pipeline) return NAN;
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  gst_element_set_state(pipeline, GST_STATE_PAUSED);
  gst_element_get_state(pipeline, nullptr, nullptr, 10 * GST_SECOND);
  gint64 duration = -1;
  gst_element_query_duration(pipeline, GST_FORMAT_TIME, &duration);
  gst_element_seek(pipeline, 1.0, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, GST_SEEK_TYPE_SET,
                   static_cast<gint64>(seconds * GST_SECOND), GST_SEEK_TYPE_SET, duration);
  gst_element_get_state(pipeline, nullptr, nullptr, 10 * GST_SECOND);
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  std::vector<qint16> samples;
  while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND)) {
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      const auto* data = reinterpret_cast<const qint16*>(map.data);
      samples.insert(samples.end(), data, data + map.size / 2);
      gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    if (samples.size() > size_t((kToneAt - seconds + 0.2) * kRate)) break;
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
  const double onset = LoudOnset(samples, kRate);
  return onset < 0 ? NAN : kToneAt - onset;
}
#endif

// Where the tone starts in the copy the engine makes of `mp3`, and what GStreamer delivers after
// seeks in the file and in the copy.
bool CheckToneFile(const QString& mp3) {
  DefaultEnginePlayer player;
  QSignalSpy loaded(&player, &MediaPlayer::loaded);
  player.open(mp3);
  if (!loaded.wait(20000)) return false;
  const auto copy = DecodedAudio::CachedCopy(mp3);
  if (!copy) return false;
  int rate = 0;
  const std::vector<qint16> samples = WaveSamples(*copy, &rate);
  const double onset = LoudOnset(samples, rate);
  const double copyErrorMs = (onset - kToneAt) * 1000;
  std::printf("  the engine's PCM copy: the tone starts at %.4f s (%+.1f ms); %zu samples for %zu recorded\n",
              onset, copyErrorMs, samples.size(), size_t(4 * kRate));
  bool ok = std::abs(copyErrorMs) <= 1 && samples.size() == size_t(4 * kRate);

#ifdef SUNDREL_HAVE_GST_APP
  gst_init(nullptr, nullptr);
  std::printf("\n  %8s  %24s  %24s\n", "S1 (s)", "MP3 file: heard from", "PCM copy: heard from");
  double worstMp3 = 0, worstCopy = 0;
  for (double s1 : {0.3, 0.75, 1.0, 1.37, 1.5, 1.8, 1.9123}) {
    const double mp3At = ContentAfterSeek(mp3, s1);
    const double copyAt = ContentAfterSeek(*copy, s1);
    std::printf("  %8.4f  %12.4f (%+6.1f ms)  %12.4f (%+6.1f ms)\n", s1, mp3At, (mp3At - s1) * 1000, copyAt,
                (copyAt - s1) * 1000);
    worstMp3 = std::max(worstMp3, std::abs(mp3At - s1) * 1000);
    worstCopy = std::max(worstCopy, std::abs(copyAt - s1) * 1000);
  }
  std::printf("  largest error: MP3 file %.1f ms, PCM copy %.1f ms\n\n", worstMp3, worstCopy);
  ok = ok && worstCopy <= 1;
#else
  std::printf("  (built without GStreamer's app library: the seek itself is not listened to)\n\n");
#endif
  return ok;
}

// The tone recording encoded by lame, as the sample lessons are, and by ffmpeg (libmp3lame),
// whose file states its encoder delay under another name.
bool CheckHeardAfterSeek() {
  std::printf("Check 2: the sound heard after a seek (a tone recording: a quiet tone, then from %.3f s a "
              "loud one)\n", kToneAt);
  QTemporaryDir dir;
  const QString wav = dir.filePath("tone.wav");
  WriteWavFile(wav, {kRate, 1, 16}, ToneRecording());
  struct Encoder {
    const char* program;
    QStringList arguments;  // the MP3 file's path follows
  };
  const Encoder encoders[] = {
      {"lame", {"--quiet", "-m", "m", "--cbr", "-b", "64", wav}},
      {"ffmpeg", {"-v", "error", "-y", "-i", wav, "-c:a", "libmp3lame", "-b:a", "64k"}},
  };
  bool ok = true;
  for (const Encoder& encoder : encoders) {
    const QString path = QStandardPaths::findExecutable(QLatin1String(encoder.program));
    std::printf(" encoded by %s\n", encoder.program);
    if (path.isEmpty()) {
      std::printf("  skipped: %s is not installed\n", encoder.program);
      continue;
    }
    const QString mp3 = dir.filePath(QStringLiteral("tone-%1.mp3").arg(QLatin1String(encoder.program)));
    QProcess encode;
    encode.start(path, QStringList(encoder.arguments) << mp3);
    if (!encode.waitForFinished(30000) || encode.exitCode() != 0) return false;
    ok = CheckToneFile(mp3) && ok;
  }
  return ok;
}

// ---- Check 3 --------------------------------------------------------------------------------

// Half speed on the default engine, on the tone recording: how fast the position moves at
// rate 0.5 against the wall clock, and the pitch of the loud 1000 Hz tone in what the engine
// plays: the file its Qt player has open, at the rate that player plays it (a sink renders
// each sample at the file's sample rate times the player's rate).
constexpr double kMaxHalfSpeedError = 0.03;
constexpr double kMaxPitchError = 0.02;
constexpr double kLoudTone = 1000;

// The frequency of the tone between `from` and `to` seconds of a sound, from its rising
// zero crossings (each placed between its two samples).
double ToneFrequency(const std::vector<qint16>& samples, int rate, double from, double to) {
  int crossings = 0;
  double first = -1, last = -1;
  const size_t end = std::min(samples.size(), size_t(to * rate));
  for (size_t i = std::max<size_t>(1, size_t(from * rate)); i < end; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      const double at = double(i - 1) + double(samples[i - 1]) / double(samples[i - 1] - samples[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return crossings > 1 ? (crossings - 1) * double(rate) / (last - first) : 0;
}

struct HalfSpeedFigures {
  double positionPerSecond = 0;
  double pitchHz = 0;
  bool ok = false;
};

HalfSpeedFigures CheckHalfSpeed() {
  HalfSpeedFigures figures;
  std::printf("Check 3: half speed on the default engine (a tone recording)\n");
  QTemporaryDir dir;
  const QString wav = dir.filePath("tone.wav");
  WriteWavFile(wav, {kRate, 1, 16}, ToneRecording());
  DefaultEnginePlayer player;
  QSignalSpy loaded(&player, &MediaPlayer::loaded);
  player.open(wav);
  if (!loaded.wait(20000)) {
    std::printf("  the recording did not load\n\n");
    return figures;
  }
  player.setRate(0.5);
  player.setPosition(0.2);
  player.play();
  if (!RunEventsUntil([&] { return player.position() > 0.3; }, 10000)) {
    std::printf("  the recording did not play at half speed\n\n");
    return figures;
  }
  QElapsedTimer clock;
  clock.start();
  const double from = player.position();
  RunEventsUntil([&] { return clock.elapsed() >= 2000; }, 3000);
  const double to = player.position();
  const double wall = clock.elapsed() / 1000.0;
  player.pause();
  figures.positionPerSecond = (to - from) / wall;
  const double error = std::abs(figures.positionPerSecond - 0.5) / 0.5;
  std::printf("  position %.3f s -> %.3f s in %.3f s: %.3f s per second (%.1f %% from 0.5, limit %.0f %%)\n",
              from, to, wall, figures.positionPerSecond, error * 100, kMaxHalfSpeedError * 100);

  // The loud tone lies at 2..3 s of the recording: the middle of its stretch in the file played.
  const QString played = player.playedFile();
  const double playedRate = player.playedRate();
  int rate = 0;
  const std::vector<qint16> samples = WaveSamples(played, &rate);
  const double stretch = samples.empty() ? 0 : double(samples.size()) / rate / 4.0;
  figures.pitchHz = rate > 0 ? ToneFrequency(samples, rate, (kToneAt + 0.2) * stretch, (kToneAt + 0.8) * stretch) *
                                   playedRate
                             : 0;
  const double pitchError = std::abs(figures.pitchHz - kLoudTone) / kLoudTone;
  std::printf("  played: %s, %.2f times the recording's length, at rate %.2f\n",
              qPrintable(QFileInfo(played).fileName()), stretch, playedRate);
  std::printf("  pitch of the %.0f Hz tone as played: %.1f Hz (%.2f %% off, limit %.0f %%)\n\n", kLoudTone,
              figures.pitchHz, pitchError * 100, kMaxPitchError * 100);
  figures.ok = error <= kMaxHalfSpeedError && pitchError <= kMaxPitchError;
  return figures;
}

// ---- Check 4 --------------------------------------------------------------------------------

constexpr double kMaxSpanOvershootMs = 20;
constexpr int kTimingSpans = 20;

struct SpanFigures {
  bool ok = false;
  double largestOvershootMs = 0;
};

// The voice-timing dialog's "朗读句子" on its own player: 20 spans of the sample recording, attached
// to the first self-built lesson; each must stop within the limit after its end time (Text4).
SpanFigures MeasureTimingSpans() {
  SpanFigures figures;
  QTemporaryDir dir;
  CopyFolder(QStringLiteral(SUNDREL_PROGRAM_DIR), dir.path());
  const QString book = QStringLiteral("[自建]课本1");
  QDir(dir.path()).mkpath(QStringLiteral("Sound/") + book);
  QFile::copy(dir.path() + QStringLiteral("/Sound/入门英语第一册/1.mp3"),
              dir.path() + QStringLiteral("/Sound/") + book + QStringLiteral("/1.mp3"));
  QtPlatform platform;
  App app(dir.path(), platform);
  app.Start();
  app.state.PickBook = book;
  app.state.PickIndex = 1;
  app.library().OpenPick();
  Form9& timing = *app.Form9;
  MediaPlayer& player = timing.MMControl1();
  if (!RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 20000)) {
    std::printf("the timing dialog's recording did not load\n");
    return figures;
  }
  std::printf("Check 4: the voice-timing dialog's span on its own player\n");
  std::printf("  %3s  %8s %8s %10s\n", "n", "from (s)", "to (s)", "stopped (ms past)");
  for (int i = 0; i < kTimingSpans; ++i) {
    const double from = 300 + i * 400;
    const double to = from + 500;
    timing.Text3->SetText(TimeText(from));
    timing.Text4->SetText(TimeText(to));
    timing.Command6_Click();
    if (!RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 5000)) {
      std::printf("  span %d: the playback never stopped\n", i + 1);
      return figures;
    }
    const double overshoot = player.position() - to;
    std::printf("  %3d  %8.3f %8.3f %+10.1f\n", i + 1, from / 1000, to / 1000, overshoot);
    figures.largestOvershootMs = std::max(figures.largestOvershootMs, overshoot);
    Wait(50);
  }
  std::printf("\n  largest stop past the end: %.1f ms (limit %.0f)\n\n", figures.largestOvershootMs,
              kMaxSpanOvershootMs);
  figures.ok = figures.largestOvershootMs < kMaxSpanOvershootMs;
  return figures;
}

// ---- Check 5 --------------------------------------------------------------------------------

constexpr double kMaxLoopErrorMs = 30;
constexpr int kLoopReadings = 10;

struct LoopFigures {
  bool ok = false;
  double largestOvershootMs = 0;   // past B, where the watch paused a reading
  double largestRestartErrorMs = 0;  // away from A, the first position read in a reading
};

LoopFigures MeasureAbLoop() {
  LoopFigures figures;
  SampleProgram program;
  App& app = *program.app;
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  s.PlayMode = 0;
  MediaPlayer& player = app.media().SentencePlayer();
  if (!RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 20000)) {
    std::printf("the sample recording did not load\n");
    return figures;
  }
  // The longest sentence of the lesson.
  int longest = 1;
  double length = 0;
  for (int f = 1; f <= s.AllSenCount; ++f) {
    s.f = f;
    app.presentation().ShowCurrentSen();
    if (s.S2.number() - s.S1.number() > length) {
      length = s.S2.number() - s.S1.number();
      longest = f;
    }
  }
  s.f = longest;
  app.presentation().ShowCurrentSen();
  app.media().VoicePause();
  Wait(200);
  s.SenReadCount = kLoopReadings + 1;  // the reading that takes B, then the loop's own readings
  form.Timer3->setInterval(10);        // "无间隔"
  const double start = s.S1.number();
  app.modes().SenPlayCommand_Click();
  RunEventsUntil([&] { return player.position() >= start + length * 0.25; }, 10000);
  app.exercises().hms();
  const double a = s.S1.number();
  RunEventsUntil([&] { return player.position() >= a + length * 0.5; }, 10000);
  app.exercises().hms();
  const double b = s.S2.number();
  if (s.ABPressCount != 2 || !(b > a)) {
    std::printf("Check 5: the A-B points were not taken\n");
    return figures;
  }
  std::printf("Check 5: A-B repeat of sentence %d on the default engine, A %.3f s, B %.3f s\n", longest, a, b);

  // In each watch tick, after the watch has read the position: the first position of each reading,
  // and the one at which the watch paused it.
  int seen = s.CurrentReadCount;
  bool fresh = false;
  std::vector<double> firsts, overshoots;
  QObject::connect(form.ReadTimer, &Timer::tick, [&] {
    if (fresh) firsts.push_back(s.GetCurrentPosition);
    fresh = false;
    if (s.CurrentReadCount != seen) {
      seen = s.CurrentReadCount;
      overshoots.push_back((s.GetCurrentPosition - b) * 1000);
      fresh = true;
    }
  });
  if (!RunEventsUntil([&] { return s.CurrentReadCount >= kLoopReadings + 1; }, 60000)) {
    std::printf("  the loop never ended: %d readings\n", s.CurrentReadCount);
    return figures;
  }
  std::printf("  %3s  %12s %14s\n", "n", "ended (ms", "started (ms");
  std::printf("  %3s  %12s %14s\n", "", "past B)", "from A)");
  for (size_t i = 0; i < overshoots.size(); ++i) {
    const double startMs = i == 0 || i - 1 >= firsts.size() ? NAN : (firsts[i - 1] - a) * 1000;
    std::printf("  %3zu  %+12.1f %+14.1f\n", i + 1, overshoots[i], startMs);
    figures.largestOvershootMs = std::max(figures.largestOvershootMs, overshoots[i]);
    if (!std::isnan(startMs)) figures.largestRestartErrorMs = std::max(figures.largestRestartErrorMs, std::abs(startMs));
  }
  std::printf("\n  largest end past B: %.1f ms, largest start away from A: %.1f ms (limit %.0f)\n\n",
              figures.largestOvershootMs, figures.largestRestartErrorMs, kMaxLoopErrorMs);
  figures.ok = firsts.size() + 1 >= overshoots.size() && figures.largestOvershootMs < kMaxLoopErrorMs &&
               figures.largestRestartErrorMs < kMaxLoopErrorMs;
  return figures;
}

bool allOk = true;

void Fail(benchmark::State& state, const char* why) {
  allOk = false;
  state.SkipWithError(why);
}

void BM_SampleLessonOnTheDefaultEngine(benchmark::State& state) {
  for (auto _ : state) {
    const LessonFigures figures = MeasureSampleLesson();
    state.counters["median_overshoot_ms"] = figures.medianOvershootMs;
    state.counters["largest_overshoot_ms"] = figures.largestOvershootMs;
    state.counters["largest_start_error_ms"] = figures.largestStartErrorMs;
    if (!figures.ok) Fail(state, "outside the limits");
  }
}
BENCHMARK(BM_SampleLessonOnTheDefaultEngine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SoundHeardAfterASeek(benchmark::State& state) {
  for (auto _ : state) {
    if (!CheckHeardAfterSeek()) Fail(state, "the sound after a seek is not the sound at S1");
  }
}
BENCHMARK(BM_SoundHeardAfterASeek)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HalfSpeedPositionAndPitch(benchmark::State& state) {
  for (auto _ : state) {
    const HalfSpeedFigures figures = CheckHalfSpeed();
    state.counters["position_s_per_s"] = figures.positionPerSecond;
    state.counters["pitch_hz"] = figures.pitchHz;
    if (!figures.ok) Fail(state, "half speed is off in position or pitch");
  }
}
BENCHMARK(BM_HalfSpeedPositionAndPitch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TimingDialogSpans(benchmark::State& state) {
  for (auto _ : state) {
    const SpanFigures figures = MeasureTimingSpans();
    state.counters["largest_span_overshoot_ms"] = figures.largestOvershootMs;
    if (!figures.ok) Fail(state, "a span stopped too late");
  }
}
BENCHMARK(BM_TimingDialogSpans)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AbRepeatLoopOnTheDefaultEngine(benchmark::State& state) {
  for (auto _ : state) {
    const LoopFigures figures = MeasureAbLoop();
    state.counters["largest_overshoot_past_b_ms"] = figures.largestOvershootMs;
    state.counters["largest_restart_error_ms"] = figures.largestRestartErrorMs;
    if (!figures.ok) Fail(state, "the A-B loop is outside the limits");
  }
}
BENCHMARK(BM_AbRepeatLoopOnTheDefaultEngine)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%s\n", allOk ? "PASS" : "FAIL");
  return allOk ? 0 : 1;
}
