#pragma once
// The program's side of QTextToSpeech (src/backends/speech.cpp): one engine of Qt's speech
// plugins, made, used and deleted in one thread (the speech thread, speech_voice.cpp).

#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

namespace sundrel {

// An engine's state, as QTextToSpeech::State.
enum class SpeechEngineState {
  Ready,  // nothing to say, or done saying it
  Speaking,
  Paused,
  Error,  // it could not start, or could not say the last text
};

// One voice of an engine.
struct SpeechEngineVoice {
  QString name;
  // What setVoice() takes for this voice, as long as the engine lives.
  int key = -1;
};

class SpeechEnginePort {
 public:
  virtual ~SpeechEnginePort() = default;

  // Called in the engine's thread with each new state, also from within say() and stop(); no
  // longer once the engine is being deleted.
  virtual void setStateCallback(std::function<void(SpeechEngineState)> callback) = 0;
  virtual SpeechEngineState state() const = 0;

  virtual QList<QLocale> availableLocales() const = 0;
  virtual QLocale locale() const = 0;
  virtual void setLocale(const QLocale& locale) = 0;
  // The voices of the current locale.
  virtual QList<SpeechEngineVoice> availableVoices() = 0;
  virtual void setVoice(int key) = 0;
  // Rate -1..1 (0 normal), volume 0..1.
  virtual void setRate(double rate) = 0;
  virtual void setVolume(double volume) = 0;

  virtual void say(const QString& text) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
};

}  // namespace sundrel

// SpeechEnginePort* sundrel_make_speech_engine(const char* name): a new engine of Qt's speech
// plugin `name` (UTF-8: "speechd", "flite"), living in the calling thread and owned by the
// caller; null when Qt offers no such engine.
//
// bool sundrel_speech_dispatcher_answers(const char* socket, int timeoutMs): whether a
// speech-dispatcher daemon answers a client's greeting on the local socket at the path `socket`
// (UTF-8) within `timeoutMs` for each step.
