// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the program's argument text.
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kMaxSwitches = 10;

// Arguments 1 to kMaxSwitches; element 0 stays empty.
using Switches = std::array<QString, kMaxSwitches + 1>;

// Splits an argument text at blanks and tabs into at most ten arguments (no
// quoting), stores them from element 1 on, empties the rest and returns how
// many it stored.
std::int16_t SplitCommandLine(Switches& switches, const QString& text);
