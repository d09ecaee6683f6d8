// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms.h"
#include "about/frmabout.h"
#include "content/catalogue.h"
#include "support/controls.h"
#include "support/mainfixture.h"

#include <QtTest>

using fixture::AppFolder;
using fixture::MainWindow;

// Tests of the About window as the fixture program leaves it: which count each row shows, where
// captions and counts sit, the total over the categories, how a title click places and refreshes
// the window, and which clicks hide it. Each test builds its own MainWindow before it reads
// AboutForm().
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a count label's object name with the caption expected on the same row and the
    // count it must show. Under the fixture, category i counts i + 4. So "Devils Dictionary:" with
    // 11 is category 7, and "Dad Jokes:" with 31 is category 27. The two starred captions expect
    // fixed text instead.
    void rowsShowTheirCategories_data()
    {
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("count");
        QTest::newRow("devils dictionary") << "lblOstrel" << "Devils Dictionary:" << "11";
        QTest::newRow("wendlows") << "lblWendlows" << "Wendlows:" << "14";
        QTest::newRow("tech terms") << "lblTechTerms" << "Tech Terms:" << "15";
        QTest::newRow("dad jokes") << "lblDads" << "Dad Jokes:" << "31";
        QTest::newRow("dalvern") << "lblDalverns" << "Dalvern:" << "28";
        QTest::newRow("pellquist") << "lblPellquist" << "Pellquist:" << "27";
        QTest::newRow("insults") << "lblInsults" << "Insults:" << "32";
        QTest::newRow("poop") << "lblPoop" << "Poop Word" << "39";
        // The figure is compared as text, separators included, so the label's formatting is part
        // of what is checked.
        QTest::newRow("corporate") << "lblCorpBS" << "*Corporate BS:" << "1,019,454,315";
        QTest::newRow("quillory") << "lblQuillory" << "*Quillorys:" << "19600";
    }
    // The count label is found by object name, but its caption only by position: another
    // ClickLabel with the same y and the expected text. If one label of a row moves without the
    // other, this test fails even when both texts are right.
    void rowsShowTheirCategories()
    {
        QFETCH(QString, countLabel);
        QFETCH(QString, caption);
        QFETCH(QString, count);
        MainWindow main;
        frmAbout& about = AboutForm();
        auto* label = about.findChild<ClickLabel*>(countLabel);
        QVERIFY(label);
        QCOMPARE(label->text(), count);
        // The caption is the label on the same row.
        const auto captions = about.findChildren<ClickLabel*>();
        // The count label itself is skipped, so its own text can never stand in for the caption.
        // The y values must be equal, not merely close.
        const auto row = std::find_if(captions.begin(), captions.end(), [&](ClickLabel* c) {
            return c != label && c->y() == label->y() && c->text() == caption;
        });
        // The caption goes into the failure message, so a failure names the row whose caption was
        // not found beside its count.
        QVERIFY2(row != captions.end(), qPrintable(caption));
    }

    // Every row from top to bottom: its caption (with the caption's control
    // index) and its count label on the same line, and what the count label
    // shows over the fixture collection (category i has the count value i + 4).
    void rows_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("captionIndex");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("shows");
        // The expected count for category i under the fixture: category(34) gives "38".
        const auto category = [](int i) { return QString::number(i + 4); };
        // Names each row after its caption, so a failing row reports the caption it concerns.
        const auto row = [](int top, const char* caption, int index, const char* countLabel, const QString& shows) {
            QTest::newRow(caption) << top << QString::fromLatin1(caption) << index << QString::fromLatin1(countLabel)
                                   << shows;
        };
        row(1920, "Auto Acronyms:", 34, "lblAutoAcronyms", category(34));
        row(2270, "Blondes:", 20, "lblBlondes", category(20));
        row(2620, "Brackendon:", 22, "lblBrackendon", category(22));
        row(2970, "Mandralo:", 2, "lblMandralo", category(2));
        // The starred rows expect fixed figures that do not follow the fixture's i + 4 rule.
        row(3320, "*Corporate BS:", 30, "lblCorpBS", QStringLiteral("1,019,454,315"));
        // On some rows the caption index and the category differ. The Dad Jokes caption is
        // Label1[28], but its count is category 27's. Pellquist (0, 23), Insults (27, 28) and
        // Dalvern (23, 24) differ in the same way. The index picks the control; the category picks
        // the expected value.
        row(3650, "Dad Jokes:", 28, "lblDads", category(27));
        row(4000, "Daffynitions:", 9, "lblDaffys", category(9));
        row(4350, "Demotivators:", 33, "lblDemotes", category(33));
        row(4680, "Devils Dictionary:", 7, "lblOstrel", category(7));
        row(5000, "Fortunes:", 3, "lblFortunes", category(3));
        row(5350, "Pellquist:", 0, "lblPellquist", category(23));
        row(5700, "Tovicks:", 13, "lblTovicks", category(13));
        row(6050, "Hepsters:", 26, "lblHepsters", category(26));
        row(6400, "Insults:", 27, "lblInsults", category(28));
        row(6750, "Jokes:", 1, "lblJokes", category(1));
        row(7100, "Kids Jokes:", 21, "lblKids", category(21));
        row(7450, "Limericks:", 5, "lblLimericks", category(5));
        row(7800, "Movie Quotes:", 25, "lblMovies", category(25));
        row(8150, "Murphys Laws:", 4, "lblMurphys", category(4));
        row(8500, "No Arms/Legs:", 16, "lblArmsLegs", category(16));
        row(8850, "Poop Word", 35, "lblPoop", category(35));
        row(9200, "Puns:", 12, "lblPuns", category(12));
        row(9550, "Quotes:", 31, "lblQuotes", category(31));
        row(9900, "Real Programmers:", 15, "lblRP", category(15));
        row(10250, "Riddles:", 17, "lblRiddles", category(17));
        row(10600, "Wendlows:", 10, "lblWendlows", category(10));
        row(10950, "*Quillorys:", 29, "lblQuillory", QStringLiteral("19600"));
        row(11300, "Sniglets:", 8, "lblSniglets", category(8));
        row(11650, "Star Trek:", 6, "lblTrek", category(6));
        row(12000, "Dalvern:", 23, "lblDalverns", category(24));
        row(12350, "Tech Terms:", 11, "lblTechTerms", category(11));
        row(12700, "To Be a Man:", 14, "lblAMan", category(14));
        row(13050, "Tom Swifties:", 18, "lblSwifties", category(18));
        row(13400, "Zarvo-isms:", 19, "lblZarvos", category(19));
        row(13750, "YoMama:", 32, "lblYoMama", category(32));
        // Label1[24] is the Total caption, and its count is the fixture's own sum, so a change to
        // the fixture data needs no edit here.
        row(14100, "Total:", 24, "lblTotal", QString::number(MainWindow::fixtureTotal()));
    }
    // Checks each row three ways. The caption control at captionIndex must hold the caption. Both
    // labels must sit at the row's top after Px converts the coordinate. The count label must show
    // the expected text.
    void rows()
    {
        QFETCH(int, top);
        QFETCH(QString, caption);
        QFETCH(int, captionIndex);
        QFETCH(QString, countLabel);
        MainWindow main;
        frmAbout& about = AboutForm();
        ClickLabel* captionLabel = ControlsOf(about).Label1[std::size_t(captionIndex)];
        QVERIFY(captionLabel);
        QCOMPARE(captionLabel->text(), caption);
        // Only the Brackendon caption starts at 1920; every other caption starts at 1900.
        const int captionLeft = caption == QLatin1String("Brackendon:") ? 1920 : 1900;
        QCOMPARE(captionLabel->pos(), QPoint(Px(captionLeft), Px(top)));
        auto* count = about.findChild<ClickLabel*>(countLabel);
        QVERIFY(count);
        // Only the lblCorpBS count starts at 3800; the other counts start at 4300.
        const int countLeft = countLabel == QLatin1String("lblCorpBS") ? 3800 : 4300;
        QCOMPARE(count->pos(), QPoint(Px(countLeft), Px(top)));
        // QTEST reads the expected text from the row's "shows" column.
        QTEST(count->text(), "shows");
    }

    // The counts are filled in when the program starts, without About being opened. The total
    // label, the " (total)" suffix of the main window's title and the heading with the version are
    // all set while About stays hidden.
    void totalLeavesOutTheGeneratedCategories()
    {
        MainWindow main;
        const int total = MainWindow::fixtureTotal();
        QCOMPARE(ControlsOf(AboutForm()).lblTotal->text(), QString::number(total));
        // A total of 100, for example, would have to end the title with " (100)".
        QVERIFY(main.form->windowTitle().endsWith(QStringLiteral(" (%1)").arg(total)));
        QCOMPARE(ControlsOf(AboutForm()).lblHeading->text(), QStringLiteral("Jestorama " JESTORAMA_VERSION));
        QVERIFY(AboutForm().isHidden());
    }

    // Category 7's data file is deleted before startup. The program must then report exactly one
    // message, leave that row's count empty, and total the rest as fixtureTotal(7) gives it.
    void missingCategoryShowsNoCount()
    {
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            QFile::remove(app.dataFile(7));
        });
        // The whole list of recorded messages is compared, so any extra message also fails the
        // test.
        QCOMPARE(main.recorder.messages, QStringList{"Oops! Data file not found /data/cat7.dat"});
        QCOMPARE(ControlsOf(AboutForm()).lblCount[7]->text(), QString());
        QCOMPARE(ControlsOf(AboutForm()).lblTotal->text(), QString::number(MainWindow::fixtureTotal(7)));
    }

    // Gives every stored category 3000 entries, so the sum passes what a 16-bit integer can hold.
    // The expected 33 categories at 3004 each make 99,132, above 65,535.
    void totalBeyondSixteenBitsIsTheTrueSum()
    {
        MainWindow main([](const AppFolder& app) {
            // Only categories that IsStoredCategory accepts get a data file written.
            for (int i = 1; i <= 35; ++i)
                if (IsStoredCategory(i))
                    app.writeLines(i, fixture::CategoryLines("H", std::vector<QByteArray>(3000, "x")));
        });
        QCOMPARE(ControlsOf(AboutForm()).lblTotal->text(), QString::number(33 * 3004));
    }

    // Both title labels, Label1 first and then Label2, open About. Each click places it at a fixed
    // offset from the main window: 6800 across and 200 up, in the units Px converts. The second
    // click places it again from the main window's new position.
    void titleClickShowsAndRefreshes()
    {
        MainWindow main;
        frmMain& f = *main.form;
        // High enough on the test screen that the About window, 1079 pixels
        // tall, fits below its place; the screen's edge would move it otherwise.
        f.move(200, 100);
        f.show();
        QTest::mouseClick(ControlsOf(f).Label1, Qt::LeftButton);
        frmAbout& about = AboutForm();
        QVERIFY(about.isVisible());
        QCOMPARE(about.pos(), f.pos() + QPoint(Px(6800), -Px(200)));
        const QString caption = f.windowTitle();
        const QString total = ControlsOf(about).lblTotal->text();

        // A second click refreshes: the same counts, one heading, the caption untouched.
        f.move(260, 120);
        // The main window moved after the first click, so the position check below passes only if
        // this click places About afresh.
        QTest::mouseClick(ControlsOf(f).Label2, Qt::LeftButton);
        QCOMPARE(ControlsOf(about).lblTotal->text(), total);
        QCOMPARE(ControlsOf(about).lblHeading->text(), QStringLiteral("Jestorama " JESTORAMA_VERSION));
        // The refresh must leave the title as it was, with its total suffix not added a second
        // time.
        QCOMPARE(f.windowTitle(), caption);
        QCOMPARE(about.pos(), f.pos() + QPoint(Px(6800), -Px(200)));
    }

    // Placed by its rule where that leaves the screen, the About window moves
    // the least distance that brings it back: straight up, here.
    void placeOffTheScreenMovesInside()
    {
        MainWindow main;
        frmMain& f = *main.form;
        // This is lower on the screen than in titleClickShowsAndRefreshes, so About's placing rule
        // would put its foot past the available area.
        f.move(200, 300);
        f.show();
        QTest::mouseClick(ControlsOf(f).Label1, Qt::LeftButton);
        frmAbout& about = AboutForm();
        QVERIFY(about.isVisible());
        const QRect area = about.screen()->availableGeometry();
        // The frame's foot lands exactly on the area's foot, so it moved up no further than
        // needed, and x keeps the rule's offset.
        QCOMPARE(about.frameGeometry().bottom(), area.bottom());
        QCOMPARE(about.pos().x(), f.pos().x() + Px(6800));
    }

    // The licence line sits in the free strip at the window's foot: below the
    // support line, inside the window, its text whole on one line.
    void licenceLineAtTheFoot()
    {
        MainWindow main;
        frmAbout& about = AboutForm();
        const ClickLabel* licence = ControlsOf(about).lblLicence;
        QVERIFY(licence);
        QVERIFY(licence->text().contains(QLatin1String("GPL-3.0-or-later")));
        QVERIFY(licence->text().contains(QLatin1String("CC-BY-SA-4.0")));
        QVERIFY(licence->toolTip().contains(QLatin1String("The Jestorama developers")));
        QVERIFY(licence->y() >= ControlsOf(about).lblSupport->geometry().bottom());
        QVERIFY(about.rect().contains(licence->geometry()));
        // Width and height are measured with the label's own font metrics, so text wider than the
        // label, which would be clipped or wrapped, fails.
        QVERIFY(licence->fontMetrics().horizontalAdvance(licence->text()) <= licence->width());
        QVERIFY(licence->fontMetrics().height() <= licence->height());
    }

    // Clicks on a count label or on the heading leave About open. A click on a row caption or on
    // the background picture hides it. Label1_Click reopens it between the two hiding clicks.
    void clicksThatHide()
    {
        MainWindow main;
        main.form->show();
        frmAbout& about = AboutForm();
        // The slot is called directly, with no mouse event on the main window.
        ControlsOf(*main.form).Label1_Click();
        QTest::mouseClick(ControlsOf(about).lblTotal, Qt::LeftButton); // a count label: stays open
        QVERIFY(about.isVisible());
        QTest::mouseClick(ControlsOf(about).lblHeading, Qt::LeftButton);
        QVERIFY(about.isVisible());
        QTest::mouseClick(ControlsOf(about).Label1[1], Qt::LeftButton); // a row caption hides it
        QVERIFY(!about.isVisible());
        ControlsOf(*main.form).Label1_Click();
        // The point (5, 1150) lies low on the picture, away from the labels, so the click lands on
        // the background itself.
        QTest::mouseClick(ControlsOf(about).imgAbout, Qt::LeftButton, {}, QPoint(5, 1150)); // the background
        QVERIFY(!about.isVisible());
    }
};

// QTEST_MAIN supplies main() with the application object these widget tests need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
