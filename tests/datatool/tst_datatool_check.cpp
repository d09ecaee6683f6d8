// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "check": the findings on small broken files, folders and missing paths.
#include "fixture.h"
#include "tst_datatool.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tool ends every output line with '\n', so split() leaves one empty piece after the last
// line. That piece is dropped so the list length equals the number of findings. For example,
// "a\nb\n" splits into "a", "b" and "", and the result is "a" and "b".
QByteArrayList outputLines(const QByteArray& out)
{
    QByteArrayList lines = out.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void DataToolTest::checkFindings_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("lines");     // expected finding lines, in order
    QTest::addColumn<QStringList>("messages"); // a fragment of each finding

    using fixture::CategoryLines;
    using fixture::DataFile;
    const QByteArray key = fixture::Key();
    // Only the first byte is changed, to 'x', or to 'y' if it already was 'x', so otherKey always
    // differs from the real key.
    QByteArray otherKey = key;
    otherKey[0] = otherKey[0] == 'x' ? 'y' : 'x';

    // Four parts is the most that raises no finding. The last entry also passes because lowercase
    // "<cr>" is not counted as a part break; otherwise it would have five parts and hit the "5
    // parts" finding.
    QTest::newRow("clean") << DataFile(CategoryLines("Heading", {"One", "~Two<CR>parts", "Three<CR>b<CR>c<CR>d", "a<cr>b<cr>c<cr>d<cr>e"}, 3, 4))
                           << QList<int>{} << QStringList{};
    // The trailing empty element adds nothing the checker counts as a line: count 6 is still the
    // index of "Two", the last entry line.
    QTest::newRow("clean with a closing pair") << DataFile({key, "H", "6", "1", "2", "One", "Two", ""})
                                               << QList<int>{} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QList<int>{0} << QStringList{"0 bytes: too short"};
    QTest::newRow("1-byte file") << QByteArray("J") << QList<int>{0} << QStringList{"1 bytes: too short"};
    QTest::newRow("wrong key") << DataFile({otherKey, "H", "5", "1", "2", "x"}) << QList<int>{0}
                               << QStringList{"key line does not match"};
    QTest::newRow("header incomplete") << DataFile({key, "H", "5", "1"}) << QList<int>{4} << QStringList{"header incomplete"};
    // The count must equal the index of the last line. Here the last line is 5 and the count is 9.
    QTest::newRow("count beyond the lines") << DataFile({key, "H", "9", "1", "2", "x"}) << QList<int>{2}
                                            << QStringList{"count value 9 points past the last line (5)"};
    // With three entries the last line is 7, so a count of 5 is flagged even though it points at a
    // real line.
    QTest::newRow("count not the last line's index") << DataFile({key, "H", "5", "1", "2", "x", "y", "z"}) << QList<int>{2}
                                                     << QStringList{"count value 5 is not the last line's index 7"};
    QTest::newRow("count not a number") << DataFile({key, "H", "5x", "1", "2", "x"}) << QList<int>{2}
                                        << QStringList{"count value is not a number"};
    // Count 4 is the right picture's line, so the count agrees with the file but there are no
    // entry lines. The finding goes on the count line.
    QTest::newRow("no entries") << DataFile({key, "H", "4", "1", "2"}) << QList<int>{2} << QStringList{"no entries"};
    // The valid picture range is 0 to 67, so 68 is one past the end.
    QTest::newRow("picture 68") << DataFile({key, "H", "5", "68", "2", "x"}) << QList<int>{3}
                                << QStringList{"picture index is not a number from 0 to 67"};
    // "+1" is rejected even though a sign-tolerant parse would read it as 1. Each bad picture line
    // gets its own finding.
    QTest::newRow("both pictures bad") << DataFile({key, "H", "5", "68", "+1", "x"}) << QList<int>{3, 4}
                                       << QStringList{"picture index", "picture index"};
    QTest::newRow("bad count and picture") << DataFile({key, "H", "40000", "1", "99", "x"}) << QList<int>{2, 4}
                                           << QStringList{"count value is not a number", "picture index"};
    QTest::newRow("empty heading") << DataFile({key, "", "5", "1", "2", "x"}) << QList<int>{1} << QStringList{"empty heading"};
    QTest::newRow("duplicate") << DataFile(CategoryLines("Heading", {"Same joke", "Other", "Same joke"}, 3, 4)) << QList<int>{7}
                               << QStringList{"entry 3: duplicate of entry 1 (line 5)"};
    // The leading adult mark is left out when entries are compared.
    QTest::newRow("duplicate behind the adult mark") << DataFile(CategoryLines("Heading", {"Same joke", "~Same joke"}, 3, 4)) << QList<int>{6}
                                                     << QStringList{"entry 2: duplicate of entry 1"};
    // Entries are compared without case, punctuation, runs of blanks or <CR> breaks, so "Same
    // joke, again!" and "~same  JOKE<CR>again" count as the same entry.
    QTest::newRow("repeat in other capitals and punctuation")
        << DataFile(CategoryLines("Heading", {"Same joke, again!", "~same  JOKE<CR>again"}, 3, 4)) << QList<int>{6}
        << QStringList{"entry 2: duplicate of entry 1"};
    // Only a blank directly after a leading "~" is flagged. "~Fine" and a "~ " in the middle of a
    // line raise no finding.
    QTest::newRow("blank after the adult mark") << DataFile(CategoryLines("Heading", {"~ Leading blank", "~Fine", "Not ~ marked"}, 3, 4))
                                                << QList<int>{5} << QStringList{"entry 1: blank after the adult mark"};
    QTest::newRow("empty entry") << DataFile(CategoryLines("Heading", {"One", "", "Three"}, 3, 4)) << QList<int>{6}
                                 << QStringList{"entry 2: empty"};
    // Unlike the empty entry above, these entries have content, but it is only the mark, blanks or
    // part breaks, so nothing would show.
    QTest::newRow("entry showing nothing") << DataFile(CategoryLines("Heading", {"~", "  <CR> ", "Fine"}, 3, 4)) << QList<int>{5, 6}
                                           << QStringList{"entry 1: shows no text", "entry 2: shows no text"};
    QTest::newRow("5 parts") << DataFile(CategoryLines("Heading", {"a<CR>b<CR>c<CR>d<CR>e"}, 3, 4)) << QList<int>{5}
                             << QStringList{"entry 1: 5 parts; only the first 4 are shown"};
    // Columns count bytes from 1: "Ring" is four bytes, so 0x07 is at column 5.
    QTest::newRow("control character") << DataFile(CategoryLines("Heading", {"Ring\x07 ring"}, 3, 4)) << QList<int>{5}
                                       << QStringList{"entry 1: control character 0x07 at column 5"};
    // Each line gets one finding, naming the first offending byte and, in brackets, how many the
    // line holds. "a\tb\tc" has its first tab at column 2 and two tabs in all.
    QTest::newRow("several tabs") << DataFile(CategoryLines("Heading", {"a\tb\tc"}, 3, 4)) << QList<int>{5}
                                  << QStringList{"control character 0x09 at column 2 (2 in the line)"};
    QTest::newRow("control character in the heading") << DataFile({key, "H\x1B", "5", "1", "2", "x"}) << QList<int>{1}
                                                      << QStringList{"control character 0x1B at column 2"};
    // "odd " is four bytes, so 0x81 is at column 5.
    QTest::newRow("undefined byte") << DataFile(CategoryLines("Heading", {"fine", "odd \x81 byte"}, 3, 4)) << QList<int>{6}
                                    << QStringList{"entry 2: byte 0x81 at column 5 is not a Windows-1252 character"};
    // These are the five byte values Windows-1252 leaves undefined. They share one finding that
    // names the first and counts all five.
    QTest::newRow("every undefined byte") << DataFile(CategoryLines("Heading", {"\x81\x8D\x8F\x90\x9D"}, 3, 4)) << QList<int>{5}
                                          << QStringList{"byte 0x81 at column 1 is not a Windows-1252 character (5 in the line)"};
    QTest::newRow("several problems, in line order")
        << DataFile({key, "H", "6", "1", "70", "dup", "dup<CR>1<CR>2<CR>3<CR>4\x01", "dup"}) << QList<int>{2, 4, 6, 6, 7}
        << QStringList{"not the last line's index 7", "picture index", "5 parts", "control character 0x01", "duplicate of entry 1"};
}

