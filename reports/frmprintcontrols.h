// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection dialog's controls and handlers, for the code of its own
// folder and for its tests; other windows use its public calls.
#include "reports/frmprint.h"

struct frmPrint::Controls {
    frmPrint& form;
    ClickLabel*& Label1 = form.Label1;
    std::array<QCheckBox*, kAll + 1>& chkItem = form.chkItem;
    std::array<ClickLabel*, kAll + 1>& lblCount = form.lblCount;
    QPushButton*& cmdPrint = form.cmdPrint;
    QPushButton*& cmdCancel = form.cmdCancel;
    QLineEdit*& txtSearch = form.txtSearch;
    void chkItem_Click(int index) { form.chkItem_Click(index); }
    void txtSearch_KeyPress(int KeyAscii) { form.txtSearch_KeyPress(KeyAscii); }
    void cmdPrint_Click() { form.cmdPrint_Click(); }
    void cmdCancel_Click() { form.cmdCancel_Click(); }
};

inline frmPrint::Controls ControlsOf(frmPrint& form) { return {form}; }
