// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"
#include "content/codepage.h"
#include "content/format.h"
#include "content/loader.h"
#include "kit/twips.h"
#include "result/frmresult.h"
#include "result/present.h"
#include "rules/searchpattern.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/presentfixture.h"
#include "support/reportfixture.h"

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QtTest>

using fixture::AppFolder;
using fixture::MainWindow;
using fixture::ResultLines;
using fixture::Tick;

namespace {

// Category 1 holds the dogs; 12 a pun or two; the rest as the main fixture has them.
void writeDogs(const AppFolder& app)
{
    MainWindow::writeEveryCategory(app);
    // Each entry covers one case: Dog in mixed case, dog inside UNDERDOG, a leading ~ that
    // openingAHit shows is withheld in kids mode, a literal <CR> that storedFormIsListed finds,
    // and three blanks in a row for awkwardSearchTexts.
    app.writeCategory(1, "Jokes", {"My Dog ate the homework", "A cat walks in", "~UNDERDOG wins again",
                                   "Knock knock<CR>Who is there?", "dog house rules", "wide   gap"});
    app.writeCategory(12, "Puns", {"Hot dog stand", "Dogma for cats"});
}

// Runs the dialog's search over the given boxes, as a click on "Search" does.
void search(MainWindow& main, std::initializer_list<int> boxes, const QString& text)
{
    // The sniff image opens the print dialog, where the category boxes and search text live, so
    // PrintForm() is fetched only after this click.
    ControlsOf(*main.form).imgSniff_Click();
    frmPrint& dialog = PrintForm();
    // Boxes 1 to 35 are cleared first, so boxes ticked by an earlier search in the same window add
    // no categories; chkItem is indexed from 1 here.
    for (int i = 1; i <= 35; ++i)
        ControlsOf(dialog).chkItem[std::size_t(i)]->setChecked(false);
    // The order of the ticked boxes does not set the order of the results;
    // walkOrderAcrossCategories pins down the order the search takes.
    Tick(boxes);
    // The search runs on the whole text as typed, blanks included; the click below starts it
    // through the button's own signal.
    ControlsOf(dialog).txtSearch->setText(text);
    QTest::mouseClick(ControlsOf(dialog).cmdPrint, Qt::LeftButton);
}

// Turns readable source text into Windows-1252 bytes, so headings and entries can be written with
// accents and a euro sign in their stored form.
QByteArray cp1252(const QString& text) { return *EncodeCp1252(text); }

} // namespace

