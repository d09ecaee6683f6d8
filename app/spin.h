#pragma once
// The state of the wheel spin (the handlers are frmMain's, in spin.cpp).
#include <cstdint>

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
