// SpeechEnginePort* sundrel_make_speech_engine(const char* name) and
// bool sundrel_speech_dispatcher_answers(const char* socket, int timeoutMs).
#include <QLocalSocket>
#include <QTextToSpeech>
#include <QVoice>
#include <utility>

#include "platform/backends.h"
#include "platform/ports/speech_port.h"

namespace {

using sundrel::SpeechEngineState;
using sundrel::SpeechEngineVoice;

// The program's engine states stand for Qt's of the same values.
static_assert(static_cast<int>(SpeechEngineState::Ready) == QTextToSpeech::Ready);
static_assert(static_cast<int>(SpeechEngineState::Speaking) == QTextToSpeech::Speaking);
static_assert(static_cast<int>(SpeechEngineState::Paused) == QTextToSpeech::Paused);
static_assert(static_cast<int>(SpeechEngineState::Error) == QTextToSpeech::Error);

SpeechEngineState StateOf(QTextToSpeech::State state) { return static_cast<SpeechEngineState>(state); }

// Passes calls to one Qt speech engine and hands its state changes to a single callback. Voices
// leave as a name and an integer key, and setVoice() turns the key back into the Qt voice.
class QtSpeechEngine : public sundrel::SpeechEnginePort {
 public:
  explicit QtSpeechEngine(const QString& name) : tts_(name) {
    QObject::connect(&tts_, &QTextToSpeech::stateChanged, &tts_, [this](QTextToSpeech::State state) {
      if (onState_) onState_(StateOf(state));
    });
  }
  // The engine may still report while it goes; nobody hears it.
  ~QtSpeechEngine() override { onState_ = nullptr; }

  void setStateCallback(std::function<void(SpeechEngineState)> callback) override { onState_ = std::move(callback); }
  SpeechEngineState state() const override { return StateOf(tts_.state()); }

  QList<QLocale> availableLocales() const override { return tts_.availableLocales(); }
  QLocale locale() const override { return tts_.locale(); }
  void setLocale(const QLocale& locale) override { tts_.setLocale(locale); }
  // The key is the list's size before the voice is appended, hence its index. The list only grows:
  // with three voices, a first call gives keys 0 to 2 and a second 3 to 5, so keys handed out
  // before a change of locale still find their voices.
  QList<SpeechEngineVoice> availableVoices() override {
    QList<SpeechEngineVoice> voices;
    for (const QVoice& voice : tts_.availableVoices()) {
      voices.append({voice.name(), static_cast<int>(described_.size())});
      described_.append(voice);
    }
    return voices;
  }
  // A key that was never handed out is ignored and the current voice stays.
  void setVoice(int key) override {
    if (key >= 0 && key < described_.size()) tts_.setVoice(described_[key]);
  }
  void setRate(double rate) override { tts_.setRate(rate); }
  void setVolume(double volume) override { tts_.setVolume(volume); }

  void say(const QString& text) override { tts_.say(text); }
  void pause() override { tts_.pause(); }
  void resume() override { tts_.resume(); }
  void stop() override { tts_.stop(); }

 private:
  std::function<void(SpeechEngineState)> onState_;
  // Every voice availableVoices() has described, at its key.
  QList<QVoice> described_;
  // Declared last and so destroyed first: a state change reported during its destruction still
  // finds onState_ alive, and empty.
  QTextToSpeech tts_;
};

}  // namespace

// Gives null when Qt does not list an engine of exactly this name, so callers must check the
// result.
SUNDREL_BACKEND_ENTRY sundrel::SpeechEnginePort* sundrel_make_speech_engine(const char* name) {
  const QString engine = QString::fromUtf8(name);
  if (!QTextToSpeech::availableEngines().contains(engine)) return nullptr;
  return new QtSpeechEngine(engine);
}

// Blocks the calling thread. The timeout applies to each of three waits in turn, so with 200 ms a
// silent server can hold the caller for about 600 ms, plus up to 50 for the farewell.
SUNDREL_BACKEND_ENTRY bool sundrel_speech_dispatcher_answers(const char* socketPath, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromUtf8(socketPath));
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write("SET SELF CLIENT_NAME user:sundrel:probe\r\n");
  // A reply code beginning with 2 means success in the dispatcher's protocol, so the first byte
  // decides and the rest of the reply need not have arrived.
  const bool answered = socket.waitForBytesWritten(timeoutMs) && socket.waitForReadyRead(timeoutMs) &&
                        socket.readAll().startsWith('2');
  // Sent whether or not an answer came; its outcome does not change the result.
  socket.write("QUIT\r\n");
  socket.waitForBytesWritten(50);
  socket.abort();
  return answered;
}
