#include "platform/media/speech_voice.h"

#include "platform/backends.h"
#include "platform/media/media_log.h"
#include "platform/ports/speech_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

namespace sundrel {

namespace {

// Where libspeechd looks for the daemon: $SPEECHD_ADDRESS ("unix_socket:PATH"), else
// the user's runtime folder, else the user's cache folder.
QString SpeechDispatcherSocket() {
  const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
  if (address.startsWith(QLatin1String("unix_socket:"))) return address.mid(12);
  if (!address.isEmpty()) return {};
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty()) base = QDir::homePath() + QLatin1String("/.cache");
  return base + QLatin1String("/speech-dispatcher/speechd.sock");
}

// A session in which speech-dispatcher can be started on demand and has a sound
// server to speak to.
bool DesktopSession() {
  return !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
         (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

struct VoiceInfo {
  QString name;
  QLocale locale;
};

struct SpeechItem {
  quint64 seq = 0;
  int owner = 0;
  QString text;
  int voiceIndex = -1;
  int rate = 0;
  int volume = 100;
};

// The longest the end of the program waits for the speech thread.
constexpr int kLongestEndMs = 1500;

// Time after which a text that has not ended counts as ended (an engine that lost
// its sound output may never say it is done).
int WatchdogMs(const QString& text) { return 10000 + 150 * static_cast<int>(text.size()); }

// The engines of the module.
std::unique_ptr<SpeechEnginePort> ModuleEngine(const QString& name) {
  return MakeBackend<SpeechEnginePort>("sundrel_make_speech_engine", name.toUtf8().constData());
}

// Where the next hub's engine comes from (QtSpeechVoice::setEngineMaker).
QtSpeechVoice::EngineMaker& EngineMakerInUse() {
  static QtSpeechVoice::EngineMaker maker;
  return maker;
}

class SpeechHub;

// Lives in the speech thread; owns the engine, which it makes there.
class SpeechWorker : public QObject {
 public:
  // The timers are children of the worker, so that they move with it into the speech
  // thread (a timer left behind cannot be started from there, and a text whose engine
  // never reports its end would then never end).
  SpeechWorker(QPointer<SpeechHub> hub, QtSpeechVoice::EngineMaker makeEngine)
      : hub_(hub), makeEngine_(std::move(makeEngine)), watchdog_(new QTimer(this)), startGuard_(new QTimer(this)) {
    watchdog_->setSingleShot(true);
    connect(watchdog_, &QTimer::timeout, this, [this] { finishCurrent(); });
    startGuard_->setSingleShot(true);
    startGuard_->setInterval(1500);
    connect(startGuard_, &QTimer::timeout, this, [this] {
      // Some engines never report speaking for a text they skip.
      if (current_ && !sawSpeaking_ && tts_ && tts_->state() == SpeechEngineState::Ready) finishCurrent();
    });
  }

  // The engine is deleted first, while the worker it may still report to is whole.
  ~SpeechWorker() override { tts_.reset(); }

  void init(SpeechEngineChoice choice);
  void enqueue(const SpeechItem& item) {
    queue_.append(item);
    next();
  }
  void purge(int owner);
  // Drops every text and cuts the one being said off, reporting none of them.
  void stop() {
    queue_.clear();
    current_.reset();
    watchdog_->stop();
    startGuard_->stop();
    if (tts_) tts_->stop();
  }
  void pause() {
    paused_ = true;
    watchdog_->stop();
    if (tts_) tts_->pause();
  }
  void resume() {
    paused_ = false;
    if (tts_) tts_->resume();
    if (current_) watchdog_->start(WatchdogMs(current_->text));
    next();
  }

 private:
  bool createEngine(const QString& name);
  void next();
  void finishCurrent();
  void reportDone(quint64 seq);
  void onState(SpeechEngineState state);

  QPointer<SpeechHub> hub_;
  const QtSpeechVoice::EngineMaker makeEngine_;
  std::unique_ptr<SpeechEnginePort> tts_;
  struct Entry {
    VoiceInfo info;
    int key;  // the engine's
  };
  QList<Entry> voices_;
  int activeVoice_ = -1;
  QList<SpeechItem> queue_;
  std::optional<SpeechItem> current_;
  bool sawSpeaking_ = false;
  bool paused_ = false;
  QTimer* watchdog_;
  QTimer* startGuard_;
};

// Lives in the interface thread: the one engine of the program, as the voices see
// it.
class SpeechHub : public QObject {
  Q_OBJECT

 public:
  static SpeechHub& get(SpeechEngineChoice choice);
  static SpeechHub* existing() { return instance_; }
  // Ends the hub and its thread; whether the thread has ended.
  static bool end();
  ~SpeechHub() override;

  const QList<VoiceInfo>& voices() const { return voices_; }
  const QString& engine() const { return engine_; }
  bool ready() const { return ready_; }
  bool failed() const { return failed_; }
  quint64 nextSeq() { return ++seq_; }
  int nextOwner() { return ++owner_; }

  void send(const SpeechItem& item) {
    QMetaObject::invokeMethod(worker_, [w = worker_, item] { w->enqueue(item); }, Qt::QueuedConnection);
  }
  void purge(int owner) {
    QMetaObject::invokeMethod(worker_, [w = worker_, owner] { w->purge(owner); }, Qt::QueuedConnection);
  }
  void pause() {
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->pause(); }, Qt::QueuedConnection);
  }
  void resume() {
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->resume(); }, Qt::QueuedConnection);
  }

  // From the worker.
  void engineReady(const QString& engine, const QList<VoiceInfo>& voices) {
    engine_ = engine;
    voices_ = voices;
    ready_ = true;
    failed_ = engine.isEmpty();
    deadline_.stop();
    emit voicesReady();
    if (failed_) emit allDone();
  }
  void itemFinished(quint64 seq) { emit itemDone(seq); }

 signals:
  void voicesReady();
  void itemDone(quint64 seq);
  // Every text given so far counts as spoken (no engine).
  void allDone();

 private:
  explicit SpeechHub(SpeechEngineChoice choice);
  bool endThread();

  static inline SpeechHub* instance_ = nullptr;
  QThread* thread_ = nullptr;
  SpeechWorker* worker_ = nullptr;
  QList<VoiceInfo> voices_;
  QString engine_;
  bool ready_ = false;
  bool failed_ = false;
  quint64 seq_ = 0;
  int owner_ = 0;
  QTimer deadline_;
};

