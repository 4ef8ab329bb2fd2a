#include "platform/media/qt_media_player.h"

#include "platform/after_paints.h"
#include "platform/controls/video_surface.h"
#include "platform/media/decoded_audio.h"
#include "platform/media/media_framework.h"
#include "platform/media/media_log.h"
#include "platform/media/new_pads_held.h"
#include "platform/media/player_start.h"
#include "platform/media/sound_output.h"
#include "platform/media/time_stretch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

namespace sundrel {

namespace {

// How often the muted play is asked how far it has come, while it is to reach a point.
constexpr int kPositionPollMs = 10;
// A play that ends within this of its start point, with more than kLostPlayLeftMs of the file
// after it, has not played at all.
constexpr qint64 kLostPlayMoveMs = 100;
constexpr qint64 kLostPlayLeftMs = 500;

QUrl SourceUrl(const QString& source) {
  if (source.contains(QLatin1String("://"))) return QUrl(source);
  // GStreamer cannot open a relative file URL: always hand it an absolute path.
  return QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
}

// Whether the Qt player's pipeline has ended its start with this report: the file is loaded (or
// already playing, or at its end), or it is invalid.
bool StartEnds(PlayerMediaStatus status) {
  switch (status) {
    case PlayerMediaStatus::LoadedMedia:
    case PlayerMediaStatus::BufferingMedia:
    case PlayerMediaStatus::BufferedMedia:
    case PlayerMediaStatus::EndOfMedia:
    case PlayerMediaStatus::InvalidMedia:
      return true;
    case PlayerMediaStatus::NoMedia:
    case PlayerMediaStatus::LoadingMedia:
    case PlayerMediaStatus::StalledMedia:
      return false;
  }
  return false;
}

// A Qt player whose pipeline is still starting is deleted once the start has ended (or taken too
// long); until then it is kept under the application, reporting to nobody.
void DeleteOnceStarted(PlayerBackend* player) {
  player->setParent(QCoreApplication::instance());
  QObject::connect(player, &PlayerBackend::mediaStatusChanged, player, [player](PlayerMediaStatus status) {
    if (StartEnds(status)) player->deleteLater();
  });
  QObject::connect(player, &PlayerBackend::errorOccurred, player, &QObject::deleteLater);
  QTimer::singleShot(QtMediaPlayer::kQtStartLimitMs, player, &QObject::deleteLater);
}

// A local WAV file: played as PCM, so stretched when slowed.
bool IsLocalWav(const QString& source) {
  if (source.isEmpty() || source.contains(QLatin1String("://"))) return false;
  const QFileInfo info(source);
  return info.isFile() && info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// A stretched copy being made on a worker thread; the thread owns a share of it, so the
// player may drop it (a new file, another rate) while the thread still runs.
struct StretchJob {
  double scale = 1.0;
  std::optional<QString> copy;
  std::atomic<bool> done{false};
};

QtMediaPlayer::QtMediaPlayer(PositionUnit unit, bool fixedRate, QObject* parent, PlayerBackendMaker makeBackend)
    : MediaPlayer(parent), unit_(unit), fixedRate_(fixedRate), makeBackend_(std::move(makeBackend)) {
  RouteSoundSystemMessages();
  pcmCopy_ = new DecodedAudio(this);
  connect(pcmCopy_, &DecodedAudio::ready, this, [this](const QString& wav) {
    if (status_ == MediaStatus::Loading) playPcm(wav);
  });
  connect(pcmCopy_, &DecodedAudio::failed, this, [this] {
    // A file the decoder cannot read is left to the player itself: it plays it as it
    // can, or reports it invalid.
    if (status_ == MediaStatus::Loading) setPlayerSource(SourceUrl(source_));
  });
  stretchPoll_.setInterval(10);
  connect(&stretchPoll_, &QTimer::timeout, this, [this] {
    if (!stretchJob_ || !stretchJob_->done) return;
    stretchPoll_.stop();
    const std::shared_ptr<StretchJob> job = std::move(stretchJob_);
    onStretched(job->copy, job->scale);
  });
  loadLimit_.setSingleShot(true);
  loadLimit_.setInterval(kLoadLimitMs);
  connect(&loadLimit_, &QTimer::timeout, this, [this] { onLoadLimit(); });
  positionPoll_.setInterval(kPositionPollMs);
  connect(&positionPoll_, &QTimer::timeout, this, [this] { onPositionPoll(); });
  qtStartLimit_.setSingleShot(true);
  qtStartLimit_.setInterval(kQtStartLimitMs);
  connect(&qtStartLimit_, &QTimer::timeout, this, [this] { onQtStarted(); });
}

QtMediaPlayer::~QtMediaPlayer() {
  if (!player_) return;
  // Signals of the dying Qt player must not reach a half-destroyed engine.
  disconnect(player_, nullptr, this, nullptr);
  if (qtStarting_) DeleteOnceStarted(player_);
}

void QtMediaPlayer::makeQtPlayer() {
  if (player_) {
    attachOutputs();
    return;
  }
  player_ = makeBackend_(this);
  attachOutputs();
  connect(player_, &PlayerBackend::mediaStatusChanged, this,
          [this](PlayerMediaStatus s) { onMediaStatus(s); });
  connect(player_, &PlayerBackend::durationChanged, this, [this] { tryFinishLoading(); });
  connect(player_, &PlayerBackend::seekableChanged, this, [this] { tryFinishLoading(); });
  connect(player_, &PlayerBackend::playbackStateChanged, this,
          [this](PlayerPlaybackState s) { onQtState(s); });
  connect(player_, &PlayerBackend::errorOccurred, this, [this] { onError(); });
}

void QtMediaPlayer::attachOutputs() {
  // The sound output starts the sound system's part of the player; while the players' start is
  // held (a player asked only whether it works) it waits with the picture for the first file.
  if (PlayerStartHeld()) return;
  if (qtStarting_) {
    outputsWaiting_ = true;
    return;
  }
  // While the sound output is stuck (sound_output.h) the player gets no device, so that the
  // automatic sink takes the fake one; once it opens, the next file gets a real output again.
  const bool silent = NoSoundOutput() || CurrentSoundOutput() == SoundOutputState::Silent;
  if (hasAudio_ && silent == silentOutput_) return;
  player_->setAudioOutput(silent ? PlayerAudioOutput::NoDevice : PlayerAudioOutput::DefaultDevice);
  hasAudio_ = true;
  silentOutput_ = silent;
  applyAudio();
  if (videoOutput_) player_->setVideoOutput(videoOutput_->Output());
}

bool QtMediaPlayer::available() {
  // Whether the media service answers is known only once the engine is made: asking makes it.
  // While the players' start is held (the start-up, before the main window's first view) an engine
  // not made yet is not made to be asked where the media framework's start ahead found every piece
  // an engine is built of: it works, and it is made with the player's first file. Where a piece is
  // missing the engine itself is asked.
  if (!player_ && PlayerStartHeld() && PlayerPiecesThereAhead()) return true;
  makeQtPlayer();
  return player_->isAvailable();
}

void QtMediaPlayer::open(const QString& source) {
  priming_ = false;
  playThrough_ = false;
  loadLimit_.stop();
  positionPoll_.stop();
  pendingSeekMs_.reset();
  source_ = source;
  pcmFile_.clear();
  timeScale_ = 1.0;
  stretchRefused_ = false;
  stretchJob_.reset();
  stretchPoll_.stop();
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
  const auto start = [this] {
    WhenPlayersMayStart(this, [this] {
      startWaiting_ = false;
      startLoading();
    });
  };
  if (opensAfterPaints_) {
    AfterPendingPaints(this, start);
  } else {
    start();
  }
}

void QtMediaPlayer::startLoading() {
  if (status_ != MediaStatus::Loading) return;
  makeQtPlayer();
  if (PlaysFromPcmCopy(source_)) {
    clearPlayerSource();
    pcmCopy_->start(source_);
    return;
  }
  if (IsLocalWav(source_)) {
    playPcm(QFileInfo(source_).absoluteFilePath());
    return;
  }
  setPlayerSource(SourceUrl(source_));
}

double QtMediaPlayer::wantedScale() const {
  return !fixedRate_ && !stretchRefused_ && rate_ != 1.0 ? rate_ : 1.0;
}

void QtMediaPlayer::playPcm(const QString& wav) {
  pcmFile_ = wav;
  stretchJob_.reset();
  stretchPoll_.stop();
  const double scale = wantedScale();
  if (scale == 1.0) {
    timeScale_ = 1.0;
    setPlayerSource(QUrl::fromLocalFile(wav));
    return;
  }
  const QString target = StretchedCopyPath(DecodedAudio::CacheFolder(), wav, scale);
  if (QFileInfo::exists(target)) {
    onStretched(MakeStretchedCopy(wav, scale, target), scale);
    return;
  }
  clearPlayerSource();
  auto job = std::make_shared<StretchJob>();
  job->scale = scale;
  stretchJob_ = job;
  std::thread([job, wav, scale, target] {
    job->copy = MakeStretchedCopy(wav, scale, target);
    job->done = true;
  }).detach();
  stretchPoll_.start();
}

void QtMediaPlayer::onStretched(const std::optional<QString>& copy, double scale) {
  if (status_ != MediaStatus::Loading) return;
  if (!copy) {
    // Not stretchable (not 16-bit PCM, or no room for the copy): the Qt player slows the
    // file itself, lowering its pitch.
    qCDebug(lcMedia) << "no stretched copy for" << pcmFile_ << "- played at the player's own rate";
    stretchRefused_ = true;
    timeScale_ = 1.0;
    setPlayerSource(QUrl::fromLocalFile(pcmFile_));
    return;
  }
  DecodedAudio::KeepWithinBound(*copy);
  timeScale_ = scale;
  setPlayerSource(QUrl::fromLocalFile(*copy));
}

qint64 QtMediaPlayer::toQtMs(qint64 ms) const {
  return timeScale_ == 1.0 ? ms : static_cast<qint64>(std::llround(double(ms) / timeScale_));
}

qint64 QtMediaPlayer::fromQtMs(qint64 qtMs) const {
  return timeScale_ == 1.0 ? qtMs : static_cast<qint64>(std::llround(double(qtMs) * timeScale_));
}

QString QtMediaPlayer::playedFile() const { return player_ ? player_->source().toLocalFile() : QString(); }

double QtMediaPlayer::playedRate() const { return player_ ? player_->playbackRate() : 1.0; }

void QtMediaPlayer::setPlayerSource(const QUrl& url) {
  if (qtStarting_) {
    waitingSource_ = url;
    return;
  }
  // The old source goes first, also so that reopening the same file loads it again
  // (QMediaPlayer ignores a source equal to the one it has).
  clearPlayerSource();
  if (url.isEmpty()) return;
  if (lettingGo_) {
    waitingSource_ = url;
    return;
  }
  giveSource(url);
}

void QtMediaPlayer::giveSource(const QUrl& url) {
  givingSource_ = true;
  {
    // Qt's setSource sets the new pipeline going and then seeks it: the streaming threads' new pads
    // wait until it has returned. A Qt player given a file here has no pipeline running.
    std::optional<NewPadsHeld> held;
    if (player_->source().isEmpty()) held.emplace();
    player_->setSource(url);
  }
  givingSource_ = false;
  qtStarting_ = player_->mediaStatus() == PlayerMediaStatus::LoadingMedia;
  if (qtStarting_) qtStartLimit_.start();
}

void QtMediaPlayer::clearPlayerSource() {
  if (qtStarting_) {
    waitingSource_ = QUrl();
    return;
  }
  // What is asked now goes before what waited.
  waitingSource_.reset();
  if (!player_ || player_->source().isEmpty()) return;
  // Letting go of a loaded file, the Qt player reports it stopped and loaded once more
  // before it reports no media; taken for news of the file being opened, that would
  // finish a loading that has not begun.
  clearing_ = true;
  player_->setSource(QUrl());
  clearing_ = false;
  // What it had queued to tell of that file (an invalid file's error comes more than once) is
  // told after this, while it has no source; the next file is given after that.
  lettingGo_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        lettingGo_ = false;
        giveWaiting();
      },
      Qt::QueuedConnection);
}

bool QtMediaPlayer::qtReportsOnOurFile() const {
  return player_ && !waitingSource_ && !player_->source().isEmpty();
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
      setState(PlayState::Playing);
      startPlay();
      logPlaying();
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
      qCDebug(lcMedia, "pauses at %lld ms: %s", static_cast<long long>(fromQtMs(player_->position())),
              qUtf8Printable(source_));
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
      if (!qtCanSeek()) {
        // Going back to the start is a seek the Qt player would lose.
        player_->pause();
        setPosition(0);
        setState(PlayState::Stopped);
        return;
      }
      player_->stop();
      status_ = MediaStatus::Loaded;
      setState(PlayState::Stopped);
      return;
  }
}

