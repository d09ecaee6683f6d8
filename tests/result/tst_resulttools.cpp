// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result window: layout, tool reset, arrows, info line, entry number and
// search tools, copy, close, and the main window's two timers that serve it.
#include "content/loader.h"
#include "platform/cursor.h"
#include "support/controls.h"
#include "support/presentfixture.h"

#include <QClipboard>
#include <QScopeGuard>
#include <QtTest>

using fixture::DrawOf;
using fixture::EntryText;
using fixture::kAlmostOne;
using fixture::ToolsHidden;
using fixture::WithCategory;

namespace {

// Looks a result-window control up by its form name so that data-driven rows can name controls as
// strings. An unknown name stops the whole test run through qFatal, which does not return, so a
// misspelt row fails loudly instead of handing a null widget to the checks.
QWidget* control(frmResult& r, const QString& name)
{
    const std::pair<const char*, QWidget*> all[] = {
        {"picMain", ControlsOf(r).picMain},         {"txtSearch", ControlsOf(r).txtSearch},     {"cmdSearch", ControlsOf(r).cmdSearch},
        {"cmdViewIt", ControlsOf(r).cmdViewIt},     {"picRiddle", ControlsOf(r).picRiddle},     {"txtEntry", ControlsOf(r).txtEntry},
        {"imgForward", ControlsOf(r).imgForward},   {"imgBackward", ControlsOf(r).imgBackward}, {"lblInfo", ControlsOf(r).lblInfo},
        {"imgRight", ControlsOf(r).imgRight},       {"imgLeft", ControlsOf(r).imgLeft},         {"lblHeading", ControlsOf(r).lblHeading},
        {"lblResult", ControlsOf(r).lblResult},
    };
    for (const auto& [n, w] : all) {
        if (name == QLatin1String(n))
            return w;
    }
    qFatal("no control %s", qPrintable(name));
}

// Builds the entries "stem1" up to "stemcount", numbered from 1. For example, numbered("Saying ",
// 100) gives "Saying 1" to "Saying 100", so entry k's text is easy to predict after a go-to or a
// step.
std::vector<QByteArray> numbered(const char* stem, int count)
{
    std::vector<QByteArray> entries;
    for (int k = 1; k <= count; ++k)
        entries.push_back(QByteArray(stem) + QByteArray::number(k));
    return entries;
}

// Clicks with the left button; QTest puts the click at the widget's centre, since no position is
// given.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Puts the pointer at a global position for the riddle poll.
void pointAt(QPoint global)
{
    // Replaces the platform's cursor source for every later poll until cleanup() or another call
    // sets it again.
    platform::SetCursorPosSource([global] { return global; });
}

// Gives the widget's own rectangle in screen coordinates, so its centre can be fed to pointAt and
// compared with what the riddle poll reads.
QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace

class TestResultTools : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a fresh presentation state, so a category, line or tool left open by
    // one test cannot leak into the next.
    void init() { fixture::ResetPresentationState(); }
    // Drops the stubbed pointer, so a test that never calls pointAt reads the real cursor
    // position.
    void cleanup() { platform::SetCursorPosSource({}); }

