#pragma once
// What the real engines (qt_media_player.h) drive of a Qt media player: QMediaPlayer itself in the
// program, a scripted stand-in in the tests of their loading. When the Qt player tells that a file
// is loaded, that it can seek and how long it is comes in an order that differs from file to file
// and from run to run; the stand-in lets a test choose the order.
//
// Positions and durations are the Qt player's milliseconds; a duration of 0 is not known yet.

#include <QObject>
#include <QUrl>
#include <functional>

#include "platform/ports/player_port.h"

class QWidget;

namespace sundrel {

class PlayerBackend : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~PlayerBackend() override = default;

  virtual bool isAvailable() const = 0;
  // Replaces the audio output with a new one of `output`'s kind, which takes the volume and
  // muting given before.
  virtual void setAudioOutput(PlayerAudioOutput output) = 0;
  // The loudness of 0..1 as it is perceived.
  virtual void setVolume(double perceived) = 0;
  virtual void setMuted(bool muted) = 0;
  // `widget` is a video surface's picture widget (VideoSurface::Output), or null.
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

 signals:
  void mediaStatusChanged(sundrel::PlayerMediaStatus status);
  void durationChanged();
  void seekableChanged();
  void playbackStateChanged(sundrel::PlayerPlaybackState state);
  void errorOccurred();
};

// Makes the backend of one engine, owned by `parent`.
using PlayerBackendMaker = std::function<PlayerBackend*(QObject* parent)>;

// The QMediaPlayer of the program, in the media module (platform/backends.h); the media
// framework's start (media_framework.h) is waited for first. Without the module it is a player
// that is not available.
PlayerBackend* MakeQtPlayerBackend(QObject* parent);

}  // namespace sundrel
