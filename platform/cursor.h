// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cursor is: the test of whether it lies over a window, with the
// position replaceable by tests.
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace platform {

// True when the cursor lies on or inside the widget's screen rectangle, all
// four edges (right and bottom included) counting as inside.
bool CursorOverWindow(const QWidget* window);
// The same test on plain values.
bool PointInWindowRect(const QPoint& point, const QRect& window);

// Tests replace the cursor position; an empty function restores QCursor::pos.
void SetCursorPosSource(std::function<QPoint()> source);

} // namespace platform
