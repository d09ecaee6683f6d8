// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result window's controls and handlers, for the code of its own
// folder and for its tests; other windows use its public calls.
#include "result/frmresult.h"

struct frmResult::Controls {
    frmResult& form;
    ClickLabel*& picMain = form.picMain;
    QLineEdit*& txtSearch = form.txtSearch;
    QPushButton*& cmdSearch = form.cmdSearch;
    QPushButton*& cmdViewIt = form.cmdViewIt;
    ClickLabel*& picRiddle = form.picRiddle;
    QLineEdit*& txtEntry = form.txtEntry;
    ClickLabel*& imgForward = form.imgForward;
    ClickLabel*& imgBackward = form.imgBackward;
    ClickLabel*& lblInfo = form.lblInfo;
    ClickLabel*& imgRight = form.imgRight;
    ClickLabel*& imgLeft = form.imgLeft;
    ClickLabel*& lblHeading = form.lblHeading;
    ClickLabel*& lblResult = form.lblResult;
    void imgForward_Click() { form.imgForward_Click(); }
    void imgBackward_Click() { form.imgBackward_Click(); }
    void imgLeft_Click() { form.imgLeft_Click(); }
    void imgRight_Click() { form.imgRight_Click(); }
    void cmdViewIt_Click() { form.cmdViewIt_Click(); }
    void txtEntry_KeyPress(int KeyAscii) { form.txtEntry_KeyPress(KeyAscii); }
    void lblHeading_Click() { form.lblHeading_Click(); }
    void lblResult_Click() { form.lblResult_Click(); }
    void picMain_Click() { form.picMain_Click(); }
    void txtSearch_Click() { form.txtSearch_Click(); }
};

inline frmResult::Controls ControlsOf(frmResult& form) { return {form}; }
