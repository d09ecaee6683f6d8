// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/cli.h"

#include "content/catalogue.h"
#include "content/datakey.h"
#include "platform/programplace.h"
#include "platform/random.h"
#include "tools/datatool/check.h"
#include "tools/datatool/draw.h"
#include "tools/datatool/fileio.h"
#include "tools/datatool/fortune.h"
#include "tools/datatool/similar.h"
#include "tools/datatool/source.h"
#include "tools/datatool/synth.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace datatool {
namespace {

// Prefixes every note on standard error and the success summary of check.
const QString kToolName = QStringLiteral("jestorama-data");

// Results go to out and diagnostics to err. fail and usage return the exit code, so a command can
// end with "return io.fail(...)".
class Reporter {
public:
    Reporter(QIODevice& out, QIODevice& err)
        : out_(out), err_(err)
    {
    }
    void print(const QByteArray& bytes) { out_.write(bytes); }
    void printLine(const QString& line) { out_.write(line.toUtf8() + '\n'); }
    void note(const QString& line) { err_.write((kToolName + QStringLiteral(": ") + line).toUtf8() + '\n'); }
    // No tool-name prefix, for the continuation lines of a multi-line message.
    void noteRaw(const QString& line) { err_.write(line.toUtf8() + '\n'); }
    int fail(const QString& line)
    {
        note(line);
        return kExitFailure;
    }
    int usage(const QString& line)
    {
        // Usage errors carry a pointer to --help and exit with kExitUsage rather than
        // kExitFailure.
        note(line + QStringLiteral(" (see ") + kToolName + QStringLiteral(" --help)"));
        return kExitUsage;
    }

private:
    QIODevice& out_;
    QIODevice& err_;
};

// "--name value", "--name=value" and bare flags, anywhere among the operands;
// "--" ends the options.
struct Arguments {
    QStringList operands;
    QHash<QString, QString> values;
    QSet<QString> flags;
    QString error;
};

// Parsing stops at the first error, with the error set. Arguments not starting with "--", such as
// "-x" or "-", are operands. Example: with --top as a value option, "a --top 5 b" gives operands a
// and b and the value 5 for --top.
Arguments parseArguments(const QStringList& args, const QSet<QString>& valueOptions, const QSet<QString>& flagOptions)
{
    Arguments parsed;
    bool optionsDone = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (optionsDone || !arg.startsWith(QLatin1String("--"))) {
            parsed.operands.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsDone = true;
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? arg : arg.left(eq);
        // A flag given with "=value" is not taken as a flag. It falls through to the value options
        // and is otherwise an unknown option, so "--adult=1" is rejected.
        if (flagOptions.contains(name) && eq < 0) {
            parsed.flags.insert(name);
        } else if (valueOptions.contains(name)) {
            if (eq >= 0) {
                parsed.values.insert(name, arg.mid(eq + 1));
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even when it starts with "--", so "--top
                // --seed" sets --top to "--seed".
                parsed.values.insert(name, args.at(++i));
            } else {
                parsed.error = QStringLiteral("option %1 needs a value").arg(name);
                return parsed;
            }
        } else {
            parsed.error = QStringLiteral("unknown option %1").arg(arg);
            return parsed;
        }
    }
    return parsed;
}

std::optional<qint64> parseNumber(const QString& text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // Beyond the range check, surrounding blanks and a leading "+" are refused: " 5" and "+5"
    // fail, while "007" passes as 7.
    if (!ok || value < low || value > high || text.trimmed() != text || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

constexpr int kDefaultSimilarPairs = 20;
constexpr int kMaxSimilarPairs = 1000000;

// 18446744073709551615 is the largest 64-bit unsigned value, the full range of the seed.
const QString kSeedUsage = QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615");

std::optional<std::uint64_t> parseSeed(const QString& text)
{
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok, 10);
    // The same blank and "+" rules as parseNumber; the range limit is whatever toULongLong
    // accepts.
    if (!ok || text.startsWith(QLatin1Char('+')) || text.trimmed() != text)
        return std::nullopt;
    return seed;
}

// "FILE:LINE: MESSAGE", joined rather than substituted: a path or a message
// may itself hold "%1".
QString atLine(const QString& file, int line, const QString& message)
{
    return file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + message;
}

// The same where line 0 stands for no line in particular.
QString located(const QString& file, int line, const QString& message)
{
    return line > 0 ? atLine(file, line, message) : file + QStringLiteral(": ") + message;
}

bool wantsHelp(const QStringList& args)
{
    // Looks at every argument, so "pack --help" shows help as well; RunDataTool decides how "--"
    // affects this.
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// Takes no options; any "--" argument other than "--" itself is a usage error.
int runPack(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {}, {});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.size() != 2)
        return io.usage(QStringLiteral("pack needs SOURCE and OUT.dat"));
    const QString& sourcePath = a.operands.at(0);
    const QString& outPath = a.operands.at(1);
    const FileResult input = ReadInputFile(sourcePath);
    if (!input.error.isEmpty())
        return io.fail(input.error);
    // The source is read before this check, and the output is refused if it is the same file, so a
    // failed pack never overwrites its own input.
    if (SameFile(sourcePath, outPath))
        return io.fail(QStringLiteral("%1: the output would replace the source").arg(outPath));
    const PackResult packed = PackSourceBytes(input.bytes, DataFileKey);
    // A packing error's line refers to the source, and 0 means no line in particular, hence
    // located.
    if (packed.error)
        return io.fail(located(sourcePath, packed.error->line, packed.error->message));
    if (const auto failure = WriteOutputFile(outPath, packed.data))
        return io.fail(*failure);
    return kExitOk;
}

int runUnpack(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {}, {});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.size() != 1)
        return io.usage(QStringLiteral("unpack needs one FILE.dat"));
    const QString& path = a.operands.at(0);
    const FileResult input = ReadInputFile(path);
    if (!input.error.isEmpty())
        return io.fail(input.error);
    const UnpackResult unpacked = UnpackDataFile(input.bytes, DataFileKey);
    if (unpacked.error) {
        // Line 0 is a real line of a data file (the key line), so it is named.
        return io.fail(atLine(path, unpacked.error->line, unpacked.error->message));
    }
    io.print(FormatSource(unpacked.source));
    return kExitOk;
}

