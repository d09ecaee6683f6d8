// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The header rules of a decoded data file, shared by the loader and the data tool.
#include "content/textlines.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr int kHeadingLine = 1;
inline constexpr int kCountLine = 2;
inline constexpr int kLeftPictureLine = 3;
inline constexpr int kRightPictureLine = 4;
inline constexpr int kFirstEntryLine = 5;
inline constexpr int kMaxCountValue = 32767;

// Plain decimal digits (no sign, no blanks, any number of leading zeros)
// within the 16-bit signed range.
std::optional<std::int16_t> ParseHeaderNumber(QByteArrayView text);
// A picture line: a header number that indexes the picture table.
std::optional<std::int16_t> ParsePictureIndex(QByteArrayView text);

struct FormatProblem {
    int line;        // 0-based line of the decoded file the problem is on
    QString message;
};

// The first rule that the decoded lines break, or nullopt. A count value of 4
// (no entries) is allowed; it must not point past the last line.
std::optional<FormatProblem> FindFormatProblem(const TextLines& lines, std::string_view key);
