#include "content/codepage.h"

#include <QtTest>

class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = DecodeCp1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(EncodeCp1252(text), std::optional<QByteArray>(all));
    }

    void decodesTheHighRange()
    {
        QCOMPARE(DecodeCp1252("\x80\x93\x94\x99\xe9"), QString::fromUtf8("€“”™é"));
    }

    void refusesCharactersOutsideTheCodePage()
    {
        QVERIFY(!EncodeCp1252(QString::fromUtf8("snow ☃")));
        QVERIFY(!EncodeCp1252(QString::fromUtf8("😀")));
        QVERIFY(EncodeCp1252(QString::fromUtf8("Œuvre – “quoted”")));
    }

    void upperCase_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("upper");
        QTest::newRow("ascii") << int('d') << int('D');
        QTest::newRow("capital stays") << int('D') << int('D');
        QTest::newRow("digit stays") << int('7') << int('7');
        QTest::newRow("e acute") << 0xE9 << 0xC9;
        QTest::newRow("s caron") << 0x9A << 0x8A;
        QTest::newRow("oe ligature") << 0x9C << 0x8C;
        QTest::newRow("y diaeresis to the 0x9F capital") << 0xFF << 0x9F;
        QTest::newRow("sharp s has no one-letter capital") << 0xDF << 0xDF;
        QTest::newRow("micro sign's capital is Greek") << 0xB5 << 0xB5;
        QTest::newRow("division sign") << 0xF7 << 0xF7;
        QTest::newRow("tilde") << int('~') << int('~');
    }
    void upperCase()
    {
        QFETCH(int, byte);
        QFETCH(int, upper);
        QCOMPARE(int(Cp1252UpperTable()[std::size_t(byte)]), upper);
    }
};

QTEST_APPLESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
