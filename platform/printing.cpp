// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing.h"

#include "platform/replaceable.h"
#include "platform/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
using CupsLastErrorString = const char* (*)();

template <typename Function>
Function cupsFunction(const char* name)
{
    return reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("cups"), 2, name));
}

// Queues the finished PDF file on the printer with the choices of the print
// dialog, as Qt would have at the end of the job. On failure, why: the print
// system's own words (a queue that refuses jobs, a print service that has
// stopped...).
bool queueOnPrinter(QPrinter& printer, const QString& file, QString& failure)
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
    static const auto printFile = cupsFunction<CupsPrintFile>("cupsPrintFile");
    static const auto lastError = cupsFunction<CupsLastErrorString>("cupsLastErrorString");
    if (!printFile || !lastError) {
        failure = QStringLiteral("the print system's library (libcups.so.2) cannot be opened");
        return false;
    }
    if (printFile(queue.constData(), QFile::encodeName(file).constData(), printer.docName().toUtf8().constData(),
                  int(list.size()), list.data()) > 0)
        return true;
    failure = QString::fromUtf8(lastError());
    return false;
}

// A second name, in the same folder, for the file at path; empty when there
// is no such file or it cannot have one.
QString linkAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    return MakeUniquelyNamed(path, "old", [&from](const QString& name) {
        return link(from.constData(), QFile::encodeName(name).constData()) == 0;
    });
}

// Deletes the file at path. Deleting a file of a hundred megabytes frees
// its blocks for tens of milliseconds in one go; where nobody else has the
// file open, it is first cut shorter piece by piece, with between run after
// each piece. A file somebody else has open is deleted at once, so that they
// keep reading what they read before.
void removeInPieces(const QString& path, const std::function<void()>& between)
{
    constexpr off_t kPiece = off_t(16) << 20;
    const QByteArray name = QFile::encodeName(path);
    const int fd = open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    // A write lease is granted only while no other process has the file
    // open; one that opens it meanwhile waits until the file is gone. The
    // signal that tells of such an opening is one ignored by default.
    struct stat status {};
    if (fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        fcntl(fd, F_SETSIG, SIGURG) == 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        for (off_t size = status.st_size; size > kPiece;) {
            size -= kPiece;
            if (ftruncate(fd, size) != 0)
                break;
            if (between)
                between();
        }
    }
    unlink(name.constData());
    if (fd >= 0)
        close(fd);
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
        // The PDF file the user asked for is readable by whom the user's
        // umask allows, like any other new file of the user.
        const QFileInfo target(target_);
        constexpr auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        spool_ = ReserveFile(target.absolutePath(), target.fileName(), everyone);
    } else {
        // On its way to the print system the job is the user's alone.
        spool_ = ReserveFile(QDir::tempPath(), QStringLiteral("jestorama-print"),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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

bool PrintSpool::finish(const std::function<void()>& between)
{
    if (spool_.isEmpty())
        return true; // nothing was redirected: the printer wrote where it was told
    finished_ = true;
    if (target_.isEmpty()) {
        const bool queued = queueOnPrinter(printer_, spool_, failure_);
        removeInPieces(spool_, between);
        return queued;
    }
    // With a second name the earlier file's blocks outlive the rename, which
    // then only swaps the names; they are freed when that name goes too.
    const QString earlier = linkAside(target_);
    // Replaces an earlier file of that name in one step.
    if (std::rename(QFile::encodeName(spool_).constData(), QFile::encodeName(target_).constData()) == 0) {
        if (!earlier.isEmpty())
            removeInPieces(earlier, between);
        return true;
    }
    failure_ = qt_error_string(errno);
    QFile::remove(spool_);
    if (!earlier.isEmpty())
        QFile::remove(earlier);
    return false;
}

} // namespace platform
