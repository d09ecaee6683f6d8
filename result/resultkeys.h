// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result window's keys. They stand for the mouse actions on the window
// and work from the main window too, while the result window shows.
class QKeyEvent;

// Runs the result window's key; false when the key is not one of them.
bool ResultWindowKey(const QKeyEvent& event);
