// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"
#include "content/loader.h"
#include "platform/appinfo.h"
#include "reports/printout.h"
#include "reports/report.h"
#include "result/present.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/reportfixture.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using fixture::AppFolder;
using fixture::MainWindow;
using fixture::PrintToPdf;
using fixture::Tick;

namespace {

// Categories 1 and 2 as the byte-for-byte report test knows them; the stored
// text is Windows-1252 ("\xe9" is é, "\x80" the euro sign).
void writeJokesAndMandralo(const AppFolder& app)
{
    // Every category gets the fixture's default content first, and only categories 1 and 2 are
    // then overwritten, so a test that ticks other boxes still finds each of them on disk.
    MainWindow::writeEveryCategory(app);
    app.writeCategory(1, "Jokes", {"~A cheeky one", "Knock knock<CR>Who is there?", "Caf\xe9 cr\xe8me for 3 \x80"});
    app.writeCategory(2, "Mandralo says", {"First", "Second"});
}

// One section of a written report as Sections reads it back: the line after a blank, the length of
// the line under it, and the entry lines up to the next blank.
struct Section {
    QString heading;
    // The character count of the line under the heading, which the tests compare with the
    // per-category hyphen counts; a missing line gives 0, since QStringList::value returns an
    // empty string past the end.
    int underline;
    QStringList entries;
};

// The sections of a report written from entries that are never empty.
QList<Section> Sections(const QStringList& lines)
{
    QList<Section> sections;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            // Creates the section from the blank line at i: the heading is at i + 1 and the
            // underline at i + 2.
            sections.append({lines.value(i + 1), int(lines.value(i + 2).size()), {}});
            // Skips the heading and underline so that the loop's increment lands on the first
            // entry.
            i += 2;
        } else if (!sections.isEmpty()) {
            // Lines before the first blank are dropped, since no section exists yet to own them.
            sections.last().entries << lines[i];
        }
    }
    return sections;
}

// The report's fixed name in the program's folder; the messages checked below name this same path
// when the report is saved there.
QString reportPath() { return AppFilePath(QStringLiteral("Tada.txt")); }

void pressPrint()
{
    // Presses the dialog's print button the way a user would, so whatever the dialog does on a
    // click, reading the ticks or taking the search text, runs as in use.
    QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
}

// Every line of the file is in the printout, in order, nothing lost or cut:
// the words of the file and of the PDF agree one for one.
void verifyPrinted(const QStringList& lines, const QString& pdf)
{
    // The PDF must exist before its text is read, so that a print that was never made fails here
    // rather than as an empty comparison.
    QVERIFY(QFile::exists(pdf));
    const QString printed = fixture::PdfText(pdf);
    // simplified() collapses every run of whitespace, so only the order of the words counts and
    // not where lines break. A wrapped line compares equal, but a word that is missing, cut or
    // moved does not.
    QCOMPARE(printed.simplified(), lines.join(QLatin1Char(' ')).simplified());
}

} // namespace