SpeechHub& SpeechHub::get(SpeechEngineChoice choice) {
  if (!instance_) instance_ = new SpeechHub(choice);
  return *instance_;
}

SpeechHub::SpeechHub(SpeechEngineChoice choice) : QObject(QCoreApplication::instance()) {
  // The engines speak through the sound system.
  RouteSoundSystemMessages();
  // The hub is ended at the start of the application object's destruction, while the speech
  // thread still gets what is posted to it (once the application's children are being deleted
  // it no longer does, and the end would wait out its whole limit).
  static const bool endsWithTheApplication = [] {
    qAddPostRoutine([] { end(); });
    return true;
  }();
  (void)endsWithTheApplication;
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("speech"));
  const QtSpeechVoice::EngineMaker& maker = EngineMakerInUse();
  worker_ = new SpeechWorker(QPointer<SpeechHub>(this), maker ? maker : QtSpeechVoice::EngineMaker(ModuleEngine));
  worker_->moveToThread(thread_);
  thread_->start();
  QMetaObject::invokeMethod(worker_, [w = worker_, choice] { w->init(choice); }, Qt::QueuedConnection);
  // An engine that has not answered by then is given up until it does.
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    failed_ = true;
    emit allDone();
  });
  deadline_.start(10000);
}

SpeechHub::~SpeechHub() {
  if (instance_ == this) instance_ = nullptr;
  if (thread_) endThread();
}

bool SpeechHub::end() {
  SpeechHub* hub = std::exchange(instance_, nullptr);
  if (!hub) return true;
  const bool ended = hub->endThread();
  delete hub;
  return ended;
}

bool SpeechHub::endThread() {
  deadline_.stop();
  // The voices stop waiting for what they gave: nothing more is said.
  emit allDone();
  // The worker cuts its text off and deletes itself (and the engine) in its own thread, then
  // ends it.
  QMetaObject::invokeMethod(
      worker_,
      [w = worker_] {
        QThread* t = w->thread();
        w->stop();
        delete w;
        t->quit();
      },
      Qt::QueuedConnection);
  worker_ = nullptr;
  // A speech service that hangs keeps its thread: it is left behind rather than holding up
  // the end of the program.
  QThread* thread = std::exchange(thread_, nullptr);
  if (!thread->wait(kLongestEndMs)) return false;
  delete thread;
  return true;
}

bool SpeechWorker::createEngine(const QString& name) {
  // Null when Qt has no such engine, or when the module is missing.
  std::unique_ptr<SpeechEnginePort> tts = makeEngine_(name);
  if (!tts || tts->state() == SpeechEngineState::Error) return false;
  tts_ = std::move(tts);
  return true;
}

