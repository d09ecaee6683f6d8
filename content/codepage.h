// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1252, the fixed code page of the data files.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

QString DecodeCp1252(QByteArrayView bytes);
// nullopt when a character has no Windows-1252 byte.
std::optional<QByteArray> EncodeCp1252(QStringView text);
// Whether the character has a Windows-1252 byte.
bool HasCp1252Byte(char16_t c);
// The five bytes Windows-1252 leaves unassigned (decoded as C1 controls).
bool IsUnassignedCp1252(std::uint8_t b);
// Upper case byte for byte, agreeing with Unicode upper-casing wherever the
// upper-case letter is itself in Windows-1252 (so "ÿ" gives "Ÿ", "ß" stays).
const std::array<std::uint8_t, 256>& Cp1252UpperTable();

// Writes the UTF-8 form of the Windows-1252 bytes [in, in + size) at out and
// returns the end of what it wrote. out must have room for 3 * size bytes:
// bytes past the returned end, within that room, may be overwritten.
char* Cp1252ToUtf8(const char* in, std::size_t size, char* out);

// Every way of Cp1252ToUtf8 this processor runs, widest (the one it uses)
// first, so that tests can hold each of them to the same results.
struct Cp1252ToUtf8Way {
    const char* name;
    char* (*convert)(const char* in, std::size_t size, char* out);
};
std::vector<Cp1252ToUtf8Way> Cp1252ToUtf8Ways();
