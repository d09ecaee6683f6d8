// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Matching a search text against stored lines.
#include "content/codepage.h"
#include "rules/searchpattern.h"

#include <QtTest>

// Rows build a SearchPattern from the search text and test it against Windows-1252 bytes, both
// whole lines and filler with the text planted at each place.
class TestSearchPattern : public QObject {
    Q_OBJECT
private slots:
    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("match");
        // Case is ignored in both directions: small finds capitals and capitals find small.
        QTest::newRow("small in capitals") << "dog" << "My Dog" << true;
        QTest::newRow("capitals in small") << "DOG" << "underdog" << true;
        QTest::newRow("mixed in capitals") << "dOg" << "UNDERDOG" << true;
        QTest::newRow("at the first character") << "my" << "My Dog" << true;
        QTest::newRow("at the last character") << "g" << "My Dog" << true;
        QTest::newRow("whole line") << "my dog" << "MY DOG" << true;
        QTest::newRow("not there") << "cat" << "My Dog" << false;
        // A text longer than the line can never match, even when the line is a prefix of it.
        QTest::newRow("longer than the line") << "my dogs" << "My Dog" << false;
        QTest::newRow("empty line") << "a" << "" << false;
        // Blanks in the text are kept and compared as they stand, so "dog " needs a blank after
        // "dog" and does not match at the end of "UNDERDOG".
        QTest::newRow("trailing blank matches a blank") << "dog " << "dog house" << true;
        QTest::newRow("trailing blank needs a blank") << "dog " << "UNDERDOG" << false;
        // Three blanks need three blanks in a row in the line; "wide  gap" has only two.
        QTest::newRow("blanks only") << "   " << "wide   gap" << true;
        QTest::newRow("blanks only, fewer in line") << "   " << "wide  gap" << false;
        QTest::newRow("adult mark") << "~" << "~Rude one" << true;
        // The part marker is plain text in a stored line, so "<cr>" finds "<CR>" by case folding,
        // and words in different parts match only with the marker between them.
        QTest::newRow("part marker") << "<cr>" << "Knock<CR>Who" << true;
        QTest::newRow("across parts without the marker") << "knock who" << "Knock<CR>Who" << false;
        QTest::newRow("across parts with the marker") << "k<CR>w" << "Knock<CR>Who" << true;
        // Folding covers accented Windows-1252 letters, so É finds é.
        QTest::newRow("accented letters fold") << "café" << "CAFÉ AU LAIT" << true;
        // ÿ and Ÿ fold to each other even though they lie far apart in the code page.
        QTest::newRow("y with diaeresis folds") << "ÿ" << "Ÿ" << true;
        // Folding is one character to one character, so ß never matches "SS".
        QTest::newRow("sharp s stays") << "ß" << "SS" << false;
        QTest::newRow("other symbols exact") << "€" << "price: 3 €" << true;
        // A text holding a character that Windows-1252 lacks matches no line, whatever the line
        // holds.
        QTest::newRow("outside Windows-1252") << "dog☃" << "dog☃" << false;
        QTest::newRow("outside Windows-1252 alone") << "☃" << "anything" << false;
        // After the false start "aa" fails on a third "a", the search must still try later starts;
        // "aab" is found at index 2 of "aaaab".
        QTest::newRow("repeats near a match") << "aab" << "aaaab" << true;
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        const SearchPattern pattern(text);
        // A line holding a character Windows-1252 lacks cannot be stored; use
        // a stand-in byte for it.
        const QByteArray stored = EncodeCp1252(line).value_or(QByteArray("dog?"));
        QTEST(pattern.matches(stored), "match");
        // The same pattern serves many lines.
        QVERIFY(!pattern.matches(QByteArray("zzzzzzzzzzzzzzzzzzzz")));
        QTEST(pattern.matches(stored), "match");
    }

    // The text planted at every place of a longer run of filler, so each
    // place of a 16-byte step and of the tail is tried, in either case.
    void findAtEveryPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("planted"); // stored bytes the text must find
        QTest::newRow("one letter") << "q" << QByteArray("Q");
        QTest::newRow("one capital") << "Q" << QByteArray("q");
        QTest::newRow("one symbol") << "~" << QByteArray("~");
        QTest::newRow("word, mixed case") << "zumno" << QByteArray("ZuMnO");
        // The planted bytes are raw Windows-1252 codes, so each row checks that folding reaches
        // letters outside ASCII in both directions.
        QTest::newRow("y with diaeresis, small finds capital") << "ÿ" << QByteArray("\x9F");
        QTest::newRow("y with diaeresis, capital finds small") << "Ÿ" << QByteArray("\xFF");
        QTest::newRow("s with caron, small finds capital") << "š" << QByteArray("\x8A");
        QTest::newRow("s with caron, capital finds small") << "Š" << QByteArray("\x9A");
        QTest::newRow("folded letters at both ends") << "ÿoš" << QByteArray("\x9FO\x9A");
        QTest::newRow("two letters") << "ab" << QByteArray("aB");
        QTest::newRow("longer than a step") << "a needle of twenty b" << QByteArray("A NEEDLE of TWENTY B");
    }
    void findAtEveryPlace()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, planted);
        const SearchPattern pattern(text);
        // The pattern's length counts one byte per Windows-1252 character, so "ÿoš" has length 3,
        // the same as its planted bytes.
        QCOMPARE(pattern.length(), planted.size());
        // 70 bytes make four full 16-byte steps (64 bytes) and a 6-byte tail, so planted bytes
        // land in steps, across step borders and in the tail.
        const qsizetype size = 70;
        // Every place where the planted bytes fit is tried; a 20-byte text has 70 - 20 + 1 = 51
        // places.
        for (qsizetype place = 0; place + planted.size() <= size; ++place) {
            QByteArray bytes(size, '.');
            bytes.replace(place, planted.size(), planted);
            // Without a start, find searches from 0 and returns the index of the first match.
            QCOMPARE(pattern.find(bytes), place);
            QCOMPARE(pattern.find(bytes, place), place);
            // Starting one past the only match finds nothing, so find never reports a match before
            // its start.
            QCOMPARE(pattern.find(bytes, place + 1), qsizetype(-1));
            QVERIFY(pattern.matches(bytes));
            // The same place with its last byte, then its first, spoilt.
            bytes[place + planted.size() - 1] = '.';
            QCOMPARE(pattern.find(bytes), qsizetype(-1));
            // The planted bytes are restored before the next byte is spoilt, so each check tests
            // only one damaged byte.
            bytes.replace(place, planted.size(), planted);
            bytes[place] = '.';
            QCOMPARE(pattern.find(bytes), qsizetype(-1));
            // And a middle byte, where there is one.
            if (planted.size() >= 3) {
                bytes.replace(place, planted.size(), planted);
                bytes[place + 1] = '.';
                QCOMPARE(pattern.find(bytes), qsizetype(-1));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSearchPattern)
#include "tst_searchpattern.moc"
