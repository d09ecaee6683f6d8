// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data files' scrambling: one lead byte, then a body XORed with the key
// (repeating) and with the low byte of the position.
#include "content/textlines.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace Crypt {

// All bytes of a file; nullopt when it cannot be opened or read.
std::optional<QByteArray> ReadAllBytes(const QString& path);
// bytes[start..] moved down to index 0.
QByteArray CopyBytesFrom(const QByteArray& bytes, qsizetype start);
// Scrambles (or, the same thing, descrambles) in place; body index = array index.
void ScrambleBytes(QByteArray& bytes, std::string_view key);
// Works on data[0..length) whose first byte has body index firstIndex.
void ScrambleBytes(char* data, qsizetype length, std::string_view key, qsizetype firstIndex = 0);
// length bytes from start; empty when length <= 0.
QByteArray SliceBytes(const QByteArray& bytes, qsizetype start, qsizetype length);
QString BytesToText(QByteArrayView bytes);

// The decoded lines of a data file (none for a file under 2 bytes); nullopt when
// the file cannot be read. Line 0 is not compared with the key here. The
// file's bytes are read once, into the lines' own buffer, and decoded there.
std::optional<TextLines> DescrambleFile(const QString& path, std::string_view key);
// The same for bytes already in memory.
TextLines DescrambleBytes(QByteArray file, std::string_view key);

// The ways of decoding this processor runs, widest (the one the program
// uses) first, and DescrambleBytes by one of them: tests hold each to the
// same lines.
std::vector<std::string_view> DecodingWays();
TextLines DescrambleBytes(QByteArray file, std::string_view key, std::string_view way);

// The inverse, for tools that write data files: body lines joined with CR LF
// (no pair after the last), scrambled, after the given lead byte.
QByteArray ScrambleLines(const std::vector<QByteArray>& lines, std::string_view key, char leadByte = 'J');

} // namespace Crypt
