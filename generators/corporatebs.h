// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The corporate phrase generator: one adverb, verb, adjective and noun.
#include <QString>
#include <array>

namespace CorporateBS {

// Slots 1 to n; element 0 unused.
extern std::array<QString, 33> gAdverbs;
extern std::array<QString, 101> gVerbs;
extern std::array<QString, 162> gAdjectives;
extern std::array<QString, 95> gNouns;

void FillAdverbs();
void FillVerbs();
void FillAdjectives();
void FillNouns();

// Four words, each followed by one blank.
QString GenerateCorporatePhrase();

} // namespace CorporateBS
