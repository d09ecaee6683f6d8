// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A block of memory for a large text that is held only for one long task, and
// that is given back to the system in pieces: a hundred megabytes given back
// in one call keep the event loop waiting for tens of milliseconds.
#include <QtGlobal>

namespace platform {

class LargeBuffer {
public:
    LargeBuffer() = default;
    // Whatever is still held goes back at once.
    ~LargeBuffer();
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    // Room for size bytes, their content undefined, in place of what was
    // held before; false when the system has no room for them (the buffer is
    // then empty).
    bool allocate(qsizetype size);
    char* data() const { return data_; }
    qsizetype size() const { return size_; }

    // Gives back the next piece of the block; true once all of it is back.
    // The content is lost with the first piece, and the buffer is empty then.
    bool releaseSome();

private:
    void releaseAll();

    char* data_ = nullptr;
    qsizetype size_ = 0;
    char* block_ = nullptr;   // what is still held, from here
    qsizetype held_ = 0;      // to here
};

} // namespace platform
