// The start-up heap in large pages, taken as the program takes it, first thing in a process of its
// own (stand_ins/heap_pages_probe.cpp): the room taken is marked for 2 MiB pages and blocks taken
// from it work as any other. Whether the kernel finds a free 2 MiB page at each first touch depends
// on the machine's memory at that moment, so only the mark is asked for.
#include <gtest/gtest.h>

#include <QProcess>

#include "stand_ins/heap_pages_probe.h"

namespace sundrel {
namespace {

TEST(HeapPagesTest, TheRoomTakenIsInLargePagesAndItsBlocksWorkAsAnyOther) {
  QProcess probe;
  probe.start(QStringLiteral(SUNDREL_HEAP_PAGES_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(30000));
  ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(probe.exitCode(), heap_probe::kNotMarked) << "the sanitizers' allocator has no heap at the program break";
#else
  EXPECT_EQ(probe.exitCode(), heap_probe::kMarked)
      << "10 not marked, 11 too little, 12 not aligned, 13 no block in the room, 14 room too small, "
         "15 blocks differ, 16 no heap afterwards";
#endif
}

}  // namespace
}  // namespace sundrel
