#include "content/codepage.h"

namespace {

// 0x80 to 0x9F; the five unassigned bytes map to the C1 controls of the same
// value, as Windows itself converts them, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t toUnicode(std::uint8_t b)
{
    return (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
}

int toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return int(0x80 + i);
    return -1;
}

std::array<std::uint8_t, 256> makeUpperTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const QString upper = QString(QChar(toUnicode(std::uint8_t(b)))).toUpper();
        const int mapped = upper.size() == 1 ? toByte(upper.at(0).unicode()) : -1;
        table[std::size_t(b)] = std::uint8_t(mapped >= 0 ? mapped : b);
    }
    return table;
}

} // namespace

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(std::uint8_t(bytes[i])));
    return text;
}

bool HasCp1252Byte(char16_t c) { return toByte(c) >= 0; }

bool IsUnassignedCp1252(std::uint8_t b) { return b >= 0x80 && b < 0xA0 && toUnicode(b) == b; }

std::optional<QByteArray> EncodeCp1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = toByte(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        bytes[i] = char(b);
    }
    return bytes;
}

const std::array<std::uint8_t, 256>& Cp1252UpperTable()
{
    static const auto table = makeUpperTable();
    return table;
}
