// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader meets in the windows: which clickable pictures and
// labels are buttons (and which of them Tab reaches), the controls it leaves
// out, the panes, and captions read with their values.
#include <QString>

class ClickLabel;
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
// Whether the control was made a button with MakeKeyButton.
bool IsKeyButton(const QWidget* control);
