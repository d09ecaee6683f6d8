// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/present.h"

#include "about/frmabout.h"
#include "content/catalogue.h"
#include "content/entry.h"
#include "content/format.h"
#include "content/loader.h"
#include "generators/corporatebs.h"
#include "generators/quillory.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/placement.h"
#include "platform/random.h"
#include "result/frmresult.h"
#include "result/frmresultcontrols.h"

namespace {

// Loads the category (or generates its phrase), draws its entry and writes
// the presentation state. nullopt when the category cannot be loaded or holds
// no entries: the state then stays as it was.
std::optional<Presentation> preparePresentation(std::int16_t category, PresentSetting setting)
{
    if (IsGeneratedCategory(category)) {
        const QString phrase =
            category == kCorporateCategory ? CorporateBS::GenerateCorporatePhrase() : Quillory::GenerateInsult();
        gCurrentCategory = category;
        gCurrentHeading = QString::fromLatin1(GeneratedCategoryHeader(category).infoHeading);
        return GeneratedPresentation(category, phrase);
    }
    const std::optional<CategoryHeader> header = LoadCategoryHeader(category);
    if (!header || !HoldsEntries(*header))
        return std::nullopt;
    gCurrentCount = header->count;
    gCurrentCategory = category;
    gCurrentHeading = header->heading;
    // Int((count - 4) * r) + 5: each entry line equally likely.
    gCurrentLine = std::int16_t(platform::RandomSlot(gCurrentCount - 4) + 4);
    return StoredPresentation(category, *header, setting, gCurrentLine);
}

// The caption of a line of the category on show, loaded again if another
// feature has taken the one-category cache; nullopt while a generated
// category is on show or when the category cannot be loaded.
std::optional<QString> entryCaption(std::int16_t line)
{
    if (IsGeneratedCategory(gCurrentCategory) || !LoadCategoryHeader(gCurrentCategory))
        return std::nullopt;
    return LoadedLineCaption(line);
}

} // namespace

std::optional<QString> LoadedLineCaption(std::int16_t line)
{
    if (line < 0 || line >= gCategoryLines.size())
        return std::nullopt;
    EntryCaption shown = EntryCaptionOf(gCategoryLines.text(line), gAdultMode);
    // The parts of the entry on show are kept; a refused entry leaves them.
    if (shown.parts)
        gEntryParts = std::move(*shown.parts);
    return std::move(shown.caption);
}

void ShowEntryLine(std::int16_t line)
{
    if (const std::optional<QString> caption = entryCaption(line))
        ControlsOf(ResultForm()).lblResult->setText(*caption);
}

void PresentCategory(std::int16_t category, PresentSetting setting, std::int16_t line)
{
    frmResult& form = ResultForm();
    std::optional<Presentation> presentation = preparePresentation(category, setting);
    if (presentation && !presentation->phrase && line >= kFirstEntryLine && line <= gCurrentCount)
        presentation->line = gCurrentLine = line;
    // A failed step ends the presentation silently in either setting: the
    // window is neither moved nor shown.
    if (presentation && !form.ShowPresentation(*presentation))
        return;

    // A direct pick shows the window only once something has been presented;
    // the end of a spin shows it whatever it holds.
    const bool direct = setting == PresentSetting::DirectPick;
    if (direct && (gCurrentCategory < 1 || gCurrentCategory > kCategoryCount))
        return;
    // Over the wheel of the main window, which owns it.
    PlaceWindow(&form, form.parentWidget()->pos() + ToPixels(kResultOffset));
    // A spin reset the tools when it started.
    if (direct)
        ResetResultTools();
    form.show();
    form.AnnounceEntry();
}

void DismissResult()
{
    ResetResultTools();
    ResultForm().hide();
}

void ResetResultTools()
{
    frmResult& form = ResultForm();
    // A text box that goes must not keep the window's focus: the keys would
    // type into it unseen when the window is next active.
    HideKeepingFocus(ControlsOf(form).txtSearch);
    HideKeepingFocus(ControlsOf(form).cmdSearch);
    HideKeepingFocus(ControlsOf(form).txtEntry);
    HideKeepingFocus(ControlsOf(form).cmdViewIt);
    ControlsOf(form).txtSearch->clear();
}

void PickCategory(std::int16_t category, std::int16_t line)
{
    frmAbout& about = AboutForm();
    if (about.isVisible())
        about.hide();
    platform::Randomize();
    PresentCategory(category, PresentSetting::DirectPick, line);
}