void SpeechWorker::init(SpeechEngineChoice choice) {
  QString engine;
  switch (choice) {
    case SpeechEngineChoice::None:
      break;
    case SpeechEngineChoice::Flite:
      if (createEngine(QStringLiteral("flite"))) engine = QStringLiteral("flite");
      break;
    case SpeechEngineChoice::SpeechDispatcher:
      if (createEngine(QStringLiteral("speechd"))) engine = QStringLiteral("speechd");
      break;
    case SpeechEngineChoice::Automatic:
      // The speech-dispatcher client would start a daemon that, without a sound
      // server, stops answering: only a live daemon or a desktop session is used.
      if ((SpeechDispatcherAnswers(300) || DesktopSession()) && createEngine(QStringLiteral("speechd"))) {
        engine = QStringLiteral("speechd");
      } else if (createEngine(QStringLiteral("flite"))) {
        engine = QStringLiteral("flite");
      }
      break;
  }

  QList<VoiceInfo> infos;
  if (tts_) {
    tts_->setStateCallback([this](SpeechEngineState s) { onState(s); });
    const QLocale original = tts_->locale();
    for (const QLocale& locale : tts_->availableLocales()) {
      tts_->setLocale(locale);
      for (const SpeechEngineVoice& voice : tts_->availableVoices()) {
        // espeak-ng offers every voice again with each of its variants ("+Adam").
        if (voice.name.contains(QLatin1Char('+'))) continue;
        const bool seen = std::any_of(voices_.cbegin(), voices_.cend(), [&](const Entry& e) {
          return e.info.name == voice.name && e.info.locale == locale;
        });
        if (!seen) voices_.append({{voice.name, locale}, voice.key});
      }
    }
    tts_->setLocale(original);
    std::stable_sort(voices_.begin(), voices_.end(), [](const Entry& a, const Entry& b) {
      const QString la = a.info.locale.name(), lb = b.info.locale.name();
      return la != lb ? la < lb : a.info.name < b.info.name;
    });
    for (const Entry& e : voices_) infos.append(e.info);
  }
  const QPointer<SpeechHub> hub = hub_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [hub, engine, infos] {
        if (hub) hub->engineReady(engine, infos);
      },
      Qt::QueuedConnection);
}

void SpeechWorker::purge(int owner) {
  for (qsizetype i = queue_.size() - 1; i >= 0; --i) {
    if (queue_[i].owner != owner) continue;
    reportDone(queue_[i].seq);
    queue_.removeAt(i);
  }
  if (current_ && current_->owner == owner) {
    const quint64 seq = current_->seq;
    // stop() may report the end itself and so start the next text already.
    if (tts_) tts_->stop();
    if (current_ && current_->seq == seq) finishCurrent();
  }
}

void SpeechWorker::next() {
  if (current_ || paused_ || queue_.isEmpty()) return;
  current_ = queue_.takeFirst();
  if (!tts_) {
    finishCurrent();
    return;
  }
  const SpeechItem& item = *current_;
  if (item.voiceIndex >= 0 && item.voiceIndex < voices_.size() && item.voiceIndex != activeVoice_) {
    tts_->setLocale(voices_[item.voiceIndex].info.locale);
    tts_->setVoice(voices_[item.voiceIndex].key);
    activeVoice_ = item.voiceIndex;
  }
  tts_->setRate(item.rate / 10.0);
  tts_->setVolume(item.volume / 100.0);
  sawSpeaking_ = false;
  watchdog_->start(WatchdogMs(item.text));
  startGuard_->start();
  const quint64 seq = item.seq;
  tts_->say(item.text);
  // say() may have reported an error (or the end) already.
  if (current_ && current_->seq == seq && tts_->state() == SpeechEngineState::Error) finishCurrent();
}

void SpeechWorker::finishCurrent() {
  if (!current_) return;
  const quint64 seq = current_->seq;
  current_.reset();
  watchdog_->stop();
  startGuard_->stop();
  reportDone(seq);
  next();
}

void SpeechWorker::reportDone(quint64 seq) {
  const QPointer<SpeechHub> hub = hub_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [hub, seq] {
        if (hub) hub->itemFinished(seq);
      },
      Qt::QueuedConnection);
}

void SpeechWorker::onState(SpeechEngineState state) {
  switch (state) {
    case SpeechEngineState::Speaking:
      sawSpeaking_ = true;
      break;
    case SpeechEngineState::Ready:
      if (sawSpeaking_) finishCurrent();
      break;
    case SpeechEngineState::Error:
      finishCurrent();
      break;
    case SpeechEngineState::Paused:
      break;
  }
}

// The hub a voice was made with; null once it has ended (a later hub is not the voice's).
SpeechHub* HubOf(const QPointer<QObject>& hub) { return static_cast<SpeechHub*>(hub.data()); }

}  // namespace

