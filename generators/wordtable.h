// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word tables are 1-based fixed arrays, as the generators index them.
#include "platform/random.h"

#include <QString>
#include <array>

template <std::size_t Slots, std::size_t Words>
void FillWordTable(std::array<QString, Slots>& table, const char* const (&words)[Words])
{
    static_assert(Slots == Words + 1, "a word table has one slot per word, plus the unused slot 0");
    table[0].clear();
    for (std::size_t i = 0; i < Words; ++i)
        table[i + 1] = QString::fromUtf8(words[i]);
}

// Draws slot Int(r * n) + 1 and appends its word and one blank.
template <std::size_t Slots>
void AppendRandomWord(QString& text, const std::array<QString, Slots>& table)
{
    text += table[std::size_t(platform::RandomSlot(int(Slots - 1)))];
    text += QLatin1Char(' ');
}
