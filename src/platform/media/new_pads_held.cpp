#include "platform/media/new_pads_held.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/media/gst_library.h"

namespace sundrel {

namespace {

std::mutex holdMutex;
std::condition_variable holdEnded;
// The thread that holds the new pads, while one does.
std::optional<std::thread::id> holder;
int heldSoFar = 0;

// Runs in the thread that adds a pad, before the pad's handlers; keeps the hook installed.
int WaitWithANewPad(void*, unsigned, const void*, void*) {
  std::unique_lock lock(holdMutex);
  if (!holder || *holder == std::this_thread::get_id()) return 1;
  ++heldSoFar;
  holdEnded.wait_for(lock, std::chrono::milliseconds(NewPadsHeld::kLongestPadHoldMs), [] { return !holder; });
  return 1;
}

void InstallHook() {
  static const bool installed = [] {
    const GstLibrary* gst = Gst();
    if (!gst) return false;
    const unsigned padAdded = gst->signalLookup("pad-added", gst->elementGetType());
    return padAdded != 0 && gst->signalAddEmissionHook(padAdded, 0, &WaitWithANewPad, nullptr, nullptr) != 0;
  }();
  (void)installed;
}

}  // namespace

NewPadsHeld::NewPadsHeld() {
  InstallHook();
  const std::lock_guard lock(holdMutex);
  holder = std::this_thread::get_id();
}

NewPadsHeld::~NewPadsHeld() {
  {
    const std::lock_guard lock(holdMutex);
    holder.reset();
  }
  holdEnded.notify_all();
}

int NewPadsHeldSoFar() {
  const std::lock_guard lock(holdMutex);
  return heldSoFar;
}

}  // namespace sundrel
