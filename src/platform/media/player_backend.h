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

// The player's controls (player_port.h) with its reports as signals.
class PlayerBackend : public QObject, public PlayerControls {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~PlayerBackend() override = default;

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
