// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/crypt.h"
#include "content/datakey.h"
#include "support/fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using Lines = QList<QByteArray>;

namespace {

// A file with the given plain body behind a lead byte, scrambled byte by byte
// with the textbook formula, independent of the production code's fast path.
QByteArray referenceFile(const QByteArray& body, char lead)
{
    QByteArray file(1, lead);
    const QByteArray key = fixture::Key();
    for (qsizetype i = 0; i < body.size(); ++i)
        file.append(char(uchar(body[i]) ^ uchar(key[i % key.size()]) ^ uchar(i & 255)));
    return file;
}

Lines toList(const TextLines& lines)
{
    Lines out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << lines.bytes(i).toByteArray();
    return out;
}

} // namespace

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void decodesLines_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("two lines") << QByteArray("A\r\nB") << Lines{"A", "B"};
        QTest::newRow("trailing pair reads the same") << QByteArray("A\r\nB\r\n") << Lines{"A", "B"};
        QTest::newRow("two trailing pairs add an empty line") << QByteArray("A\r\nB\r\n\r\n") << Lines{"A", "B", ""};
        QTest::newRow("lone CR is text") << QByteArray("A\rB") << Lines{"A\rB"};
        QTest::newRow("lone CR at the end is kept") << QByteArray("A\r") << Lines{"A\r"};
        QTest::newRow("lone LF is text") << QByteArray("A\nB") << Lines{"A\nB"};
        QTest::newRow("LF then CR LF") << QByteArray("\n\r\n") << Lines{"\n"};
        QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << Lines{"A\r", "B"};
        QTest::newRow("CR LF alone is one empty line") << QByteArray("\r\n") << Lines{""};
        QTest::newRow("empty lines between") << QByteArray("\r\n\r\nx") << Lines{"", "", "x"};
        QTest::newRow("one byte body") << QByteArray("x") << Lines{"x"};
        QTest::newRow("high bytes pass") << QByteArray("\x80\xff\r\n\x9f") << Lines{"\x80\xff", "\x9f"};
    }
    void decodesLines()
    {
        QFETCH(QByteArray, body);
        QFETCH(Lines, lines);
        QCOMPARE(toList(Crypt::DescrambleBytes(referenceFile(body, 'Z'), DataFileKey)), lines);
    }

    // Long bodies go through the wide descrambling path: CR LF pairs and lone
    // CRs at every offset, across step and mask-period boundaries, must split
    // exactly as the one-byte-at-a-time reading does.
    void longBodiesSplitLikeTheReference()
    {
        std::uint32_t state = 12345;
        const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
        for (int round = 0; round < 20; ++round) {
            QByteArray body;
            const int size = 1 + int(next() % 20000);
            for (int i = 0; i < size; ++i) {
                const std::uint32_t r = next() >> 24;
                body.append(r < 20 ? '\r' : r < 40 ? '\n' : char(r));
            }
            Lines expected;
            qsizetype start = 0;
            for (qsizetype j = 0; j + 1 < body.size(); ++j) {
                if (body[j] == '\r' && body[j + 1] == '\n') {
                    expected << body.mid(start, j - start);
                    start = j + 2;
                    ++j;
                }
            }
            if (start < body.size())
                expected << body.mid(start);
            const QByteArray file = referenceFile(body, 'J');
            const TextLines lines = Crypt::DescrambleBytes(file, DataFileKey);
            QCOMPARE(toList(lines), expected);
            // Every way of decoding this processor runs reads the same lines.
            for (const std::string_view way : Crypt::DecodingWays())
                QVERIFY2(toList(Crypt::DescrambleBytes(file, DataFileKey, way)) == expected, way.data());
            // The counts made while decoding are those of a plain split.
            QCOMPARE(toList(TextLines::Split(body)), expected);

            // Lines asked for out of order, and back again, are the same lines.
            for (int probe = 0; probe < 50 && !expected.isEmpty(); ++probe) {
                const qsizetype n = qsizetype(next() % std::uint32_t(expected.size()));
                QCOMPARE(lines.bytes(n).toByteArray(), expected[n]);
            }
            // Every byte of a line, its CR LF included, belongs to that line.
            for (qsizetype n = 0; n < lines.size(); ++n) {
                const QByteArrayView line = lines.bytes(n);
                const qsizetype ends = n + 1 < lines.size() ? 2 : 0;
                for (qsizetype k = 0; k < line.size() + ends; k += 1 + k / 3)
                    QCOMPARE(lines.lineAt(line.data() + k), n);
            }
        }
    }

    // A run of lines is the stretch of the buffer from the first's start to
    // the last's end; a line after a block boundary is found by the index.
    void runsAndFarLines()
    {
        QByteArray body;
        Lines expected;
        for (int i = 0; i < 500; ++i) {
            expected << QByteArray::number(i).repeated(1 + i % 7);
            body += expected.last() + "\r\n";
        }
        const TextLines lines = TextLines::Split(body);
        QCOMPARE(lines.size(), 500);
        QCOMPARE(lines.bytes(499).toByteArray(), expected[499]);
        QCOMPARE(lines.bytes(3).toByteArray(), expected[3]);
        QCOMPARE(lines.run(3, 5).toByteArray(), expected[3] + "\r\n" + expected[4] + "\r\n" + expected[5]);
        QCOMPARE(lines.run(7, 7).toByteArray(), expected[7]);
        QCOMPARE(lines.text(250), QString::fromLatin1(expected[250]));
    }

    void shortFilesHaveNoLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("lead byte only") << QByteArray("J");
    }
    void shortFilesHaveNoLines()
    {
        QFETCH(QByteArray, file);
        QVERIFY(Crypt::DescrambleBytes(file, DataFileKey).empty());
    }

    void leadByteIsIgnored()
    {
        const QByteArray body = "key\r\nheading\r\n5";
        for (int lead : {0, int('J'), 0xff})
            QCOMPARE(toList(Crypt::DescrambleBytes(referenceFile(body, char(lead)), DataFileKey)),
                     (Lines{"key", "heading", "5"}));
    }

    // The fast path must equal the formula at every position, from any start.
    void scrambleMatchesFormula()
    {
        const QByteArray key = fixture::Key();
        for (qsizetype first : {0, 1, 37, 255, 4863, 4864, 10000}) {
            QByteArray zeros(6000, '\0');
            Crypt::ScrambleBytes(zeros.data(), zeros.size(), DataFileKey, first);
            for (qsizetype i = 0; i < zeros.size(); ++i) {
                const qsizetype pos = first + i;
                const uchar expected = uchar(key[pos % 38]) ^ uchar(pos & 255);
                if (uchar(zeros[i]) != expected)
                    QFAIL(qPrintable(QStringLiteral("mask differs at body index %1").arg(pos)));
            }
        }
    }

    void maskPeriods()
    {
        QByteArray mask(3 * 4864, '\0');
        Crypt::ScrambleBytes(mask, DataFileKey);
        const QByteArray key = fixture::Key();
        for (qsizetype i = 0; i + 4864 < mask.size(); ++i) {
            QCOMPARE(mask[i], mask[i + 4864]);
            // 38 apart: same key character, so the difference is the position mask's.
            if (i + 38 < mask.size())
                QCOMPARE(uchar(mask[i] ^ mask[i + 38]), uchar((i & 255) ^ ((i + 38) & 255)));
            // 256 apart: same position mask, so the difference is the key's.
            if (i + 256 < mask.size())
                QCOMPARE(uchar(mask[i] ^ mask[i + 256]), uchar(key[i % 38] ^ key[(i + 256) % 38]));
        }
    }

    void scramblingTwiceGivesBackTheBody()
    {
        QByteArray body;
        for (int i = 0; i < 10000; ++i)
            body.append(char((i * 7919) & 0xff));
        QByteArray copy = body;
        Crypt::ScrambleBytes(copy, DataFileKey);
        QVERIFY(copy != body);
        Crypt::ScrambleBytes(copy, DataFileKey);
        QCOMPARE(copy, body);
    }

    void scrambleLinesIsTheInverse()
    {
        const std::vector<QByteArray> lines{fixture::Key(), "Heading", "6", "0", "1", "one", "~two<CR>x"};
        const QByteArray file = Crypt::ScrambleLines(lines, DataFileKey, '\x42');
        QCOMPARE(file.at(0), '\x42');
        QCOMPARE(toList(Crypt::DescrambleBytes(file, DataFileKey)), Lines(lines.begin(), lines.end()));
        QByteArray body;
        for (std::size_t i = 0; i < lines.size(); ++i)
            body += (i ? "\r\n" : "") + lines[i];
        QCOMPARE(file, referenceFile(body, '\x42'));
    }

    void stepFunctions()
    {
        const QByteArray bytes("abcdef");
        QCOMPARE(Crypt::CopyBytesFrom(bytes, 1), QByteArray("bcdef"));
        QCOMPARE(Crypt::CopyBytesFrom(bytes, 6), QByteArray());
        QCOMPARE(Crypt::SliceBytes(bytes, 2, 3), QByteArray("cde"));
        QCOMPARE(Crypt::SliceBytes(bytes, 2, 0), QByteArray());
        QCOMPARE(Crypt::SliceBytes(bytes, 2, -1), QByteArray());
        QCOMPARE(Crypt::BytesToText(QByteArrayView("\x80 caf\xe9")), QString::fromUtf8("€ café"));
        QCOMPARE(Crypt::BytesToText(QByteArrayView()), QString());
    }

    void descrambleFileReadsFromDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cat1.dat");
        QVERIFY(fixture::WriteBytes(path, referenceFile("A\r\nB", 'J')));
        const auto lines = Crypt::DescrambleFile(path, DataFileKey);
        QVERIFY(lines);
        QCOMPARE(toList(*lines), (Lines{"A", "B"}));
        QCOMPARE(Crypt::ReadAllBytes(path)->size(), 5);
    }

    void unreadablePathsFail()
    {
        QTemporaryDir dir;
        QVERIFY(!Crypt::DescrambleFile(dir.filePath("missing.dat"), DataFileKey));
        QVERIFY(!Crypt::DescrambleFile(dir.path(), DataFileKey)); // a folder
    }
};

QTEST_APPLESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
