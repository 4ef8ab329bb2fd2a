#include "platform/media/sound_output.h"

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/media/gst_library.h"
#include "platform/media/media_log.h"

namespace sundrel {

namespace {

// A rank above every sink GStreamer installs (the highest, PulseAudio's, is 266).
constexpr unsigned kFirstRank = 0x10000;
constexpr unsigned kNoRank = 0;

// Whether something listens on the local socket `path` (a file left by a server that died does not).
bool SocketAnswers(const QByteArray& path) {
  sockaddr_un address{};
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  const bool answers = ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
  ::close(socketFd);
  return answers;
}

// Sets a feature's rank in GStreamer's registry; gives the rank it had (0 when it is missing).
unsigned SetRank(const GstLibrary& gst, const char* feature, unsigned rank) {
  void* found = gst.registryLookupFeature(gst.registryGet(), feature);
  if (!found) return kNoRank;
  const unsigned before = gst.featureGetRank(found);
  gst.featureSetRank(found, rank);
  gst.objectUnref(found);
  return before;
}

// The fake audio sink first in the automatic choice, or back at the rank it had.
void PutFakeSinkFirst(bool first) {
  static unsigned ownRank = kNoRank;
  const GstLibrary* gst = Gst();
  if (!gst) return;
  if (first) {
    const unsigned before = SetRank(*gst, "fakeaudiosink", kFirstRank);
    if (before != kFirstRank) ownRank = before;
  } else {
    SetRank(*gst, "fakeaudiosink", ownRank);
  }
}

// The opening of the automatic sink in its own thread; the thread owns a share of it, so that it
// may outlive everything else (it may never end).
struct Opening {
  std::atomic<bool> ended{false};
};

SoundOutputState state = SoundOutputState::Unknown;
std::shared_ptr<Opening> opening;

void OpenAutomaticSink(const std::shared_ptr<Opening>& o) {
  if (const GstLibrary* gst = Gst()) {
    ChooseGStreamerFeatures();
    // Going to "ready" opens the sink the automatic one chooses, as a player's output does.
    if (void* sink = gst->elementFactoryMake("autoaudiosink", nullptr)) {
      gst->objectRefSink(sink);
      gst->elementSetState(sink, GstLibrary::kStateReady);
      gst->elementSetState(sink, GstLibrary::kStateNull);
      gst->objectUnref(sink);
    }
  }
  o->ended = true;
}

}  // namespace

void PrepareSoundOutputs(const char* fallback) {
  SetAudioLibraryLogLevel();
  static std::once_flag once;
  std::call_once(once, [fallback] {
    if (fallback && !qEnvironmentVariableIsSet("SUNDREL_SOUND_OUTPUT")) qputenv("SUNDREL_SOUND_OUTPUT", fallback);
    if (NoSoundOutput()) {
      qputenv("ALSOFT_DRIVERS", "null");
      // A socket path that cannot exist: the client fails at once and starts no server.
      qputenv("PULSE_SERVER", "unix:/dev/null/no-server");
      return;
    }
    // The ending comma keeps every other backend, in OpenAL's own order.
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS") && !JackServerRuns()) qputenv("ALSOFT_DRIVERS", "-jack,");
  });
}

bool NoSoundOutput() { return qgetenv("SUNDREL_SOUND_OUTPUT") == "none"; }

bool JackServerAnswers(const QByteArray& server) {
  const QByteArray uid = QByteArray::number(::getuid());
  // JACK 2's server socket, then JACK 1's.
  return SocketAnswers("/dev/shm/jack_" + server + "_" + uid + "_0") ||
         SocketAnswers("/dev/shm/jack-" + uid + "/" + server + "/jack_0");
}

bool JackServerRuns() {
  static const bool runs = [] {
    const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
    return JackServerAnswers(server.isEmpty() ? QByteArrayLiteral("default") : server);
  }();
  return runs;
}

void ChooseGStreamerFeatures() {
  static std::once_flag once;
  std::call_once(once, [] {
    const GstLibrary* gst = Gst();
    if (!gst) return;
    if (!JackServerRuns()) SetRank(*gst, "jackaudiosink", kNoRank);
    SetRank(*gst, "vulkandeviceprovider", kNoRank);
    if (NoSoundOutput()) PutFakeSinkFirst(true);
  });
}

void ReportSilentPlayback() {
  static std::once_flag once;
  std::call_once(once, [] { qInfo("No sound device: playback is silent."); });
}

SoundOutputState CurrentSoundOutput() { return state; }

SoundOutputState AdvanceSoundOutput(qint64 waitedMs) {
  switch (state) {
    case SoundOutputState::Unknown:
      // Nothing to open: the fake sink takes the sound.
      if (NoSoundOutput()) {
        state = SoundOutputState::Open;
        break;
      }
      opening = std::make_shared<Opening>();
      std::thread([o = opening] { OpenAutomaticSink(o); }).detach();
      state = SoundOutputState::Opening;
      break;
    case SoundOutputState::Opening:
      if (opening->ended) {
        state = SoundOutputState::Open;
      } else if (waitedMs >= kSoundOutputWaitMs) {
        state = SoundOutputState::Silent;
        PutFakeSinkFirst(true);
        qCInfo(lcMedia) << "the sound output did not open within" << kSoundOutputWaitMs << "ms";
        ReportSilentPlayback();
      }
      break;
    case SoundOutputState::Silent:
      if (opening->ended) {
        state = SoundOutputState::Open;
        PutFakeSinkFirst(false);
        qCInfo(lcMedia) << "the sound output opened after all";
      }
      break;
    case SoundOutputState::Open:
      break;
  }
  return state;
}

}  // namespace sundrel
