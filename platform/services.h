// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Operating-system services that would block a test or leave the process.
// Each is a plain function whose implementation can be replaced: the program
// installs the desktop versions at start-up, tests install recorders.
#include <QString>
#include <functional>

namespace platform {

// A modal message with one OK button and the title "Jestorama".
void ShowMessage(const QString& text);
// Ends the program at once: every window closes, nothing is asked or saved.
// The exit status tells a launcher or a script whether the program ended
// normally (0) or because of a failure. Returns only where a test has
// replaced it.
void EndProgram(int status = 0);

using MessageHandler = std::function<void(const QString&)>;
using EndHandler = std::function<void(int status)>;
// An empty handler restores the default (stderr / immediate exit).
void SetMessageHandler(MessageHandler handler);
void SetEndHandler(EndHandler handler);

} // namespace platform
