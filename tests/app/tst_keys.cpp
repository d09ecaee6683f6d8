// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from the keyboard: every key leaves the same state as the mouse
// action it stands for; the focus order and its mark; and what a screen
// reader is given to read.
#include "about/frmabout.h"
#include "kit/artwork.h"
#include "kit/readers.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "reports/search.h"
#include "result/entrylabel.h"
#include "rules/searchresults.h"
#include "spin/spindriver.h"
#include "support/controls.h"
#include "support/presentfixture.h"
#include "support/urlcatcher.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QWindow>
#include <QPushButton>
#include <QtTest>
#include <functional>

using fixture::MainWindow;

namespace {

// What a user can see or get after an action, across every window.
struct State {
    bool result = false;
    QString heading, entry;
    int category = 0, line = 0, entryHeight = 0;
    // entryTools is true only when both the entry box and View It are shown; searchTools works the
    // same way for the search box and its button.
    bool entryTools = false, searchTools = false, entryBoxFocused = false;
    QString info;
    QString clipboard;
    bool about = false;
    bool selection = false, searchMode = false;
    // Each ticked box of the print dialog as its number, a space, its count label's text and ";",
    // for example "9 13;".
    QString ticked;
    bool results = false;
    int resultLines = 0;
    // How many times the program was asked to end, read from the fixture's recorder.
    int ends = 0;
    // How many URLs the program tried to open, as UrlCatcher caught them.
    int opened = 0;
    // True while either of the two spin timers is running.
    bool spinning = false;

    // Defaulted, so every field takes part in the comparison. A key that changes anything the
    // mouse action did not, or misses anything it did, fails.
    bool operator==(const State&) const = default;
};

// QTest calls this overload to print a State when a QCOMPARE fails. It frees the returned buffer
// with delete[], which matches qstrdup's allocation.
char* toString(const State& s)
{
    // Each single-value .arg fills the lowest-numbered marker still left, and the two-string calls
    // fill two markers at once (%2 and %3, %10 and %11). The chain must therefore follow the
    // markers' order.
    const QString text =
        QStringLiteral("result %1 '%2' '%3' cat %4 line %5 h %6 tools %7/%8 box %9 info '%10' clip '%11' about %12 "
                       "selection %13 search %14 ticked '%15' results %16/%17 ends %18 opened %19 spinning %20")
            .arg(s.result).arg(s.heading, s.entry).arg(s.category).arg(s.line).arg(s.entryHeight)
            .arg(s.entryTools).arg(s.searchTools).arg(s.entryBoxFocused).arg(s.info, s.clipboard).arg(s.about)
            .arg(s.selection).arg(s.searchMode).arg(s.ticked).arg(s.results).arg(s.resultLines).arg(s.ends)
            .arg(s.opened).arg(s.spinning);
    return qstrdup(text.toUtf8().constData());
}

// A started program with pictures, a manual and a riddle with its answer.
struct Program {
    // Sixteen draws of 0.3 by default. The data folder gets category 17 as three riddles, plus an
    // empty manual file for the manual command to find.
    explicit Program(std::deque<float> draws = std::deque<float>(16, 0.3f))
        : feed(std::move(draws)), main([](const fixture::AppFolder& app) {
              fixture::WithCategory(17, "Riddles", {"Q1?<CR>A1", "Q2?<CR>A2", "Q3?<CR>A3"}, 6, 7)(app);
              fixture::WriteBytes(app.path() + '/' + QString::fromLatin1(kManualFile), {});
          })
    {
        // The presentation state and gSearchMode are globals that outlive a Program.
        // keyActsAsTheMouse builds two Programs in turn, and the second must start where the first
        // did.
        fixture::ResetPresentationState();
        gSearchMode = false;
        // An empty clipboard at the start lets the Ctrl+C row see a change.
        QGuiApplication::clipboard()->clear();
        main.form->show();
        main.form->activateWindow();
        // Keys go to the active window. A main window that never becomes active only produces a
        // warning, and the run goes on.
        if (!QTest::qWaitForWindowActive(main.form.get()))
            qWarning("the main window did not become active");
    }
    // Undoes the cursor source that the "point at Give up?" action installs, so a later Program
    // does not inherit it.
    ~Program() { platform::SetCursorPosSource({}); }

