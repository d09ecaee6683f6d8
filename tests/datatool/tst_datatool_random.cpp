// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "random": one entry at the terminal, its categories, content mode and shares.
#include "fixture.h"
#include "tst_datatool.h"

#include "tools/datatool/draw.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace datatool;

namespace {

// Each outcome of a draw and its expected share.
using Shares = QHash<QString, double>;

// The second limerick is the only one marked with a leading '~', so kids mode draws from the other
// two; "<CR>" separates the parts of an entry, four in the first one.
const std::vector<QByteArray> kLimericks{
    "A walrus who lived by the quay<CR>Took up knitting to pass time at sea.<CR>With a scarf ninety feet<CR>He looked terribly neat",
    "~A sailor whose language was blue<CR>Told a parrot a thing that he knew.",
    "There once was a kettle named Sue<CR>Who whistled whenever she blew.",
};
// One entry in two parts, expected on two lines of output whether the category is named by number
// or by heading.
const std::vector<QByteArray> kRiddles{"What has keys but opens no doors?<CR>A piano."};
// Every entry is marked, so kids mode has nothing to draw here while full mode may give either
// one.
const std::vector<QByteArray> kMarked{"~First marked", "~Second marked"};

// A program folder whose data/ holds a few small categories; category 3's
// file is missing and category 4's is damaged.
void writeCollection(const fixture::AppFolder& folder)
{
    // Category 5 is reached both as "Limericks" in any case and as "5", and the rows expect the
    // same entries either way.
    folder.writeCategory(5, "Limericks", kLimericks, 8, 9);
    folder.writeCategory(17, "Riddles", kRiddles, 30, 31);
    folder.writeCategory(2, "All Marked", kMarked, 2, 3);
    // Category 4 gets bytes the tool rejects as a damaged data file; category 3 is never written,
    // so its file is missing.
    folder.writeRaw(4, "not a data file");
}

// The text a stored entry shows in full mode at the terminal.
QString shown(const QByteArray& stored)
{
    // The inverse of storage for display: one leading '~' is dropped and every "<CR>" becomes a
    // line feed, e.g. "~A sailor…<CR>Told…" gives "A sailor…\nTold…".
    QString text = QString::fromUtf8(stored);
    if (text.startsWith(QLatin1Char('~')))
        text.remove(0, 1);
    return text.replace(QStringLiteral("<CR>"), QStringLiteral("\n"));
}

// Taken by value so the caller's list keeps its "{dir}" placeholders; it fills in both the tool's
// arguments and the expected error text.
QStringList expand(QStringList args, const QString& dir)
{
    for (QString& arg : args)
        arg.replace(QLatin1String("{dir}"), dir);
    return args;
}

} // namespace

// Usage errors (unknown category, option or folder, bad seed) are expected to exit with 2, and
// data that is present but unusable or without an eligible entry with 1.
void DataToolTest::randomCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outputs"); // status 0: the output is one of these; else the start of the error

    // Each output is the shown entry plus the single line feed the tool ends with; the check is
    // membership, so any seed may pick any eligible entry.
    QStringList limericks;
    for (const QByteArray& entry : kLimericks)
        limericks.append(shown(entry) + QLatin1Char('\n'));
    // Dropping index 1 removes the one marked limerick, leaving what kids mode may print.
    QStringList kidsLimericks = limericks;
    kidsLimericks.removeAt(1);

    // Every row starts with "random --data {dir}", so a row that adds its own --data overrides it.
    const auto row = [](const char* name, const QStringList& args, int code, const QStringList& outputs) {
        QTest::newRow(name) << (QStringList{QStringLiteral("random"), QStringLiteral("--data"), QStringLiteral("{dir}")} + args)
                            << code << outputs;
    };
    row("Limericks by heading, full mode", {"Limericks", "--full", "--seed", "3"}, 0, limericks);
    row("heading in any case", {"lIMERICKS", "--seed", "3"}, 0, kidsLimericks);
    row("by number, kids mode", {"5", "--seed", "11"}, 0, kidsLimericks);
    row("riddle parts on separate lines", {"17"}, 0, {"What has keys but opens no doors?\nA piano.\n"});
    row("the data folder itself", {"--data", "{dir}/data", "Riddles"}, 0, {"What has keys but opens no doors?\nA piano.\n"});
    // Choosing only a fully marked category without --full leaves nothing to draw, which is a data
    // failure (exit 1), not a usage error.
    row("every entry marked, kids mode", {"All Marked"}, 1, {"jestorama-data: every entry of the categories chosen is marked for adults"});
    row("every entry marked, full mode", {"2", "--full", "--seed", "1"}, 0, {"First marked\n", "Second marked\n"});
    row("category 99", {"99"}, 2, {"jestorama-data: no category 99: the categories are numbered 1 to 35"});
    row("category 0", {"0"}, 2, {"jestorama-data: no category 0"});
    row("unknown heading", {"Limerick"}, 2, {"jestorama-data: no category is called \"Limerick\""});
    // One unknown heading fails the whole command even when another category is valid.
    row("unknown among known", {"5", "Nonsense"}, 2, {"jestorama-data: no category is called \"Nonsense\""});
    row("missing data file", {"3"}, 1, {"jestorama-data: {dir}/data/cat3.dat: no such file (category 3)"});
    row("damaged data file", {"4"}, 1, {"jestorama-data: {dir}/data/cat4.dat: damaged data file"});
    row("missing data folder", {"--data", "{dir}/nowhere"}, 2, {"jestorama-data: {dir}/nowhere: no data folder"});
    row("bad seed", {"--seed", "x"}, 2, {"jestorama-data: --seed takes a whole number"});
    row("unknown option", {"--kids"}, 2, {"jestorama-data: unknown option --kids"});
}

