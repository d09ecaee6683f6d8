// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs a spin through its real click handler and drives its two phases tick
// by tick, recording what a user would see after every tick.
#include "app/frmmain.h"
#include "app/spin.h"
#include "support/controls.h"

#include <QTimer>
#include <QtTest>
#include <functional>

namespace fixture {

// The one lit lamp; 0 when none is lit, -1 when more than one is.
inline int LitLamp(frmMain& form)
{
    int lit = 0;
    for (int i = 1; i <= 35; ++i) {
        if (!ControlsOf(form).imgFlash[std::size_t(i)]->isHidden()) {
            if (lit)
                return -1;
            lit = i;
        }
    }
    return lit;
}

inline bool SpinLocked(frmMain& form) { return !ControlsOf(form).imgSpin->isEnabled() && !ControlsOf(form).lblSpin->isEnabled(); }

struct SpinRun {
    // Inside the click handler's event pumping, before the first driven tick.
    bool pumping = false;
    bool lockedInPump = false;
    int fastIntervalAtStart = 0;
    // Per fast tick: the interval it ran at and the lit lamp after it.
    QList<int> fastIntervals;
    QList<int> fastLit;
    bool lockedThroughFastPhase = true;
    // The fast phase's own ticks handed over, before the driver's guard ran out.
    bool handedOver = false;
    // At the handover (when the click handler has returned).
    bool fastTimerStopped = false;
    bool finishTimerRunning = false;
    int finishInterval = 0;
    int finishPositionAtHandover = 0;
    int lapsAtHandover = -1;
    int litAtHandover = 0;
    // Per finish tick: the lit lamp after it.
    QList<int> finishLit;
    bool lockedThroughFinishPhase = true;
    bool finishTimerStoppedAtEnd = false;
};

// Starts a spin with `start` (a click or a key) and drives it to its end.
// Ticks the real timers manage to run before the driver takes over are
// recorded too. `during` runs inside the event pumping, before the first
// driven tick.
inline SpinRun RunSpinStartedBy(frmMain& form, const std::function<void()>& start,
                                const std::function<void()>& during = {})
{
    SpinRun run;
    QObject context;
    auto recordFast = [&] {
        run.fastLit << LitLamp(form);
        // The interval after this tick is the one the next tick runs at.
        run.fastIntervals << ControlsOf(form).tmrSpin.interval();
        run.lockedThroughFastPhase = run.lockedThroughFastPhase && SpinLocked(form);
    };
    QObject::connect(&ControlsOf(form).tmrSpin, &QTimer::timeout, &context, recordFast);
    QTimer::singleShot(0, &context, [&] {
        run.pumping = true;
        run.lockedInPump = SpinLocked(form);
        run.fastIntervalAtStart = ControlsOf(form).tmrSpin.interval();
        if (during)
            during();
        // The handler pumps until the handover; never leave it waiting, but
        // record whether the ticks handed over by themselves.
        for (int guard = 0; !gSpinHandedOver && guard < 1000; ++guard) {
            ControlsOf(form).tmrSpin_Timer();
            recordFast();
        }
        run.handedOver = gSpinHandedOver;
        gSpinHandedOver = true;
    });
    start();
    QObject::disconnect(&ControlsOf(form).tmrSpin, nullptr, &context, nullptr);

    // Intervals recorded after each tick, turned into the interval each tick ran at.
    run.fastIntervals.prepend(run.fastIntervalAtStart);
    run.fastIntervals.removeLast();

    run.fastTimerStopped = !ControlsOf(form).tmrSpin.isActive();
    run.finishTimerRunning = ControlsOf(form).tmrFinish.isActive();
    run.finishInterval = ControlsOf(form).tmrFinish.interval();
    run.finishPositionAtHandover = gFinishPosition;
    run.lapsAtHandover = gSpinLaps;
    run.litAtHandover = LitLamp(form);
    for (int guard = 0; ControlsOf(form).tmrFinish.isActive() && guard < 100; ++guard) {
        run.lockedThroughFinishPhase = run.lockedThroughFinishPhase && SpinLocked(form);
        ControlsOf(form).tmrFinish_Timer();
        run.finishLit << LitLamp(form);
    }
    run.finishTimerStoppedAtEnd = !ControlsOf(form).tmrFinish.isActive();
    return run;
}

// Clicks `button` (SPIN or its label) and drives the spin to its end.
inline SpinRun RunSpin(frmMain& form, QWidget* button, const std::function<void()>& during = {})
{
    return RunSpinStartedBy(form, [button] { QTest::mouseClick(button, Qt::LeftButton); }, during);
}

} // namespace fixture
