// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: exit statuses, one-line errors, and files left alone.
#include "fixture.h"
#include "tst_datatool.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A source is a heading line, the two picture indexes and then one entry per line. The same text
// is used both as pack input and as the expected unpack output, so unpack must give it back byte
// for byte.
const QByteArray kSource("Heading\n3\n4\nFirst<CR>entry\n~Second\n");

// "{dir}" in an argument stands for the test's temporary folder.
QStringList expand(const QStringList& args, const QString& dir)
{
    // Each argument is copied before replace() because the loop only has const references.
    QStringList out;
    for (const QString& arg : args)
        out.append(QString(arg).replace(QLatin1String("{dir}"), dir));
    return out;
}

} // namespace

void DataToolTest::noArguments()
{
    // With no command at all, the run exits 2 and prints the usage only on stderr, with a synopsis
    // for each command.
    const auto run = fixture::RunTool({});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("Usage: jestorama-data COMMAND"), run.err.constData());
    for (const char* command : {"pack SOURCE OUT.dat", "unpack FILE.dat", "check [--kids-words LIST] PATH...", "import-fortune", "synth --count N", "random [CATEGORY...]", "similar [--top N]"})
        QVERIFY2(run.err.contains(command), command);
}

// /dev/full refuses every write. unpack must notice the failed write to stdout and exit 1 with a
// single error line rather than report success. QProcess is used directly because RunTool cannot
// redirect stdout to a file.
void DataToolTest::unwritableStandardOutput()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString packed = dir.filePath(QStringLiteral("cat1.dat"));
    QVERIFY(fixture::WriteBytes(packed, fixture::DataFile(fixture::CategoryLines("Heading", {"An entry"}, 3, 4))));

    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(JESTORAMA_BUILD_DIR "/jestorama-data"), {QStringLiteral("unpack"), packed});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(), QByteArray("jestorama-data: cannot write to standard output\n"));
}

