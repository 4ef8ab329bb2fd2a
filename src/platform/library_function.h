#pragma once
// A function of a library loaded at run time, found by name.

#include <dlfcn.h>

namespace sundrel {

// The function `name` of `library` (a handle of dlopen, or RTLD_DEFAULT for every library loaded),
// as its own type; null when it is not there.
template <typename Function>
Function* LibraryFunction(void* library, const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace sundrel
