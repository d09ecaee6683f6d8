// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "similar": the measure, the editors' repeat groups, the inputs and the listing.
#include "fixture.h"
#include "tst_datatool.h"

#include "content/datakey.h"
#include "tools/datatool/similar.h"
#include "tools/datatool/source.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace datatool;

namespace {

// Entries of the collection that tell one joke more than once, copied with
// some of their neighbours (source lines 4 to 13 of each file) into
// tests/datatool/similar/.
const QString kRepeats = QStringLiteral(JESTORAMA_SOURCE_DIR "/tests/datatool/similar");

std::vector<SimilarEntry> entriesOf(const QStringList& texts)
{
    std::vector<SimilarEntry> entries;
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries.push_back({QStringLiteral("cat1.txt"), int(i) + 4, texts.at(i)});
    return entries;
}

QString placeOf(const SimilarEntry& entry)
{
    return QFileInfo(entry.file).fileName() + QLatin1Char(':') + QString::number(entry.line);
}

} // namespace

void DataToolTest::similarMeasure_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("first");  // the pair listed first; -1: no pair at all
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("score");

    QTest::newRow("case and punctuation hide nothing")
        << QStringList{"A walrus ate my homework.", "Tea, anyone?", "a WALRUS ate... my homework!"} << 0 << 2 << 1.0;
    QTest::newRow("adult mark and part markers are not words")
        << QStringList{"~Sober lemon<CR>Quiet lime", "sober lemon quiet lime", "Noisy kettle"} << 0 << 1 << 1.0;
    QTest::newRow("word forms meet at their stem")
        << QStringList{"She interrupts the vicar", "Tea time", "Nobody is interrupting"} << 0 << 2 << -1.0;
    QTest::newRow("a rare shared word outweighs a common one")
        << QStringList{"walrus dinner", "dinner party", "dinner dance", "dinner bell", "walrus breakfast"} << 0 << 4 << -1.0;
    QTest::newRow("function words alone link nothing")
        << QStringList{"And then there were some of them", "There were some of them, and then", "Cabbage"} << -1 << -1 << -1.0;
    QTest::newRow("a single entry") << QStringList{"Just one walrus"} << -1 << -1 << -1.0;
}

void DataToolTest::similarMeasure()
{
    QFETCH(QStringList, texts);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, score);

    const std::vector<SimilarPair> pairs = FindSimilarPairs(entriesOf(texts), 10);
    if (first < 0) {
        QVERIFY(pairs.empty());
        return;
    }
    QVERIFY(!pairs.empty());
    QCOMPARE(pairs.front().first, std::size_t(first));
    QCOMPARE(pairs.front().second, std::size_t(second));
    if (score >= 0)
        QVERIFY2(qAbs(pairs.front().score - score) < 1e-9, qPrintable(QString::number(pairs.front().score)));
    QVERIFY(!pairs.front().shared.isEmpty());
    for (std::size_t i = 1; i < pairs.size(); ++i)
        QVERIFY(pairs[i - 1].score >= pairs[i].score);
}

void DataToolTest::similarFindsRepeats_data()
{
    QTest::addColumn<QStringList>("group");   // places in the fixture
    QTest::addColumn<bool>("everyPair");     // every pair of the group ranks high, not only one per member

    // The places in the collection that each group was copied from are in the row names.
    QTest::newRow("a slow tortoise (cat21: 25, 79, 109)") << QStringList{"cat21.txt:4", "cat21.txt:5", "cat21.txt:6"} << true;
    QTest::newRow("a one-card deck (cat19: 13, 33, 89)") << QStringList{"cat19.txt:4", "cat19.txt:5", "cat19.txt:6"} << true;
    QTest::newRow("a listener who never interrupts (cat20: 12, 22, 78)")
        << QStringList{"cat20.txt:4", "cat20.txt:5", "cat20.txt:6"} << true;
    QTest::newRow("leaving a review (cat19:19, cat35:19, cat35:83)")
        << QStringList{"cat19.txt:7", "cat35.txt:4", "cat35.txt:5"} << true;
    QTest::newRow("I wrote the clues (cat20:9, cat32:74)") << QStringList{"cat20.txt:7", "cat32.txt:4"} << true;
    QTest::newRow("eat your greens (cat21:89, cat33:103)") << QStringList{"cat21.txt:7", "cat33.txt:4"} << true;
    QTest::newRow("the getaway bicycle (cat25:69, cat23:31)") << QStringList{"cat25.txt:7", "cat23.txt:4"} << true;
    // The same idea in other words is out of a shared-words measure's sight:
    // cat6:19 (a bolt heard, the captain not) shares only "away" and "captain"
    // with the group, cat6:37 (the common cold) no word at all, nor do the
    // three hungry monsters of cat25 (33, 65, 96) with each other; they are not
    // in the fixture's table. The other five are linked by what they share.
    QTest::newRow("the amazing done, the trivial not (cat6: 15, 23, 71, 86, 87)")
        << QStringList{"cat6.txt:4", "cat6.txt:6", "cat6.txt:8", "cat6.txt:9", "cat6.txt:10"} << false;
}

