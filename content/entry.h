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

// Parts 1 to 4 of the entry on show (element 0 unused); empty where the entry
// has fewer parts.
extern std::array<QString, kEntryPartCount + 1> gEntryParts;

QString StripAdultMark(const QString& entry);
void SplitEntry(const QString& entry);
// The parts of gEntryParts joined by CR LF, empty parts left out.
QString JoinEntryParts();
