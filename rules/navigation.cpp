// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/navigation.h"

#include "content/format.h"
#include "rules/entrynumber.h"

namespace {

// Entry number n (from 1) is line n + 4.
constexpr int kLinesBeforeEntries = kFirstEntryLine - 1;

} // namespace

std::int16_t SteppedLine(std::int16_t line, std::int16_t count, bool forward)
{
    if (forward)
        return line + 1 > count ? std::int16_t(kFirstEntryLine) : std::int16_t(line + 1);
    return line - 1 < kFirstEntryLine ? count : std::int16_t(line - 1);
}

QString InfoLine(const QString& heading, std::int16_t line, std::int16_t count)
{
    // Joined, not substituted: a heading may itself hold "%1".
    return heading + QLatin1Char(' ') + QString::number(line - kLinesBeforeEntries) + QStringLiteral(" out of ") +
           QString::number(count);
}

std::optional<std::int16_t> TypedEntryLine(const QString& typed, std::int16_t count)
{
    if (typed.isEmpty())
        return std::nullopt;
    const double n = EntryNumber(typed);
    // Numbers outside the category are ignored without a word.
    if (!(n >= 1 && n <= count - kLinesBeforeEntries))
        return std::nullopt;
    return std::int16_t(n + kLinesBeforeEntries);
}
