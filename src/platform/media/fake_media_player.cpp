/*
 * Computes playback from a clock instead of playing anything. The position is kept as an anchor, a
 * position and the clock time at which it held, and worked out from there when asked. The commands
 * open, play, pause, stop and setPosition record themselves, let sync() bring the model to the
 * present, change state or anchor, and end in update(), which emits what is due. Queries such as
 * state() also run sync(), but events they uncover stay queued until the next update().
 */
#include "platform/media/fake_media_player.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace sundrel {

QString PlayerCall::Text() const {
  const auto on = [this] { return value != 0 ? QStringLiteral("true") : QStringLiteral("false"); };
  switch (kind) {
    case Kind::Open: return QStringLiteral("open(%1)").arg(source);
    case Kind::SetAutoStart: return QStringLiteral("setAutoStart(%1)").arg(on());
    case Kind::Play: return QStringLiteral("play");
    case Kind::Pause: return QStringLiteral("pause");
    case Kind::Stop: return QStringLiteral("stop");
    // Doubles print with six significant digits, so 1234567 becomes 1.23457e+06; nearby positions
    // can share one text though the calls differ under ==.
    case Kind::SetPosition: return QStringLiteral("setPosition(%1)").arg(value);
    case Kind::SetRate: return QStringLiteral("setRate(%1)").arg(value);
    case Kind::SetVolume: return QStringLiteral("setVolume(%1)").arg(value);
    case Kind::SetMuted: return QStringLiteral("setMuted(%1)").arg(on());
    case Kind::SetVideoOutput:
      return value != 0 ? QStringLiteral("setVideoOutput(widget)") : QStringLiteral("setVideoOutput(null)");
  }
  return {};
}

void PrintTo(const PlayerCall& call, std::ostream* out) { *out << call.Text().toStdString(); }

// Positions come back as they were given, in the player's own unit, before any rounding or
// clamping.
QList<double> FakeMediaPlayer::seeks() const {
  QList<double> positions;
  for (const PlayerCall& call : calls_) {
    if (call.kind == PlayerCall::Kind::SetPosition) positions.append(call.value);
  }
  return positions;
}

qsizetype FakeMediaPlayer::count(PlayerCall::Kind kind) const {
  return std::count_if(calls_.begin(), calls_.end(), [kind](const PlayerCall& call) { return call.kind == kind; });
}

// The clock is held by reference and must outlive the player.
FakeMediaPlayer::FakeMediaPlayer(const Clock& clock, PositionUnit unit, bool fixedRate, QObject* parent)
    : MediaPlayer(parent), clock_(clock), unit_(unit), fixedRate_(fixedRate) {}

void FakeMediaPlayer::update() {
  sync();
  // All due events are taken out before the first is emitted: a handler may call the player again,
  // and that nested update() must not deliver them twice.
  const bool loaded = std::exchange(loadedDue_, false);
  const QList<PlayState> states = std::exchange(statesDue_, {});
  const bool finished = std::exchange(finishedDue_, false);
  const bool failed = std::exchange(failedDue_, false);
  if (loaded) emit this->loaded();
  for (PlayState s : states) emit stateChanged(s);
  if (finished) emit this->finished();
  if (failed) emit this->failed();
}