// Each row gets its own folder, so no row sees files written for another.
void DataToolTest::randomCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outputs);

    const fixture::AppFolder folder;
    writeCollection(folder);
    // The last --data given wins, so a row may point elsewhere.
    const auto run = fixture::RunTool(expand(args, folder.path()));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // On success stderr must be empty and stdout must equal one allowed output exactly, trailing
    // line feed included.
    if (exitCode == 0) {
        QVERIFY(run.err.isEmpty());
        QVERIFY2(outputs.contains(QString::fromUtf8(run.out)), run.out.constData());
    } else {
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(expand(outputs, folder.path()).first().toUtf8()), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }
}

// Categories 29 and 30 are never written to the folder, yet each is expected to produce output.
// The number is the minimum word count of the phrase.
void DataToolTest::randomGenerated_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("words");
    QTest::newRow("29 by number") << "29" << 4;
    QTest::newRow("29 by heading") << "corporate bs" << 4;
    QTest::newRow("30 by number") << "30" << 3;
    // Category 30 answers to two different headings as well as to its number.
    QTest::newRow("30 by its result heading") << "Quillory Insult" << 3;
    QTest::newRow("30 by its info heading") << "quillory" << 3;
}

void DataToolTest::randomGenerated()
{
    QFETCH(QString, category);
    QFETCH(int, words);

    const fixture::AppFolder folder;
    writeCollection(folder);
    const auto run = fixture::RunTool({QStringLiteral("random"), QStringLiteral("--data"), folder.path(), category});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith('\n'));
    // Only the one trailing line feed is removed; the phrase itself must neither end in a blank
    // nor hold two blanks in a row.
    const QString phrase = QString::fromUtf8(run.out).chopped(1);
    // The generator's words, with its closing blank left off at the terminal;
    // a corporate word may hold a blank of its own.
    QVERIFY2(!phrase.endsWith(QLatin1Char(' ')) && !phrase.contains(QLatin1String("  ")), qPrintable(phrase));
    // With four words at least three blanks are needed; more are allowed because a corporate word
    // may contain a blank, while category 30 must have exactly two.
    QVERIFY2(phrase.count(QLatin1Char(' ')) >= words - 1, qPrintable(phrase));
    if (words == 3)
        QCOMPARE(phrase.count(QLatin1Char(' ')), 2);
}

// With the same seed, naming category 5 by number or as "limericks" must give byte-identical
// output, so a heading resolves to the same draw as its number.
void DataToolTest::randomNameAndNumberAgree()
{
    const fixture::AppFolder folder;
    writeCollection(folder);
    QSet<QByteArray> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        QStringList common{QStringLiteral("random"), QStringLiteral("--full"), QStringLiteral("--data"), folder.path(),
                           QStringLiteral("--seed"), QString::number(seed)};
        const auto byNumber = fixture::RunTool(common + QStringList{QStringLiteral("5")});
        const auto byName = fixture::RunTool(common + QStringList{QStringLiteral("limericks")});
        QCOMPARE(byNumber.exitCode, 0);
        QCOMPARE(byName.out, byNumber.out);
        seen.insert(byNumber.out);
    }
    // The seed changes the draw: twelve seeds do not all give one entry.
    QVERIFY(seen.size() > 1);
}

