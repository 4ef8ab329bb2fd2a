/*
 * Fills a table of GStreamer function pointers at run time and hands it out only when it is
 * complete and the library has initialised. Gst() runs Load() once, and Load() has Find() look up
 * each name in the opened library.
 */
#include "platform/media/gst_library.h"

#include <dlfcn.h>

#include <type_traits>

#include "platform/library_function.h"

namespace sundrel {

namespace {

// The pointer's own type in the table gives the signature to look up, so a wrong declaration there
// would make the call wrong without a compile error.
template <typename F>
bool Find(void* library, const char* name, F& function) {
  function = LibraryFunction<std::remove_pointer_t<F>>(library, name);
  return function != nullptr;
}

bool Load(GstLibrary& g) {
  void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  // The chain stops at the first missing name and leaves the later pointers null.
  const bool found = Find(library, "gst_init_check", g.initCheck) &&
                     Find(library, "gst_device_monitor_new", g.monitorNew) &&
                     Find(library, "gst_device_monitor_start", g.monitorStart) &&
                     Find(library, "gst_device_monitor_stop", g.monitorStop) &&
                     Find(library, "gst_object_ref_sink", g.objectRefSink) &&
                     Find(library, "gst_object_unref", g.objectUnref) &&
                     Find(library, "gst_registry_get", g.registryGet) &&
                     Find(library, "gst_registry_lookup_feature", g.registryLookupFeature) &&
                     Find(library, "gst_plugin_feature_get_rank", g.featureGetRank) &&
                     Find(library, "gst_plugin_feature_set_rank", g.featureSetRank) &&
                     Find(library, "gst_element_factory_make", g.elementFactoryMake) &&
                     Find(library, "gst_element_set_state", g.elementSetState) &&
                     Find(library, "gst_plugin_feature_load", g.featureLoad) &&
                     Find(library, "gst_element_get_type", g.elementGetType) &&
                     // GLib's object library, which GStreamer's brings.
                     Find(library, "g_signal_lookup", g.signalLookup) &&
                     Find(library, "g_signal_add_emission_hook", g.signalAddEmissionHook);
  // Initialises only with every function found; the null arguments mean no command line is passed
  // and no error details are asked for.
  return found && g.initCheck(nullptr, nullptr, nullptr);
}

}  // namespace

const GstLibrary* Gst() {
  static GstLibrary library;
  // Concurrent first callers wait here until one has finished loading. The result is kept, so a
  // failed load is not tried again and later calls return null too.
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace sundrel