// Const because queries call it; the model fields it changes are mutable. One call can both
// complete the load and reach the end, when the clock has jumped past both.
void FakeMediaPlayer::sync() const {
  const qint64 now = clock_.nowMs();
  if (status_ == MediaStatus::Loading && now >= loadAtMs_) {
    // The missing set is consulted when loading is over, so an absent file also fails only after
    // the load delay.
    if (missing_.contains(source_)) {
      status_ = MediaStatus::Invalid;
      pendingSeekMs_.reset();
      setPlayState(PlayState::Stopped);
      failedDue_ = true;
      return;
    }
    status_ = MediaStatus::Loaded;
    loadedDue_ = true;
    anchorMs_ = std::clamp(pendingSeekMs_.value_or(0.0), 0.0, static_cast<double>(fileDurationMs_));
    // Playing counts from the moment loading ended, not from this call: with loading due at 1200
    // and the clock at 1500, rate 1 gives 300 ms past the starting point.
    anchorClockMs_ = loadAtMs_;
    pendingSeekMs_.reset();
  }
  if (status_ == MediaStatus::Loaded && state_ == PlayState::Playing) {
    const double pos = anchorMs_ + static_cast<double>(now - anchorClockMs_) * rate_;
    if (pos >= static_cast<double>(fileDurationMs_)) {
      // Division by the rate relies on setRate() admitting only positive rates. From 50000 of
      // 60000 ms at rate 1.5 the end comes 6666.67 ms later, rounded up to 6667.
      const double endClock = anchorClockMs_ + (fileDurationMs_ - anchorMs_) / rate_;
      status_ = MediaStatus::Ended;
      anchorMs_ = static_cast<double>(fileDurationMs_);
      anchorClockMs_ = static_cast<qint64>(std::ceil(endClock));
      setPlayState(PlayState::Stopped);
      finishedDue_ = true;
    }
  }
}

double FakeMediaPlayer::positionMs() const {
  sync();
  switch (status_) {
    case MediaStatus::Loading:
      return pendingSeekMs_.value_or(0.0);
    case MediaStatus::Loaded:
    case MediaStatus::Ended:
      if (state_ == PlayState::Playing)
        return anchorMs_ + static_cast<double>(clock_.nowMs() - anchorClockMs_) * rate_;
      return anchorMs_;
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      return 0;
  }
  return 0;
}

double FakeMediaPlayer::toMs(double position) const {
  if (!std::isfinite(position)) return 0;
  // The backup engine takes whole milliseconds, a half going to the even neighbour.
  return unit_ == PositionUnit::Seconds ? position * 1000.0 : std::nearbyint(position);
}

double FakeMediaPlayer::fromMs(double ms) const {
  return unit_ == PositionUnit::Seconds ? ms / 1000.0 : std::floor(ms);
}

// Only queues the change for update(). Setting the current state again queues nothing.
void FakeMediaPlayer::setPlayState(PlayState state) const {
  if (state_ == state) return;
  state_ = state;
  statesDue_.append(state);
}

void FakeMediaPlayer::open(const QString& source) {
  calls_.append(PlayerCall::Open(source));
  sync();
  // A new source stops what plays, as the real players do; that stop is no end of the file.
  if (state_ != PlayState::Stopped) setPlayState(PlayState::Stopped);
  source_ = source;
  pendingSeekMs_.reset();
  anchorMs_ = 0;
  anchorClockMs_ = clock_.nowMs();
  if (source.isEmpty()) {
    status_ = MediaStatus::NoMedia;
    setPlayState(PlayState::Stopped);
  } else {
    status_ = MediaStatus::Loading;
    loadAtMs_ = clock_.nowMs() + loadDelayMs_;
    // The duration is fixed here, so a later setDurationMs() leaves this file alone.
    fileDurationMs_ = durationMs_;
    setPlayState(autoStart_ ? PlayState::Playing : PlayState::Stopped);
  }
  // With a load delay of 0 this already completes the load, and loaded() is emitted before open()
  // returns.
  update();
}

void FakeMediaPlayer::setAutoStart(bool on) {
  calls_.append(PlayerCall::SetAutoStart(on));
  autoStart_ = on;
}

void FakeMediaPlayer::play() {
  calls_.append(PlayerCall::Play());
  sync();
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      break;
    case MediaStatus::Loading:
      setPlayState(PlayState::Playing);
      break;
    case MediaStatus::Ended:
      status_ = MediaStatus::Loaded;
      anchorMs_ = 0;  // a play after the end starts the file again
      [[fallthrough]];
    case MediaStatus::Loaded:
      // A play while playing must leave the clock anchor alone, or the position would jump back to
      // the last anchor.
      if (state_ != PlayState::Playing) {
        anchorClockMs_ = clock_.nowMs();
        setPlayState(PlayState::Playing);
      }
      break;
  }
  update();
}

