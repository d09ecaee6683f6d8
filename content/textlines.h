#pragma once
// Decoded lines of a data file: one buffer of Windows-1252 bytes and the span
// of each line in it, so a category of 30,000 entries costs one allocation.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

class TextLines {
public:
    TextLines() = default;
    // Cuts buffer[from..] into lines at every CR LF pair. A trailing pair ends
    // the last line without starting another; a lone CR or LF is text.
    static TextLines Split(QByteArray buffer, qsizetype from = 0);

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

private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    QByteArray buffer_;
    std::vector<Span> spans_;
};
