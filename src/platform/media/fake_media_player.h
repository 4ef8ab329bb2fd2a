#pragma once
// A player for tests whose time is the test clock: while it plays, its position is
// the point it started from plus the elapsed clock time times the rate. It never
// touches a sound device. Loading takes a set time on the clock, the file has a set
// duration, and every call is recorded.
//
// The fake has no timers of its own: queries always reflect the clock, and update()
// emits the events that have become due (loaded, finished, state changes). A test
// calls update() after moving its clock (or lets the code under test call it).

#include <QStringList>
#include <QVideoWidget>
#include <QSet>
#include <optional>

#include "platform/clock.h"
#include "platform/media/media_player.h"

namespace sundrel {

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

  // Emits what has become due on the clock.
  void update();

  // Every call in order: "open(path)", "play", "pause", "stop", "setPosition(1.5)",
  // "setRate(0.5)", "setVolume(70)", "setMuted(true)", "setAutoStart(true)",
  // "setVideoOutput(widget)" / "setVideoOutput(null)".
  const QStringList& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  QVideoWidget* videoOutput() const { return video_; }

  PositionUnit unit() const override { return unit_; }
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
  void setVideoOutput(QVideoWidget* widget) override;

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
  QStringList calls_;
  QVideoWidget* video_ = nullptr;
  QString source_;
  bool autoStart_ = false;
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
