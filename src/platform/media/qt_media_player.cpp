#include "platform/media/qt_media_player.h"

#include "platform/media/decoded_audio.h"
#include "platform/media/media_log.h"
#include "platform/media/player_start.h"

#include <QAudio>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace sundrel {

namespace {

QUrl SourceUrl(const QString& source) {
  if (source.contains(QLatin1String("://"))) return QUrl(source);
  // GStreamer cannot open a relative file URL: always hand it an absolute path.
  return QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
}

}  // namespace

QtMediaPlayer::QtMediaPlayer(PositionUnit unit, bool fixedRate, QObject* parent)
    : MediaPlayer(parent), unit_(unit), fixedRate_(fixedRate) {
  RouteSoundSystemMessages();
  pcmCopy_ = new DecodedAudio(this);
  connect(pcmCopy_, &DecodedAudio::ready, this, [this](const QString& wav) {
    if (status_ == MediaStatus::Loading) setPlayerSource(QUrl::fromLocalFile(wav));
  });
  connect(pcmCopy_, &DecodedAudio::failed, this, [this] {
    // A file the decoder cannot read is left to the player itself: it plays it as it
    // can, or reports it invalid.
    if (status_ == MediaStatus::Loading) setPlayerSource(SourceUrl(source_));
  });
  primeLimit_.setSingleShot(true);
  primeLimit_.setInterval(kPrimeLimitMs);
  connect(&primeLimit_, &QTimer::timeout, this, [this] {
    // A file that never tells its duration or never becomes seekable is taken as
    // it is: it plays, but a seek may not take.
    if (status_ != MediaStatus::Loading) return;
    if (priming_) player_->pause();
    finishLoading();
  });
}

QtMediaPlayer::~QtMediaPlayer() {
  // Signals of the dying QMediaPlayer must not reach a half-destroyed engine.
  if (player_) disconnect(player_, nullptr, this, nullptr);
}

void QtMediaPlayer::makeQtPlayer() {
  if (player_) return;
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  player_->setAudioOutput(audio_);
  applyAudio();
  if (videoOutput_) player_->setVideoOutput(videoOutput_);
  connect(player_, &QMediaPlayer::mediaStatusChanged, this,
          [this](QMediaPlayer::MediaStatus s) { onMediaStatus(s); });
  connect(player_, &QMediaPlayer::durationChanged, this, [this] { tryFinishLoading(); });
  connect(player_, &QMediaPlayer::seekableChanged, this, [this] { tryFinishLoading(); });
  connect(player_, &QMediaPlayer::playbackStateChanged, this,
          [this](QMediaPlayer::PlaybackState s) { onQtState(s); });
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { onError(); });
}

bool QtMediaPlayer::available() {
  // Whether the media service answers is known only once the engine is made: asking makes it.
  makeQtPlayer();
  return player_->isAvailable();
}

void QtMediaPlayer::open(const QString& source) {
  priming_ = false;
  primeLimit_.stop();
  pendingSeekMs_.reset();
  source_ = source;
  const QUrl url = source.isEmpty() ? QUrl() : SourceUrl(source);
  status_ = url.isEmpty() ? MediaStatus::NoMedia : MediaStatus::Loading;
  setState(!url.isEmpty() && autoStart_ ? PlayState::Playing : PlayState::Stopped);
  applyAudio();
  pcmCopy_->cancel();
  if (url.isEmpty()) {
    clearPlayerSource();
    return;
  }
  // While the players' start is held, only the last file opened is opened once it ends.
  if (startWaiting_) return;
  startWaiting_ = true;
  WhenPlayersMayStart(this, [this] {
    startWaiting_ = false;
    startLoading();
  });
}

void QtMediaPlayer::startLoading() {
  if (status_ != MediaStatus::Loading) return;
  makeQtPlayer();
  if (PlaysFromPcmCopy(source_)) {
    clearPlayerSource();
    pcmCopy_->start(source_);
    return;
  }
  setPlayerSource(SourceUrl(source_));
}

