// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/source.h"

#include "content/catalogue.h"
#include "content/codepage.h"
#include "content/crypt.h"
#include "content/format.h"

#include <QStringDecoder>
#include <vector>

namespace datatool {
namespace {

InputError errorAt(int line, const QString& message)
{
    return InputError{line, message};
}

// A picture line in the one spelling that formats back to itself.
std::optional<int> parsePicture(QByteArrayView text)
{
    // Reformatting the parsed value and comparing refuses any spelling that would not come back
    // the same, such as "04" for 4, so FormatSource reproduces the line byte for byte.
    const auto value = ParsePictureIndex(text);
    if (!value)
        return std::nullopt;
    if (QByteArray::number(*value) != text)
        return std::nullopt;
    return int(*value);
}

// Enough of a long line to recognise it in a one-line message.
QString shortened(const QString& text)
{
    // A line of 30 characters shows as its first 20 plus "...", 23 in all; lines of up to 24 are
    // shown whole, so the result never passes 24.
    return text.size() <= 24 ? text : text.left(20) + QStringLiteral("...");
}

} // namespace

QString DescribeCharacter(char32_t c)
{
    // Uppercasing the whole string changes only the hex digits, so 0xE9 gives "U+00E9"; four
    // digits at least, more above U+FFFF.
    const QString hex = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    // C0 controls, DEL and the C1 range get only their code, since printed they would garble the
    // message; others read like "é" (U+00E9).
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return hex;
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), hex);
}

std::optional<UnencodableChar> FindUnencodable(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // A valid surrogate pair is reported as one code point without asking HasCp1252Byte, as
        // nothing beyond U+FFFF has a Windows-1252 byte; index counts UTF-16 units.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return UnencodableChar{i, QChar::surrogateToUcs4(c, text.at(i + 1))};
        if (!HasCp1252Byte(c.unicode()))
            return UnencodableChar{i, c.unicode()};
        ++i;
    }
    return std::nullopt;
}

ParsedSource ParseSource(const QByteArray& bytes)
{
    ParsedSource result;
    if (bytes.isEmpty()) {
        result.error = errorAt(0, QStringLiteral("empty source; it starts with the heading line"));
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.error = errorAt(1, QStringLiteral("starts with a byte-order mark; save the source as UTF-8 without one"));
        return result;
    }
    if (!bytes.endsWith('\n')) {
        // The unterminated last line's number is the count of line feeds plus one.
        result.error = errorAt(int(bytes.count('\n')) + 1, QStringLiteral("the last line does not end with a line feed"));
        return result;
    }

    QStringList lines;
    qsizetype start = 0;
    // As the bytes end with LF, indexOf always finds one, so end is never -1 here.
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const QByteArrayView raw(bytes.constData() + start, end - start);
        const int lineNumber = int(lines.size()) + 1;
        if (raw.contains('\r')) {
            result.error = errorAt(lineNumber, QStringLiteral("carriage return in the line; the source uses LF line ends"));
            return result;
        }
        // ConvertInitialBom: a line that starts with U+FEFF keeps it, so the
        // line writes back byte for byte (and a picture line so spelt is refused).
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // A fresh decoder per line means hasError speaks only of this line's bytes.
        QString text = decoder.decode(raw);
        if (decoder.hasError()) {
            result.error = errorAt(lineNumber, QStringLiteral("not valid UTF-8"));
            return result;
        }
        lines.append(std::move(text));
        start = end + 1;
    }

    if (lines.size() < kSourceHeaderLines) {
        static const char* const missing[] = {"", "the left and right picture lines", "the right picture line"};
        result.error = errorAt(int(lines.size()) + 1, QStringLiteral("the source ends early, without %1")
                                                          .arg(QLatin1String(missing[lines.size()])));
        return result;
    }
    result.source.heading = lines.at(0);
    static const char* const sides[] = {"left", "right"};
    for (int side = 0; side < 2; ++side) {
        const QString& text = lines.at(1 + side);
        const auto picture = parsePicture(text.toUtf8());
        if (!picture) {
            // Joined, not substituted: the line may itself hold "%1".
            result.error = errorAt(2 + side, QLatin1String(sides[side]) + QStringLiteral(" picture index \"") +
                                                 shortened(text) + QStringLiteral("\" is not a number from 0 to ") +
                                                 QString::number(kPictureCount - 1));
            return result;
        }
        (side == 0 ? result.source.leftPicture : result.source.rightPicture) = *picture;
    }
    // Every line after the header is an entry, empty ones included; zero entries pass here and are
    // refused only by PackSource.
    result.source.entries = lines.mid(kSourceHeaderLines);
    return result;
}

QByteArray FormatSource(const CollectionSource& source)
{
    QByteArray out;
    // Every line gets its LF, so the output always ends with one, as ParseSource requires.
    out += source.heading.toUtf8() + '\n';
    out += QByteArray::number(source.leftPicture) + '\n';
    out += QByteArray::number(source.rightPicture) + '\n';
    for (const QString& entry : source.entries)
        out += entry.toUtf8() + '\n';
    return out;
}

