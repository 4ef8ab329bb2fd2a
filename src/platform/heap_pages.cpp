#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace sundrel {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Blocks this small come from the heap's top, not from a mapping of their own.
constexpr std::size_t kProbeBlock = std::size_t{64} << 10;

constexpr bool kSanitizedAllocator =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

char* ProgramBreak() { return static_cast<char*>(sbrk(0)); }

}  // namespace

std::size_t TakeHeapInLargePages() {
  // The sanitizers' allocator keeps no heap at the program break.
  if (kSanitizedAllocator) return 0;
  // From now on the heap grows by kLargeHeapStep beyond what it needs, and gives back only what
  // lies beyond that much room at its top, so the room taken now is not returned at the next free.
  if (mallopt(M_TOP_PAD, static_cast<int>(kLargeHeapStep)) != 1) return 0;
  char* const breakBefore = ProgramBreak();
  if (breakBefore == reinterpret_cast<char*>(-1)) return 0;
  // The free room at the heap's top, which ends at the program break.
  char* const top = breakBefore - mallinfo2().keepcost;
  // Small blocks from the top until the heap has grown, each holding the one before it; blocks
  // this small never get a mapping of their own.
  constexpr int kMostBlocks = static_cast<int>(kLargeHeapStep / kProbeBlock) + 2;
  void* blocks = nullptr;
  char* end = breakBefore;
  for (int i = 0; i < kMostBlocks && static_cast<std::size_t>(end - top) < kLargeHeapStep / 2; ++i) {
    void* block = std::malloc(kProbeBlock);
    if (!block) break;
    *static_cast<void**>(block) = blocks;
    blocks = block;
    end = ProgramBreak();
  }
  while (blocks) {
    void* before = *static_cast<void**>(blocks);
    std::free(blocks);
    blocks = before;
  }
  if (static_cast<std::size_t>(end - top) < kLargeHeapStep / 2) return 0;
  // Freeing the blocks gave back what lay beyond the kept room at the top; only what is still
  // mapped can be marked.
  end = ProgramBreak();
  // The room from its first 2 MiB boundary on: what was never touched is given as one page for
  // each 2 MiB at its first touch.
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(top) + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(kLargePage - 1);
  if (to <= from) return 0;
  if (madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) return 0;
  return to - from;
}

}  // namespace sundrel