    State state() const
    {
        State s;
        frmResult& r = ResultForm();
        s.result = r.isVisible();
        s.heading = ControlsOf(r).lblHeading->text();
        // The cast assumes lblResult is an EntryLabel, the class that provides shownText.
        s.entry = static_cast<EntryLabel*>(ControlsOf(r).lblResult)->shownText();
        s.category = gCurrentCategory;
        s.line = gCurrentLine;
        s.entryHeight = ControlsOf(r).lblResult->height();
        s.entryTools = !ControlsOf(r).txtEntry->isHidden() && !ControlsOf(r).cmdViewIt->isHidden();
        s.searchTools = !ControlsOf(r).txtSearch->isHidden() && !ControlsOf(r).cmdSearch->isHidden();
        // Compared with the result window's own focus widget, which it keeps even while another
        // window is active.
        s.entryBoxFocused = r.focusWidget() == ControlsOf(r).txtEntry;
        // Hidden info text counts as empty, so stale text left in a hidden label never makes two
        // states differ.
        s.info = ControlsOf(r).lblInfo->isHidden() ? QString() : ControlsOf(r).lblInfo->text();
        s.clipboard = QGuiApplication::clipboard()->text();
        s.about = AboutForm().isVisible();
        frmPrint& p = PrintForm();
        s.selection = p.isVisible();
        s.searchMode = gSearchMode;
        // Boxes 1 to kCategoryCount are read in order, so the string is the same whenever the same
        // boxes are ticked.
        for (int i = 1; i <= kCategoryCount; ++i)
            if (ControlsOf(p).chkItem[std::size_t(i)]->isChecked())
                s.ticked += QString::number(i) + ' ' + ControlsOf(p).lblCount[std::size_t(i)]->text() + ';';
        s.results = SearchForm().isVisible();
        s.resultLines = int(ControlsOf(SearchForm()).searchLines->rowCount());
        s.ends = main.recorder.endRequests;
        s.opened = int(urls.opened.size());
        s.spinning = ControlsOf(*main.form).tmrSpin.isActive() || ControlsOf(*main.form).tmrFinish.isActive();
        return s;
    }

    // The program as the row's setup leaves it.
    void setUp(const QString& setup)
    {
        frmMain& f = *main.form;
        // Any other setup, "start" among them, changes nothing and leaves the program as it
        // started.
        if (setup == "joke") {
            ControlsOf(f).lblChoose_Click(12);
        } else if (setup == "riddle") {
            ControlsOf(f).lblChoose_Click(17);
        } else if (setup == "report" || setup == "search") {
            // "report" opens the dialog from Print and "search" opens it from Search. Both then
            // tick categories 3 and 8, so the dialog has a selection.
            setup == "report" ? ControlsOf(f).imgPrint_Click() : ControlsOf(f).imgSniff_Click();
            ControlsOf(PrintForm()).chkItem[3]->setChecked(true);
            ControlsOf(PrintForm()).chkItem[8]->setChecked(true);
        } else if (setup == "results") {
            ControlsOf(f).imgSniff_Click();
            // After the search dialog opens, SearchCategory(5, "entry") is called directly,
            // without the dialog's own controls.
            SearchCategory(5, QStringLiteral("entry"));
        } else if (setup == "about") {
            ControlsOf(f).Label2_Click();
        }
        // Lets shown windows and queued updates settle before the state is read.
        QCoreApplication::processEvents();
    }

    QWidget* window(const QString& name) const
    {
        if (name == "result")
            return &ResultForm();
        if (name == "about")
            return &AboutForm();
        if (name == "print")
            return &PrintForm();
        if (name == "search")
            return &SearchForm();
        // Any other name, "main" included, gives the main window.
        return main.form.get();
    }

    // A control by the name the rows use: "lblChoose12", "imgSpin", ...
    QWidget* control(const QString& name) const
    {
        frmMain& f = *main.form;
        // The number follows the nine letters of "lblChoose": "lblChoose12".mid(9) is "12".
        if (name.startsWith("lblChoose"))
            return ControlsOf(f).lblChoose[std::size_t(name.mid(9).toInt())];
        frmResult& r = ResultForm();
        // The map is built on every call. Names that would clash across windows carry a prefix:
        // the txtSearch of the result window, the print dialog and the results window become
        // resultSearchText, printSearchText and searchText.
        const std::map<QString, QWidget*> controls{
            {"imgSpin", ControlsOf(f).imgSpin}, {"Label2", ControlsOf(f).Label2}, {"imgInstructions", ControlsOf(f).imgInstructions},
            {"imgSniff", ControlsOf(f).imgSniff}, {"imgPrint", ControlsOf(f).imgPrint}, {"imgExit", ControlsOf(f).imgExit}, {"imgWheel", ControlsOf(f).imgWheel},
            {"imgForward", ControlsOf(r).imgForward}, {"imgBackward", ControlsOf(r).imgBackward}, {"picMain", ControlsOf(r).picMain},
            {"lblResult", ControlsOf(r).lblResult}, {"imgRight", ControlsOf(r).imgRight}, {"imgLeft", ControlsOf(r).imgLeft},
            {"picRiddle", ControlsOf(r).picRiddle}, {"cmdViewIt", ControlsOf(r).cmdViewIt}, {"txtEntry", ControlsOf(r).txtEntry},
            {"lblHeading", ControlsOf(r).lblHeading}, {"resultSearchText", ControlsOf(r).txtSearch}, {"cmdSearch", ControlsOf(r).cmdSearch},
            {"printAction", ControlsOf(PrintForm()).cmdPrint}, {"printReturn", ControlsOf(PrintForm()).cmdCancel},
            {"printSearchText", ControlsOf(PrintForm()).txtSearch}, {"printAll", ControlsOf(PrintForm()).chkItem[frmPrint::kAll]},
            {"printJokes", ControlsOf(PrintForm()).chkItem[1]}, {"searchReturn", ControlsOf(SearchForm()).cmdCancel},
            {"searchText", ControlsOf(SearchForm()).txtSearch}, {"searchList", ControlsOf(SearchForm()).lstSearch},
            {"imgAbout", ControlsOf(AboutForm()).imgAbout},
        };
        const auto found = controls.find(name);
        // An unknown name ends the whole run with qFatal instead of failing a single row.
        if (found == controls.end())
            qFatal("no control %s", qPrintable(name));
        return found->second;
    }

