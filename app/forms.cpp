// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms.h"

#include "app/frmmain.h"
#include "kit/owner.h"

#include <QPointer>
#include <cassert>

namespace {

// A QPointer becomes null when the main window is destroyed. MainForm's assert then catches use
// after teardown as well as use before registration.
QPointer<frmMain> gMain;

} // namespace

void RegisterMainForm(frmMain* form)
{
    gMain = form;
    RegisterWindowOwner(form);
}

frmMain& MainForm()
{
    assert(gMain && "the main window exists before any other window");
    return *gMain;
}
