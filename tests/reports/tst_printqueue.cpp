// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report printed on a real print queue: a print service of its own with
// a PDF printer, which printqueue.sh starts and names in the environment
// (the queue, the folder the printer writes its PDF files to, the service's
// page log). Only the print dialog is replaced, by a chooser that picks the
// queue and the options; everything after it is real: the spool, the job
// handed to the print system with the options, the queue, its filters and
// the printer.
#include "platform/appinfo.h"
#include "reports/printout.h"
#include "reports/report.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/reportfixture.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using fixture::MainWindow;
using fixture::PdfLayout;
using fixture::PrintToPdf;
using fixture::Tick;

namespace {

QString queue() { return qEnvironmentVariable("JESTORAMA_PRINT_QUEUE"); }
QString queueOutput() { return qEnvironmentVariable("JESTORAMA_PRINT_QUEUE_OUTPUT"); }
QString pageLog() { return qEnvironmentVariable("JESTORAMA_PRINT_QUEUE_LOG"); }

QString reportPath() { return AppFilePath(QStringLiteral("Tada.txt")); }

// A program of the print system's, run to its end; its standard output.
QString printSystem(const QString& program, const QStringList& arguments)
{
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
               run.readAllStandardError().constData());
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

// Waits until the queue has no job left to do. The printer turns a job into
// PDF with a chain of filters, which may take a while on a busy machine:
// polled, with a generous bound (about three minutes), never timed.
bool queueIdle()
{
    for (int poll = 0; poll < 900; ++poll) {
        if (printSystem(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                   QStringLiteral("-o"), queue()})
                .trimmed()
                .isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

// The PDF files the printer has written.
QStringList printedFiles() { return QDir(queueOutput()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

// Category 5 long enough for several pages, category 12 short; the report
// of the two starts with the first entry of 5 and ends with the last of 12.
void writeTwoCategories(const fixture::AppFolder& app)
{
    MainWindow::writeEveryCategory(app);
    std::vector<QByteArray> limericks;
    for (int k = 1; k <= 130; ++k)
        limericks.push_back("Limerick number " + QByteArray::number(k) + " about a printer that would not print");
    limericks.front() = "There once was a queue in the spool";
    app.writeCategory(5, "Limericks", limericks);
    app.writeCategory(12, "Puns", {"A pun about paper", "A pun about toner", "The last pun of the report"});
}

// The report of categories 5 and 12 printed through the given chooser.
void printTwoCategories(MainWindow& main)
{
    main.recorder.messages.clear();
    ControlsOf(*main.form).imgPrint_Click();
    Tick({5, 12});
    QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
}

// Picks the test's queue in place of the print dialog, with A5 paper and the
// given copies, collated.
class PrintToQueue {
public:
    explicit PrintToQueue(int copies)
    {
        platform::SetPrinterChooser([this, copies](QPrinter& printer, QWidget*, QAbstractPrintDialog::PrintDialogOptions) {
            printer.setPrinterName(queue());
            native = printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() == queue();
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setCopyCount(copies);
            printer.setCollateCopies(true);
            return true;
        });
    }
    ~PrintToQueue() { platform::SetPrinterChooser({}); }
    PrintToQueue(const PrintToQueue&) = delete;
    PrintToQueue& operator=(const PrintToQueue&) = delete;

    bool native = false; // the queue was found and taken as a printer
};

} // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (queue().isEmpty() || queueOutput().isEmpty() || pageLog().isEmpty())
            QSKIP("needs the print service of printqueue.sh (JESTORAMA_PRINT_QUEUE...)");
    }

    void init()
    {
        for (const QString& file : printedFiles())
            QVERIFY(QFile::remove(QDir(queueOutput()).filePath(file)));
    }

    // Two collated copies on A5 paper: the PDF the queue made holds the pages
    // of the same report printed to a file, twice over, in the 10-point
    // face, and the queue saw the job by its name.
    void reportOnTheQueue()
    {
        MainWindow main(writeTwoCategories);
        QTemporaryDir out;
        PdfLayout reference;
        {
            PrintToPdf toFile(out.filePath(QStringLiteral("reference.pdf")), true,
                              [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A5)); });
            printTwoCategories(main);
            reference = fixture::PdfWords(toFile.path);
        }
        const int pages = int(reference.pageSizes.size());
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        PrintToQueue chooser(2);
        printTwoCategories(main);
        QVERIFY(chooser.native);
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") + reportPath()});
        QVERIFY2(queueIdle(), "the queue still had the job after about three minutes");

        // The printer names its file after the job.
        QCOMPARE(printedFiles(), QStringList{QStringLiteral("Jestorama_Report.pdf")});
        const PdfLayout printed = fixture::PdfWords(QDir(queueOutput()).filePath(printedFiles().constFirst()));

        // Copies and paper: the options reached the print system.
        QCOMPARE(printed.pageSizes.size(), 2 * pages);
        const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
        for (const QSizeF& size : printed.pageSizes)
            QVERIFY2(qAbs(size.width() - a5.width()) < 2 && qAbs(size.height() - a5.height()) < 2,
                     qPrintable(QStringLiteral("%1 x %2 points").arg(size.width()).arg(size.height())));
        for (int page = 1; page <= 2 * pages; ++page)
            QCOMPARE(printed.pageText(page), reference.pageText((page - 1) % pages + 1));

        // The first entry and the last, on the first and last page of a copy.
        QVERIFY(printed.pageText(1).startsWith(QStringLiteral("Jestorama Report Limericks ---------")));
        QVERIFY(printed.pageText(1).contains(QStringLiteral("1. There once was a queue in the spool")));
        QVERIFY(printed.pageText(pages).endsWith(QStringLiteral("3. The last pun of the report")));
        QVERIFY(printed.pageText(2 * pages).endsWith(QStringLiteral("3. The last pun of the report")));

        // 10 points: every word as wide as its letters' 10-point cells in the
        // fixed-pitch face.
        QFont face = ReportFont();
        face.setPixelSize(1000); // a tenth of a point per pixel, at 10 points
        const qreal cell = QFontMetricsF(face).horizontalAdvance(QLatin1Char('x')) / 100;
        int measured = 0;
        for (const fixture::PdfWord& word : printed.words) {
            if (word.text.size() < 3)
                continue;
            ++measured;
            QVERIFY2(qAbs(word.box.width() / word.text.size() - cell) < cell / 100, qPrintable(word.text));
        }
        QVERIFY(measured > 1000);

        // The print service's own record of the job: its name and copies.
        const QStringList lines = fixture::FileLines(pageLog()).filter(queue() + u'|');
        QVERIFY2(!lines.isEmpty(), qPrintable(fixture::ReadBytes(pageLog())));
        const QStringList fields = lines.last().split(u'|');
        QCOMPARE(fields.value(2), QStringLiteral("Jestorama Report"));
        QCOMPARE(fields.value(3), QStringLiteral("2"));
    }

    // A queue that refuses jobs: the report is saved, and the message says
    // that it was not printed, in the print system's words.
    void refusedPrintIsReported()
    {
        MainWindow main(writeTwoCategories);
        printSystem(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("closed for the test"), queue()});
        {
            PrintToQueue chooser(1);
            printTwoCategories(main);
        }
        printSystem(QStringLiteral("cupsaccept"), {queue()});
        QCOMPARE(main.recorder.messages.size(), 1);
        const QString message = main.recorder.messages.constFirst();
        qInfo("the message: %s", qPrintable(message));
        const QString saved = QStringLiteral("Report saved to ") + reportPath();
        QVERIFY2(message.startsWith(saved + QStringLiteral("\n\nIt could not be printed: ")), qPrintable(message));
        QVERIFY2(message.size() > saved.size() + 30, qPrintable(message)); // a reason follows
        QCOMPARE(fixture::FileLines(reportPath()).value(0), QStringLiteral("Jestorama Report"));
        QVERIFY(queueIdle());
        QCOMPARE(printedFiles(), QStringList());
    }
};

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