    // The mouse action a row's key stands for.
    void mouse(const QString& action)
    {
        if (action == "spin") {
            // The fixture drives a clicked spin through all its phases, as key() does for one
            // started by a key.
            fixture::RunSpin(*main.form, ControlsOf(*main.form).imgSpin);
        } else if (action == "point at Give up?") {
            const QRect cover(ControlsOf(ResultForm()).picRiddle->mapToGlobal(QPoint(0, 0)), ControlsOf(ResultForm()).picRiddle->size());
            // The cursor position is reported as the centre of the riddle's cover, and the hover
            // timer's slot is then run once by hand. The real mouse never moves.
            platform::SetCursorPosSource([cover] { return cover.center(); });
            ControlsOf(*main.form).tmrMousOver_Timer();
        } else {
            QTest::mouseClick(control(action), Qt::LeftButton);
        }
    }

    void key(const QString& windowName, const QString& focus, QKeyCombination key, bool spins)
    {
        // Focus is set with the Tab reason, as if the keyboard had reached the control. An empty
        // focus leaves it where setUp left it.
        if (!focus.isEmpty())
            control(focus)->setFocus(Qt::TabFocusReason);
        // Sent to the window's handle, so the key passes through the window's own key handling
        // rather than going straight to one widget.
        const auto press = [&] { QTest::keyClick(window(windowName)->windowHandle(), key.key(), key.keyboardModifiers()); };
        // A spin started by a key is driven through its phases like a clicked one.
        if (spins)
            fixture::RunSpinStartedBy(*main.form, press);
        else
            press();
    }

    // Fixed draws: by default enough for a spin and a presentation or two.
    fixture::RandomFeed feed;
    // Declared after feed, so the random feed is built before the program starts and destroyed
    // after it.
    MainWindow main;
    UrlCatcher urls;
};

// Keys travel through the test tables as plain ints, and QKeyCombination::fromCombined turns them
// back.
int combined(QKeyCombination key) { return key.toCombined(); }

// Pixels of the focus mark's bright line in a picture of the control.
int markPixels(QWidget* control)
{
    // The pixels are counted in a picture grabbed from the control, so the check sees what is
    // painted rather than any flag.
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 230 && c.green() > 190 && c.green() < 235 && c.blue() < 40;
        }
    return count;
}

} // namespace