// Across the rows, exit 2 marks a command line the tool rejects before touching files, and exit 1
// a file or content problem. Help requests exit 0.
void DataToolTest::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // expected start of stdout (status 0) or of the stderr line

    const auto row = [](const char* name, const QStringList& args, int code, const QString& output) {
        QTest::newRow(name) << args << code << output;
    };
    row("help", {"--help"}, 0, "Usage: jestorama-data COMMAND");
    row("short help", {"-h"}, 0, "Usage: jestorama-data COMMAND");
    row("help on a command", {"pack", "--help"}, 0, "Usage: jestorama-data COMMAND");
    // good.dat is packed from kSource in exitCodes, so unpacking it must print kSource again.
    row("unpack to standard output", {"unpack", "{dir}/good.dat"}, 0, QString::fromLatin1(kSource));
    row("unknown command", {"frob"}, 2, "jestorama-data: unknown command \"frob\"");
    row("pack without output", {"pack", "{dir}/good.txt"}, 2, "jestorama-data: pack needs SOURCE and OUT.dat");
    row("pack with three operands", {"pack", "{dir}/good.txt", "{dir}/a.dat", "{dir}/b.dat"}, 2, "jestorama-data: pack needs");
    row("unknown option", {"pack", "--fast", "{dir}/good.txt", "{dir}/a.dat"}, 2, "jestorama-data: unknown option --fast");
    row("missing source", {"pack", "{dir}/none.txt", "{dir}/a.dat"}, 1, "jestorama-data: {dir}/none.txt: no such file");
    row("source is a folder", {"pack", "{dir}", "{dir}/a.dat"}, 1, "jestorama-data: {dir}: is a folder");
    row("malformed source", {"pack", "{dir}/junk.dat", "{dir}/a.dat"}, 1, "jestorama-data: {dir}/junk.dat:");
    row("output is a folder", {"pack", "{dir}/good.txt", "{dir}"}, 1, "jestorama-data: {dir}: is a folder");
    // The parent "folder" is good.txt, a regular file, so the output cannot be created.
    row("output below a file", {"pack", "{dir}/good.txt", "{dir}/good.txt/a.dat"}, 1, "jestorama-data: {dir}/good.txt/a.dat: cannot");
    row("unpack without a file", {"unpack"}, 2, "jestorama-data: unpack needs one FILE.dat");
    row("unpack a missing file", {"unpack", "{dir}/none.dat"}, 1, "jestorama-data: {dir}/none.dat: no such file");
    row("unpack a foreign file", {"unpack", "{dir}/junk.dat"}, 1, "jestorama-data: {dir}/junk.dat:0: key line");
    // Paths are shown as given, even where they hold what looks like a placeholder.
    row("unpack a foreign file named with %1", {"unpack", "{dir}/%1%2.dat"}, 1, "jestorama-data: {dir}/%1%2.dat:0: key line");
    // "just some text\n" read as a source has only a heading line. Source lines count from 1, so
    // the first missing line is 2, the left picture.
    row("pack a source named with %1", {"pack", "{dir}/%1%2.dat", "{dir}/a.dat"}, 1,
        "jestorama-data: {dir}/%1%2.dat:2: the source ends early");
    row("check without paths", {"check"}, 2, "jestorama-data: check needs at least one PATH");
    row("synth without a count", {"synth", "{dir}/s.dat"}, 2, "jestorama-data: synth needs --count N");
    row("synth option without value", {"synth", "{dir}/s.dat", "--count"}, 2, "jestorama-data: option --count needs a value");
    row("synth with a bad seed", {"synth", "--count", "3", "--seed", "-1", "{dir}/s.dat"}, 2, "jestorama-data: --seed takes");
    row("synth text over its output", {"synth", "--count", "3", "--text", "{dir}/s.dat", "{dir}/s.dat"}, 2,
        "jestorama-data: --text and OUT.dat name the same file");
    row("import with picture 68", {"import-fortune", "--left", "68", "{dir}/good.txt"}, 2,
        "jestorama-data: --left takes a picture index from 0 to 67");
    row("import with an empty heading", {"import-fortune", "--heading", "", "{dir}/good.txt"}, 2,
        "jestorama-data: the heading is empty");
    // The heading must be storable in Windows-1252, and U+2603 is not, so the command line is
    // rejected with exit 2.
    row("import with a heading beyond Windows-1252", {"import-fortune", "--heading", "\xE2\x98\x83", "{dir}/good.txt"}, 2,
        "jestorama-data: the heading's \"\xE2\x98\x83\" (U+2603) cannot be stored");
    row("import a missing file", {"import-fortune", "{dir}/none.txt"}, 1, "jestorama-data: {dir}/none.txt: no such file");
    row("similar without paths", {"similar", "--top", "5"}, 2, "jestorama-data: similar needs at least one FOLDER or FILE");
    // --top must be at least 1. The upper bound is left unchecked by the expected text.
    row("similar with no pairs", {"similar", "--top", "0", "{dir}"}, 2, "jestorama-data: --top takes a number of pairs from 1 to");
    row("similar on a missing file", {"similar", "{dir}/none.txt"}, 1, "jestorama-data: {dir}/none.txt: no such file or folder");
    // The folder holds good.txt, good.dat, junk.dat and %1%2.dat. None is named cat*, so there is
    // nothing to compare.
    row("similar on a folder without categories", {"similar", "{dir}"}, 1, "jestorama-data: {dir}: no cat*.txt or cat*.dat files");
}

// Every row runs against the same folder layout, and {dir} is expanded in both the arguments and
// the expected text. On success, stdout must start with the expected text and stderr must stay
// empty. On failure, stderr must be exactly one newline-terminated line and stdout must be empty.
void DataToolTest::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("good.txt")), kSource));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("junk.dat")), "just some text\n"));
    QVERIFY(fixture::WriteBytes(dir.filePath(QStringLiteral("%1%2.dat")), "just some text\n"));
    // good.dat has to exist before the "unpack to standard output" row runs, so it is packed here
    // for every row.
    QCOMPARE(fixture::RunTool({QStringLiteral("pack"), dir.filePath(QStringLiteral("good.txt")),
                               dir.filePath(QStringLiteral("good.dat"))})
                 .exitCode,
             0);

    const auto run = fixture::RunTool(expand(args, dir.path()));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    const QByteArray expected = expand({output}, dir.path()).first().toUtf8();
    if (exitCode == 0) {
        QVERIFY2(run.out.startsWith(expected), run.out.constData());
        QVERIFY(run.err.isEmpty());
    } else {
        QVERIFY2(run.err.startsWith(expected), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        QVERIFY(run.out.isEmpty());
    }
}

