// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The category loader and its one-category cache.
#include "content/textlines.h"

#include <QString>
#include <cstdint>
#include <optional>

// Index of the category whose lines are cached; 0 while none is.
extern std::int16_t gLoadedCategory;
// The decoded lines of that category (line 0 the key, 1 to 4 the header).
extern TextLines gCategoryLines;

// Makes category N the cached one and gives its header. An empty heading means
// the category is not available (a missing file has been reported); the other
// outputs are then left untouched. A damaged file ends the program.
void LoadCategory(std::int16_t N, QString& heading, std::int16_t& count, std::int16_t& left, std::int16_t& right);

// LoadCategory's outputs as one value.
struct CategoryHeader {
    QString heading;
    std::int16_t count = 0; // the line index of the last entry
    std::int16_t left = 0;  // picture indexes
    std::int16_t right = 0;
};
// LoadCategory for callers that need its header; nullopt when the heading is
// empty (the category is not available).
std::optional<CategoryHeader> LoadCategoryHeader(std::int16_t N);

// "\data\catN.dat", the data file of category N below the program folder.
QString DataFileName(int N);

// True when an ordinary, visible file exists at exactly that path.
bool FileExists(const QString& path);
