#include "platform/printing.h"

#include "platform/replaceable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>
#include <cups/cups.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct PrintDialog {
    using Signature = bool(QPrinter&, QWidget*, QAbstractPrintDialog::PrintDialogOptions);
};

// The options the print dialog left for the print system (pages per sheet,
// the printer's own settings...), as name, value, name, value. Qt keeps them
// under this key of its print engine.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const char* sidesOf(const QPrinter& printer)
{
    const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return portrait ? "two-sided-long-edge" : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

// The print system's library is opened on the first print, not at start-up:
// linked, it and the libraries it needs add about a sixth to the start-up time.
using CupsPrintFile = int (*)(const char* queue, const char* file, const char* title, int optionCount,
                              cups_option_t* options);

CupsPrintFile cupsPrintFileFunction()
{
    static const auto function =
        reinterpret_cast<CupsPrintFile>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsPrintFile"));
    return function;
}

// Queues the finished PDF file on the printer with the choices of the print
// dialog, as Qt would have at the end of the job.
bool queueOnPrinter(QPrinter& printer, const QString& file)
{
    std::vector<std::pair<QByteArray, QByteArray>> options{
        {"media", printer.pageLayout().pageSize().key().toLocal8Bit()}, {"sides", sidesOf(printer)}};
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            options.emplace_back("Collate", "True");
    }
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        options.emplace_back("landscape", "");
    const QStringList more = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < more.size(); i += 2)
        options.emplace_back(more[i].toLocal8Bit(), more[i + 1].toLocal8Bit());

    std::vector<cups_option_t> list;
    for (auto& [name, value] : options)
        list.push_back({name.data(), value.data()});
    // The queue's name without an instance ("office/duplex" prints on "office").
    const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const auto printFile = cupsPrintFileFunction();
    return printFile && printFile(queue.constData(), QFile::encodeName(file).constData(),
                                  printer.docName().toLocal8Bit().constData(), int(list.size()), list.data()) > 0;
}

// A new empty file in folder whose name nobody else uses; empty on failure.
QString reserveFile(const QString& folder, const QString& stem)
{
    QTemporaryFile file(folder + QLatin1Char('/') + stem + QStringLiteral(".XXXXXX.part"));
    if (!file.open())
        return {};
    file.setAutoRemove(false);
    return file.fileName();
}

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent, QAbstractPrintDialog::PrintDialogOptions offered)
{
    if (Replacement<PrintDialog>())
        return Replacement<PrintDialog>()(printer, parent, offered);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(offered);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser newChooser) { Replacement<PrintDialog>() = std::move(newChooser); }

PrintSpool::PrintSpool(QPrinter& printer) : printer_(printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        target_ = printer.outputFileName();
        if (target_.isEmpty())
            return;
        const QFileInfo target(target_);
        spool_ = reserveFile(target.absolutePath(), target.fileName());
    } else {
        spool_ = reserveFile(QDir::tempPath(), QStringLiteral("jestorama-print"));
    }
    // The spool's name does not end in ".pdf": the printer keeps its format.
    if (!spool_.isEmpty())
        printer.setOutputFileName(spool_);
}

PrintSpool::~PrintSpool()
{
    if (spool_.isEmpty())
        return;
    if (!finished_)
        QFile::remove(spool_);
    printer_.setOutputFileName(target_);
}

bool PrintSpool::finish()
{
    if (spool_.isEmpty())
        return true; // nothing was redirected: the printer wrote where it was told
    finished_ = true;
    if (target_.isEmpty()) {
        const bool queued = queueOnPrinter(printer_, spool_);
        QFile::remove(spool_);
        return queued;
    }
    // Replaces an earlier file of that name in one step.
    if (std::rename(QFile::encodeName(spool_).constData(), QFile::encodeName(target_).constData()) == 0)
        return true;
    QFile::remove(spool_);
    return false;
}

} // namespace platform
