#pragma once
// The report writer: the walk order every report and search follows, the
// underline of each heading, "Tada.txt" and its printout.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QPrinter;

// The fixed order in which the ticked categories are visited; 29 and 30 are
// generated and never part of a report or a search.
inline constexpr std::array<std::int16_t, 33> ReportWalkOrder{
    1, 2, 3, 4, 5, 6, 11, 8, 9, 7, 10, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 26, 27, 25, 28, 31, 32, 33, 34, 35,
};

inline constexpr char kReportFileName[] = "Tada.txt";
inline constexpr char kReportTitle[] = "Jestorama Report";
inline constexpr double kReportPointSize = 10;

// Number of hyphens under the heading of a stored category; 0 for any other index.
int ReportUnderlineLength(int index);

// Rewrites the report file at path: the title line, then one section per
// category in the given order, every line in UTF-8 and ended by CR LF.
// False when the file cannot be written or a category's count value points
// past its stored lines; what was written up to then stays in the file.
bool WriteReport(const QString& path, const std::vector<std::int16_t>& categories);

// Prints the text file at path on printer, one printed line per file line
// (empty ones included) at 10 points, wrapping lines wider than the page and
// starting a new page when one is full. False on any read or printer failure.
bool PrintReportFile(const QString& path, QPrinter& printer);