void DataToolTest::similarFindsRepeats()
{
    QFETCH(QStringList, group);
    QFETCH(bool, everyPair);

    const SimilarInputs inputs = ReadSimilarInputs({kRepeats});
    QVERIFY2(inputs.errors.isEmpty(), qPrintable(inputs.errors.join(QLatin1Char('\n'))));
    // The top results: the best 5 % of all pairs of the fixture's entries.
    const std::size_t n = inputs.entries.size();
    const int top = int(n * (n - 1) / 2 / 20);
    QSet<QString> found; // "a b" for each pair of the group among them
    for (const SimilarPair& pair : FindSimilarPairs(inputs.entries, top)) {
        const QString a = placeOf(inputs.entries[pair.first]);
        const QString b = placeOf(inputs.entries[pair.second]);
        if (group.contains(a) && group.contains(b)) {
            found.insert(a + QLatin1Char(' ') + b);
            found.insert(b + QLatin1Char(' ') + a);
        }
    }
    for (const QString& member : group) {
        int partners = 0;
        for (const QString& other : group)
            partners += found.contains(member + QLatin1Char(' ') + other) ? 1 : 0;
        const int wanted = everyPair ? int(group.size()) - 1 : 1;
        QVERIFY2(partners >= wanted, qPrintable(QStringLiteral("%1 pairs with %2 of its group in the top %3, not %4")
                                                    .arg(member)
                                                    .arg(partners)
                                                    .arg(top)
                                                    .arg(wanted)));
    }
}

void DataToolTest::similarInputs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray source("Heading\n3\n4\nThe walrus knits\nA walrus knitting\n");
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sources")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data")));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("sources/cat7.txt")), source));
    const PackResult packed = PackSourceBytes(source, DataFileKey);
    QVERIFY(!packed.error);
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("data/cat7.dat")), packed.data));
    // A folder of both kinds stands for its sources.
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("sources/cat7.dat")), packed.data));

    // Sources count lines as an editor does (entry 1 on line 4), data files as "check" does (line 5).
    const SimilarInputs fromSources = ReadSimilarInputs({dir.filePath(QStringLiteral("sources"))});
    QVERIFY(fromSources.errors.isEmpty());
    QCOMPARE(fromSources.entries.size(), std::size_t(2));
    QCOMPARE(fromSources.entries[0].line, 4);
    QCOMPARE(fromSources.entries[1].text, QStringLiteral("A walrus knitting"));
    QVERIFY(fromSources.entries[1].file.endsWith(QLatin1String("sources/cat7.txt")));
    const SimilarInputs fromData = ReadSimilarInputs({dir.filePath(QStringLiteral("data"))});
    QVERIFY(fromData.errors.isEmpty());
    QCOMPARE(fromData.entries.size(), std::size_t(2));
    QCOMPARE(fromData.entries[0].line, 5);
    QCOMPARE(fromData.entries[0].text, QStringLiteral("The walrus knits"));

    // What cannot be read is named, and the rest is still compared.
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("broken.txt")), "Heading\n3\n"));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("broken.dat")), "not a data file"));
    const SimilarInputs mixed = ReadSimilarInputs({dir.filePath(QStringLiteral("broken.txt")), dir.filePath(QStringLiteral("none")),
                                                   dir.filePath(QStringLiteral("broken.dat")), dir.filePath(QStringLiteral("data/cat7.dat"))});
    QCOMPARE(mixed.errors.size(), 3);
    QVERIFY2(mixed.errors.at(0).startsWith(dir.filePath(QStringLiteral("none"))), qPrintable(mixed.errors.join('\n')));
    QCOMPARE(mixed.entries.size(), std::size_t(2));

    // The listing: a line per pair with its score and places, then the two entries.
    const auto run = fixture::RunTool({QStringLiteral("similar"), QStringLiteral("--top"), QStringLiteral("3"), kRepeats});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 3 * 3 + 1);
    double previous = 1.0;
    for (int i = 0; i < 9; i += 3) {
        const QList<QByteArray> fields = lines.at(i).split(' ');
        QVERIFY2(fields.size() >= 4 && fields.at(1).contains(".txt:") && fields.at(2).contains(".txt:"), lines.at(i).constData());
        const double score = fields.at(0).toDouble();
        QVERIFY(score > 0 && score <= previous);
        previous = score;
        QVERIFY(lines.at(i + 1).startsWith("    ") && lines.at(i + 2).startsWith("    "));
    }
    const auto failed = fixture::RunTool({QStringLiteral("similar"), dir.filePath(QStringLiteral("broken.txt")), kRepeats});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY(failed.err.startsWith("jestorama-data: " + dir.filePath(QStringLiteral("broken.txt")).toUtf8()));
    QVERIFY(!failed.out.isEmpty());
}
