// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/commandline.h"

std::int16_t SplitCommandLine(Switches& switches, const QString& text)
{
    for (auto& s : switches)
        s.clear();
    std::int16_t count = 0;
    bool open = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            open = false;
            continue;
        }
        if (!open) {
            if (count == kMaxSwitches)
                break; // the eleventh argument and everything after it are ignored
            ++count;
            open = true;
        }
        switches[std::size_t(count)] += c;
    }
    return count;
}