int runCheck(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {QStringLiteral("--kids-words")}, {});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.isEmpty())
        return io.usage(QStringLiteral("check needs at least one PATH"));
    // Without --kids-words the list stays empty, and checkEntries then skips the word check
    // entirely.
    KidsWords kidsWords;
    if (a.values.contains(QStringLiteral("--kids-words"))) {
        const FileResult list = ReadInputFile(a.values.value(QStringLiteral("--kids-words")));
        if (!list.error.isEmpty())
            return io.fail(list.error);
        kidsWords = ParseKidsWords(list.bytes);
    }
    const CheckTargets targets = CollectCheckTargets(a.operands);
    SeenEntries seen;
    // Missing paths and unreadable files count as problems, alongside every finding. Path errors
    // are noted before any file is checked.
    int problems = int(targets.errors.size());
    int badFiles = 0;
    int entries = 0;
    for (const QString& error : targets.errors)
        io.note(error);
    for (const QString& file : targets.files) {
        const FileResult input = ReadInputFile(file);
        if (!input.error.isEmpty()) {
            io.note(input.error);
            ++problems;
            ++badFiles;
            continue;
        }
        CheckReport report = CheckDataFile(input.bytes, DataFileKey, kidsWords);
        // Must follow CheckDataFile, because it reads report.folded. Files are visited in targets
        // order, so a repeat is reported on the later file.
        CheckRepeatsAcross(file, report, seen);
        entries += report.entries;
        for (const Finding& finding : report.findings)
            io.printLine(atLine(file, finding.line, finding.message));
        problems += int(report.findings.size());
        // A file counts once, however many findings it has; an unreadable file was already counted
        // above.
        badFiles += report.findings.empty() ? 0 : 1;
    }
    if (problems > 0) {
        // Example on standard error: "3 problem(s) in 2 of 5 file(s), 1 path(s) not checked"; the
        // path part is left out when every path was found.
        io.note(QStringLiteral("%1 problem(s) in %2 of %3 file(s)%4")
                    .arg(problems)
                    .arg(badFiles)
                    .arg(targets.files.size())
                    .arg(targets.errors.isEmpty() ? QString()
                                                  : QStringLiteral(", %1 path(s) not checked").arg(targets.errors.size())));
        return kExitFailure;
    }
    // The success summary goes to standard output, not to the error stream.
    io.printLine(QStringLiteral("%1: %2 file(s), %3 entries: no problems found")
                     .arg(kToolName)
                     .arg(targets.files.size())
                     .arg(entries));
    return kExitOk;
}

