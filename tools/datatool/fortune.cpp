// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/fortune.h"

#include "content/codepage.h"
#include "content/entry.h"

#include <QSet>
#include <QStringDecoder>

namespace datatool {
namespace {

QString decode(QByteArray bytes, FortuneStats& stats)
{
    // The byte-order mark is removed here so that it can be recorded; the decoder then never sees
    // it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        stats.bom = true;
        bytes.remove(0, 3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Any invalid UTF-8 sends the whole file, without its mark, through Windows-1252 instead, and
    // the mark is no longer reported, since the text is not read as UTF-8.
    stats.utf8 = false;
    stats.bom = false;
    return DecodeCp1252(bytes);
}

bool isControl(char16_t c)
{
    // C0 controls, DEL and the C1 range 0x80 to 0x9F; tab and backspace are handled before this
    // test.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Overstrikes resolved (x BS y shows y), tabs as blanks, other controls gone,
// blanks at both ends trimmed.
QString cleanLine(const QString& raw, FortuneStats& stats)
{
    QString out;
    out.reserve(raw.size());
    for (const QChar c : raw) {
        const char16_t u = c.unicode();
        if (u == u'\b') {
            if (!out.isEmpty()) {
                // A surrogate pair is one character on screen, so a backspace after it removes
                // both halves; "a\bb" leaves "b".
                out.chop(out.size() > 1 && out.back().isLowSurrogate() ? 2 : 1);
                ++stats.overstrikes;
            } else {
                // A backspace with nothing before it is counted as a removed control, not as an
                // overstrike.
                ++stats.controlsRemoved;
            }
        } else if (u == u'\t') {
            out += QLatin1Char(' ');
            ++stats.tabs;
        } else if (isControl(u)) {
            ++stats.controlsRemoved;
        } else {
            out += c;
        }
    }
    QString trimmed = out.trimmed();
    if (trimmed.size() != out.size())
        ++stats.linesTrimmed;
    return trimmed;
}

struct RawEntry {
    int firstLine = 0; // 1-based input line
    QStringList lines;
};

class Importer {
public:
    explicit Importer(const FortuneOptions& options)
        : options_(options)
    {
    }

    void add(const RawEntry& raw)
    {
        if (raw.lines.isEmpty())
            return; // two separators in a row, or one at either end
        QStringList lines;
        for (const QString& line : raw.lines) {
            QString clean = cleanLine(line, result.stats);
            if (clean.isEmpty())
                ++result.stats.blankLinesDropped;
            else
                lines.append(std::move(clean));
        }
        // An entry whose lines were all blank or all control characters counts as empty, not as
        // blank lines alone.
        if (lines.isEmpty()) {
            ++result.stats.emptyDropped;
            return;
        }
        // A "<CR>" written in the text breaks the line on screen as a line end
        // does, so the fold counts display lines, not input lines.
        QStringList parts = lines.join(kPartMarker).split(kPartMarker);
        // Only display parts count: with P = kEntryPartCount, every part from the P-th on is
        // joined with blanks into the P-th; if P were 4, six parts would keep three and join parts
        // four to six into the fourth.
        if (parts.size() > kEntryPartCount) {
            ++result.stats.folded;
            const QString tail = parts.mid(kEntryPartCount - 1).join(QLatin1Char(' '));
            parts = parts.mid(0, kEntryPartCount - 1);
            parts.append(tail);
        }
        QString entry = parts.join(kPartMarker);
        // Tested before any guard or mark is added, so the note names a character of the entry's
        // own text, at the line where the entry began.
        if (const auto bad = FindUnencodable(entry)) {
            ++result.stats.unencodableDropped;
            result.notes.append(QStringLiteral("line %1: entry dropped: %2 cannot be stored in Windows-1252")
                                    .arg(raw.firstLine)
                                    .arg(DescribeCharacter(bad->character)));
            return;
        }
        // The guard test runs before the adult mark is prepended, so the mark added for
        // options_.adult is never taken as a tilde from the text; with adult set, a leading tilde
        // stays right after the mark.
        if (entry.startsWith(kAdultMark) && !options_.adult) {
            entry.prepend(kTildeGuard);
            ++result.stats.tildesKept;
            result.notes.append(QStringLiteral("line %1: entry starts with \"~\": kept as text behind a no-break "
                                               "space, so it is not marked adult-only")
                                    .arg(raw.firstLine));
        }
        if (options_.adult)
            entry.prepend(kAdultMark);
        // Duplicates are compared after cleaning, folding and marking, so entries that differ only
        // in surrounding blanks, tabs or blank lines collapse into the first one.
        if (seen_.contains(entry)) {
            ++result.stats.duplicatesDropped;
            return;
        }
        seen_.insert(entry);
        result.source.entries.append(std::move(entry));
    }

    // Public so ImportFortune can update its stats while decoding and move the whole result out at
    // the end.
    FortuneImport result;

private:
    // Held by reference, so the options must outlive the Importer, as they do within
    // ImportFortune.
    const FortuneOptions& options_;
    QSet<QString> seen_;
};

} // namespace

FortuneImport ImportFortune(const QByteArray& bytes, const FortuneOptions& options)
{
    Importer importer(options);
    FortuneStats& stats = importer.result.stats;
    const QString text = decode(bytes, stats);

    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the final line end starts no line
    RawEntry entry;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
            stats.crlf = true;
        }
        // A separator is a line holding only "%" apart from blanks; it closes the current entry
        // even when that is empty, which add then ignores.
        if (line.trimmed() == QLatin1String("%")) {
            importer.add(entry);
            entry = RawEntry{};
            continue;
        }
        if (entry.lines.isEmpty())
            entry.firstLine = int(i) + 1;
        entry.lines.append(line);
    }
    // The last entry has no separator after it, so it is added here.
    importer.add(entry);

