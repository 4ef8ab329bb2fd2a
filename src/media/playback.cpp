#include "media/playback.h"

#include "app/app.h"

namespace sundrel {

Playback::Playback(App& app_) : ReadTimer(app_.timers, 10), app(app_) {}

Playback::~Playback() = default;

MediaPlayer& Playback::SentencePlayer() {
  if (!player_) player_ = app.platform.makePlayer(PositionUnit::Seconds);
  return *player_;
}

void Playback::VoiceOpen() { SentencePlayer().open(app.state.GetCurrentPath); }

void Playback::VoicePause() {
  if (player_) player_->pause();
  CloseTimer();
}

void Playback::VoiceSet() { SentencePlayer().setAutoStart(false); }

void Playback::VoiceSetPosition() { SentencePlayer().setPosition(app.state.S1.number()); }

}  // namespace sundrel