int runImportFortune(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {QStringLiteral("--heading"), QStringLiteral("--left"), QStringLiteral("--right")},
                                       {QStringLiteral("--adult")});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.size() != 1)
        return io.usage(QStringLiteral("import-fortune needs one FILE"));
    const QString& path = a.operands.at(0);

    FortuneOptions options;
    options.adult = a.flags.contains(QStringLiteral("--adult"));
    if (a.values.contains(QStringLiteral("--heading"))) {
        options.heading = a.values.value(QStringLiteral("--heading"));
    } else {
        // completeBaseName drops only the last suffix, so "wisdom.txt" gives "Wisdom" and
        // "old.jokes.txt" gives "Old.jokes".
        options.heading = QFileInfo(path).completeBaseName();
        if (!options.heading.isEmpty())
            options.heading[0] = options.heading[0].toUpper();
    }
    // Every heading check runs before the file is read, so usage errors come out without any file
    // access.
    if (options.heading.trimmed().isEmpty())
        return io.usage(QStringLiteral("the heading is empty"));
    // Only codes below 0x20 are refused here; characters that Windows-1252 cannot hold are caught
    // next.
    if (std::any_of(options.heading.cbegin(), options.heading.cend(), [](QChar c) { return c.unicode() < 0x20; }))
        return io.usage(QStringLiteral("the heading holds a control character"));
    if (const auto bad = FindUnencodable(options.heading))
        return io.usage(QStringLiteral("the heading's %1 cannot be stored in Windows-1252 (give --heading)")
                            .arg(DescribeCharacter(bad->character)));
    // Each option name is paired with a pointer into options, so one loop validates and stores
    // both picture indexes; an absent option leaves the option's default.
    for (const auto& [name, target] : {std::pair{QStringLiteral("--left"), &options.leftPicture},
                                       std::pair{QStringLiteral("--right"), &options.rightPicture}}) {
        if (!a.values.contains(name))
            continue;
        const auto value = parseNumber(a.values.value(name), 0, kPictureCount - 1);
        if (!value)
            return io.usage(QStringLiteral("%1 takes a picture index from 0 to %2").arg(name).arg(kPictureCount - 1));
        *target = int(*value);
    }

    const FileResult input = ReadInputFile(path);
    if (!input.error.isEmpty())
        return io.fail(input.error);
    const FortuneImport imported = ImportFortune(input.bytes, options);
    const QStringList summary = FortuneSummary(imported, path);
    // On failure the summary's detail lines still reach standard error before the failure message,
    // but no source is printed.
    if (imported.error) {
        for (qsizetype i = 1; i < summary.size(); ++i)
            io.noteRaw(summary.at(i));
        return io.fail(QStringLiteral("%1: %2").arg(path, *imported.error));
    }
    io.print(FormatSource(imported.source));
    // The first summary line gets the tool-name prefix; the lines after it are written raw beneath
    // it.
    io.note(summary.first());
    for (qsizetype i = 1; i < summary.size(); ++i)
        io.noteRaw(summary.at(i));
    return kExitOk;
}

