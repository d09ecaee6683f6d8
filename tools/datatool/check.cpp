// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/check.h"

#include "content/catalogue.h"
#include "content/codepage.h"
#include "content/crypt.h"
#include "content/entry.h"
#include "content/format.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace datatool {
namespace {

// Only the C0 range and DEL count here; bytes from 0x80 up are left to the Windows-1252 test that
// follows this one in checkBytes.
bool isControl(unsigned char b)
{
    return b < 0x20 || b == 0x7F;
}

// Always two upper-case hex digits after "0x": byte 9 gives number() "9", padded to "09", so
// "0x09"; byte 0x9d gives "0x9D".
QString hexByte(unsigned char b)
{
    return QStringLiteral("0x") + QString::number(uint(b), 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

// The first byte of a kind, with a count when there are more.
void checkBytes(int line, QByteArrayView bytes, std::vector<Finding>& findings)
{
    // Pairs a byte test with a message template that takes the offending byte as %1 and its column
    // as %2.
    struct Kind {
        bool (*test)(unsigned char);
        const char* what;
    };
    static const Kind kinds[] = {
        {isControl, "control character %1 at column %2"},
        {IsUnassignedCp1252, "byte %1 at column %2 is not a Windows-1252 character"},
    };
    // Each kind scans the whole line on its own, so one line yields at most one finding per kind.
    // Example: "a\tb\t" has its first control byte at index 1 and two in all, giving "control
    // character 0x09 at column 2 (2 in the line)".
    for (const Kind& kind : kinds) {
        qsizetype first = -1;
        int total = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (kind.test(static_cast<unsigned char>(bytes[i]))) {
                if (first < 0)
                    first = i;
                ++total;
            }
        }
        if (first < 0)
            continue;
        // The column is the byte index plus one, so columns count from 1.
        QString message = QString::fromLatin1(kind.what).arg(hexByte(static_cast<unsigned char>(bytes[first]))).arg(first + 1);
        if (total > 1)
            message += QStringLiteral(" (%1 in the line)").arg(total);
        findings.push_back({line, message});
    }
}

void checkHeader(const TextLines& lines, const std::optional<FormatProblem>& loaderProblem, std::vector<Finding>& findings)
{
    // The count value is expected to equal this index of the final decoded line.
    const int last = int(lines.size()) - 1;
    // A line the loader already reported is skipped below, so one fault on one line is not
    // reported twice.
    const auto reported = [&](int line) { return loaderProblem && loaderProblem->line == line; };
    if (!reported(kCountLine)) {
        const int count = *ParseHeaderNumber(lines.bytes(kCountLine));
        // A count equal to the last header line's index means the file ends right after the header
        // and holds no entry lines.
        if (count == kFirstEntryLine - 1)
            findings.push_back({kCountLine, QStringLiteral("count value 4: the category has no entries")});
        if (count < last)
            findings.push_back({kCountLine, QStringLiteral("count value %1 is not the last line's index %2: "
                                                           "lines %3 to %2 are never read")
                                                .arg(count)
                                                .arg(last)
                                                .arg(count + 1)});
    }
    // The loader stops at its first problem; the picture lines after it still count.
    for (int line : {kLeftPictureLine, kRightPictureLine}) {
        if (reported(line))
            continue;
        if (!ParsePictureIndex(lines.bytes(line)))
            findings.push_back({line, QStringLiteral("picture index is not a number from 0 to %1").arg(kPictureCount - 1)});
    }
    if (lines.bytes(kHeadingLine).isEmpty())
        findings.push_back({kHeadingLine, QStringLiteral("empty heading: the program treats the category as unavailable")});
    // The heading is also scanned for control bytes and bytes that are not Windows-1252
    // characters, with no "entry" prefix.
    checkBytes(kHeadingLine, lines.bytes(kHeadingLine), findings);
}

int entryNumber(int line)
{
    // The first entry line, kFirstEntryLine, gives entry 1, and each later line gives one more.
    return line - (kFirstEntryLine - 1);
}

// The first word of the list that the entry holds, as a whole word.
QString kidsWordIn(QByteArrayView stored, const KidsWords& kidsWords)
{
    // Runs of anything but letters and digits split the words, so "Beer!" yields "beer". Part
    // markers become blanks first, so the words on either side of a marker are never glued into
    // one. Lower-casing matches the list's lower-case words, and the first listed word in entry
    // order is returned; empty means none was found.
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QString text = DecodeCp1252(stored).replace(kPartMarker, QLatin1String(" "));
    for (const QString& word : text.toLower().split(notWord, Qt::SkipEmptyParts)) {
        if (kidsWords.contains(word))
            return word;
    }
    return {};
}

void checkEntries(const TextLines& lines, const KidsWords& kidsWords, CheckReport& report)
{
    std::vector<Finding>& findings = report.findings;
    const QByteArrayView marker(kPartMarker.data(), kPartMarker.size());
    // Maps each folded text to the first line of this file that held it.
    QHash<QString, int> firstLine;
    for (int line = kFirstEntryLine; line < lines.size(); ++line) {
        const QByteArrayView bytes = lines.bytes(line);
        const QString entry = QStringLiteral("entry %1: ").arg(entryNumber(line));
        QByteArrayView unmarked = bytes;
        // The adult mark is a single byte, the mark's code taken as a char. It is stripped before
        // the blank, word and shown-text tests.
        const bool adult = unmarked.startsWith(char(kAdultMark.unicode()));
        if (adult)
            unmarked = unmarked.sliced(1);
        if (adult && (unmarked.startsWith(' ') || unmarked.startsWith('\t')))
            findings.push_back({line, entry + QStringLiteral("blank after the adult mark: full mode shows it as a leading blank")});
        // Only entries without the adult mark are searched, and only when a word list was given.
        if (!adult && !kidsWords.isEmpty()) {
            const QString word = kidsWordIn(unmarked, kidsWords);
            if (!word.isEmpty())
                findings.push_back({line, entry + QStringLiteral("\"") + word
                                              + QStringLiteral("\" is on the kids-mode word list; mark the entry adult-only or reword it")});
        }

        bool showsText = false;
        // Two cases are kept apart. An empty line is "empty". A line holding only blanks, part
        // markers or just the adult mark is not empty but "shows no text".
        if (bytes.isEmpty()) {
            findings.push_back({line, entry + QStringLiteral("empty")});
        } else {
            QByteArray shown = unmarked.toByteArray();
            shown.replace(marker, QByteArrayView(" "));
            showsText = !shown.trimmed().isEmpty();
            if (!showsText)
                findings.push_back({line, entry + QStringLiteral("shows no text")});
        }

        // Counted on the raw bytes: n markers make n + 1 parts, so an entry with two markers has 3
        // parts.
        const qsizetype parts = bytes.count(marker) + 1;
        if (parts > kEntryPartCount)
            findings.push_back({line, entry + QStringLiteral("%1 parts; only the first %2 are shown")
                                                  .arg(parts)
                                                  .arg(kEntryPartCount)});

        // The same text with and without the adult mark, or in other
        // capitals and punctuation, is the same joke to the reader.
        const QString folded = showsText ? FoldEntry(unmarked) : QString();
        // Entries that show no text, or that hold no letters or digits, fold to empty. They take
        // no part in the duplicate checks and are not added to report.folded.
        if (!folded.isEmpty()) {
            const auto seen = firstLine.constFind(folded);
            if (seen == firstLine.cend()) {
                firstLine.insert(folded, line);
                // Only first occurrences go into report.folded, in line order; CheckRepeatsAcross
                // compares these across files.
                report.folded.push_back({line, folded});
            } else {
                findings.push_back({line, entry + QStringLiteral("duplicate of entry %1 (line %2)")
                                                      .arg(entryNumber(seen.value()))
                                                      .arg(seen.value())});
            }
        }

        // checkBytes is shared with the heading, so the "entry N: " prefix is added afterwards,
        // only to the findings this call appended.
        const std::size_t before = findings.size();
        checkBytes(line, bytes, findings);
        for (std::size_t i = before; i < findings.size(); ++i)
            findings[i].message.prepend(entry);
    }
}

int categoryNumber(const QString& fileName)
{
    bool ok = false;
    // Drops three leading and four trailing characters: "cat12.dat" gives "12", so 12. A name
    // whose middle is not a number gives -1, which sorts it before every numbered file.
    const int n = fileName.mid(3, fileName.size() - 7).toInt(&ok);
    return ok ? n : -1;
}

bool lineOrder(const Finding& a, const Finding& b)
{
    // Used with stable_sort, so findings on the same line keep the order in which they were found.
    return a.line < b.line;
}

} // namespace

QString FoldEntry(QByteArrayView stored)
{
    // The mark is dropped first so that a marked entry and an unmarked copy fold to the same text.
    if (stored.startsWith(char(kAdultMark.unicode())))
        stored = stored.sliced(1);
    // Markers are removed outright, since blanks are dropped anyway. Example: "~Why?<CR>Because!"
    // folds to "whybecause".
    const QString text = DecodeCp1252(stored).remove(kPartMarker);
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            folded += c.toLower();
    }
    return folded;
}

