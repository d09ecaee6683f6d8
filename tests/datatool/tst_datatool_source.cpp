// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Packing and unpacking: the data file a source becomes, and the way back.
#include "fixture.h"
#include "tst_datatool.h"

#include "content/format.h"
#include "tools/datatool/source.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace datatool;

// A source is a heading line, a left and a right picture line, then one entry per line, each
// closed by a line feed; the second column is how many entries that gives.
void DataToolTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("entries");

    QTest::newRow("one entry") << QByteArray("Heading\n0\n67\nOnly one.\n") << 1;
    // "<CR>", lowercase "<cr>", "~" and "~~" are carried through as plain text, as are '&', '<'
    // and '>' in the heading.
    QTest::newRow("markers kept as stored")
        << QByteArray("Riddles & <Things>\n30\n31\n~Adult one<CR>answer\nQ?<CR>A!<CR><CR>x\na<cr>b\n~~twice\n") << 4;
    QTest::newRow("Windows-1252 letters")
        << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\n5\n4\n\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 na\xC3\xAFve\n\xC3\xBF and \xC5\xB8\n")
        << 2;
    QTest::newRow("undefined byte survives as U+0081") << QByteArray("H\n1\n2\nodd \xC2\x81 byte\n") << 1;
    QTest::newRow("blanks and tabs kept") << QByteArray("H\n1\n2\n  lead\ntrail  \ntab\there\n") << 3;
    // Every line feed after the picture lines closes one entry, so an empty line is an empty
    // entry: "first\n\n" gives two entries, "first\n\n\n" three and a lone "\n" one.
    QTest::newRow("empty entry in the middle") << QByteArray("H\n1\n2\nfirst\n\nthird\n") << 3;
    QTest::newRow("empty last entry") << QByteArray("H\n1\n2\nfirst\n\n") << 2;
    QTest::newRow("two empty last entries") << QByteArray("H\n1\n2\nfirst\n\n\n") << 3;
    QTest::newRow("only an empty entry") << QByteArray("H\n1\n2\n\n") << 1;
}

void DataToolTest::roundTrip()
{
    QFETCH(QByteArray, source);
    QFETCH(int, entries);

    const PackResult packed = PackSourceBytes(source, DataFileKey);
    QVERIFY2(!packed.error, qPrintable(packed.error ? packed.error->message : QString()));

    // The file is one the loader accepts, with the count value on the last line.
    const TextLines lines = Crypt::DescrambleBytes(packed.data, DataFileKey);
    QVERIFY(!FindFormatProblem(lines, DataFileKey));
    QCOMPARE(lines.size(), entries + 5);
    QCOMPARE(lines.bytes(kCountLine).toByteArray(), QByteArray::number(entries + 4));

    const UnpackResult unpacked = UnpackDataFile(packed.data, DataFileKey);
    QVERIFY2(!unpacked.error, qPrintable(unpacked.error ? unpacked.error->message : QString()));
    // The source rebuilt from the unpacked file must match the original byte for byte.
    QCOMPARE(FormatSource(unpacked.source), source);
}

// The expected body is the packed file, minus its first byte and unscrambled: its lines joined by
// CR LF, with no pair after the last line unless that line is empty.
void DataToolTest::packedLayout_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("body");

    const QByteArray key = fixture::Key();
    // The count is 6 because "~Two<CR>2" is the line at zero-based index 6; "<CR>" stays literal
    // text.
    QTest::newRow("no pair after the last line")
        << QByteArray("Puns\n19\n20\nOne\n~Two<CR>2\n") << key + "\r\nPuns\r\n6\r\n19\r\n20\r\nOne\r\n~Two<CR>2";
    // The entry's letters are stored in the body as single code-page bytes, not as their UTF-8
    // sequences.
    QTest::newRow("code page bytes") << QByteArray("H\n0\n1\n\xE2\x82\xAC\xC3\xA9\n") << key + "\r\nH\r\n5\r\n0\r\n1\r\n\x80\xE9";
    QTest::newRow("empty last line closed by a pair") << QByteArray("H\n0\n1\nx\n\n")
                                                      << key + "\r\nH\r\n6\r\n0\r\n1\r\nx\r\n\r\n";
}

