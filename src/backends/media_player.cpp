#include <QAudio>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoWidget>

#include "platform/backends.h"
#include "platform/ports/player_port.h"

namespace {

using sundrel::PlayerAudioOutput;
using sundrel::PlayerMediaStatus;
using sundrel::PlayerPlaybackState;

// The Qt player is a child of the program's object that owns the port, its audio output the
// player's: the program finds them among its objects. The port deletes them first.
class QtPlayer : public sundrel::PlayerPort {
 public:
  explicit QtPlayer(QObject* owner) : player_(new QMediaPlayer(owner)) {
    QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, player_, [this](QMediaPlayer::MediaStatus s) {
      if (events_.mediaStatusChanged) events_.mediaStatusChanged(static_cast<PlayerMediaStatus>(s));
    });
    QObject::connect(player_, &QMediaPlayer::durationChanged, player_, [this] {
      if (events_.durationChanged) events_.durationChanged();
    });
    QObject::connect(player_, &QMediaPlayer::seekableChanged, player_, [this] {
      if (events_.seekableChanged) events_.seekableChanged();
    });
    QObject::connect(player_, &QMediaPlayer::playbackStateChanged, player_, [this](QMediaPlayer::PlaybackState s) {
      if (events_.playbackStateChanged) events_.playbackStateChanged(static_cast<PlayerPlaybackState>(s));
    });
    QObject::connect(player_, &QMediaPlayer::errorOccurred, player_, [this] {
      if (events_.errorOccurred) events_.errorOccurred();
    });
  }

  ~QtPlayer() override {
    // What the dying player still reports reaches nobody.
    QObject::disconnect(player_, nullptr, player_, nullptr);
    player_->setAudioOutput(nullptr);
    delete audio_;
    delete player_;
  }

  void setEvents(sundrel::PlayerPortEvents events) override { events_ = std::move(events); }
  bool isAvailable() const override { return player_->isAvailable(); }

  void setAudioOutput(PlayerAudioOutput output) override {
    player_->setAudioOutput(nullptr);
    delete audio_;
    audio_ = nullptr;
    if (output == PlayerAudioOutput::None) return;
    audio_ = new QAudioOutput(
        output == PlayerAudioOutput::NoDevice ? QAudioDevice() : QMediaDevices::defaultAudioOutput(), player_);
    audio_->setVolume(volume_);
    audio_->setMuted(muted_);
    player_->setAudioOutput(audio_);
  }

  void setVolume(double perceived) override {
    volume_ = static_cast<float>(
        QAudio::convertVolume(perceived, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    if (audio_) audio_->setVolume(volume_);
  }

  void setMuted(bool muted) override {
    muted_ = muted;
    if (audio_) audio_->setMuted(muted);
  }

  void setVideoOutput(QWidget* widget) override { player_->setVideoOutput(qobject_cast<QVideoWidget*>(widget)); }
  QUrl source() const override { return player_->source(); }
  void setSource(const QUrl& source) override { player_->setSource(source); }
  void play() override { player_->play(); }
  void pause() override { player_->pause(); }
  void stop() override { player_->stop(); }
  qint64 position() const override { return player_->position(); }
  void setPosition(qint64 ms) override { player_->setPosition(ms); }
  qint64 duration() const override { return player_->duration(); }
  bool isSeekable() const override { return player_->isSeekable(); }
  PlayerMediaStatus mediaStatus() const override { return static_cast<PlayerMediaStatus>(player_->mediaStatus()); }
  qreal playbackRate() const override { return player_->playbackRate(); }
  void setPlaybackRate(qreal rate) override { player_->setPlaybackRate(rate); }

 private:
  sundrel::PlayerPortEvents events_;
  QMediaPlayer* const player_;
  QAudioOutput* audio_ = nullptr;
  float volume_ = 1.0F;
  bool muted_ = false;
};

// The program's names of the Qt player's reports stand for the same values.
static_assert(static_cast<int>(PlayerMediaStatus::InvalidMedia) == QMediaPlayer::InvalidMedia);
static_assert(static_cast<int>(PlayerMediaStatus::EndOfMedia) == QMediaPlayer::EndOfMedia);
static_assert(static_cast<int>(PlayerMediaStatus::LoadedMedia) == QMediaPlayer::LoadedMedia);
static_assert(static_cast<int>(PlayerPlaybackState::PausedState) == QMediaPlayer::PausedState);
static_assert(static_cast<int>(PlayerPlaybackState::PlayingState) == QMediaPlayer::PlayingState);

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::PlayerPort* sundrel_make_media_player(QObject* owner) { return new QtPlayer(owner); }

SUNDREL_BACKEND_ENTRY QWidget* sundrel_make_video_widget(QWidget* parent) {
  auto* video = new QVideoWidget(parent);
  video->setAspectRatioMode(Qt::IgnoreAspectRatio);
  return video;
}

SUNDREL_BACKEND_ENTRY bool sundrel_has_sound_outputs() { return !QMediaDevices::audioOutputs().isEmpty(); }