// Runs the search from end to end. Each test builds a MainWindow over a written or cached app
// folder, then runs search() through the print dialog. It then checks the rows that ResultLines()
// reports, whether the result window is shown, and what messages were recorded. Results pile up
// across searches until the window is closed.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // The search goes over all entry lines of a category at once; hits must
    // be exactly the lines a line-by-line match accepts.
    void wholeCategoryAtOnce_data()
    {
        // This filler keeps a hit away from the far end of its line and of the whole run. It also
        // contains "x", which the many-hits row relies on.
        const QByteArray pad(37, 'x');
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<QList<int>>("hits"); // entry numbers, from 1
        QTest::newRow("at the very start") << "zeb" << QByteArrayList{"Zebra " + pad, pad, pad} << QList<int>{1};
        QTest::newRow("at the very end") << "end" << QByteArrayList{pad, pad, pad + " the END"} << QList<int>{3};
        QTest::newRow("one letter at the very end") << "d" << QByteArrayList{pad, pad + "d"} << QList<int>{2};
        QTest::newRow("one letter at the very start") << "D" << QByteArrayList{"d" + pad, pad} << QList<int>{1};
        QTest::newRow("whole run is the text") << "q" << QByteArrayList{"Q"} << QList<int>{1};
        // The entries are searched as one run, but a match must not straddle two entries, even
        // when the run puts c and d side by side.
        QTest::newRow("across the line break") << "cd" << QByteArrayList{pad + "c", "d" + pad} << QList<int>{};
        QTest::newRow("across the line break, short lines") << "cd" << QByteArrayList{"c", "d"} << QList<int>{};
        // A search text holding CR LF still cannot join the end of one entry to the start of the
        // next.
        QTest::newRow("text holding the line break") << "c\r\nd" << QByteArrayList{pad + "c", "d" + pad}
                                                      << QList<int>{};
        // A lone LF stored inside one entry is matched as part of that entry; entry 3 holds only
        // the c and is no hit.
        QTest::newRow("text holding a line break, stored lone LF")
            << "c\nd" << QByteArrayList{pad, "c\nd", pad + "c"} << QList<int>{2};
        QTest::newRow("text holding a lone CR, stored lone CR")
            << "\r" << QByteArrayList{pad, pad + "\r" + pad} << QList<int>{2};
        // Entries 1 and 3 hold 37 x's each, yet each is listed once; the empty entry and the "y"
        // entry are passed over.
        QTest::newRow("many hits in one line, listed once")
            << "x" << QByteArrayList{pad, "", pad, "y", "x"} << QList<int>{1, 3, 5};
        // Empty entries before a hit do not shift the numbering, and "words" counts because a hit
        // need not be a whole word.
        QTest::newRow("after empty lines") << "word" << QByteArrayList{"", "", "a WORD", "", "words"}
                                           << QList<int>{3, 5};
        // Case folding covers Windows-1252 letters beyond ASCII: both stored bytes of the letter
        // match, while a plain y does not.
        QTest::newRow("y with diaeresis both ways")
            << "ÿ" << QByteArrayList{pad + "\x9F", "\xFF" + pad, pad, "y" + pad} << QList<int>{1, 2};
        // The same rule for another letter: both of its cases match, and the unaccented s is no
        // hit.
        QTest::newRow("s with caron both ways")
            << "Š" << QByteArrayList{"\x9A", pad + "\x8A" + pad, "s"} << QList<int>{1, 2};
        // Text that only partly overlaps an entry, missing its first or last letter, is no hit.
        QTest::newRow("no hit") << "zumno" << QByteArrayList{pad, pad, "zumn", "umno"} << QList<int>{};
    }
    void wholeCategoryAtOnce()
    {
        QFETCH(QString, text);
        QFETCH(QByteArrayList, entries);
        QFETCH(QList<int>, hits);
        // Only category 1 gets this row's entries; the other categories keep what
        // writeEveryCategory wrote, but none of them is ticked.
        MainWindow main([&](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            app.writeCategory(1, "Jokes", std::vector<QByteArray>(entries.begin(), entries.end()));
        });
        search(main, {1}, text);
        // A ticked category always starts with its heading followed by a hyphen, even when no
        // entry hits.
        QStringList expected{"Jokes-"};
        for (const int hit : hits)
            expected << QString::number(hit + kFirstEntryLine - 1) + " - " + DecodeCp1252(entries[hit - 1]);
        QCOMPARE(ResultLines(), expected);
        // The same lines as matching them one at a time.
        const SearchPattern pattern(text);
        // SearchPattern matches one entry at a time; it must accept exactly the entries the
        // run-wide search listed.
        QList<int> oneByOne;
        for (int i = 0; i < entries.size(); ++i)
            if (pattern.matches(entries[i]))
                oneByOne << i + 1;
        QCOMPARE(oneByOne, hits);
        // The result window is shown only when at least one entry hit.
        QCOMPARE(SearchForm().isVisible(), !hits.isEmpty());
    }

    // Lines past the count value are left out of the run.
    void runEndsAtTheCountValue()
    {
        MainWindow main;
        fixture::CacheCategory(1, {fixture::Key(), "Short one", "6", "0", "1", "alpha", "beta", "gamma"});
        search(main, {1}, QStringLiteral("a"));
        QCOMPARE(ResultLines(), (QStringList{"Short one-", "5 - alpha", "6 - beta"}));
    }

    void caseFoldingFindsEveryDog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("dog") << "dog";
        QTest::newRow("DOG") << "DOG";
        QTest::newRow("DoG") << "DoG";
    }
    void caseFoldingFindsEveryDog()
    {
        QFETCH(QString, text);
        MainWindow main(writeDogs);
        search(main, {1}, text);
        // UNDERDOG counts as a hit for dog, and Hot dog stand is absent because category 12 is not
        // ticked.
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "5 - My Dog ate the homework", "7 - ~UNDERDOG wins again",
                                             "9 - dog house rules"}));
        QVERIFY(SearchForm().isVisible());
        // The result window shows the search text just as it was typed, in its own case.
        QCOMPARE(ControlsOf(SearchForm()).txtSearch->text(), text);
    }

    void categoryLinesOfCategoriesWithoutHits()
    {
        MainWindow main(writeDogs);
        // Box 12 is ticked before box 1, yet Jokes is listed first. Its heading line stays even
        // though it has no hit.
        search(main, {12, 1}, QStringLiteral("stand"));
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "Puns-", "5 - Hot dog stand"}));
        QVERIFY(SearchForm().isVisible());
    }

    void walkOrderAcrossCategories()
    {
        MainWindow main;
        // The blank at the end belongs to the text, so only an entry number that is followed by a
        // blank matches.
        search(main, {25, 26, 7, 8, 11}, QStringLiteral("entry 1 "));
        // The categories come in the fixed order shown here, which follows neither their numbers
        // nor the order they were ticked.
        QCOMPARE(ResultLines(), (QStringList{"Heading 11-", "5 - Entry 1 of 11", "Heading 8-", "5 - Entry 1 of 8",
                                             "Heading 7-", "5 - Entry 1 of 7", "Heading 26-", "5 - Entry 1 of 26",
                                             "Heading 25-", "5 - Entry 1 of 25"}));
    }

    void noHitsShowNothingButKeepTheirLines()
    {
        MainWindow main(writeDogs);
        // Old messages are dropped, so the check below sees only what this search recorded.
        main.recorder.messages.clear();
        search(main, {1, 12}, QStringLiteral("zebra"));
        QVERIFY(!SearchForm().isVisible());
        QVERIFY(main.recorder.messages.isEmpty());
        // With no hit the window stays hidden and no message appears, yet the heading lines are
        // kept in the list.
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "Puns-"}));

        // The next search that hits shows them above its own results.
        search(main, {12}, QStringLiteral("dogma"));
        QVERIFY(SearchForm().isVisible());
        // The two lines kept from the search without hits stay at the top, above the new results.
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "Puns-", "Puns-", "6 - Dogma for cats"}));

        // With the window open, a search without hits adds below at once.
        search(main, {1}, QStringLiteral("zebra"));
        QVERIFY(SearchForm().isVisible());
        // The first four lines are the ones from before; once the window is open, a search without
        // hits adds its heading line at once.
        QCOMPARE(ResultLines().mid(4), QStringList{"Jokes-"});
    }

    void listGrowsUntilReturn_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Return") << false;
        QTest::newRow("close button") << true;
    }
    void listGrowsUntilReturn()
    {
        QFETCH(bool, closeButton);
        MainWindow main(writeDogs);
        search(main, {1}, QStringLiteral("cat"));
        search(main, {12}, QStringLiteral("cat"));
        // The second search adds to the list without clearing it, even though it used the same
        // text.
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "6 - A cat walks in", "Puns-", "6 - Dogma for cats"}));

        frmSearch& results = SearchForm();
        if (closeButton)
            results.close();
        else
            QTest::mouseClick(ControlsOf(results).cmdCancel, Qt::LeftButton);
        QVERIFY(!results.isVisible());
        // Closing the window by either path empties the list it kept.
        QCOMPARE(ControlsOf(results).searchLines->rowCount(), 0);
        // The dialog is left as it was.
        QVERIFY(PrintForm().isVisible());
        // Closing the results does not leave search mode, and the print dialog stays open for the
        // next search.
        QVERIFY(gSearchMode);

        search(main, {12}, QStringLiteral("hot"));
        // The next search after closing starts a fresh list.
        QCOMPARE(ResultLines(), (QStringList{"Puns-", "5 - Hot dog stand"}));
    }

    void storedFormIsListed_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("kids mode") << "";
        QTest::newRow("full mode") << "/full";
    }
    void storedFormIsListed()
    {
        QFETCH(QString, commandLine);
        MainWindow main(writeDogs, commandLine);
        // The ~ and <CR> are searched in the stored text, in kids mode and full mode alike.
        search(main, {1}, QStringLiteral("~"));
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "7 - ~UNDERDOG wins again"}));
        search(main, {1}, QStringLiteral("<CR>"));
        // The first two lines come from the previous search, so only the lines after them are
        // compared.
        QCOMPARE(ResultLines().mid(2), (QStringList{"Jokes-", "8 - Knock knock<CR>Who is there?"}));
    }

    void awkwardSearchTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("shown");
        // Three blanks match only the entry that holds three blanks in a row; Puns is still listed
        // by its heading.
        QTest::newRow("blanks") << "   " << QStringList{"Jokes-", "10 - wide   gap", "Puns-"} << true;
        // A single blank hits every entry that has a blank in it, which here is all of them.
        QTest::newRow("one blank") << " " << QStringList{"Jokes-", "5 - My Dog ate the homework",
                                                          "6 - A cat walks in", "7 - ~UNDERDOG wins again",
                                                          "8 - Knock knock<CR>Who is there?", "9 - dog house rules",
                                                          "10 - wide   gap", "Puns-", "5 - Hot dog stand",
                                                          "6 - Dogma for cats"}
                                   << true;
        // A character that Windows-1252 cannot hold cannot match any entry. The heading lines are
        // still listed, the window stays hidden and no message appears.
        QTest::newRow("outside Windows-1252") << "dog☃" << QStringList{"Jokes-", "Puns-"} << false;
        QTest::newRow("emoji") << "🐶" << QStringList{"Jokes-", "Puns-"} << false;
        // An empty text lists nothing at all, not even the heading lines.
        QTest::newRow("empty: nothing at all") << "" << QStringList{} << false;
    }
    void awkwardSearchTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        MainWindow main(writeDogs);
        main.recorder.messages.clear();
        search(main, {1, 12}, text);
        QCOMPARE(ResultLines(), lines);
        QTEST(SearchForm().isVisible(), "shown");
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // A hit line far wider than the list is given a row as wide as its text,
    // whichever search added it, and the list scrolls sideways to its end;
    // after Return, short lines need no sideways scrolling again.
    void longHitLinesReadWhole_data()
    {
        QTest::addColumn<QByteArray>("entry"); // stored, 400 characters
        QTest::newRow("letters") << "needle " + QByteArray(393, 'x');
        QTest::newRow("wide letters") << "needle " + QByteArray(393, 'W');
        // The name gives the bytes: 7 bytes of "needle " plus 196 pairs plus "x" come to 400.
        QTest::newRow("accents and euro signs") << "needle " + QByteArray("\xe9\x80").repeated(196) + "x";
        // The phrase has 21 characters; 19 copies plus "!" come to 400.
        QTest::newRow("words and blanks") << QByteArray("needle in a haystack ").repeated(19) + "!";
    }
    void longHitLinesReadWhole()
    {
        QFETCH(QByteArray, entry);
        QCOMPARE(entry.size(), 400);
        MainWindow main([&entry](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            app.writeCategory(12, "Puns", {"a short needle", entry, "another short needle"});
        });
        // A first search in another category makes the long line arrive from a second search, so
        // the row must widen for lines added later.
        search(main, {4}, QStringLiteral("entry"));
        search(main, {12}, QStringLiteral("needle"));
        frmSearch& results = SearchForm();
        QListView& list = *ControlsOf(results).lstSearch;
        const QString text = QStringLiteral("6 - ") + DecodeCp1252(entry);
        const int row = int(ResultLines().indexOf(text));
        // Row 0 is a heading line, so a hit line always has a row above 0.
        QVERIFY(row > 0);
        // Lets the list lay out its rows before any geometry is read.
        QCoreApplication::processEvents();

        // The style cuts a row's text short to the room inside its margins.
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        // The room for text is the row width less this margin on each side; eliding to that room
        // must leave the text whole.
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        QCOMPARE(QFontMetrics(list.font()).elidedText(text, Qt::ElideRight, rect.width() - 2 * margin), text);
        // The short heading row is as wide as the long row, so every row in the list shares one
        // width.
        QCOMPARE(list.visualRect(list.model()->index(0, 0)).width(), rect.width());
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);
        // The scroll range plus the visible width reaches the right end of the widest row.
        QVERIFY(list.horizontalScrollBar()->maximum() + list.viewport()->width() >= rect.width());

        QTest::mouseClick(ControlsOf(results).cmdCancel, Qt::LeftButton);
        search(main, {12}, QStringLiteral("short"));
        QCoreApplication::processEvents();
        // After Return clears the list, short lines alone give no sideways scroll range.
        QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
    }

    // A double click or Enter on a hit presents that entry as a pick of its
    // category followed by its entry number typed into the number box does;
    // on a category line they do nothing.
    void openingAHit_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("enterKey");
        QTest::addColumn<QString>("line"); // the result line opened
        QTest::addColumn<QString>("heading"); // empty: nothing is presented
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("shown");
        QTest::newRow("double click on a hit")
            << "" << false << "6 - Dogma for cats" << "Puns" << "Puns 2 out of 6" << "Dogma for cats";
        QTest::newRow("Enter on a hit")
            << "" << true << "9 - dog house rules" << "Jokes" << "Jokes 5 out of 10" << "dog house rules";
        // The entry marked with ~ is opened, but in kids mode the apology is shown in place of its
        // text.
        QTest::newRow("an adult entry in kids mode") << "" << false << "7 - ~UNDERDOG wins again" << "Jokes"
                                                     << "Jokes 3 out of 10" << "Sorry you aren't old enough";
        // In full mode the same entry is shown without its leading ~.
        QTest::newRow("an adult entry in full mode") << "/full" << true << "7 - ~UNDERDOG wins again" << "Jokes"
                                                     << "Jokes 3 out of 10" << "UNDERDOG wins again";
        QTest::newRow("double click on a category line") << "" << false << "Puns-" << "" << "" << "";
        QTest::newRow("Enter on a category line") << "" << true << "Jokes-" << "" << "" << "";
    }
    void openingAHit()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, enterKey);
        QFETCH(QString, line);
        QFETCH(QString, heading);
        // The presentation state is reset here so an earlier test cannot leave a current category
        // behind; the category-line rows expect 0.
        fixture::ResetPresentationState();
        MainWindow main(
            [](const AppFolder& app) {
                writeDogs(app);
                fixture::WritePictures();
            },
            commandLine);
        search(main, {1, 12}, QStringLiteral("dog"));
        frmSearch& results = SearchForm();
        QVERIFY(results.isVisible());
        // The row of the opened line is its place in ResultLines(), which matches the model's row
        // order.
        const QModelIndex index = ControlsOf(results).searchLines->index(int(ResultLines().indexOf(line)), 0);
        QVERIFY(index.isValid());

        if (enterKey) {
            // The key reaches the list only if the window is active and the list has focus, so
            // both are set before the current row.
            results.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&results));
            ControlsOf(results).lstSearch->setFocus(Qt::OtherFocusReason);
            ControlsOf(results).lstSearch->setCurrentIndex(index);
            QTest::keyClick(results.windowHandle(), Qt::Key_Return);
        } else {
            QCoreApplication::processEvents(); // the list lays out its rows
            const QPoint at = ControlsOf(results).lstSearch->visualRect(index).center();
            // Makes sure the click point lands on the intended row before the double click is
            // sent.
            QCOMPARE(ControlsOf(results).lstSearch->indexAt(at), index);
            // As the window system delivers a double click.
            QTest::mouseDClick(results.windowHandle(), Qt::LeftButton, {},
                               ControlsOf(results).lstSearch->viewport()->mapTo(&results, at));
        }

        frmResult& result = ResultForm();
        // Opening a heading line presents nothing, and the current category stays at its reset
        // value.
        if (heading.isEmpty()) {
            QVERIFY(!result.isVisible());
            QCOMPARE(gCurrentCategory, std::int16_t(0));
            return;
        }
        QVERIFY(result.isVisible());
        QCOMPARE(ControlsOf(result).lblHeading->text(), heading);
        QTEST(ControlsOf(result).lblResult->text(), "shown");
        // The entry number counts as typed, but the number box is not left on show.
        QVERIFY(ControlsOf(result).txtEntry->isHidden());
        ControlsOf(result).imgLeft_Click();
        QTEST(ControlsOf(result).lblInfo->text(), "info");
        // The results stay for the next hit.
        QVERIFY(results.isVisible());
        // Jokes heading, its 3 dog hits, Puns heading and its 2 hits come to 7; opening a hit
        // removes none of them.
        QCOMPARE(ResultLines().size(), 7);
    }

    void nonAsciiLinesShowAsText()
    {
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            app.writeCategory(3, cp1252(QStringLiteral("Fortunes à la carte")),
                              {cp1252(QStringLiteral("Crème brûlée for 3 €")), "plain"});
        });
        // Capital accented letters fold to the stored lower case ones, and both heading and entry
        // are listed decoded.
        search(main, {3}, QStringLiteral("BRÛLÉE"));
        QCOMPARE(ResultLines(), (QStringList{"Fortunes à la carte-", "5 - Crème brûlée for 3 €"}));
    }

    void missingDataFileGivesAHyphenAlone()
    {
        MainWindow main(writeDogs);
        // The data file of category 12 is removed after the window is built, so only the search
        // meets the missing file.
        QVERIFY(QFile::remove(main.app.dataFile(12)));
        main.recorder.messages.clear();
        search(main, {1, 12}, QStringLiteral("cat"));
        // The failed category is listed as a hyphen alone, with no heading, after the hits of the
        // category that did load.
        QCOMPARE(ResultLines(), (QStringList{"Jokes-", "6 - A cat walks in", "-"}));
        QCOMPARE(main.recorder.messages, QStringList{"Oops! Data file not found /data/cat12.dat"});
        // The cache is still the last category that loaded.
        QCOMPARE(gLoadedCategory, std::int16_t(1));
    }

    // The loader never lets such a count through; a cache that says so anyway
    // is searched only as far as its lines go.
    void countBeyondTheStoredLines()
    {
        MainWindow main;
        fixture::CacheCategory(1, {fixture::Key(), "Short one", "900", "0", "1", "alpha", "beta"});
        search(main, {1}, QStringLiteral("a"));
        QCOMPARE(ResultLines(), (QStringList{"Short one-", "5 - alpha", "6 - beta"}));
    }

    void placement()
    {
        MainWindow main(writeDogs);
        main.form->move(100, 60);
        main.form->show();
        search(main, {1}, QStringLiteral("dog"));
        // The window is placed to the right of the main form by a fixed offset, at the print
        // dialog's height on screen.
        QCOMPARE(SearchForm().pos(), QPoint(main.form->pos().x() + Px(3800), PrintForm().pos().y()));
        QCOMPARE(SearchForm().windowTitle(), QStringLiteral("Search"));
        QCOMPARE(SearchForm().size(), QSize(Px(12585), Px(9030)));
        QCOMPARE(SearchForm().palette().color(QPalette::Window), QColor(192, 255, 255));
    }

    void searchLeavesThePresentationAlone()
    {
        MainWindow main(writeDogs);
        // Choosing an entry sets the current category, line and heading that the search must then
        // leave untouched.
        ControlsOf(*main.form).lblChoose_Click(6);
        const auto category = gCurrentCategory;
        const auto line = gCurrentLine;
        const QString heading = gCurrentHeading;
        search(main, {1, 12}, QStringLiteral("dog"));
        QCOMPARE(gCurrentCategory, category);
        QCOMPARE(gCurrentLine, line);
        QCOMPARE(gCurrentHeading, heading);
        // Only the loaded cache changes; it ends on 12 because 12 is searched after 1.
        QCOMPARE(gLoadedCategory, std::int16_t(12));
    }

    // 33 categories of 32,763 entries, every one a hit: a million lines in a
    // list that holds them as bytes and shows them on demand.
    void everyEntryOfAFullCollection()
    {
        MainWindow main([](const AppFolder& app) {
            for (int i = 1; i <= 35; ++i) {
                // Categories that are not stored are skipped, leaving 33 of the 35.
                if (!IsStoredCategory(i))
                    continue;
                std::vector<QByteArray> entries;
                entries.reserve(32763);
                for (int k = 1; k <= 32763; ++k)
                    entries.push_back("Entry " + QByteArray::number(k) + " of cat " + QByteArray::number(i));
                app.writeCategory(i, "Heading " + QByteArray::number(i), entries);
            }
        });
        ControlsOf(*main.form).imgSniff_Click();
        // kAll ticks every box at once, rather than ticking the categories one by one.
        Tick({frmPrint::kAll});
        ControlsOf(PrintForm()).txtSearch->setText(QStringLiteral("ENTRY"));
        QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);

        const SearchResultModel& model = *ControlsOf(SearchForm()).searchLines;
        // Each category gives one heading row plus 32763 hits: 33 × 32764 = 1,081,212 rows.
        QCOMPARE(model.rowCount(), 33 * (1 + 32763));
        QCOMPARE(model.text(0), QStringLiteral("Heading 1-"));
        QCOMPARE(model.text(1), QStringLiteral("5 - Entry 1 of cat 1"));
        QCOMPARE(model.text(32763), QStringLiteral("32767 - Entry 32763 of cat 1"));
        QCOMPARE(model.text(32764), QStringLiteral("Heading 2-"));
        QCOMPARE(model.text(model.rowCount() - 1), QStringLiteral("32767 - Entry 32763 of cat 35"));

        QListView& list = *ControlsOf(SearchForm()).lstSearch;
        // Uniform item sizes let the view take one row's height for all of them instead of
        // measuring a million rows.
        QVERIFY(list.uniformItemSizes());
        QCOMPARE(list.model(), static_cast<const QAbstractItemModel*>(&model));
        QVERIFY(SearchForm().isVisible());
        list.scrollToBottom();
        QCoreApplication::processEvents();
        // After scrolling to the bottom, the row at the lower edge of the view is the last row of
        // the model.
        QCOMPARE(list.indexAt(QPoint(5, list.viewport()->height() - 5)).row(), model.rowCount() - 1);
        QTest::mouseClick(ControlsOf(SearchForm()).cmdCancel, Qt::LeftButton);
        // Cancel empties the model, dropping all of its million rows.
        QCOMPARE(model.rowCount(), 0);
    }
};

// Builds the Qt application and runs each private slot, and each _data row, as a test.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
