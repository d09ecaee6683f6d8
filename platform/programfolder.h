// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's folder, which tests point at a fixture folder.
#include <QString>
#include <functional>

namespace platform {

// The program's folder (gAppPath): see RunningProgramPlace. Tests point it
// at a fixture folder.
QString ProgramFolder();
void SetProgramFolder(std::function<QString()> source);

} // namespace platform