double QtMediaPlayer::position() const {
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) return fromMs(fromQtMs(player_->position()));
  return fromMs(pendingSeekMs_.value_or(0));
}

void QtMediaPlayer::setPosition(double position) {
  const qint64 ms = std::max<qint64>(0, toMs(position));
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) {
    if (!qtCanSeek()) {
      // The Qt player would lose the seek: the file is loaded again and played up to the point.
      pendingSeekMs_ = ms;
      status_ = MediaStatus::Loading;
      playThrough_ = true;
      reopenToPlayThrough();
      return;
    }
    player_->setPosition(toQtMs(ms));
    status_ = MediaStatus::Loaded;
    if (playFromQtMs_) playFromQtMs_ = toQtMs(ms);
    return;
  }
  if (status_ == MediaStatus::Loading) pendingSeekMs_ = ms;
}

double QtMediaPlayer::duration() const {
  if (status_ == MediaStatus::Loaded || status_ == MediaStatus::Ended) return fromMs(fromQtMs(player_->duration()));
  return 0;
}

void QtMediaPlayer::setRate(double rate) {
  if (fixedRate_ || !(rate > 0)) return;
  rate_ = rate;
  // While loading, the rate is applied when the file is loaded.
  if (status_ != MediaStatus::Loaded && status_ != MediaStatus::Ended) return;
  if (!pcmFile_.isEmpty() && wantedScale() != timeScale_) {
    // Another copy for the new rate: opened again where it stands, in the same play state.
    pendingSeekMs_ = fromQtMs(player_->position());
    status_ = MediaStatus::Loading;
    playPcm(pcmFile_);
    return;
  }
  // The Qt player changes its rate by a seek, which it would lose now; the rate waits.
  if (!qtCanSeek()) return;
  player_->setPlaybackRate(timeScale_ == 1.0 ? rate_ : 1.0);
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

void QtMediaPlayer::setVideoOutput(VideoSurface* surface) {
  videoOutput_ = surface;
  if (hasAudio_) player_->setVideoOutput(surface ? surface->Output() : nullptr);
}

void QtMediaPlayer::onQtStarted() {
  if (!qtStarting_) return;
  qtStarting_ = false;
  qtStartLimit_.stop();
  // After the report that told it, outside the Qt player's own handling of it.
  if (waitingSource_ || outputsWaiting_)
    QMetaObject::invokeMethod(this, [this] { giveWaiting(); }, Qt::QueuedConnection);
}

void QtMediaPlayer::giveWaiting() {
  // Another start began meanwhile, or a file is being let go of: what waits, waits for that.
  if (qtStarting_ || lettingGo_) return;
  if (std::exchange(outputsWaiting_, false)) attachOutputs();
  if (waitingSource_) setPlayerSource(*std::exchange(waitingSource_, std::nullopt));
}

void QtMediaPlayer::onMediaStatus(PlayerMediaStatus s) {
  if (clearing_ || givingSource_) return;
  if (StartEnds(s)) onQtStarted();
  if (!qtReportsOnOurFile()) return;
  switch (s) {
    case PlayerMediaStatus::LoadedMedia:
    case PlayerMediaStatus::BufferingMedia:
    case PlayerMediaStatus::BufferedMedia:
      tryFinishLoading();
      return;
    case PlayerMediaStatus::EndOfMedia:
      if (priming_ && playThrough_) {
        // The point asked for lies past the end: the file stands at its end.
        priming_ = false;
        loadLimit_.stop();
        positionPoll_.stop();
        pendingSeekMs_.reset();
        applyAudio();
        status_ = MediaStatus::Ended;
        emit loaded();
        setState(PlayState::Stopped);
        emit finished();
        return;
      }
      if (priming_) {
        // A file shorter than the priming: it is known whole now, or else it is played again up
        // to the point.
        if (!qtCanSeek()) {
          playThrough_ = true;
          reopenToPlayThrough();
          return;
        }
        pendingSeekMs_ = pendingSeekMs_.value_or(0);
        finishLoading();
        return;
      }
      if (status_ != MediaStatus::Loaded) return;
      if (losesPlay()) {
        // Outside the Qt player's own handling of its end.
        QMetaObject::invokeMethod(this, [this] { playAgainAfterLostPlay(); }, Qt::QueuedConnection);
        return;
      }
      playFromQtMs_.reset();
      status_ = MediaStatus::Ended;
      setState(PlayState::Stopped);
      emit finished();
      return;
    case PlayerMediaStatus::InvalidMedia:
      fail();
      return;
    case PlayerMediaStatus::NoMedia:
    case PlayerMediaStatus::LoadingMedia:
    case PlayerMediaStatus::StalledMedia:
      return;
  }
}

bool QtMediaPlayer::qtCanSeek() const { return player_ && player_->isSeekable() && player_->duration() > 0; }

qint64 QtMediaPlayer::wantedQtMs() const { return toQtMs(pendingSeekMs_.value_or(0)); }

void QtMediaPlayer::tryFinishLoading() {
  if (clearing_ || status_ != MediaStatus::Loading || !qtReportsOnOurFile()) return;
  const PlayerMediaStatus qt = player_->mediaStatus();
  if (qt != PlayerMediaStatus::LoadedMedia && qt != PlayerMediaStatus::BufferingMedia &&
      qt != PlayerMediaStatus::BufferedMedia)
    return;
  if (!playThrough_ && !loadLimit_.isActive()) loadLimit_.start();
  if (qtCanSeek()) {
    if (priming_) player_->pause();
    finishLoading();
    return;
  }
  // The Qt player tells whether it can seek only just after it reports the file loaded;
  // then, while it does not know the duration, the file plays muted until it does.
  if (!player_->isSeekable() && !playThrough_) return;
  if (!priming_) startPriming();
}

void QtMediaPlayer::onLoadLimit() {
  if (status_ != MediaStatus::Loading || !qtReportsOnOurFile() || qtCanSeek()) return;
  // No seek would take: the file is positioned by playing, from its start.
  qCDebug(lcMedia) << "no seek within" << loadLimit_.interval() << "ms, positioned by playing:" << source_;
  playThrough_ = true;
  if (priming_ && player_->position() > wantedQtMs()) {
    reopenToPlayThrough();
  } else if (priming_) {
    positionPoll_.start();
  } else {
    startPriming();
  }
}

void QtMediaPlayer::reopenToPlayThrough() {
  qCDebug(lcMedia) << "opened again, to be played up to" << pendingSeekMs_.value_or(0) << "ms:" << source_;
  priming_ = false;
  positionPoll_.stop();
  applyAudio();
  setPlayerSource(player_->source());
}

void QtMediaPlayer::onPositionPoll() {
  if (status_ != MediaStatus::Loading || !priming_) {
    positionPoll_.stop();
    return;
  }
  if (player_->position() < wantedQtMs()) return;
  // The muted play has come to the point: the file stands there.
  positionPoll_.stop();
  if (state_ != PlayState::Playing) player_->pause();
  pendingSeekMs_.reset();
  finishLoading(/*positioned=*/true);
}

void QtMediaPlayer::onQtState(PlayerPlaybackState s) {
  if (clearing_ || priming_ || status_ != MediaStatus::Loaded || !qtReportsOnOurFile()) return;
  // The player stops by itself only at the end of the file or on an error; the
  // end-of-media status that follows reports the end.
  // A lost play is played again (its end report follows this one): it stays playing.
  if (s == PlayerPlaybackState::StoppedState && state_ == PlayState::Playing && !losesPlay())
    setState(PlayState::Stopped);
}

bool QtMediaPlayer::losesPlay() const {
  if (!playFromQtMs_ || lostPlays_ >= kLostPlayRetries || state_ != PlayState::Playing) return false;
  const qint64 from = *playFromQtMs_;
  return std::abs(player_->position() - from) < kLostPlayMoveMs && player_->duration() - from > kLostPlayLeftMs;
}

void QtMediaPlayer::startPlay(bool again) {
  lostPlays_ = again ? lostPlays_ + 1 : 0;
  playFromQtMs_ = player_->position();
  player_->play();
}

void QtMediaPlayer::playAgainAfterLostPlay() {
  if (status_ != MediaStatus::Loaded || state_ != PlayState::Playing || !playFromQtMs_ || !qtReportsOnOurFile())
    return;
  qCDebug(lcMedia, "the play from %lld ms ended at once; played again: %s",
          static_cast<long long>(fromQtMs(*playFromQtMs_)), qUtf8Printable(source_));
  // A seek from the end takes the Qt player back to the point rather than to the file's start.
  player_->setPosition(*playFromQtMs_);
  startPlay(/*again=*/true);
}

void QtMediaPlayer::onError() {
  if (clearing_) return;
  onQtStarted();
  if (status_ == MediaStatus::NoMedia || !qtReportsOnOurFile()) return;
  fail();
}

void QtMediaPlayer::startPriming() {
  priming_ = true;
  applyAudio();
  player_->play();
  if (playThrough_) positionPoll_.start();
}

void QtMediaPlayer::finishLoading(bool positioned) {
  // The rate changed while the file loaded: the copy for the new rate is opened instead.
  if (!pcmFile_.isEmpty() && !priming_ && !positioned && wantedScale() != timeScale_) {
    playPcm(pcmFile_);
    return;
  }
  const bool primed = priming_;
  priming_ = false;
  loadLimit_.stop();
  positionPoll_.stop();
  applyAudio();
  status_ = MediaStatus::Loaded;
  if (!fixedRate_ && qtCanSeek()) {
    const double qtRate = timeScale_ == 1.0 ? rate_ : 1.0;
    if (player_->playbackRate() != qtRate) player_->setPlaybackRate(qtRate);
  }
  // A primed file has moved on while muted: back to the start unless told otherwise.
  if (primed && !positioned && !pendingSeekMs_) pendingSeekMs_ = 0;
  if (pendingSeekMs_) {
    player_->setPosition(toQtMs(*pendingSeekMs_));
    pendingSeekMs_.reset();
  }
  if (state_ == PlayState::Playing) {
    startPlay();
    logPlaying();
  } else if (state_ == PlayState::Paused && !primed && !positioned) {
    player_->pause();
  }
  emit loaded();
}

void QtMediaPlayer::logPlaying() const {
  qCDebug(lcMedia, "plays from %lld ms: %s", static_cast<long long>(fromQtMs(player_->position())),
          qUtf8Printable(source_));
}

void QtMediaPlayer::fail() {
  priming_ = false;
  loadLimit_.stop();
  positionPoll_.stop();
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
  if (!hasAudio_) return;  // applied when the Qt player is made
  // The volume of 0..100 is a perceived loudness.
  player_->setVolume(volume_ / 100.0);
  player_->setMuted(muted_ || priming_);
}

DefaultEnginePlayer::DefaultEnginePlayer(QObject* parent, PlayerBackendMaker makeBackend)
    : QtMediaPlayer(PositionUnit::Seconds, /*fixedRate=*/false, parent, std::move(makeBackend)) {}

qint64 DefaultEnginePlayer::toMs(double seconds) const {
  if (!std::isfinite(seconds)) return 0;
  return static_cast<qint64>(std::nearbyint(seconds * 1000.0));
}

double DefaultEnginePlayer::fromMs(qint64 ms) const { return static_cast<double>(ms) / 1000.0; }

BackupEnginePlayer::BackupEnginePlayer(QObject* parent, PlayerBackendMaker makeBackend)
    : QtMediaPlayer(PositionUnit::Milliseconds, /*fixedRate=*/true, parent, std::move(makeBackend)) {}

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
