// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frmabout.h"
#include "content/catalogue.h"
#include "support/cataloguetable.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/reportfixture.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using fixture::AppFolder;
using fixture::MainWindow;
using fixture::Tick;

namespace {

// Clicks a check box on its indicator, where a click always lands.
void clickBox(QCheckBox* box)
{
    // The point is six pixels in from the left edge and halfway down, so a box 20 pixels high is
    // clicked at (6, 10), whatever the caption's length.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Gathers the texts of count labels 1 to 35 in index order, so all 35 can be compared with one
// expected list, e.g. QStringList(35, QString()) once everything is cleared; the kAll label is
// checked on its own where it matters.
QStringList countTexts(frmPrint& dialog)
{
    QStringList texts;
    for (int i = 1; i <= 35; ++i)
        texts << ControlsOf(dialog).lblCount[std::size_t(i)]->text();
    return texts;
}

} // namespace

// Each private slot builds its own MainWindow, opens the print dialog through the main form's
// click handlers and reaches the dialog's widgets through ControlsOf to check captions, counts,
// ticks, focus and placement.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    // One row per mode: the search flag picks which main-form handler opens the dialog, and the
    // search layout is 600 units taller than the report layout (10195 against 9595).
    void opening_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("outerHeight");
        QTest::newRow("report mode") << false << "Select desired report" << "Print" << 9595;
        QTest::newRow("search mode") << true << "Select Search Catagory" << "Search" << 10195;
    }
    void opening()
    {
        QFETCH(bool, search);
        QFETCH(int, outerHeight);
        MainWindow main;
        // The main window is moved to (120, 80) and shown first, so the dialog's offset checked
        // below is measured from a point other than the origin.
        main.form->move(120, 80);
        main.form->show();
        // The text is put into the dialog's search box before the dialog is opened, so each mode
        // shows whether opening clears it.
        ControlsOf(PrintForm()).txtSearch->setText(QStringLiteral("left over"));
        // Which handler runs decides the mode; gSearchMode is then compared with the row's flag.
        search ? ControlsOf(*main.form).imgSniff_Click() : ControlsOf(*main.form).imgPrint_Click();

        frmPrint& dialog = PrintForm();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
        QTEST(ControlsOf(dialog).Label1->text(), "prompt");
        QTEST(ControlsOf(dialog).cmdPrint->text(), "action");
        QCOMPARE(ControlsOf(dialog).cmdCancel->text(), QStringLiteral("Return"));
        QCOMPARE(gSearchMode, search);
        QCOMPARE(dialog.pos(), main.form->pos() + QPoint(Px(7600), Px(3700)));
        // Client area: the outer height less the title bar and frame it allows for.
        QCOMPARE(dialog.size(), QSize(Px(5085), Px(outerHeight - 405)));
        QCOMPARE(ControlsOf(dialog).txtSearch->isVisible(), search);
        if (search) {
            // Opening in search mode empties the box, and the whole box must lie inside the
            // dialog's client rectangle, so none of it is cut off.
            QCOMPARE(ControlsOf(dialog).txtSearch->text(), QString());
            QVERIFY(dialog.rect().contains(ControlsOf(dialog).txtSearch->geometry()));
        } else {
            QCOMPARE(ControlsOf(dialog).txtSearch->text(), QStringLiteral("left over"));
        }
        // The buttons show in both modes.
        QVERIFY(dialog.rect().contains(ControlsOf(dialog).cmdPrint->geometry()));
        QVERIFY(dialog.rect().contains(ControlsOf(dialog).cmdCancel->geometry()));
    }

    // Each category's box carries its report caption.
    void boxCaptions_data() { fixture::AddCatalogueRows(); }
    // Rows come from fixture::AddCatalogueRows, which provides the index column fetched here and
    // the report column compared with the box's caption.
    void boxCaptions()
    {
        QFETCH(int, index);
        MainWindow main;
        ControlsOf(*main.form).imgPrint_Click();
        QTEST(ControlsOf(PrintForm()).chkItem[std::size_t(index)]->text(), "report");
    }

    // Visible boxes are sorted by their y position and then checked for case-insensitive
    // alphabetical order, so the test checks the order on screen, not the order of the indices.
    void rowsInAlphabeticalOrderOfCaption()
    {
        MainWindow main;
        ControlsOf(*main.form).imgPrint_Click();
        frmPrint& dialog = PrintForm();
        QList<QCheckBox*> rows;
        for (int i = 1; i <= 35; ++i) {
            QCheckBox* box = ControlsOf(dialog).chkItem[std::size_t(i)];
            // isVisibleTo is relative to the dialog, so the answer does not depend on whether the
            // dialog is on screen; a box shows exactly when its category is stored.
            QCOMPARE(box->isVisibleTo(&dialog), IsStoredCategory(i));
            if (IsStoredCategory(i))
                rows << box;
        }
        std::sort(rows.begin(), rows.end(), [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
        // 33 of the 35 boxes are shown; the two hidden ones are 29 and 30, whose captions are
        // checked at the end.
        QCOMPARE(rows.size(), 33);
        QCOMPARE(rows.first()->text(), QStringLiteral("Auto Acronyms"));
        QCOMPARE(rows.last()->text(), QStringLiteral("Zarvo-ism"));
        for (int r = 1; r < rows.size(); ++r) {
            // Comparing with strictly less than zero also rules out two rows with the same
            // caption; the message names the caption where the order breaks.
            QVERIFY2(rows[r - 1]->text().compare(rows[r]->text(), Qt::CaseInsensitive) < 0, qPrintable(rows[r]->text()));
            QVERIFY(rows[r]->y() > rows[r - 1]->y());
        }
        // Only the first row's whole geometry is fixed; later rows are checked by their order and
        // by the last row's y, which bounds the list from below.
        QCOMPARE(rows.first()->geometry(), ToPixels({1995, 460, 1845, 255}));
        // No caption is cut off.
        for (const QCheckBox* box : rows)
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
        QCOMPARE(rows.last()->y(), Px(8060));
        // Each count label shares its box's row.
        for (int i = 1; i <= 35; ++i)
            if (IsStoredCategory(i))
                QCOMPARE(ControlsOf(dialog).lblCount[std::size_t(i)]->y(), ControlsOf(dialog).chkItem[std::size_t(i)]->y());
        // The hidden boxes still carry their captions, although they are never shown.
        QCOMPARE(ControlsOf(dialog).chkItem[29]->text(), QStringLiteral("Corp BS"));
        QCOMPARE(ControlsOf(dialog).chkItem[30]->text(), QStringLiteral("Quillorys"));
        QCOMPARE(ControlsOf(dialog).chkItem[frmPrint::kAll]->text(), QStringLiteral("All"));
    }

    // Category 9 is rewritten with 100 entries and gives 104, four more than its entries, in line
    // with 1 giving 5 and 35 giving 39; the deleted file 7, the two generated categories and
    // out-of-range indices (0, 36, -3, 50) give zero.
    void categoryCount_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::newRow("jokes") << 1 << 5;
        QTest::newRow("a hundred entries") << 9 << 104;
        QTest::newRow("poop") << 35 << 39;
        QTest::newRow("missing file: empty About label") << 7 << 0;
        QTest::newRow("corporate") << 29 << 0;
        QTest::newRow("quillory") << 30 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("past the end") << 36 << 0;
        QTest::newRow("negative") << -3 << 0;
        QTest::newRow("all") << 50 << 0;
    }
    void categoryCount()
    {
        QFETCH(int, index);
        // The callback writes every category and then replaces category 9 and deletes category 7's
        // file, so the counts below come from this altered data folder.
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            app.writeCategory(9, "Daffy", std::vector<QByteArray>(100, "entry"));
            QFile::remove(app.dataFile(7));
        });
        // Each row's index, including -3 and 50, fits in std::int16_t, so the narrowing keeps its
        // value.
        QTEST(int(CategoryCount(std::int16_t(index))), "count");
    }

    // The dialog reads the About window, not the data files.
    void countComesFromTheAboutLabel()
    {
        MainWindow main;
        // The About label is overwritten before the dialog opens; ticking box 4 then shows that
        // text, 321, instead of a count read from disk.
        ControlsOf(AboutForm()).lblCount[4]->setText(QStringLiteral("321"));
        ControlsOf(*main.form).imgPrint_Click();
        clickBox(ControlsOf(PrintForm()).chkItem[4]);
        QCOMPARE(ControlsOf(PrintForm()).lblCount[4]->text(), QStringLiteral("321"));
    }

    // Category 12's count is 16 (index plus four); unticking empties its label, and the All label
    // stays empty throughout.
    void tickShowsAndClearEmpties()
    {
        MainWindow main;
        ControlsOf(*main.form).imgPrint_Click();
        frmPrint& dialog = PrintForm();
        clickBox(ControlsOf(dialog).chkItem[12]);
        QVERIFY(ControlsOf(dialog).chkItem[12]->isChecked());
        QCOMPARE(ControlsOf(dialog).lblCount[12]->text(), QStringLiteral("16"));
        clickBox(ControlsOf(dialog).chkItem[12]);
        QVERIFY(!ControlsOf(dialog).chkItem[12]->isChecked());
        QCOMPARE(ControlsOf(dialog).lblCount[12]->text(), QString());
        QCOMPARE(ControlsOf(dialog).lblCount[frmPrint::kAll]->text(), QString());
    }

    void allTicksAndClearsEveryBox()
    {
        MainWindow main;
        ControlsOf(*main.form).imgPrint_Click();
        frmPrint& dialog = PrintForm();
        // A box ticked before "All" keeps its label: ticking "All" does not change it.
        clickBox(ControlsOf(dialog).chkItem[3]);
        ControlsOf(AboutForm()).lblCount[3]->setText(QStringLiteral("999"));
        clickBox(ControlsOf(dialog).chkItem[frmPrint::kAll]);
        QStringList expected;
        for (int i = 1; i <= 35; ++i) {
            QVERIFY(ControlsOf(dialog).chkItem[std::size_t(i)]->isChecked());
            // Expected labels: 7 for box 3, index plus four for every other stored category (box
            // 10 reads 14), and "0" for the two hidden categories.
            expected << (i == 3 ? QStringLiteral("7") : IsStoredCategory(i) ? QString::number(i + 4) : QStringLiteral("0"));
        }
        QCOMPARE(countTexts(dialog), expected);
        QCOMPARE(ControlsOf(dialog).lblCount[frmPrint::kAll]->text(), QString());
        // The hidden members are ticked but never seen.
        for (const int i : {29, 30}) {
            QVERIFY(!ControlsOf(dialog).chkItem[std::size_t(i)]->isVisibleTo(&dialog));
            QVERIFY(!ControlsOf(dialog).lblCount[std::size_t(i)]->isVisibleTo(&dialog));
        }

        // A second click on All unticks every numbered box and empties all 35 labels, box 3's
        // included.
        clickBox(ControlsOf(dialog).chkItem[frmPrint::kAll]);
        for (int i = 1; i <= 35; ++i)
            QVERIFY(!ControlsOf(dialog).chkItem[std::size_t(i)]->isChecked());
        QCOMPARE(countTexts(dialog), QStringList(35, QString()));
    }

    void returnClearsAndHides_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Return") << false;
        QTest::newRow("close button") << true;
    }
    // The Return button and the window's close run the same clearing: every numbered box is
    // unticked and its label emptied and search mode ends, while the All box stays ticked and the
    // search text is kept.
    void returnClearsAndHides()
    {
        QFETCH(bool, closeButton);
        MainWindow main;
        ControlsOf(*main.form).imgSniff_Click();
        frmPrint& dialog = PrintForm();
        // Ticking All first leaves ticks and labels in place for the closing to clear.
        clickBox(ControlsOf(dialog).chkItem[frmPrint::kAll]);
        ControlsOf(dialog).txtSearch->setText(QStringLiteral("kept"));
        if (closeButton)
            dialog.close();
        else
            QTest::mouseClick(ControlsOf(dialog).cmdCancel, Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        QVERIFY(!gSearchMode);
        for (int i = 1; i <= 35; ++i)
            QVERIFY(!ControlsOf(dialog).chkItem[std::size_t(i)]->isChecked());
        QCOMPARE(countTexts(dialog), QStringList(35, QString()));
        QVERIFY(ControlsOf(dialog).chkItem[frmPrint::kAll]->isChecked());
        QCOMPARE(ControlsOf(dialog).txtSearch->text(), QStringLiteral("kept"));

        // Opened again: the boxes are clear, "All" is as it was.
        ControlsOf(*main.form).imgPrint_Click();
        QVERIFY(dialog.isVisible());
        QVERIFY(!ControlsOf(dialog).chkItem[1]->isChecked());
        QVERIFY(ControlsOf(dialog).chkItem[frmPrint::kAll]->isChecked());
    }

    // Switching mode while the dialog is open keeps ticks and labels, moves the dialog with the
    // main window, empties the search box on entering search mode and keeps its typed text on
    // returning to report mode, where the box is hidden.
    void modeSwitchesKeepTheTicks()
    {
        MainWindow main;
        ControlsOf(*main.form).imgPrint_Click();
        frmPrint& dialog = PrintForm();
        clickBox(ControlsOf(dialog).chkItem[5]);
        clickBox(ControlsOf(dialog).chkItem[20]);

        main.form->move(main.form->pos() + QPoint(30, 40));
        ControlsOf(*main.form).imgSniff_Click();
        QVERIFY(gSearchMode);
        QCOMPARE(dialog.pos(), main.form->pos() + QPoint(Px(7600), Px(3700)));
        QVERIFY(ControlsOf(dialog).chkItem[5]->isChecked() && ControlsOf(dialog).chkItem[20]->isChecked());
        // Box 5's count is 9, index plus four, and it survives the switch.
        QCOMPARE(ControlsOf(dialog).lblCount[5]->text(), QStringLiteral("9"));
        QCOMPARE(ControlsOf(dialog).txtSearch->text(), QString());
        QTest::keyClicks(ControlsOf(dialog).txtSearch, QStringLiteral("limerick"));

        ControlsOf(*main.form).imgPrint_Click();
        QVERIFY(!gSearchMode);
        QCOMPARE(ControlsOf(dialog).cmdPrint->text(), QStringLiteral("Print"));
        QVERIFY(ControlsOf(dialog).chkItem[5]->isChecked() && ControlsOf(dialog).chkItem[20]->isChecked());
        QCOMPARE(ControlsOf(dialog).lblCount[20]->text(), QStringLiteral("24"));
        QCOMPARE(ControlsOf(dialog).txtSearch->text(), QStringLiteral("limerick"));
        QVERIFY(!ControlsOf(dialog).txtSearch->isVisible());
    }

    // In search mode both ticking and unticking a box move the focus to the search box, wherever
    // it was before.
    void searchModeClickFocusesTheSearchBox()
    {
        MainWindow main;
        ControlsOf(*main.form).imgSniff_Click();
        frmPrint& dialog = PrintForm();
        ControlsOf(dialog).cmdCancel->setFocus();
        clickBox(ControlsOf(dialog).chkItem[8]);
        QCOMPARE(dialog.focusWidget(), ControlsOf(dialog).txtSearch);
        ControlsOf(dialog).cmdCancel->setFocus();
        clickBox(ControlsOf(dialog).chkItem[8]); // clearing a box moves the focus as well
        QCOMPARE(dialog.focusWidget(), ControlsOf(dialog).txtSearch);

        // In report mode the handler leaves the focus where it is.
        ControlsOf(*main.form).imgPrint_Click();
        ControlsOf(dialog).cmdCancel->setFocus();
        // setChecked is used instead of a click, so no mouse press can move the focus; the label
        // reading 12 shows the handler ran, and the focus stays on Return.
        ControlsOf(dialog).chkItem[8]->setChecked(true);
        QCOMPARE(ControlsOf(dialog).lblCount[8]->text(), QStringLiteral("12"));
        QCOMPARE(dialog.focusWidget(), ControlsOf(dialog).cmdCancel);
    }

    // Return in the search box runs the search over the ticked category 2 and opens the search
    // window without closing the dialog.
    void enterInTheSearchBoxSearches()
    {
        MainWindow main;
        ControlsOf(*main.form).imgSniff_Click();
        frmPrint& dialog = PrintForm();
        clickBox(ControlsOf(dialog).chkItem[2]);
        QTest::keyClicks(ControlsOf(dialog).txtSearch, QStringLiteral("ENTRY 2"));
        QCOMPARE(ControlsOf(dialog).txtSearch->text(), QStringLiteral("ENTRY 2"));
        QVERIFY(!SearchForm().isVisible());
        QTest::keyClick(ControlsOf(dialog).txtSearch, Qt::Key_Return);
        // "ENTRY 2" in capitals finds "Entry 2 of 2", so the match ignores case here.
        QCOMPARE(fixture::ResultLines(), (QStringList{"Heading 2-", "6 - Entry 2 of 2"}));
        QVERIFY(SearchForm().isVisible());
        // Enter is not typed into the box; the dialog stays open with its ticks.
        QCOMPARE(ControlsOf(dialog).txtSearch->text(), QStringLiteral("ENTRY 2"));
        QVERIFY(dialog.isVisible() && ControlsOf(dialog).chkItem[2]->isChecked());
        // Key_Enter searches as well; the result list then holds 4 lines, two for each search.
        QTest::keyClick(ControlsOf(dialog).txtSearch, Qt::Key_Enter);
        QCOMPARE(fixture::ResultLines().size(), 4);
    }
};

// Creates the application object needed for widgets and runs every private slot in order.
QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
