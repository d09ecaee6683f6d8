// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls and handlers, for the code of its own
// folder and for its tests; other windows use its public calls.
#include "app/frmmain.h"

#include <QTimer>

// Gives code outside frmMain reach into its private controls, timers and handlers: as a nested
// type it may name private members, so each reference field binds to the matching member of `form`
// and each method forwards to the handler of the same name. The references alias the members, so
// anything set through them changes the form itself.
struct frmMain::Controls {
    // Declared first because every field below is initialised from it, in declaration order.
    frmMain& form;
    ClickLabel*& imgInstructions = form.imgInstructions;
    PerCategory<ClickLabel*>& imgFlash = form.imgFlash;
    PerCategory<ClickLabel*>& imgFlashRed = form.imgFlashRed;
    PerCategory<ClickLabel*>& lblChoose = form.lblChoose;
    ClickLabel*& Label2 = form.Label2;
    ClickLabel*& Label1 = form.Label1;
    ClickLabel*& lblVersion = form.lblVersion;
    ClickLabel*& lblSpin = form.lblSpin;
    ClickLabel*& imgSpin = form.imgSpin;
    ClickLabel*& imgSniff = form.imgSniff;
    ClickLabel*& imgPrint = form.imgPrint;
    ClickLabel*& imgExit = form.imgExit;
    FilePictureLabel*& imgWheel = form.imgWheel;
    QTimer& tmrSpin = form.tmrSpin;
    QTimer& tmrFinish = form.tmrFinish;
    QTimer& tmrTimeout = form.tmrTimeout;
    QTimer& tmrMousOver = form.tmrMousOver;
    void Form_QueryUnload() { form.Form_QueryUnload(); }
    void imgExit_Click() { form.imgExit_Click(); }
    void lblChoose_Click(int Index) { form.lblChoose_Click(Index); }
    void imgFlash_Click(int Index) { form.imgFlash_Click(Index); }
    void imgFlashRed_Click(int Index) { form.imgFlashRed_Click(Index); }
    void Label1_Click() { form.Label1_Click(); }
    void Label2_Click() { form.Label2_Click(); }
    void imgWheel_Click() { form.imgWheel_Click(); }
    void imgInstructions_Click() { form.imgInstructions_Click(); }
    void imgSpin_Click() { form.imgSpin_Click(); }
    void lblSpin_Click() { form.lblSpin_Click(); }
    void tmrSpin_Timer() { form.tmrSpin_Timer(); }
    void tmrFinish_Timer() { form.tmrFinish_Timer(); }
    void tmrMousOver_Timer() { form.tmrMousOver_Timer(); }
    void tmrTimeout_Timer() { form.tmrTimeout_Timer(); }
    void imgPrint_Click() { form.imgPrint_Click(); }
    void imgSniff_Click() { form.imgSniff_Click(); }
};

// Aggregate initialisation sets only `form`, and the default initialisers bind the rest, so the
// result must not outlive that form.
inline frmMain::Controls ControlsOf(frmMain& form) { return {form}; }
