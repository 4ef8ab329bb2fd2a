/*
 * Simulates speech as a queue of remaining milliseconds that is run down by the clock. Nothing
 * ticks by itself: the time passed is charged when speak(), pause(), resume(), stop() or
 * isSpeaking() calls sync(). The three that change the queue or the pause do so only after that,
 * so earlier time counts under the old state.
 */
#include "platform/media/fake_speech_voice.h"

#include <algorithm>

namespace sundrel {

FakeSpeechVoice::FakeSpeechVoice(const Clock& clock, QObject* parent)
    : SpeechVoice(parent),
      clock_(clock),
      voices_{{QStringLiteral("Fake English"), QLocale(QLocale::English, QLocale::UnitedStates)},
              {QStringLiteral("Fake Chinese"), QLocale(QLocale::Chinese, QLocale::China)}},
      syncedAtMs_(clock.nowMs()) {}

void FakeSpeechVoice::setVoices(const QList<Voice>& voices) {
  voices_ = voices;
  // A choice past the end of the new list falls back to -1; one still in range is kept, even if
  // another voice now has that index.
  if (voiceIndex_ >= voices_.size()) voiceIndex_ = -1;
  emit voicesChanged();
}

void FakeSpeechVoice::setSpeechTime(qint64 fixedMs, qint64 perCharacterMs) {
  fixedMs_ = fixedMs;
  perCharacterMs_ = perCharacterMs;
}

void FakeSpeechVoice::sync() const {
  const qint64 now = clock_.nowMs();
  qint64 elapsed = now - syncedAtMs_;
  // Moved on even while paused, so that paused time is dropped and not charged after resume().
  syncedAtMs_ = now;
  if (paused_) return;
  // Time left over from one text goes to the next: with two texts of 1000 ms and 1500 ms passed,
  // the first is removed and the second has 500 left.
  while (elapsed > 0 && !remainingMs_.isEmpty()) {
    const qint64 used = std::min(elapsed, remainingMs_.front());
    remainingMs_.front() -= used;
    elapsed -= used;
    if (remainingMs_.front() <= 0) remainingMs_.removeFirst();
  }
}

QStringList FakeSpeechVoice::voiceNames() const {
  QStringList names;
  for (const Voice& v : voices_) names.append(v.name);
  return names;
}

QLocale FakeSpeechVoice::voiceLocale(int index) const {
  return index >= 0 && index < voices_.size() ? voices_[index].locale : QLocale::c();
}

bool FakeSpeechVoice::chooseVoice(int index) {
  if (index < 0 || index >= voices_.size()) return false;
  voiceIndex_ = index;
  return true;
}

void FakeSpeechVoice::setRate(int rate) { rate_ = std::clamp(rate, -10, 10); }

void FakeSpeechVoice::setVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

void FakeSpeechVoice::speak(const QString& text, SpeakMode mode) {
  sync();
  calls_.append((mode == SpeakMode::Purge ? QStringLiteral("speak!(%1)") : QStringLiteral("speak(%1)")).arg(text));
  spoken_.append(text);
  if (mode == SpeakMode::Purge) remainingMs_.clear();
  // A blank text is recorded, and a purge has already emptied the queue, but it takes no speaking
  // time.
  if (text.trimmed().isEmpty()) return;
  remainingMs_.append(fixedMs_ + perCharacterMs_ * text.size());
}

void FakeSpeechVoice::pause() {
  sync();
  calls_.append(QStringLiteral("pause"));
  paused_ = true;
}

void FakeSpeechVoice::resume() {
  sync();
  calls_.append(QStringLiteral("resume"));
  paused_ = false;
}

void FakeSpeechVoice::stop() {
  sync();
  calls_.append(QStringLiteral("stop"));
  remainingMs_.clear();
}

bool FakeSpeechVoice::isSpeaking() const {
  sync();
  return !remainingMs_.isEmpty();
}

}  // namespace sundrel
