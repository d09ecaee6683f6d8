// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a presentation shows, decided from plain values: its heading,
// pictures, label height and the entry's caption; and the presentation state
// that the result window's tools work from afterwards, which the result
// window writes.
#include "content/entry.h"
#include "content/loader.h"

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

// What a stored category shows: its header's heading and pictures, the
// label height of the setting (a riddle's is the covered one) and the entry
// line drawn. The header must hold an entry (HoldsEntries).
Presentation StoredPresentation(std::int16_t category, const CategoryHeader& header, PresentSetting setting,
                                std::int16_t line);
// What a generated category (29 or 30) shows around the phrase generated.
Presentation GeneratedPresentation(std::int16_t category, const QString& phrase);
// A category file without entries has nothing to draw from.
bool HoldsEntries(const CategoryHeader& header);

// A stored entry as the entry label shows it, in the content mode's way:
// kids mode refuses an entry with the adult mark (a refusal and no parts),
// full mode drops the mark; the caption is the parts joined by line breaks.
struct EntryCaption {
    QString caption;
    std::optional<EntryParts> parts;
};
EntryCaption EntryCaptionOf(const QString& entry, bool adultMode);
