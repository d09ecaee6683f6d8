// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printout of a text file cut into pages before anything is printed, so
// that the pages are known: how many there are, which ones the user chose,
// and what each one holds.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QStringList>
#include <vector>

class QPaintDevice;
class QPrinter;

// The lines of a UTF-8 text, each ended by CR LF, cut into rows no wider than
// the page (at a blank, or anywhere in a word wider than the page) and the
// rows into pages. An empty line is an empty row.
class ReportPages {
public:
    ReportPages(QByteArray content, const QFont& font, QPaintDevice* device, qreal width, int rowsPerPage);

    // Lays out further lines until the deadline has passed (at least a few,
    // so that a layout always moves on); true once every line is laid out.
    bool layOut(QDeadlineTimer deadline);
    int pageCount() const { return int(pageStarts_.size()); }
    // The rows of page (from 0), top to bottom.
    QStringList rows(int page) const;

private:
    // Where a page starts: its first row's line (the line's first byte in
    // the content) and that row's first character in the line.
    struct Place {
        qsizetype byte;
        qsizetype column;
    };

    QString lineAt(qsizetype byte, qsizetype* next) const;
    // The first character of each row of a line: 0, then one per break.
    std::vector<qsizetype> rowStarts(const QString& line) const;
    bool wrapSimply(const QString& line, std::vector<qsizetype>& starts) const;
    qreal advance(QChar c) const;

    QByteArray content_;
    QFont font_;
    QPaintDevice* device_;
    QFontMetricsF metrics_;
    qreal width_;
    int rowsPerPage_;
    // The advance of each character of the basic plane as it is first met;
    // negative until then, and for characters that need the text layout.
    mutable std::vector<float> advances_;

    std::vector<Place> pageStarts_;
    qsizetype next_ = 0; // first byte of the next line to lay out
    int rowsOnPage_ = 0;
};

// Which pages go out, from 0, in the order they are printed: those the
// ranges hold (every page when they are empty), the last first when asked,
// each run repeated for collated copies or each page repeated for
// uncollated ones.
std::vector<int> PrintSequence(int pageCount, const QPageRanges& ranges, bool lastPageFirst, int copies,
                               bool collate);
// The same for the choices made on printer; copies are made here only where
// the printer cannot make them itself.
std::vector<int> PrintSequence(int pageCount, const QPrinter& printer);
