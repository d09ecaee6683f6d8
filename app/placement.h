#pragma once
// Fitting the windows to the screen: the zoom chosen at start-up, and each
// top-level window placed by its rule and then moved the least distance that
// puts it, frame and title bar included, inside the screen's available area.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Start-up, before any window is built: sets gZoom from JESTORAMA_ZOOM or
// from the available area of the screen the main window opens on and the
// frame the window manager will give it, and gAboutZoom to fit the About
// window on that screen at no more than gZoom.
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
