#include <QAudio>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPaintEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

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

  void setVideoOutput(QWidget* widget) override {
    player_->setVideoSink(widget ? widget->findChild<QVideoSink*>(QString(), Qt::FindDirectChildrenOnly) : nullptr);
  }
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

// The picture widget: an ordinary widget that paints the player's latest frame stretched to its
// whole area, black before the first. It draws in its window's backing store like every other
// control: a change of size is one paint of the frame kept, with no window of the window system
// to resize and no OpenGL context to draw through (on a machine without a graphics card that
// context is a software renderer, which drew a full-screen picture in tens of milliseconds).
// A frame is turned into an image when it is first painted, so frames that arrive faster than
// the window paints are never converted.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The player reaches the sink as the widget's child (QtPlayer::setVideoOutput).
    QObject::connect(new QVideoSink(this), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
      frame_ = frame;
      image_ = QImage();
      update();
    });
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (image_.isNull() && frame_.isValid()) image_ = frame_.toImage();
    if (image_.isNull()) {
      painter.fillRect(event->rect(), Qt::black);
      return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
  }

 private:
  QVideoFrame frame_;
  QImage image_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::PlayerPort* sundrel_make_media_player(QObject* owner) { return new QtPlayer(owner); }

SUNDREL_BACKEND_ENTRY QWidget* sundrel_make_video_widget(QWidget* parent) {
  return new PictureWidget(parent);
}

SUNDREL_BACKEND_ENTRY bool sundrel_has_sound_outputs() { return !QMediaDevices::audioOutputs().isEmpty(); }
