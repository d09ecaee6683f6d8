// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/entry.h"

bool gAdultMode = false;

std::array<QString, kEntryPartCount + 1> gEntryParts;

QString StripAdultMark(const QString& entry)
{
    return entry.startsWith(kAdultMark) ? entry.mid(1) : entry;
}

void SplitEntry(const QString& entry)
{
    for (auto& part : gEntryParts)
        part.clear();
    if (entry.isEmpty())
        return;
    qsizetype start = 0;
    for (int part = 1; part <= kEntryPartCount; ++part) {
        const qsizetype marker = entry.indexOf(kPartMarker, start);
        if (marker < 0) {
            gEntryParts[std::size_t(part)] = entry.mid(start);
            return;
        }
        gEntryParts[std::size_t(part)] = entry.mid(start, marker - start);
        start = marker + kPartMarker.size();
    }
}

QString JoinEntryParts()
{
    QString caption = gEntryParts[1];
    for (int part = 2; part <= kEntryPartCount; ++part) {
        if (!gEntryParts[std::size_t(part)].isEmpty())
            caption += QLatin1String("\r\n") + gEntryParts[std::size_t(part)];
    }
    return caption;
}