    // Each row gives a control's left, top, width and height in twips, the units the layout is
    // written in; ToPixels converts them before they are compared.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char* name, int l, int t, int w, int h) { QTest::newRow(name) << name << QRect(l, t, w, h); };
        row("picMain", 0, 0, 6820, 6420);
        row("txtSearch", 2412, 780, 2000, 400);
        row("cmdSearch", 3072, 1200, 680, 255);
        row("cmdViewIt", 5440, 5760, 650, 255);
        row("picRiddle", 2662, 840, 1500, 450);
        row("txtEntry", 4200, 5720, 1000, 375);
        row("imgForward", 3547, 5640, 450, 450);
        row("imgBackward", 2827, 5640, 450, 450);
        row("lblInfo", 240, 5750, 2500, 250);
        row("imgRight", 5470, 60, 1215, 975);
        row("imgLeft", 60, 60, 1095, 975);
        row("lblHeading", 1350, 120, 4000, 680);
        row("lblResult", 527, 1500, 5800, 4050);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        fixture::MainWindow main;
        frmResult& result = ResultForm();
        QWidget* w = control(result, name);
        QCOMPARE(w->geometry(), ToPixels({twips.x(), twips.y(), twips.width(), twips.height()}));
        // Only picMain sits straight on the form; every other control is a child of picMain, so
        // moving or hiding picMain carries them all.
        QCOMPARE(w->parentWidget(), name == QLatin1String("picMain") ? static_cast<QWidget*>(&result) : ControlsOf(result).picMain);
    }

    // Text boxes, buttons and the cover over the labels and images; within
    // each group the earlier row of the layout on top.
    void stackingOrder()
    {
        fixture::MainWindow main;
        frmResult& result = ResultForm();
        const QStringList topDown{"txtSearch", "cmdSearch", "cmdViewIt", "picRiddle", "txtEntry", "imgForward",
                                  "imgBackward", "lblInfo", "imgRight", "imgLeft", "lblHeading", "lblResult"};
        // Prepending walks topDown backwards, so the expected list runs bottom to top, in the same
        // order as children(), which lists the lowest widget first.
        QList<QWidget*> expected;
        for (const QString& name : topDown)
            expected.prepend(control(result, name));
        QList<QWidget*> actual;
        // Non-widget children such as layouts or timers are skipped, so only the stacking of
        // visible controls is compared.
        for (QObject* child : ControlsOf(result).picMain->children()) {
            if (auto* w = qobject_cast<QWidget*>(child))
                actual << w;
        }
        QCOMPARE(actual, expected);
    }

    void look()
    {
        fixture::MainWindow main;
        frmResult& result = ResultForm();
        // The form is checked hidden until a category is picked; its pixel size comes from the
        // same twips conversion as the layout table.
        QCOMPARE(result.size(), QSize(Px(6825), Px(6420)));
        QVERIFY(result.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(result.windowType(), Qt::Tool);
        QCOMPARE(result.parentWidget(), static_cast<QWidget*>(main.form.get()));
        QVERIFY(!result.isVisible());

        QCOMPARE(ControlsOf(result).picMain->palette().color(QPalette::Window), QColor(192, 255, 255));
        QVERIFY(ControlsOf(result).picMain->autoFillBackground());
        QCOMPARE(ControlsOf(result).lblResult->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(ControlsOf(result).lblResult->autoFillBackground());
        QVERIFY(!ControlsOf(result).lblHeading->autoFillBackground());
        QVERIFY(!ControlsOf(result).lblInfo->autoFillBackground());

        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("-"));
        QCOMPARE(ControlsOf(result).lblHeading->font().pointSizeF(), 20.25);
        QVERIFY(ControlsOf(result).lblHeading->font().bold());
        QVERIFY(ControlsOf(result).lblHeading->font().families().contains(QStringLiteral("Comic Sans MS")));
        QCOMPARE(ControlsOf(result).lblHeading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(ControlsOf(result).lblResult->font().pointSizeF(), 12.0);
        QVERIFY(!ControlsOf(result).lblResult->font().bold());
        QCOMPARE(ControlsOf(result).lblResult->alignment(), Qt::AlignTop | Qt::AlignHCenter);
        QCOMPARE(ControlsOf(result).lblResult->textFormat(), Qt::PlainText);
        QCOMPARE(ControlsOf(result).lblHeading->textFormat(), Qt::PlainText);
        QCOMPARE(ControlsOf(result).lblInfo->textFormat(), Qt::PlainText);
        QCOMPARE(ControlsOf(result).txtSearch->font().pointSizeF(), 9.75);
        QVERIFY(ControlsOf(result).txtSearch->font().families().contains(QStringLiteral("MS Sans Serif")));
        QCOMPARE(ControlsOf(result).cmdSearch->text(), QStringLiteral("Search"));
        QCOMPARE(ControlsOf(result).cmdViewIt->text(), QStringLiteral("View It"));
        QVERIFY(ControlsOf(result).lblInfo->text().isEmpty());

        QCOMPARE(ControlsOf(result).txtEntry->toolTip(), QStringLiteral("Item number"));
        QCOMPARE(ControlsOf(result).imgRight->toolTip(), QStringLiteral("Pick an entry"));
        QCOMPARE(ControlsOf(result).imgLeft->toolTip(), QStringLiteral("View entry number"));
        QCOMPARE(ControlsOf(result).lblHeading->toolTip(), QStringLiteral("Search"));
        QCOMPARE(ControlsOf(result).lblResult->toolTip(), QStringLiteral("Click to copy to clipboard"));

        // All tools start hidden, and the cover over a riddle's answer starts hidden too.
        QVERIFY(ToolsHidden(result));
        QVERIFY(ControlsOf(result).picRiddle->isHidden());
    }

    void resetResultTools()
    {
        // Picking category 6 with a draw of 0.0 puts entry 1 on show, so that the reset can be
        // seen leaving the result text, heading and pictures untouched.
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(6);
        frmResult& result = ResultForm();
        fixture::OpenBothToolSets(result);
        ControlsOf(result).txtSearch->setText(QStringLiteral("needle"));
        ControlsOf(result).txtEntry->setText(QStringLiteral("3"));
        const QString text = ControlsOf(result).lblResult->text();

        // The reset hides both tool sets and empties the search box. It keeps the typed entry
        // number, the heading, the shown text, the left picture and the window's visibility.
        ResetResultTools();
        QVERIFY(ToolsHidden(result));
        QVERIFY(ControlsOf(result).txtSearch->text().isEmpty());
        QCOMPARE(ControlsOf(result).txtEntry->text(), QStringLiteral("3"));
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 6"));
        QCOMPARE(ControlsOf(result).lblResult->text(), text);
        QCOMPARE(ControlsOf(result).imgLeft->pixmap().size(), fixture::PictureSize(fixture::LeftPictureOf(6)));
        QVERIFY(result.isVisible());
    }

    void arrows_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected");
        // Forward from the last entry wraps to the first, and back from the first wraps to the
        // last. With one entry both directions stay on entry 1.
        QTest::newRow("last, forward wraps to first") << 7 << 7 << true << 1;
        QTest::newRow("first, back wraps to last") << 7 << 1 << false << 7;
        QTest::newRow("middle, forward") << 7 << 3 << true << 4;
        QTest::newRow("second last, forward") << 7 << 6 << true << 7;
        QTest::newRow("middle, back") << 7 << 3 << false << 2;
        QTest::newRow("second, back") << 7 << 2 << false << 1;
        QTest::newRow("single entry, forward") << 1 << 1 << true << 1;
        QTest::newRow("single entry, back") << 1 << 1 << false << 1;
    }
    void arrows()
    {
        QFETCH(int, category);
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, expected);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        // DrawOf gives the random value that makes the pick land on entry start of a category with
        // that many entries.
        fixture::RandomFeed feed({DrawOf(start, category)});
        ControlsOf(*main.form).lblChoose_Click(category);
        frmResult& result = ResultForm();
        QCOMPARE(gCurrentLine, std::int16_t(start + 4));

        click(forward ? ControlsOf(result).imgForward : ControlsOf(result).imgBackward);
        QCOMPARE(gCurrentLine, std::int16_t(expected + 4));
        QCOMPARE(ControlsOf(result).lblResult->text(), EntryText(expected, category));
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading %1").arg(category));
        // A step always leaves the result label at its full height of 4050 twips and keeps the
        // category's right-hand picture.
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(4050));
        QCOMPARE(ControlsOf(result).imgRight->pixmap().size(), fixture::PictureSize(fixture::RightPictureOf(category)));
    }

    // An arrow step to another riddle covers its answer again; a go-to does not.
    void riddleCoveredAgain()
    {
        fixture::MainWindow main(WithCategory(17, "Riddles", {"Q1?<CR>A1", "Q2?<CR>A2", "Q3?<CR>A3"}, 6, 7));
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(17);
        frmResult& result = ResultForm();
        // With the answer covered the label is 750 twips high; once the poll reveals it the label
        // is 2650 twips high.
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(750));
        // The pointer is parked on the cover's centre, so each direct call of the timer handler
        // below reveals the current riddle's answer.
        pointAt(globalRect(ControlsOf(result).picRiddle).center());

        ControlsOf(*main.form).tmrMousOver_Timer();
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(2650));
        click(ControlsOf(result).imgForward);
        QCOMPARE(ControlsOf(result).lblResult->text(), QStringLiteral("Q2?\r\nA2"));
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(750));

        ControlsOf(*main.form).tmrMousOver_Timer();
        click(ControlsOf(result).imgBackward);
        QCOMPARE(ControlsOf(result).lblResult->text(), QStringLiteral("Q1?\r\nA1"));
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(750));

        ControlsOf(*main.form).tmrMousOver_Timer();
        // The stub is dropped before the go-to, so no later poll depends on the parked pointer;
        // the revealed height seen afterwards comes from the earlier reveal, not from a new one.
        platform::SetCursorPosSource({});
        ControlsOf(result).imgRight_Click();
        QTest::keyClicks(ControlsOf(result).txtEntry, QStringLiteral("3"));
        QTest::keyClick(ControlsOf(result).txtEntry, Qt::Key_Return);
        QCOMPARE(ControlsOf(result).lblResult->text(), QStringLiteral("Q3?\r\nA3"));
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(2650));
    }

    // The riddle poll: the cover's rectangle with all four edges inside.
    void riddlePoll_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("dx"); // from the cover's top left corner
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("revealed");
        // Px(1500) by Px(450) is the cover's size from its layout row. Offsets of exactly w or h
        // still count as inside, so the poll treats the right and bottom edges as part of the
        // area: w + 1 or -1 falls outside.
        const int w = Px(1500), h = Px(450);
        QTest::newRow("riddle, centre") << 17 << w / 2 << h / 2 << true;
        QTest::newRow("riddle, top left corner") << 17 << 0 << 0 << true;
        QTest::newRow("riddle, right edge") << 17 << w << h / 2 << true;
        QTest::newRow("riddle, bottom edge") << 17 << w / 2 << h << true;
        QTest::newRow("riddle, bottom right corner") << 17 << w << h << true;
        QTest::newRow("riddle, right of the edge") << 17 << w + 1 << h / 2 << false;
        QTest::newRow("riddle, above") << 17 << w / 2 << -1 << false;
        QTest::newRow("riddle, left") << 17 << -1 << h / 2 << false;
        // Category 1 holds no riddle, so even the cover's centre must leave the label height
        // unchanged.
        QTest::newRow("joke, centre") << 1 << w / 2 << h / 2 << false;
    }
    void riddlePoll()
    {
        QFETCH(int, category);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, revealed);
        fixture::MainWindow main(WithCategory(17, "Riddles", {"Why?<CR>Because"}, 6, 7));
        fixture::RandomFeed feed({0.0f});
        // The main window is shown here, unlike in the tests that only call handlers, so the
        // result form and its cover have real screen positions for mapToGlobal.
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(category);
        frmResult& result = ResultForm();
        const int before = ControlsOf(result).lblResult->height();
        pointAt(ControlsOf(result).picRiddle->mapToGlobal(QPoint(0, 0)) + QPoint(dx, dy));

        ControlsOf(*main.form).tmrMousOver_Timer();
        QCOMPARE(ControlsOf(result).lblResult->height(), revealed ? Px(2650) : before);
        // Moving away does not cover the answer again.
        pointAt(QPoint(-500, -500));
        ControlsOf(*main.form).tmrMousOver_Timer();
        QCOMPARE(ControlsOf(result).lblResult->height(), revealed ? Px(2650) : before);
    }

    // The same with the main window's own 10 ms timer.
    void riddlePollRunsByItself()
    {
        fixture::MainWindow main(WithCategory(17, "Riddles", {"Why?<CR>Because"}, 6, 7));
        fixture::RandomFeed feed({0.0f});
        main.form->show();
        // The polling timer is already running once the main window shows, with no call from the
        // test.
        QVERIFY(ControlsOf(*main.form).tmrMousOver.isActive());
        QCOMPARE(ControlsOf(*main.form).tmrMousOver.interval(), 10);
        ControlsOf(*main.form).lblChoose_Click(17);
        frmResult& result = ResultForm();
        // About five 10 ms ticks pass before the pointer is placed, and the answer must still be
        // covered after them.
        QTest::qWait(50);
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(750));
        pointAt(globalRect(ControlsOf(result).picRiddle).center());
        // QTRY_COMPARE keeps spinning the event loop until a tick of the real timer sees the
        // stubbed pointer and reveals the answer, or the default wait runs out.
        QTRY_COMPARE(ControlsOf(result).lblResult->height(), Px(2650));
    }

    void infoLine()
    {
        fixture::MainWindow main(WithCategory(31, "Wise Words", numbered("Saying ", 100), 6, 7));
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(31);
        frmResult& result = ResultForm();
        // By default the info line stays for 2000 ms, and the timer that hides it only runs while
        // the line is up.
        QCOMPARE(InfoLineTimeoutMs(), 2000);
        QVERIFY(!ControlsOf(*main.form).tmrTimeout.isActive());

        // The line stays up for the time the test sets: here until the next
        // turn of the event loop.
        SetInfoLineTimeout([] { return 0; });
        // The guard puts the default period back even when a QCOMPARE below returns early, so
        // later tests see 2000 ms again.
        const auto restorePeriod = qScopeGuard([] { SetInfoLineTimeout(nullptr); });
        click(ControlsOf(result).imgLeft);
        QVERIFY(!ControlsOf(result).lblInfo->isHidden());
        // The total in the line is the entry count plus four. For example, 100 sayings give "1 out
        // of 104", and in infoLineKeepsTheHeading two entries give "out of 6".
        QCOMPARE(ControlsOf(result).lblInfo->text(), QStringLiteral("Wise Words 1 out of 104"));
        QVERIFY(ControlsOf(*main.form).tmrTimeout.isActive());
        // With a period of 0 the timer fires on the next turn of the loop, which QTRY_VERIFY
        // drives; the timer must also stop after the line hides.
        QTRY_VERIFY(ControlsOf(result).lblInfo->isHidden());
        QVERIFY(!ControlsOf(*main.form).tmrTimeout.isActive());

        // After a go-to the line reports the entry gone to, and the arrows go on from it.
        ControlsOf(result).imgRight_Click();
        QTest::keyClicks(ControlsOf(result).txtEntry, QStringLiteral("57"));
        QTest::keyClick(ControlsOf(result).txtEntry, Qt::Key_Return);
        click(ControlsOf(result).imgLeft);
        QCOMPARE(ControlsOf(result).lblInfo->text(), QStringLiteral("Wise Words 57 out of 104"));
        click(ControlsOf(result).imgForward);
        // The go-to to 57 moved the current position, so one forward step shows "Saying 58".
        QCOMPARE(ControlsOf(result).lblResult->text(), QStringLiteral("Saying 58"));
        // Calling the handler by hand has the same effect as the timer firing: the line hides and
        // the timer stops.
        ControlsOf(*main.form).tmrTimeout_Timer();
        QVERIFY(ControlsOf(result).lblInfo->isHidden());
        QVERIFY(!ControlsOf(*main.form).tmrTimeout.isActive());
    }

    // Another feature took the cache, and the category on show has since gone:
    // stepping or going to an entry reports the missing file and leaves the
    // text as it was.
    void stepsWhenTheCategoryIsGone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("right arrow") << "forward";
        QTest::newRow("left arrow") << "backward";
        QTest::newRow("go to entry 2") << "goto";
    }
    void stepsWhenTheCategoryIsGone()
    {
        QFETCH(QString, action);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        // A draw of 0.5 lands on entry 4 of category 6, which gives both arrows a neighbour to
        // step to and keeps the go-to target of 2 different from the shown entry.
        fixture::RandomFeed feed({0.5f});
        ControlsOf(*main.form).lblChoose_Click(6);
        frmResult& result = ResultForm();
        const QString shown = ControlsOf(result).lblResult->text();
        QCOMPARE(shown, EntryText(4, 6));

        QString heading;
        std::int16_t count = 0, left = 0, right = 0;
        // Loading category 7 replaces the cached one, so any step in category 6 must read its file
        // again, and that read fails once the file is removed.
        LoadCategory(7, heading, count, left, right);
        QVERIFY(QFile::remove(main.app.dataFile(6)));
        if (action == QLatin1String("forward")) {
            click(ControlsOf(result).imgForward);
        } else if (action == QLatin1String("backward")) {
            click(ControlsOf(result).imgBackward);
        } else {
            ControlsOf(result).imgRight_Click();
            QTest::keyClicks(ControlsOf(result).txtEntry, QStringLiteral("2"));
            QTest::keyClick(ControlsOf(result).txtEntry, Qt::Key_Return);
        }
        // Exactly one message names the missing file, whichever action triggered it.
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Oops! Data file not found /data/cat6.dat")});
        QCOMPARE(ControlsOf(result).lblResult->text(), shown);
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 6"));
        // A missing file is reported without asking the application to end.
        QCOMPARE(main.recorder.endRequests, 0);
    }

    // The heading is shown as stored, whatever it holds.
    void infoLineKeepsTheHeading_data()
    {
        QTest::addColumn<QByteArray>("heading");
        QTest::newRow("placeholders") << QByteArray("Fun %1 & %2 100%");
        QTest::newRow("localised placeholder") << QByteArray("%L1 and %3");
    }
    void infoLineKeepsTheHeading()
    {
        QFETCH(QByteArray, heading);
        fixture::MainWindow main(WithCategory(31, heading, {"one", "two"}, 6, 7));
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(31);
        frmResult& result = ResultForm();
        click(ControlsOf(result).imgLeft);
        // The heading is joined to the numbers as plain text, so placeholder markers such as %1 or
        // %L1 come out literally instead of being filled in by a formatting call.
        QCOMPARE(ControlsOf(result).lblInfo->text(), QString::fromLatin1(heading) + QStringLiteral(" 1 out of 6"));
    }

    // A second click while the line shows does not start the time-out again:
    // the period is asked for once, and the line goes at the first one's end.
    void infoLineNotProlonged()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(4);
        frmResult& result = ResultForm();
        int asked = 0;
        // The first request for the period gets 0 and any later one gets a whole day. If the
        // second click restarted the time-out, the line would stay up for a day and the
        // QTRY_VERIFY below would time out.
        SetInfoLineTimeout([&asked] { return ++asked == 1 ? 0 : 24 * 3600 * 1000; });
        const auto restorePeriod = qScopeGuard([] { SetInfoLineTimeout(nullptr); });
        ControlsOf(result).imgLeft_Click();
        ControlsOf(result).imgLeft_Click();
        QCOMPARE(asked, 1);
        QTRY_VERIFY(ControlsOf(result).lblInfo->isHidden());
        QVERIFY(!ControlsOf(*main.form).tmrTimeout.isActive());
    }

    void goTo_data()
    {
        QTest::addColumn<QString>("typed");
        // For the "how" column, 0 presses Return, 1 presses keypad Enter (which carries the keypad
        // modifier) and 2 clicks View It.
        QTest::addColumn<int>("how"); // 0 Return, 1 keypad Enter, 2 View It
        // An entry of 0 means the shown entry stays at 5, the one drawn before the go-to.
        QTest::addColumn<int>("entry"); // 0: nothing changes
        QTest::newRow("1") << "1" << 0 << 1;
        QTest::newRow("last") << "20" << 0 << 20;
        QTest::newRow("keypad Enter") << "9" << 1 << 9;
        QTest::newRow("View It") << "11" << 2 << 11;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("negative") << "-3" << 0 << 0;
        QTest::newRow("one past the last") << "21" << 0 << 0;
        QTest::newRow("far past the last") << "99999999" << 2 << 0;
        QTest::newRow("huge exponent") << "1e999" << 0 << 0;
        QTest::newRow("letter first") << "x3" << 0 << 0;
        // Halves round to the even neighbour: 2.5 goes to 2, 3.5 to 4, 0.5 to 0 (out of range, so
        // nothing changes) and 20.5 to 20.
        QTest::newRow("2.5 goes to 2") << "2.5" << 0 << 2;
        QTest::newRow("3.5 goes to 4") << "3.5" << 2 << 4;
        QTest::newRow("0.5 goes to 0") << "0.5" << 0 << 0;
        QTest::newRow("20.5 goes to 20") << "20.5" << 0 << 20;
        QTest::newRow("blank first") << " 3" << 0 << 3;
        // Reading skips blanks and stops at the first character that cannot continue a number: "1
        // 2" reads as 12, "7abc" as 7, "x3" as nothing. "1e999" overflows and changes nothing.
        QTest::newRow("blanks inside") << "1 2" << 0 << 12;
        QTest::newRow("7 and letters") << "7abc" << 0 << 7;
        QTest::newRow("exponent") << "1.5e1" << 2 << 15;
        QTest::newRow("plus sign") << "+6" << 0 << 6;
    }
    void goTo()
    {
        QFETCH(QString, typed);
        QFETCH(int, how);
        QFETCH(int, entry);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({DrawOf(5, 20)});
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(20);
        frmResult& result = ResultForm();
        QCOMPARE(gCurrentLine, std::int16_t(9));

        click(ControlsOf(result).imgRight);
        QVERIFY(!ControlsOf(result).txtEntry->isHidden() && !ControlsOf(result).cmdViewIt->isHidden());
        QVERIFY(ControlsOf(result).txtEntry->text().isEmpty());
        QTest::keyClicks(ControlsOf(result).txtEntry, typed);
        // Every key but Enter goes into the box as typed.
        QCOMPARE(ControlsOf(result).txtEntry->text(), typed);
        if (how == 2)
            click(ControlsOf(result).cmdViewIt);
        else
            QTest::keyClick(ControlsOf(result).txtEntry, how == 0 ? Qt::Key_Return : Qt::Key_Enter,
                            how == 0 ? Qt::NoModifier : Qt::KeypadModifier);

        // Rows with no valid number fall back to entry 5, so every row checks the same line, text,
        // closed tools and full height, and that no message box was raised.
        const int shown = entry ? entry : 5;
        QCOMPARE(gCurrentLine, std::int16_t(shown + 4));
        QCOMPARE(ControlsOf(result).lblResult->text(), EntryText(shown, 20));
        QVERIFY(ControlsOf(result).txtEntry->isHidden() && ControlsOf(result).cmdViewIt->isHidden());
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(4050));
        QVERIFY(main.recorder.messages.isEmpty());
        // The typed text stays until the tools open again.
        QCOMPARE(ControlsOf(result).txtEntry->text(), typed);
        ControlsOf(result).imgRight_Click();
        // Opening the go-to tools again clears the box.
        QVERIFY(ControlsOf(result).txtEntry->text().isEmpty());
    }

    void goToWithEmptyBox()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        ControlsOf(*main.form).lblChoose_Click(8);
        frmResult& result = ResultForm();
        ControlsOf(result).imgRight_Click();
        // View It with an empty box changes nothing: entry 1, drawn by the 0.0 feed, stays on
        // show, and the go-to tools close.
        ControlsOf(result).cmdViewIt_Click();
        QCOMPARE(gCurrentLine, std::int16_t(5));
        QCOMPARE(ControlsOf(result).lblResult->text(), EntryText(1, 8));
        QVERIFY(ToolsHidden(result));
    }

    // The search tools show, keep their text and do nothing more.
    void searchTools()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(8);
        frmResult& result = ResultForm();
        click(ControlsOf(result).lblHeading);
        QVERIFY(!ControlsOf(result).txtSearch->isHidden() && !ControlsOf(result).cmdSearch->isHidden());
        QVERIFY(ControlsOf(result).txtEntry->isHidden());
        QTest::keyClicks(ControlsOf(result).txtSearch, QStringLiteral("Entry"));
        // Neither Return in the search box nor the Search button changes the shown entry or the
        // line, and a click in the box keeps the typed text.
        QTest::keyClick(ControlsOf(result).txtSearch, Qt::Key_Return);
        click(ControlsOf(result).cmdSearch);
        click(ControlsOf(result).txtSearch);
        QCOMPARE(ControlsOf(result).txtSearch->text(), QStringLiteral("Entry"));
        QVERIFY(!ControlsOf(result).txtSearch->isHidden() && !ControlsOf(result).cmdSearch->isHidden());
        QCOMPARE(ControlsOf(result).lblResult->text(), EntryText(1, 8));
        QCOMPARE(gCurrentLine, std::int16_t(5));
        QVERIFY(result.isVisible());

        // Both tool sets at once; a second click keeps the text.
        click(ControlsOf(result).imgRight);
        // Opening the go-to tools and then clicking the heading leaves both tool sets visible
        // together, and the search text survives the second open.
        click(ControlsOf(result).lblHeading);
        QVERIFY(!ControlsOf(result).txtEntry->isHidden() && !ControlsOf(result).txtSearch->isHidden());
        QCOMPARE(ControlsOf(result).txtSearch->text(), QStringLiteral("Entry"));
    }

    void copy_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("copied");
        // Entries are stored with a <CR> marker between their parts, and that marker is shown and
        // copied as "\r\n".
        QTest::newRow("two parts") << 3 << "Top line\r\nBottom line";
        QTest::newRow("covered riddle") << 17 << "What has keys but no doors?\r\nA piano in a field";
        // An entry stored with a leading ~ is shown and copied as this refusal text instead of its
        // stored words.
        QTest::newRow("refused entry") << 5 << "Sorry you aren't old enough";
        // A generated phrase varies with the draws, so an empty string here means "expect whatever
        // the label shows".
        QTest::newRow("generated phrase") << 29 << QString();
    }
    void copy()
    {
        QFETCH(int, category);
        QFETCH(QString, copied);
        fixture::MainWindow main([](const fixture::AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            app.writeCategory(3, "Pairs", {"Top line<CR>Bottom line"});
            app.writeCategory(17, "Riddles", {"What has keys but no doors?<CR>A piano in a field"});
            app.writeCategory(5, "Grown-ups", {"~Not for the young"});
        });
        // Four zero draws are queued, enough for any of the picks in these rows to take what it
        // needs from the feed.
        fixture::RandomFeed feed(std::deque<float>(4, 0.0f));
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(category);
        frmResult& result = ResultForm();
        if (copied.isEmpty())
            copied = ControlsOf(result).lblResult->text();
        // The clipboard is seeded with other text first, so the comparison proves the click wrote
        // to it.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        click(ControlsOf(result).lblResult);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(ControlsOf(result).lblResult->text(), copied);
        // Copying a covered riddle copies the answer too but leaves it covered.
        if (category == 17)
            QCOMPARE(ControlsOf(result).lblResult->height(), Px(750));
    }

    // While a generated phrase is on show only copying works.
    void generatedIgnoresTools_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("corporate") << 29;
        QTest::newRow("insult") << 30;
    }
    void generatedIgnoresTools()
    {
        QFETCH(int, category);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        // Eight draws of 0.25 feed both the category 6 pick and the phrase generator.
        fixture::RandomFeed feed(std::deque<float>(8, 0.25f));
        main.form->show();
        // Picking category 6 first gives the clicks below a real entry position that a step or
        // go-to could move.
        ControlsOf(*main.form).lblChoose_Click(6);
        ControlsOf(*main.form).lblChoose_Click(category);
        frmResult& result = ResultForm();
        const QString text = ControlsOf(result).lblResult->text();
        const QString heading = ControlsOf(result).lblHeading->text();

        for (QWidget* w : std::initializer_list<QWidget*>{ControlsOf(result).imgLeft, ControlsOf(result).imgRight, ControlsOf(result).imgForward,
                                                          ControlsOf(result).imgBackward, ControlsOf(result).lblHeading})
            click(w);
        QCOMPARE(ControlsOf(result).lblResult->text(), text);
        QCOMPARE(ControlsOf(result).lblHeading->text(), heading);
        // The line stays at 6 and the count at 10 through all five clicks, so no arrow or go-to
        // touched the position.
        QCOMPARE(gCurrentLine, std::int16_t(5 + 1));
        QCOMPARE(gCurrentCount, std::int16_t(10));
        QVERIFY(ToolsHidden(result));
        QVERIFY(ControlsOf(result).lblInfo->text().isEmpty());
        // The left picture's click did not raise the info line or start its timer.
        QVERIFY(!ControlsOf(*main.form).tmrTimeout.isActive());
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(4050));

        click(ControlsOf(result).lblResult);
        // Copying is the one action that still works while a generated phrase is on show.
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void backgroundClickCloses()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        // Two draws are queued because category 9 is picked twice: once here and again after the
        // close.
        fixture::RandomFeed feed({0.0f, 0.0f});
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(9);
        frmResult& result = ResultForm();
        fixture::OpenBothToolSets(result);
        ControlsOf(result).txtSearch->setText(QStringLiteral("left over"));

        // Twips (400, 5000) lie left of lblResult, which starts at x 527, and above lblInfo, which
        // starts at y 5750, so the click lands on bare background.
        QTest::mouseClick(ControlsOf(result).picMain, Qt::LeftButton, {}, QPoint(Px(400), Px(5000)));
        QVERIFY(!result.isVisible());
        QVERIFY(ToolsHidden(result));
        QVERIFY(ControlsOf(result).txtSearch->text().isEmpty());
        QCOMPARE(gCurrentCategory, std::int16_t(9));
        QCOMPARE(gCurrentLine, std::int16_t(5));

        // The go-to tools are left open while the form is hidden, so the check below shows that a
        // fresh pick starts with all tools hidden again.
        ControlsOf(result).imgRight_Click();
        result.hide();
        ControlsOf(*main.form).lblChoose_Click(9);
        QVERIFY(result.isVisible());
        QVERIFY(ToolsHidden(result));
    }

    // A click on the bare wheel dismisses the result and its tools.
    void wheelClickDismisses()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f});
        main.form->show();
        ControlsOf(*main.form).lblChoose_Click(9);
        frmResult& result = ResultForm();
        fixture::OpenBothToolSets(result);
        // Calling the wheel's click handler hides the result form and closes every tool set that
        // was open on it.
        ControlsOf(*main.form).imgWheel_Click();
        QVERIFY(!result.isVisible());
        QVERIFY(ToolsHidden(result));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot above in
// order, wrapping each one in init() and cleanup().
QTEST_MAIN(TestResultTools)
#include "tst_resulttools.moc"
