// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/largebuffer.h"

#include <algorithm>
#include <sys/mman.h>

namespace platform {
namespace {

// Giving back this much takes one to two milliseconds of processor time.
constexpr qsizetype kReleasePiece = qsizetype(8) << 20;

} // namespace

LargeBuffer::~LargeBuffer() { releaseAll(); }

bool LargeBuffer::allocate(qsizetype size)
{
    releaseAll();
    if (size <= 0)
        return size == 0;
    // A mapping of its own, unlike a block of the heap, can be unmapped piece by piece.
    void* block = mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    data_ = block_ = static_cast<char*>(block);
    size_ = held_ = size;
    return true;
}

bool LargeBuffer::releaseSome()
{
    data_ = nullptr;
    size_ = 0;
    if (held_ > 0) {
        const qsizetype piece = std::min(held_, kReleasePiece);
        munmap(block_, std::size_t(piece));
        block_ += piece;
        held_ -= piece;
    }
    return held_ == 0;
}

void LargeBuffer::releaseAll()
{
    if (held_ > 0)
        munmap(block_, std::size_t(held_));
    data_ = block_ = nullptr;
    size_ = held_ = 0;
}

} // namespace platform
