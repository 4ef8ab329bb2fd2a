#pragma once
// GStreamer's C interface, as far as the program calls it itself (the media framework's start
// ahead of the players, the choice of the automatic audio sink and the sound-output probe). It is
// loaded at run time, the same library Qt's GStreamer plugin loads later, and stays loaded.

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
};

// The library, initialised (gst_init_check), loaded by the first call from any thread; null when
// the library or one of its functions is missing or it does not start.
const GstLibrary* Gst();

}  // namespace sundrel
