// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/resultkeys.h"

#include "kit/keys.h"
#include "result/frmresult.h"
#include "result/frmresultcontrols.h"

namespace {

bool resultShown() { return ResultForm().isVisible(); }
bool coveredRiddleShown() { return resultShown() && ResultForm().RiddleCovered(); }

// The box takes the typing only in the active window: from the main window
// the keys bring the result window forward, as a click on it does.
void openEntryNumber()
{
    frmResult& result = ResultForm();
    ControlsOf(result).imgRight_Click();
    result.activateWindow();
}

constexpr KeyBinding kResultKeys[] = {
    {Qt::Key_Left, [] { ControlsOf(ResultForm()).imgBackward_Click(); }, resultShown},
    {Qt::Key_Right, [] { ControlsOf(ResultForm()).imgForward_Click(); }, resultShown},
    {Qt::Key_Escape, [] { ControlsOf(ResultForm()).picMain_Click(); }, resultShown},
    {Qt::CTRL | Qt::Key_C, [] { ControlsOf(ResultForm()).lblResult_Click(); }, resultShown},
    {Qt::CTRL | Qt::Key_G, openEntryNumber, resultShown},
    {Qt::CTRL | Qt::Key_I, [] { ControlsOf(ResultForm()).imgLeft_Click(); }, resultShown},
    {Qt::Key_Return, [] { ResultForm().UncoverRiddle(); }, coveredRiddleShown},
    {Qt::Key_Space, [] { ResultForm().UncoverRiddle(); }, coveredRiddleShown},
};

} // namespace

bool ResultWindowKey(const QKeyEvent& event) { return RunKey(kResultKeys, event); }