int runSynth(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {QStringLiteral("--count"), QStringLiteral("--seed"), QStringLiteral("--text")}, {});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.size() != 1)
        return io.usage(QStringLiteral("synth needs one OUT.dat"));
    if (!a.values.contains(QStringLiteral("--count")))
        return io.usage(QStringLiteral("synth needs --count N"));
    const auto count = parseNumber(a.values.value(QStringLiteral("--count")), 1, kMaxEntries);
    if (!count)
        return io.usage(QStringLiteral("--count takes a number of entries from 1 to %1").arg(kMaxEntries));
    // The default seed of 1 keeps repeated runs with the same --count byte-identical.
    std::uint64_t seed = 1;
    if (a.values.contains(QStringLiteral("--seed"))) {
        const auto given = parseSeed(a.values.value(QStringLiteral("--seed")));
        if (!given)
            return io.usage(kSeedUsage);
        seed = *given;
    }
    const QString& outPath = a.operands.at(0);
    const QString textPath = a.values.value(QStringLiteral("--text"));
    // Compared by absolute path, so "out.dat" and "./out.dat" are caught. Links and other aliases
    // are not resolved by this comparison.
    if (!textPath.isEmpty() && QFileInfo(textPath).absoluteFilePath() == QFileInfo(outPath).absoluteFilePath())
        return io.usage(QStringLiteral("--text and OUT.dat name the same file"));

    const CollectionSource source = SynthesiseSource(int(*count), seed);
    const PackResult packed = PackSource(source, DataFileKey);
    if (packed.error)
        return io.fail(located(outPath, packed.error->line, packed.error->message));
    // Both files are written by one WriteOutputFiles call, with the packed file first.
    std::vector<OutputFile> outputs{{outPath, packed.data}};
    if (!textPath.isEmpty())
        outputs.push_back({textPath, EntriesAsText(source.entries)});
    if (const auto failure = WriteOutputFiles(outputs))
        return io.fail(*failure);
    return kExitOk;
}

// The folder the program itself would read, or the one --data names.
std::optional<QString> drawFolder(const Arguments& a, Reporter& io)
{
    // --data takes priority over the running program's own place. On failure the reason is noted
    // here, and the caller only returns the exit code.
    if (a.values.contains(QStringLiteral("--data"))) {
        const QString dir = a.values.value(QStringLiteral("--data"));
        const auto folder = ProgramFolderOf(dir);
        if (!folder)
            io.note(QStringLiteral("%1: no data folder (give the folder that holds data/, or data/ itself)").arg(dir));
        return folder;
    }
    const QString place = platform::RunningProgramPlace().folder;
    const auto folder = ProgramFolderOf(place);
    if (!folder)
        io.note(QStringLiteral("no data folder found beside the program or in its install (%1); give --data DIR")
                    .arg(QDir::toNativeSeparators(place)));
    return folder;
}

int runRandom(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {QStringLiteral("--data"), QStringLiteral("--seed")}, {QStringLiteral("--full")});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    // The seed is validated before the data folder is searched, so a bad seed is reported first.
    std::optional<std::uint64_t> seed;
    if (a.values.contains(QStringLiteral("--seed"))) {
        seed = parseSeed(a.values.value(QStringLiteral("--seed")));
        if (!seed)
            return io.usage(kSeedUsage);
    }
    const auto folder = drawFolder(a, io);
    if (!folder)
        return kExitUsage;
    // Seeding happens before the drawer is built, so everything the drawer draws depends on the
    // seed. Without one, the platform's random source is used.
    if (seed)
        SeedDraws(*seed);
    else
        platform::Randomize();

    const EntryDrawer drawer(*folder, a.operands, a.flags.contains(QStringLiteral("--full")));
    // A missing folder or an unknown category exits with kExitUsage through note, without the
    // --help hint. A category with nothing to draw is a plain failure.
    switch (drawer.failure()) {
    case DrawFailure::None:
        break;
    case DrawFailure::NoData:
    case DrawFailure::UnknownCategory:
        io.note(drawer.error());
        return kExitUsage;
    case DrawFailure::Unavailable:
        return io.fail(drawer.error());
    }
    const QString entry = drawer.draw();
    // An empty string from draw() is treated as a read failure, not as an empty entry.
    if (entry.isEmpty())
        return io.fail(QStringLiteral("the entry drawn could not be read"));
    io.printLine(entry);
    return kExitOk;
}

