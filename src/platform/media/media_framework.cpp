#include "platform/media/media_framework.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backends.h"
#include "platform/media/gst_library.h"
#include "platform/media/media_log.h"
#include "platform/media/sound_output.h"

namespace sundrel {

namespace {

constexpr const char* kPlayerElements[] = {"queue",  "videoconvert",  "playbin",       "audioconvert", "audioresample",
                                           "volume", "autoaudiosink", "fakevideosink", "appsink"};

struct Ahead {
  std::thread thread;
  std::mutex joining;  // guards the thread's joining
  const GstLibrary* gst = nullptr;
  void* monitor = nullptr;  // started, or null
  std::string qtPlugin;     // Qt's GStreamer media plugin
  std::mutex mutex;         // guards the four fields below
  std::condition_variable changed;
  bool firstPartEnded = false;
  bool piecesThere = false;  // known once the first part has ended
  bool goOn = false;         // the second part may run
  bool leaveOut = false;     // the second part is not run at all
  std::atomic<bool> ended{false};
};

Ahead* ahead = nullptr;

// Whether Qt's media plugin, every element a player is built of and the program's media module
// are there; nothing is loaded. An element in GStreamer's registry is one whose plugin loaded when
// the registry was built.
bool PlayerPiecesThere(const Ahead& a) {
  bool all = !a.qtPlugin.empty() && access(a.qtPlugin.c_str(), R_OK) == 0 && BackendsThere();
  void* registry = a.gst->registryGet();
  for (const char* element : kPlayerElements) {
    void* feature = a.gst->registryLookupFeature(registry, element);
    if (!feature) {
      all = false;
      continue;
    }
    a.gst->objectUnref(feature);
  }
  return all;
}

// What the first player loads: Qt's media plugin and the GStreamer plugins of the elements a
// player is built of. Loaded here, the first player finds them loaded; a piece that is not there
// is left to the player, which then reports it. The plugin is never unloaded (Qt keeps its media
// plugin for the whole run too), so its handle is not kept.
void LoadPlayerPieces(const Ahead& a) {
  if (!a.qtPlugin.empty()) dlopen(a.qtPlugin.c_str(), RTLD_LAZY);
  void* registry = a.gst->registryGet();
  for (const char* element : kPlayerElements) {
    void* feature = a.gst->registryLookupFeature(registry, element);
    if (!feature) continue;
    if (void* loaded = a.gst->featureLoad(feature)) a.gst->objectUnref(loaded);
    a.gst->objectUnref(feature);
  }
}

// The first part: GStreamer's start, its choices and which pieces are there. False when GStreamer
// did not start.
bool StartGStreamer(Ahead& a) {
  a.gst = Gst();
  if (!a.gst) return false;
  // Before the monitor starts its device providers, and before anything opens a sound output.
  ChooseGStreamerFeatures();
  return true;
}

// The second part: the device monitor and what the first player loads.
void StartDevicesAndLoadPieces(Ahead& a) {
  void* monitor = a.gst->monitorNew();
  if (!monitor) return;
  if (a.gst->monitorStart(monitor)) {
    a.monitor = monitor;
  } else {
    a.gst->objectUnref(monitor);
  }
  LoadPlayerPieces(a);
  // Last the program's media module, whose Qt Multimedia Qt's media plugin has loaded by now. Its
  // loading holds the dynamic loader's lock, which the application object's own plugins wait for
  // while it is made: at the start of this thread it delayed the main thread by 8 ms.
  LoadBackends();
}

void Run(Ahead& a) {
  const bool started = StartGStreamer(a);
  const bool there = started && PlayerPiecesThere(a);
  {
    const std::lock_guard<std::mutex> lock(a.mutex);
    a.piecesThere = there;
    a.firstPartEnded = true;
    a.changed.notify_all();
  }
  // Before any sound device is looked for (the second part's device monitor, the players after
  // it); loading ALSA's library here keeps it off the main thread, which builds the windows now.
  RouteAudioLibraryMessages();
  bool second = false;
  if (started) {
    std::unique_lock<std::mutex> lock(a.mutex);
    a.changed.wait(lock, [&a] { return a.goOn; });
    second = !a.leaveOut;
  }
  if (second) StartDevicesAndLoadPieces(a);
  a.ended = true;
}

// Lets the thread go on to its second part, or leaves that part out.
void GoOn(Ahead& a, bool leaveOut) {
  const std::lock_guard<std::mutex> lock(a.mutex);
  if (a.goOn) return;
  a.goOn = true;
  a.leaveOut = leaveOut;
  a.changed.notify_all();
}

void Join(Ahead& a) {
  const std::lock_guard<std::mutex> lock(a.joining);
  if (a.thread.joinable()) a.thread.join();
}

}  // namespace

MediaFrameworkAhead::MediaFrameworkAhead(Pace pace) {
  if (ahead) return;
  owner_ = true;
  ahead = new Ahead;
  ahead->qtPlugin = QtMediaPluginPath().toStdString();
  ahead->goOn = pace == Pace::Whole;
  ahead->thread = std::thread([a = ahead] { Run(*a); });
}

MediaFrameworkAhead::~MediaFrameworkAhead() {
  if (!owner_) return;
  GoOn(*ahead, true);
  Join(*ahead);
  if (ahead->monitor) {
    ahead->gst->monitorStop(ahead->monitor);
    ahead->gst->objectUnref(ahead->monitor);
  }
  delete ahead;
  ahead = nullptr;
}

void KeepVideoFramesOnTheProcessor() {
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

QString QtMediaPluginPath() {
  return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia/libgstreamermediaplugin.so");
}

void ContinueMediaFrameworkAhead() {
  if (ahead) GoOn(*ahead, false);
}

void AwaitMediaFrameworkAhead() {
  if (ahead) {
    GoOn(*ahead, false);
    Join(*ahead);
  }
  // Qt's media integration starts a device monitor of its own with the first media object.
  ChooseGStreamerFeatures();
}

bool MediaFrameworkAheadEnded() { return !ahead || ahead->ended; }

bool PlayerPiecesThereAhead() {
  if (!ahead) return false;
  std::unique_lock<std::mutex> lock(ahead->mutex);
  ahead->changed.wait(lock, [] { return ahead->firstPartEnded; });
  return ahead->piecesThere;
}

}  // namespace sundrel
