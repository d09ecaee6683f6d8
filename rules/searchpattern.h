// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Matching stored (Windows-1252) lines against a search text.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A search text prepared once for many stored (Windows-1252) lines. Both
// sides are upper-cased with the Windows-1252 table, then compared exactly.
class SearchPattern {
public:
    explicit SearchPattern(QStringView text);

    // True when the text occurs anywhere in line. A text holding a character
    // that Windows-1252 lacks matches no stored line.
    bool matches(QByteArrayView line) const;

    // True when find() over lines joined by CR LF finds exactly the lines
    // matches() accepts: the text is not empty and holds no CR or LF, so no
    // occurrence can reach from one line into the next.
    bool searchesJoinedLines() const;
    // Where the text first occurs in bytes at or after from, or -1. Bytes are
    // compared through the upper-case table, no copy of them is made.
    qsizetype find(QByteArrayView bytes, qsizetype from = 0) const;
    // Length of the text in stored bytes; 0 when it has no Windows-1252 form.
    qsizetype length() const { return needle_ ? qsizetype(needle_->size()) : 0; }

private:
    bool confirm(const char* at) const;

    std::optional<std::string> needle_; // upper-cased
    // The stored bytes whose upper case is the first (last) byte of needle_,
    // repeated to fill both places; empty when there are more than two.
    std::vector<std::uint8_t> first_, last_;
};
