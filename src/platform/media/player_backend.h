#pragma once
// What the real engines (qt_media_player.h) drive of a Qt media player: QMediaPlayer itself in the
// program, a scripted stand-in in the tests of their loading. When the Qt player tells that a file
// is loaded, that it can seek and how long it is comes in an order that differs from file to file
// and from run to run; the stand-in lets a test choose the order.
//
// Positions and durations are the Qt player's milliseconds; a duration of 0 is not known yet.

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <functional>

class QAudioOutput;
class QVideoWidget;

namespace sundrel {

class PlayerBackend : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~PlayerBackend() override = default;

  virtual bool isAvailable() const = 0;
  virtual void setAudioOutput(QAudioOutput* output) = 0;
  virtual void setVideoOutput(QVideoWidget* widget) = 0;
  virtual QUrl source() const = 0;
  virtual void setSource(const QUrl& source) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual qint64 position() const = 0;
  virtual void setPosition(qint64 ms) = 0;
  virtual qint64 duration() const = 0;
  virtual bool isSeekable() const = 0;
  virtual QMediaPlayer::MediaStatus mediaStatus() const = 0;
  virtual qreal playbackRate() const = 0;
  virtual void setPlaybackRate(qreal rate) = 0;

 signals:
  void mediaStatusChanged(QMediaPlayer::MediaStatus status);
  void durationChanged();
  void seekableChanged();
  void playbackStateChanged(QMediaPlayer::PlaybackState state);
  void errorOccurred();
};

// Makes the backend of one engine, owned by `parent`.
using PlayerBackendMaker = std::function<PlayerBackend*(QObject* parent)>;

// The QMediaPlayer of the program; the media framework's start (media_framework.h) is waited for
// first.
PlayerBackend* MakeQtPlayerBackend(QObject* parent);

}  // namespace sundrel
