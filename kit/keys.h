// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard side of the windows: the mark round the control that has the
// keyboard focus, keeping the focus on the window when its control goes, and
// the windows' key tables.
#include <QKeyCombination>
#include <span>

class QKeyEvent;
class QWidget;

// From now on key presses show the focus mark and mouse presses hide it.
void WatchFocusMarks();

// Presses the window's focused control, if it is a clickable picture or label
// that is a button; false when there is none.
bool ClickFocused(QWidget* window);

// Whether the focused control shows its mark: from a key press until the
// next mouse press.
bool FocusMarksShown();
// Paints the focus mark round a control that has the keyboard focus and
// shows it.
void PaintFocusMark(QWidget* control);

// Draws the same mark round the window's standard controls (check boxes,
// buttons, text boxes, lists) while they have the focus: the style's own
// mark is too faint to find at a glance.
void MarkStandardFocus(QWidget* window);

// Disabling the focused control would throw the focus on to the next one;
// this keeps it on the window instead and gives it back when the control is
// enabled again, unless the user has moved it meanwhile.
void SetEnabledKeepingFocus(QWidget* control, bool enabled);
// Hides a control; when it or a control inside it holds its window's focus,
// the focus goes to the window first. Qt would otherwise move it to the next
// control, or leave it on the hidden one where there is none, and the keys
// would work there unseen.
void HideKeepingFocus(QWidget* control);

// One row of a window's key table: the key and what it does, optionally only
// while `when` holds.
struct KeyBinding {
    QKeyCombination key;
    void (*run)();
    bool (*when)() = nullptr;
};

// The key as the tables name it: the keypad's Enter is Return.
QKeyCombination TableKey(const QKeyEvent& event);
// Runs the first row of the table for the key whose condition holds; false
// when there is none.
bool RunKey(std::span<const KeyBinding> table, const QKeyEvent& event);
