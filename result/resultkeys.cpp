// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/resultkeys.h"

#include "app/forms.h"
#include "kit/keys.h"
#include "result/frmresult.h"

namespace {

bool resultShown() { return ResultForm().isVisible(); }
bool coveredRiddleShown() { return resultShown() && ResultForm().RiddleCovered(); }

// The box takes the typing only in the active window: from the main window
// the keys bring the result window forward, as a click on it does.
void openEntryNumber()
{
    frmResult& result = ResultForm();
    result.imgRight_Click();
    result.activateWindow();
}

constexpr KeyBinding kResultKeys[] = {
    {Qt::Key_Left, [] { ResultForm().imgBackward_Click(); }, resultShown},
    {Qt::Key_Right, [] { ResultForm().imgForward_Click(); }, resultShown},
    {Qt::Key_Escape, [] { ResultForm().picMain_Click(); }, resultShown},
    {Qt::CTRL | Qt::Key_C, [] { ResultForm().lblResult_Click(); }, resultShown},
    {Qt::CTRL | Qt::Key_G, openEntryNumber, resultShown},
    {Qt::CTRL | Qt::Key_I, [] { ResultForm().imgLeft_Click(); }, resultShown},
    {Qt::Key_Return, [] { ResultForm().UncoverRiddle(); }, coveredRiddleShown},
    {Qt::Key_Space, [] { ResultForm().UncoverRiddle(); }, coveredRiddleShown},
};

} // namespace

bool ResultWindowKey(const QKeyEvent& event) { return RunKey(kResultKeys, event); }
