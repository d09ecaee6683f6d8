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
// Returns only where a test has replaced it.
void EndProgram();

using MessageHandler = std::function<void(const QString&)>;
using EndHandler = std::function<void()>;
// An empty handler restores the default (stderr / immediate exit).
void SetMessageHandler(MessageHandler handler);
void SetEndHandler(EndHandler handler);

} // namespace platform
