#include "reports/reportbuffer.h"

#include "content/codepage.h"

#include <charconv>
#include <cstring>

namespace {

// The report is built in memory and handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 18;

} // namespace

ReportBuffer::ReportBuffer(QFile& file) : file_(file), buffer_(kWriteChunk), writer_([this] { writeHandedOver(); }) {}

ReportBuffer::~ReportBuffer()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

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
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    if (failed_)
        return false;
    if (used_ == 0)
        return true;
    std::swap(buffer_, writing_);
    writingSize_ = used_;
    pending_ = true;
    lock.unlock();
    changed_.notify_all();
    used_ = 0;
    if (buffer_.size() < kWriteChunk)
        buffer_.resize(kWriteChunk);
    return true;
}

bool ReportBuffer::finish()
{
    if (!flush())
        return false;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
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

void ReportBuffer::writeHandedOver()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_)
            return;
        const auto size = qint64(writingSize_);
        lock.unlock();
        const bool written = file_.write(writing_.data(), size) == size;
        lock.lock();
        failed_ = failed_ || !written;
        pending_ = false;
        changed_.notify_all();
    }
}
