// A process that takes its heap in large pages first thing, as the program does, and says by its
// exit code what it found (heap_pages_test runs it: the test program's own heap is full of the
// freed blocks of the tests before it, which is not the heap the program starts with).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/heap_pages.h"
#include "stand_ins/heap_pages_probe.h"

namespace {

using namespace sundrel::heap_probe;

// One mapping of the process as /proc/self/smaps describes it.
struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool largePages = false;  // "hg" among its flags
};

std::vector<Mapping> Mappings() {
  std::vector<Mapping> mappings;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "VmFlags:") {
      std::string flag;
      while (fields >> flag) {
        if (flag == "hg" && !mappings.empty()) mappings.back().largePages = true;
      }
    } else if (const auto dash = first.find('-'); dash != std::string::npos && first.back() != ':') {
      mappings.push_back({std::stoull(first.substr(0, dash), nullptr, 16), std::stoull(first.substr(dash + 1), nullptr, 16)});
    }
  }
  return mappings;
}

std::optional<Mapping> MappingOf(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (const Mapping& m : Mappings()) {
    if (at >= m.start && at < m.end) return m;
  }
  return std::nullopt;
}

Found TakeAndCheck() {
  const std::size_t marked = sundrel::TakeHeapInLargePages();
  if (marked == 0) return kNotMarked;
  if (marked < sundrel::kLargeHeapStep / 2) return kTooLittle;
  if (marked % (std::size_t{2} << 20) != 0) return kNotAligned;
  // The next blocks land in the marked room at once: the rest of the older room's last 2 MiB, which
  // would take a fault for every 4 KiB, is not given out.
  constexpr std::size_t kBlock = std::size_t{32} << 10;
  std::vector<char*> blocks;
  std::optional<Mapping> room;
  for (int i = 0; i < 64; ++i) {
    auto* block = static_cast<char*>(std::malloc(kBlock));
    if (!block) return kNoBlockInTheRoom;
    blocks.push_back(block);
    const std::optional<Mapping> m = MappingOf(block);
    if (!m || !m->largePages) return kNoBlockInTheRoom;
    if (!room) room = m;
  }
  if (room->end - room->start < marked) return kRoomTooSmall;
  // Filled and read back: the blocks are ordinary memory.
  for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i], static_cast<int>(i & 0x7f), kBlock);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i][kBlock - 1] != static_cast<char>(i & 0x7f)) return kBlocksDiffer;
  }
  for (char* block : blocks) std::free(block);
  // Asked again, it takes more room or none, and the heap still serves.
  sundrel::TakeHeapInLargePages();
  void* more = std::malloc(100);
  if (!more) return kNoHeapAfterwards;
  std::free(more);
  return kMarked;
}

}  // namespace

// The first argument, in KiB, is taken from the heap in small blocks before anything else, so that
// the heap's top lies elsewhere against the 2 MiB boundaries than in the program.
int main(int argc, char** argv) {
  const long before = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  for (long taken = 0; taken < before; taken += 8) {
    if (!std::malloc(std::size_t{8} << 10)) return kNoHeapAfterwards;
  }
  return TakeAndCheck();
}