void DataToolTest::randomKidsModeNeverMarked()
{
    const fixture::AppFolder folder;
    const std::vector<QByteArray> mixed{"~One", "Two", "~Three", "~Four", "Five<CR>parts", "~Six", "~Seven"};
    folder.writeCategory(1, "Mixed", mixed);
    folder.writeCategory(2, "All Marked", kMarked);

    // A fixed seed makes the 2000 draws repeatable from run to run.
    SeedDraws(20);
    // An empty category list draws from every stored category; false leaves marked entries out, so
    // the fully marked category 2 adds nothing, and no failure is expected because category 1
    // still has unmarked entries.
    const EntryDrawer drawer(folder.path(), {}, false);
    QCOMPARE(drawer.failure(), DrawFailure::None);
    QHash<QString, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[drawer.draw()];
    // Only "Two" and "Five<CR>parts" are unmarked, and the second comes back with its part marker
    // turned into a line feed.
    QCOMPARE(counts.keys().size(), 2);
    QVERIFY(counts.contains(QStringLiteral("Two")));
    QVERIFY(counts.contains(QStringLiteral("Five\nparts")));
}

void DataToolTest::randomShares_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<Shares>("shares");

    // With no category named and marked entries allowed, all ten entries get 0.1 each, i.e. draws
    // are uniform over entries, not over categories (which would give 0.125 to each Alpha entry
    // and 1/12 to each Beta entry).
    Shares everyEntry;
    for (const char* entry : {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "B6"})
        everyEntry.insert(QString::fromLatin1(entry), 0.1);
    QTest::newRow("any stored category: each entry alike") << QStringList{} << everyEntry;

    // Naming "Alpha" by heading restricts the draw to its four entries at 0.25 each.
    Shares oneCategory;
    for (const char* entry : {"A1", "A2", "A3", "A4"})
        oneCategory.insert(QString::fromLatin1(entry), 0.25);
    QTest::newRow("one category") << QStringList{"Alpha"} << oneCategory;

    // A generated category weighs as much as an average stored one: here 5 of 15.
    Shares withGenerated;
    for (const char* entry : {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "B6"})
        withGenerated.insert(QString::fromLatin1(entry), 1.0 / 15);
    // The stored categories hold 4 and 6 entries, an average of 5, so the total weight is 4 + 6 +
    // 5 = 15: 1/15 per stored entry and 5/15 for category 30.
    withGenerated.insert(QStringLiteral("insult"), 5.0 / 15);
    QTest::newRow("stored and generated") << QStringList{"1", "30", "2"} << withGenerated;
}

void DataToolTest::randomShares()
{
    QFETCH(QStringList, categories);
    QFETCH(Shares, shares);

    const fixture::AppFolder folder;
    // The expected keys carry no '~', so a drawn marked entry comes back without its mark.
    folder.writeCategory(1, "Alpha", {"A1", "~A2", "A3", "A4"});
    folder.writeCategory(2, "Beta", {"B1", "B2", "~B3", "B4", "B5", "~B6"});

    constexpr int kDraws = 10000;
    SeedDraws(2026);
    // True lets marked entries be drawn, which the expected shares count.
    const EntryDrawer drawer(folder.path(), categories, true);
    QCOMPARE(drawer.failure(), DrawFailure::None);
    QHash<QString, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        const QString entry = drawer.draw();
        // Every insult is three words: counted as one outcome.
        ++counts[entry.count(QLatin1Char(' ')) == 2 ? QStringLiteral("insult") : entry];
    }
    // Equal sizes together with the per-outcome checks below rule out any outcome that no share
    // expects.
    QCOMPARE(counts.size(), shares.size());
    // Pearson's chi-square against the expected shares; the limit is the 0.1 %
    // point of the distribution for up to 10 degrees of freedom (29.59), and no
    // entry may stray more than a fifth from its expected count.
    double chiSquare = 0;
    for (auto share = shares.cbegin(); share != shares.cend(); ++share) {
        // For example, 0.1 × 10000 gives 1000 expected draws, so a seen count must lie strictly
        // between 800 and 1200.
        const double expected = share.value() * kDraws;
        const int seen = counts.value(share.key());
        QVERIFY2(std::abs(seen - expected) < expected / 5, qPrintable(QStringLiteral("%1: %2 of %3").arg(share.key()).arg(seen).arg(expected)));
        // Each outcome adds (seen − expected)² / expected, e.g. 1050 seen against 1000 adds 2.5.
        chiSquare += (seen - expected) * (seen - expected) / expected;
    }
    QVERIFY2(chiSquare < 29.59, qPrintable(QString::number(chiSquare)));
}
