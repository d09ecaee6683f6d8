// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line as the user typed it, kept before the toolkit reads it.
#include <QString>
#include <functional>

namespace platform {

// Keeps the arguments as the user typed them (argv[1] on), before the toolkit
// starts. The toolkit is then given the program name only, so that its own
// options (-platform, -reverse, -style...) are words like any other here.
void KeepArguments(int argc, const char* const argv[]);
// The kept arguments joined by single blanks.
QString CommandLineText();
void SetCommandLineText(std::function<QString()> source);

} // namespace platform