void FakeMediaPlayer::pause() {
  calls_.append(PlayerCall::Pause());
  sync();
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      break;
    case MediaStatus::Loading:
    case MediaStatus::Ended:
      setPlayState(PlayState::Paused);
      break;
    case MediaStatus::Loaded:
      // The position must be read before the clock anchor and state change, since it is computed
      // from both.
      anchorMs_ = positionMs();
      anchorClockMs_ = clock_.nowMs();
      setPlayState(PlayState::Paused);
      break;
  }
  update();
}

void FakeMediaPlayer::stop() {
  calls_.append(PlayerCall::Stop());
  sync();
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      break;
    case MediaStatus::Loading:
      // Loading goes on after a stop; only the waiting seek is dropped.
      pendingSeekMs_.reset();
      setPlayState(PlayState::Stopped);
      break;
    case MediaStatus::Loaded:
    case MediaStatus::Ended:
      status_ = MediaStatus::Loaded;
      anchorMs_ = 0;
      anchorClockMs_ = clock_.nowMs();
      setPlayState(PlayState::Stopped);
      break;
  }
  update();
}

PlayState FakeMediaPlayer::state() const {
  sync();
  return state_;
}

MediaStatus FakeMediaPlayer::status() const {
  sync();
  return status_;
}

double FakeMediaPlayer::position() const { return fromMs(positionMs()); }

void FakeMediaPlayer::setPosition(double position) {
  calls_.append(PlayerCall::SetPosition(position));
  sync();
  const double ms = std::max(0.0, toMs(position));
  switch (status_) {
    case MediaStatus::Loading:
      pendingSeekMs_ = ms;
      break;
    case MediaStatus::Loaded:
    case MediaStatus::Ended:
      // A seek after the end makes the file playable from that point, but it stays stopped or
      // paused until play().
      status_ = MediaStatus::Loaded;
      // Seeking to the end or beyond while playing lands on the duration, and the update() below
      // reports the end at once.
      anchorMs_ = std::min(ms, static_cast<double>(fileDurationMs_));
      anchorClockMs_ = clock_.nowMs();
      break;
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      break;
  }
  update();
}

double FakeMediaPlayer::duration() const {
  sync();
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) return fromMs(fileDurationMs_);
  return 0;
}

void FakeMediaPlayer::setRate(double rate) {
  calls_.append(PlayerCall::SetRate(rate));
  // The negated test also turns away NaN. The call is recorded even when ignored.
  if (fixedRate_ || !(rate > 0)) return;
  sync();
  if (status_ == MediaStatus::Loaded && state_ == PlayState::Playing) {
    // Time already played is settled at the old rate. After 1000 ms at rate 1 and 500 ms at rate 2
    // the position is 2000; without this it would be 3000.
    anchorMs_ = positionMs();
    anchorClockMs_ = clock_.nowMs();
  }
  rate_ = rate;
  update();
}

void FakeMediaPlayer::setVolume(int volume) {
  calls_.append(PlayerCall::SetVolume(volume));
  // The record keeps the volume as given, while volume() returns the clamped one: 130 is recorded,
  // 100 is read back.
  volume_ = std::clamp(volume, 0, 100);
}

void FakeMediaPlayer::setMuted(bool muted) {
  calls_.append(PlayerCall::SetMuted(muted));
  muted_ = muted;
}

void FakeMediaPlayer::setVideoOutput(VideoSurface* surface) {
  calls_.append(PlayerCall::SetVideoOutput(surface != nullptr));
  video_ = surface;
}

}  // namespace sundrel
