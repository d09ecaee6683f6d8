// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "content/catalogue.h"
#include "content/entry.h"
#include "kit/artwork.h"
#include "support/cataloguetable.h"
#include "support/controls.h"
#include "support/mainfixture.h"
#include "support/urlcatcher.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>
#include <optional>
#include <vector>

using fixture::MainWindow;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Columns for commandLine: text is the whole command line as one string, adult is the expected
    // gAdultMode, and count is the expected gSwitchCount, which is the number of words counted.
    void commandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("adult");
        QTest::addColumn<int>("count");
        // An empty command line has no words, so the count is 0 and the mode stays kids.
        QTest::newRow("no arguments") << "" << false << 0;
        QTest::newRow("/full") << "/full" << true << 1;
        QTest::newRow("/kids") << "/kids" << false << 1;
        // Both switches are counted and applied in turn, so the later one decides the mode.
        QTest::newRow("/full /kids: last wins") << "/full /kids" << false << 2;
        QTest::newRow("/kids /full: last wins") << "/kids /full" << true << 2;
        QTest::newRow("blanks around and between") << "   /full    " << true << 1;
        // Tabs split words just as blanks do, and two tabs in a row make no empty word, so "x",
        // "/full" and "y" count as three.
        QTest::newRow("tabs separate") << "x\t/full\t\ty" << true << 3;
        // This line has eleven words, but counting stops at ten, so the /full in eleventh place is
        // never read and the mode stays kids.
        QTest::newRow("eleventh argument ignored") << "1 2 3 4 5 6 7 8 9 10 /full" << false << 10;
        // Here /full is the tenth word and is obeyed, while the "11" after it is not counted, so
        // count is 10 and the mode is adult.
        QTest::newRow("tenth argument counts") << "1 2 3 4 5 6 7 8 9 /full 11" << true << 10;
        // A switch is recognised only as the exact word. Capitals, a dash prefix, an "=value"
        // suffix or quote characters each make a different word, which still counts once but
        // changes nothing.
        QTest::newRow("capitals differ") << "/Full" << false << 1;
        QTest::newRow("dash form") << "-full" << false << 1;
        QTest::newRow("with a value") << "/full=1" << false << 1;
        QTest::newRow("quoted") << "\"/full\"" << false << 1;
    }
    // Builds the window from the given text, then checks the two globals it sets and the version
    // label chosen from them. No row may leave a message in the recorder.
    void commandLine()
    {
        QFETCH(QString, text);
        // The text is handed over directly as the command line. argumentsAsTyped passes
        // std::nullopt instead, so that the arguments kept by platform::KeepArguments are read.
        MainWindow main(MainWindow::writeEveryCategory, text);
        QTEST(gAdultMode, "adult");
        QTEST(int(gSwitchCount), "count");
        // The label must match the mode just checked, so the global and the visible label cannot
        // disagree.
        QCOMPARE(ControlsOf(*main.form).lblVersion->text(), gAdultMode ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // The arguments as the program receives them, one string each. Toolkit
    // options are plain words: they count towards the ten and are not obeyed.
    void argumentsAsTyped_data()
    {
        // The list leaves out the program name, which argumentsAsTyped puts in front before
        // building argv.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("adult");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("/full") << QStringList{"/full"} << true;
        QTest::newRow("/full /kids") << QStringList{"/full", "/kids"} << false;
        // "-platform" and "offscreen" are two plain words here, so /full comes third, within the
        // ten, and is obeyed.
        QTest::newRow("toolkit option before /full") << QStringList{"-platform", "offscreen", "/full"} << true;
        // "-reverse" counts as the first of eleven words, which pushes /full into eleventh place,
        // so it is ignored.
        QTest::newRow("-reverse is the first of eleven")
            << QStringList{"-reverse", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/full"} << false;
        // "-style=fusion" is a single word, so the outcome matches the -reverse row.
        QTest::newRow("-style=x is the first of eleven")
            << QStringList{"-style=fusion", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/full"} << false;
        // Here -reverse and eight numbers come before /full, which makes /full the tenth word, so
        // it is obeyed.
        QTest::newRow("tenth is /full") << QStringList{"-reverse", "1", "2", "3", "4", "5", "6", "7", "8", "/full"} << true;
        // A shell has already removed quotes; quote characters that reach the
        // program make the switch a different word.
        QTest::newRow("literal quotes") << QStringList{"\"/full\""} << false;
    }
    // Builds a C-style argv with the program name first, gives it to platform::KeepArguments, and
    // lets the window read it because no command-line text is supplied.
    void argumentsAsTyped()
    {
        QFETCH(QStringList, arguments);
        // bytes owns the encoded strings and argv only points into them. bytes is filled
        // completely before any pointer is taken, so later push_back calls cannot move strings
        // that argv already points to.
        std::vector<QByteArray> bytes{QByteArrayLiteral("jestorama")};
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        // argc includes the program name, so the "none" row passes 1.
        platform::KeepArguments(int(argv.size()), argv.data());
        {
            MainWindow main(MainWindow::writeEveryCategory, std::nullopt);
            QTEST(gAdultMode, "adult");
            QCOMPARE(ControlsOf(*main.form).lblVersion->text(), gAdultMode ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
        }
        // Clears the kept arguments with a count of 0 and null, because argv and bytes are local
        // and end with this function. Later tests would otherwise see pointers into freed storage.
        platform::KeepArguments(0, nullptr);
    }

    void captionEndsWithTheTotal()
    {
        MainWindow main;
        // The caption puts the version macro first and the fixture's total in parentheses at the
        // end.
        QCOMPARE(main.form->windowTitle(), QStringLiteral("Jestorama v%1 (%2)").arg(QLatin1String(JESTORAMA_VERSION)).arg(MainWindow::fixtureTotal()));
        // After start-up the cache holds the last stored category.
        QCOMPARE(gLoadedCategory, std::int16_t(35));
    }

    void layout()
    {
        MainWindow main;
        frmMain& f = *main.form;
        QCOMPARE(f.size(), QSize(1467, 997));
        // The loop runs from 1 to kCategoryCount inclusive, so these control arrays are indexed
        // from 1. Every lamp is visible at start-up, and every choice label starts empty.
        for (int i = 1; i <= kCategoryCount; ++i) {
            const auto n = std::size_t(i);
            QCOMPARE(ControlsOf(f).imgFlash[n]->size(), QSize(15, 15));
            QVERIFY(!ControlsOf(f).imgFlash[n]->isHidden());
            QVERIFY(ControlsOf(f).lblChoose[n]->text().isEmpty());
        }
        // The SPIN label must lie wholly inside the SPIN picture's rectangle, so that the word
        // appears on the button.
        QVERIFY(ControlsOf(f).imgSpin->geometry().contains(ControlsOf(f).lblSpin->geometry()));
        QCOMPARE(ControlsOf(f).lblSpin->text(), QStringLiteral("SPIN"));
    }

    // Each wheel position: its label, its lamp, and its red marker under the
    // lamp (number 5's lies 10 twips higher).
    void wheelPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QPoint>("lamp");
        // Rows are given in twips and converted by ToPixels and Px when they are added, so the
        // expected pixels use the same conversion as the form.
        static constexpr struct {
            int position;
            TwipsRect label;
            int lampLeft, lampTop;
        } rows[] = {
            {1, {9600, 1320, 975, 1785}, 10020, 250},
            {2, {10800, 1560, 1320, 1365}, 11910, 530},
            {3, {12240, 2520, 1215, 915}, 13690, 1290},
            {4, {13320, 3480, 1275, 1005}, 15240, 2550},
            {5, {14040, 4680, 1185, 975}, 16350, 4080},
            {6, {14280, 5760, 1635, 1245}, 17020, 5790},
            {7, {14400, 7200, 1935, 1140}, 17240, 7620},
            {8, {14400, 8520, 1245, 1095}, 16980, 9520},
            {9, {13560, 9720, 1725, 1245}, 16170, 11380},
            {10, {12840, 10920, 1455, 900}, 14950, 12860},
            {11, {11880, 11760, 1245, 1200}, 13440, 13960},
            {12, {10680, 12240, 1065, 1335}, 11700, 14620},
            {13, {9360, 12360, 1185, 1335}, 9780, 14850},
            {14, {8040, 11880, 1185, 1695}, 7920, 14550},
            {15, {6840, 11520, 1065, 1335}, 6200, 13810},
            {16, {5640, 10560, 1425, 1215}, 4680, 12610},
            {17, {4560, 9600, 1665, 1215}, 3590, 11140},
            {18, {4080, 8400, 1665, 1335}, 2880, 9420},
            {19, {3840, 7080, 1785, 1215}, 2640, 7560},
            {20, {4080, 5640, 1545, 1215}, 2880, 5710},
            {21, {4320, 4320, 2025, 1335}, 3710, 3750},
            {22, {5400, 3240, 1545, 1215}, 4880, 2290},
            {23, {6600, 2400, 1665, 1215}, 6400, 1180},
            {24, {8040, 1680, 1305, 1575}, 8150, 490},
            {25, {14400, 240, 1425, 1335}, 14640, 1560},
            {26, {16080, 2280, 1185, 1335}, 16110, 3120},
            {27, {16920, 3720, 1425, 1695}, 17030, 4800},
            {28, {17520, 6360, 1425, 1095}, 17480, 6720},
            {29, {17400, 8280, 1425, 1215}, 17450, 8640},
            {30, {16920, 10320, 1425, 1575}, 16870, 10590},
            {31, {15720, 12000, 1185, 1575}, 15830, 12270},
            {32, {14160, 13440, 1185, 1575}, 14400, 13650},
            {33, {4440, 13320, 1185, 1575}, 5280, 13440},
            {34, {3000, 11640, 1065, 1500}, 3950, 12080},
            {35, {2040, 9960, 1065, 1260}, 3020, 10330},
        };
        // Each row is named by its position number.
        for (const auto& row : rows)
            QTest::addRow("%d", row.position) << row.position << ToPixels(row.label)
                                               << QPoint(Px(row.lampLeft), Px(row.lampTop));
    }
    // Checks one wheel position: the label and lamp geometry from the row, a red marker of lamp
    // size, and their order in the form's stacking.
    void wheelPositions()
    {
        QFETCH(int, position);
        QFETCH(QPoint, lamp);
        MainWindow main;
        frmMain& f = *main.form;
        const auto n = std::size_t(position);
        QTEST(ControlsOf(f).lblChoose[n]->geometry(), "label");
        QCOMPARE(ControlsOf(f).imgFlash[n]->geometry(), QRect(lamp, QSize(Px(225), Px(225))));
        // The red marker shares its lamp's point, except at position 5. There the top is 4070
        // twips instead of the row's 4080, which is the 10 twips noted above.
        const QPoint red = position == 5 ? QPoint(lamp.x(), Px(4070)) : lamp;
        QCOMPARE(ControlsOf(f).imgFlashRed[n]->geometry(), QRect(red, QSize(Px(225), Px(225))));
        // A lit lamp lies over its red marker; both over the label, all over the wheel.
        const QObjectList& stack = f.children();
        QVERIFY(stack.indexOf(ControlsOf(f).imgFlash[n]) > stack.indexOf(ControlsOf(f).imgFlashRed[n]));
        QVERIFY(stack.indexOf(ControlsOf(f).imgFlashRed[n]) > stack.indexOf(ControlsOf(f).lblChoose[n]));
        QVERIFY(stack.indexOf(ControlsOf(f).lblChoose[n]) > stack.indexOf(ControlsOf(f).imgWheel));
    }

    // Hovering over a label, a lamp or a red marker shows the category's tooltip.
    void wheelTooltips_data() { fixture::AddCatalogueRows(); }
    // AddCatalogueRows supplies the index, wheel and light columns. Label and red marker share the
    // "wheel" tooltip, while the lamp has its own "light" tooltip.
    void wheelTooltips()
    {
        QFETCH(int, index);
        MainWindow main;
        frmMain& f = *main.form;
        const auto n = std::size_t(index);
        QTEST(ControlsOf(f).lblChoose[n]->toolTip(), "wheel");
        QTEST(ControlsOf(f).imgFlashRed[n]->toolTip(), "wheel");
        QTEST(ControlsOf(f).imgFlash[n]->toolTip(), "light");
    }

    // The other controls, from the topmost to the bottommost.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tooltip");
        // Each row names a control, gives its rectangle in twips, converted here to pixels, and
        // its expected tooltip. An empty tooltip string means none is expected.
        const auto row = [](const char* name, TwipsRect place, const char* tooltip) {
            QTest::newRow(name) << QString::fromLatin1(name) << ToPixels(place) << QString::fromLatin1(tooltip);
        };
        // The row order is the stacking order, from top to bottom, and controls() relies on it to
        // check that each control lies over the next.
        row("imgInstructions", {1500, 14500, 1800, 465}, "Get a little help");
        row("Label2", {9120, 7800, 1905, 960}, "About");
        row("Label1", {8880, 6600, 2400, 1095}, "");
        row("lblVersion", {240, 240, 1005, 225}, "Rating");
        row("lblSpin", {930, 7500, 855, 420}, "Spin the wheel");
        row("imgSpin", {600, 6960, 1485, 1485}, "");
        row("imgSniff", {17040, 14160, 960, 735}, "Find something");
        row("imgPrint", {18840, 14040, 960, 960}, "Print");
        row("imgExit", {240, 13560, 1005, 1500}, "Buh bye...");
        row("imgWheel", {0, 0, 20100, 15210}, "");
    }
    void controls()
    {
        QFETCH(QString, name);
        MainWindow main;
        frmMain& f = *main.form;
        // Top to bottom, as the rows above.
        const std::vector<std::pair<QString, QWidget*>> controls{
            {"imgInstructions", ControlsOf(f).imgInstructions}, {"Label2", ControlsOf(f).Label2}, {"Label1", ControlsOf(f).Label1},
            {"lblVersion", ControlsOf(f).lblVersion}, {"lblSpin", ControlsOf(f).lblSpin}, {"imgSpin", ControlsOf(f).imgSpin},
            {"imgSniff", ControlsOf(f).imgSniff}, {"imgPrint", ControlsOf(f).imgPrint}, {"imgExit", ControlsOf(f).imgExit}, {"imgWheel", ControlsOf(f).imgWheel}};
        // The row's name is looked up in the list below. The QVERIFY fails if a row names a
        // control that is not in this list.
        const auto at = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.first == name; });
        QVERIFY(at != controls.end());
        QWidget* control = at->second;
        QTEST(control->geometry(), "place");
        QTEST(control->toolTip(), "tooltip");
        // Over the control listed after it.
        const QObjectList& stack = f.children();
        // imgWheel is last and has nothing below it, so for that row only geometry and tooltip are
        // checked.
        if (at + 1 != controls.end())
            QVERIFY(stack.indexOf(control) > stack.indexOf((at + 1)->second));
    }

    void timersStartAsDesigned()
    {
        MainWindow main;
        frmMain& f = *main.form;
        // After start-up, tmrMousOver is the one running timer, at 10 ms. The others hold their
        // intervals but stay stopped until something starts them.
        QVERIFY(!ControlsOf(f).tmrSpin.isActive());
        QCOMPARE(ControlsOf(f).tmrSpin.interval(), 50);
        QVERIFY(!ControlsOf(f).tmrFinish.isActive());
        QCOMPARE(ControlsOf(f).tmrFinish.interval(), 0);
        QVERIFY(!ControlsOf(f).tmrTimeout.isActive());
        QCOMPARE(ControlsOf(f).tmrTimeout.interval(), 2000);
        QVERIFY(ControlsOf(f).tmrMousOver.isActive());
        QCOMPARE(ControlsOf(f).tmrMousOver.interval(), 10);
    }

    // The recorder counts requests to end the program. Closing the shown form and clicking imgExit
    // each add one, and both give status 0.
    void closingEndsTheProgram()
    {
        MainWindow main;
        main.form->show();
        main.form->close();
        QCOMPARE(main.recorder.endRequests, 1);
        QCOMPARE(main.recorder.endStatus, 0); // an ordinary end, not a failure
        QTest::mouseClick(ControlsOf(*main.form).imgExit, Qt::LeftButton);
        QCOMPARE(main.recorder.endRequests, 2);
        QCOMPARE(main.recorder.endStatus, 0);
    }

    void helpOpensTheManualWhenPresent()
    {
        MainWindow main;
        UrlCatcher catcher;
        // Before the manual file exists, the click opens nothing and shows no message.
        ControlsOf(*main.form).imgInstructions_Click();
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(main.recorder.messages.isEmpty());

        const QString manual = main.app.path() + '/' + QString::fromLatin1(kManualFile);
        // The file is written empty, because it only has to exist at the application path joined
        // with kManualFile.
        QVERIFY(fixture::WriteBytes(manual, {}));
        ControlsOf(*main.form).imgInstructions_Click();
        // Once the file exists, the click opens exactly one URL, the local-file URL of that path.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
    }

    void cursorTestIncludesEveryEdge_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        // The window: left 100, top 50, 20 wide, 10 high.
        QTest::newRow("top left corner") << QPoint(100, 50) << true;
        QTest::newRow("right edge") << QPoint(120, 55) << true;
        QTest::newRow("bottom edge") << QPoint(110, 60) << true;
        QTest::newRow("bottom right corner") << QPoint(120, 60) << true;
        // One pixel past any edge is outside.
        QTest::newRow("left of it") << QPoint(99, 55) << false;
        QTest::newRow("right of it") << QPoint(121, 55) << false;
        QTest::newRow("above") << QPoint(110, 49) << false;
        QTest::newRow("below") << QPoint(110, 61) << false;
    }
    // Tests the rule twice: directly through PointInWindowRect, and through CursorOverWindow on a
    // real window with a substituted cursor position.
    void cursorTestIncludesEveryEdge()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(platform::PointInWindowRect(point, QRect(100, 50, 20, 10)), inside);

        QWidget window;
        window.setGeometry(100, 50, 20, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window's actual global origin may differ from the requested 100, 50, for example
        // because of its frame. The point is therefore moved by its offset from 100, 50 onto that
        // origin.
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        // For the bottom-right corner row, the cursor is reported at origin plus (20, 10).
        platform::SetCursorPosSource([&] { return origin + point - QPoint(100, 50); });
        QCOMPARE(platform::CursorOverWindow(&window), inside);
        // The empty source is set before the lambda's referenced locals go out of scope.
        platform::SetCursorPosSource({});
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs every slot of the test
// class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
