#include "platform/media/media_framework.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

#include "platform/media/media_log.h"

namespace sundrel {

namespace {

// GStreamer's C interface, as far as the start needs it.
struct Gst {
  int (*initCheck)(int*, char***, void**) = nullptr;
  void* (*monitorNew)() = nullptr;
  void* (*providerFactoryFind)(const char*) = nullptr;
  void (*featureSetRank)(void*, unsigned) = nullptr;
  int (*monitorStart)(void*) = nullptr;
  void (*monitorStop)(void*) = nullptr;
  void (*objectUnref)(void*) = nullptr;

  // False when the library or one of its functions is missing.
  bool Load() {
    // The same library Qt's GStreamer plugin loads later; it stays loaded.
    void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    initCheck = reinterpret_cast<decltype(initCheck)>(dlsym(library, "gst_init_check"));
    monitorNew = reinterpret_cast<decltype(monitorNew)>(dlsym(library, "gst_device_monitor_new"));
    providerFactoryFind =
        reinterpret_cast<decltype(providerFactoryFind)>(dlsym(library, "gst_device_provider_factory_find"));
    featureSetRank = reinterpret_cast<decltype(featureSetRank)>(dlsym(library, "gst_plugin_feature_set_rank"));
    monitorStart = reinterpret_cast<decltype(monitorStart)>(dlsym(library, "gst_device_monitor_start"));
    monitorStop = reinterpret_cast<decltype(monitorStop)>(dlsym(library, "gst_device_monitor_stop"));
    objectUnref = reinterpret_cast<decltype(objectUnref)>(dlsym(library, "gst_object_unref"));
    return initCheck && monitorNew && providerFactoryFind && featureSetRank && monitorStart && monitorStop && objectUnref;
  }
};

struct Ahead {
  std::mutex mutex;  // guards the thread's joining
  std::thread thread;
  Gst gst;
  void* monitor = nullptr;  // started, or null
};

Ahead* ahead = nullptr;

// Device providers whose devices the program never uses: Vulkan's lists the GPUs by loading every
// Vulkan driver installed (a software one brings a compiler), which took more instructions than the
// whole main thread's start.
constexpr const char* kUnusedProviders[] = {"vulkandeviceprovider"};

void Start(Ahead& a) {
  if (!a.gst.Load() || !a.gst.initCheck(nullptr, nullptr, nullptr)) return;
  // Providers of rank none are started by no monitor, ours or Qt's.
  for (const char* name : kUnusedProviders) {
    if (void* factory = a.gst.providerFactoryFind(name)) {
      a.gst.featureSetRank(factory, 0);
      a.gst.objectUnref(factory);
    }
  }
  void* monitor = a.gst.monitorNew();
  if (!monitor) return;
  if (a.gst.monitorStart(monitor)) {
    a.monitor = monitor;
  } else {
    a.gst.objectUnref(monitor);
  }
}

}  // namespace

MediaFrameworkAhead::MediaFrameworkAhead() {
  if (ahead) return;
  RouteAudioLibraryMessages();
  owner_ = true;
  ahead = new Ahead;
  ahead->thread = std::thread([a = ahead] { Start(*a); });
}

MediaFrameworkAhead::~MediaFrameworkAhead() {
  if (!owner_) return;
  AwaitMediaFrameworkAhead();
  if (ahead->monitor) {
    ahead->gst.monitorStop(ahead->monitor);
    ahead->gst.objectUnref(ahead->monitor);
  }
  delete ahead;
  ahead = nullptr;
}

void AwaitMediaFrameworkAhead() {
  if (!ahead) return;
  const std::lock_guard<std::mutex> lock(ahead->mutex);
  if (ahead->thread.joinable()) ahead->thread.join();
}

}  // namespace sundrel
