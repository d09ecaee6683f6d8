#include "reports/reportbuffer.h"

namespace {

// The report is built in memory and handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 20;

} // namespace

ReportBuffer::ReportBuffer(QFile& file) : file_(file), buffer_(kWriteChunk) {}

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
    if (!failed_ && used_ > 0)
        failed_ = file_.write(buffer_.data(), qint64(used_)) != qint64(used_);
    used_ = 0;
    return !failed_;
}
