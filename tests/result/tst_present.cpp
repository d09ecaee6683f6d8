// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Presenting an entry: the direct pick and the end-of-spin setting, the
// content mode, the entry parts, placement and the failure rules.
#include "about/frmabout.h"
#include "content/entry.h"
#include "content/loader.h"
#include "generators/corporatebs.h"
#include "generators/quillory.h"
#include "support/controls.h"
#include "support/presentfixture.h"

#include <QtTest>

using fixture::EntryText;
using fixture::kAlmostOne;
using fixture::OpenBothToolSets;
using fixture::PictureSize;
using fixture::ToolsHidden;
using fixture::WithCategory;

namespace {

// Size of the pixmap the label holds, not of the label widget; the tests check both, so a label
// stretched beyond its picture would be caught.
QSize shownSize(const QLabel* image) { return image->pixmap().size(); }

// The result window sits at a fixed offset from the main window, so this point moves whenever the
// main window does.
QPoint expectedPlace(const QWidget& main) { return main.pos() + QPoint(Px(6700), Px(4850)); }

} // namespace

// Each slot presents a category either as a direct pick through the main form's lblChoose_Click or
// as a spin end through PresentCategory with SpinEnd, feeds the random draws through
// fixture::RandomFeed and checks the globals and the result form's widgets.
class TestPresent : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test and each data row, so state held in globals such as
    // gCurrentCategory and gLoadedCategory is reset before every presentation.
    void init() { fixture::ResetPresentationState(); }

    // What the window receives, by kind of category and setting.
    void presentationTable_data()
    {
        // r is the value of every random draw, line the expected current line (0 for generated
        // text), left and right the picture numbers whose sizes the image labels must show, height
        // the value passed to Px for the result label and cover whether picRiddle shows.
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("spin");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("currentHeading");
        QTest::addColumn<int>("line"); // 0: generated, line left as it was
        QTest::addColumn<QString>("text"); // empty: the generator's phrase
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("cover");

        QTest::newRow("stored, direct, first entry")
            << 7 << false << 0.0f << "Heading 7" << "Heading 7" << 5 << EntryText(1, 7) << 12 << 13 << 4050 << false;
        // At a spin end a stored entry gets height 2250 instead of the direct pick's 4050, while
        // the riddle category 17 gets 750 and the cover in both settings.
        QTest::newRow("stored, spin, last entry")
            << 7 << true << kAlmostOne << "Heading 7" << "Heading 7" << 11 << EntryText(7, 7) << 12 << 13 << 2250
            << false;
        QTest::newRow("stored, direct, middle entry")
            << 20 << false << 0.5f << "Heading 20" << "Heading 20" << 15 << EntryText(11, 20) << 38 << 39 << 4050
            << false;
        QTest::newRow("single entry, highest draw")
            << 1 << false << kAlmostOne << "Heading 1" << "Heading 1" << 5 << EntryText(1, 1) << 0 << 1 << 4050
            << false;
        QTest::newRow("riddle, direct")
            << 17 << false << 0.0f << "Heading 17" << "Heading 17" << 5 << EntryText(1, 17) << 32 << 33 << 750
            << true;
        QTest::newRow("riddle, spin")
            << 17 << true << kAlmostOne << "Heading 17" << "Heading 17" << 21 << EntryText(17, 17) << 32 << 33
            << 750 << true;
        // The generated rows leave the text column empty; the test builds the expected phrase from
        // the generator word tables instead.
        QTest::newRow("corporate, direct")
            << 29 << false << 0.0f << "Corporate BS" << "Corporate BS" << 0 << QString() << 42 << 43 << 4050 << false;
        QTest::newRow("corporate, spin")
            << 29 << true << kAlmostOne << "Corporate BS" << "Corporate BS" << 0 << QString() << 42 << 43 << 4050
            << false;
        // For the insult category the heading label reads "Quillory Insult" while gCurrentHeading
        // holds only "Quillory".
        QTest::newRow("insult, direct")
            << 30 << false << 0.0f << "Quillory Insult" << "Quillory" << 0 << QString() << 52 << 53 << 4050 << false;
        QTest::newRow("insult, spin")
            << 30 << true << kAlmostOne << "Quillory Insult" << "Quillory" << 0 << QString() << 52 << 53 << 4050
            << false;
    }
    void presentationTable()
    {
        QFETCH(int, category);
        QFETCH(bool, spin);
        QFETCH(float, r);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, height);
        QFETCH(bool, cover);

        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        frmResult& result = ResultForm();
        // Left over from an earlier presentation: every row must set its own.
        ControlsOf(result).picRiddle->setVisible(!cover);
        result.SetResultHeight(1500);
        // Values no row would set, so the generated rows can show that count and line were left
        // untouched.
        gCurrentCount = 99;
        gCurrentLine = 77;
        // The cached category before the pick, which the generated rows must leave unchanged.
        const std::int16_t cached = gLoadedCategory;

        // Four draws of the same value cover every draw here, the four words of the corporate
        // phrase included.
        fixture::RandomFeed feed({r, r, r, r});
        if (spin)
            PresentCategory(std::int16_t(category), PresentSetting::SpinEnd);
        else
            ControlsOf(*main.form).lblChoose_Click(category);

        QCOMPARE(gCurrentCategory, std::int16_t(category));
        QTEST(gCurrentHeading, "currentHeading");
        QTEST(ControlsOf(result).lblHeading->text(), "heading");
        if (line) {
            QCOMPARE(gCurrentLine, std::int16_t(line));
            QCOMPARE(gCurrentCount, std::int16_t(category + 4));
        } else {
            // The generated categories touch neither the cache nor the stored state.
            QCOMPARE(gCurrentLine, std::int16_t(77));
            QCOMPARE(gCurrentCount, std::int16_t(99));
            QCOMPARE(gLoadedCategory, cached);
            // w is 1 when the draws were 0, and then every word comes from index 1; for kAlmostOne
            // the words come from indices 32, 100, 161 and 94 for corporate and 50 for each insult
            // table, each word followed by a space, the last one too.
            const std::size_t w = r == 0.0f ? 1 : 0;
            text = category == 29 ? CorporateBS::gAdverbs[w ? 1 : 32] + ' ' + CorporateBS::gVerbs[w ? 1 : 100] + ' ' +
                                        CorporateBS::gAdjectives[w ? 1 : 161] + ' ' + CorporateBS::gNouns[w ? 1 : 94] + ' '
                                  : Quillory::gInsultWords1[w ? 1 : 50] + ' ' + Quillory::gInsultWords2[w ? 1 : 50] +
                                        ' ' + Quillory::gInsultWords3[w ? 1 : 50] + ' ';
        }
        QCOMPARE(ControlsOf(result).lblResult->text(), text);
        QCOMPARE(shownSize(ControlsOf(result).imgLeft), PictureSize(left));
        QCOMPARE(shownSize(ControlsOf(result).imgRight), PictureSize(right));
        // Shown at their own size, not stretched to the design boxes.
        QCOMPARE(ControlsOf(result).imgLeft->size(), PictureSize(left));
        QCOMPARE(ControlsOf(result).imgRight->size(), PictureSize(right));
        // Height follows the row (4050, 2250 or 750) while the width is 5800 in every row.
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(height));
        QCOMPARE(ControlsOf(result).lblResult->width(), Px(5800));
        // isHidden checks the cover's own flag, so it is right even where visibility through the
        // parent would hide the difference.
        QCOMPARE(!ControlsOf(result).picRiddle->isHidden(), cover);
        QVERIFY(result.isVisible());
        QCOMPARE(result.pos(), expectedPlace(*main.form));
        // No row may raise a message.
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // The content mode and the entry syntax on the text shown.
    void contentMode_data()
    {
        // A leading ~ marks an adult entry, refused in kids mode and stripped once in full mode
        // (two marks leave one); a ~ after a blank or in mid-text is plain text; <CR> splits parts
        // joined with CRLF, later empty parts dropped, an empty first part kept and at most four
        // shown.
        QTest::addColumn<bool>("full");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        const QString refused = QStringLiteral("Sorry you aren't old enough");

        QTest::newRow("kids, plain") << false << QByteArray("Plain words") << "Plain words";
        QTest::newRow("kids, marked") << false << QByteArray("~Grown-up line") << refused;
        QTest::newRow("full, marked") << true << QByteArray("~Grown-up line") << "Grown-up line";
        QTest::newRow("kids, two marks") << false << QByteArray("~~Two marks") << refused;
        QTest::newRow("full, two marks") << true << QByteArray("~~Two marks") << "~Two marks";
        QTest::newRow("kids, blank then mark") << false << QByteArray(" ~Not a mark") << " ~Not a mark";
        QTest::newRow("full, blank then mark") << true << QByteArray(" ~Not a mark") << " ~Not a mark";
        QTest::newRow("full, mark inside") << true << QByteArray("Mid ~ way") << "Mid ~ way";
        QTest::newRow("kids, marked with parts") << false << QByteArray("~Q<CR>A") << refused;
        QTest::newRow("full, marked with parts") << true << QByteArray("~Q<CR>A") << "Q\r\nA";
        QTest::newRow("two parts") << false << QByteArray("Top<CR>Bottom") << "Top\r\nBottom";
        QTest::newRow("empty second part") << false << QByteArray("One<CR><CR>Three") << "One\r\nThree";
        QTest::newRow("empty first part") << true << QByteArray("<CR>Two") << "\r\nTwo";
        QTest::newRow("trailing marker") << false << QByteArray("Alone<CR>") << "Alone";
        QTest::newRow("five parts, four shown") << false << QByteArray("A<CR>B<CR>C<CR>D<CR>E") << "A\r\nB\r\nC\r\nD";
        QTest::newRow("markup stays text") << false << QByteArray("<b>bold</b> &amp; <i>") << "<b>bold</b> &amp; <i>";
        // The stored bytes are read as Windows-1252, so the accented letters and curly quotes of
        // the expected text come out as Unicode.
        QTest::newRow("Windows-1252 letters") << false << QByteArray("Caf\xe9 cr\xe8me \x93quoted\x94")
                                              << QString::fromUtf8("Café crème “quoted”");
    }
    // Category 3 holds the one stored entry; a direct pick and a spin end must show the same text,
    // and the label must stay plain text so the markup row is shown as typed.
    void contentMode()
    {
        QFETCH(bool, full);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        // The /full argument switches on full mode, which gAdultMode reflects.
        fixture::MainWindow main(WithCategory(3, "Odds and ends", {stored}, 4, 5), full ? QStringLiteral("/full") : QString());
        QCOMPARE(gAdultMode, full);
        fixture::RandomFeed feed({0.3f, 0.3f});
        for (bool spin : {false, true}) {
            if (spin)
                PresentCategory(3, PresentSetting::SpinEnd);
            else
                ControlsOf(*main.form).lblChoose_Click(3);
            const QLabel* label = ControlsOf(ResultForm()).lblResult;
            QCOMPARE(label->text(), shown);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // A refused entry leaves the parts of the entry shown before it.
    void refusedEntryKeepsParts()
    {
        fixture::MainWindow main(WithCategory(3, "Odds and ends", {"Keep<CR>These", "~Not for kids"}, 4, 5));
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(3);
        QCOMPARE(ControlsOf(ResultForm()).lblResult->text(), QStringLiteral("Keep\r\nThese"));
        // Forward steps to the marked second entry; the refusal text replaces the label, but the
        // parts still hold the first entry's two.
        ControlsOf(ResultForm()).imgForward_Click();
        QCOMPARE(ControlsOf(ResultForm()).lblResult->text(), QStringLiteral("Sorry you aren't old enough"));
        QCOMPARE(gEntryParts[1], QStringLiteral("Keep"));
        QCOMPARE(gEntryParts[2], QStringLiteral("These"));
    }

    // A long text wraps at the label's width and is cut at its height.
    void longTextWrapsAndIsCut()
    {
        // Two hundred words make a text taller than the label, so heightForWidth exceeds the
        // label's height while the label keeps its fixed height.
        QByteArray longEntry;
        for (int i = 0; i < 200; ++i)
            longEntry += "word" + QByteArray::number(i) + ' ';
        fixture::MainWindow main(WithCategory(3, "Odds and ends", {longEntry}, 4, 5));
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(3);
        const QLabel* label = ControlsOf(ResultForm()).lblResult;
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignTop | Qt::AlignHCenter);
        QVERIFY(label->heightForWidth(label->width()) > label->height());
        QCOMPARE(label->height(), Px(4050));
    }

    void directPickHidesAboutAndResetsTools()
    {
        // A second pick while the result window is open with both tool sets and typed search text
        // must hide About, hide the tools and empty the search box.
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        fixture::RandomFeed feed({0.0f, 0.0f});
        ControlsOf(*main.form).lblChoose_Click(2);
        frmResult& result = ResultForm();
        QVERIFY(OpenBothToolSets(result));
        ControlsOf(result).txtSearch->setText(QStringLiteral("typed"));
        AboutForm().show();

        // A real mouse click on lblChoose[4] is sent here instead of calling the handler, so the
        // event path is covered as well.
        QTest::mouseClick(ControlsOf(*main.form).lblChoose[4], Qt::LeftButton);
        QVERIFY(!AboutForm().isVisible());
        QVERIFY(result.isVisible());
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 4"));
        QVERIFY(ToolsHidden(result));
        QVERIFY(ControlsOf(result).txtSearch->text().isEmpty());
    }

    // A click on a lamp, lit or unlit, is a click on its category: the click
    // lands on whichever lamp lies on top at the lamp's centre.
    void lampClicks_data()
    {
        // Lit and unlit lamps at both ends and in the middle, plus the generated category 29.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("lit");
        QTest::newRow("1 lit") << 1 << true;
        QTest::newRow("1 unlit") << 1 << false;
        QTest::newRow("5 unlit, its marker set higher") << 5 << false;
        QTest::newRow("17 lit") << 17 << true;
        QTest::newRow("29 unlit") << 29 << false;
        QTest::newRow("34 lit") << 34 << true;
        QTest::newRow("35 unlit") << 35 << false;
    }
    void lampClicks()
    {
        QFETCH(int, index);
        QFETCH(bool, lit);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        AboutForm().show();
        fixture::RandomFeed feed({0.0f, 0.0f, 0.0f, 0.0f});
        const auto n = std::size_t(index);
        // With all lights hidden the test expects the red lamp to be the widget on top at the
        // lamp's centre.
        if (!lit)
            main.form->HideAllLights();
        ClickLabel* expected = lit ? ControlsOf(*main.form).imgFlash[n] : ControlsOf(*main.form).imgFlashRed[n];
        // childAt returns the topmost child at the lamp's centre; comparing it with the expected
        // lamp proves nothing covers it, and the click is sent to that widget.
        QWidget* hit = main.form->childAt(expected->geometry().center());
        QCOMPARE(hit, expected);
        QTest::mouseClick(hit, Qt::LeftButton);

        QCOMPARE(gCurrentCategory, std::int16_t(index));
        frmResult& result = ResultForm();
        QVERIFY(result.isVisible());
        QCOMPARE(ControlsOf(result).lblHeading->text(), index == 29 ? QStringLiteral("Corporate BS") : QStringLiteral("Heading %1").arg(index));
        QVERIFY(!AboutForm().isVisible());
        // The lamps show what they showed; a click changes none of them.
        QCOMPARE(ControlsOf(*main.form).imgFlash[n]->isHidden(), !lit);
    }

    // The window follows the main window, also when it is already showing.
    void placementFollowsTheMainWindow()
    {
        // Three presentations after three moves: two direct picks, the second with the window
        // already showing, and a spin end; each time the position is taken afresh from the main
        // window.
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        frmResult& result = ResultForm();
        fixture::RandomFeed feed({0.0f, 0.0f, 0.0f});

        main.form->move(30, 40);
        ControlsOf(*main.form).lblChoose_Click(2);
        // With the main window at (30, 40), the result window sits at (30, 40) plus the fixed
        // offset.
        QCOMPARE(result.pos(), QPoint(30 + Px(6700), 40 + Px(4850)));

        main.form->move(120, 15);
        ControlsOf(*main.form).lblChoose_Click(3);
        QVERIFY(result.isVisible());
        QCOMPARE(result.pos(), QPoint(120 + Px(6700), 15 + Px(4850)));

        main.form->move(5, 70);
        PresentCategory(5, PresentSetting::SpinEnd);
        QCOMPARE(result.pos(), expectedPlace(*main.form));
    }

    void failedPickBeforeAnyPresentation()
    {
        // With category 4's file removed and nothing presented before, the pick raises one
        // message, leaves the result hidden, gCurrentCategory at 0 and the heading at its initial
        // "-".
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        QFile::remove(main.app.dataFile(4));
        ControlsOf(*main.form).lblChoose_Click(4);
        // The message names the path from the data folder down, not the temporary folder around
        // it.
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Oops! Data file not found /data/cat4.dat")});
        QVERIFY(!ResultForm().isVisible());
        QCOMPARE(gCurrentCategory, std::int16_t(0));
        QCOMPARE(ControlsOf(ResultForm()).lblHeading->text(), QStringLiteral("-"));
    }

    // The earlier result comes back at the offsets with its tools hidden.
    void failedPickAfterAnEarlierPresentation()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        frmResult& result = ResultForm();
        fixture::RandomFeed feed({0.5f});
        ControlsOf(*main.form).lblChoose_Click(6);
        QCOMPARE(gCurrentLine, std::int16_t(8));
        QVERIFY(OpenBothToolSets(result));
        result.hide();
        main.form->move(60, 25);
        QFile::remove(main.app.dataFile(4));

        ControlsOf(*main.form).lblChoose_Click(4);
        QCOMPARE(main.recorder.messages.size(), 1);
        QVERIFY(result.isVisible());
        QCOMPARE(result.pos(), expectedPlace(*main.form));
        QVERIFY(ToolsHidden(result));
        QCOMPARE(gCurrentCategory, std::int16_t(6));
        QCOMPARE(gCurrentLine, std::int16_t(8));
        QCOMPARE(gCurrentCount, std::int16_t(10));
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 6"));
        QCOMPARE(ControlsOf(result).lblResult->text(), EntryText(4, 6));
    }

    // A category without entries presents nothing, like one that cannot be loaded.
    void emptyCategory_data()
    {
        // A direct pick with nothing before leaves the window hidden; after an earlier
        // presentation, or at a spin end, the window shows what it held before.
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("spin");
        QTest::addColumn<bool>("shown");
        QTest::newRow("direct, nothing before") << false << false << false;
        QTest::newRow("direct, after a presentation") << true << false << true;
        QTest::newRow("spin, nothing before") << false << true << true;
        QTest::newRow("spin, after a presentation") << true << true << true;
    }
    void emptyCategory()
    {
        QFETCH(bool, earlier);
        QFETCH(bool, spin);
        // Category 4 is written with no entries.
        fixture::MainWindow main(WithCategory(4, "Odds and ends", {}, 4, 5));
        frmResult& result = ResultForm();
        fixture::RandomFeed feed({0.0f});
        if (earlier) {
            // The earlier pick of category 2 is followed by a hide, so any showing afterwards
            // comes from the empty pick.
            ControlsOf(*main.form).lblChoose_Click(2);
            result.hide();
        }
        const QString heading = ControlsOf(result).lblHeading->text();
        const QString text = ControlsOf(result).lblResult->text();
        const std::int16_t count = gCurrentCount;

        if (spin)
            PresentCategory(4, PresentSetting::SpinEnd);
        else
            ControlsOf(*main.form).lblChoose_Click(4);
        QTEST(result.isVisible(), "shown");
        // The empty category never becomes current: the current category stays 2, or 0 with
        // nothing before.
        QCOMPARE(gCurrentCategory, std::int16_t(earlier ? 2 : 0));
        QCOMPARE(gCurrentCount, count);
        QCOMPARE(ControlsOf(result).lblHeading->text(), heading);
        QCOMPARE(ControlsOf(result).lblResult->text(), text);
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // A picture that cannot be loaded stops the presentation at that step:
    // what came before it is done, the rest and the showing are not.
    void missingPicture_data()
    {
        // missing is the picture removed; leftNew and textNew tell whether the left picture and
        // the text changed before the failure, so stored categories load both pictures before the
        // text, generated ones the text before the pictures, and the left picture comes before the
        // right.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("leftNew");
        QTest::addColumn<bool>("textNew");
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("spin");
        QTest::newRow("left picture, window showing") << 8 << 14 << false << false << true << false;
        QTest::newRow("left picture, window hidden") << 8 << 14 << false << false << false << false;
        QTest::newRow("right picture, window showing") << 8 << 15 << true << false << true << false;
        QTest::newRow("corporate, left picture") << 29 << 42 << false << true << true << false;
        QTest::newRow("insult, right picture") << 30 << 53 << true << true << true << false;
        QTest::newRow("end of a spin, left picture, hidden") << 8 << 14 << false << false << false << true;
        QTest::newRow("end of a spin, right picture, showing") << 8 << 15 << true << false << true << true;
    }
    void missingPicture()
    {
        QFETCH(int, category);
        QFETCH(int, missing);
        QFETCH(bool, leftNew);
        QFETCH(bool, textNew);
        QFETCH(bool, showing);
        QFETCH(bool, spin);

        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        frmResult& result = ResultForm();
        // Enough zero draws for the pick of category 2 and for the failing presentation, generated
        // phrases included.
        fixture::RandomFeed feed({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        ControlsOf(*main.form).lblChoose_Click(2);
        // imgRight_Click opens the entry number tools, so txtEntry is showing before the failing
        // presentation.
        ControlsOf(result).imgRight_Click();
        if (!showing)
            result.hide();
        const QPoint place = result.pos();
        const QString oldText = ControlsOf(result).lblResult->text();
        // The main window moves, so an unchanged result position proves that placement was not
        // reached.
        main.form->move(main.form->pos() + QPoint(40, 30));
        fixture::RemovePicture(missing);

        if (spin)
            PresentCategory(std::int16_t(category), PresentSetting::SpinEnd);
        else
            ControlsOf(*main.form).lblChoose_Click(category);

        const bool generated = category == 29 || category == 30;
        QCOMPARE(gCurrentCategory, std::int16_t(category));
        const QString heading = category == 29   ? QStringLiteral("Corporate BS")
                                : category == 30 ? QStringLiteral("Quillory Insult")
                                                 : QStringLiteral("Heading 8");
        QCOMPARE(ControlsOf(result).lblHeading->text(), heading);
        if (!generated)
            QCOMPARE(gCurrentCount, std::int16_t(12));
        // Before the failure the pictures are category 2's, 2 and 3; a new left picture is 14 for
        // category 8 or 52 for the insult row.
        QCOMPARE(shownSize(ControlsOf(result).imgLeft), PictureSize(leftNew ? (generated ? 52 : 14) : 2));
        // The right picture stays 3 in every row, since it is either the missing one or comes
        // after the missing left one.
        QCOMPARE(shownSize(ControlsOf(result).imgRight), PictureSize(3));
        QCOMPARE(ControlsOf(result).lblResult->text() != oldText, textNew);
        QCOMPARE(result.isVisible(), showing);
        QCOMPARE(result.pos(), place);
        // Not reset either: the entry number tools opened before are still there.
        QVERIFY(!ControlsOf(result).txtEntry->isHidden());
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // The arrows reload the category on show when another feature replaced the cache.
    void showEntryLineReloadsTheCategoryOnShow()
    {
        // LoadCategoryHeader(5) replaces the cached category; imgForward_Click then reloads
        // category 3 and shows its second entry.
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(3);
        QVERIFY(LoadCategoryHeader(5));
        QCOMPARE(gLoadedCategory, std::int16_t(5));

        ControlsOf(ResultForm()).imgForward_Click();
        QCOMPARE(ControlsOf(ResultForm()).lblResult->text(), EntryText(2, 3));
        QCOMPARE(gLoadedCategory, std::int16_t(3));
    }

    // Presenting the cached category again needs no file.
    void samePresentationReadsNoFile()
    {
        // The first draw, 0, picks entry 1 of 9 and the second, kAlmostOne, entry 9; the file is
        // deleted between them, so the second pick can only come from the cache.
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f, kAlmostOne});
        ControlsOf(*main.form).lblChoose_Click(9);
        QVERIFY(QFile::remove(main.app.dataFile(9)));
        ControlsOf(*main.form).lblChoose_Click(9);
        QCOMPARE(ControlsOf(ResultForm()).lblResult->text(), EntryText(9, 9));
        QVERIFY(main.recorder.messages.isEmpty());
    }

    void generatedCategoriesReadNoFile()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        // Eight draws of 0.5 cover one stored pick and two generated phrases; after the whole data
        // folder is removed, both generated categories still present without a message, and the
        // cache and count still belong to category 5.
        fixture::RandomFeed feed(std::deque<float>(8, 0.5f));
        ControlsOf(*main.form).lblChoose_Click(5);
        QVERIFY(QDir(main.app.path() + QStringLiteral("/data")).removeRecursively());
        ControlsOf(*main.form).lblChoose_Click(29);
        ControlsOf(*main.form).lblChoose_Click(30);
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(gLoadedCategory, std::int16_t(5));
        QCOMPARE(gCurrentCount, std::int16_t(9));
        QCOMPARE(ControlsOf(ResultForm()).lblHeading->text(), QStringLiteral("Quillory Insult"));
    }
};

// Creates the application object needed for widgets and runs every private slot in order.
QTEST_MAIN(TestPresent)
#include "tst_present.moc"