PackResult PackSource(const CollectionSource& source, std::string_view key)
{
    PackResult result;
    // These checks run before any encoding, and only the first problem is reported.
    if (source.heading.isEmpty()) {
        result.error = errorAt(1, QStringLiteral("empty heading; the program would treat the category as unavailable"));
        return result;
    }
    if (source.entries.isEmpty()) {
        result.error = errorAt(kSourceHeaderLines + 1, QStringLiteral("no entries; a category needs at least one"));
        return result;
    }
    if (source.entries.size() > kMaxEntries) {
        result.error = errorAt(0, QStringLiteral("%1 entries; a category holds at most %2")
                                      .arg(source.entries.size())
                                      .arg(kMaxEntries));
        return result;
    }
    for (int side = 0; side < 2; ++side) {
        const int picture = side == 0 ? source.leftPicture : source.rightPicture;
        if (picture < 0 || picture >= kPictureCount) {
            result.error = errorAt(2 + side, QStringLiteral("picture index %1 is not a number from 0 to %2")
                                                 .arg(picture)
                                                 .arg(kPictureCount - 1));
            return result;
        }
    }

    std::vector<QByteArray> lines;
    // Room for the key line, the header lines, every entry and a possible extra empty line.
    lines.reserve(std::size_t(source.entries.size()) + kFirstEntryLine + 1);
    lines.emplace_back(key.data(), qsizetype(key.size()));
    const auto encodeLine = [&](const QString& text, int sourceLine) -> bool {
        auto encoded = EncodeCp1252(text);
        if (!encoded) {
            const auto bad = FindUnencodable(text);
            // The column is the count of code points before the character plus one, so a surrogate
            // pair is one column: in "ab✓" the mark is column 3.
            result.error = errorAt(sourceLine, QStringLiteral("column %1: %2 cannot be stored in Windows-1252")
                                                   .arg(text.left(bad->index).toUcs4().size() + 1)
                                                   .arg(DescribeCharacter(bad->character)));
            return false;
        }
        // UnpackDataFile refuses a line holding CR or LF, so it is refused here too, and whatever
        // packs also unpacks.
        if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
            result.error = errorAt(sourceLine, QStringLiteral("a line cannot hold CR or LF"));
            return false;
        }
        lines.push_back(std::move(*encoded));
        return true;
    };
    if (!encodeLine(source.heading, 1))
        return result;
    lines.push_back(QByteArray::number(source.entries.size() + kFirstEntryLine - 1));
    lines.push_back(QByteArray::number(source.leftPicture));
    lines.push_back(QByteArray::number(source.rightPicture));
    for (qsizetype i = 0; i < source.entries.size(); ++i) {
        // Entry i sits on source line i + 4, after the three header lines.
        if (!encodeLine(source.entries.at(i), int(i) + kSourceHeaderLines + 1))
            return result;
    }
    // Without a pair after it, an empty last line would not be read back at all.
    if (lines.back().isEmpty())
        lines.emplace_back();
    result.data = Crypt::ScrambleLines(lines, key);
    return result;
}

PackResult PackSourceBytes(const QByteArray& sourceBytes, std::string_view key)
{
    ParsedSource parsed = ParseSource(sourceBytes);
    if (parsed.error)
        return PackResult{QByteArray(), parsed.error};
    return PackSource(parsed.source, key);
}

UnpackResult UnpackDataFile(const QByteArray& data, std::string_view key)
{
    UnpackResult result;
    // Fewer than two bytes are refused before descrambling is tried.
    if (data.size() < 2) {
        result.error = errorAt(0, QStringLiteral("%1 bytes: too short for a data file").arg(data.size()));
        return result;
    }
    const TextLines lines = Crypt::DescrambleBytes(data, key);
    // Must come first: the header numbers below are dereferenced without a check.
    if (const auto problem = FindFormatProblem(lines, key)) {
        result.error = errorAt(problem->line, problem->message);
        return result;
    }
    const int count = *ParseHeaderNumber(lines.bytes(kCountLine));
    if (count != lines.size() - 1) {
        result.error = errorAt(kCountLine, QStringLiteral("count value %1 is not the last line's index %2; "
                                                          "the lines after it would be lost")
                                               .arg(count)
                                               .arg(lines.size() - 1));
        return result;
    }
    // From the heading on; the key line is not a source line.
    for (qsizetype i = kHeadingLine; i < lines.size(); ++i) {
        if (lines.bytes(i).contains('\r') || lines.bytes(i).contains('\n')) {
            result.error = errorAt(int(i), QStringLiteral("the line holds a lone CR or LF, which a source line cannot"));
            return result;
        }
    }
    result.source.heading = lines.text(kHeadingLine);
    result.source.leftPicture = *ParseHeaderNumber(lines.bytes(kLeftPictureLine));
    result.source.rightPicture = *ParseHeaderNumber(lines.bytes(kRightPictureLine));
    result.source.entries.reserve(lines.size() - kFirstEntryLine);
    // Entries run from kFirstEntryLine to the end, which the count check above ties to the count
    // value.
    for (qsizetype i = kFirstEntryLine; i < lines.size(); ++i)
        result.source.entries.append(lines.text(i));
    return result;
}

} // namespace datatool
