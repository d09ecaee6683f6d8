// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's windows. The main window exists for the whole run and owns
// every other window (kit/owner.h); each of those declares its accessor in
// its own header, gathered here for the main window's code.
#include "about/frmabout.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "result/frmresult.h"

class frmMain;

frmMain& MainForm();

// For the main window's own constructor and destructor: it becomes, or stops
// being, the owner of the other windows.
void RegisterMainForm(frmMain* form);
