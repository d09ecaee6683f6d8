// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text through the entry syntax (StripAdultMark, SplitEntry and the
// joined caption) and through the Windows-1252 conversion.
//
// The input is read both as UTF-8 (text typed or imported) and as
// Windows-1252 (a stored line), so both kinds of text are covered.
#include "check.h"

#include "content/codepage.h"
#include "content/entry.h"

#include <QStringList>

namespace {

void checkEntry(const QString& entry)
{
    const QString stripped = StripAdultMark(entry);
    if (entry.startsWith(u'~'))
        FUZZ_CHECK(stripped == entry.mid(1));
    else
        FUZZ_CHECK(stripped == entry);

    SplitEntry(entry);
    // What the format says, by Qt's own split: k markers give k + 1 pieces,
    // the first four are the parts, the empty entry gives none.
    const QStringList pieces = entry.isEmpty() ? QStringList() : entry.split(QStringLiteral("<CR>"), Qt::KeepEmptyParts);
    for (int part = 1; part <= kEntryPartCount; ++part) {
        const QString expected = part <= pieces.size() ? pieces.at(part - 1) : QString();
        FUZZ_CHECK(gEntryParts[std::size_t(part)] == expected);
    }
    FUZZ_CHECK(gEntryParts[0].isEmpty());

    QString caption = gEntryParts[1];
    for (int part = 2; part <= kEntryPartCount; ++part)
        if (!gEntryParts[std::size_t(part)].isEmpty())
            caption += QStringLiteral("\r\n") + gEntryParts[std::size_t(part)];
    FUZZ_CHECK(JoinEntryParts() == caption);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);

    // Every byte has a character and comes back unchanged.
    const QString stored = DecodeCp1252(bytes);
    FUZZ_CHECK(stored.size() == bytes.size());
    const auto back = EncodeCp1252(stored);
    FUZZ_CHECK(back.has_value() && *back == bytes);
    checkEntry(stored);

    const QString typed = QString::fromUtf8(bytes);
    if (const auto encoded = EncodeCp1252(typed))
        FUZZ_CHECK(DecodeCp1252(*encoded) == typed);
    checkEntry(typed);

    // Upper-casing maps a byte to a byte whose character is the Unicode upper
    // case, or leaves it.
    const auto& upper = Cp1252UpperTable();
    for (char c : bytes) {
        const std::uint8_t b = std::uint8_t(c);
        const QString one = DecodeCp1252(QByteArrayView(&c, 1));
        const char u = char(upper[b]);
        const QString mapped = DecodeCp1252(QByteArrayView(&u, 1));
        FUZZ_CHECK(mapped == one || mapped == one.toUpper());
    }
    return 0;
}
