#pragma once
// The keyboard and screen-reader side of the windows' clickable pictures and
// labels: which of them a reader meets as buttons, which Tab reaches, the mark
// round the control that has the keyboard focus, and the key tables.
#include <QKeyCombination>
#include <QString>
#include <span>

class ClickLabel;
class QKeyEvent;
class QLabel;
class QWidget;

// A clickable picture or label becomes a button: a reader meets it by name
// with a Press action, and Tab reaches it when inTabChain. The description
// defaults to the control's tooltip. Space and Enter press it through the
// window's key table (ClickFocused).
void MakeKeyButton(ClickLabel* control, const QString& name, bool inTabChain = true);
// Left out of what a reader lists: the control repeats another one.
void HideFromReaders(QWidget* control);
// A container a reader meets as a plain pane around its controls.
void ReadAsPane(QWidget* container);
// A caption and the value beside it read as one line, "Jokes: 57"; the
// value itself is left out of what a reader lists.
void ReadWithValue(QLabel* caption, QLabel* value);
// The line a caption and its value read as.
QString CaptionAndValue(const QString& caption, const QString& value);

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
