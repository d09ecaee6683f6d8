// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's windows. The main window exists for the whole run; every
// other window is created hidden on first use, owned by the main window, and
// afterwards only shown and hidden.
class frmMain;
class frmAbout;
class frmResult;
class frmPrint;
class frmSearch;

frmMain& MainForm();
frmAbout& AboutForm();
frmResult& ResultForm();
frmPrint& PrintForm();
frmSearch& SearchForm();

// For the main window's own constructor and destructor.
void RegisterMainForm(frmMain* form);
