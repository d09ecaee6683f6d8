// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's format: the walk order every report and search follows, the
// underline of each heading, where "Tada.txt" goes and writing it.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The fixed order in which the ticked categories are visited; 29 and 30 are
// generated and never part of a report or a search.
inline constexpr std::array<std::int16_t, 33> ReportWalkOrder{
    1, 2, 3, 4, 5, 6, 11, 8, 9, 7, 10, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 26, 27, 25, 28, 31, 32, 33, 34, 35,
};

inline constexpr char kReportFileName[] = "Tada.txt";
inline constexpr char kReportTitle[] = "Jestorama Report";
// Every line of the report file ends with this, the last one included.
inline constexpr char kReportLineEnd[] = "\r\n";

// Number of hyphens under the heading of a stored category; 0 for any other index.
int ReportUnderlineLength(int index);

// Rewrites the report file at path: the title line, then one section per
// category in the given order, every line in UTF-8 and ended by CR LF.
// False when the file cannot be written: the earlier file then stays as it
// was, and failure (where given) says why. False as well, with failure left
// alone, when a category's count value points past its stored lines: the
// lines before that one make the new file.
bool WriteReport(const QString& path, const std::vector<std::int16_t>& categories, QString* failure = nullptr);

// The folders a report may go to, in order: the program's folder, unless the
// program runs installed (its folder then lies among the system's files),
// then the user's data folder. Empty folder names are left out.
QStringList ReportFolders(const QString& programFolder, bool installed, const QString& userFolder);

// The report file's path in the first of `folders` where it can be created
// (a missing folder is created first); the file is not emptied. Empty when no
// folder takes it: `failure` then names the last path tried and the reason.
QString ChooseReportFile(const QStringList& folders, QString& failure);
