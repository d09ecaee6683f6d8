// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decoded lines of a data file: one buffer of Windows-1252 bytes in which the
// lines lie back to back, each but the last followed by CR LF. The lines are
// counted once, in the pass that makes the buffer; where a line lies is found
// only when it is asked for, from a small index that says how many lines end
// before each kilobyte of the buffer. A category of 30,000 entries so costs
// its bytes and ten kilobytes, and nothing is built for lines nobody reads.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <vector>

class TextLines {
public:
    // The index's step: one count per this many bytes of lines.
    static constexpr qsizetype kBlock = 1024;

    TextLines() = default;
    // Cuts buffer[from..] into lines at every CR LF pair. A trailing pair ends
    // the last line without starting another; a lone CR or LF is text.
    static TextLines Split(QByteArray buffer, qsizetype from = 0);
    // The same for a buffer whose pairs its maker counted while making it:
    // pairsBefore[b] is the number of CR LF pairs whose LF lies before byte
    // from + b * kBlock, for b = 0 to the number of blocks (the last block
    // may be short), so the last element is the number of pairs.
    static TextLines Counted(QByteArray buffer, qsizetype from, std::vector<std::uint32_t> pairsBefore);

    qsizetype size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The stored bytes of line i (0 <= i < size()). Asking for the line after
    // the one asked for last costs that line's length; any other line, at
    // most a block's search.
    QByteArrayView bytes(qsizetype i) const;
    // Line i as text.
    QString text(qsizetype i) const;
    // Lines first..last (first <= last < size()) as one run of bytes, each
    // line but the last followed by its CR LF.
    QByteArrayView run(qsizetype first, qsizetype last) const;
    // The line that a byte of the lines belongs to (its CR LF included);
    // byte points into run() or bytes().
    qsizetype lineAt(const char* byte) const;

    // Calls visit(n, bytes) for the lines first..last (first <= last <
    // size()) in order, each line's end found by one search from its start.
    template <typename Visit>
    void visit(qsizetype first, qsizetype last, Visit&& visit) const
    {
        const char* const end = lines() + length();
        const char* at = bytes(first).data();
        for (qsizetype n = first; n <= last; ++n) {
            const char* cr = pairCr(at, end);
            visit(n, QByteArrayView(at, cr - at));
            at = cr + 2;
        }
    }

private:
    // The CR of the first CR LF pair at or after start, or end.
    static const char* pairCr(const char* start, const char* end)
    {
        for (const char* p = start + 1; p < end; ++p) {
            p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            if (!p)
                break;
            if (p[-1] == '\r')
                return p - 1;
        }
        return end;
    }
    const char* lines() const { return buffer_.constData() + from_; }
    qsizetype length() const { return buffer_.size() - from_; }
    // Offset (in the lines) where the line starting at start ends: its CR, or the end.
    qsizetype endFrom(qsizetype start) const;

    QByteArray buffer_;
    qsizetype from_ = 0;
    qsizetype count_ = 0;
    std::vector<std::uint32_t> pairsBefore_;
    // The line found last, so that reading lines in order costs no search.
    mutable qsizetype lastLine_ = -1;
    mutable qsizetype lastStart_ = 0;
    mutable qsizetype lastEnd_ = 0;
};
