// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry in twips (1/1440 inch), as the layouts are drawn, and the
// one conversion to logical pixels.
#include "kit/zoom.h"

#include <QPoint>
#include <QRect>

inline constexpr int kTwipsPerPixel = 15;

// The one conversion from twips to logical pixels, at zoom factor z: rounded
// to nearest, negative values alike (15 twips never end in a half pixel at z = 1).
constexpr int TwipsToPixels(int twips, double z)
{
    const double pixels = twips * z / kTwipsPerPixel;
    return pixels >= 0 ? static_cast<int>(pixels + 0.5) : -static_cast<int>(-pixels + 0.5);
}

// Window geometry at the windows' zoom.
inline int Px(int twips) { return TwipsToPixels(twips, WindowZoom()); }
// The layout's own pixels (z = 1): the sizes the pictures are drawn at.
constexpr int DesignPx(int twips) { return TwipsToPixels(twips, 1.0); }

struct TwipsRect {
    int left, top, width, height;
};

// A rectangle is converted edge by edge, so that controls that meet in twips
// meet in pixels too, with neither overlap nor gap, at every zoom.
inline QRect ToPixels(const TwipsRect& r, double z)
{
    const int left = TwipsToPixels(r.left, z), top = TwipsToPixels(r.top, z);
    return QRect(left, top, TwipsToPixels(r.left + r.width, z) - left, TwipsToPixels(r.top + r.height, z) - top);
}

inline QRect ToPixels(const TwipsRect& r) { return ToPixels(r, WindowZoom()); }
inline QRect DesignPixels(const TwipsRect& r) { return ToPixels(r, 1.0); }

// A place relative to another window's top left corner.
struct TwipsOffset {
    int left, top;
};
inline QPoint ToPixels(const TwipsOffset& offset) { return QPoint(Px(offset.left), Px(offset.top)); }
