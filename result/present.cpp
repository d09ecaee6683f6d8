// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/present.h"

#include "app/forms.h"
#include "app/frmabout.h"
#include "app/frmmain.h"
#include "content/catalogue.h"
#include "content/format.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/placement.h"
#include "platform/random.h"
#include "result/frmresult.h"

void ShowEntryLine(std::int16_t line)
{
    if (const std::optional<QString> caption = EntryCaption(line))
        ResultForm().lblResult->setText(*caption);
}

void PresentCategory(std::int16_t category, PresentSetting setting, std::int16_t line)
{
    frmResult& form = ResultForm();
    std::optional<Presentation> presentation = PreparePresentation(category, setting);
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
    PlaceWindow(&form, MainForm().pos() + ToPixels(kResultOffset));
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
    HideKeepingFocus(form.txtSearch);
    HideKeepingFocus(form.cmdSearch);
    HideKeepingFocus(form.txtEntry);
    HideKeepingFocus(form.cmdViewIt);
    form.txtSearch->clear();
}

void PickCategory(std::int16_t category, std::int16_t line)
{
    frmAbout& about = AboutForm();
    if (about.isVisible())
        about.hide();
    platform::Randomize();
    PresentCategory(category, PresentSetting::DirectPick, line);
}
