// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed catalogue of the 35 categories and the picture table.
#include <QString>
#include <array>

inline constexpr int kCategoryCount = 35;
inline constexpr int kRiddleCategory = 17;
inline constexpr int kCorporateCategory = 29;
inline constexpr int kInsultCategory = 30;

// One element per category, indexed by the category (element 0 unused).
template <typename T>
using PerCategory = std::array<T, kCategoryCount + 1>;

enum class CategoryKind { Stored, Riddle, Generated };

struct CategoryInfo {
    const char* wheelTip;      // tooltip of the wheel label and the red lamp
    const char* lightTip;      // tooltip of the lit lamp
    const char* reportCaption; // caption of the report dialog's check box
    const char* aboutCaption;  // caption of the About window's row
    CategoryKind kind;
};

// index 1 to 35
const CategoryInfo& Category(int index);

// What a generated category shows where a stored one shows its file's header.
struct GeneratedHeader {
    const char* heading;     // the result window's heading
    const char* infoHeading; // the heading the info line would begin with
    int leftPicture, rightPicture;
};
// index 29 or 30
const GeneratedHeader& GeneratedCategoryHeader(int index);
// Every category but 29 and 30 lives in a data file.
bool IsStoredCategory(int index);
bool IsGeneratedCategory(int index);
// The category's name as the wheel shows it: its wheel tooltip, with the
// one tooltip that runs two words together written apart.
QString WheelCaption(int index);

inline constexpr int kPictureCount = 68;
// The relative picture paths exactly as data files index them ("\" separators).
extern const std::array<const char*, kPictureCount> kPictureNames;
extern std::array<QString, kPictureCount> gPictureTable;
void FillPictureTable();
