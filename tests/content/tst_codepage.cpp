// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/codepage.h"

#include <QtTest>

class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        // The input holds all 256 byte values, including those Windows-1252 leaves unassigned,
        // which must still decode to one character each and encode back unchanged.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = DecodeCp1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(EncodeCp1252(text), std::optional<QByteArray>(all));
    }

    void decodesTheHighRange()
    {
        // 0x80, 0x93, 0x94 and 0x99 lie in the range where Windows-1252 differs from Latin-1; 0xE9
        // is the same in both.
        QCOMPARE(DecodeCp1252("\x80\x93\x94\x99\xe9"), QString::fromUtf8("€“”™é"));
    }

    void refusesCharactersOutsideTheCodePage()
    {
        // Characters with no byte in the code page make encoding return nothing rather than a
        // lossy result; the emoji is a surrogate pair, not one character.
        QVERIFY(!EncodeCp1252(QString::fromUtf8("snow ☃")));
        QVERIFY(!EncodeCp1252(QString::fromUtf8("😀")));
        // Œ, the en dash and curly quotes all have bytes in 0x80..0x9F, so the whole string
        // encodes.
        QVERIFY(EncodeCp1252(QString::fromUtf8("Œuvre – “quoted”")));
    }

    // Stored bytes widened to UTF-8, whatever mix of plain and accented bytes
    // they hold and wherever the accented ones fall in a 16-byte block.
    void toUtf8_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("plain, one block") << QByteArray("0123456789abcdef") << QByteArray("0123456789abcdef");
        // An unassigned byte such as 0x81 passes through as U+0081, two UTF-8 bytes.
        QTest::newRow("unassigned byte at the end") << QByteArray("twelve bytes\x81") << QByteArray("twelve bytes\xC2\x81");
        // 0x9F is U+0178, three bytes' worth of code point in two UTF-8 bytes, while 0xFF is
        // U+00FF.
        QTest::newRow("y with diaeresis both cases") << QByteArray("\x9F\xFF") << QByteArray("\xC5\xB8\xC3\xBF");
        // Seventeen bytes put the accent at every place in a 16-byte block and once in the
        // leftover byte after it.
        for (int at = 0; at < 17; ++at) {
            QByteArray stored(17, 'a'), utf8(17, 'a');
            stored[at] = '\xE9';
            utf8.replace(at, 1, "\xC3\xA9");
            QTest::addRow("accent at %d of 17", at) << stored << utf8;
        }
        QTest::newRow("plain runs between marked bytes")
            << QByteArray("abcdefgh\x80ijklmnopq\xE9\xE8rstuvwxyz0123456\x9F")
            << QByteArray("abcdefgh\xE2\x82\xACijklmnopq\xC3\xA9\xC3\xA8rstuvwxyz0123456\xC5\xB8");
        // A0..FF are Latin-1 in Windows-1252: Qt's Latin-1 decoder is the reference.
        QByteArray latin;
        for (int b = 0xA0; b <= 0xFF; ++b)
            latin += char(b) + QByteArray("ab").left(b % 3);
        QTest::newRow("every byte from A0 to FF among plain ones") << latin << QString::fromLatin1(latin).toUtf8();
        QTest::newRow("one block plain, the next accented")
            << QByteArray("0123456789abcdef\xF1\xE9ghijklmnopqrst\xFF")
            << QByteArray("0123456789abcdef\xC3\xB1\xC3\xA9ghijklmnopqrst\xC3\xBF");
        // Each 0x80 becomes three bytes, so 33 of them fill exactly the 3 × size room the caller
        // gives.
        QTest::newRow("three-byte forms fill the room") << QByteArray(33, '\x80') << QByteArray("\xE2\x82\xAC").repeated(33);
        // Long lines cross the wide steps (32 and 64 bytes) at every kind of byte.
        for (const int length : {63, 64, 65, 95, 96, 97, 130, 200}) {
            QByteArray plainThenAccented(length, 'p');
            plainThenAccented[length - 1] = '\xF6';
            QTest::addRow("%d bytes, accent last", length)
                << plainThenAccented << QString::fromLatin1(plainThenAccented).toUtf8();
            QByteArray mixed;
            // Every seventh byte (i % 7 == 3) is a high byte from A0..FF, every 41st otherwise a
            // curly quote, and the rest letters, so each line mixes plain runs with bytes of both
            // ranges.
            for (int i = 0; i < length; ++i)
                mixed += i % 7 == 3 ? char(0xA0 + (i * 13) % 96) : i % 41 == 40 ? '\x93' : char('a' + i % 26);
            QTest::addRow("%d bytes, mixed", length) << mixed << DecodeCp1252(mixed).toUtf8();
        }
    }
    void toUtf8()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, utf8);
        // The room the caller must give, then guard bytes that must stay as
        // they are; every way this processor runs gives the same.
        const qsizetype room = 3 * stored.size();
        for (const Cp1252ToUtf8Way& way : Cp1252ToUtf8Ways()) {
            // Sixteen 0x5A guard bytes follow the room; a way that stores past its room, even with
            // a wide write, changes them and fails its check.
            QByteArray out(room + 16, '\x5A');
            const char* end = way.convert(stored.constData(), std::size_t(stored.size()), out.data());
            QVERIFY2(QByteArray(out.constData(), end - out.constData()) == utf8, way.name);
            QVERIFY2(out.mid(room) == QByteArray(16, '\x5A'), way.name);
        }
        QByteArray out(room, '\0');
        // The public entry point is given exactly the room with no guard, matching what callers
        // provide.
        const char* end = Cp1252ToUtf8(stored.constData(), std::size_t(stored.size()), out.data());
        QCOMPARE(QByteArray(out.constData(), end - out.constData()), utf8);
        // The same text as decoding it first.
        QCOMPARE(utf8, DecodeCp1252(stored).toUtf8());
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
        // The capital of ÿ (0xFF) exists only at 0x9F in this code page, not in the Latin-1 range.
        QTest::newRow("y diaeresis to the 0x9F capital") << 0xFF << 0x9F;
        // ß and µ have no one-byte capital in the code page, and ÷ is not a letter, so all three
        // map to themselves.
        QTest::newRow("sharp s has no one-letter capital") << 0xDF << 0xDF;
        QTest::newRow("micro sign's capital is Greek") << 0xB5 << 0xB5;
        QTest::newRow("division sign") << 0xF7 << 0xF7;
        QTest::newRow("tilde") << int('~') << int('~');
    }
    void upperCase()
    {
        QFETCH(int, byte);
        QFETCH(int, upper);
        // The table is indexed by the byte value, 0..255, and gives the upper-case byte.
        QCOMPARE(int(Cp1252UpperTable()[std::size_t(byte)]), upper);
    }
};

QTEST_APPLESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