// Checks that keys reach the same results as the mouse. It also covers the focus order, arrow
// walking on the wheel, the focus mark, and what accessibility interfaces report for the controls.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // Columns: the setup to start from, the window that receives the key, the control focused
    // first (empty for none), the key as an int, and the mouse action it must match.
    void keyActsAsTheMouse_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("mouse");
        const int space = combined(Qt::Key_Space), enter = combined(Qt::Key_Return);
        // The main window: Space and Enter press the focused control.
        QTest::newRow("Space on SPIN, the first focus") << "start" << "main" << "" << space << "spin";
        QTest::newRow("Enter on a category") << "start" << "main" << "lblChoose12" << enter << "lblChoose12";
        // The keypad's Enter carries KeypadModifier and must act like Return.
        QTest::newRow("keypad Enter on a category")
            << "start" << "main" << "lblChoose3" << combined(Qt::KeypadModifier | Qt::Key_Enter) << "lblChoose3";
        QTest::newRow("Space on a category") << "start" << "main" << "lblChoose29" << space << "lblChoose29";
        QTest::newRow("Space on the title") << "start" << "main" << "Label2" << space << "Label2";
        QTest::newRow("Enter on Help") << "start" << "main" << "imgInstructions" << enter << "imgInstructions";
        QTest::newRow("Space on Search") << "start" << "main" << "imgSniff" << space << "imgSniff";
        QTest::newRow("Space on Print") << "start" << "main" << "imgPrint" << space << "imgPrint";
        QTest::newRow("Space on Exit") << "start" << "main" << "imgExit" << space << "imgExit";
        // Ctrl+P and Ctrl+F need no focused control: they act like clicks on Print and Search.
        QTest::newRow("Ctrl+P") << "start" << "main" << "" << combined(Qt::CTRL | Qt::Key_P) << "imgPrint";
        QTest::newRow("Ctrl+F") << "start" << "main" << "" << combined(Qt::CTRL | Qt::Key_F) << "imgSniff";

        // The result window's keys, from either window.
        for (const QString window : {"main", "result"}) {
            // Returns the new row by reference, so the chained << calls fill its columns.
            const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(window + ": " + name)); };
            row("Left") << "joke" << window << "" << combined(Qt::Key_Left) << "imgBackward";
            row("Right") << "joke" << window << "" << combined(Qt::Key_Right) << "imgForward";
            // Escape in either window matches a click on picMain.
            row("Escape") << "joke" << window << "" << combined(Qt::Key_Escape) << "picMain";
            row("Ctrl+C") << "joke" << window << "" << combined(Qt::CTRL | Qt::Key_C) << "lblResult";
            row("Ctrl+G") << "joke" << window << "" << combined(Qt::CTRL | Qt::Key_G) << "imgRight";
            row("Ctrl+I") << "joke" << window << "" << combined(Qt::CTRL | Qt::Key_I) << "imgLeft";
            // On a covered riddle, Enter and Space match pointing at "Give up?", not a click on
            // anything.
            row("Enter on a covered riddle") << "riddle" << window << "" << enter << "point at Give up?";
            row("Space on a covered riddle") << "riddle" << window << "" << space << "point at Give up?";
            row("Right on a riddle") << "riddle" << window << "" << combined(Qt::Key_Right) << "imgForward";
        }
        // With a riddle covered, Enter on a focused control uncovers it first.
        QTest::newRow("Enter on a category over a covered riddle")
            << "riddle" << "main" << "lblChoose5" << enter << "point at Give up?";

        // The dialogs: Escape is Return, or hides About.
        QTest::newRow("Escape in the report dialog") << "report" << "print" << "" << combined(Qt::Key_Escape)
                                                     << "printReturn";
        // The same dialog opened from Search must take Escape the same way as when opened from
        // Print.
        QTest::newRow("Escape in the search dialog") << "search" << "print" << "" << combined(Qt::Key_Escape)
                                                     << "printReturn";
        QTest::newRow("Escape in the search results") << "results" << "search" << "" << combined(Qt::Key_Escape)
                                                      << "searchReturn";
        // Escape in About matches a click on its background picture, which hides it.
        QTest::newRow("Escape in About") << "about" << "about" << "" << combined(Qt::Key_Escape) << "imgAbout";

        // Ending the program and the manual work from every window, whatever it shows.
        const std::pair<const char*, const char*> everyWindow[] = {
            {"start", "main"}, {"joke", "main"}, {"joke", "result"}, {"riddle", "result"}, {"about", "about"},
            {"report", "print"}, {"search", "print"}, {"results", "search"}};
        // Each pair is a setup and the window that receives the key, so Ctrl+Q and F1 are tried
        // with every window in front.
        for (const auto& [setup, window] : everyWindow) {
            const QString where = QStringLiteral("%1 in %2: ").arg(QLatin1String(setup), QLatin1String(window));
            // Ctrl+Q matches a click on Exit, which shows in the state as one more end request.
            QTest::newRow(qPrintable(where + "Ctrl+Q")) << setup << window << "" << combined(Qt::CTRL | Qt::Key_Q)
                                                        << "imgExit";
            QTest::newRow(qPrintable(where + "F1")) << setup << window << "" << combined(Qt::Key_F1)
                                                    << "imgInstructions";
        }
    }
    // Runs the mouse action and the key in two fresh Programs, built one after the other from the
    // same setup and the same draws, then compares what each left behind.
    void keyActsAsTheMouse()
    {
        QFETCH(QString, setup);
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, mouse);

        // Each Program lives in its own block, so it is destroyed before the next one is built.
        State before, byMouse, byKey;
        {
            Program program;
            program.setUp(setup);
            before = program.state();
            program.mouse(mouse);
            byMouse = program.state();
        }
        {
            Program program;
            program.setUp(setup);
            // A differing start would make the final comparison meaningless, so it is checked
            // first.
            QCOMPARE(program.state(), before);
            // Only the spin row passes true, so only its key is driven through the spin's phases.
            program.key(window, focus, QKeyCombination::fromCombined(key), mouse == "spin");
            byKey = program.state();
        }
        // Without this check, a row whose mouse action changes nothing would pass for any key that
        // also did nothing.
        QVERIFY2(byMouse != before, "the mouse action changes nothing that the row looks at");
        QCOMPARE(byKey, byMouse);
    }

    // From the first focus on SPIN, Tab visits every category in wheel order, then the title,
    // Help, Search, Print and Exit, and comes back to SPIN. Shift+Tab from there goes back to
    // Exit.
    void firstFocusAndTabOrder()
    {
        Program program;
        frmMain& f = *program.main.form;
        QCOMPARE(QApplication::focusWidget(), ControlsOf(f).imgSpin);
        QList<QWidget*> expected{ControlsOf(f).imgSpin};
        for (int i = 1; i <= kCategoryCount; ++i)
            expected << ControlsOf(f).lblChoose[std::size_t(i)];
        expected << ControlsOf(f).Label2 << ControlsOf(f).imgInstructions << ControlsOf(f).imgSniff << ControlsOf(f).imgPrint << ControlsOf(f).imgExit << ControlsOf(f).imgSpin;
        QList<QWidget*> visited{QApplication::focusWidget()};
        // One Tab fewer than the length of the expected list, because the list's last entry is the
        // wrap back to SPIN.
        for (int k = 1; k < expected.size(); ++k) {
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ControlsOf(f).imgExit);
    }

    // Right and Down go to the next category and Left and Up to the previous one, wrapping between
    // 35 and 1. Right from SPIN starts the walk at 1, and Up from Exit goes to 35.
    void arrowsWalkTheWheel_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right") << "lblChoose7" << int(Qt::Key_Right) << "lblChoose8";
        QTest::newRow("Down") << "lblChoose24" << int(Qt::Key_Down) << "lblChoose25";
        QTest::newRow("Left") << "lblChoose7" << int(Qt::Key_Left) << "lblChoose6";
        QTest::newRow("Up") << "lblChoose33" << int(Qt::Key_Up) << "lblChoose32";
        QTest::newRow("Right past the last") << "lblChoose35" << int(Qt::Key_Right) << "lblChoose1";
        QTest::newRow("Left past the first") << "lblChoose1" << int(Qt::Key_Left) << "lblChoose35";
        QTest::newRow("Right from SPIN") << "imgSpin" << int(Qt::Key_Right) << "lblChoose1";
        QTest::newRow("Up from Exit") << "imgExit" << int(Qt::Key_Up) << "lblChoose35";
    }
    void arrowsWalkTheWheel()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        Program program;
        program.control(from)->setFocus(Qt::TabFocusReason);
        // The int column holds a Qt::Key value, so it is cast back before sending.
        QTest::keyClick(program.main.form->windowHandle(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), program.control(to));
    }

    // While an entry shows, Left and Right step entries; Up and Down still walk.
    void upAndDownWalkWhileAnEntryShows()
    {
        Program program;
        program.setUp("joke");
        program.control("lblChoose4")->setFocus(Qt::TabFocusReason);
        const int line = gCurrentLine;
        QTest::keyClick(program.main.form->windowHandle(), Qt::Key_Down);
        QCOMPARE(program.main.form->focusWidget(), program.control("lblChoose5"));
        // The entry line is unchanged, so Down moved the focus without stepping through entries.
        QCOMPARE(int(gCurrentLine), line);
    }

    // The mark shows after keys and not after the mouse.
    void focusMarkOnlyForTheKeys()
    {
        Program program;
        frmMain& f = *program.main.form;
        QWidget* category = ControlsOf(f).lblChoose[3];
        // Three Rights from SPIN: the first lands on category 1, then 2, then 3.
        QTest::keyClick(f.windowHandle(), Qt::Key_Right);
        QTest::keyClick(f.windowHandle(), Qt::Key_Right);
        QTest::keyClick(f.windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), category);
        // More than 20 marked pixels counts as a drawn mark, and the neighbouring category must
        // show none.
        QVERIFY(markPixels(category) > 20);
        QCOMPARE(markPixels(ControlsOf(f).lblChoose[4]), 0);

        // A click on the wheel picture leaves the focus where it was but removes the mark.
        QTest::mouseClick(ControlsOf(f).imgWheel, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), category);
        QCOMPARE(markPixels(category), 0);

        // Shift alone, with no change of focus, brings the mark back.
        QTest::keyClick(f.windowHandle(), Qt::Key_Shift);
        QVERIFY(markPixels(category) > 20);
    }

    // A spin from the keys: SPIN keeps the focus, and Space during the spin
    // does nothing, as a click on the locked SPIN does; nor do Tab and Enter,
    // which would otherwise reach Exit.
    void spinFromTheKeys()
    {
        // A second spin would draw its target from the second value.
        Program program({0.0f, fixture::kAlmostOne, 0.5f, 0.5f});
        // During the spin, the callback records the target and whether the focus rests on the
        // window itself. It then presses Space, Tab, Shift+Tab, Tab and Return, and none of these
        // may end the program or start another spin.
        frmMain& f = *program.main.form;
        bool parkedOnWindow = false;
        std::int16_t target = 0;
        fixture::RunSpinStartedBy(
            f, [&] { QTest::keyClick(f.windowHandle(), Qt::Key_Space); },
            [&] {
                target = gSpinTarget;
                parkedOnWindow = f.focusWidget() == &f;
                QTest::keyClick(f.windowHandle(), Qt::Key_Space);
                QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
                QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
                QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
                // The focus must still be on the window after the Tabs, so Return below has no
                // control to press.
                parkedOnWindow = parkedOnWindow && f.focusWidget() == &f;
                QTest::keyClick(f.windowHandle(), Qt::Key_Return);
            });
        QVERIFY(parkedOnWindow);
        QCOMPARE(program.main.recorder.endRequests, 0);
        // The same target 1 during and after the spin shows that no second spin replaced the
        // first.
        QCOMPARE(target, std::int16_t(1));
        QCOMPARE(gSpinTarget, std::int16_t(1));
        QVERIFY(ResultForm().isVisible());
        // Once the spin ends, the focus is back on SPIN, which is enabled again.
        QCOMPARE(QApplication::focusWidget(), ControlsOf(f).imgSpin);
        QVERIFY(ControlsOf(f).imgSpin->isEnabled());
    }

    // Escape in the entry number box closes the box, not the window.
    void escapeClosesTheEntryBoxOnly()
    {
        Program program;
        program.setUp("joke");
        frmResult& result = ResultForm();
        // Ctrl+G, which matches a click on imgRight, opens the entry number box.
        QTest::keyClick(program.main.form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(ControlsOf(result).txtEntry->isVisible());
        // Sent to the focused box itself, so the box handles Escape and the result window stays
        // open.
        QTest::keyClick(ControlsOf(result).txtEntry, Qt::Key_Escape);
        QVERIFY(ControlsOf(result).txtEntry->isHidden());
        QVERIFY(ControlsOf(result).cmdViewIt->isHidden());
        QVERIFY(result.isVisible());
    }

    // Space ticks a box in the search dialog and leaves the focus on it; a
    // click sends the focus to the search text.
    void spaceOnACheckBoxKeepsTheFocus()
    {
        Program program;
        ControlsOf(*program.main.form).imgSniff_Click();
        frmPrint& dialog = PrintForm();
        // The dialog must be active for the key to reach the box.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCheckBox* box = ControlsOf(dialog).chkItem[9];
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        // Ticking fills the box's count label: 9 + 4 = 13 under the fixture.
        QCOMPARE(ControlsOf(dialog).lblCount[9]->text(), QString::number(9 + 4));
        QCOMPARE(dialog.focusWidget(), box);

        QTest::mouseClick(ControlsOf(dialog).chkItem[10], Qt::LeftButton);
        QVERIFY(ControlsOf(dialog).chkItem[10]->isChecked());
        // After a click the focus moves to the search text, unlike after Space.
        QCOMPARE(dialog.focusWidget(), ControlsOf(dialog).txtSearch);
    }

    // Every control a reader can meet has a name, and hidden controls never
    // keep the focus: after a go-to, a cancelled go-to or a new pick the keys
    // rest on the result window itself.
    void readerNames_data()
    {
        // Every row but the last two uses the riddle setup, in which the result window shows
        // riddle controls and its heading reads "Riddles".
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::pair<const char*, const char*> named[] = {
            {"imgSpin", "Spin the wheel"}, {"Label2", "About"}, {"imgInstructions", "Operator manual"},
            {"imgSniff", "Find something"}, {"imgPrint", "Print"}, {"imgExit", "Exit"}, {"imgWheel", "Wheel"},
            {"imgForward", "Next entry"}, {"imgBackward", "Previous entry"}, {"imgLeft", "Entry number"},
            {"imgRight", "Go to entry"}, {"picRiddle", "Give up?"}, {"cmdViewIt", "View It"},
            {"txtEntry", "Item number"}, {"lblHeading", "Riddles"}, {"resultSearchText", "Search text"},
            {"cmdSearch", "Search"}, {"printReturn", "Return"}, {"printSearchText", "Search text"},
            {"printAll", "All"}, {"printJokes", "Jokes"}, {"searchReturn", "Return"}, {"searchText", "Searched for"},
            {"searchList", "Search results"}, {"imgAbout", "Close"}};
        for (const auto& [control, name] : named)
            QTest::newRow(control) << "riddle" << control << name;
        // The action button's name follows the dialog's mode: "Print" when opened from Print and
        // "Search" when opened from Search.
        QTest::newRow("printAction in report mode") << "report" << "printAction" << "Print";
        QTest::newRow("printAction in search mode") << "search" << "printAction" << "Search";
    }
    void readerNames()
    {
        QFETCH(QString, setup);
        QFETCH(QString, control);
        Program program;
        program.setUp(setup);
        // The accessible Name, as a screen reader gets it, compared with the row's "name" column.
        QTEST(QAccessible::queryAccessibleInterface(program.control(control))->text(QAccessible::Name), "name");
    }

    void focusStaysOnAVisibleControl_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("line");
        // The fixture's riddles are lines 5 to 7; a pick draws line 5.
        QTest::newRow("go-to by Enter") << "^G 3 Enter" << 7;
        // Escape cancels the go-to, and Space on the covered riddle uncovers it without stepping,
        // so the line stays 5.
        QTest::newRow("cancelled go-to, then Space") << "^G 3 Escape Space" << 5;
        QTest::newRow("go-to, then Right") << "^G 1 Enter Right" << 6;
        QTest::newRow("go-to, a new pick, then typing") << "^G 2 Enter Pick 3 Enter" << 5;
    }
    void focusStaysOnAVisibleControl()
    {
        QFETCH(QString, keys);
        Program program;
        program.setUp("riddle");
        frmResult& result = ResultForm();
        QVERIFY(QTest::qWaitForWindowActive(program.main.form.get()));
        const std::map<QString, QKeyCombination> named{
            {"^G", Qt::CTRL | Qt::Key_G}, {"Enter", QKeyCombination(Qt::Key_Return)},
            {"Escape", QKeyCombination(Qt::Key_Escape)}, {"Space", QKeyCombination(Qt::Key_Space)},
            {"Right", QKeyCombination(Qt::Key_Right)}};
        for (const QString& k : keys.split(' ')) {
            if (k == "Pick") {
                ControlsOf(*program.main.form).lblChoose_Click(17);
                continue;
            }
            // To whatever has the focus now, as the keyboard sends it.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            QVERIFY(target);
            if (named.count(k))
                QTest::keyClick(target, named.at(k).key(), named.at(k).keyboardModifiers());
            else
                QTest::keyClicks(target, k);
            // A window brought forward by the keys is active from here on.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QWidget* focus = result.focusWidget();
            // After each step, the result window's focus widget, if it has one, must be visible.
            QVERIFY2(!focus || focus->isVisible(), qPrintable(QStringLiteral("%1 keeps the focus hidden after %2")
                                                                  .arg(focus ? focus->metaObject()->className() : "", k)));
        }
        // QTEST reads the expected line from the "line" column.
        QTEST(int(gCurrentLine), "line");
    }

    // The dialogs: the results list takes the keys on its first hit, Enter
    // on a category box runs the action, the focused control carries the mark,
    // and both stay above the main window as its own windows.
    void dialogsAtTheKeyboard()
    {
        Program program;
        ControlsOf(*program.main.form).imgSniff_Click();
        frmPrint& dialog = PrintForm();
        // The dialog must be active before the search text is typed into it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(ControlsOf(dialog).txtSearch, QStringLiteral("Q2"));
        ControlsOf(dialog).chkItem[17]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ControlsOf(dialog).chkItem[17], Qt::Key_Space);
        // Space ticks category 17, and Return on the same box runs the search.
        QTest::keyClick(ControlsOf(dialog).chkItem[17], Qt::Key_Return);
        frmSearch& results = SearchForm();
        QVERIFY(results.isVisible());
        // The results list takes the focus with its first hit as the current row, and source()
        // gives that row's data line.
        QCOMPARE(results.focusWidget(), ControlsOf(results).lstSearch);
        QCOMPARE(ControlsOf(results).searchLines->source(ControlsOf(results).lstSearch->currentIndex().row()).line, 6);

        // Both windows must be dialogs whose transient parent is the main window.
        for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&results)}) {
            QCOMPARE(window->windowType(), Qt::Dialog);
            QCOMPARE(window->windowHandle()->transientParent(), program.main.form->windowHandle());
        }
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ControlsOf(dialog).chkItem[9]->setFocus(Qt::TabFocusReason);
        // Shift alone shows the focus ring, a child named "jestoramaFocusRing" whose geometry must
        // cover the focused box.
        QTest::keyClick(ControlsOf(dialog).chkItem[9], Qt::Key_Shift);
        auto* ring = dialog.findChild<QWidget*>(QStringLiteral("jestoramaFocusRing"));
        QVERIFY(ring && ring->isVisible());
        QVERIFY(ring->geometry().contains(ControlsOf(dialog).chkItem[9]->geometry()));
        QVERIFY(markPixels(ring) > 20);
    }

    // The main window as a reader lists it: the categories, SPIN and the
    // commands as named buttons with a Press action; no lamps.
    void readersMeetNamedButtons()
    {
        Program program;
        frmMain& f = *program.main.form;
        // The window's children as a reader meets them. lblSpin, Label1 and the flash pictures
        // must not appear among them.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(window->role(), QAccessible::Window);
        QStringList buttons;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child->object() != ControlsOf(f).lblSpin && child->object() != ControlsOf(f).Label1);
            for (int k = 1; k <= kCategoryCount; ++k)
                QVERIFY(child->object() != ControlsOf(f).imgFlash[std::size_t(k)] && child->object() != ControlsOf(f).imgFlashRed[std::size_t(k)]);
            // Only children with the Button role and a Press action count as buttons.
            if (child->role() == QAccessible::Button && child->actionInterface() &&
                child->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
                buttons << child->text(QAccessible::Name);
        }
        for (const char* command : {"Spin the wheel", "About", "Operator manual", "Find something", "Print", "Exit"})
            QVERIFY2(buttons.contains(QString::fromLatin1(command)), command);
        for (int k = 1; k <= kCategoryCount; ++k) {
            QAccessibleInterface* category = QAccessible::queryAccessibleInterface(ControlsOf(f).lblChoose[std::size_t(k)]);
            // Each category's name is its wheel caption, and its description is the category's
            // wheelTip.
            QCOMPARE(category->text(QAccessible::Name), WheelCaption(k));
            QCOMPARE(category->text(QAccessible::Description), QString::fromUtf8(Category(k).wheelTip));
            QVERIFY(buttons.contains(WheelCaption(k)));
        }
        // A lower bound on the number of pressable buttons, covering the commands and the
        // categories.
        QVERIFY(buttons.size() >= 40);

        // A reader's Press is a click.
        QAccessible::queryAccessibleInterface(ControlsOf(f).lblChoose[12])->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // QTRY_VERIFY keeps waiting, since the press may take effect through the event loop.
        QTRY_VERIFY(ResultForm().isVisible());
        QCOMPARE(gCurrentCategory, std::int16_t(12));
    }

    // A covered riddle reads as its question, with its heading as its label;
    // pressing "Give up?" puts the answer into the text. (That the reader is
    // told of each new text needs the desktop's bridge: the AT-SPI check.)
    void coveredRiddleReadsAsItsQuestion()
    {
        Program program;
        ControlsOf(*program.main.form).lblChoose_Click(17);
        frmResult& result = ResultForm();
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(ControlsOf(result).lblResult);
        const auto read = [entry] { return entry->textInterface()->text(0, entry->textInterface()->characterCount()); };
        // While covered, the name and the text hold only the question, "Q1?".
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Q1?"));
        QCOMPARE(read(), QStringLiteral("Q1?"));
        const auto labels = entry->relations(QAccessible::Label);
        // There is one label relation, and it points at the heading that reads "Riddles".
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Riddles"));

        QAccessible::queryAccessibleInterface(ControlsOf(result).picRiddle)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // After "Give up?" the text holds the question and the answer, and the stored "<CR>" reads
        // as a carriage return and line feed.
        QTRY_COMPARE(read(), QStringLiteral("Q1?\r\nA1"));
        // After the answer is shown, the entry label is Px(2650) tall.
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(2650));
    }

    void aboutRowsReadAsCaptionAndCount()
    {
        Program program;
        ControlsOf(*program.main.form).Label2_Click();
        frmAbout& about = AboutForm();
        // Each row caption reads together with its count, as in "Jokes: 5" for category 1 (1 + 4).
        QCOMPARE(QAccessible::queryAccessibleInterface(ControlsOf(about).Label1[1])->text(QAccessible::Name),
                 QStringLiteral("Jokes: 5"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ControlsOf(about).Label1[35])->text(QAccessible::Name),
                 QStringLiteral("Poop Word: 39"));
        // The Total row reads with the sum this program's data gives: fixtureTotal(17) plus 3 and
        // 4.
        QCOMPARE(QAccessible::queryAccessibleInterface(ControlsOf(about).Label1[24])->text(QAccessible::Name),
                 QStringLiteral("Total: %1").arg(MainWindow::fixtureTotal(17) + 3 + 4));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&about);
        // The row's count label never appears as a child of its own, since its caption already
        // reads with the count.
        for (int i = 0; i < window->childCount(); ++i)
            QVERIFY(window->child(i)->object() != ControlsOf(about).lblCount[1]);
    }
};

// QTEST_MAIN supplies main() with the application object these widget tests need.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
