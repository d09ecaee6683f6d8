// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "import-fortune": from a fortune file to a collection source.
#include "fixture.h"
#include "tst_datatool.h"

#include "tools/datatool/fortune.h"

#include <QTemporaryDir>
#include <QTest>

using namespace datatool;

// Each row has the raw fortune input, whether every entry is marked adult, the expected entries in
// source form (lines of one entry joined by <CR>), and fragments the summary must contain.
void DataToolTest::importFortune_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("adult");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("summary"); // fragments the summary must hold

    // kTildeGuard is put in front of an entry whose text begins with "~". In the command test it
    // shows up as the UTF-8 bytes C2 A0 before "~Tilde".
    const QString guard(kTildeGuard);

    // A line holding only "%" ends an entry. Two separators in a row make no empty entry.
    QTest::newRow("percent separators") << QByteArray("%\nOne\n%\n%\nTwo\nlines\n%\n") << false
                                        << QStringList{"One", "Two<CR>lines"}
                                        << QStringList{"imported 2 entries from in.txt (read as UTF-8)"};
    // The last entry counts even without a closing separator.
    QTest::newRow("no closing separator") << QByteArray("One\n%\nTwo") << false << QStringList{"One", "Two"}
                                          << QStringList{"imported 2 entries"};
    // "100%", "%%" and " 50 %" stay entry text. " % " still separates once it is trimmed. Only one
    // trimmed line is counted, so " 50 %" is the one the count covers.
    QTest::newRow("only a lone percent separates") << QByteArray("100%\n%%\n 50 %\n % \nnext\n") << false
                                                   << QStringList{"100%<CR>%%<CR>50 %", "next"}
                                                   << QStringList{"1 lines trimmed"};
    QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC 5\n%\n") << false << QStringList{QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC 5")}
                           << QStringList{"(read as UTF-8)"};
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFna\xC3\xAFve\n") << false
                                                  << QStringList{QString::fromUtf8("na\xC3\xAFve")}
                                                  << QStringList{"(read as UTF-8 with a byte-order mark)"};
    // The input is not valid UTF-8, so it is read as Windows-1252: 0xE9 becomes é, 0x80 becomes €,
    // and 0x93 and 0x94 become curly quotes. Expected entries are written in UTF-8 for comparison.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80 5\n%\n\x93quoted\x94\n") << false
                                  << QStringList{QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC 5"),
                                                QString::fromUtf8("\xE2\x80\x9Cquoted\xE2\x80\x9D")}
                                  << QStringList{"(read as Windows-1252)"};
    QTest::newRow("CR LF line ends") << QByteArray("One\r\nline two\r\n%\r\nTwo\r\n%\r\n") << false
                                     << QStringList{"One<CR>line two", "Two"} << QStringList{", CR LF line ends)"};
    // In "_\bB" the B after the backspace is kept, and "x\by" keeps y. That makes five
    // overstrikes: four in "Bold" and one in "x\by". The leading backspace has nothing before it,
    // so it is removed as the one control character.
    QTest::newRow("overstrikes") << QByteArray("\b_\bB_\bo_\bl_\bd and x\by\n") << false
                                 << QStringList{"Bold and y"}
                                 << QStringList{"5 backspace overstrikes resolved", "1 control characters removed"};
    // The first three lines stay separate parts, and the rest are joined with blanks into the
    // fourth part. An entry of exactly four lines is unchanged.
    QTest::newRow("more than four lines") << QByteArray("one\ntwo\nthree\nfour\nfive\nsix\n%\na\nb\nc\nd\n") << false
                                          << QStringList{"one<CR>two<CR>three<CR>four five six", "a<CR>b<CR>c<CR>d"}
                                          << QStringList{"1 entries of more than four lines"};
    // 0x07, 0x1B and 0x7F are removed. Each of the three tabs becomes a blank, which is why "ring
    // done" has two blanks. Both lines are then trimmed.
    QTest::newRow("controls, tabs and blanks") << QByteArray("  Ring\x07 ring\t\tdone  \n\tnext\x1B line\x7F\n") << false
                                               << QStringList{"Ring ring  done<CR>next line"}
                                               << QStringList{"3 control characters removed", "3 tabs turned into blanks",
                                                              "2 lines trimmed"};
    // The blank lines are the empty first line, the empty line and the "   " line after the
    // question, and the empty line after the answer: four in all.
    QTest::newRow("blank lines inside an entry") << QByteArray("\nQuestion?\n\n   \nAnswer.\n\n") << false
                                                 << QStringList{"Question?<CR>Answer."}
                                                 << QStringList{"4 blank lines inside entries dropped"};
    // The entries " \n\t" and "\x07" are empty once blanks and control characters are removed, so
    // they are dropped.
    QTest::newRow("empty entries dropped") << QByteArray("x\n%\n \n\t\n%\n\x07\n%\ny\n") << false << QStringList{"x", "y"}
                                           << QStringList{"2 empty entries dropped"};
    // "  Same " trims to "Same", so it and the final "Same" are dropped, and only the first copy
    // is kept.
    QTest::newRow("duplicates dropped") << QByteArray("Same\n%\nOther\n%\n  Same \n%\nSame\n") << false
                                        << QStringList{"Same", "Other"} << QStringList{"2 duplicate entries dropped"};
    QTest::newRow("leading tilde kept as text") << QByteArray("~ fancy line\n%\nplain\n%\nnot ~ leading\n") << false
                                                << QStringList{guard + "~ fancy line", "plain", "not ~ leading"}
                                                << QStringList{"1 entries starting with \"~\" kept as text",
                                                               "line 1: entry starts with \"~\""};
    // With --adult, each entry just gets a leading "~" and no guard: "~ fancy" becomes "~~ fancy".
    QTest::newRow("--adult marks every entry") << QByteArray("~ fancy\n%\nplain\n") << true
                                               << QStringList{"~~ fancy", "~plain"} << QStringList{"imported 2 entries"};
    QTest::newRow("characters beyond Windows-1252")
        << QByteArray("fine\n%\nsnow\n\xE2\x98\x83 here\n%\nalso fine\n") << false << QStringList{"fine", "also fine"}
        << QStringList{"1 entries dropped for characters Windows-1252 cannot hold",
                       "line 3: entry dropped: \"\xE2\x98\x83\" (U+2603) cannot be stored"};
}

