// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/presentation.h"

#include "content/catalogue.h"
#include "content/format.h"

// Stays 0 until a presentation writes it, so a direct pick in PresentCategory, which needs a
// category from 1 to kCategoryCount, shows no window before then.
std::int16_t gCurrentCategory = 0;
QString gCurrentHeading;
std::int16_t gCurrentCount = 0;
std::int16_t gCurrentLine = 0;

namespace {
const QString kTooYoung = QStringLiteral("Sorry you aren't old enough");
} // namespace

// Entries are lines kFirstEntryLine to count, so a count of 4 holds none; this also keeps the draw
// range (count - 4) in preparePresentation at one or more.
bool HoldsEntries(const CategoryHeader& header) { return header.count >= kFirstEntryLine; }

Presentation StoredPresentation(std::int16_t category, const CategoryHeader& header, PresentSetting setting,
                                std::int16_t line)
{
    const bool riddle = category == kRiddleCategory;
    Presentation p;
    p.heading = header.heading;
    p.leftPicture = header.left;
    p.rightPicture = header.right;
    // A riddle always starts covered, whatever the setting: from a spin it gets 750, not 2250.
    if (riddle)
        p.labelHeight = kResultRiddleHeight;
    else
        p.labelHeight = setting == PresentSetting::DirectPick ? kResultDirectHeight : kResultSpinHeight;
    p.riddleCover = riddle;
    // phrase stays empty here, which is how PresentCategory tells a stored presentation apart
    // before it applies a requested line.
    p.line = line;
    return p;
}

Presentation GeneratedPresentation(std::int16_t category, const QString& phrase)
{
    const GeneratedHeader& generated = GeneratedCategoryHeader(category);
    Presentation p;
    p.heading = QString::fromLatin1(generated.heading);
    p.phrase = phrase;
    p.leftPicture = generated.leftPicture;
    p.rightPicture = generated.rightPicture;
    p.labelHeight = kResultDirectHeight;
    return p;
}

EntryCaption EntryCaptionOf(const QString& entry, bool adultMode)
{
    // No parts are returned, so LoadedLineCaption leaves the previous gEntryParts in place.
    if (!adultMode && entry.startsWith(kAdultMark))
        return {kTooYoung, std::nullopt};
    EntryParts parts = PartsOf(adultMode ? StripAdultMark(entry) : entry);
    QString caption = JoinParts(parts);
    return {std::move(caption), std::move(parts)};
}
