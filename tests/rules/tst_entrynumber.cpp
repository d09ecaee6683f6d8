// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the typed entry number.
#include "rules/entrynumber.h"

#include <QtTest>
#include <cmath>
#include <clocale>

// Rows compare the double read from a typed text; a row with no readable number expects 0, not an
// error.
class TestEntryNumber : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "42" << 42.0;
        QTest::newRow("leading blanks") << "   7" << 7.0;
        // Blanks and tabs are skipped anywhere inside the number, not only before it, so "1 2 3"
        // reads 123 and "1 e 2" reads 1e2 = 100.
        QTest::newRow("blanks inside") << "1 2 3" << 123.0;
        QTest::newRow("tab and blanks") << "\t4 .5" << 4.5;
        // Reading stops at the first character that cannot continue the number; if that is the
        // first one, as in "abc7", the result is 0.
        QTest::newRow("letters after") << "7abc" << 7.0;
        QTest::newRow("letters first") << "abc7" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("only blanks") << "   " << 0.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("minus sign") << "-3" << -3.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("decimal") << "2.5" << 2.5;
        QTest::newRow("point first") << ".75" << 0.75;
        QTest::newRow("point last") << "6." << 6.0;
        QTest::newRow("point alone") << "." << 0.0;
        // A second point or a comma ends the number, so "1.2.3" reads 1.2 and "1,5" reads 1.
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("exponent") << "1e1" << 10.0;
        QTest::newRow("capital exponent with sign") << "25E-1" << 2.5;
        // An exponent mark with no digits after it is dropped and the mantissa stands: "3e" and
        // "3e+x" both read 3.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        QTest::newRow("exponent alone") << "e5" << 0.0;
        QTest::newRow("blanks in exponent") << "1 e 2" << 100.0;
        // Underflow yields 0 rather than a failure.
        QTest::newRow("underflow") << "1e-999" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QTEST(LeadingNumber(text), "value");
    }

    void overflowKeepsItsSign()
    {
        // Overflow yields infinity with the sign of the text; each value is read twice, once per
        // check.
        QVERIFY(std::isinf(LeadingNumber(QStringLiteral("9e999"))) && LeadingNumber(QStringLiteral("9e999")) > 0);
        QVERIFY(std::isinf(LeadingNumber(QStringLiteral("-9e999"))) && LeadingNumber(QStringLiteral("-9e999")) < 0);
    }

    // Halves go to the even neighbour.
    void entryNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // EntryNumber rounds what LeadingNumber reads, with ties to the even integer: 2.5 gives 2,
        // 3.5 gives 4, -1.5 gives -2.
        QTest::newRow("2.5 to 2") << "2.5" << 2.0;
        QTest::newRow("3.5 to 4") << "3.5" << 4.0;
        QTest::newRow("0.5 to 0") << "0.5" << 0.0;
        QTest::newRow("1.5 to 2") << "1.5" << 2.0;
        QTest::newRow("2.4999 to 2") << "2.4999" << 2.0;
        QTest::newRow("2.51 to 3") << "2.51" << 3.0;
        QTest::newRow("-1.5 to -2") << "-1.5" << -2.0;
        QTest::newRow("7abc") << "7abc" << 7.0;
        QTest::newRow("blank first") << " 3" << 3.0;
        QTest::newRow("word") << "seven" << 0.0;
    }
    void entryNumber()
    {
        QFETCH(QString, text);
        QTEST(EntryNumber(text), "number");
    }

    // A desktop whose locale writes decimal commas reads "2.5" the same way.
    void independentOfTheLocale()
    {
        // setlocale returns null when the locale is not installed, and the test is then skipped
        // rather than failed.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no German locale installed");
        const double point = LeadingNumber(QStringLiteral("2.5"));
        const double comma = LeadingNumber(QStringLiteral("2,5"));
        // The C locale is restored before the checks, because a failing QCOMPARE returns from the
        // slot and would otherwise leave the German locale set for later tests.
        std::setlocale(LC_NUMERIC, "C");
        QCOMPARE(point, 2.5);
        // The comma still ends the number under a locale whose decimal separator is a comma, so
        // "2,5" reads 2 and not 2.5.
        QCOMPARE(comma, 2.0);
    }
};

QTEST_APPLESS_MAIN(TestEntryNumber)
#include "tst_entrynumber.moc"
