// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window's controls and handlers, for the code of its own
// folder and for its tests; other windows use its public calls.
#include "about/frmabout.h"

struct frmAbout::Controls {
    frmAbout& form;
    ClickLabel*& imgAbout = form.imgAbout;
    ClickLabel*& lblHeading = form.lblHeading;
    ClickLabel*& lblNote = form.lblNote;
    ClickLabel*& Label2 = form.Label2;
    ClickLabel*& lblSupport = form.lblSupport;
    ClickLabel*& lblLicence = form.lblLicence;
    ClickLabel*& lblCorpBS = form.lblCorpBS;
    ClickLabel*& lblQuillory = form.lblQuillory;
    ClickLabel*& lblTotal = form.lblTotal;
    std::array<ClickLabel*, kAboutRowCount>& Label1 = form.Label1;
    PerCategory<ClickLabel*>& lblCount = form.lblCount;
    void imgAbout_Click() { form.imgAbout_Click(); }
    void Label1_Click(int k) { form.Label1_Click(k); }
};

inline frmAbout::Controls ControlsOf(frmAbout& form) { return {form}; }
