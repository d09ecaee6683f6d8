// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/appinfo.h"
#include "reports/pages.h"
#include "reports/printout.h"
#include "result/frmresult.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/reportfixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using fixture::AppFolder;
using fixture::MainWindow;
using fixture::PdfLayout;
using fixture::PrintToPdf;
using fixture::Tick;

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

QString reportPath() { return AppFilePath(QStringLiteral("Tada.txt")); }

// Entries of about sixty characters, numbered so that every printed page
// reads differently.
std::vector<QByteArray> numberedEntries(int count)
{
    std::vector<QByteArray> entries;
    entries.reserve(std::size_t(count));
    for (int k = 1; k <= count; ++k)
        entries.push_back("Entry " + QByteArray::number(k) + " of a category long enough to need many pages");
    return entries;
}

// Category 3 spread over several pages, with a line wider than any page.
void writeLongCategory(const AppFolder& app)
{
    MainWindow::writeEveryCategory(app);
    std::vector<QByteArray> entries = numberedEntries(320);
    QByteArray wide;
    for (int w = 1; w <= 80; ++w)
        wide += "wide" + QByteArray::number(w) + " ";
    entries[40] = wide + "Averyveryveryverylongwordthatnopagewidthcanholdinonepieceatallnotevenlandscapeatten";
    app.writeCategory(3, "Many fortunes", entries);
}

void printReport(MainWindow& main, std::initializer_list<int> ticked)
{
    ControlsOf(*main.form).imgPrint_Click();
    Tick(ticked);
    QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
}

// Rows of text, each ended by CR LF, laid out at once.
ReportPages laidOut(const QString& text, qreal width, int rowsPerPage, QPaintDevice* device)
{
    ReportPages pages(text.toUtf8(), ReportFont(), device, width, rowsPerPage);
    while (!pages.layOut(QDeadlineTimer(QDeadlineTimer::Forever))) {
    }
    return pages;
}

// The width of n character cells of the report font on device, with half a
// cell to spare so that sums of rounded advances do not decide.
qreal cells(double n, QPaintDevice* device)
{
    return (n + 0.5) * QFontMetricsF(ReportFont(), device).horizontalAdvance(QLatin1Char('x'));
}