CheckReport CheckDataFile(const QByteArray& data, std::string_view key, const KidsWords& kidsWords)
{
    CheckReport report;
    if (data.size() < 2) {
        report.findings.push_back({0, QStringLiteral("%1 bytes: too short for a data file "
                                                     "(a lead byte and at least one body byte)")
                                          .arg(data.size())});
        return report;
    }
    // The loader's own check runs first, and its problem, if any, is the first finding before
    // sorting.
    const TextLines lines = Crypt::DescrambleBytes(data, key);
    const auto loaderProblem = FindFormatProblem(lines, key);
    if (loaderProblem)
        report.findings.push_back({loaderProblem->line, loaderProblem->message});
    // With the wrong key every line is noise; without a whole header there is
    // nothing to count against.
    if (lines.size() < kFirstEntryLine || (loaderProblem && loaderProblem->line == 0))
        return report;

    // The number of lines after the header, whether or not they show text.
    report.entries = int(lines.size()) - kFirstEntryLine;
    checkHeader(lines, loaderProblem, report.findings);
    checkEntries(lines, kidsWords, report);
    // The loader finding, the header findings and the per-entry findings arrive out of line order;
    // the stable sort merges them and keeps the order of findings on the same line.
    std::stable_sort(report.findings.begin(), report.findings.end(), lineOrder);
    return report;
}

