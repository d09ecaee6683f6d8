// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line and the content mode.
#include "rules/commandline.h"

// Arguments 1 to gSwitchCount; element 0 stays empty.
extern Switches gSwitches;
extern std::int16_t gSwitchCount;

// SplitCommandLine on the program's own argument text.
std::int16_t SplitCommandLine(Switches& switches);

// "/full" gives full mode, "/kids" kids mode; anything else is ignored.
void ApplySwitch(int i);
// Sets the content mode and the main window's mode label together.
void SetContentMode(bool adult);
