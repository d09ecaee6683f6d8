// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's bytes on their way to the file: lines are converted into one
// buffer, which goes to the file whenever it is full.
#include "content/codepage.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <cstddef>
#include <cstring>
#include <vector>

class ReportBuffer {
public:
    explicit ReportBuffer(QFileDevice& file);

    // Room for at least size more bytes, the buffer written out first when
    // it has too little; false once the file has taken a write only in part.
    bool reserve(std::size_t size) { return used_ + size <= buffer_.size() || makeRoom(size); }
    // Writes what the buffer holds; false once a write has failed.
    bool flush();

    // Pieces go in only after reserve() has made room for them: a stored
    // line takes three bytes per stored byte.
    void put(const char* bytes, std::size_t size)
    {
        if (size == 0)
            return; // an empty piece may have no bytes at all to copy from
        std::memcpy(buffer_.data() + used_, bytes, size);
        used_ += size;
    }
    void put(QByteArrayView bytes) { put(bytes.data(), std::size_t(bytes.size())); }
    // A Windows-1252 line, written in UTF-8.
    void putStoredLine(QByteArrayView cp1252)
    {
        used_ = std::size_t(Cp1252ToUtf8(cp1252.data(), std::size_t(cp1252.size()), end()) - buffer_.data());
    }

private:
    char* end() { return buffer_.data() + used_; }
    bool makeRoom(std::size_t size);

    QFileDevice& file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// 1, 2, 3... as decimal text: the report numbers every entry, and counting
// on in the digits costs less than writing each number afresh.
class DecimalCounter {
public:
    DecimalCounter() { reset(); }
    // Back to 1.
    void reset()
    {
        first_ = sizeof digits_ - 1;
        digits_[first_] = '1';
    }
    void next()
    {
        std::size_t i = sizeof digits_ - 1;
        while (digits_[i] == '9') {
            digits_[i] = '0';
            if (i == first_) {
                digits_[--first_] = '1';
                return;
            }
            --i;
        }
        ++digits_[i];
    }
    QByteArrayView text() const { return QByteArrayView(digits_ + first_, qsizetype(sizeof digits_ - first_)); }

private:
    char digits_[20] = {};
    std::size_t first_ = 0;
};
