#pragma once
// The two real playback engines, both on Qt Multimedia (QMediaPlayer with a
// QAudioOutput; GStreamer backend), reached through the media module (player_backend.h).
//
//   DefaultEnginePlayer  positions in seconds (double), play rate, volume, video.
//   BackupEnginePlayer   positions in whole milliseconds (32-bit), rate fixed at 1;
//                        a play runs on to the end of the file.
//
// Seeking waits for the file to be loaded: the GStreamer player of Qt 6.4 ignores a seek
// until it has found the file seekable (which it reports only just after "loaded"), and
// one made while it does not know the duration goes to the range [position, duration],
// empty then: the seek is lost and a playback ends at once. So no seek reaches it before
// it is seekable with a known duration. Some MP3 files (no header frame, or MPEG-2 rates)
// report their duration only after playing for a while; for those the engine plays them
// muted until the duration is known, then seeks, and reports "loaded". A file that is
// still not seekable with a known duration kLoadLimitMs after "loaded" is positioned by
// playing instead: it plays muted from its start (opened again when the muted play has
// gone past the point) until it reaches the point asked for, and is "loaded" there; a
// later seek the Qt player could not take is made the same way, and the play rate of such a
// file stays as it was (the Qt player changes a rate by a seek). A position set before
// "loaded" is kept and applied then, and a play asked for meanwhile is heard from there,
// whatever the order in which the Qt player reports the file.
//
// A local MP3 file is played from a PCM copy (decoded_audio.h): GStreamer's MP3
// seeks land up to a frame before the time they report. The player stays loading
// while the copy is made.
//
// At a rate other than 1 the default engine plays a PCM copy or WAV file from a copy
// stretched in time (time_stretch.h), at rate 1, so that a slowed voice keeps its pitch;
// positions and the duration are those of the recording. The stretched copy is made on
// a worker thread (the player stays loading meanwhile) and kept beside the PCM copies.
//
// The Qt player is made when the first file is opened, and no sooner than the players may
// start (player_start.h): the program's start-up shows its window before GStreamer starts.
//
// A Qt player given a file starts its pipeline in GStreamer's threads until it reports the file
// loaded or invalid. Meanwhile Qt 6.4's player must not be given another source or sound output,
// or be deleted: its main-thread call stops the pipeline and waits for the streaming thread, which
// may be waiting in the Qt player's own handling of the new stream (decoderPadAdded, which links
// the sound output), and neither goes on. So while it starts the last source asked for and a new
// sound output wait until the start has ended (at most kQtStartLimitMs), and an engine deleted
// meanwhile leaves its Qt player to be deleted then. What the engine's callers see does not
// change: a file opened while the previous one was still starting is "loading" until it is loaded
// itself. The picture's output is not held back: the first picture is drawn where it is asked for.
// Within setSource itself the Qt player seeks the pipeline it has just set going, which hangs in the
// same way when a streaming thread adds its first pad meanwhile: a file is given only to a Qt
// player without a source, with the new pads of the streaming threads held until setSource has
// returned (new_pads_held.h).
//
// On a loaded machine Qt 6.4's player now and then ends a play the moment it starts: it reports
// itself stopped at its end while it stands where the play began, with the file still ahead. A
// file cannot end so, so the engine takes that for a lost play and asks for it again from the same
// point (at most kLostPlayRetries times); its callers see it playing throughout.
//
// No sound device is needed: without one, GStreamer's automatic audio sink falls
// back to a fake sink that still runs on the clock, so positions advance as if the
// sound were heard. How the sink is chosen, and what happens when it does not open:
// sound_output.h.

#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/media/media_player.h"
#include "platform/media/player_backend.h"

class QUrl;

namespace sundrel {

class DecodedAudio;
struct StretchJob;

class QtMediaPlayer : public MediaPlayer {
  Q_OBJECT

 public:
  ~QtMediaPlayer() override;

  PositionUnit unit() const override { return unit_; }
  bool available() override;
  void open(const QString& source) override;
  QString source() const override { return source_; }
  void setAutoStart(bool on) override { autoStart_ = on; }
  bool autoStart() const override { return autoStart_; }
  void setOpensAfterPaints(bool on) override { opensAfterPaints_ = on; }
  void play() override;
  void pause() override;
  void stop() override;
  PlayState state() const override { return state_; }
  MediaStatus status() const override { return status_; }
  double position() const override;
  void setPosition(double position) override;
  double duration() const override;
  void setRate(double rate) override;
  double rate() const override;
  void setVolume(int volume) override;
  int volume() const override { return volume_; }
  void setMuted(bool muted) override;
  bool muted() const override { return muted_; }
  void setVideoOutput(VideoSurface* surface) override;

  // The longest time a loaded file may take to become seekable and tell its
  // duration (played muted meanwhile) before it is positioned by playing.
  static constexpr int kLoadLimitMs = 5000;
  // Another limit, for the tests of the loading.
  void setLoadLimit(int ms) { loadLimit_.setInterval(ms); }
  // The longest a Qt player's pipeline start holds back the next source given to it.
  static constexpr int kQtStartLimitMs = 5000;
  // How often a play lost the moment it started is asked for again.
  static constexpr int kLostPlayRetries = 3;

  // What is heard: the file the Qt player has open (the recording, its PCM copy or a
  // stretched copy) and the rate it plays it at.
  QString playedFile() const;
  double playedRate() const;

 protected:
  QtMediaPlayer(PositionUnit unit, bool fixedRate, QObject* parent, PlayerBackendMaker makeBackend);

  // Conversion of the engine's unit to the player's milliseconds and back.
  virtual qint64 toMs(double position) const = 0;
  virtual double fromMs(qint64 ms) const = 0;

