#include "reports/report.h"

#include "app/appinfo.h"
#include "app/catalogue.h"
#include "content/codepage.h"
#include "content/format.h"
#include "content/loader.h"
#include "platform/printing.h"
#include "platform/services.h"
#include "reports/frmprint.h"
#include "reports/search.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <charconv>

namespace {

constexpr std::array<int, kCategoryCount + 1> kUnderline{
    0, 4, 14, 7, 13, 9, 9, 19, 8, 11, 6, 10, 4, 6, 11, 15, 12, 7, 10, 4, 7, 11, 12, 13, 13, 12, 12, 9, 7, 0, 0, 6, 7,
    11, 13, 9,
};

constexpr char kLineEnd[] = "\r\n";
// Sections are collected in memory and handed to the file in pieces of about this size.
constexpr qsizetype kWriteChunk = 1 << 16;

// The UTF-8 form of every Windows-1252 byte, so stored lines are converted
// without a QString per line.
const std::array<QByteArray, 256>& utf8OfCp1252()
{
    static const auto table = [] {
        std::array<QByteArray, 256> t;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            t[std::size_t(b)] = DecodeCp1252(QByteArrayView(&byte, 1)).toUtf8();
        }
        return t;
    }();
    return table;
}

void appendStoredLine(QByteArray& out, QByteArrayView cp1252)
{
    const auto& table = utf8OfCp1252();
    for (const char c : cp1252) {
        if (static_cast<unsigned char>(c) < 0x80)
            out.append(c);
        else
            out.append(table[static_cast<unsigned char>(c)]);
    }
}

void appendNumber(QByteArray& out, qsizetype n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end - digits);
}

// Control characters other than the tab would print as boxes or break the
// line on their own; a stored lone CR or LF prints as a blank.
QString printable(QString line)
{
    for (QChar& c : line)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return line;
}

} // namespace

int ReportUnderlineLength(int index)
{
    return index >= 1 && index <= kCategoryCount ? kUnderline[std::size_t(index)] : 0;
}

bool WriteReport(const QString& path, const std::vector<std::int16_t>& categories)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    chunk.reserve(kWriteChunk + 4096);
    auto flush = [&] {
        const bool written = file.write(chunk) == chunk.size();
        chunk.clear();
        return written;
    };

    chunk.append(kReportTitle).append(kLineEnd);
    for (const std::int16_t c : categories) {
        QString heading;
        std::int16_t count = 0, left = 0, right = 0;
        LoadCategory(c, heading, count, left, right);
        chunk.append(kLineEnd);
        chunk.append(heading.toUtf8()).append(kLineEnd);
        chunk.append(QByteArray(ReportUnderlineLength(c), '-')).append(kLineEnd);
        if (heading.isEmpty())
            continue; // the loader has told the user; the section has no entries
        for (qsizetype n = kFirstEntryLine; n <= count; ++n) {
            if (n >= gCategoryLines.size()) {
                flush(); // the lines before the missing one stay in the file
                return false;
            }
            appendNumber(chunk, n - (kFirstEntryLine - 1));
            chunk.append(". ");
            appendStoredLine(chunk, gCategoryLines.bytes(n));
            chunk.append(kLineEnd);
            if (chunk.size() >= kWriteChunk && !flush())
                return false;
        }
    }
    if (!flush())
        return false;
    return file.flush() && file.error() == QFileDevice::NoError;
}

bool PrintReportFile(const QString& path, QPrinter& printer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kReportPointSize);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageWidth = printer.width();
    const qreal pageHeight = printer.height();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    qreal y = 0;
    // One printed row; a full page moves on to the next one first.
    auto nextRow = [&]() -> bool {
        if (y > 0 && y + lineHeight > pageHeight) {
            if (!printer.newPage())
                return false;
            y = 0;
        }
        return true;
    };

    // Lines end at CR LF; the file's last line is ended by one too.
    qsizetype from = 0;
    while (from < content.size()) {
        qsizetype end = content.indexOf(kLineEnd, from);
        if (end < 0)
            end = content.size();
        const QString text = printable(QString::fromUtf8(QByteArrayView(content).sliced(from, end - from)));
        from = end + 2;

        if (text.isEmpty()) {
            if (!nextRow())
                return false;
            y += lineHeight;
            continue;
        }
        QTextLayout layout(text, font, &printer);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pageWidth);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (!nextRow())
                return false;
            layout.lineAt(i).draw(&painter, QPointF(0, y));
            y += lineHeight;
        }
    }
    return painter.end();
}

void frmPrint::cmdPrint_Click()
{
    bool anyTicked = false;
    for (int i = 1; i <= kCategoryCount; ++i)
        anyTicked = anyTicked || chkItem[std::size_t(i)]->isChecked();
    if (!anyTicked)
        return;

    std::vector<std::int16_t> ticked;
    for (const std::int16_t c : ReportWalkOrder)
        if (chkItem[std::size_t(c)]->isChecked())
            ticked.push_back(c);

    if (gSearchMode) {
        const QString text = txtSearch->text();
        if (text.isEmpty())
            return;
        for (const std::int16_t c : ticked)
            SearchCategory(c, text);
        return;
    }

    // From here on every failure ends the report without a word.
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::ChoosePrinter(printer, this))
        return;
    const QString path = AppFilePath(QString::fromLatin1(kReportFileName));
    if (!WriteReport(path, ticked))
        return;
    if (!PrintReportFile(path, printer))
        return;
    platform::ShowMessage(QStringLiteral("Report saved to ") + QDir::toNativeSeparators(path));
}