// Each row is written to cat7.dat in a fresh temporary folder and checked with "check". A clean
// file must give exit 0, a single "no problems found" line on stdout and nothing on stderr. A file
// with problems must give exit 1 and exactly one stdout line per finding.
void DataToolTest::checkFindings()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, messages);
    // This guards the table itself: a row whose line and message lists differ in length fails
    // here, before the tool runs.
    QCOMPARE(lines.size(), messages.size());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat7.dat"));
    QVERIFY(fixture::WriteBytes(path, data));

    const auto run = fixture::RunTool({QStringLiteral("check"), path});
    QVERIFY(run.finished);
    const QByteArrayList out = outputLines(run.out);
    if (lines.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(out.size(), 1);
        QVERIFY2(out.first().contains("no problems found"), out.first().constData());
        QVERIFY(run.err.isEmpty());
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(out.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The prefix is built from the path exactly as it was passed, so the tool has to echo its
        // argument unchanged.
        const QByteArray prefix = path.toUtf8() + ':' + QByteArray::number(lines.at(i)) + ": ";
        QVERIFY2(out.at(i).startsWith(prefix), out.at(i).constData());
        QVERIFY2(out.at(i).contains(messages.at(i).toUtf8()), out.at(i).constData());
    }
    // The closing summary is one line on standard error.
    QCOMPARE(run.err.count('\n'), 1);
    // The file count is "1 of 1" because only one path was given.
    QVERIFY2(run.err.startsWith("jestorama-data: " + QByteArray::number(lines.size()) + " problem(s) in 1 of 1 file(s)"),
             run.err.constData());
}

