#pragma once
// Presenting an entry in the result window. What is shown is decided by the
// presentation rules (rules/presentation.h), which also hold the state the
// window's tools and the main window's timers work from afterwards.
#include "rules/presentation.h"

// Prepares the category's presentation, puts it on the result window, then
// places the window over the wheel and shows it.
void PresentCategory(std::int16_t category, PresentSetting setting);

// The direct pick of a category on the wheel: the About window goes, the
// random generator is reseeded and the category presented.
void PickCategory(std::int16_t category);

// Puts the given line of the category on show into the entry label, in the
// content mode's way. Does nothing while a generated category is on show.
void ShowEntryLine(std::int16_t line);

// Hides the result window's optional tools and empties its search box.
void ResetResultTools();
// The same, and hides the result window.
void DismissResult();
