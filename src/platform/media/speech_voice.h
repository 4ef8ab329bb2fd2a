#pragma once
// A text-to-speech voice with what the speech windows use of one: the list of
// installed voices, the choice of a voice by its position in that list, a rate of
// -10..10, a volume of 0..100, asynchronous speaking (a text given while the voice
// speaks waits behind it, unless the caller purges), pause, resume, stop and the
// running state.
//
// The real voice runs on Qt TextToSpeech in a thread of its own, so that nothing
// the speech service does (the speech-dispatcher client blocks for seconds while it
// connects or starts the daemon, and for good when a daemon has lost its sound
// output) can hold up the interface. Until the engine is ready the voice list is
// empty and texts wait; an engine that never becomes ready, or fails, lets every
// text end at once, so a study cycle that waits for the end of speech goes on.
// Qt TextToSpeech is reached through the program's module (platform/backends.h):
// without the module there is no engine.

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

namespace sundrel {

class SpeechEnginePort;

enum class SpeakMode {
  Queue,  // wait behind the texts this voice is still speaking
  Purge,  // cut this voice's speech off and speak at once
};

class SpeechVoice : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~SpeechVoice() override = default;

  // Display names of the installed voices, in a fixed order (by language, then
  // name), so that a position saved in the settings picks the same voice again.
  virtual QStringList voiceNames() const = 0;
  virtual QLocale voiceLocale(int index) const = 0;
  // Chooses the voice at `index`; false (choice unchanged) when there is none. A
  // choice made while the engine is still starting is applied once it is ready.
  virtual bool chooseVoice(int index) = 0;
  // -1 while the engine's default voice speaks.
  virtual int voiceIndex() const = 0;
  // Whether the voice at `index` speaks `language`: by its locale, or, where the engine
  // names none for it (espeak-ng's Mandarin), by its name, which then begins with the
  // language's English name ("Chinese (Mandarin, latin as Pinyin)").
  bool speaks(int index, QLocale::Language language) const;
  // The first voice of the language of `locale` (of its country when one has it);
  // -1 when none speaks it.
  int findVoice(const QLocale& locale) const;

  // Rate -10..10 (0 normal), volume 0..100; both clamped.
  virtual void setRate(int rate) = 0;
  virtual int rate() const = 0;
  virtual void setVolume(int volume) = 0;
  virtual int volume() const = 0;

  virtual void speak(const QString& text, SpeakMode mode = SpeakMode::Queue) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Drops everything this voice still has to say.
  virtual void stop() = 0;
  // True from speak() until everything given has been said (also while paused).
  virtual bool isSpeaking() const = 0;

 signals:
  // The voice list has been filled or changed.
  void voicesChanged();
};

enum class SpeechEngineChoice {
  // speech-dispatcher when a daemon answers, or when none runs but a desktop
  // session can start one; the flite engine (English only) otherwise.
  Automatic,
  SpeechDispatcher,
  Flite,
  None,  // no engine: nothing is spoken, every text ends at once
};

class QtSpeechVoice : public SpeechVoice {
  Q_OBJECT

 public:
  // All voices of the program share one engine, which the first voice created
  // chooses (`choice`); later voices use that engine whatever they ask.
  explicit QtSpeechVoice(SpeechEngineChoice choice = SpeechEngineChoice::Automatic,
                         QObject* parent = nullptr);
  ~QtSpeechVoice() override;

  // Starts the shared engine ahead of the first voice (at program start).
  static void warmUp(SpeechEngineChoice choice = SpeechEngineChoice::Automatic);
  // Ends the shared engine: what the voices still have to say is dropped (they are no longer
  // speaking), the engine is deleted and its thread ends. True when the thread has ended, false
  // when a speech service that hangs kept it (it is then left behind). The voices made before
  // say nothing more; a voice made afterwards starts the engine again. The program's end does
  // this by itself, at the start of the application object's destruction.
  static bool endEngine();
  // What makes the engine `name` ("speechd", "flite") in the speech thread: null when there is
  // no such engine. By default the module's engines (platform/ports/speech_port.h); another
  // maker is used by the engines started after it is given, an empty one brings the default back.
  using EngineMaker = std::function<std::unique_ptr<SpeechEnginePort>(const QString& name)>;
  static void setEngineMaker(EngineMaker maker);
  // The engine in use: "speechd", "flite" or "" (none, or not ready yet).
  static QString engineName();
  static bool engineReady();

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
  bool isSpeaking() const override { return !pending_.isEmpty(); }

 private:
  const int id_;
  // The engine's hub this voice speaks through (the engine may end before the voice).
  QPointer<QObject> hub_;
  int voiceIndex_ = -1;
  int wantedIndex_ = -1;
  int rate_ = 0;
  int volume_ = 100;
  QSet<quint64> pending_;
};

// Whether a speech-dispatcher daemon answers on its socket within `timeoutMs`.
bool SpeechDispatcherAnswers(int timeoutMs);

}  // namespace sundrel
