// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the program's files lie: beside the program file in its build folder,
// or in the data folder of an install, found from the program's own place so
// that an installed tree can move as a whole.
#include <QString>

namespace platform {

struct ProgramPlace {
    // The folder that holds data/, images/ and the manual (gAppPath).
    QString folder;
    // True when found through the install layout: a folder among the
    // system's files, which the program never writes to.
    bool installed = false;
};

// The place for the program file at `program`, links followed first: its own
// folder when data/ lies beside it; else the install layout's data folder,
// relative to the program's folder, when data/ lies there; else its own
// folder, where the loader then reports the data missing.
ProgramPlace FindProgramPlace(const QString& program);

// The place of the running program.
ProgramPlace RunningProgramPlace();

} // namespace platform
