// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/spin.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/frmmaincontrols.h"
#include "content/catalogue.h"
#include "kit/keys.h"
#include "platform/random.h"
#include "result/frmresult.h"

#include <QCoreApplication>

std::int16_t gSpinTarget = 0;
bool gSpinHandedOver = false;
std::int16_t gSpinLaps = 0;
std::int16_t gFinishPosition = 0;

namespace {

constexpr int kFastInterval = 30;
constexpr int kSlowDownStep = 50;

// The fast phase's light. Kept for the whole run: the handover always leaves
// it on 1, and the next spin starts from there.
std::int16_t spinPosition = 0;

void setLamp(frmMain& main, int position, bool lit)
{
    ControlsOf(main).imgFlash[std::size_t(position)]->setVisible(lit);
}

} // namespace

std::int16_t SpinPosition() { return spinPosition; }

std::int16_t DrawSpinTarget()
{
    platform::Randomize();
    return std::int16_t(platform::RandomSlot(kCategoryCount));
}

void StartSpin(frmMain& main)
{
    // A spin started from the keys keeps the focus on SPIN, locked with it.
    SetEnabledKeepingFocus(ControlsOf(main).imgSpin, false);
    ControlsOf(main).lblSpin->setEnabled(false);
    gSpinHandedOver = false;
    ResultForm().Dismiss();
    gSpinTarget = DrawSpinTarget();
    ControlsOf(main).tmrSpin.setInterval(kFastInterval);
    ControlsOf(main).tmrSpin.start();
    main.HideAllLights();

    // The rest of the program stays live during the fast phase: its events,
    // the timer ticks included, run from here. Closing the main window ends
    // the program from inside this loop.
    while (!gSpinHandedOver)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void StepFastPhase(frmMain& main)
{
    QTimer& tmrSpin = ControlsOf(main).tmrSpin;
    ++spinPosition;
    if (spinPosition == kCategoryCount + 1) {
        spinPosition = 1;
        ++gSpinLaps;
        // Slower for the last lap; takes effect from the next tick.
        if (gSpinLaps % 2 == 0)
            tmrSpin.setInterval(tmrSpin.interval() + kSlowDownStep);
    }
    setLamp(main, spinPosition, true);
    setLamp(main, spinPosition <= 1 ? kCategoryCount : spinPosition - 1, false);

    if (gSpinLaps == 3) {
        gSpinHandedOver = true;
        ControlsOf(main).tmrFinish.setInterval(tmrSpin.interval() + kSlowDownStep);
        gFinishPosition = 1;
        ControlsOf(main).tmrFinish.start();
        tmrSpin.stop();
        gSpinLaps = 0;
    }
}

void StepFinishPhase(frmMain& main)
{
    if (gFinishPosition >= gSpinTarget) {
        // The light stands on the target. Whatever the presentation manages,
        // the spin ends here.
        ResultForm().ShowSpinEnd(gSpinTarget);
        ControlsOf(main).tmrFinish.stop();
        SetEnabledKeepingFocus(ControlsOf(main).imgSpin, true);
        ControlsOf(main).lblSpin->setEnabled(true);
        return;
    }
    setLamp(main, gFinishPosition, false);
    setLamp(main, gFinishPosition + 1, true);
    ++gFinishPosition;
}
