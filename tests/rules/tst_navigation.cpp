// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the result window's tools: stepping, the info line, the typed number.
#include "rules/navigation.h"

#include <QtTest>

// Rows check the line reached by one step, the text of the info line and the line named by a typed
// number, each from plain 16-bit values.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // Entry lines run from 5 to the count value.
    void stepped_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("next");
        QTest::newRow("on") << 5 << 7 << true << 6;
        QTest::newRow("on from the last wraps to the first") << 7 << 7 << true << 5;
        QTest::newRow("back") << 7 << 7 << false << 6;
        QTest::newRow("back from the first wraps to the last") << 5 << 7 << false << 7;
        QTest::newRow("one entry, on") << 5 << 5 << true << 5;
        QTest::newRow("one entry, back") << 5 << 5 << false << 5;
        // Here the count is the largest 16-bit value, so the step must wrap to 5 without producing
        // 32768 as a 16-bit line.
        QTest::newRow("on from the largest line") << 32767 << 32767 << true << 5;
        QTest::newRow("back to the largest line") << 5 << 32767 << false << 32767;
    }
    void stepped()
    {
        QFETCH(int, line);
        QFETCH(int, count);
        QFETCH(bool, forward);
        // The int columns are narrowed to 16 bits for the call, and the result is widened back to
        // compare with the int column.
        QTEST(int(SteppedLine(std::int16_t(line), std::int16_t(count), forward)), "next");
    }

    void infoLine_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("info");
        QTest::newRow("first entry") << "Jokes" << 5 << 11 << "Jokes 1 out of 11";
        QTest::newRow("last entry") << "Jokes" << 11 << 11 << "Jokes 7 out of 11";
        // The heading goes in unchanged, so its %1, %2 and % must not be treated as placeholders
        // when the line is built.
        QTest::newRow("heading as stored") << "Fun %1 & %2 100%" << 6 << 9 << "Fun %1 & %2 100% 2 out of 9";
        // An empty heading still leaves the blank in front of the position.
        QTest::newRow("empty heading") << "" << 5 << 5 << " 1 out of 5";
    }
    void infoLine()
    {
        QFETCH(QString, heading);
        QFETCH(int, line);
        QFETCH(int, count);
        QTEST(InfoLine(heading, std::int16_t(line), std::int16_t(count)), "info");
    }

    // A category of 7 entries: count value 11. -1 stands for no line.
    void typedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("line");
        // A typed number n names line n + 4 when that line lies between 5 and the count: "7" gives
        // 11, and "8" would give 12, which is past 11, so no line.
        QTest::newRow("first") << "1" << 11 << 5;
        QTest::newRow("last") << "7" << 11 << 11;
        QTest::newRow("past the last") << "8" << 11 << -1;
        QTest::newRow("zero") << "0" << 11 << -1;
        QTest::newRow("negative") << "-1" << 11 << -1;
        QTest::newRow("empty") << "" << 11 << -1;
        QTest::newRow("a word") << "seven" << 11 << -1;
        QTest::newRow("half rounds to even, up") << "1.5" << 11 << 6;
        QTest::newRow("half rounds to even, down to nothing") << "0.5" << 11 << -1;
        QTest::newRow("letters after the number") << "7abc" << 11 << 11;
        // "1e999" reads as infinity, which names no line.
        QTest::newRow("overflow") << "1e999" << 11 << -1;
        // A count of 4 holds no entries, so even "1" names nothing.
        QTest::newRow("no entries") << "1" << 4 << -1;
    }
    void typedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(int, line);
        const std::optional<std::int16_t> named = TypedEntryLine(typed, std::int16_t(count));
        // An empty optional is shown as -1 so that it can be compared with the int column.
        QCOMPARE(named ? int(*named) : -1, line);
    }
};

QTEST_APPLESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
