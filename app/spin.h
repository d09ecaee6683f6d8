// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wheel spin: its state and its steps, which frmMain's SPIN handlers and
// timers run.
#include <cstdint>

class frmMain;

// The category the current spin stops on, 1 to 35.
extern std::int16_t gSpinTarget;
// False from the SPIN click until the fast phase hands over to the finish phase.
extern bool gSpinHandedOver;
// Wraps of the light from position 35 to 1 during the fast phase, 0 to 3.
extern std::int16_t gSpinLaps;
// The light's position during the finish phase: 1 at the handover, up to gSpinTarget.
extern std::int16_t gFinishPosition;

// Reseeds the random generator from the clock and draws a spin's target,
// every category equally likely. Each spin starts with this.
std::int16_t DrawSpinTarget();

// The light's position during the fast phase: 0 when the program starts and
// never reset, so every spin after the first starts from 1. Read-only here.
std::int16_t SpinPosition();

// The SPIN click: disables SPIN, dismisses the result, draws the target and
// runs the program's events until the fast phase hands over.
void StartSpin(frmMain& main);
// A tick of the fast phase: the light one position on, slower for the last
// lap, the finish phase started after three laps.
void StepFastPhase(frmMain& main);
// A tick of the finish phase: the light one position on, or the target
// presented and SPIN enabled again once the light stands on it.
void StepFinishPhase(frmMain& main);