// Drives the report through the main window and its print dialog, or calls the report functions
// directly. It checks the file on disk, the messages the window records, and the PDF the fixture's
// chooser makes.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Every stored category once, the generated ones never.
    void walkOrder()
    {
        // The list is sorted before comparing, so the test checks only that the set is right; a
        // duplicate or a missing category would still change the length or the contents.
        QList<int> sorted(ReportWalkOrder.begin(), ReportWalkOrder.end());
        std::sort(sorted.begin(), sorted.end());
        QList<int> stored;
        // Builds the list 1 to 35 without 29 and 30, which is what the walk must hold once it is
        // sorted.
        for (int c = 1; c <= 35; ++c)
            if (c != 29 && c != 30)
                stored << c;
        QCOMPARE(sorted, stored);
    }

    void underlineLengths_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("hyphens");
        // Expected hyphen counts by category number. Categories 29 and 30, like 0, 36 and -1
        // outside the range, must give 0. For example, category 1 gives 4, the "----" under
        // "Jokes" in the byte-for-byte test.
        const int table[][2] = {{1, 4},   {2, 14},  {3, 7},   {4, 13},  {5, 9},   {6, 9},   {7, 19},  {8, 8},
                                {9, 11},  {10, 6},  {11, 10}, {12, 4},  {13, 6},  {14, 11}, {15, 15}, {16, 12},
                                {17, 7},  {18, 10}, {19, 4},  {20, 7},  {21, 11}, {22, 12}, {23, 13}, {24, 13},
                                {25, 12}, {26, 12}, {27, 9},  {28, 7},  {31, 6},  {32, 7},  {33, 11}, {34, 13},
                                {35, 9},  {29, 0},  {30, 0},  {0, 0},   {36, 0},  {-1, 0}};
        for (const auto& row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void underlineLengths()
    {
        QFETCH(int, category);
        // QTEST compares the result with the row's "hyphens" column.
        QTEST(ReportUnderlineLength(category), "hyphens");
    }

    void sectionsFollowTheWalkOrder_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("underlines");
        // Ticking order does not matter: 12 then 1 still writes 1 first. Each underline comes from
        // the category's own count in the table, for example 4 for both 12 and 1.
        QTest::newRow("12 and 1") << QList<int>{12, 1} << QList<int>{1, 12} << QList<int>{4, 4};
        // 11, 8 and 7 is the order these three take in the full walk, with 10, 8 and 19 hyphens
        // from the table.
        QTest::newRow("7, 8 and 11") << QList<int>{7, 8, 11} << QList<int>{11, 8, 7} << QList<int>{10, 8, 19};
        QTest::newRow("25 and 26") << QList<int>{25, 26} << QList<int>{26, 25} << QList<int>{12, 12};
    }
    void sectionsFollowTheWalkOrder()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, underlines);
        // The default MainWindow holds category c as "Heading c" with c entries "e. Entry e of c",
        // which the loop below relies on to tell sections apart.
        MainWindow main;
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        // Each box is ticked in its own call, in the row's order, to show that the order of
        // ticking does not reach the file.
        for (const int c : ticked)
            Tick({c});
        pressPrint();

        const QStringList lines = fixture::FileLines(reportPath());
        QCOMPARE(lines.value(0), QStringLiteral("Jestorama Report"));
        // Section k must be category order[k], with the matching underline and exactly c numbered
        // entries. For row "12 and 1", sections[0] is "Heading 1" with one entry and sections[1]
        // is "Heading 12" with 12.
        const QList<Section> sections = Sections(lines);
        QCOMPARE(sections.size(), order.size());
        for (int k = 0; k < order.size(); ++k) {
            const int c = order[k];
            QCOMPARE(sections[k].heading, QStringLiteral("Heading %1").arg(c));
            QCOMPARE(sections[k].underline, underlines[k]);
            QCOMPARE(sections[k].entries.size(), c);
            for (int e = 1; e <= c; ++e)
                QCOMPARE(sections[k].entries[e - 1], QStringLiteral("%1. Entry %1 of %2").arg(e).arg(c));
        }
        // The cache is left on the last category of the walk.
        QCOMPARE(int(gLoadedCategory), order.last());
        // The message shows the path with native separators, so on Windows it reads with
        // backslashes.
        QCOMPARE(main.recorder.messages, QStringList{"Report saved to " + QDir::toNativeSeparators(reportPath())});
        verifyPrinted(lines, printer.path);
    }

    // With every box ticked the sections come in this order, each with its
    // own underline.
    void everyCategoryInWalkOrder()
    {
        // The order the sections take with every box ticked, with each category's hyphen count. 11
        // comes before 8, 7 after 9, and 26 and 27 before 25; numbers 29 and 30 are absent.
        static constexpr struct {
            int category;
            int hyphens;
        } kWalk[] = {{1, 4},   {2, 14},  {3, 7},   {4, 13},  {5, 9},   {6, 9},   {11, 10}, {8, 8},  {9, 11},
                     {7, 19},  {10, 6},  {12, 4},  {13, 6},  {14, 11}, {15, 15}, {16, 12}, {17, 7}, {18, 10},
                     {19, 4},  {20, 7},  {21, 11}, {22, 12}, {23, 13}, {24, 13}, {26, 12}, {27, 9}, {25, 12},
                     {28, 7},  {31, 6},  {32, 7},  {33, 11}, {34, 13}, {35, 9}};
        MainWindow main;
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        // kAll ticks every box at once, and the report must then hold all 33 stored categories in
        // walk order.
        Tick({frmPrint::kAll});
        pressPrint();
        const QList<Section> sections = Sections(fixture::FileLines(reportPath()));
        // 33 sections are expected, one for each row of kWalk.
        QCOMPARE(sections.size(), qsizetype(std::size(kWalk)));
        for (std::size_t k = 0; k < std::size(kWalk); ++k) {
            const int c = kWalk[k].category;
            QCOMPARE(sections[qsizetype(k)].heading, QStringLiteral("Heading %1").arg(c));
            QCOMPARE(sections[qsizetype(k)].underline, kWalk[k].hyphens);
            QCOMPARE(sections[qsizetype(k)].entries.size(), c);
        }
    }

    // The printout is set in 10 point type. Its font is the system's fixed-pitch
    // font, so a word's printed width is its letters times one advance, and
    // one advance is a fixed fraction of the type size.
    void printedAtTenPoints()
    {
        MainWindow main(writeJokesAndMandralo);
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        // Only category 2 is ticked, so the printed words are just the title, the heading, its
        // 14-hyphen underline and two numbered entries, as the list below shows.
        Tick({2});
        pressPrint();

        // The same system fixed-pitch face the report is expected to print in; measuring another
        // face would give a different advance.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A 1000-pixel size makes the advance large enough to measure finely, and dividing by 1000
        // gives the advance per unit of type size.
        font.setPixelSize(1000);
        const qreal advancePerEm = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')) / 1000.0;
        const QList<fixture::PdfWord> words = fixture::PdfWords(printer.path).words;
        QStringList seen;
        for (const fixture::PdfWord& word : words) {
            // Works back from width to type size. If the advance per em were 0.6, the word
            // "Report" at 10 points would be 6 × 0.6 × 10 = 36 points wide, and 36 / (6 × 0.6)
            // gives 10 again. Up to 0.3 points either way is accepted.
            const qreal points = word.box.width() / (word.text.size() * advancePerEm);
            QVERIFY2(qAbs(points - 10) < 0.3, qPrintable(QStringLiteral("\"%1\" printed at %2 points").arg(word.text).arg(points)));
            seen << word.text;
        }
        QCOMPARE(seen, (QStringList{"Jestorama", "Report", "Mandralo", "says", "--------------", "1.", "First", "2.",
                                    "Second"}));
    }

    // Entries as stored, whatever the content mode: "~" and "<CR>" stay.
    void reportFileByteForByte_data()
    {
        QTest::addColumn<QString>("commandLine");
        // An empty command line starts the window in its default mode, and "/full" in the other;
        // the file must be the same in both.
        QTest::newRow("kids mode") << "";
        QTest::newRow("full mode") << "/full";
    }
    void reportFileByteForByte()
    {
        QFETCH(QString, commandLine);
        MainWindow main(writeJokesAndMandralo, commandLine);
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        // Ticking 2 before 1 still gives Jokes first, in walk order.
        Tick({2, 1});
        pressPrint();

        // Lines end in CR LF. The Windows-1252 bytes of the stored text come out as their UTF-8
        // forms, and the "~" and the literal "<CR>" are written unchanged.
        const QByteArray expected = "Jestorama Report\r\n"
                                    "\r\n"
                                    "Jokes\r\n"
                                    "----\r\n"
                                    "1. ~A cheeky one\r\n"
                                    "2. Knock knock<CR>Who is there?\r\n"
                                    "3. Caf\xc3\xa9 cr\xc3\xa8me for 3 \xe2\x82\xac\r\n"
                                    "\r\n"
                                    "Mandralo says\r\n"
                                    "--------------\r\n"
                                    "1. First\r\n"
                                    "2. Second\r\n";
        QCOMPARE(fixture::ReadBytes(reportPath()), expected);
        QCOMPARE(main.recorder.messages, QStringList{"Report saved to " + QDir::toNativeSeparators(reportPath())});
        // Exactly one call to the chooser per press of the button.
        QCOMPARE(printer.calls, 1);

        // The printout holds every line in file order, the empty ones as gaps.
        const QStringList lines = fixture::FileLines(reportPath());
        verifyPrinted(lines, printer.path);
        // Each printed line is trimmed so that margins or indentation in the extracted text do not
        // stop a match.
        QStringList printed = fixture::PdfText(printer.path).split(QLatin1Char('\n'));
        for (QString& line : printed)
            line = line.trimmed();
        // Checks that the file's lines appear in the PDF in the same order. at holds the index of
        // the last match; each line must be found after it. A missing line gives -1, which is
        // never greater than at.
        qsizetype at = -1;
        for (const QString& line : lines) {
            // Empty file lines must match empty printed lines here, so each blank in the file has
            // to show as a gap on the page.
            const qsizetype found = printed.indexOf(line.trimmed(), at + 1);
            QVERIFY2(found > at, qPrintable(line));
            at = found;
        }
    }

    // Stored lines in UTF-8 (the widening itself is tested with the code
    // page); a line longer than the write buffer still goes out whole.
    void storedLinesInUtf8_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("utf8");
        // The rows cover a plain line, a two-byte form after ASCII, a three-byte form at the
        // start, and two lines far longer than the write buffer.
        QTest::newRow("plain, longer than a word") << QByteArray("plain words here") << QByteArray("plain words here");
        QTest::newRow("two-byte form after a word") << QByteArray("eight ch\xE9") << QByteArray("eight ch\xC3\xA9");
        QTest::newRow("three-byte form first") << QByteArray("\x80 and") << QByteArray("\xE2\x82\xAC and");
        QTest::newRow("longer than the write buffer, plain")
            << QByteArray(200000, 'k') << QByteArray(200000, 'k');
        // 100000 single stored bytes become 300000 bytes of UTF-8, so the converted line grows
        // threefold past the buffer.
        QTest::newRow("longer than the write buffer, all euros")
            << QByteArray(100000, '\x80') << QByteArray("\xE2\x82\xAC").repeated(100000);
    }
    void storedLinesInUtf8()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, utf8);
        MainWindow main([&](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            // The stored line sits between two others, so that a line cut short or run on would
            // also show in its neighbours.
            app.writeCategory(1, "Jokes", {"before", stored, "after"});
        });
        QTemporaryDir out;
        const QString path = out.filePath("Tada.txt");
        // WriteReport is called directly with a path and the ticked categories, with no dialog or
        // printer involved.
        QVERIFY(WriteReport(path, {1}));
        QCOMPARE(fixture::ReadBytes(path),
                 "Jestorama Report\r\n\r\nJokes\r\n----\r\n1. before\r\n2. " + utf8 + "\r\n3. after\r\n");
    }

    // A disk that fills up: writes fail after the file was opened, early in a
    // large report or only at its end in a small one.
    void fullDiskReportsFailure_data()
    {
        QTest::addColumn<int>("lineLength");
        QTest::newRow("small report") << 10;
        // Three million characters per line, where the commented intent is for a write to fail
        // early in a large report.
        QTest::newRow("many write pieces") << 3000000;
    }
    void fullDiskReportsFailure()
    {
        QFETCH(int, lineLength);
        // /dev/full accepts the open but fails every write for lack of space, which only exists on
        // systems that provide that device.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        MainWindow main([&](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            // One plain line and one line of single stored bytes, each lineLength long; the second
            // becomes twice as long in UTF-8.
            app.writeCategory(1, "Jokes", {QByteArray(lineLength, 'k'), QByteArray(lineLength, '\xE9')});
        });
        // Category 2 is included as well, so the failure has more to write after the first failed
        // piece.
        QVERIFY(!WriteReport(QStringLiteral("/dev/full"), {1, 2}));
        // The next report to a good file is whole.
        QTemporaryDir out;
        // Only category 1 this time. The exact bytes below show that nothing from the failed
        // report carries into this one.
        QVERIFY(WriteReport(out.filePath("Tada.txt"), {1}));
        QCOMPARE(fixture::ReadBytes(out.filePath("Tada.txt")),
                 "Jestorama Report\r\n\r\nJokes\r\n----\r\n1. " + QByteArray(lineLength, 'k') + "\r\n2. " +
                     QByteArray("\xC3\xA9").repeated(lineLength) + "\r\n");
    }

    void emptyCategoryHasHeadingAndUnderlineOnly()
    {
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            // A category with no entries at all, which still gets its heading and its category's 9
            // hyphens, as in the table.
            app.writeCategory(5, "No limericks today", {});
        });
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({5, 6});
        pressPrint();
        // After the empty section, a blank line opens category 6 directly; no entry lines stand
        // between.
        QCOMPARE(fixture::FileLines(reportPath()),
                 (QStringList{"Jestorama Report", "", "No limericks today", "---------", "", "Heading 6", "---------",
                              "1. Entry 1 of 6", "2. Entry 2 of 6", "3. Entry 3 of 6", "4. Entry 4 of 6",
                              "5. Entry 5 of 6", "6. Entry 6 of 6"}));
    }

    void nothingTickedDoesNothing_data()
    {
        QTest::addColumn<bool>("searchMode");
        QTest::newRow("report mode") << false;
        QTest::newRow("search mode") << true;
    }
    void nothingTickedDoesNothing()
    {
        QFETCH(bool, searchMode);
        MainWindow main;
        main.recorder.messages.clear();
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        // Opens the same dialog either for a report or for a search.
        searchMode ? ControlsOf(*main.form).imgSniff_Click() : ControlsOf(*main.form).imgPrint_Click();
        // Search text is set in both modes, so that in search mode a search could run if anything
        // were ticked.
        ControlsOf(PrintForm()).txtSearch->setText(QStringLiteral("Entry"));
        pressPrint();
        // With nothing ticked, the chooser is never asked and no file, PDF, message or search
        // result appears.
        QCOMPARE(printer.calls, 0);
        QVERIFY(!QFile::exists(reportPath()));
        QVERIFY(!QFile::exists(printer.path));
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(ControlsOf(SearchForm()).searchLines->rowCount(), 0);
        QVERIFY(!SearchForm().isVisible());
    }

    void cancelledPrintDialogLeavesTheOldFile()
    {
        MainWindow main;
        main.recorder.messages.clear();
        // A report from an earlier run must survive a print that does not go ahead.
        const QByteArray old = "an earlier report\r\n";
        {
            QFile f(reportPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QTemporaryDir out;
        // false is passed to the chooser here. It is still asked once, but afterwards no PDF
        // exists and the old report is unchanged, so the file is only replaced after the dialog
        // goes through.
        PrintToPdf printer(out.filePath("report.pdf"), false);
        ControlsOf(*main.form).imgPrint_Click();
        Tick({3});
        pressPrint();
        QCOMPARE(printer.calls, 1);
        QCOMPARE(fixture::ReadBytes(reportPath()), old);
        QVERIFY(!QFile::exists(printer.path));
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // "All" ticks the hidden boxes too; clearing the visible ones by hand
    // leaves them ticked, so the button still runs over no category at all.
    void hiddenBoxesStayTickedAfterAll()
    {
        MainWindow main;
        main.recorder.messages.clear();
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        frmPrint& dialog = PrintForm();
        Tick({frmPrint::kAll});
        // Every stored category from 1 to 35 is unticked by hand; 29 and 30, which are not stored,
        // stay ticked from "All".
        for (int i = 1; i <= 35; ++i)
            if (IsStoredCategory(i))
                Tick({i}, false);
        // Both hidden boxes are still checked, though none of the visible ones are.
        QVERIFY(ControlsOf(dialog).chkItem[29]->isChecked() && ControlsOf(dialog).chkItem[30]->isChecked());

        pressPrint();
        // The ticked hidden boxes add no section, so the file holds only the title line.
        QCOMPARE(fixture::ReadBytes(reportPath()), QByteArray("Jestorama Report\r\n"));
        QCOMPARE(main.recorder.messages, QStringList{"Report saved to " + QDir::toNativeSeparators(reportPath())});
        verifyPrinted({"Jestorama Report"}, printer.path);

        // The same ticks in search mode find nothing, and the search form stays hidden.
        ControlsOf(*main.form).imgSniff_Click();
        ControlsOf(dialog).txtSearch->setText(QStringLiteral("Entry"));
        pressPrint();
        QCOMPARE(ControlsOf(SearchForm()).searchLines->rowCount(), 0);
        QVERIFY(!SearchForm().isVisible());
    }

    void enterInReportModeWritesTheReport()
    {
        MainWindow main;
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({4});
        // Key code 13 is the carriage return, so pressing Enter in the search box acts like the
        // print button in report mode.
        ControlsOf(PrintForm()).txtSearch_KeyPress(13);
        QCOMPARE(fixture::FileLines(reportPath()).value(2), QStringLiteral("Heading 4"));
        QCOMPARE(printer.calls, 1);
    }

    // A report file the program's folder cannot take goes to the user's data
    // folder, and the obstacle stays as it was; once it is gone, the next
    // report is written in the program's folder again.
    void reportFileThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder named Tada.txt") << true;
        QTest::newRow("a read-only Tada.txt") << false;
    }
    void reportFileThatCannotBeWritten()
    {
        QFETCH(bool, folder);
        // Points the user data folder at a place of the test's own, so the fallback report lands
        // where it can be checked.
        fixture::UserDataHome home;
        MainWindow main;
        main.recorder.messages.clear();
        if (folder) {
            // A folder in the way of the file name makes the file impossible to create in the
            // program's folder.
            QVERIFY(QDir(main.app.path()).mkdir(QStringLiteral("Tada.txt")));
        } else {
            QFile f(reportPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept\r\n");
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            // access() asks whether this process can still write the file despite its mode; if it
            // can, the fallback would never be taken.
            if (::access(QFile::encodeName(reportPath()).constData(), W_OK) == 0)
                QSKIP("this user may write read-only files (running as root)");
        }
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({1, 2});
        pressPrint();
        // The fallback location the report must go to, also named in the message.
        const QString userReport = fixture::UserDataHome::reportPath();
        QCOMPARE(printer.calls, 1);
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") + userReport});
        const QStringList lines = fixture::FileLines(userReport);
        // 1 title line, plus 3 lines (blank, heading, underline) for each of the two sections,
        // plus 1 entry of category 1 and 2 of category 2: 10 lines.
        QCOMPARE(lines.size(), 1 + 2 * 3 + 1 + 2);
        verifyPrinted(lines, printer.path);
        // The obstacle is left as it was: the folder is still a folder, and the read-only file
        // still holds its old bytes.
        if (folder)
            QVERIFY(QFileInfo(reportPath()).isDir());
        else
            QCOMPARE(fixture::ReadBytes(reportPath()), QByteArray("kept\r\n"));

        // The next report, once the file can be written, goes where the program lives.
        if (folder)
            QVERIFY(QDir(main.app.path()).rmdir(QStringLiteral("Tada.txt")));
        else
            QVERIFY(QFile::remove(reportPath()));
        // Pressing print again uses the same ticks, 1 and 2, now that the name is free in the
        // program's folder.
        main.recorder.messages.clear();
        pressPrint();
        QCOMPARE(fixture::FileLines(reportPath()).size(), 1 + 2 * 3 + 1 + 2);
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") + reportPath()});
    }

    // Where a report may go, in order: an installed program's folder lies
    // among the system's files and is passed over.
    void reportFolders_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("folders");
        // Run in place, the program's folder comes first and the user folder second.
        QTest::newRow("run in place") << false << "/home/u/.local/share/Jestorama"
                                      << QStringList{"/opt/j", "/home/u/.local/share/Jestorama"};
        // Installed, the program's folder is passed over and only the user folder is offered.
        QTest::newRow("installed") << true << "/home/u/.local/share/Jestorama"
                                   << QStringList{"/home/u/.local/share/Jestorama"};
        // An empty user path adds nothing to the list, leaving just the program's folder.
        QTest::newRow("no user folder known") << false << "" << QStringList{"/opt/j"};
    }
    void reportFolders()
    {
        QFETCH(bool, installed);
        QFETCH(QString, user);
        // QTEST compares the returned list with the row's "folders" column, so both the folders
        // and their order are checked.
        QTEST(ReportFolders(QStringLiteral("/opt/j"), installed, user), "folders");
    }

    // A count value beyond the lines held cannot pass the loader's checks; a
    // cache that says so anyway ends the report silently after the last
    // stored line, and what was written stays.
    void countBeyondTheStoredLinesEndsTheReport()
    {
        MainWindow main;
        main.recorder.messages.clear();
        // Puts category 1 straight into the cache with two entries, bypassing the loader's checks
        // on the stored file.
        fixture::CacheCategory(1, {fixture::Key(), "Short one", "10", "0", "1", "alpha", "beta"});
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        // Category 2 is ticked too, but the report stops after "2. beta": no second section, no
        // message, and no print.
        Tick({1, 2});
        pressPrint();
        // What was written before the stop remains in the file, with category 1's 4-hyphen
        // underline under "Short one".
        QCOMPARE(fixture::FileLines(reportPath()),
                 (QStringList{"Jestorama Report", "", "Short one", "----", "1. alpha", "2. beta"}));
        QVERIFY(main.recorder.messages.isEmpty());
        QVERIFY(!QFile::exists(printer.path));
    }

    void missingDataFileGivesAnEmptySection()
    {
        MainWindow main;
        // Removes category 2's data file after the window has started, so the report meets the
        // missing file.
        QVERIFY(QFile::remove(main.app.dataFile(2)));
        main.recorder.messages.clear();
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({1, 2, 3});
        pressPrint();
        const QStringList lines = fixture::FileLines(reportPath());
        // Category 2's section keeps its place: a blank line, an empty heading and its 14 hyphens,
        // with no entries.
        QCOMPARE(lines.mid(0, 8), (QStringList{"Jestorama Report", "", "Heading 1", "----", "1. Entry 1 of 1", "",
                                               "", "--------------"}));
        QCOMPARE(lines.mid(8), (QStringList{"", "Heading 3", "-------", "1. Entry 1 of 3", "2. Entry 2 of 3",
                                            "3. Entry 3 of 3"}));
        // The not-found message comes first, and the report is still saved afterwards.
        QCOMPARE(main.recorder.messages,
                 (QStringList{"Oops! Data file not found /data/cat2.dat",
                              "Report saved to " + QDir::toNativeSeparators(reportPath())}));
    }

    void reportLeavesThePresentationAlone()
    {
        MainWindow main;
        // Shows category 6 on the main form, so there is a presentation state for the report to
        // leave alone.
        ControlsOf(*main.form).lblChoose_Click(6);
        const auto category = gCurrentCategory;
        const auto count = gCurrentCount;
        const auto line = gCurrentLine;
        const QString heading = gCurrentHeading;
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({1, 12});
        pressPrint();
        // The shown category, count, line and heading are as they were before the report.
        QCOMPARE(gCurrentCategory, category);
        QCOMPARE(gCurrentCount, count);
        QCOMPARE(gCurrentLine, line);
        QCOMPARE(gCurrentHeading, heading);
        // The cache is left on 12, the last of 1 and 12 in the walk, and not on the category being
        // shown.
        QCOMPARE(gLoadedCategory, std::int16_t(12));
    }

    // Many pages, empty lines and a line far wider than the page: every word
    // reaches the paper, and the wide line is wrapped rather than cut.
    void longReportPrintsOnSeveralPages()
    {
        QByteArray wide;
        // 60 words of about six to seven characters each make one line far wider than an A-size
        // page at 10 points.
        for (int w = 1; w <= 60; ++w)
            wide += "word" + QByteArray::number(w) + " ";
        wide += "end";
        MainWindow main([&wide](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            std::vector<QByteArray> entries;
            for (int k = 1; k <= 150; ++k)
                entries.push_back(k == 70 ? wide : "Line number " + QByteArray::number(k));
            app.writeCategory(3, "Many fortunes", entries);
        });
        QTemporaryDir out;
        PrintToPdf printer(out.filePath("report.pdf"));
        ControlsOf(*main.form).imgPrint_Click();
        Tick({3, 4});
        pressPrint();
        const QStringList lines = fixture::FileLines(reportPath());
        // 1 title line, 3 header lines and 150 entries for category 3, then 3 header lines and 4
        // entries for category 4: 161 lines.
        QCOMPARE(lines.size(), 1 + 3 + 150 + 3 + 4);
        verifyPrinted(lines, printer.path);
        QVERIFY(fixture::PdfPages(printer.path) >= 3);

        const QStringList printed = fixture::PdfText(printer.path).split(QLatin1Char('\n'));
        // "word1 " ends in a space so that it cannot match word10 to word19.
        const auto first = std::find_if(printed.begin(), printed.end(),
                                        [](const QString& l) { return l.contains(QStringLiteral("70. word1 ")); });
        const auto last = std::find_if(printed.begin(), printed.end(),
                                       [](const QString& l) { return l.contains(QStringLiteral("word60 end")); });
        QVERIFY(first != printed.end() && last != printed.end());
        // The line with the start of entry 70 must come before the line with its end, so the entry
        // went onto more than one printed line.
        QVERIFY2(last > first, "the wide line is spread over several printed lines");
    }

    void printingFailsWithoutAPrinter()
    {
        AppFolder app;
        const QString path = app.path() + QStringLiteral("/lines.txt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("one\r\n");
        }
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An output file inside a folder that does not exist makes printing fail even though the
        // text file is there.
        printer.setOutputFileName(app.path() + QStringLiteral("/no such folder/out.pdf"));
        QVERIFY(!PrintReportFile(path, printer));
        printer.setOutputFileName(app.path() + QStringLiteral("/out.pdf"));
        // With a good output path, a missing text file also makes printing fail.
        QVERIFY(!PrintReportFile(app.path() + QStringLiteral("/missing.txt"), printer));
        QVERIFY(PrintReportFile(path, printer));
        // Only when both paths are good does printing succeed, and the PDF then holds the file's
        // single line.
        QCOMPARE(fixture::PdfText(printer.outputFileName()).simplified(), QStringLiteral("one"));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