QString place(const SimilarEntry& entry)
{
    return entry.file + QLatin1Char(':') + QString::number(entry.line);
}

int runSimilar(const QStringList& args, Reporter& io)
{
    const Arguments a = parseArguments(args, {QStringLiteral("--top")}, {});
    if (!a.error.isEmpty())
        return io.usage(a.error);
    if (a.operands.isEmpty())
        return io.usage(QStringLiteral("similar needs at least one FOLDER or FILE"));
    // Twenty pairs unless --top gives a number from 1 to kMaxSimilarPairs.
    int top = kDefaultSimilarPairs;
    if (a.values.contains(QStringLiteral("--top"))) {
        const auto value = parseNumber(a.values.value(QStringLiteral("--top")), 1, kMaxSimilarPairs);
        if (!value)
            return io.usage(QStringLiteral("--top takes a number of pairs from 1 to %1").arg(kMaxSimilarPairs));
        top = int(*value);
    }
    const SimilarInputs inputs = ReadSimilarInputs(a.operands);
    // Unreadable inputs are noted, but the pairs among the entries that were read are still
    // listed.
    for (const QString& error : inputs.errors)
        io.note(error);
    for (const SimilarPair& pair : FindSimilarPairs(inputs.entries, top)) {
        const SimilarEntry& first = inputs.entries[pair.first];
        const SimilarEntry& second = inputs.entries[pair.second];
        // Each pair takes three lines: the score with three decimals, both FILE:LINE places and
        // the shared words in parentheses, then each entry indented by four blanks.
        io.printLine(QString::number(pair.score, 'f', 3) + QLatin1Char(' ') + place(first) + QLatin1Char(' ') + place(second)
                     + QStringLiteral(" (") + pair.shared.join(QStringLiteral(", ")) + QLatin1Char(')'));
        io.printLine(QStringLiteral("    ") + first.text);
        io.printLine(QStringLiteral("    ") + second.text);
    }
    // The exit status depends only on input errors, never on how alike the entries are.
    return inputs.errors.isEmpty() ? kExitOk : kExitFailure;
}

} // namespace

