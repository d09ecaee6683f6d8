// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/pages.h"

#include "reports/report.h"

#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTabWidth = 8;
// The layout looks at the clock once per this many lines: a line that needs
// the full text layout can take a tenth of a millisecond, and a look at the
// clock costs far less.
constexpr int kLinesPerCheck = 16;

constexpr float kUnknown = -1;
constexpr float kNeedsLayout = -2;

// Control characters would print as boxes or break the line on their own: a
// tab becomes blanks up to the next tab stop, any other one a blank.
QString printable(QString line)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20; };
    if (std::none_of(line.cbegin(), line.cend(), control))
        return line;
    QString out;
    out.reserve(line.size() + kTabWidth);
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(kTabWidth - out.size() % kTabWidth, QLatin1Char(' '));
        else
            out += control(c) ? QLatin1Char(' ') : c;
    }
    return out;
}

} // namespace

ReportPages::ReportPages(QByteArray content, const QFont& font, QPaintDevice* device, qreal width, int rowsPerPage)
    : content_(std::move(content)), font_(font), device_(device), metrics_(font, device), width_(width),
      rowsPerPage_(std::max(1, rowsPerPage)), advances_(0x10000, kUnknown)
{
}

QString ReportPages::lineAt(qsizetype byte, qsizetype* next) const
{
    qsizetype end = content_.indexOf(kReportLineEnd, byte);
    if (end < 0)
        end = content_.size();
    *next = end + qsizetype(sizeof kReportLineEnd - 1);
    return printable(QString::fromUtf8(content_.constData() + byte, end - byte));
}

bool ReportPages::layOut(QDeadlineTimer deadline)
{
    for (int n = 0; next_ < content_.size(); ++n) {
        if (n == kLinesPerCheck) {
            if (deadline.hasExpired())
                return false;
            n = 0;
        }
        const qsizetype byte = next_;
        const QString line = lineAt(byte, &next_);
        for (const qsizetype column : rowStarts(line)) {
            if (pageStarts_.empty() || rowsOnPage_ == rowsPerPage_) {
                pageStarts_.push_back({byte, column});
                rowsOnPage_ = 0;
            }
            ++rowsOnPage_;
        }
    }
    return true;
}

QStringList ReportPages::rows(int page) const
{
    QStringList out;
    if (page < 0 || page >= pageCount())
        return out;
    Place at = pageStarts_[std::size_t(page)];
    while (at.byte < content_.size() && out.size() < rowsPerPage_) {
        qsizetype next = 0;
        const QString line = lineAt(at.byte, &next);
        const std::vector<qsizetype> starts = rowStarts(line);
        for (std::size_t k = 0; k < starts.size() && out.size() < rowsPerPage_; ++k) {
            if (starts[k] < at.column)
                continue;
            const qsizetype end = k + 1 < starts.size() ? starts[k + 1] : line.size();
            out << line.mid(starts[k], end - starts[k]);
        }
        at = {next, 0};
    }
    return out;
}

qreal ReportPages::advance(QChar c) const
{
    float& known = advances_[c.unicode()];
    if (known == kUnknown) {
        // Marks, surrogates and characters the font lacks are shaped with
        // their neighbours or come from another font: only a layout measures them.
        const bool plain = !c.isSurrogate() && !c.isMark() && c.category() != QChar::Other_Format &&
                           metrics_.inFont(c);
        known = plain ? float(metrics_.horizontalAdvance(c)) : kNeedsLayout;
    }
    return known;
}

// Greedy wrapping by the advances of single characters, which add up to the
// drawn width for a font without kerning; false when the line holds a
// character that needs the text layout.
bool ReportPages::wrapSimply(const QString& line, std::vector<qsizetype>& starts) const
{
    qsizetype start = 0;      // first character of the current row
    qsizetype wordStart = -1; // where the current row's last word after a blank starts
    qreal used = 0;           // width of the row up to the current character
    qreal beforeWord = 0;     // width of the row up to wordStart
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const qreal a = advance(c);
        if (a < 0)
            return false;
        if (c == QLatin1Char(' ')) {
            used += a; // blanks may hang past the edge
            continue;
        }
        if (i > start && line[i - 1] == QLatin1Char(' ')) {
            wordStart = i;
            beforeWord = used;
        }
        if (used + a > width_ && i > start) {
            if (wordStart > start) { // the word moves down whole
                start = wordStart;
                used -= beforeWord;
            } else {
                start = i;
                used = 0;
            }
            starts.push_back(start);
            if (used + a > width_ && i > start) { // and is itself wider than the page
                start = i;
                used = 0;
                starts.push_back(start);
            }
        }
        used += a;
    }
    return true;
}

std::vector<qsizetype> ReportPages::rowStarts(const QString& line) const
{
    std::vector<qsizetype> starts{0};
    if (wrapSimply(line, starts))
        return starts;
    starts = {0};
    QTextLayout layout(line, font_, device_);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width_);
        if (row.textStart() > 0)
            starts.push_back(row.textStart());
    }
    layout.endLayout();
    return starts;
}

std::vector<int> PrintSequence(int pageCount, const QPageRanges& ranges, bool lastPageFirst, int copies,
                               bool collate)
{
    std::vector<int> chosen;
    for (int page = 0; page < pageCount; ++page)
        if (ranges.isEmpty() || ranges.contains(page + 1))
            chosen.push_back(page);
    if (lastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    std::vector<int> sequence;
    sequence.reserve(chosen.size() * std::size_t(std::max(copies, 1)));
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sequence.insert(sequence.end(), chosen.begin(), chosen.end());
    } else {
        for (const int page : chosen)
            sequence.insert(sequence.end(), std::size_t(std::max(copies, 0)), page);
    }
    return sequence;
}

std::vector<int> PrintSequence(int pageCount, const QPrinter& printer)
{
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return PrintSequence(pageCount, ranges, printer.pageOrder() == QPrinter::LastPageFirst, copies,
                         printer.collateCopies());
}
