// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decoded lines of a data file: one buffer of Windows-1252 bytes and the span
// of each line in it, so a category of 30,000 entries costs one allocation.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

class TextLines {
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };

public:
    TextLines() = default;
    // Cuts buffer[from..] into lines at every CR LF pair. A trailing pair ends
    // the last line without starting another; a lone CR or LF is text.
    static TextLines Split(QByteArray buffer, qsizetype from = 0);

    // The memory of lines no longer needed, handed on so the next lines are
    // cut into it: loading one large category after another then touches no
    // fresh pages, which cost more than the decoding itself.
    class Storage {
    private:
        friend class TextLines;
        QByteArray buffer_;
        std::vector<Span> spans_;
    };
    // Empties these lines and gives up their memory.
    Storage release();

    // Split for a buffer that becomes final a piece at a time, so each piece
    // is cut while it is still in the processor's cache: fill data(), and
    // whenever bytes [0, end) are final call advance(end, base, crBits) with
    // every CR among the bytes [base, end) made final since the previous
    // call (bit k of crBits[w] for base + 64 w + k); then finish().
    class Cutter {
    public:
        Cutter(QByteArray buffer, qsizetype from);
        // A buffer of size bytes (their values undefined until filled) in reused memory.
        Cutter(qsizetype size, qsizetype from, Storage reuse);
        char* data() { return buffer_.data(); }
        void advance(qsizetype end, qsizetype base, const std::vector<std::uint64_t>& crBits);
        TextLines finish();

    private:
        void cutAt(qsizetype cr);

        QByteArray buffer_;
        std::vector<Span> spans_;
        qsizetype start_;        // where the current line begins
        qsizetype pos_;          // where the search for the next CR resumes
        qsizetype waiting_ = -1; // a listed CR in the last final byte, decided by the next byte
    };

    qsizetype size() const { return qsizetype(spans_.size()); }
    bool empty() const { return spans_.empty(); }
    // The stored bytes of line i (0 <= i < size()).
    QByteArrayView bytes(qsizetype i) const
    {
        const Span& s = spans_[std::size_t(i)];
        return QByteArrayView(buffer_.constData() + s.offset, s.length);
    }
    // Line i as text.
    QString text(qsizetype i) const;
    // Lines first..last (first <= last < size()) as one run of bytes: lines
    // lie back to back in the buffer, each followed by its CR LF.
    QByteArrayView run(qsizetype first, qsizetype last) const
    {
        const char* begin = bytes(first).data();
        const QByteArrayView end = bytes(last);
        return QByteArrayView(begin, end.data() + end.size() - begin);
    }

private:
    QByteArray buffer_;
    std::vector<Span> spans_;
};
