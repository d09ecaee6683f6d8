// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fitting the windows to the screen: the zoom chosen at start-up, and each
// top-level window placed by its rule and then moved the least distance that
// puts it, frame and title bar included, inside the screen's available area
// (the last two rules below, plain geometry).
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

class QWidget;

// Start-up, before any window is built: sets the windows' zoom from JESTORAMA_ZOOM or
// from the available area of the screen the main window opens on and the
// frame the window manager will give it, and the About window's zoom to fit the About
// window on that screen at no more than that.
void ChooseWindowZoom();

// The frame around a top-level window: the window manager's real one once it
// has framed the window (or another of this program's windows), the one it
// announced before that, none for a frameless window.
QMargins FrameMargins(const QWidget* window);

// The available area (the screen without its panels) of the screen at
// `point`, or of the primary screen, where the program opens.
QRect AvailableArea(const QPoint& point);
QRect PrimaryArea();

// Puts the window's frame at `frameTopLeft`, or the least distance from it that
// lies wholly inside the available area. Once the window manager has framed
// the window, the place is checked once more with the real frame.
void PlaceWindow(QWidget* window, const QPoint& frameTopLeft);
// Centres the window's frame in the primary screen's available area, and
// again once the real frame is known.
void CentreWindow(QWidget* window);

// Where a window's frame goes when its rule would put it at `frame`: moved
// the least distance that puts it wholly inside `area`. A frame larger than
// the area keeps its top left corner (and so its title bar) inside.
inline QRect MovedInside(const QRect& frame, const QRect& area)
{
    // Along one axis: the nearest start that keeps [start, start + length) inside.
    const auto nearest = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return QRect(QPoint(nearest(frame.left(), frame.width(), area.left(), area.width()),
                        nearest(frame.top(), frame.height(), area.top(), area.height())),
                 frame.size());
}
// The top left corner that centres a frame of `frame` size in `area`.
inline QPoint CentredIn(const QSize& frame, const QRect& area)
{
    return QPoint(area.left() + int((area.width() - frame.width()) / 2.0),
                  area.top() + int((area.height() - frame.height()) / 2.0));
}
