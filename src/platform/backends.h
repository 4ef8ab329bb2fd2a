#pragma once
// The pieces of the platform layer that stand on Qt Multimedia, Qt Multimedia Widgets, Qt
// TextToSpeech and Qt Network (players, video, decoding, capture, interface sounds, speech,
// downloads) are built into a module of their own, "sundrel-backends.so" beside the program
// (src/backends/). The program does not link those libraries: loading them, with the sound,
// codec and network libraries they bring, cost every start about 10 ms before main() and made
// every later symbol look-up of the start walk past them. The module is loaded instead by the
// media framework's thread while the windows are built (media_framework.h), or by whatever first
// needs it.
//
// The module exports plain C entry functions that make objects of the "ports" of platform/ports/:
// abstract classes with no code of their own, each the program's side of one Qt class. The module
// thus needs nothing of the program (it is linked with --no-undefined): it keeps no state of the
// program's and reports back through the callbacks it is given. A port is no QObject (its
// signals' code would be the program's); the program's classes that use a port turn its callbacks
// into their own signals where they need them.

#include <memory>

namespace sundrel {

// Loads the module, once per process and from any thread; false when it cannot be loaded (the
// pieces it holds then report themselves unavailable: no playback, no speech, no download).
bool LoadBackends();

// Whether the module lies readable where LoadBackends() looks for it; it loads nothing.
bool BackendsThere();

// The module's entry function `name`, or null when the module or the entry is missing.
void* BackendSymbol(const char* name);

template <typename Function>
Function* BackendFunction(const char* name) {
  return reinterpret_cast<Function*>(BackendSymbol(name));
}

// A new object of `Interface` from the module's entry function `entry` (which takes `arguments`
// and returns the new object, owned by the caller); null when the module or the entry is missing.
template <typename Interface, typename... Arguments>
std::unique_ptr<Interface> MakeBackend(const char* entry, Arguments... arguments) {
  auto* make = BackendFunction<Interface*(Arguments...)>(entry);
  return std::unique_ptr<Interface>(make ? make(arguments...) : nullptr);
}

}  // namespace sundrel

// How the module declares an entry function.
#define SUNDREL_BACKEND_ENTRY extern "C" __attribute__((visibility("default")))
