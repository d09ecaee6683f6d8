// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/presentation.h"

#include "content/catalogue.h"
#include "content/entry.h"
#include "content/format.h"
#include "content/loader.h"
#include "generators/corporatebs.h"
#include "generators/quillory.h"
#include "platform/random.h"

std::int16_t gCurrentCategory = 0;
QString gCurrentHeading;
std::int16_t gCurrentCount = 0;
std::int16_t gCurrentLine = 0;

namespace {

const QString kTooYoung = QStringLiteral("Sorry you aren't old enough");

std::optional<Presentation> prepareStored(std::int16_t category, PresentSetting setting)
{
    const std::optional<CategoryHeader> header = LoadCategoryHeader(category);
    // A file without entries has nothing to draw from: like one that cannot be loaded.
    if (!header || header->count < kFirstEntryLine)
        return std::nullopt;
    gCurrentCount = header->count;
    gCurrentCategory = category;
    gCurrentHeading = header->heading;
    // Int((count - 4) * r) + 5: each entry line equally likely.
    gCurrentLine = std::int16_t(platform::RandomSlot(gCurrentCount - 4) + 4);

    const bool riddle = category == kRiddleCategory;
    Presentation p;
    p.heading = header->heading;
    p.leftPicture = header->left;
    p.rightPicture = header->right;
    if (riddle)
        p.labelHeight = kResultRiddleHeight;
    else
        p.labelHeight = setting == PresentSetting::DirectPick ? kResultDirectHeight : kResultSpinHeight;
    p.riddleCover = riddle;
    p.line = gCurrentLine;
    return p;
}

Presentation prepareGenerated(std::int16_t category)
{
    const GeneratedHeader& generated = GeneratedCategoryHeader(category);
    gCurrentCategory = category;
    gCurrentHeading = QString::fromLatin1(generated.infoHeading);
    Presentation p;
    p.heading = QString::fromLatin1(generated.heading);
    p.phrase = category == kCorporateCategory ? CorporateBS::GenerateCorporatePhrase() : Quillory::GenerateInsult();
    p.leftPicture = generated.leftPicture;
    p.rightPicture = generated.rightPicture;
    p.labelHeight = kResultDirectHeight;
    return p;
}

} // namespace

std::optional<Presentation> PreparePresentation(std::int16_t category, PresentSetting setting)
{
    return IsGeneratedCategory(category) ? prepareGenerated(category) : prepareStored(category, setting);
}

std::optional<QString> LoadedLineCaption(std::int16_t line)
{
    if (line < 0 || line >= gCategoryLines.size())
        return std::nullopt;
    const QString entry = gCategoryLines.text(line);
    if (gAdultMode) {
        SplitEntry(StripAdultMark(entry));
    } else {
        if (entry.startsWith(kAdultMark))
            return kTooYoung;
        SplitEntry(entry);
    }
    return JoinEntryParts();
}

std::optional<QString> EntryCaption(std::int16_t line)
{
    if (IsGeneratedCategory(gCurrentCategory))
        return std::nullopt;
    // Other features may have put another category into the one-category cache.
    if (!LoadCategoryHeader(gCurrentCategory))
        return std::nullopt;
    return LoadedLineCaption(line);
}
