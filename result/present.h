#pragma once
// Presenting an entry in the result window, and the presentation state that
// the window's tools and the main window's timers work from afterwards.
#include <QString>
#include <cstdint>

// Category of the entry on show (1 to 35); 0 before the first presentation.
extern std::int16_t gCurrentCategory;
// Heading of the category on show; the info line begins with it.
extern QString gCurrentHeading;
// Count value of the stored category on show: its entries are lines 5 to this.
extern std::int16_t gCurrentCount;
// Line of gCategoryLines on show (5 to gCurrentCount); meaningless for 29 and 30.
extern std::int16_t gCurrentLine;

// A direct pick presents at once and shows the window only when something is
// on show; the end of a spin uses a shorter text label and always shows it.
enum class PresentSetting { DirectPick, SpinEnd };

// Fills the presentation state and the result window for the category, then
// places the window over the wheel and shows it.
void PresentCategory(std::int16_t category, PresentSetting setting);

// Puts the given line of the category on show into the entry label, in the
// content mode's way. Does nothing while a generated category is on show.
void ShowEntryLine(std::int16_t line);

// Hides the result window's optional tools and empties its search box.
void ResetResultTools();
// The same, and hides the result window.
void DismissResult();