// Folder mode reads only files named cat<number>.dat. Their findings are printed in numeric
// category order, and the summary counts only the files that were read.
void DataToolTest::checkFolder()
{
    using fixture::CategoryLines;
    using fixture::DataFile;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("cat10.dat")), DataFile(CategoryLines("Heading", {"a", "a"}, 3, 4))));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("cat2.dat")), DataFile(CategoryLines("Heading", {"", "b"}, 3, 4))));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("cat1.dat")), DataFile(CategoryLines("Heading", {"fine", "also fine"}, 3, 4))));
    // Not data files by name: never read.
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("cat3.txt")), "J"));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("notes.dat")), "J"));

    const auto run = fixture::RunTool({QStringLiteral("check"), dir.path()});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // Category order, not name order: cat2 before cat10.
    const QByteArrayList out = outputLines(run.out);
    QCOMPARE(out.size(), 2);
    // Reported paths are the folder path joined with the file name.
    QCOMPARE(out.at(0), QDir(dir.path()).filePath(QStringLiteral("cat2.dat")).toUtf8() + ":5: entry 1: empty");
    QCOMPARE(out.at(1), QDir(dir.path()).filePath(QStringLiteral("cat10.dat")).toUtf8()
                            + ":6: entry 2: duplicate of entry 1 (line 5)");
    QVERIFY2(run.err.contains("2 problem(s) in 2 of 3 file(s)"), run.err.constData());

    // With both faulty files removed, only cat1 is left: one file with two entries. A clean run
    // prints its summary on stdout, whereas a failing run puts it on stderr.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("cat2.dat"))));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("cat10.dat"))));
    const auto clean = fixture::RunTool({QStringLiteral("check"), dir.path()});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QByteArray("jestorama-data: 1 file(s), 2 entries: no problems found\n"));
}