void DataToolTest::packedLayout()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, body);

    const PackResult packed = PackSourceBytes(source, DataFileKey);
    QVERIFY(!packed.error);
    // The packed data is exactly one byte longer than the plain body, and that first byte is
    // skipped before the comparison.
    QCOMPARE(packed.data.size(), body.size() + 1);
    QByteArray plain = packed.data.mid(1);
    Crypt::ScrambleBytes(plain, DataFileKey);
    QCOMPARE(plain, body);
}

void DataToolTest::roundTripCollection()
{
    const QDir collection(QStringLiteral(JESTORAMA_SOURCE_DIR "/collection"));
    const QStringList sources = collection.entryList({QStringLiteral("cat*.txt")}, QDir::Files);
    // The test needs no collection to pass; it is skipped until "cat*.txt" sources exist.
    if (sources.isEmpty())
        QSKIP("no collection sources yet");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Through the tool itself, as the build packs them.
    for (const QString& name : sources) {
        const QString source = collection.filePath(name);
        const QString packedPath = dir.filePath(name + QStringLiteral(".dat"));
        const auto pack = fixture::RunTool({QStringLiteral("pack"), source, packedPath});
        QVERIFY2(pack.finished && pack.exitCode == 0, qPrintable(name + QLatin1Char(' ') + QString::fromUtf8(pack.err)));
        // Unpacking without an output path writes the source to stdout, which must equal the
        // original file's bytes.
        const auto unpack = fixture::RunTool({QStringLiteral("unpack"), packedPath});
        QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(name + QLatin1Char(' ') + QString::fromUtf8(unpack.err)));
        QVERIFY2(unpack.out == fixture::ReadBytes(source), qPrintable(name));
    }
}

void DataToolTest::packEntryLimit()
{
    CollectionSource source;
    source.heading = QStringLiteral("Many");
    for (int i = 0; i < kMaxEntries; ++i)
        source.entries.append(QString::number(i));

    const PackResult full = PackSource(source, DataFileKey);
    QVERIFY(!full.error);
    const TextLines lines = Crypt::DescrambleBytes(full.data, DataFileKey);
    // The count line holds entries + 4, so the 32763 entries of kMaxEntries give 32767, and the
    // full file must still load and unpack to the same entries.
    QCOMPARE(lines.bytes(kCountLine).toByteArray(), QByteArray("32767"));
    QVERIFY(!FindFormatProblem(lines, DataFileKey));
    const UnpackResult back = UnpackDataFile(full.data, DataFileKey);
    QVERIFY(!back.error);
    QCOMPARE(back.source.entries, source.entries);

    // One entry beyond the limit must fail with no data at all.
    source.entries.append(QStringLiteral("one too many"));
    const PackResult over = PackSource(source, DataFileKey);
    QVERIFY(over.error);
    QVERIFY(over.data.isEmpty());
    QVERIFY2(over.error->message.contains(QLatin1String("at most 32763")), qPrintable(over.error->message));
}

