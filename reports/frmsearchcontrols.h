// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search results window's controls and handlers, for the code of its own
// folder and for its tests; other windows use its public calls.
#include "reports/frmsearch.h"

struct frmSearch::Controls {
    frmSearch& form;
    QLineEdit*& txtSearch = form.txtSearch;
    QListView*& lstSearch = form.lstSearch;
    QPushButton*& cmdCancel = form.cmdCancel;
    SearchResultModel*& searchLines = form.searchLines;
    void cmdCancel_Click() { form.cmdCancel_Click(); }
    void lstSearch_DblClick() { form.lstSearch_DblClick(); }
    void lstSearch_KeyPress(int KeyAscii) { form.lstSearch_KeyPress(KeyAscii); }
};

inline frmSearch::Controls ControlsOf(frmSearch& form) { return {form}; }
