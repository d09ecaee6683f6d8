// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The large collection the in-process figures run on: 33 categories at the
// format's limit, in a folder laid out like the program folder.
#include <QString>
#include <cstdint>

namespace bench {

// The text every search figure looks for: a pseudo-word of the synthetic
// entries that occurs in about one line in sixty.
inline constexpr char kSearchText[] = "zumno";

// JESTORAMA_BENCH_FOLDER when set (bench/compare makes it with jestorama-data
// synth); otherwise the same collection made once in a temporary folder that
// lives until the process ends. Its images/ is the build's.
QString LargeCollectionFolder();

// Path of category N's data file in that folder.
QString LargeDataFile(int N);

} // namespace bench
