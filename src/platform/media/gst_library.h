#pragma once
// GStreamer's C interface, as far as the program calls it itself (the media framework's start
// ahead of the players, the choice of the automatic audio sink, the sound-output probe and the hold
// on new pads while a Qt player is given a file). It is loaded at run time, the same library Qt's
// GStreamer plugin loads later, and stays loaded; the few GLib signal functions come with it.

namespace sundrel {

struct GstLibrary {
  // The GStreamer values the program passes.
  static constexpr int kStateNull = 1;
  static constexpr int kStateReady = 2;
  static constexpr int kStateChangeFailure = 0;

  int (*initCheck)(int*, char***, void**) = nullptr;
  void* (*monitorNew)() = nullptr;
  int (*monitorStart)(void*) = nullptr;
  void (*monitorStop)(void*) = nullptr;
  void* (*objectRefSink)(void*) = nullptr;
  void (*objectUnref)(void*) = nullptr;
  void* (*registryGet)() = nullptr;
  void* (*registryLookupFeature)(void*, const char*) = nullptr;
  unsigned (*featureGetRank)(void*) = nullptr;
  void (*featureSetRank)(void*, unsigned) = nullptr;
  void* (*elementFactoryMake)(const char*, const char*) = nullptr;
  int (*elementSetState)(void*, int) = nullptr;
  void* (*featureLoad)(void*) = nullptr;
  // The element type, the lookup of one of its signals and a hook that runs in the emitting thread
  // before the handlers of every emission of a signal (GLib's emission hook).
  using EmissionHook = int (*)(void* hint, unsigned valueCount, const void* values, void* data);
  unsigned long (*elementGetType)() = nullptr;
  unsigned (*signalLookup)(const char*, unsigned long) = nullptr;
  unsigned long (*signalAddEmissionHook)(unsigned, unsigned, EmissionHook, void*, void (*)(void*)) = nullptr;
};

// The library, initialised (gst_init_check), loaded by the first call from any thread; null when
// the library or one of its functions is missing or it does not start.
const GstLibrary* Gst();

}  // namespace sundrel
