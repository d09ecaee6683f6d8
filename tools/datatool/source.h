// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The collection source (the plain text a category is written in) and its
// conversion to and from a data file.
//
// A source is UTF-8 with LF line ends and ends with one LF: line 1 the heading,
// lines 2 and 3 the left and right picture indexes, then one entry per line,
// stored exactly ("~" and "<CR>" included).
#include "content/format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace datatool {

// The most entries one category holds: the count value (entries + 4) is a
// 16-bit signed number.
inline constexpr int kMaxEntries = kMaxCountValue - (kFirstEntryLine - 1);
// Source lines before the first entry: heading, left picture, right picture.
inline constexpr int kSourceHeaderLines = 3;

struct CollectionSource {
    QString heading;
    int leftPicture = 0;
    int rightPicture = 0;
    QStringList entries;

    bool operator==(const CollectionSource&) const = default;
};

// Where a source or data file breaks the rules. line is 1-based for a source,
// 0 when the problem concerns the file as a whole.
struct InputError {
    int line = 0;
    QString message;
};

struct ParsedSource {
    CollectionSource source;
    std::optional<InputError> error;
};

// Reads source bytes strictly, so that writing the result back gives the same
// bytes: every line valid UTF-8, no CR, a final LF, picture indexes in plain
// decimal without leading zeros.
ParsedSource ParseSource(const QByteArray& bytes);
// The source text of a category, the exact inverse of ParseSource.
QByteArray FormatSource(const CollectionSource& source);

struct PackResult {
    QByteArray data;
    std::optional<InputError> error;
};

// The data file of a source: every line in Windows-1252, the key line and the
// count value added, scrambled. Refuses an empty heading, a category without
// entries or with too many, and characters that Windows-1252 cannot hold.
PackResult PackSource(const CollectionSource& source, std::string_view key);
// ParseSource and PackSource in one.
PackResult PackSourceBytes(const QByteArray& sourceBytes, std::string_view key);

struct UnpackResult {
    CollectionSource source;
    // line is the 0-based line of the decoded data file (0 the key line).
    std::optional<InputError> error;
};

// The source of a data file. Refuses files the program would refuse, files
// with lines after the count value (they would be lost) and lines holding a
// lone CR or LF (a source line cannot).
UnpackResult UnpackDataFile(const QByteArray& data, std::string_view key);

// "U+2713" style name of a character, for messages.
QString DescribeCharacter(char32_t c);
// The first character of text that has no Windows-1252 form, with its 0-based
// index; nullopt when every character has one.
struct UnencodableChar {
    qsizetype index;
    char32_t character;
};
std::optional<UnencodableChar> FindUnencodable(const QString& text);

} // namespace datatool
