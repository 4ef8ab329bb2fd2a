#include "platform/media/player_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoWidget>

#include "platform/media/media_framework.h"

namespace sundrel {

namespace {

class QtPlayerBackend : public PlayerBackend {
 public:
  explicit QtPlayerBackend(QObject* parent) : PlayerBackend(parent), player_(new QMediaPlayer(this)) {
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &PlayerBackend::mediaStatusChanged);
    connect(player_, &QMediaPlayer::durationChanged, this, &PlayerBackend::durationChanged);
    connect(player_, &QMediaPlayer::seekableChanged, this, &PlayerBackend::seekableChanged);
    connect(player_, &QMediaPlayer::playbackStateChanged, this, &PlayerBackend::playbackStateChanged);
    connect(player_, &QMediaPlayer::errorOccurred, this, &PlayerBackend::errorOccurred);
  }

  ~QtPlayerBackend() override {
    // Signals of the dying QMediaPlayer must not reach a half-destroyed engine.
    disconnect(player_, nullptr, this, nullptr);
  }

  bool isAvailable() const override { return player_->isAvailable(); }
  void setAudioOutput(QAudioOutput* output) override { player_->setAudioOutput(output); }
  void setVideoOutput(QVideoWidget* widget) override { player_->setVideoOutput(widget); }
  QUrl source() const override { return player_->source(); }
  void setSource(const QUrl& source) override { player_->setSource(source); }
  void play() override { player_->play(); }
  void pause() override { player_->pause(); }
  void stop() override { player_->stop(); }
  qint64 position() const override { return player_->position(); }
  void setPosition(qint64 ms) override { player_->setPosition(ms); }
  qint64 duration() const override { return player_->duration(); }
  bool isSeekable() const override { return player_->isSeekable(); }
  QMediaPlayer::MediaStatus mediaStatus() const override { return player_->mediaStatus(); }
  qreal playbackRate() const override { return player_->playbackRate(); }
  void setPlaybackRate(qreal rate) override { player_->setPlaybackRate(rate); }

 private:
  QMediaPlayer* player_;
};

}  // namespace

PlayerBackend* MakeQtPlayerBackend(QObject* parent) {
  AwaitMediaFrameworkAhead();
  return new QtPlayerBackend(parent);
}

}  // namespace sundrel
