/*
 * Builds the fake devices that tests drive. Each is set up from the platform's public fields as
 * they stand at the call, so a later change reaches only devices made afterwards.
 */
#include "app/fake_platform.h"

#include "platform/media/fake_speech_voice.h"
#include "platform/media/fake_wave_capture.h"

namespace sundrel {

std::unique_ptr<MediaPlayer> FakePlatform::makePlayer(PositionUnit unit) {
  auto player = std::make_unique<FakeMediaPlayer>(manualClock, unit, unit == PositionUnit::Milliseconds);
  player->setLoadDelayMs(playerLoadDelayMs);
  // The caller owns the player; this plain pointer is valid only while the caller keeps it.
  players.push_back(player.get());
  return player;
}

std::unique_ptr<SpeechVoice> FakePlatform::makeVoice() {
  auto voice = std::make_unique<FakeSpeechVoice>(manualClock);
  // A list that is set but empty is still passed on.
  if (voicesInstalled) voice->setVoices(*voicesInstalled);
  voices.push_back(voice.get());
  return voice;
}

std::unique_ptr<WaveCapture> FakePlatform::makeCapture() {
  auto capture = std::make_unique<FakeWaveCapture>(manualClock);
  capture->setInputAvailable(captureInput);
  captures.push_back(capture.get());
  return capture;
}

std::unique_ptr<Download> FakePlatform::makeDownload() {
  // A network download is not recorded in `downloads`.
  if (networkDownloads) return std::make_unique<NetworkDownload>();
  auto download = std::make_unique<FakeDownload>();
  downloads.emplace_back(download.get());
  return download;
}

}  // namespace sundrel
