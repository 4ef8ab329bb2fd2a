#include "platform/media/media_framework.h"

#include <dlfcn.h>

#include <QLibraryInfo>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backends.h"
#include "platform/media/gst_library.h"
#include "platform/media/media_log.h"
#include "platform/media/sound_output.h"

namespace sundrel {

namespace {

struct Ahead {
  std::mutex mutex;  // guards the thread's joining
  std::thread thread;
  const GstLibrary* gst = nullptr;
  void* monitor = nullptr;  // started, or null
  std::string qtPlugin;     // Qt's GStreamer media plugin
  // Whether every piece a player is built of loaded (Qt's media plugin, each element and the
  // program's media module). Read only once the thread has been joined.
  bool playerPiecesLoaded = false;
};

Ahead* ahead = nullptr;

// What the first player loads: Qt's media plugin and the GStreamer plugins of the elements a
// player is built of. Loaded here, the first player finds them loaded; a piece that is not there
// is left to the player, which then reports it. The plugin is never unloaded (Qt keeps its media
// plugin for the whole run too), so its handle is not kept. True when every piece loaded.
bool LoadPlayerPieces(const Ahead& a) {
  bool all = !a.qtPlugin.empty() && dlopen(a.qtPlugin.c_str(), RTLD_LAZY) != nullptr;
  void* registry = a.gst->registryGet();
  for (const char* element : {"queue", "videoconvert", "playbin", "audioconvert", "audioresample", "volume",
                              "autoaudiosink", "fakevideosink", "appsink"}) {
    void* feature = a.gst->registryLookupFeature(registry, element);
    if (!feature) {
      all = false;
      continue;
    }
    if (void* loaded = a.gst->featureLoad(feature)) {
      a.gst->objectUnref(loaded);
    } else {
      all = false;
    }
    a.gst->objectUnref(feature);
  }
  return all;
}

void Start(Ahead& a) {
  a.gst = Gst();
  if (!a.gst) return;
  // Before the monitor starts its device providers, and before anything opens a sound output.
  ChooseGStreamerFeatures();
  void* monitor = a.gst->monitorNew();
  if (!monitor) return;
  if (a.gst->monitorStart(monitor)) {
    a.monitor = monitor;
  } else {
    a.gst->objectUnref(monitor);
  }
  const bool pieces = LoadPlayerPieces(a);
  // Last the program's media module, whose Qt Multimedia Qt's media plugin has loaded by now. Its
  // loading holds the dynamic loader's lock, which the application object's own plugins wait for
  // while it is made: at the start of this thread it delayed the main thread by 8 ms.
  a.playerPiecesLoaded = LoadBackends() && pieces;
}

}  // namespace

MediaFrameworkAhead::MediaFrameworkAhead() {
  if (ahead) return;
  RouteAudioLibraryMessages();
  owner_ = true;
  ahead = new Ahead;
  ahead->qtPlugin = QtMediaPluginPath().toStdString();
  ahead->thread = std::thread([a = ahead] { Start(*a); });
}

MediaFrameworkAhead::~MediaFrameworkAhead() {
  if (!owner_) return;
  AwaitMediaFrameworkAhead();
  if (ahead->monitor) {
    ahead->gst->monitorStop(ahead->monitor);
    ahead->gst->objectUnref(ahead->monitor);
  }
  delete ahead;
  ahead = nullptr;
}

QString QtMediaPluginPath() {
  return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia/libgstreamermediaplugin.so");
}

bool PlayerPiecesLoadedAhead() {
  if (!ahead) return false;
  AwaitMediaFrameworkAhead();
  return ahead->playerPiecesLoaded;
}

void AwaitMediaFrameworkAhead() {
  if (ahead) {
    const std::lock_guard<std::mutex> lock(ahead->mutex);
    if (ahead->thread.joinable()) ahead->thread.join();
  }
  // Qt's media integration starts a device monitor of its own with the first media object.
  ChooseGStreamerFeatures();
}

}  // namespace sundrel