void CheckRepeatsAcross(const QString& file, CheckReport& report, SeenEntries& seen)
{
    // Repeats inside one file were already reported by checkEntries. Here an entry only counts
    // against the first file that held it, and only if that file has another name.
    bool added = false;
    for (const FoldedEntry& entry : report.folded) {
        const auto first = seen.constFind(entry.text);
        if (first == seen.cend()) {
            // The first file to hold a folded text claims it, so every later copy is reported
            // against that file and line.
            seen.insert(entry.text, {file, entry.line});
        } else if (first->file != file) {
            report.findings.push_back({entry.line, QStringLiteral("entry %1: same entry as %2 entry %3 (line %4)")
                                                       .arg(entryNumber(entry.line))
                                                       .arg(first->file)
                                                       .arg(entryNumber(first->line))
                                                       .arg(first->line)});
            added = true;
        }
    }
    // The sort is only needed when cross-file findings were appended after the sorted ones.
    if (added)
        std::stable_sort(report.findings.begin(), report.findings.end(), lineOrder);
}

KidsWords ParseKidsWords(const QByteArray& text)
{
    KidsWords words;
    for (const QByteArray& raw : text.split('\n')) {
        // trimmed() also drops a trailing CR, so lists with CRLF line ends load the same.
        // Lower-casing matches the lower-case words that kidsWordIn compares.
        const QString line = QString::fromUtf8(raw).trimmed().toLower();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            words.insert(line);
    }
    return words;
}

CheckTargets CollectCheckTargets(const QStringList& paths, const QStringList& patterns)
{
    CheckTargets targets;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            targets.errors.append(QStringLiteral("%1: no such file or folder").arg(path));
        } else if (info.isDir()) {
            QStringList names;
            // Patterns are tried in order, and the first one that matches any file decides; later
            // patterns are then ignored for that folder.
            for (qsizetype i = 0; i < patterns.size() && names.isEmpty(); ++i)
                names = QDir(path).entryList({patterns.at(i)}, QDir::Files);
            if (names.isEmpty()) {
                targets.errors.append(QStringLiteral("%1: no %2 files in the folder").arg(path, patterns.join(QStringLiteral(" or "))));
                continue;
            }
            // Sorting by category number puts "cat2.dat" before "cat10.dat", which plain name
            // order would reverse. Equal numbers fall back to name order.
            std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                const int na = categoryNumber(a), nb = categoryNumber(b);
                return na != nb ? na < nb : a < b;
            });
            for (const QString& name : names)
                targets.files.append(QDir(path).filePath(name));
        } else {
            // A path that is not a folder is taken as given, whatever its name.
            targets.files.append(path);
        }
    }
    return targets;
}

} // namespace datatool
