// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The search of one category, shown in the results window.
#include <QString>
#include <cstdint>

// Searches the stored lines of category index for text and appends to the
// results list its category line and one line per matching entry; shows the
// results window when an entry matched.
void SearchCategory(std::int16_t index, const QString& text);
