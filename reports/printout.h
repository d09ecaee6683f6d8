#pragma once
// The report's printout: the print dialog, "Tada.txt" written and printed,
// and the message that says where the file is.
#include <QString>
#include <cstdint>
#include <vector>

class QPrinter;
class QWidget;

inline constexpr double kReportPointSize = 10;

// Prints the text file at path on printer, one printed line per file line
// (empty ones included) at 10 points, wrapping lines wider than the page and
// starting a new page when one is full. False on any read or printer failure.
bool PrintReportFile(const QString& path, QPrinter& printer);

// The report of the given categories, in that order: the print dialog over
// dialogParent, the report file in the first folder of ReportFolders that
// takes it, its printout and "Report saved to " with the file's path. When no
// folder takes it, "Report could not be saved: " with the path and the
// reason, and nothing prints; any other failure, the dialog's Cancel
// included, ends it without a word.
void PrintReport(const std::vector<std::int16_t>& categories, QWidget* dialogParent);