// "1,2" lists printed pages by their number in the whole printout; "all"
// stands for every page of it.
QList<int> expandPages(const QString& pages, int all)
{
    QList<int> out;
    for (const QString& item : pages.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("all")) {
            for (int p = 1; p <= all; ++p)
                out << p;
        } else {
            out << item.toInt();
        }
    }
    return out;
}

} // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private slots:
    void printSequence_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("printed"); // page numbers from 1
        QTest::newRow("every page") << 3 << "" << false << 1 << true << QList<int>{1, 2, 3};
        QTest::newRow("pages 1 to 2 of 5") << 5 << "1-2" << false << 1 << true << QList<int>{1, 2};
        QTest::newRow("scattered ranges") << 6 << "2,4-5" << false << 1 << true << QList<int>{2, 4, 5};
        QTest::newRow("range running past the end") << 3 << "2-9" << false << 1 << true << QList<int>{2, 3};
        QTest::newRow("range beyond the end") << 3 << "5-9" << false << 1 << true << QList<int>{};
        QTest::newRow("last page first") << 3 << "" << true << 1 << true << QList<int>{3, 2, 1};
        QTest::newRow("two copies collated") << 2 << "" << false << 2 << true << QList<int>{1, 2, 1, 2};
        QTest::newRow("two copies uncollated") << 2 << "" << false << 2 << false << QList<int>{1, 1, 2, 2};
        QTest::newRow("range, last first, three uncollated")
            << 5 << "2-3" << true << 3 << false << QList<int>{3, 3, 3, 2, 2, 2};
        QTest::newRow("range, last first, two collated") << 5 << "2-3" << true << 2 << true << QList<int>{3, 2, 3, 2};
        QTest::newRow("nothing to print") << 0 << "" << false << 2 << true << QList<int>{};
    }
    void printSequence()
    {
        QFETCH(int, pages);
        QFETCH(QString, ranges);
        QFETCH(bool, lastFirst);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, printed);
        QList<int> got;
        for (const int page : PrintSequence(pages, QPageRanges::fromString(ranges), lastFirst, copies, collate))
            got << page + 1;
        QCOMPARE(got, printed);
    }

    // A PDF printer makes no copies of its own, so they are made here; a
    // range that is no longer chosen no longer counts.
    void printSequenceReadsThePrinter()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(!printer.supportsMultipleCopies());
        printer.setCopyCount(2);
        printer.setCollateCopies(false);
        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
        printer.setPrintRange(QPrinter::PageRange);
        QCOMPARE(PrintSequence(3, printer), (std::vector<int>{1, 1}));
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageOrder(QPrinter::LastPageFirst);
        QCOMPARE(PrintSequence(3, printer), (std::vector<int>{2, 2, 1, 1, 0, 0}));
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("fits") << "short line" << 20 << QStringList{"short line"};
        QTest::newRow("fills the row exactly") << "abcde fghij" << 11 << QStringList{"abcde fghij"};
        QTest::newRow("last word moves down") << "abcde fghij" << 8 << QStringList{"abcde ", "fghij"};
        QTest::newRow("blanks hang past the edge") << "abcde     fghij" << 6 << QStringList{"abcde     ", "fghij"};
        QTest::newRow("word wider than the row") << "abcdefghijkl" << 5 << QStringList{"abcde", "fghij", "kl"};
        QTest::newRow("wide word after a short one")
            << "ab cdefghijkl" << 5 << QStringList{"ab ", "cdefg", "hijkl"};
        QTest::newRow("several rows of words")
            << "one two three four five six" << 10 << QStringList{"one two ", "three four ", "five six"};
        QTest::newRow("empty line") << "" << 10 << QStringList{""};
        QTest::newRow("tab to the next stop") << "a\tbc\tdefghijk\tx" << 40
                                              << QStringList{"a       bc      defghijk        x"};
        QTest::newRow("other control characters") << QString("a\x01" "b\x1f" "c") << 10 << QStringList{"a b c"};
        QTest::newRow("accented and euro") << "café crème à 3 €" << 11 << QStringList{"café crème ", "à 3 €"};
    }
    void wrapping()
    {
        QFETCH(QString, line);
        QFETCH(int, columns);
        QImage device(10, 10, QImage::Format_RGB32);
        const ReportPages pages = laidOut(line + "\r\n", cells(columns, &device), 100, &device);
        QCOMPARE(pages.pageCount(), 1);
        QTEST(pages.rows(0), "rows");
    }

    // Text the font cannot measure a character at a time (combining marks,
    // characters from another font) is wrapped by the text layout: every
    // character stays, and no row is wider than the page.
    void wrappingShapedText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("combining accents") << QString("cafe\u0301 ").repeated(12);
        QTest::newRow("emoji") << QString("smile \U0001F600 ").repeated(10);
        QTest::newRow("one long word with marks") << QString("e\u0301").repeated(60);
    }
    void wrappingShapedText()
    {
        QFETCH(QString, line);
        QImage device(10, 10, QImage::Format_RGB32);
        const qreal width = cells(14, &device);
        const ReportPages pages = laidOut(line + "\r\n", width, 100, &device);
        const QStringList rows = pages.rows(0);
        QVERIFY(rows.size() > 1);
        QCOMPARE(rows.join(QString()), line);
        const QFontMetricsF metrics(ReportFont(), &device);
        for (const QString& row : rows)
            QVERIFY2(metrics.horizontalAdvance(row.trimmed()) <= width, qPrintable(row));
    }

    // Rows fill pages in order, a wrapped line goes on over a page break,
    // and laying out in many short slices gives the same pages as at once.
    void pagesInSlices()
    {
        QImage device(10, 10, QImage::Format_RGB32);
        const qreal width = cells(10, &device);
        QString text = "a\r\nb\r\nabcdefghij klmnopqrst uvwxyz\r\n\r\nc\r\n";
        QCOMPARE(laidOut(text, width, 3, &device).rows(0), (QStringList{"a", "b", "abcdefghij "}));
        QCOMPARE(laidOut(text, width, 3, &device).rows(1), (QStringList{"klmnopqrst ", "uvwxyz", ""}));
        QCOMPARE(laidOut(text, width, 3, &device).rows(2), QStringList{"c"});
        QCOMPARE(laidOut(text, width, 3, &device).pageCount(), 3);

        for (int k = 0; k < 3000; ++k)
            text += QStringLiteral("line %1 with some words to wrap\r\n").arg(k);
        const ReportPages whole = laidOut(text, width, 7, &device);
        ReportPages sliced(text.toUtf8(), ReportFont(), &device, width, 7);
        int slices = 1;
        while (!sliced.layOut(QDeadlineTimer(0)))
            ++slices;
        QVERIFY(slices > 1);
        QCOMPARE(sliced.pageCount(), whole.pageCount());
        for (int page = 0; page < whole.pageCount(); ++page)
            QCOMPARE(sliced.rows(page), whole.rows(page));
        QCOMPARE(whole.rows(whole.pageCount()), QStringList());
    }

    void dialogOffersOnlyWhatIsHonoured()
    {
        MainWindow main;
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        printReport(main, {1});
        QCOMPARE(printer.calls, 1);
        for (const auto honoured : {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCollateCopies,
                                    QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintShowPageSize})
            QVERIFY(printer.offered.testFlag(honoured));
        QVERIFY(!printer.offered.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!printer.offered.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    }

    // The job bears a name a user recognises: a print queue lists it so, and
    // printed to a file it is the PDF's title.
    void jobIsNamed()
    {
        MainWindow main;
        QTemporaryDir out;
        QString name;
        PrintToPdf printer(out.filePath("report.pdf"), true, [&name](QPrinter& p) { name = p.docName(); });
        printReport(main, {1});
        QCOMPARE(name, QStringLiteral("Jestorama Report"));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {printer.path});
        QVERIFY(info.waitForFinished(60000));
        const QStringList title =
            QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')).filter(QStringLiteral("Title:"));
        QCOMPARE(title.value(0).mid(6).trimmed(), QStringLiteral("Jestorama Report"));
    }

    // The pages, copies and order chosen in the dialog, compared page by page
    // with a print of the whole report.
    void pageChoices_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<QString>("printed");
        QTest::newRow("pages 1 to 2") << "1-2" << 1 << true << false << "1,2";
        QTest::newRow("pages 2 and 4") << "2,4" << 1 << true << false << "2,4";
        QTest::newRow("two copies") << "" << 2 << true << false << "all,all";
        QTest::newRow("two copies of pages 1 to 2, uncollated") << "1-2" << 2 << false << false << "1,1,2,2";
        QTest::newRow("pages 2 to 3, last first") << "2-3" << 1 << true << true << "3,2";
        QTest::newRow("pages beyond the end") << "90-99" << 1 << true << false << "";
    }
    void pageChoices()
    {
        QFETCH(QString, ranges);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastFirst);
        QFETCH(QString, printed);
        MainWindow main(writeLongCategory);
        QTemporaryDir out;
        PdfLayout whole;
        {
            PrintToPdf printer(out.filePath("whole.pdf"));
            printReport(main, {3, 4});
            whole = fixture::PdfWords(printer.path);
        }
        const int all = int(whole.pageSizes.size());
        QVERIFY(all >= 5);

        PrintToPdf printer(out.filePath("chosen.pdf"), true, [&](QPrinter& p) {
            if (!ranges.isEmpty()) {
                p.setPrintRange(QPrinter::PageRange);
                p.setPageRanges(QPageRanges::fromString(ranges));
            }
            p.setCopyCount(copies);
            p.setCollateCopies(collate);
            p.setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        });
        main.recorder.messages.clear();
        QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
        QCOMPARE(main.recorder.messages, QStringList{"Report saved to " + QDir::toNativeSeparators(reportPath())});

        const QList<int> expected = expandPages(printed, all);
        if (expected.isEmpty()) {
            QVERIFY(!QFile::exists(printer.path));
            return;
        }
        const PdfLayout chosen = fixture::PdfWords(printer.path);
        QCOMPARE(chosen.pageSizes.size(), expected.size());
        for (int k = 0; k < expected.size(); ++k)
            QCOMPARE(chosen.pageText(k + 1), whole.pageText(expected[k]));
    }

    // Every word lies inside margins of at least 12 mm, whatever the paper
    // and whatever narrower margins the dialog asked for; wider ones stay.
    void margins_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("chosenMm"); // negative: the dialog leaves the margins alone
        QTest::addColumn<double>("marginMm");
        QTest::newRow("A4") << int(QPageSize::A4) << false << -1.0 << 12.0;
        QTest::newRow("Letter, landscape") << int(QPageSize::Letter) << true << -1.0 << 12.0;
        QTest::newRow("3 mm chosen") << int(QPageSize::A4) << false << 3.0 << 12.0;
        QTest::newRow("no margins chosen") << int(QPageSize::A5) << false << 0.0 << 12.0;
        QTest::newRow("20 mm chosen") << int(QPageSize::A4) << false << 20.0 << 20.0;
    }
    void margins()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(double, chosenMm);
        QFETCH(double, marginMm);
        MainWindow main(writeLongCategory);
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"), true, [&](QPrinter& p) {
            p.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            p.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            if (chosenMm >= 0)
                p.setPageMargins(QMarginsF(chosenMm, chosenMm, chosenMm, chosenMm), QPageLayout::Millimeter);
        });
        printReport(main, {3});
        const PdfLayout pdf = fixture::PdfWords(printer.path);
        QVERIFY(pdf.pageSizes.size() >= 2);
        const double margin = marginMm * kPointsPerMm - 0.01;
        double left = 1e9, top = 1e9;
        for (const fixture::PdfWord& word : pdf.words) {
            const QSizeF page = pdf.pageSizes[word.page - 1];
            QVERIFY2(word.box.left() >= margin && word.box.top() >= margin &&
                         word.box.right() <= page.width() - margin && word.box.bottom() <= page.height() - margin,
                     qPrintable(QStringLiteral("\"%1\" on page %2 at %3,%4 to %5,%6")
                                    .arg(word.text)
                                    .arg(word.page)
                                    .arg(word.box.left())
                                    .arg(word.box.top())
                                    .arg(word.box.right())
                                    .arg(word.box.bottom())));
            left = std::min(left, word.box.left());
            top = std::min(top, word.box.top());
        }
        // The margins are those, not wider ones.
        QVERIFY(left < margin + 1);
        QVERIFY(top < margin + 1);
    }

    // The text is set at 10 points: in the fixed-pitch face every word is
    // as wide as its letters' 10-point cells, and as tall as the face's
    // height at 10 points.
    void tenPointText()
    {
        MainWindow main(writeLongCategory);
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        printReport(main, {3});
        QFont face = ReportFont();
        face.setPixelSize(1000); // a tenth of a point per pixel, at 10 points
        const QFontMetricsF em(face);
        const qreal cell = em.horizontalAdvance(QLatin1Char('x')) / 100;
        const qreal height = (em.ascent() + em.descent()) / 100;
        int measured = 0;
        for (const fixture::PdfWord& word : fixture::PdfWords(printer.path).words) {
            if (word.text.size() < 3)
                continue;
            ++measured;
            QVERIFY2(qAbs(word.box.width() / word.text.size() - cell) < cell / 100, qPrintable(word.text));
            QVERIFY2(qAbs(word.box.height() - height) < height / 50, qPrintable(word.text));
        }
        QVERIFY(measured > 1000);
    }

    // A print of thousands of pages, with the progress told to show at once:
    // the progress dialog comes up, blocks the other windows, the event loop
    // runs between pages, and Cancel stops the print with nothing printed and
    // the earlier PDF file as it was.
    void longPrintShowsProgressAndCanBeCancelled()
    {
        SetProgressDelay([] { return 0; });
        const auto restoreDelay = qScopeGuard([] { SetProgressDelay(nullptr); });
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            for (const int n : {1, 2, 3, 4, 5})
                app.writeCategory(n, "Long " + QByteArray::number(n), numberedEntries(32000));
        });
        main.recorder.messages.clear();
        main.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.form.get()));
        QTemporaryDir out;
        const QByteArray earlier = "an earlier printout";
        QVERIFY(fixture::WriteBytes(out.filePath("report.pdf"), earlier));
        PrintToPdf printer(out.filePath("report.pdf"));

        // A zero-interval timer ticks once on every turn of the event loop:
        // three turns with the dialog up show that the loop goes on running.
        int ticksShown = 0;
        bool cancelled = false;
        bool spinStarted = false;
        bool modal = false;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&] {
            auto* progress = PrintForm().findChild<QProgressDialog*>();
            if (cancelled || !progress || !progress->isVisible() || ++ticksShown < 3)
                return;
            cancelled = true;
            modal = QApplication::activeModalWidget() == progress;
            // A click on SPIN as the window system delivers it.
            frmMain& form = *main.form;
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              ControlsOf(form).imgSpin->mapTo(&form, ControlsOf(form).imgSpin->rect().center()));
            spinStarted = !ControlsOf(form).imgSpin->isEnabled();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        ticker.start();
        printReport(main, {frmPrint::kAll});
        ticker.stop();

        QVERIFY2(cancelled, "the progress dialog never showed, or the event loop stopped under it");
        QVERIFY(modal);
        QVERIFY(!spinStarted);
        QVERIFY(!PrintForm().findChild<QProgressDialog*>());
        QCOMPARE(fixture::ReadBytes(printer.path), earlier);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"report.pdf"});
        QVERIFY(main.recorder.messages.isEmpty());
        // The report was written to its end before the print began.
        QCOMPARE(fixture::FileLines(reportPath()).last(), QStringLiteral("35. Entry 35 of 35"));

        // The program goes on working: a short report prints whole.
        ControlsOf(PrintForm()).cmdCancel_Click();
        printReport(main, {6});
        QCOMPARE(main.recorder.messages, QStringList{"Report saved to " + QDir::toNativeSeparators(reportPath())});
        QCOMPARE(fixture::PdfText(printer.path).simplified(),
                 QStringLiteral("Jestorama Report Heading 6 --------- 1. Entry 1 of 6 2. Entry 2 of 6 3. Entry 3 of 6 "
                                "4. Entry 4 of 6 5. Entry 5 of 6 6. Entry 6 of 6"));
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
