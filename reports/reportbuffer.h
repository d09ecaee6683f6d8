#pragma once
// The report's bytes on their way to the file: one buffer is filled while a
// second thread writes the other, so converting the lines and the system's
// copying them into the file run side by side.
#include <QByteArrayView>
#include <QFile>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class ReportBuffer {
public:
    explicit ReportBuffer(QFile& file);
    // Whatever was handed over is written before the writer ends.
    ~ReportBuffer();
    ReportBuffer(const ReportBuffer&) = delete;
    ReportBuffer& operator=(const ReportBuffer&) = delete;

    // Room for at least size more bytes; false once the file has taken
    // handed-over bytes only in part.
    bool reserve(std::size_t size);
    // Hands the filled bytes to the writer; false once a write has failed.
    bool flush();
    // Waits until every handed-over byte is in the file; false if any write failed.
    bool finish();

    // Pieces go in only after reserve() has made room for them: a number
    // takes up to 24 bytes, a stored line three bytes per stored byte.
    void put(const char* bytes, std::size_t size);
    void putNumber(qsizetype n);
    // A Windows-1252 line, written in UTF-8.
    void putStoredLine(QByteArrayView cp1252);

private:
    char* end() { return buffer_.data() + used_; }
    void writeHandedOver();

    QFile& file_;
    std::vector<char> buffer_; // being filled, by the caller's thread
    std::size_t used_ = 0;

    std::mutex mutex_; // guards what follows
    std::condition_variable changed_;
    std::vector<char> writing_; // being written, by the writer
    std::size_t writingSize_ = 0;
    bool pending_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::thread writer_; // last: starts once the rest is ready
};
