// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/textlines.h"

#include "content/codepage.h"

#include <algorithm>
#include <cstring>

namespace {

// The pairs whose LF lies at [from, to) of data; an LF at 0 has no CR before it.
qsizetype countPairs(const char* data, qsizetype from, qsizetype to)
{
    qsizetype pairs = 0;
    for (qsizetype p = std::max<qsizetype>(from, 1); p < to;) {
        const void* lf = std::memchr(data + p, '\n', std::size_t(to - p));
        if (!lf)
            break;
        const qsizetype q = static_cast<const char*>(lf) - data;
        pairs += data[q - 1] == '\r' ? 1 : 0;
        p = q + 1;
    }
    return pairs;
}

// Where the k-th pair (from 1) whose LF lies at or after from has its LF; -1 when there is none.
qsizetype pairLf(const char* data, qsizetype length, qsizetype from, qsizetype k)
{
    for (qsizetype p = std::max<qsizetype>(from, 1); p < length;) {
        const void* lf = std::memchr(data + p, '\n', std::size_t(length - p));
        if (!lf)
            return -1;
        const qsizetype q = static_cast<const char*>(lf) - data;
        if (data[q - 1] == '\r' && --k == 0)
            return q;
        p = q + 1;
    }
    return -1;
}

} // namespace

TextLines TextLines::Split(QByteArray buffer, qsizetype from)
{
    from = std::clamp<qsizetype>(from, 0, buffer.size());
    const char* data = buffer.constData() + from;
    const qsizetype length = buffer.size() - from;
    std::vector<std::uint32_t> pairsBefore{0};
    pairsBefore.reserve(std::size_t(length / kBlock + 2));
    for (qsizetype b = 0; b < length; b += kBlock)
        pairsBefore.push_back(pairsBefore.back() + std::uint32_t(countPairs(data, b, std::min(b + kBlock, length))));
    return Counted(std::move(buffer), from, std::move(pairsBefore));
}

TextLines TextLines::Counted(QByteArray buffer, qsizetype from, std::vector<std::uint32_t> pairsBefore)
{
    TextLines lines;
    lines.buffer_ = std::move(buffer);
    lines.from_ = from;
    lines.pairsBefore_ = std::move(pairsBefore);
    const qsizetype length = lines.length();
    const char* data = lines.lines();
    // Bytes after the last pair (or a body without pairs) make one more line.
    const bool endsWithPair = length >= 2 && data[length - 2] == '\r' && data[length - 1] == '\n';
    lines.count_ = qsizetype(lines.pairsBefore_.back()) + (length > 0 && !endsWithPair ? 1 : 0);
    return lines;
}

qsizetype TextLines::endFrom(qsizetype start) const
{
    return pairCr(lines() + start, lines() + length()) - lines();
}

QByteArrayView TextLines::bytes(qsizetype i) const
{
    if (i != lastLine_) {
        qsizetype start = 0;
        if (i > 0 && i == lastLine_ + 1) {
            start = lastEnd_ + 2;
        } else if (i > 0) {
            // Line i starts after the LF of pair i: search the block that holds it.
            const auto block = std::upper_bound(pairsBefore_.begin(), pairsBefore_.end(), std::uint32_t(i - 1)) - 1;
            const qsizetype b = block - pairsBefore_.begin();
            start = pairLf(lines(), length(), b * kBlock, i - qsizetype(*block)) + 1;
        }
        lastLine_ = i;
        lastStart_ = start;
        lastEnd_ = endFrom(start);
    }
    return QByteArrayView(lines() + lastStart_, lastEnd_ - lastStart_);
}

QString TextLines::text(qsizetype i) const
{
    return DecodeCp1252(bytes(i));
}

QByteArrayView TextLines::run(qsizetype first, qsizetype last) const
{
    const char* begin = bytes(first).data();
    const QByteArrayView end = bytes(last);
    return QByteArrayView(begin, end.data() + end.size() - begin);
}

qsizetype TextLines::lineAt(const char* byte) const
{
    const qsizetype offset = byte - lines();
    const qsizetype b = offset / kBlock;
    return qsizetype(pairsBefore_[std::size_t(b)]) + countPairs(lines(), b * kBlock, offset);
}
