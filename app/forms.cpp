// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms.h"

#include "app/frmabout.h"
#include "app/frmmain.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "result/frmresult.h"

#include <QPointer>
#include <cassert>

namespace {

QPointer<frmMain> gMain;

// Created on first use as an owned window of the main window; destroyed with it.
template <typename Form>
Form& secondary()
{
    static QPointer<Form> form;
    if (!form)
        form = new Form(&MainForm());
    return *form;
}

} // namespace

void RegisterMainForm(frmMain* form) { gMain = form; }

frmMain& MainForm()
{
    assert(gMain && "the main window exists before any other window");
    return *gMain;
}

frmAbout& AboutForm() { return secondary<frmAbout>(); }
frmResult& ResultForm() { return secondary<frmResult>(); }
frmPrint& PrintForm() { return secondary<frmPrint>(); }
frmSearch& SearchForm() { return secondary<frmSearch>(); }
