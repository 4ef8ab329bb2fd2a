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
    monitorStart = reinterpret_cast<decltype(monitorStart)>(dlsym(library, "gst_device_monitor_start"));
    monitorStop = reinterpret_cast<decltype(monitorStop)>(dlsym(library, "gst_device_monitor_stop"));
    objectUnref = reinterpret_cast<decltype(objectUnref)>(dlsym(library, "gst_object_unref"));
    return initCheck && monitorNew && monitorStart && monitorStop && objectUnref;
  }
};

struct Ahead {
  std::mutex mutex;  // guards the thread's joining
  std::thread thread;
  Gst gst;
  void* monitor = nullptr;  // started, or null
};

Ahead* ahead = nullptr;

void Start(Ahead& a) {
  if (!a.gst.Load() || !a.gst.initCheck(nullptr, nullptr, nullptr)) return;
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