// Files are compared in category order 3, 12, 27, using the same normalisation as within one file:
// case, punctuation, adult mark and <CR> breaks are ignored.
void DataToolTest::checkRepeatsAcrossFiles()
{
    using fixture::CategoryLines;
    using fixture::DataFile;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    QVERIFY(fixture::WriteBytes(folder.filePath(QStringLiteral("cat12.dat")),
                                DataFile(CategoryLines("Puns", {"Own pun", "A shared joke.", "Third"}, 3, 4))));
    QVERIFY(fixture::WriteBytes(folder.filePath(QStringLiteral("cat3.dat")),
                                DataFile(CategoryLines("Fortune", {"~a SHARED<CR>joke", "Only here"}, 3, 4))));
    QVERIFY(fixture::WriteBytes(folder.filePath(QStringLiteral("cat27.dat")),
                                DataFile(CategoryLines("Dad", {"Third!", "A shared joke"}, 3, 4))));

    const auto run = fixture::RunTool({QStringLiteral("check"), dir.path()});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // Each repeat is named at the later file in category order, pointing at the first.
    const QByteArray first = folder.filePath(QStringLiteral("cat3.dat")).toUtf8();
    const QByteArray puns = folder.filePath(QStringLiteral("cat12.dat")).toUtf8();
    const QByteArray dad = folder.filePath(QStringLiteral("cat27.dat")).toUtf8();
    // "A shared joke." in cat12 matches cat3 entry 1. "Third!" in cat27 matches cat12 entry 3.
    // cat27 entry 2 points at cat3, where the entry first appears, not at the cat12 copy.
    QCOMPARE(outputLines(run.out), (QByteArrayList{
                                       puns + ":6: entry 2: same entry as " + first + " entry 1 (line 5)",
                                       dad + ":5: entry 1: same entry as " + puns + " entry 3 (line 7)",
                                       dad + ":6: entry 2: same entry as " + first + " entry 1 (line 5)",
                                   }));
}

// Listed words match whole words in any case, and the finding names the word in lower case.
// Adult-marked entries are never flagged.
void DataToolTest::checkKidsWords_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("word"); // the word named, empty when the entry passes

    QTest::newRow("listed word") << QByteArray("He spilt his beer on the cat.") << QStringLiteral("beer");
    QTest::newRow("any capitals") << QByteArray("WHAT THE HECK, BEER?") << QStringLiteral("beer");
    QTest::newRow("next to punctuation") << QByteArray("Beer!<CR>Again") << QStringLiteral("beer");
    QTest::newRow("inside a longer word") << QByteArray("Beery fields of beetroot.") << QString();
    QTest::newRow("adult-marked") << QByteArray("~Another beer, please.") << QString();
    QTest::newRow("clean") << QByteArray("A kitten in a teacup.") << QString();
    QTest::newRow("accented word") << QByteArray("Caf\xE9 noir, s'il vous pla\xEEt.") << QStringLiteral("caf\u00e9");
}

void DataToolTest::checkKidsWords()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, word);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath(QStringLiteral("words.txt"));
    // The list is one word per line: '#' lines and empty lines are skipped, and blanks around a
    // word are trimmed.
    QVERIFY(fixture::WriteBytes(list, QByteArray("# a comment line\n\nBeer\n  caf\xC3\xA9  \n")));
    const QString file = dir.filePath(QStringLiteral("cat1.dat"));
    QVERIFY(fixture::WriteBytes(file, fixture::DataFile(fixture::CategoryLines("Heading", {"First", entry}, 3, 4))));

    const auto run = fixture::RunTool({QStringLiteral("check"), QStringLiteral("--kids-words"), list, file});
    QVERIFY(run.finished);
    if (word.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
    } else {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(outputLines(run.out), (QByteArrayList{file.toUtf8() + ":6: entry 2: \"" + word.toUtf8()
                                                       + "\" is on the kids-mode word list; mark the entry adult-only or reword it"}));
    }
    // Without the list the same file is clean.
    QCOMPARE(fixture::RunTool({QStringLiteral("check"), file}).exitCode, 0);
    // A list that cannot be read is a failure, not an empty list.
    const auto missing = fixture::RunTool({QStringLiteral("check"), QStringLiteral("--kids-words"), dir.filePath(QStringLiteral("none.txt")), file});
    // An unreadable word list stops the run before any file is checked, so stdout stays empty.
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.out.isEmpty());
}

// The good file has no findings, yet the run still exits 1 and prints nothing on stdout. One
// unusable path makes the whole run a failure, and the per-path errors go to stderr.
void DataToolTest::checkMissingPaths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("cat1.dat"));
    QVERIFY(fixture::WriteBytes(good, fixture::DataFile(fixture::CategoryLines("Heading", {"fine"}, 3, 4))));
    const QString missing = dir.filePath(QStringLiteral("cat99.dat"));
    const QString emptyFolder = dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkdir(emptyFolder));

    const auto run = fixture::RunTool({QStringLiteral("check"), good, missing, emptyFolder});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(missing.toUtf8() + ": no such file or folder"), run.err.constData());
    QVERIFY2(run.err.contains(emptyFolder.toUtf8() + ": no cat*.dat files"), run.err.constData());
}
