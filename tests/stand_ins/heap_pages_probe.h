#pragma once
// The exit codes of heap_pages_probe.

namespace sundrel::heap_probe {

enum Found {
  kMarked = 0,
  kNotMarked = 10,
  kTooLittle,
  kNotAligned,
  kNoBlockInTheRoom,
  kRoomTooSmall,
  kBlocksDiffer,
  kNoHeapAfterwards,
};

}  // namespace sundrel::heap_probe
