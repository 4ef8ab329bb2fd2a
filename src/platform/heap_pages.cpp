#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace sundrel {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Blocks this small come from the heap's top, not from a mapping of their own.
constexpr std::size_t kProbeBlock = std::size_t{64} << 10;

char* ProgramBreak() { return static_cast<char*>(sbrk(0)); }

// Where the heap's free room at its top starts (it ends at the program break).
std::uintptr_t FreeRoomStart() { return reinterpret_cast<std::uintptr_t>(ProgramBreak()) - mallinfo2().keepcost; }

// Takes the heap's free room up to `boundary` in blocks that are never given back, so that the
// heap's next blocks start there. A block of the room is a chunk of the request and one word,
// rounded up to 16 bytes; blocks below the size that gets a mapping of its own come from the room.
void TakeRoomUpTo(std::uintptr_t boundary) {
  constexpr std::uintptr_t kMostBlock = (std::uintptr_t{128} << 10) - 4096;
  constexpr std::uintptr_t kLeastChunk = 32;
  for (int i = 0; i < 2 * static_cast<int>(kLargePage / kMostBlock) + 2; ++i) {
    const std::uintptr_t start = FreeRoomStart();
    if (start >= boundary || boundary - start < kLeastChunk) return;
    const std::uintptr_t chunk = std::min(kMostBlock, boundary - start);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(std::malloc(chunk - sizeof(std::size_t)));
    // A block that came from a freed one elsewhere is given back; the room stays as it is.
    if (at == 0 || at < start || at >= boundary) {
      std::free(reinterpret_cast<void*>(at));
      return;
    }
  }
}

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
  char* const top = reinterpret_cast<char*>(FreeRoomStart());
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
  // The rest of the 2 MiB the free room starts in cannot be one page (older blocks lie at its
  // start): filled by the start-up it took a fault for every 4 KiB, some 400 of them. It is left
  // unused, which costs address space only.
  TakeRoomUpTo(from);
  return to - from;
}

}  // namespace sundrel
