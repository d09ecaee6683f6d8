// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The old-style insult generator: a simple epithet, a compound epithet, a noun.
#include <QString>
#include <array>

namespace Quillory {

// Slots 1 to 50; element 0 unused.
extern std::array<QString, 51> gInsultWords1;
extern std::array<QString, 51> gInsultWords2;
extern std::array<QString, 51> gInsultWords3;

void FillInsultWords1();
void FillInsultWords2();
void FillInsultWords3();

// Three words, each followed by one blank.
QString GenerateInsult();

} // namespace Quillory
