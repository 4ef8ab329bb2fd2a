/*
 * Adapts a player obtained through MakeBackend to the controls and signals that QtMediaPlayer
 * drives. Controls go straight down to the held player, and its reports come back through
 * callbacks that emit the matching signal at once; no playback state is kept here. The callbacks
 * are set right after the player is made and cleared before it is destroyed.
 */
#include "platform/media/player_backend.h"

#include <memory>

#include "platform/backends.h"
#include "platform/media/media_framework.h"

namespace sundrel {

namespace {

// The module's player behind the engines' interface; its reports become the interface's signals.
// Without the module every call does nothing and the player is not available.
class QtPlayerBackend : public PlayerBackend {
 public:
  explicit QtPlayerBackend(QObject* parent)
      : PlayerBackend(parent), player_(MakeBackend<PlayerPort>("sundrel_make_media_player", static_cast<QObject*>(this))) {
    if (!player_) return;
    player_->setEvents({
        .mediaStatusChanged = [this](PlayerMediaStatus s) { emit mediaStatusChanged(s); },
        .durationChanged = [this] { emit durationChanged(); },
        .seekableChanged = [this] { emit seekableChanged(); },
        .playbackStateChanged = [this](PlayerPlaybackState s) { emit playbackStateChanged(s); },
        .errorOccurred = [this] { emit errorOccurred(); },
    });
  }

  ~QtPlayerBackend() override {
    // The dying player's reports must not reach a half-destroyed engine.
    if (player_) player_->setEvents({});
  }

  bool isAvailable() const override { return player_ && player_->isAvailable(); }
  void setAudioOutput(PlayerAudioOutput output) override {
    if (player_) player_->setAudioOutput(output);
  }
  // The engine divides its 0..100 volume by 100.0, so 40 arrives here as 0.4.
  void setVolume(double perceived) override {
    if (player_) player_->setVolume(perceived);
  }
  void setMuted(bool muted) override {
    if (player_) player_->setMuted(muted);
  }
  void setVideoOutput(QWidget* widget) override {
    if (player_) player_->setVideoOutput(widget);
  }
  // An empty URL means no file is held: the engine's qtReportsOnOurFile() is then false and
  // clearPlayerSource() has nothing to let go of.
  QUrl source() const override { return player_ ? player_->source() : QUrl(); }
  void setSource(const QUrl& source) override {
    if (player_) player_->setSource(source);
  }
  void play() override {
    if (player_) player_->play();
  }
  void pause() override {
    if (player_) player_->pause();
  }
  void stop() override {
    if (player_) player_->stop();
  }
  qint64 position() const override { return player_ ? player_->position() : 0; }
  void setPosition(qint64 ms) override {
    if (player_) player_->setPosition(ms);
  }
  // Zero counts as not known yet, so the engine's qtCanSeek() stays false without the module.
  qint64 duration() const override { return player_ ? player_->duration() : 0; }
  bool isSeekable() const override { return player_ && player_->isSeekable(); }
  PlayerMediaStatus mediaStatus() const override {
    return player_ ? player_->mediaStatus() : PlayerMediaStatus::NoMedia;
  }
  qreal playbackRate() const override { return player_ ? player_->playbackRate() : 1.0; }
  void setPlaybackRate(qreal rate) override {
    if (player_) player_->setPlaybackRate(rate);
  }

 private:
  // Const, so the null test gives the same answer for the object's whole life.
  const std::unique_ptr<PlayerPort> player_;  // null without the module
};

}  // namespace

PlayerBackend* MakeQtPlayerBackend(QObject* parent) {
  // The wait must come before the construction, since the constructor already makes the module's
  // player.
  AwaitMediaFrameworkAhead();
  return new QtPlayerBackend(parent);
}

}  // namespace sundrel
