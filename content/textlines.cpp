#include "content/textlines.h"

#include "content/codepage.h"

#include <cstring>

TextLines TextLines::Split(QByteArray buffer, qsizetype from)
{
    TextLines lines;
    const char* data = buffer.constData();
    const qsizetype end = buffer.size();
    qsizetype start = from;
    qsizetype pos = from;
    while (pos < end) {
        const void* cr = std::memchr(data + pos, '\r', std::size_t(end - pos));
        if (!cr)
            break;
        const qsizetype j = static_cast<const char*>(cr) - data;
        if (j + 1 < end && data[j + 1] == '\n') {
            lines.spans_.push_back({std::uint32_t(start), std::uint32_t(j - start)});
            start = j + 2;
        }
        pos = j + 1;
    }
    if (start < end)
        lines.spans_.push_back({std::uint32_t(start), std::uint32_t(end - start)});
    lines.buffer_ = std::move(buffer);
    return lines;
}

QString TextLines::text(qsizetype i) const
{
    return DecodeCp1252(bytes(i));
}