void QtMediaPlayer::setPlayerSource(const QUrl& url) {
  // The old source goes first, also so that reopening the same file loads it again
  // (QMediaPlayer ignores a source equal to the one it has).
  clearPlayerSource();
  if (!url.isEmpty()) player_->setSource(url);
}

void QtMediaPlayer::clearPlayerSource() {
  if (!player_ || player_->source().isEmpty()) return;
  // Letting go of a loaded file, the Qt player reports it stopped and loaded once more
  // before it reports no media; taken for news of the file being opened, that would
  // finish a loading that has not begun.
  clearing_ = true;
  player_->setSource(QUrl());
  clearing_ = false;
}

void QtMediaPlayer::play() {
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      return;
    case MediaStatus::Loading:
      setState(PlayState::Playing);
      return;
    case MediaStatus::Loaded:
    case MediaStatus::Ended:
      player_->play();
      setState(PlayState::Playing);
      return;
  }
}

void QtMediaPlayer::pause() {
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      return;
    case MediaStatus::Loading:
      setState(PlayState::Paused);
      return;
    case MediaStatus::Loaded:
      player_->pause();
      setState(PlayState::Paused);
      return;
    case MediaStatus::Ended:
      // Qt would rewind to the start; the position stays at the end instead.
      setState(PlayState::Paused);
      return;
  }
}

void QtMediaPlayer::stop() {
  switch (status_) {
    case MediaStatus::NoMedia:
    case MediaStatus::Invalid:
      return;
    case MediaStatus::Loading:
      pendingSeekMs_.reset();
      setState(PlayState::Stopped);
      return;
    case MediaStatus::Loaded:
    case MediaStatus::Ended:
      player_->stop();
      status_ = MediaStatus::Loaded;
      setState(PlayState::Stopped);
      return;
  }
}

double QtMediaPlayer::position() const {
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) return fromMs(player_->position());
  return fromMs(pendingSeekMs_.value_or(0));
}

void QtMediaPlayer::setPosition(double position) {
  const qint64 ms = std::max<qint64>(0, toMs(position));
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) {
    player_->setPosition(ms);
    status_ = MediaStatus::Loaded;
    return;
  }
  if (status_ == MediaStatus::Loading) pendingSeekMs_ = ms;
}

double QtMediaPlayer::duration() const {
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) return fromMs(player_->duration());
  return 0;
}

void QtMediaPlayer::setRate(double rate) {
  if (fixedRate_ || !(rate > 0)) return;
  rate_ = rate;
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) player_->setPlaybackRate(rate_);
}

double QtMediaPlayer::rate() const { return fixedRate_ ? 1.0 : rate_; }

void QtMediaPlayer::setVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  applyAudio();
}

void QtMediaPlayer::setMuted(bool muted) {
  muted_ = muted;
  applyAudio();
}

void QtMediaPlayer::setVideoOutput(QVideoWidget* widget) {
  videoOutput_ = widget;
  if (player_) player_->setVideoOutput(widget);
}

void QtMediaPlayer::onMediaStatus(int s) {
  if (clearing_) return;
  switch (static_cast<QMediaPlayer::MediaStatus>(s)) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
      tryFinishLoading();
      return;
    case QMediaPlayer::EndOfMedia:
      if (priming_) {
        // A file shorter than the priming: it is known whole now.
        pendingSeekMs_ = pendingSeekMs_.value_or(0);
        finishLoading();
        return;
      }
      if (status_ != MediaStatus::Loaded) return;
      status_ = MediaStatus::Ended;
      setState(PlayState::Stopped);
      emit finished();
      return;
    case QMediaPlayer::InvalidMedia:
      fail();
      return;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::StalledMedia:
      return;
  }
}

