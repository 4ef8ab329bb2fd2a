#pragma once
// A voice for tests on the test clock: it records every text it is given and
// "speaks" each for a set time, one after another; pause() freezes that time. The
// running state always reflects the clock.

#include <QList>
#include <QStringList>

#include "platform/clock.h"
#include "platform/media/speech_voice.h"

namespace sundrel {

class FakeSpeechVoice : public SpeechVoice {
  Q_OBJECT

 public:
  struct Voice {
    QString name;
    QLocale locale;
  };

  // By default two voices: "Fake English" (en_US) and "Fake Chinese" (zh_CN).
  explicit FakeSpeechVoice(const Clock& clock, QObject* parent = nullptr);

  void setVoices(const QList<Voice>& voices);
  // How long each text takes to say: a fixed time plus a time per character.
  void setSpeechTime(qint64 fixedMs, qint64 perCharacterMs = 0);

  // Every text given to speak(), in order.
  const QStringList& spoken() const { return spoken_; }
  // "speak(text)", "speak!(text)" for a purge, "pause", "resume", "stop".
  const QStringList& calls() const { return calls_; }
  bool paused() const { return paused_; }

  QStringList voiceNames() const override;
  QLocale voiceLocale(int index) const override;
  bool chooseVoice(int index) override;
  int voiceIndex() const override { return voiceIndex_; }
  void setRate(int rate) override;
  int rate() const override { return rate_; }
  void setVolume(int volume) override;
  int volume() const override { return volume_; }
  void speak(const QString& text, SpeakMode mode = SpeakMode::Queue) override;
  void pause() override;
  void resume() override;
  void stop() override;
  bool isSpeaking() const override;

 private:
  void sync() const;

  const Clock& clock_;
  QList<Voice> voices_;
  qint64 fixedMs_ = 1000;
  qint64 perCharacterMs_ = 0;
  QStringList spoken_;
  QStringList calls_;
  int voiceIndex_ = -1;
  int rate_ = 0;
  int volume_ = 100;
  bool paused_ = false;
  mutable QList<qint64> remainingMs_;  // what is left to say of each waiting text
  mutable qint64 syncedAtMs_ = 0;
};

}  // namespace sundrel