// The import is called in-process with the heading "Cookies" and no picture options, and the
// pictures come out as 4 and 5. The summary lines are joined so fragments can span them. Last,
// every result is formatted and packed with the real key.
void DataToolTest::importFortune()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, adult);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, summary);

    FortuneOptions options;
    options.heading = QStringLiteral("Cookies");
    options.adult = adult;
    const FortuneImport imported = ImportFortune(input, options);
    QVERIFY(!imported.error);
    QCOMPARE(imported.source.entries, entries);
    QCOMPARE(imported.source.heading, QStringLiteral("Cookies"));
    QCOMPARE(imported.source.leftPicture, 4);
    QCOMPARE(imported.source.rightPicture, 5);

    const QString text = FortuneSummary(imported, QStringLiteral("in.txt")).join(QLatin1Char('\n'));
    for (const QString& fragment : summary)
        QVERIFY2(text.contains(fragment), qPrintable(text));

    // Whatever it was given, the import yields a source that packs.
    const PackResult packed = PackSourceBytes(FormatSource(imported.source), DataFileKey);
    QVERIFY2(!packed.error, qPrintable(packed.error ? packed.error->message : QString()));
}

void DataToolTest::importFortuneNothingLeft()
{
    // Every entry here is empty after cleanup, so the import reports an error and yields no
    // entries.
    const FortuneImport imported = ImportFortune(QByteArray("%\n  \n%\n\x07\n%\n"), FortuneOptions{});
    QVERIFY(imported.error);
    QVERIFY(imported.source.entries.isEmpty());
}

// --left takes a separate value and --right an attached "=9", and both forms work. The heading
// comes from the file name, "wisdom.txt" giving "Wisdom". The input is read as Windows-1252, but
// the source is printed on stdout as UTF-8 (é as C3 A9). The summary goes to stderr, and the input
// file must stay unchanged.
void DataToolTest::importFortuneCommand()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("wisdom.txt"));
    const QByteArray original("A penny saved\nis a penny lost in the sofa.\n%\n~Tilde\n%\nCaf\xE9\n");
    QVERIFY(fixture::WriteBytes(input, original));

    const auto run = fixture::RunTool({QStringLiteral("import-fortune"), QStringLiteral("--left"), QStringLiteral("8"),
                                       QStringLiteral("--right=9"), input});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("Wisdom\n8\n9\nA penny saved<CR>is a penny lost in the sofa.\n\xC2\xA0~Tilde\nCaf\xC3\xA9\n"));
    QVERIFY2(run.err.startsWith("jestorama-data: imported 3 entries from " + input.toUtf8() + " (read as Windows-1252)"),
             run.err.constData());
    QVERIFY2(run.err.contains("line 4: entry starts with \"~\""), run.err.constData());
    QCOMPARE(fixture::ReadBytes(input), original);

    // Without picture options the source uses 4 and 5.
    const auto headed = fixture::RunTool({QStringLiteral("import-fortune"), QStringLiteral("--heading"),
                                          QStringLiteral("Wise words"), input});
    QCOMPARE(headed.exitCode, 0);
    QVERIFY2(headed.out.startsWith("Wise words\n4\n5\n"), headed.out.constData());

    const QString empty = dir.filePath(QStringLiteral("empty.txt"));
    // Separators alone give no entries, so the run fails with exit 1 and prints nothing on stdout.
    QVERIFY(fixture::WriteBytes(empty, "%\n%\n"));
    const auto nothing = fixture::RunTool({QStringLiteral("import-fortune"), empty});
    QCOMPARE(nothing.exitCode, 1);
    QVERIFY(nothing.out.isEmpty());
    QVERIFY2(nothing.err.contains("no entries found"), nothing.err.constData());
}
