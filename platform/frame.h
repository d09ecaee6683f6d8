// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame (title bar and borders) a window manager puts around the
// program's framed windows, known before the first of them is shown, so that
// the zoom and the first placement can count it in.
#include <QMargins>
#include <functional>

namespace platform {

// Asked of an X11 window manager through _NET_REQUEST_FRAME_EXTENTS; none
// where no window manager runs (or no window system, as in the headless
// tests); an ordinary title bar's worth where the window manager cannot tell.
// In logical pixels.
QMargins ExpectedFrameMargins();
// Tests give the frame of their choice; an empty function asks again.
void SetFrameMarginsSource(std::function<QMargins()> source);

} // namespace platform
