// The start-up heap in large pages, taken as the program takes it, first thing in a process of its
// own (stand_ins/heap_pages_probe.cpp): the room taken is marked for 2 MiB pages and blocks taken
// from it work as any other. Whether the kernel finds a free 2 MiB page at each first touch depends
// on the machine's memory at that moment, so only the mark is asked for.
#include <gtest/gtest.h>

#include <QProcess>

#include "stand_ins/heap_pages_probe.h"
#include "build_paths.h"
#include "platform/heap_pages.h"

namespace sundrel {
namespace {

// Where the heap's top lies against the 2 MiB boundaries differs from start to start; the probe is
// run with its top moved across one whole 2 MiB period.
TEST(HeapPagesTest, TheRoomTakenIsInLargePagesAndTheNextBlocksComeFromItAndWorkAsAnyOther) {
  for (int kib = 0; kib < 2048; kib += 16) {
    QProcess probe;
    probe.start(QStringLiteral(SUNDREL_HEAP_PAGES_PROBE), {QString::number(kib)});
    ASSERT_TRUE(probe.waitForFinished(30000)) << kib << " KiB before";
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << kib << " KiB before";
    if constexpr (kSanitizedAllocator) {
      ASSERT_EQ(probe.exitCode(), heap_probe::kNotMarked) << "the sanitizers' allocator has no heap at the program break";
    } else {
      ASSERT_EQ(probe.exitCode(), heap_probe::kMarked)
          << kib << " KiB before: 10 not marked, 11 too little, 12 not aligned, 13 a block outside the room, "
          << "14 room too small, 15 blocks differ, 16 no heap afterwards";
    }
  }
}

}  // namespace
}  // namespace sundrel
