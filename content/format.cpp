// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/format.h"

#include "content/catalogue.h"

std::optional<std::int16_t> ParseHeaderNumber(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Leading zeros are read, however many; the range check stops the value
    // before it can overflow.
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so "99999" is refused at its fifth digit, long before int
        // could overflow.
        if (value > kMaxCountValue)
            return std::nullopt;
    }
    return std::int16_t(value);
}

std::optional<std::int16_t> ParsePictureIndex(QByteArrayView text)
{
    const auto value = ParseHeaderNumber(text);
    // The value must also lie below kPictureCount so it can index the picture table.
    if (!value || *value >= kPictureCount)
        return std::nullopt;
    return value;
}

std::optional<FormatProblem> FindFormatProblem(const TextLines& lines, std::string_view key)
{
    if (lines.empty() || lines.bytes(0) != QByteArrayView(key.data(), qsizetype(key.size())))
        return FormatProblem{0, QStringLiteral("key line does not match the data key")};
    if (lines.size() < kFirstEntryLine)
        return FormatProblem{int(lines.size()), QStringLiteral("header incomplete: %1 lines, 5 needed").arg(lines.size())};
    const auto count = ParseHeaderNumber(lines.bytes(kCountLine));
    if (!count)
        return FormatProblem{kCountLine, QStringLiteral("count value is not a number from 0 to 32767")};
    // 4 names the last header line, meaning a file with no entries.
    if (*count < kFirstEntryLine - 1)
        return FormatProblem{kCountLine, QStringLiteral("count value %1 is below 4").arg(*count)};
    // With 7 lines the largest count allowed is 6.
    if (*count > lines.size() - 1)
        return FormatProblem{kCountLine, QStringLiteral("count value %1 points past the last line (%2)")
                                             .arg(*count).arg(lines.size() - 1)};
    // The left line is checked first, so when both are bad it is the one reported.
    for (int line : {kLeftPictureLine, kRightPictureLine}) {
        if (!ParsePictureIndex(lines.bytes(line)))
            return FormatProblem{line, QStringLiteral("picture index is not a number from 0 to %1").arg(kPictureCount - 1)};
    }
    return std::nullopt;
}
