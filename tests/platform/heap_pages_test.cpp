// The start-up heap in large pages: the room taken is marked for 2 MiB pages and blocks taken from
// it work as any other. Whether the kernel finds a free 2 MiB page at each first touch depends on
// the machine's memory at that moment, so the test asks only for the mark.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/heap_pages.h"

namespace sundrel {
namespace {

// One mapping of the process as /proc/self/smaps describes it.
struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool largePages = false;  // "hg" among its flags
};

std::vector<Mapping> Mappings() {
  std::vector<Mapping> mappings;
  QFile file(QStringLiteral("/proc/self/smaps"));
  if (!file.open(QIODevice::ReadOnly)) return mappings;
  for (const QString& line : QString::fromLatin1(file.readAll()).split(u'\n')) {
    const QStringList fields = line.simplified().split(u' ');
    if (fields.isEmpty() || fields[0].isEmpty()) continue;
    if (fields[0].contains(u'-') && !fields[0].endsWith(u':')) {
      const QStringList range = fields[0].split(u'-');
      mappings.push_back({range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16)});
    } else if (!mappings.empty() && fields[0] == QLatin1String("VmFlags:")) {
      mappings.back().largePages = fields.contains(QStringLiteral("hg"));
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

TEST(HeapPagesTest, TheRoomTakenIsInLargePagesAndItsBlocksWorkAsAnyOther) {
  const std::size_t marked = TakeHeapInLargePages();
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(marked, 0U) << "the sanitizers' allocator has no heap at the program break";
  GTEST_SKIP();
#endif
  ASSERT_GE(marked, kLargeHeapStep / 2) << "most of the room taken is marked";
  EXPECT_EQ(marked % (std::size_t{2} << 20), 0U);

  // Blocks of the heap's own size class land in the marked room once the older room is used up.
  std::vector<char*> blocks;
  std::optional<Mapping> room;
  for (int i = 0; i < 1024 && !room; ++i) {
    auto* block = static_cast<char*>(std::malloc(std::size_t{32} << 10));
    ASSERT_NE(block, nullptr);
    blocks.push_back(block);
    const std::optional<Mapping> m = MappingOf(block);
    if (m && m->largePages) room = m;
  }
  ASSERT_TRUE(room) << "no block came from the marked room";
  EXPECT_GE(room->end - room->start, marked);
  // Filled and read back: the blocks are ordinary memory.
  for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i], static_cast<int>(i & 0x7f), 32 << 10);
  for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i][(32 << 10) - 1], static_cast<char>(i & 0x7f));
  for (char* block : blocks) std::free(block);

  // Asked again, it takes more room or none, and the heap still serves.
  TakeHeapInLargePages();
  void* more = std::malloc(100);
  EXPECT_NE(more, nullptr);
  std::free(more);
}

}  // namespace
}  // namespace sundrel