QString UsageText()
{
    return QStringLiteral(
        "Usage: jestorama-data COMMAND ARGUMENTS\n"
        "Packs, unpacks and lints Jestorama category data files, draws entries from\n"
        "them and finds entries that look alike.\n"
        "\n"
        "  pack SOURCE OUT.dat\n"
        "      Pack a collection source into a data file.\n"
        "  unpack FILE.dat\n"
        "      Print the collection source of a data file; pack then unpack gives\n"
        "      the source back byte for byte.\n"
        "  check [--kids-words LIST] PATH...\n"
        "      Lint data files; a folder stands for every cat*.dat in it. Prints\n"
        "      FILE:LINE: MESSAGE for each problem and exits with 1 if there is any,\n"
        "      else prints a one-line summary. LINE counts the decoded file's lines\n"
        "      from 0, as the count value does: 0 the key line, 1 the heading, 2 the\n"
        "      count value, 3 and 4 the pictures, entry k on line k + 4 (which is\n"
        "      line k + 3 of the unpacked source). An entry found again in another\n"
        "      file, after folding case, blanks and punctuation, is a problem; with\n"
        "      --kids-words, so is an entry without \"~\" that holds a word of LIST\n"
        "      (one word a line, \"#\" starts a comment line).\n"
        "  import-fortune [--heading TEXT] [--left N] [--right N] [--adult] FILE\n"
        "      Turn a fortune file (entries separated by lines holding only \"%\")\n"
        "      into a collection source on standard output, with a summary of what\n"
        "      changed on standard error. Reads UTF-8, or Windows-1252 when the file\n"
        "      is not valid UTF-8. An entry's lines are joined with \"<CR>\" (from the\n"
        "      fourth line on with blanks); overstrikes are resolved, control\n"
        "      characters removed, lines trimmed, empty and duplicate entries\n"
        "      dropped. A leading \"~\" stays text behind a no-break space; --adult\n"
        "      marks every entry adult-only. Defaults: the file's name as heading,\n"
        "      pictures 4 and 5.\n"
        "  synth --count N [--seed S] [--text OUT.txt] OUT.dat\n"
        "      Write a synthetic category of N entries (1 to 32763) of 40 to 120\n"
        "      characters; the same N and seed (default 1) give the same bytes.\n"
        "      --text also writes the entries as UTF-8 text, one per line.\n"
        "  random [CATEGORY...] [--full] [--seed N] [--data DIR]\n"
        "      Print one random entry, its parts on separate lines, as the program\n"
        "      would show it. CATEGORY is a number from 1 to 35 or a heading (any\n"
        "      case); none means every stored category, each entry equally likely.\n"
        "      Entries marked \"~\" only with --full. 29 and 30 draw from their\n"
        "      generators. --seed repeats a draw; --data names the folder that holds\n"
        "      data/ (or data/ itself) instead of the program's own.\n"
        "  similar [--top N] FOLDER-OR-FILE...\n"
        "      List the N pairs of entries (default 20) that share the most uncommon\n"
        "      words, most alike first: the score (0 to 1), both places as FILE:LINE\n"
        "      and the words they share, then the two entries. Takes collection\n"
        "      sources (LINE as in the file) and data files (LINE as \"check\" counts);\n"
        "      a folder stands for its cat*.txt, or else its cat*.dat. A reading aid\n"
        "      for editors: it never fails because entries look alike.\n"
        "  --help\n"
        "      Show this text.\n"
        "\n"
        "A collection source is UTF-8 with LF line ends, ending with one LF: line 1\n"
        "the heading, lines 2 and 3 the left and right picture indexes (0 to 67),\n"
        "then one entry per line (a leading \"~\" marks an entry adult-only, \"<CR>\"\n"
        "splits it into display lines).\n"
        "\n"
        "Exit status: 0 done, 1 failure (bad input, problems found, output not\n"
        "written, nothing to draw), 2 usage error (for random also an unknown\n"
        "category or no data folder). Outputs are written to a temporary file and renamed\n"
        "into place: a failed run leaves existing files as they were.\n");
}

int RunDataTool(const QStringList& args, QIODevice& out, QIODevice& err)
{
    Reporter io(out, err);
    // No arguments at all prints the usage to standard error with exit status 2; an explicit
    // --help prints it to standard output with status 0.
    if (args.isEmpty()) {
        err.write(UsageText().toUtf8());
        return kExitUsage;
    }
    const QString& command = args.first();
    const QStringList rest = args.mid(1);
    // Help anywhere among the command's arguments wins, unless "--" appears. Then "check --
    // --help" treats "--help" as a path instead of asking for help.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")
        || (wantsHelp(rest) && !rest.contains(QLatin1String("--")))) {
        out.write(UsageText().toUtf8());
        return kExitOk;
    }
    using Runner = int (*)(const QStringList&, Reporter&);
    // Built once. Every runner has the same signature and receives the arguments after the command
    // name.
    static const QHash<QString, Runner> commands{
        {QStringLiteral("pack"), runPack},
        {QStringLiteral("unpack"), runUnpack},
        {QStringLiteral("check"), runCheck},
        {QStringLiteral("import-fortune"), runImportFortune},
        {QStringLiteral("synth"), runSynth},
        {QStringLiteral("random"), runRandom},
        {QStringLiteral("similar"), runSimilar},
    };
    const auto runner = commands.constFind(command);
    if (runner == commands.cend())
        return io.usage(QStringLiteral("unknown command \"%1\"").arg(command));
    // The command name is removed, so each runner sees only its own options and operands.
    return runner.value()(rest, io);
}

} // namespace datatool
