// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "synth": deterministic synthetic categories and their limits.
#include "fixture.h"
#include "tst_datatool.h"

#include "content/entry.h"
#include "content/format.h"
#include "tools/datatool/check.h"
#include "tools/datatool/source.h"
#include "tools/datatool/synth.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace datatool;

void DataToolTest::synthDeterministic()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each call writes name.txt through --text and name.dat as the last argument into the one
    // temporary directory, so later reads find them by name; it reports success only if the
    // process finished and exited with 0.
    const auto synth = [&](const QString& name, const QStringList& extra) {
        QStringList args{QStringLiteral("synth"), QStringLiteral("--count"), QStringLiteral("700")};
        args += extra;
        args += {QStringLiteral("--text"), dir.filePath(name + QStringLiteral(".txt")), dir.filePath(name + QStringLiteral(".dat"))};
        const auto run = fixture::RunTool(args);
        return run.finished && run.exitCode == 0;
    };
    QVERIFY(synth(QStringLiteral("a"), {QStringLiteral("--seed"), QStringLiteral("42")}));
    // The "=" spelling must parse to the same seed as the two-argument form, because a.dat and
    // b.dat are compared byte for byte below.
    QVERIFY(synth(QStringLiteral("b"), {QStringLiteral("--seed=42")}));
    QVERIFY(synth(QStringLiteral("c"), {QStringLiteral("--seed"), QStringLiteral("43")}));
    // No --seed at all; the comparison with one.dat below expects the default to behave as seed 1.
    QVERIFY(synth(QStringLiteral("default"), {}));
    QVERIFY(synth(QStringLiteral("one"), {QStringLiteral("--seed"), QStringLiteral("1")}));

    const auto bytes = [&](const char* name) { return fixture::ReadBytes(dir.filePath(QLatin1String(name))); };
    QCOMPARE(bytes("a.dat"), bytes("b.dat"));
    QCOMPARE(bytes("a.txt"), bytes("b.txt"));
    // Both files differ for seed 43, so the seed reaches the text output as well as the data file.
    QVERIFY(bytes("a.dat") != bytes("c.dat"));
    QVERIFY(bytes("a.txt") != bytes("c.txt"));
    QCOMPARE(bytes("default.dat"), bytes("one.dat"));

    // The text file holds the data file's entries, in order.
    const UnpackResult unpacked = UnpackDataFile(bytes("a.dat"), DataFileKey);
    QVERIFY(!unpacked.error);
    QCOMPARE(unpacked.source.entries.size(), 700);
    QCOMPARE(bytes("a.txt"), EntriesAsText(unpacked.source.entries));
    // The in-process generator with the same count and seed must give exactly the entries the tool
    // wrote, so tests that call SynthesiseEntries directly speak for the tool too.
    QCOMPARE(unpacked.source.entries, SynthesiseEntries(700, 42));
}

// Seeds at both ends of the quint64 range as well as small ones, so zero and the largest value
// must still yield a full, valid set.
void DataToolTest::synthEntryShape_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 0") << quint64(0);
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 12345") << quint64(12345);
    QTest::newRow("largest seed") << std::numeric_limits<quint64>::max();
}

void DataToolTest::synthEntryShape()
{
    QFETCH(quint64, seed);
    // 3000 entries give the proportions below room to show; the QSet comparison requires that no
    // entry repeats.
    const QStringList entries = SynthesiseEntries(3000, seed);
    QCOMPARE(entries.size(), 3000);
    QCOMPARE(QSet<QString>(entries.cbegin(), entries.cend()).size(), entries.size());

    int adult = 0, split = 0, plain = 0;
    for (const QString& e : entries) {
        QVERIFY2(e.size() >= kSynthMinLength && e.size() <= kSynthMaxLength, qPrintable(e));
        // Fewer than kEntryPartCount separators means an entry never has more parts than the
        // format holds.
        const qsizetype markers = e.count(kPartMarker);
        QVERIFY2(markers < kEntryPartCount, qPrintable(e));
        // A separator at the end, or at the start once the adult mark is stripped, would leave an
        // empty part.
        QVERIFY2(!e.endsWith(kPartMarker) && !StripAdultMark(e).startsWith(kPartMarker), qPrintable(e));
        QVERIFY2(!FindUnencodable(e), qPrintable(e));
        adult += e.startsWith(kAdultMark) ? 1 : 0;
        split += markers > 0 ? 1 : 0;
        // An entry can count as both adult and split; plain counts only those that are neither, so
        // the three totals need not add to 3000.
        plain += (markers == 0 && !e.startsWith(kAdultMark)) ? 1 : 0;
    }
    // A sprinkling: present, but far from every entry.
    QVERIFY2(adult > 30 && adult < 1000, qPrintable(QString::number(adult)));
    QVERIFY2(split > 30 && split < 2500, qPrintable(QString::number(split)));
    QVERIFY(plain > 1000);

    // The source must carry the same entries as SynthesiseEntries, and is then packed and checked
    // as a real data file would be.
    CollectionSource source = SynthesiseSource(3000, seed);
    QCOMPARE(source.entries, entries);
    const PackResult packed = PackSource(source, DataFileKey);
    QVERIFY(!packed.error);
    const CheckReport report = CheckDataFile(packed.data, DataFileKey);
    // The message reads front() only when findings is non-empty, since front() on an empty
    // container is undefined.
    QVERIFY2(report.findings.empty(), qPrintable(report.findings.empty() ? QString() : report.findings.front().message));
    QCOMPARE(report.entries, 3000);
}

void DataToolTest::synthCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("one entry") << "1" << 0;
    QTest::newRow("the most entries") << "32763" << 0;
    // The rows bracket the accepted range: 1 and 32763 pass, while 0 and 32764 just outside fail
    // with exit code 2, as do a negative number, a word and an empty argument.
    QTest::newRow("zero") << "0" << 2;
    QTest::newRow("one too many") << "32764" << 2;
    QTest::newRow("negative") << "-5" << 2;
    QTest::newRow("not a number") << "ten" << 2;
    QTest::newRow("empty") << "" << 2;
}

void DataToolTest::synthCounts()
{
    QFETCH(QString, count);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dat = dir.filePath(QStringLiteral("cat5.dat"));
    const QString txt = dir.filePath(QStringLiteral("cat5.txt"));
    const auto run = fixture::RunTool({QStringLiteral("synth"), QStringLiteral("--count"), count, QStringLiteral("--text"), txt, dat});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // A refused count must leave neither output file behind and print exactly one line to stderr.
    if (exitCode != 0) {
        QVERIFY(!QFileInfo::exists(dat));
        QVERIFY(!QFileInfo::exists(txt));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("jestorama-data: --count takes"), run.err.constData());
        return;
    }
    const TextLines lines = Crypt::DescrambleBytes(fixture::ReadBytes(dat), DataFileKey);
    QVERIFY(!FindFormatProblem(lines, DataFileKey));
    // The count line holds the entry count plus 4 and the file has count plus 5 lines: for count 1
    // that is 5 and 6 lines, for 32763 it is 32767 and 32768.
    QCOMPARE(lines.bytes(kCountLine).toByteArray(), QByteArray::number(count.toInt() + 4));
    QCOMPARE(lines.size(), count.toInt() + 5);
    // The text file has one newline per entry.
    QCOMPARE(fixture::ReadBytes(txt).count('\n'), count.toInt());
}
