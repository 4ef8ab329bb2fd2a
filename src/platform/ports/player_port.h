#pragma once
// The program's side of a QMediaPlayer with its audio output and of its picture widget, a
// widget that paints the player's frames (src/backends/media_player.cpp).

#include <QUrl>
#include <QtGlobal>
#include <functional>

class QObject;
class QWidget;

namespace sundrel {

// A Qt player's report of its file, in the order and with the meaning of Qt's own.
enum class PlayerMediaStatus {
  NoMedia,
  LoadingMedia,
  LoadedMedia,
  StalledMedia,
  BufferingMedia,
  BufferedMedia,
  EndOfMedia,
  InvalidMedia
};

enum class PlayerPlaybackState { StoppedState, PlayingState, PausedState };

// Where a player's sound goes.
enum class PlayerAudioOutput {
  None,           // no audio output: the player has no sound side yet
  NoDevice,       // an output with no device: GStreamer's automatic sink takes the fake one
  DefaultDevice,  // the machine's default sound output
};

// What a player reports, called on the thread the player lives on.
struct PlayerPortEvents {
  std::function<void(PlayerMediaStatus)> mediaStatusChanged;
  std::function<void()> durationChanged;
  std::function<void()> seekableChanged;
  std::function<void(PlayerPlaybackState)> playbackStateChanged;
  std::function<void()> errorOccurred;
};

// What a player is told and asked, by the engines (player_backend.h) as by the module's player.
// Positions and durations are milliseconds; a duration of 0 is not known yet.
class PlayerControls {
 public:
  virtual ~PlayerControls() = default;

  virtual bool isAvailable() const = 0;
  // Replaces the audio output with a new one of `output`'s kind, which takes the volume and
  // muting given before.
  virtual void setAudioOutput(PlayerAudioOutput output) = 0;
  // The loudness of 0..1 as it is perceived: the output takes the linear factor of it.
  virtual void setVolume(double perceived) = 0;
  virtual void setMuted(bool muted) = 0;
  // `widget` is a picture widget made by sundrel_make_video_widget (a video surface's,
  // VideoSurface::Output), or null.
  virtual void setVideoOutput(QWidget* widget) = 0;
  virtual QUrl source() const = 0;
  virtual void setSource(const QUrl& source) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual qint64 position() const = 0;
  virtual void setPosition(qint64 ms) = 0;
  virtual qint64 duration() const = 0;
  virtual bool isSeekable() const = 0;
  virtual PlayerMediaStatus mediaStatus() const = 0;
  virtual qreal playbackRate() const = 0;
  virtual void setPlaybackRate(qreal rate) = 0;
};

// The module's player, which reports through callbacks.
class PlayerPort : public PlayerControls {
 public:
  // The events of the player from now on (none before).
  virtual void setEvents(PlayerPortEvents events) = 0;
};

}  // namespace sundrel

// The module's entries:
//   PlayerPort* sundrel_make_media_player(QObject* owner)
//                                                       a new player, owned by the caller; its Qt
//                                                       objects are among `owner`'s children
//   QWidget* sundrel_make_video_widget(QWidget* parent) a picture widget that stretches the
//                                                       picture to its size, owned by `parent`
//   bool sundrel_has_sound_outputs()                    whether the machine lists a sound output
