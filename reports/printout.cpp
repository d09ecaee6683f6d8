#include "reports/printout.h"

#include "platform/appinfo.h"
#include "platform/printing.h"
#include "platform/programplace.h"
#include "platform/services.h"
#include "reports/report.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextLayout>

namespace {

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
        qsizetype end = content.indexOf(kReportLineEnd, from);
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

void PrintReport(const std::vector<std::int16_t>& categories, QWidget* dialogParent)
{
    // From here on every failure ends the report without a word, but for a
    // report that no folder can take: the user is told, and nothing prints.
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::ChoosePrinter(printer, dialogParent))
        return;
    QString failure;
    const QString path = ChooseReportFile(
        ReportFolders(gAppPath, platform::RunningProgramPlace().installed,
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        failure);
    if (path.isEmpty()) {
        platform::ShowMessage(QStringLiteral("Report could not be saved: ") + failure);
        return;
    }
    if (!WriteReport(path, categories))
        return;
    if (!PrintReportFile(path, printer))
        return;
    platform::ShowMessage(QStringLiteral("Report saved to ") + path);
}
