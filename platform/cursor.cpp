// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursor.h"

#include "platform/replaceable.h"

#include <QCursor>
#include <QWidget>

namespace platform {
namespace {

struct CursorSource {
    using Signature = QPoint();
};

} // namespace

bool PointInWindowRect(const QPoint& p, const QRect& r)
{
    // r.right() is left + width - 1 in Qt; the window rectangle's right edge is left + width.
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

bool CursorOverWindow(const QWidget* window)
{
    if (!window)
        return false;
    const QPoint cursor = Replacement<CursorSource>() ? Replacement<CursorSource>()() : QCursor::pos();
    return PointInWindowRect(cursor, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
}

void SetCursorPosSource(std::function<QPoint()> source) { Replacement<CursorSource>() = std::move(source); }

} // namespace platform
