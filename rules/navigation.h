// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of the result window's tools: stepping through the entries, the
// info line and the typed entry number.
#include <QString>
#include <cstdint>
#include <optional>

// The line one entry on (or back) from line among the entry lines 5 to
// count, wrapping round at either end.
std::int16_t SteppedLine(std::int16_t line, std::int16_t count, bool forward);

// The info line: the heading as stored, the entry's number and " out of "
// the count value.
QString InfoLine(const QString& heading, std::int16_t line, std::int16_t count);

// The line of the entry a typed text names (read as EntryNumber reads it);
// nullopt for an empty text or a number outside the entries 1 to count - 4.
std::optional<std::int16_t> TypedEntryLine(const QString& typed, std::int16_t count);
