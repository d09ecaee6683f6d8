// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/heap.h"

#include <cstdint>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void PrepareHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int kMegabyte = 1 << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) * kMegabyte;
    // The largest threshold the allocator accepts; every block the program
    // makes is smaller, so none gets a mapping (and fresh pages) of its own.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    mallopt(M_TOP_PAD, 32 * kMegabyte);
    // The first block grows the heap by the pad; mark that stretch.
    void* first = std::malloc(kMegabyte);
    if (!first)
        return;
    const auto from = (reinterpret_cast<std::uintptr_t>(first) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // advice only: failure is harmless
    std::free(first);
#endif
}

} // namespace platform