void DataToolTest::failedRunLeavesOutput_data()
{
    // An empty source means the file is never created, which is how the missing-source row is
    // made.
    QTest::addColumn<QByteArray>("source"); // empty: the source file is missing
    QTest::addColumn<QString>("message");

    // Source lines count from 1: heading 1, left picture 2, right picture 3, and entries from 4.
    QTest::newRow("picture 68") << QByteArray("H\n68\n1\nx\n") << "source.txt:2: left picture index";
    QTest::newRow("character beyond Windows-1252") << QByteArray("H\n1\n1\nok\n\xE2\x98\x83\n") << "source.txt:5: column 1";
    QTest::newRow("missing lines") << QByteArray("H\n1\n") << "source.txt:3: the source ends early";
    QTest::newRow("no entries") << QByteArray("H\n1\n1\n") << "source.txt:4: no entries";
    QTest::newRow("missing source") << QByteArray() << "source.txt: no such file";
}

// cat3.dat is filled with a valid data file first. After a failed pack it must be byte-identical,
// and the folder, hidden entries included, must list exactly what it did before. The tool
// therefore must not replace the output, or leave a temporary file, until packing has succeeded.
void DataToolTest::failedRunLeavesOutput()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sourcePath = dir.filePath(QStringLiteral("source.txt"));
    const QString outPath = dir.filePath(QStringLiteral("cat3.dat"));
    const QByteArray precious = fixture::DataFile(fixture::CategoryLines("Heading", {"keep me"}, 3, 4));
    QVERIFY(fixture::WriteBytes(outPath, precious));
    if (!source.isEmpty())
        QVERIFY(fixture::WriteBytes(sourcePath, source));
    // The listing is taken after the source is written, so only files the tool creates would show
    // up as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const auto run = fixture::RunTool({QStringLiteral("pack"), sourcePath, outPath});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    QCOMPARE(fixture::ReadBytes(outPath), precious);
    // No temporary file left behind either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    // synth fails as a whole when one of its two outputs cannot be written.
    const auto synth = fixture::RunTool({QStringLiteral("synth"), QStringLiteral("--count"), QStringLiteral("4"),
                                         QStringLiteral("--text"), dir.filePath(QStringLiteral("cat3.dat/x.txt")), outPath});
    QCOMPARE(synth.exitCode, 1);
    QCOMPARE(fixture::ReadBytes(outPath), precious);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void DataToolTest::packLeavesSourceAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sourcePath = dir.filePath(QStringLiteral("cat9.txt"));
    QVERIFY(fixture::WriteBytes(sourcePath, kSource));

    // Packing a source over itself would destroy it.
    const auto self = fixture::RunTool({QStringLiteral("pack"), sourcePath, sourcePath});
    QCOMPARE(self.exitCode, 1);
    QVERIFY2(self.err.contains("would replace the source"), self.err.constData());
    QCOMPARE(fixture::ReadBytes(sourcePath), kSource);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const auto roundabout = fixture::RunTool({QStringLiteral("pack"), sourcePath, dir.filePath(QStringLiteral("sub/../cat9.txt"))});
    QCOMPARE(roundabout.exitCode, 1);
    QCOMPARE(fixture::ReadBytes(sourcePath), kSource);
    const auto relative = fixture::RunTool({QStringLiteral("pack"), QStringLiteral("cat9.txt"), sourcePath}, dir.path());
    QCOMPARE(relative.exitCode, 1);
    QCOMPARE(fixture::ReadBytes(sourcePath), kSource);

    // A successful pack and unpack read their inputs only; a new output folder is made.
    const QString packed = dir.filePath(QStringLiteral("data/cat9.dat"));
    QCOMPARE(fixture::RunTool({QStringLiteral("pack"), sourcePath, packed}).exitCode, 0);
    QCOMPARE(fixture::ReadBytes(sourcePath), kSource);
    const QByteArray data = fixture::ReadBytes(packed);
    const auto unpack = fixture::RunTool({QStringLiteral("unpack"), packed});
    QCOMPARE(unpack.exitCode, 0);
    QCOMPARE(unpack.out, kSource);
    // unpack only reads: the packed bytes are the same after it ran.
    QCOMPARE(fixture::ReadBytes(packed), data);
}
