// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's printout: its font, its margins, the choices the print dialog
// offers, "Tada.txt" written and printed, and the message that says where
// the file is.
#include <QAbstractPrintDialog>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

inline constexpr double kReportPointSize = 10;

// What the print dialog offers for a report: the pages, the copies and their
// collation, the page size and printing to a file. A report has no selection
// and no current page.
inline constexpr QAbstractPrintDialog::PrintDialogOptions kReportPrintChoices{
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
    QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize};

// Every side of the page keeps at least this much paper free, so that no
// printer cuts the text off.
inline constexpr double kMinimumMarginMm = 12;

// The fixed-pitch face at 10 points, without kerning, so that a line's width
// is the sum of its characters' widths.
QFont ReportFont();

// Widens every margin of printer narrower than kMinimumMarginMm to it.
void KeepMinimumMargins(QPrinter& printer);

// Prints the text file at path on printer: one printed row per line of the
// file (empty ones included), lines wider than the page wrapped, only the
// pages, copies and order chosen in the print dialog, margins of at least
// kMinimumMarginMm. When the print takes longer than ProgressDelayMs, a
// modal dialog over parent shows the pages done with a Cancel button; events
// are handled between pages. False when cancelled or on any read or printer
// failure, and then no job reaches the printer; where the finished pages
// could not be handed on (the print system refused the job, the PDF file
// could not take their place), handOnFailure (where given) says why.
bool PrintReportFile(const QString& path, QPrinter& printer, QWidget* parent = nullptr,
                     QString* handOnFailure = nullptr);

// How long a print runs before its progress shows: half a second, or what a
// test sets (an empty function restores the half second).
int ProgressDelayMs();
void SetProgressDelay(std::function<int()> delay);

// The report of the given categories, in that order, as a print job named
// "Jestorama Report": the print dialog over dialogParent, the report file in
// the first folder of ReportFolders that takes it, its printout (its progress
// over dialogParent too) and "Report saved to " with the file's path. When no
// folder takes it or writing it fails, "Report could not be saved: " with
// the path and the reason, an earlier report stays as it was and nothing
// prints. When the print system refuses the finished job, the saved message
// goes on with "It could not be printed: " and the print system's reason. Any
// other failure, the dialog's Cancel and the progress's Cancel included, ends
// it without a word.
void PrintReport(const std::vector<std::int16_t>& categories, QWidget* dialogParent);
