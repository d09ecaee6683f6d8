// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a presentation shows, decided without a widget: the entry drawn (or
// the phrase generated), its heading, pictures and label height, and the
// presentation state that the result window's tools work from afterwards.
#include <QString>
#include <cstdint>
#include <optional>

// Heights of the entry text label, in twips.
inline constexpr int kResultRiddleHeight = 750;    // a riddle's question only
inline constexpr int kResultSpinHeight = 2250;     // any other entry after a spin
inline constexpr int kResultRevealHeight = 2650;   // a riddle with its answer
inline constexpr int kResultDirectHeight = 4050;   // a direct pick, and at design

// Category of the entry on show (1 to 35); 0 before the first presentation.
extern std::int16_t gCurrentCategory;
// Heading of the category on show; the info line begins with it.
extern QString gCurrentHeading;
// Count value of the stored category on show: its entries are lines 5 to this.
extern std::int16_t gCurrentCount;
// Line of gCategoryLines on show (5 to gCurrentCount); meaningless for 29 and 30.
extern std::int16_t gCurrentLine;

// A direct pick presents at once and shows the window only when something is
// on show; the end of a spin uses a shorter text label and always shows it.
enum class PresentSetting { DirectPick, SpinEnd };

// What the result window receives, in the order it puts it on.
struct Presentation {
    QString heading;       // the caption of lblHeading
    int leftPicture = 0;   // indexes into the picture table
    int rightPicture = 0;
    int labelHeight = kResultDirectHeight; // twips
    bool riddleCover = false;
    // A generated category's phrase, which goes on before the pictures.
    std::optional<QString> phrase;
    // A stored category's line drawn, whose caption goes on last.
    std::int16_t line = 0;
};

// Loads the category (or generates its phrase), draws its entry and writes
// the presentation state. nullopt when the category cannot be loaded or holds
// no entries: the state then stays as it was.
std::optional<Presentation> PreparePresentation(std::int16_t category, PresentSetting setting);

// The caption of a line of the cached category in the content mode's way:
// kids mode refuses an entry with the adult mark, full mode drops the mark;
// the parts are joined by line breaks. nullopt when there is no such line.
std::optional<QString> LoadedLineCaption(std::int16_t line);
// The same for the category on show, loaded again if another has taken the
// cache; nullopt while a generated category is on show or when the category
// cannot be loaded.
std::optional<QString> EntryCaption(std::int16_t line);