bool SpeechDispatcherAnswers(int timeoutMs) {
  const QString path = SpeechDispatcherSocket();
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  // The module talks to the daemon (through Qt's local socket); without it none answers.
  auto* answers = BackendFunction<bool(const char*, int)>("sundrel_speech_dispatcher_answers");
  return answers && answers(path.toUtf8().constData(), timeoutMs);
}

QtSpeechVoice::QtSpeechVoice(SpeechEngineChoice choice, QObject* parent)
    : SpeechVoice(parent), id_(SpeechHub::get(choice).nextOwner()), hub_(&SpeechHub::get(choice)) {
  SpeechHub& hub = SpeechHub::get(choice);
  connect(&hub, &SpeechHub::voicesReady, this, [this] {
    // A choice made before the list was there takes effect now.
    if (wantedIndex_ >= 0) chooseVoice(std::exchange(wantedIndex_, -1));
    emit voicesChanged();
  });
  connect(&hub, &SpeechHub::itemDone, this, [this](quint64 seq) { pending_.remove(seq); });
  connect(&hub, &SpeechHub::allDone, this, [this] { pending_.clear(); });
}

QtSpeechVoice::~QtSpeechVoice() {
  if (!pending_.isEmpty()) stop();
}

void QtSpeechVoice::warmUp(SpeechEngineChoice choice) { SpeechHub::get(choice); }

void QtSpeechVoice::setEngineMaker(EngineMaker maker) { EngineMakerInUse() = std::move(maker); }

bool QtSpeechVoice::endEngine() { return SpeechHub::end(); }

QString QtSpeechVoice::engineName() {
  const SpeechHub* hub = SpeechHub::existing();
  return hub && hub->ready() ? hub->engine() : QString();
}

bool QtSpeechVoice::engineReady() {
  const SpeechHub* hub = SpeechHub::existing();
  return hub && hub->ready();
}

QStringList QtSpeechVoice::voiceNames() const {
  QStringList names;
  if (const SpeechHub* hub = HubOf(hub_))
    for (const VoiceInfo& v : hub->voices()) names.append(v.name);
  return names;
}

QLocale QtSpeechVoice::voiceLocale(int index) const {
  const SpeechHub* hub = HubOf(hub_);
  if (!hub || index < 0 || index >= hub->voices().size()) return QLocale::c();
  return hub->voices()[index].locale;
}

bool QtSpeechVoice::chooseVoice(int index) {
  const SpeechHub* hub = HubOf(hub_);
  if (hub && !hub->ready()) wantedIndex_ = index;
  if (!hub || index < 0 || index >= hub->voices().size()) return false;
  voiceIndex_ = index;
  return true;
}

bool SpeechVoice::speaks(int index, QLocale::Language language) const {
  const QStringList names = voiceNames();
  if (index < 0 || index >= names.size()) return false;
  const QLocale locale = voiceLocale(index);
  if (locale.language() == language) return true;
  return locale.language() == QLocale::C &&
         names[index].startsWith(QLocale::languageToString(language), Qt::CaseInsensitive);
}

int SpeechVoice::findVoice(const QLocale& locale) const {
  const int count = static_cast<int>(voiceNames().size());
  for (int i = 0; i < count; ++i) {
    const QLocale voice = voiceLocale(i);
    if (voice.language() == locale.language() && voice.territory() == locale.territory()) return i;
  }
  for (int i = 0; i < count; ++i)
    if (speaks(i, locale.language())) return i;
  return -1;
}

void QtSpeechVoice::setRate(int rate) { rate_ = std::clamp(rate, -10, 10); }

void QtSpeechVoice::setVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

void QtSpeechVoice::speak(const QString& text, SpeakMode mode) {
  SpeechHub* hub = HubOf(hub_);
  if (!hub) return;
  if (mode == SpeakMode::Purge) stop();
  // Nothing to say is said at once; an engine that failed says nothing.
  if (text.trimmed().isEmpty() || hub->failed()) return;
  SpeechItem item;
  item.seq = hub->nextSeq();
  item.owner = id_;
  item.text = text;
  item.voiceIndex = voiceIndex_;
  item.rate = rate_;
  item.volume = volume_;
  pending_.insert(item.seq);
  hub->send(item);
}

void QtSpeechVoice::pause() {
  if (SpeechHub* hub = HubOf(hub_)) hub->pause();
}

void QtSpeechVoice::resume() {
  if (SpeechHub* hub = HubOf(hub_)) hub->resume();
}

void QtSpeechVoice::stop() {
  pending_.clear();
  if (SpeechHub* hub = HubOf(hub_)) hub->purge(id_);
}

}  // namespace sundrel

#include "speech_voice.moc"
