// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/reportbuffer.h"

#include "content/codepage.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// The report is built in memory and handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 18;

} // namespace

ReportBuffer::ReportBuffer(QFileDevice& file) : file_(file), buffer_(kWriteChunk) {}

bool ReportBuffer::reserve(std::size_t size)
{
    if (used_ + size <= buffer_.size())
        return true;
    if (!flush())
        return false;
    if (size > buffer_.size())
        buffer_.resize(size);
    return true;
}

bool ReportBuffer::flush()
{
    // A write that takes only a part goes on with the rest: that one fails
    // and leaves the reason (a full disk...) with the file.
    for (std::size_t done = 0; !failed_ && done < used_;) {
        const qint64 written = file_.write(buffer_.data() + done, qint64(used_ - done));
        failed_ = written <= 0;
        done += std::size_t(std::max<qint64>(written, 0));
    }
    used_ = 0;
    return !failed_;
}

void ReportBuffer::put(const char* bytes, std::size_t size)
{
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += size;
}

void ReportBuffer::putNumber(qsizetype n)
{
    used_ = std::size_t(std::to_chars(end(), end() + 24, n).ptr - buffer_.data());
}

void ReportBuffer::putStoredLine(QByteArrayView cp1252)
{
    used_ = std::size_t(Cp1252ToUtf8(cp1252.data(), std::size_t(cp1252.size()), end()) - buffer_.data());
}