void QtMediaPlayer::tryFinishLoading() {
  if (clearing_ || status_ != MediaStatus::Loading || !player_ || player_->source().isEmpty()) return;
  const QMediaPlayer::MediaStatus qt = player_->mediaStatus();
  if (qt != QMediaPlayer::LoadedMedia && qt != QMediaPlayer::BufferingMedia && qt != QMediaPlayer::BufferedMedia)
    return;
  if (!primeLimit_.isActive()) primeLimit_.start();
  // The Qt player tells whether it can seek only just after it reports the file
  // loaded, and ignores every seek until then.
  if (!player_->isSeekable()) return;
  if (player_->duration() <= 0) {
    if (!priming_) startPriming();
    return;
  }
  if (priming_) player_->pause();
  finishLoading();
}

void QtMediaPlayer::onQtState(int s) {
  if (clearing_ || priming_ || status_ != MediaStatus::Loaded) return;
  // The player stops by itself only at the end of the file or on an error; the
  // end-of-media status that follows reports the end.
  if (s == QMediaPlayer::StoppedState && state_ == PlayState::Playing) setState(PlayState::Stopped);
}

void QtMediaPlayer::onError() {
  if (clearing_ || status_ == MediaStatus::NoMedia) return;
  fail();
}

void QtMediaPlayer::startPriming() {
  priming_ = true;
  applyAudio();
  player_->play();
}

void QtMediaPlayer::finishLoading() {
  const bool primed = priming_;
  priming_ = false;
  primeLimit_.stop();
  applyAudio();
  status_ = MediaStatus::Loaded;
  if (!fixedRate_ && rate_ != 1.0) player_->setPlaybackRate(rate_);
  // A primed file has moved on while muted: back to the start unless told otherwise.
  if (primed && !pendingSeekMs_) pendingSeekMs_ = 0;
  if (pendingSeekMs_) {
    player_->setPosition(*pendingSeekMs_);
    pendingSeekMs_.reset();
  }
  if (state_ == PlayState::Playing) {
    player_->play();
  } else if (state_ == PlayState::Paused && !primed) {
    player_->pause();
  }
  emit loaded();
}

void QtMediaPlayer::fail() {
  priming_ = false;
  primeLimit_.stop();
  pendingSeekMs_.reset();
  status_ = MediaStatus::Invalid;
  applyAudio();
  setState(PlayState::Stopped);
  emit failed();
}

void QtMediaPlayer::setState(PlayState state) {
  if (state_ == state) return;
  state_ = state;
  emit stateChanged(state_);
}

void QtMediaPlayer::applyAudio() {
  if (!audio_) return;  // applied when the Qt player is made
  // The volume of 0..100 is a perceived loudness; the audio output takes a linear
  // factor.
  audio_->setVolume(static_cast<float>(
      QAudio::convertVolume(volume_ / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
  audio_->setMuted(muted_ || priming_);
}

DefaultEnginePlayer::DefaultEnginePlayer(QObject* parent)
    : QtMediaPlayer(PositionUnit::Seconds, /*fixedRate=*/false, parent) {}

qint64 DefaultEnginePlayer::toMs(double seconds) const {
  if (!std::isfinite(seconds)) return 0;
  return static_cast<qint64>(std::nearbyint(seconds * 1000.0));
}

double DefaultEnginePlayer::fromMs(qint64 ms) const { return static_cast<double>(ms) / 1000.0; }

BackupEnginePlayer::BackupEnginePlayer(QObject* parent)
    : QtMediaPlayer(PositionUnit::Milliseconds, /*fixedRate=*/true, parent) {}

qint32 BackupEnginePlayer::WholeMs(double ms) {
  if (!std::isfinite(ms)) return 0;
  const double rounded = std::nearbyint(ms);  // the default rounding mode: half to even
  constexpr double kMin = std::numeric_limits<qint32>::min();
  constexpr double kMax = std::numeric_limits<qint32>::max();
  return static_cast<qint32>(std::clamp(rounded, kMin, kMax));
}

qint64 BackupEnginePlayer::toMs(double ms) const { return WholeMs(ms); }

double BackupEnginePlayer::fromMs(qint64 ms) const {
  constexpr qint64 kMax = std::numeric_limits<qint32>::max();
  return static_cast<double>(std::min(ms, kMax));
}

}  // namespace sundrel
