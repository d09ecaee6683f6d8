// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which of Qt's window-system platforms the program asks for. It places every
// secondary window relative to the main window, and a Wayland compositor lets
// no program place its own windows; on a Wayland desktop the program
// therefore runs through XWayland (Qt's X11 platform) where that is there.
#include <QByteArray>

namespace platform {

// The environment variables the choice depends on.
struct SessionEnvironment {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM: the user's own choice, if any
    QByteArray sessionType;    // XDG_SESSION_TYPE: "wayland", "x11", "tty"...
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY: an X server (XWayland on a Wayland desktop)
};

SessionEnvironment CurrentSessionEnvironment();

// The value for QT_QPA_PLATFORM, or empty to leave Qt's own choice: the
// user's choice always stands; a Wayland session with an X display asks for
// X11 first and keeps Wayland as the fallback; one without stays on Wayland.
QByteArray ChooseQtPlatform(const SessionEnvironment& env);

// Before the QApplication is made: applies the choice to QT_QPA_PLATFORM.
// Returns true when it set the variable.
bool RequestQtPlatform();
// After: removes the request again, so that programs started from this one
// (the manual's viewer) choose their platform for themselves.
void WithdrawQtPlatformRequest();

// Around the making of the QApplication. Started from a terminal over ssh or
// from cron there is no display, and the toolkit would print several lines
// and abort; instead the program ends with kNoDisplayLine on standard error
// and exit status 1. The toolkit's other messages meanwhile wait, and are
// handed on when the watch ends.
void WatchPlatformStart();
void EndPlatformStartWatch();
inline constexpr char kNoDisplayLine[] =
    "jestorama: no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or start it in a desktop session)";

} // namespace platform
