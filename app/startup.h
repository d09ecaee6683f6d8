#pragma once
// The command line and the content mode.
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kMaxSwitches = 10;

// Arguments 1 to gSwitchCount; element 0 stays empty.
extern std::array<QString, kMaxSwitches + 1> gSwitches;
extern std::int16_t gSwitchCount;

// Splits the program's argument text at blanks and tabs into at most ten
// arguments (no quoting) and returns how many it stored.
std::int16_t SplitCommandLine(std::array<QString, kMaxSwitches + 1>& switches);
// The same for a given text.
std::int16_t SplitCommandLine(std::array<QString, kMaxSwitches + 1>& switches, const QString& text);

// "/full" gives full mode, "/kids" kids mode; anything else is ignored.
void ApplySwitch(int i);
// Sets the content mode and the main window's mode label together.
void SetContentMode(bool adult);
