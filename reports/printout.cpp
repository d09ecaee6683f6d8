// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/printout.h"

#include "platform/appinfo.h"
#include "platform/largebuffer.h"
#include "platform/printing.h"
#include "platform/programplace.h"
#include "platform/replaceable.h"
#include "platform/services.h"
#include "reports/pages.h"
#include "reports/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

namespace {

// A print that takes longer than this shows its progress.
constexpr int kShowProgressAfterMs = 500;
struct ProgressDelay {
    using Signature = int();
};
// The longest stretch of laying out between two turns of the event loop:
// short enough that a machine busy with other work still turns the loop
// well within a tenth of a second.
constexpr int kSliceMs = 5;
// A large report file is read in pieces of this size, for the same reason:
// each piece's fresh memory is a few milliseconds of page faults.
constexpr qint64 kReadPiece = qint64(1) << 20;

// Reads the whole file at path into content, letting goOn run between the
// pieces; false on a read failure or when goOn says to stop.
bool readInPieces(const QString& path, platform::LargeBuffer& content, const std::function<bool()>& goOn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !content.allocate(file.size()))
        return false;
    for (qint64 done = 0; done < content.size();) {
        if (!goOn())
            return false;
        const qint64 got = file.read(content.data() + done, std::min(kReadPiece, content.size() - done));
        if (got <= 0)
            return false;
        done += got;
    }
    return file.error() == QFileDevice::NoError;
}

void drawRows(QPainter& painter, const QStringList& rows, const QFontMetricsF& metrics)
{
    qreal baseline = metrics.ascent();
    for (const QString& row : rows) {
        if (!row.isEmpty())
            painter.drawText(QPointF(0, baseline), row);
        baseline += metrics.lineSpacing();
    }
}

} // namespace

int ProgressDelayMs()
{
    const auto& delay = platform::Replacement<ProgressDelay>();
    return delay ? delay() : kShowProgressAfterMs;
}

void SetProgressDelay(std::function<int()> delay) { platform::Replacement<ProgressDelay>() = std::move(delay); }

QFont ReportFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kReportPointSize);
    font.setKerning(false);
    return font;
}

void KeepMinimumMargins(QPrinter& printer)
{
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](qreal mm) { return std::max(mm, kMinimumMarginMm); };
    printer.setPageMargins(QMarginsF(atLeast(chosen.left()), atLeast(chosen.top()), atLeast(chosen.right()),
                                     atLeast(chosen.bottom())),
                           QPageLayout::Millimeter);
}

namespace {

// Prints the report's text on printer; the rest as PrintReportFile.
bool printText(QByteArray content, QPrinter& printer, QProgressDialog& progress, const std::function<void()>& turn,
               const std::function<bool()>& goOn, QString* handOnFailure)
{
    KeepMinimumMargins(printer);
    const QFont font = ReportFont();
    const QFontMetricsF metrics(font, &printer);
    ReportPages pages(std::move(content), font, &printer, printer.width(),
                      int(printer.height() / metrics.lineSpacing()));
    if (!goOn())
        return false;
    while (!pages.layOut(QDeadlineTimer(kSliceMs)))
        if (!goOn())
            return false;

    const std::vector<int> sequence = PrintSequence(pages.pageCount(), printer);
    if (sequence.empty())
        return true; // the chosen pages lie beyond the last one
    const int total = int(sequence.size());
    progress.setRange(0, total);

    // Declared before the painter, so that a print that stops early has
    // ended its painting before the spool is dropped.
    platform::PrintSpool spool(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    for (int k = 0; k < total; ++k) {
        if (k > 0 && !printer.newPage())
            return false;
        progress.setLabelText(QStringLiteral("Printing page %1 of %2").arg(k + 1).arg(total));
        drawRows(painter, pages.rows(sequence[std::size_t(k)]), metrics);
        progress.setValue(k + 1);
        if (!goOn())
            return false;
    }
    // Ending the painting writes the file's tail and its font, a long step
    // of its own; handing the file on is the next.
    if (!painter.end() || !goOn())
        return false;
    if (spool.finish(turn))
        return true;
    if (handOnFailure)
        *handOnFailure = spool.failure();
    return false;
}

} // namespace

bool PrintReportFile(const QString& path, QPrinter& printer, QWidget* parent, QString* handOnFailure)
{
    QProgressDialog progress(QStringLiteral("Preparing the pages..."), QStringLiteral("Cancel"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(ProgressDelayMs());
    progress.setValue(0);
    // Until the dialog is up to block the other windows, their input waits.
    const auto turn = [&progress] {
        QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
    };
    const auto goOn = [&progress, &turn] {
        turn();
        return !progress.wasCanceled();
    };

    platform::LargeBuffer content;
    const bool printed = readInPieces(path, content, goOn) &&
                         printText(QByteArray::fromRawData(content.data(), content.size()), printer, progress,
                                   turn, goOn, handOnFailure);
    // The report's text is given back to the system in pieces too.
    while (!content.releaseSome())
        turn();
    return printed;
}

void PrintReport(const std::vector<std::int16_t>& categories, QWidget* dialogParent)
{
    // From here on every failure ends the report without a word, but for a
    // report that cannot be saved (the user is told, and nothing prints) and
    // a print that cannot be handed on (told with the saved report).
    QPrinter printer(QPrinter::HighResolution);
    // The name a print queue lists the job by.
    printer.setDocName(QString::fromLatin1(kReportTitle));
    // The dialog's page setup starts from the margins the printout keeps.
    KeepMinimumMargins(printer);
    if (!platform::ChoosePrinter(printer, dialogParent, kReportPrintChoices))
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
    if (!WriteReport(path, categories, &failure)) {
        if (!failure.isEmpty())
            platform::ShowMessage(QStringLiteral("Report could not be saved: ") + path + QStringLiteral(" (") +
                                  failure + QLatin1Char(')'));
        return;
    }
    QString printFailure;
    if (!PrintReportFile(path, printer, dialogParent, &printFailure) && printFailure.isEmpty())
        return;
    // The report is saved either way; a print the print system refused is
    // not passed over in silence.
    QString saved = QStringLiteral("Report saved to ") + path;
    if (!printFailure.isEmpty())
        saved += QStringLiteral("\n\nIt could not be printed: ") + printFailure;
    platform::ShowMessage(saved);
}
