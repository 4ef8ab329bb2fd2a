#pragma once
// A player for tests whose time is the test clock: while it plays, its position is
// the point it started from plus the elapsed clock time times the rate. It never
// touches a sound device. Loading takes a set time on the clock, the file has a set
// duration, and every call is recorded.
//
// The fake has no timers of its own: queries always reflect the clock, and update()
// emits the events that have become due (loaded, finished, state changes). A test
// calls update() after moving its clock (or lets the code under test call it).

#include <QList>
#include <QSet>
#include <QString>
#include <iosfwd>
#include <optional>

#include "platform/clock.h"
#include "platform/media/media_player.h"

namespace sundrel {

// One call made to the fake player, as the program made it.
struct PlayerCall {
  enum class Kind { Open, SetAutoStart, Play, Pause, Stop, SetPosition, SetRate, SetVolume, SetMuted, SetVideoOutput };

  Kind kind = Kind::Play;
  // The position, rate or volume given; 1 or 0 for a switch turned on or off, a video output
  // given or taken away.
  double value = 0;
  QString source;  // the file open() was given

  static PlayerCall Open(const QString& source) { return {Kind::Open, 0, source}; }
  static PlayerCall SetAutoStart(bool on) { return {Kind::SetAutoStart, on ? 1.0 : 0.0, {}}; }
  static PlayerCall Play() { return {Kind::Play, 0, {}}; }
  static PlayerCall Pause() { return {Kind::Pause, 0, {}}; }
  static PlayerCall Stop() { return {Kind::Stop, 0, {}}; }
  static PlayerCall SetPosition(double position) { return {Kind::SetPosition, position, {}}; }
  static PlayerCall SetRate(double rate) { return {Kind::SetRate, rate, {}}; }
  static PlayerCall SetVolume(int volume) { return {Kind::SetVolume, static_cast<double>(volume), {}}; }
  static PlayerCall SetMuted(bool muted) { return {Kind::SetMuted, muted ? 1.0 : 0.0, {}}; }
  static PlayerCall SetVideoOutput(bool given) { return {Kind::SetVideoOutput, given ? 1.0 : 0.0, {}}; }

  bool operator==(const PlayerCall&) const = default;
  // As written in code: "setPosition(2.5)", "open(Sound/1.mp3)", "play".
  QString Text() const;
};

// How a test failure shows a call.
void PrintTo(const PlayerCall& call, std::ostream* out);

class FakeMediaPlayer : public MediaPlayer {
  Q_OBJECT

 public:
  // fixedRate: the backup engine's player, which ignores rate changes.
  FakeMediaPlayer(const Clock& clock, PositionUnit unit, bool fixedRate = false, QObject* parent = nullptr);

  // Set-up for the next open(): how long loading takes and how long the file is
  // (both in clock milliseconds). Sources named in setMissing() fail to open.
  void setLoadDelayMs(qint64 ms) { loadDelayMs_ = ms; }
  void setDurationMs(qint64 ms) { durationMs_ = ms; }
  void setMissing(const QString& source) { missing_.insert(source); }
  // A player of a machine without a media service.
  void setAvailable(bool available) { available_ = available; }

  // Emits what has become due on the clock.
  void update();

  // Every call in order.
  const QList<PlayerCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The positions given to setPosition(), in order: where each reading was started.
  QList<double> seeks() const;
  // How many calls of one kind were made.
  qsizetype count(PlayerCall::Kind kind) const;
  VideoSurface* videoOutput() const { return video_; }

  PositionUnit unit() const override { return unit_; }
  bool available() override { return available_; }
  void open(const QString& source) override;
  QString source() const override { return source_; }
  void setAutoStart(bool on) override;
  bool autoStart() const override { return autoStart_; }
  void play() override;
  void pause() override;
  void stop() override;
  PlayState state() const override;
  MediaStatus status() const override;
  double position() const override;
  void setPosition(double position) override;
  double duration() const override;
  void setRate(double rate) override;
  double rate() const override { return rate_; }
  void setVolume(int volume) override;
  int volume() const override { return volume_; }
  void setMuted(bool muted) override;
  bool muted() const override { return muted_; }
  void setVideoOutput(VideoSurface* surface) override;

 private:
  // Moves the model forward to the clock's present; records due events.
  void sync() const;
  double positionMs() const;
  double toMs(double position) const;
  double fromMs(double ms) const;
  void setPlayState(PlayState state) const;

  const Clock& clock_;
  const PositionUnit unit_;
  const bool fixedRate_;
  qint64 loadDelayMs_ = 0;
  qint64 durationMs_ = 60000;
  QSet<QString> missing_;
  QList<PlayerCall> calls_;
  VideoSurface* video_ = nullptr;
  QString source_;
  bool autoStart_ = false;
  bool available_ = true;
  double rate_ = 1.0;
  int volume_ = 100;
  bool muted_ = false;

  // The model, brought up to date by sync().
  mutable MediaStatus status_ = MediaStatus::NoMedia;
  mutable PlayState state_ = PlayState::Stopped;
  mutable qint64 loadAtMs_ = 0;
  mutable qint64 fileDurationMs_ = 0;
  mutable std::optional<double> pendingSeekMs_;
  mutable double anchorMs_ = 0;     // position when playing last started or stopped moving
  mutable qint64 anchorClockMs_ = 0;  // clock time of that moment
  mutable bool loadedDue_ = false;
  mutable bool finishedDue_ = false;
  mutable bool failedDue_ = false;
  mutable QList<PlayState> statesDue_;
};

}  // namespace sundrel
