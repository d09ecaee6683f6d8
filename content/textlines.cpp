// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/textlines.h"

#include "content/codepage.h"

#include <algorithm>
#include <cstring>

TextLines TextLines::Split(QByteArray buffer, qsizetype from)
{
    return Cutter(std::move(buffer), from).finish();
}

TextLines::Storage TextLines::release()
{
    Storage storage;
    storage.buffer_ = std::move(buffer_);
    storage.spans_ = std::move(spans_);
    buffer_ = QByteArray();
    spans_.clear();
    return storage;
}

TextLines::Cutter::Cutter(QByteArray buffer, qsizetype from) : buffer_(std::move(buffer)), start_(from), pos_(from)
{
    // Entries run to about a hundred bytes; guessing a little high saves most
    // of the vector's regrowth without holding much unused.
    spans_.reserve(std::size_t(std::max<qsizetype>(buffer_.size() - from, 0) / 64 + 8));
}

TextLines::Cutter::Cutter(qsizetype size, qsizetype from, Storage reuse)
    : buffer_(std::move(reuse.buffer_)), spans_(std::move(reuse.spans_)), start_(from), pos_(from)
{
    // The old bytes are not kept: memory that is too small (or shared) is
    // given up before the new buffer is taken, so the two never coexist.
    if (buffer_.capacity() < size || !buffer_.isDetached()) {
        buffer_ = QByteArray();
        buffer_ = QByteArray(size, Qt::Uninitialized);
    } else {
        buffer_.resize(size);
    }
    spans_.clear();
    spans_.reserve(std::size_t(std::max<qsizetype>(size - from, 0) / 64 + 8));
}

// A CR whose next byte is final: with an LF it ends the current line.
void TextLines::Cutter::cutAt(qsizetype cr)
{
    if (buffer_.constData()[cr + 1] == '\n') {
        spans_.push_back({std::uint32_t(start_), std::uint32_t(cr - start_)});
        start_ = cr + 2;
    }
}

void TextLines::Cutter::advance(qsizetype end, qsizetype base, const std::vector<std::uint64_t>& crBits)
{
    if (waiting_ >= 0 && waiting_ + 1 < end) {
        cutAt(waiting_);
        waiting_ = -1;
    }
    // The loop of a whole file's lines: kept free of calls.
    const char* data = buffer_.constData();
    qsizetype start = start_;
    for (std::size_t w = 0; w < crBits.size(); ++w) {
        for (std::uint64_t bits = crBits[w]; bits; bits &= bits - 1) {
            const qsizetype j = base + qsizetype(w) * 64 + __builtin_ctzll(bits);
            if (j + 1 >= end) {
                waiting_ = j;
            } else if (data[j + 1] == '\n') { // the LF of a pair is no CR, so never marked
                spans_.push_back({std::uint32_t(start), std::uint32_t(j - start)});
                start = j + 2;
            }
        }
    }
    start_ = start;
    pos_ = std::max(end, start_);
}

// Cuts the lines the filler has not: all of them after Split, none after a
// filler that passed its CRs up to the end.
TextLines TextLines::Cutter::finish()
{
    const char* data = buffer_.constData();
    const qsizetype end = buffer_.size();
    for (qsizetype pos = pos_; pos < end - 1;) {
        const void* found = std::memchr(data + pos, '\r', std::size_t(end - 1 - pos));
        if (!found)
            break;
        const qsizetype j = static_cast<const char*>(found) - data;
        cutAt(j);
        pos = j + 1;
    }
    TextLines lines;
    if (start_ < end)
        spans_.push_back({std::uint32_t(start_), std::uint32_t(end - start_)});
    lines.spans_ = std::move(spans_);
    lines.buffer_ = std::move(buffer_);
    return lines;
}

QString TextLines::text(qsizetype i) const
{
    return DecodeCp1252(bytes(i));
}