 private:
  void onMediaStatus(PlayerMediaStatus status);
  void tryFinishLoading();
  void onQtState(PlayerPlaybackState state);
  // The Qt player has ended a play that never moved on from its start point, with more of the file
  // left than any end could leave (see startPlay()).
  bool losesPlay() const;
  // Asks the Qt player to play from where it stands, noted for losesPlay(); `again` keeps the
  // count of lost plays.
  void startPlay(bool again = false);
  void playAgainAfterLostPlay();
  void onError();
  // Seekable with a known duration: a seek given to the Qt player now takes.
  bool qtCanSeek() const;
  // The point the loading is to reach, in the Qt player's milliseconds.
  qint64 wantedQtMs() const;
  void startPriming();
  void onLoadLimit();
  void onPositionPoll();
  // Opens the Qt player's file again, to be positioned by playing from its start.
  void reopenToPlayThrough();
  // `positioned`: the muted play has brought the file to the point asked for; no seek is made.
  void finishLoading(bool positioned = false);
  // What is heard from now on, in the developer's log.
  void logPlaying() const;
  void fail();
  void setState(PlayState state);
  void applyAudio();
  void makeQtPlayer();
  void attachOutputs();
  void startLoading();
  void setPlayerSource(const QUrl& url);
  void clearPlayerSource();
  // Hands `url` to the Qt player, which starts its pipeline with it.
  void giveSource(const QUrl& url);
  // The Qt player's pipeline has started (the file loaded or invalid), or taken too long: what
  // waited for that is given to it after this report.
  void onQtStarted();
  void giveWaiting();
  // What the Qt player reports is about the file the engine has open: it has a source, and no
  // other waits to be given.
  bool qtReportsOnOurFile() const;
  // Plays the PCM WAV file `wav`, from a stretched copy when the rate asks for one.
  void playPcm(const QString& wav);
  void onStretched(const std::optional<QString>& copy, double scale);
  // The rate of the stretched copy the engine's rate asks for; 1 for the file itself.
  double wantedScale() const;
  // The Qt player's milliseconds and the recording's.
  qint64 toQtMs(qint64 ms) const;
  qint64 fromQtMs(qint64 qtMs) const;

  const PositionUnit unit_;
  const bool fixedRate_;
  const PlayerBackendMaker makeBackend_;
  // Made when the first file is opened and the players may start (player_start.h).
  PlayerBackend* player_ = nullptr;
  bool hasAudio_ = false;      // the Qt player has its audio output
  bool silentOutput_ = false;  // that output was made with no device (sound_output.h)
  DecodedAudio* pcmCopy_ = nullptr;
  QPointer<VideoSurface> videoOutput_;
  QString source_;
  bool startWaiting_ = false;
  MediaStatus status_ = MediaStatus::NoMedia;
  PlayState state_ = PlayState::Stopped;
  bool autoStart_ = false;
  bool opensAfterPaints_ = false;
  // Playing muted while loading: to learn the duration, or to reach the point asked for.
  bool priming_ = false;
  // This file is positioned by playing, not by seeking (its load limit has passed).
  bool playThrough_ = false;
  // Set while the Qt player lets go of its source: what it reports then is about the file
  // being let go, never about the one being opened.
  bool clearing_ = false;
  // Set while a source is handed to the Qt player: what it reports within that call is about the
  // source it had.
  bool givingSource_ = false;
  // The Qt player's pipeline is starting with the source it was given last.
  bool qtStarting_ = false;
  // Set from letting go of a file until what the Qt player had queued to tell of it has been told.
  bool lettingGo_ = false;
  // What waits for the end of that start: the source to give then (empty to let go of the file)
  // and whether the sound output is to be attached again.
  std::optional<QUrl> waitingSource_;
  bool outputsWaiting_ = false;
  // A start that takes longer than kQtStartLimitMs no longer holds back what waits for it.
  QTimer qtStartLimit_;
  std::optional<qint64> pendingSeekMs_;
  // Where the Qt player was last asked to play from, in its milliseconds, while it plays; and how
  // often that play has been asked for again after it was lost (see losesPlay()).
  std::optional<qint64> playFromQtMs_;
  int lostPlays_ = 0;
  double rate_ = 1.0;
  int volume_ = 100;
  bool muted_ = false;
  QTimer loadLimit_;
  // Watches the muted play reach the point asked for.
  QTimer positionPoll_;
  // The PCM WAV file played (a copy of an MP3 or the source itself), empty otherwise.
  QString pcmFile_;
  // Recording milliseconds per millisecond of the file the Qt player plays: the rate of
  // the stretched copy, 1 for the file itself.
  double timeScale_ = 1.0;
  // Set when this file cannot be stretched: the Qt player's own rate is used then.
  bool stretchRefused_ = false;
  std::shared_ptr<StretchJob> stretchJob_;
  QTimer stretchPoll_;
};

class DefaultEnginePlayer : public QtMediaPlayer {
  Q_OBJECT

 public:
  explicit DefaultEnginePlayer(QObject* parent = nullptr, PlayerBackendMaker makeBackend = MakeQtPlayerBackend);

 protected:
  qint64 toMs(double seconds) const override;
  double fromMs(qint64 ms) const override;
};

class BackupEnginePlayer : public QtMediaPlayer {
  Q_OBJECT

 public:
  explicit BackupEnginePlayer(QObject* parent = nullptr, PlayerBackendMaker makeBackend = MakeQtPlayerBackend);

  // A start point in milliseconds as the engine takes it: rounded to the nearest
  // whole millisecond, a half to the even neighbour, kept within 32 bits.
  static qint32 WholeMs(double ms);

 protected:
  qint64 toMs(double ms) const override;
  double fromMs(qint64 ms) const override;
};

}  // namespace sundrel