// Lines here are 1-based source lines; 0 is used only for an empty source, and a missing line is
// reported at the place it was expected.
void DataToolTest::packErrors_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty file") << QByteArray() << 0 << "empty source";
    QTest::newRow("heading only") << QByteArray("H\n") << 2 << "without the left and right picture lines";
    QTest::newRow("no right picture") << QByteArray("H\n1\n") << 3 << "without the right picture line";
    QTest::newRow("no entries") << QByteArray("H\n1\n2\n") << 4 << "no entries";
    QTest::newRow("no final line feed") << QByteArray("H\n1\n2\nlast") << 4 << "does not end with a line feed";
    QTest::newRow("CR LF line ends") << QByteArray("H\r\n1\r\n2\r\nx\r\n") << 1 << "carriage return";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFH\n1\n2\nx\n") << 1 << "byte-order mark";
    QTest::newRow("invalid UTF-8") << QByteArray("H\n1\n2\nok\nCaf\xE9\n") << 5 << "not valid UTF-8";
    QTest::newRow("empty heading") << QByteArray("\n1\n2\nx\n") << 1 << "empty heading";
    // Picture indices must be plain decimal numbers from 0 to 67, with no leading zero, blank or
    // sign.
    QTest::newRow("left picture 68") << QByteArray("H\n68\n2\nx\n") << 2 << "left picture index \"68\"";
    QTest::newRow("right picture negative") << QByteArray("H\n1\n-1\nx\n") << 3 << "right picture index \"-1\"";
    QTest::newRow("leading zero") << QByteArray("H\n07\n2\nx\n") << 2 << "left picture index \"07\"";
    QTest::newRow("blank in picture") << QByteArray("H\n1\n 2\nx\n") << 3 << "right picture index \" 2\"";
    QTest::newRow("placeholder in picture") << QByteArray("H\n%1\n2\nx\n") << 2
                                            << "left picture index \"%1\" is not a number from 0 to 67";
    QTest::newRow("empty picture line") << QByteArray("H\n\n2\nx\n") << 2 << "left picture index \"\"";
    // Columns are 1-based characters: "snow " takes five, so the snowman sits at column 6.
    QTest::newRow("snowman in an entry") << QByteArray("H\n1\n2\nfine\nsnow \xE2\x98\x83 man\n") << 5
                                         << "column 6: \"\xE2\x98\x83\" (U+2603) cannot be stored in Windows-1252";
    QTest::newRow("emoji in the heading") << QByteArray("Ha \xF0\x9F\x98\x80\n1\n2\nx\n") << 1 << "(U+1F600) cannot be stored";
}

void DataToolTest::packErrors()
{
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(QString, message);

    const PackResult packed = PackSourceBytes(source, DataFileKey);
    QVERIFY(packed.error);
    QVERIFY(packed.data.isEmpty());
    QCOMPARE(packed.error->line, line);
    QVERIFY2(packed.error->message.contains(message), qPrintable(packed.error->message));
}

// Lines here are zero-based lines of the data file: the key line is 0, the heading 1 and the count
// 2, so "68" on the left picture line is reported at 3.
void DataToolTest::unpackErrors_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QByteArray key = fixture::Key();
    QByteArray otherKey = key;
    // The ternary makes the character at index 5 differ from the real key whatever it was.
    otherKey[5] = otherKey[5] == 'x' ? 'y' : 'x';

    QTest::newRow("one byte") << QByteArray("J") << 0 << "too short";
    QTest::newRow("other key") << fixture::DataFile({otherKey, "H", "5", "1", "2", "x"}) << 0 << "key line";
    QTest::newRow("header incomplete") << fixture::DataFile({key, "H", "5"}) << 3 << "header incomplete";
    // The count 7 points past the last line, whose index is 5.
    QTest::newRow("count beyond the lines") << fixture::DataFile({key, "H", "7", "1", "2", "x"}) << 2 << "points past";
    // The count 5 ends the file at "x", so the following "y" would be dropped on unpacking.
    QTest::newRow("lines after the count value") << fixture::DataFile({key, "H", "5", "1", "2", "x", "y"}) << 2
                                                 << "would be lost";
    QTest::newRow("picture 68") << fixture::DataFile({key, "H", "5", "68", "2", "x"}) << 3 << "picture index";
    // Within a line only a CR LF pair may appear; a bare LF in an entry or a bare CR in the
    // heading is rejected.
    QTest::newRow("lone LF in an entry") << fixture::DataFile({key, "H", "6", "1", "2", "x", "a\nb"}) << 6 << "lone CR or LF";
    QTest::newRow("lone CR in the heading") << fixture::DataFile({key, "H\rI", "5", "1", "2", "x"}) << 1 << "lone CR or LF";
}

void DataToolTest::unpackErrors()
{
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    QFETCH(QString, message);

    const UnpackResult unpacked = UnpackDataFile(data, DataFileKey);
    QVERIFY(unpacked.error);
    QCOMPARE(unpacked.error->line, line);
    QVERIFY2(unpacked.error->message.contains(message), qPrintable(unpacked.error->message));
}
