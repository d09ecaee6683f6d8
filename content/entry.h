// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The syntax of one stored entry: a leading "~" marks it adult-only, "<CR>"
// splits it into display parts.
#include <QString>
#include <array>

inline constexpr int kEntryPartCount = 4;
inline constexpr QLatin1StringView kPartMarker("<CR>");
inline constexpr QChar kAdultMark(u'~');

// Content mode: false is kids mode (the default), which refuses entries with
// the adult mark; true is full mode, which shows them without it.
extern bool gAdultMode;

// Parts 1 to 4 of an entry (element 0 unused); empty where the entry has
// fewer parts.
using EntryParts = std::array<QString, kEntryPartCount + 1>;
// The parts of the entry on show.
extern EntryParts gEntryParts;

QString StripAdultMark(const QString& entry);
// The entry cut at its part markers.
EntryParts PartsOf(const QString& entry);
// The parts joined by CR LF, empty parts left out.
QString JoinParts(const EntryParts& parts);
// The same on gEntryParts.
void SplitEntry(const QString& entry);
QString JoinEntryParts();
