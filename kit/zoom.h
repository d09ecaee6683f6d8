// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one zoom factor z: every twips-to-pixels conversion and every
// font size is multiplied by it. It is chosen once at start-up (so that the
// main window with its frame fits the screen it opens on, or as the user sets
// it through JESTORAMA_ZOOM) and stays fixed for the whole run.
#include <QByteArray>
#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>

// The windows' zoom factor z, set once at start-up before any window is
// built (placement.h); 1 gives the layout's own pixels.
double WindowZoom();
void SetWindowZoom(double z);
// The About window is taller than the main window: where it does not fit at
// z it has a factor of its own, the largest below z at which it does.
double AboutZoom();
void SetAboutZoom(double z);

// A window that must be smaller than the others (the tall About window on a
// low screen) is built, and later given its pictures, under its own factor.
class ZoomScope {
public:
    explicit ZoomScope(double z) : saved_(WindowZoom()) { SetWindowZoom(z); }
    ~ZoomScope() { SetWindowZoom(saved_); }
    ZoomScope(const ZoomScope&) = delete;
    ZoomScope& operator=(const ZoomScope&) = delete;

private:
    double saved_;
};

// The range of factors the user may set, and the smallest the program
// chooses on its own: below it the wheel's names are no longer legible.
inline constexpr double kZoomMin = 0.5;
inline constexpr double kZoomMax = 2.0;

// The value of JESTORAMA_ZOOM as a factor: a plain number from 0.5 to 2.
// Anything else (empty, a word, a decimal comma, out of range) is no factor.
std::optional<double> ParseZoomOverride(const QByteArray& text);

// The largest factor, no larger than `ceiling` and no smaller than kZoomMin,
// at which a window whose client area is `clientTwips` fits `available` with
// `frame` around it. The fit is judged in whole pixels as the windows are
// built, so the window really fits at the factor returned.
double FitZoom(QSize clientTwips, QMargins frame, QSize available, double ceiling = 1.0);

// The start-up choice: the user's factor when JESTORAMA_ZOOM holds one,
// otherwise the largest factor up to 1 at which the main window fits.
double ChooseZoom(const QByteArray& zoomVariable, QMargins frame, QSize available);

// Pictures come in two sizes: "images\Corp-BS.gif" and its twice-size
// companion "images\Corp-BS@2x.gif", drawn for screens with more than one
// device pixel per pixel of the layout. A bitmap's companion is a PNG
// ("images\wheel.bmp", "images\wheel@2x.png").
QString TwiceSizeName(const QString& relativePicture);
// The twice-size picture is the sharper source where a pixel of the layout
// covers more than one device pixel.
bool UseTwiceSize(double devicePixelRatio, double zoom);
