// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting the argument text into switches.
#include "rules/commandline.h"

#include <QtTest>

// Each row splits its text into a Switches array whose every slot first holds "left over", so the
// final comparison proves that SplitCommandLine rewrites all slots, not only the ones it fills.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << " \t " << QStringList{};
        QTest::newRow("one") << "/full" << QStringList{"/full"};
        // Runs of blanks and tabs count as one separator and are trimmed at both ends, so "
        // a\t\tbb  c " gives 3 arguments, not empty ones between the tabs.
        QTest::newRow("no empty arguments") << "  a\t\tbb  c " << QStringList{"a", "bb", "c"};
        // Quotes group nothing: 'x y' splits at its blank into 'x and y', and the quote marks stay
        // in the text.
        QTest::newRow("quotes are text") << "\"/full\" 'x y'" << QStringList{"\"/full\"", "'x", "y'"};
        // Only blank and tab separate, so a no-break space or a line feed stays inside one
        // argument.
        QTest::newRow("no-break space joins") << QString::fromUtf8("/full\u00A0x") << QStringList{QString::fromUtf8("/full\u00A0x")};
        QTest::newRow("line feed joins") << "/full\nx" << QStringList{"/full\nx"};
        QTest::newRow("ten") << "1 2 3 4 5 6 7 8 9 10" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Only ten arguments are kept: the count returned is 10, and "/full" and "12" are lost.
        QTest::newRow("eleventh and later dropped")
            << "1 2 3 4 5 6 7 8 9 10 /full 12" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        Switches switches;
        switches.fill(QStringLiteral("left over"));
        // The return value is the number of arguments kept, as a 16-bit integer.
        QCOMPARE(SplitCommandLine(switches, text), std::int16_t(arguments.size()));
        // Element 0 and every element past the last argument are emptied.
        QStringList expected{QString()};
        expected << arguments;
        // The expected list covers slot 0 and kMaxSwitches argument slots; slots past the last
        // argument must be empty strings.
        while (expected.size() < kMaxSwitches + 1)
            expected << QString();
        // Switches is compared through begin and end, so its whole length counts, including slot
        // 0.
        QCOMPARE(QStringList(switches.begin(), switches.end()), expected);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
