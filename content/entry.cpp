// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/entry.h"

// Cuts a stored entry into at most four display parts at "<CR>" markers and joins them back with
// CR LF. The parts on show sit in gEntryParts, which SplitEntry fills and JoinEntryParts reads.
bool gAdultMode = false;

EntryParts gEntryParts;

QString StripAdultMark(const QString& entry)
{
    // Only one leading mark is removed: "~~x" gives "~x".
    return entry.startsWith(kAdultMark) ? entry.mid(1) : entry;
}

EntryParts PartsOf(const QString& entry)
{
    EntryParts parts;
    if (entry.isEmpty())
        return parts;
    qsizetype start = 0;
    for (int part = 1; part <= kEntryPartCount; ++part) {
        const qsizetype marker = entry.indexOf(kPartMarker, start);
        // With no further marker the rest is the last part: "a<CR>b" gives "a" and "b", with parts
        // 3 and 4 left empty.
        if (marker < 0) {
            parts[std::size_t(part)] = entry.mid(start);
            return parts;
        }
        parts[std::size_t(part)] = entry.mid(start, marker - start);
        start = marker + kPartMarker.size();
    }
    // Reached only when the fourth part ends at a marker; whatever follows that marker is dropped.
    return parts;
}

QString JoinParts(const EntryParts& parts)
{
    // Part 1 goes in even when empty, so parts "", "b" give "\r\nb".
    QString caption = parts[1];
    for (int part = 2; part <= kEntryPartCount; ++part) {
        if (!parts[std::size_t(part)].isEmpty())
            caption += QLatin1String("\r\n") + parts[std::size_t(part)];
    }
    return caption;
}

void SplitEntry(const QString& entry) { gEntryParts = PartsOf(entry); }

QString JoinEntryParts() { return JoinParts(gEntryParts); }
