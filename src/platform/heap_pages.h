#pragma once
// The heap the windows are built in.
//
// Start-up makes some ten thousand small objects (the controls of the main window and the menu
// window, their texts and fonts): about 12 MiB of heap, touched for the first time. Where the first
// touch of every 4 KiB page is costly (in a virtual machine a page fault took 10 to 15 µs), those
// touches took a quarter of the time to the first view. TakeHeapInLargePages() grows the heap by
// kLargeHeapStep at once and asks the kernel to back that part with 2 MiB pages: one fault instead
// of five hundred for each 2 MiB the start-up fills. The rest of the 2 MiB in which the free room
// began (older blocks lie at its start, so it cannot be one page) is taken and never used: the
// start-up's blocks begin at the first large page. Pages never touched take no memory; where the
// kernel gives no transparent huge pages, or the allocator is not the C library's, nothing changes.

#include <cstddef>

namespace sundrel {

inline constexpr std::size_t kLargeHeapStep = std::size_t{32} << 20;

// Whether the blocks come from AddressSanitizer's allocator, which has no heap at the program break
// (GCC tells by a macro, Clang by a feature test).
inline constexpr bool kSanitizedAllocator =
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

// Call first thing in main, before the windows are built. Returns the size of the part of the
// heap now backed by large pages (0 when none).
std::size_t TakeHeapInLargePages();

}  // namespace sundrel
