// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/reportbuffer.h"

namespace {

// The report is built in memory and handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 20;

} // namespace

ReportBuffer::ReportBuffer(QFileDevice& file) : file_(file), buffer_(kWriteChunk) {}

bool ReportBuffer::makeRoom(std::size_t size)
{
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
