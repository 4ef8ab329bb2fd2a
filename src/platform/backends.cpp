#include "platform/backends.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"

namespace sundrel {

namespace {

constexpr const char* kModuleName = "sundrel-backends.so";

std::once_flag loadOnce;
void* module = nullptr;

// The folder of the running program, with its closing slash; empty when it cannot be read.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

// Where the module may lie, in the order looked at: beside the program first; the tests and
// benches, which are programs of their own elsewhere in the build, find it where the build puts it.
std::vector<std::string> ModulePlaces() {
  std::vector<std::string> places;
  for (std::string path : {ProgramFolder() + kModuleName, std::string(SUNDREL_BACKENDS_BUILT_AT)}) {
    if (path != kModuleName && access(path.c_str(), R_OK) == 0) places.push_back(std::move(path));
  }
  return places;
}

void Load() {
  for (const std::string& path : ModulePlaces()) {
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) return;
    std::fprintf(stderr, "sundrel: %s\n", dlerror());
  }
  std::fprintf(stderr, "sundrel: %s could not be loaded: no playback, speech or download\n", kModuleName);
}

}  // namespace

bool LoadBackends() {
  std::call_once(loadOnce, Load);
  return module != nullptr;
}

bool BackendsThere() { return !ModulePlaces().empty(); }

void* BackendSymbol(const char* name) { return LoadBackends() ? dlsym(module, name) : nullptr; }

}  // namespace sundrel
