// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's bytes on their way to the file: lines are converted into one
// buffer, which goes to the file whenever it is full.
#include <QByteArrayView>
#include <QFileDevice>
#include <cstddef>
#include <vector>

class ReportBuffer {
public:
    explicit ReportBuffer(QFileDevice& file);

    // Room for at least size more bytes, the buffer written out first when
    // it has too little; false once the file has taken a write only in part.
    bool reserve(std::size_t size);
    // Writes what the buffer holds; false once a write has failed.
    bool flush();

    // Pieces go in only after reserve() has made room for them: a number
    // takes up to 24 bytes, a stored line three bytes per stored byte.
    void put(const char* bytes, std::size_t size);
    void putNumber(qsizetype n);
    // A Windows-1252 line, written in UTF-8.
    void putStoredLine(QByteArrayView cp1252);

private:
    char* end() { return buffer_.data() + used_; }

    QFileDevice& file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
