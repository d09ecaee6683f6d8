// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Presenting an entry in the result window. What is shown is decided by the
// presentation rules (rules/presentation.h), which also hold the state the
// window's tools and the main window's timers work from afterwards.
#include "rules/presentation.h"

// Prepares the category's presentation, puts it on the result window, then
// places the window over the wheel and shows it. A stored category shows the
// given entry line instead of a drawn one where it holds that line.
void PresentCategory(std::int16_t category, PresentSetting setting, std::int16_t line = 0);

// The direct pick of a category on the wheel: the About window goes, the
// random generator is reseeded and the category presented (at the given
// entry line, where there is one).
void PickCategory(std::int16_t category, std::int16_t line = 0);

// The caption of a line of the cached category in the content mode's way
// (EntryCaptionOf), keeping the entry's parts in gEntryParts; nullopt when
// there is no such line.
std::optional<QString> LoadedLineCaption(std::int16_t line);

// Puts the given line of the category on show into the entry label, in the
// content mode's way. Does nothing while a generated category is on show.
void ShowEntryLine(std::int16_t line);

// Hides the result window's optional tools and empties its search box.
void ResetResultTools();
// The same, and hides the result window.
void DismissResult();
