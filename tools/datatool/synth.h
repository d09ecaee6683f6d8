// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Deterministic synthetic categories for benchmarks and stress tests.
#include "tools/datatool/source.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>

namespace datatool {

inline constexpr int kSynthMinLength = 40;
inline constexpr int kSynthMaxLength = 120;

// count distinct entries of 40 to 120 characters of pseudo-words, some marked
// adult with "~", some split by "<CR>" (never into more than four parts). The
// same count and seed give the same entries on every machine.
QStringList SynthesiseEntries(int count, std::uint64_t seed);
// A whole category around them.
CollectionSource SynthesiseSource(int count, std::uint64_t seed);
// The entries as plain text for programs that do not read data files: UTF-8,
// one stored entry per line ("~" and "<CR>" as stored), LF line ends.
QByteArray EntriesAsText(const QStringList& entries);

} // namespace datatool