    FortuneImport result = std::move(importer.result);
    result.source.heading = options.heading;
    result.source.leftPicture = options.leftPicture;
    result.source.rightPicture = options.rightPicture;
    result.stats.entries = int(result.source.entries.size());
    // Entries and stats stay in the result even when error is set.
    if (result.source.entries.isEmpty())
        result.error = QStringLiteral("no entries found");
    else if (result.source.entries.size() > kMaxEntries)
        result.error = QStringLiteral("%1 entries; a category holds at most %2").arg(result.source.entries.size()).arg(kMaxEntries);
    return result;
}

QStringList FortuneSummary(const FortuneImport& import, const QString& fileName)
{
    const FortuneStats& s = import.stats;
    QStringList out;
    QString first = QStringLiteral("imported %1 entries from %2 (read as %3%4%5)")
                        .arg(s.entries)
                        .arg(fileName, s.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"),
                             s.bom ? QStringLiteral(" with a byte-order mark") : QString(),
                             s.crlf ? QStringLiteral(", CR LF line ends") : QString());
    out.append(first);
    // Counts of zero are left out, so an import with nothing to report prints only the first line
    // and any notes.
    const auto add = [&](int n, const char* what) {
        if (n > 0)
            out.append(QStringLiteral("  %1 %2").arg(n).arg(QLatin1String(what)));
    };
    add(s.emptyDropped, "empty entries dropped");
    add(s.duplicatesDropped, "duplicate entries dropped");
    add(s.unencodableDropped, "entries dropped for characters Windows-1252 cannot hold");
    add(s.folded, "entries of more than four lines: the lines from the fourth on joined with blanks");
    add(s.overstrikes, "backspace overstrikes resolved");
    add(s.controlsRemoved, "control characters removed");
    add(s.tabs, "tabs turned into blanks");
    add(s.linesTrimmed, "lines trimmed of leading or trailing blanks");
    add(s.blankLinesDropped, "blank lines inside entries dropped");
    add(s.tildesKept, "entries starting with \"~\" kept as text, not marked adult-only");
    for (const QString& note : import.notes)
        out.append(QStringLiteral("  ") + note);
    return out;
}

} // namespace datatool
