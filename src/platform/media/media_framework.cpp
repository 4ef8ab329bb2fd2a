#include "platform/media/media_framework.h"

#include <mutex>
#include <thread>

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
};

Ahead* ahead = nullptr;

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
    ahead->gst->monitorStop(ahead->monitor);
    ahead->gst->objectUnref(ahead->monitor);
  }
  delete ahead;
  ahead = nullptr;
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
