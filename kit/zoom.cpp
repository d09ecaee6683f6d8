// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/zoom.h"

#include "kit/layout.h"

#include <algorithm>

namespace {
// Both zooms stay at 1 until ChooseWindowZoom sets them.
double gZoom = 1.0;
double gAboutZoom = 1.0;
} // namespace

double WindowZoom() { return gZoom; }
void SetWindowZoom(double z) { gZoom = z; }
double AboutZoom() { return gAboutZoom; }
void SetAboutZoom(double z) { gAboutZoom = z; }

std::optional<double> ParseZoomOverride(const QByteArray& text)
{
    bool ok = false;
    // Empty or non-numeric text leaves ok false and so is refused.
    const double value = text.trimmed().toDouble(&ok);
    // Written so that a NaN fails as well.
    if (!ok || !(value >= kZoomMin && value <= kZoomMax))
        return std::nullopt;
    return value;
}

double FitZoom(QSize clientTwips, QMargins frame, QSize available, double ceiling)
{
    // The client must fit in the available area less the frame on each side.
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    const auto fits = [&](double z) {
        // Measured edge by edge with ToPixels, as the layouts are converted, so the test matches
        // the client size the window really gets.
        const QRect client = ToPixels({0, 0, clientTwips.width(), clientTwips.height()}, z);
        return client.width() <= roomWidth && client.height() <= roomHeight;
    };
    // Example: a room 1000 pixels wide and a client 18000 twips wide give 1000 × 15 / 18000 ≈
    // 0.833; the height's quotient or the ceiling may lower it.
    double z = std::min({ceiling, double(roomWidth) * kTwipsPerPixel / clientTwips.width(),
                         double(roomHeight) * kTwipsPerPixel / clientTwips.height()});
    // The quotient can miss by a rounding; a few small steps settle it.
    while (z > kZoomMin && !fits(z))
        z -= 1e-4;
    // Where nothing fits even at kZoomMin, the zoom stays at kZoomMin.
    return std::max(z, kZoomMin);
}

double ChooseZoom(const QByteArray& zoomVariable, QMargins frame, QSize available)
{
    // A valid override is used as given, whether or not the main window then fits the screen.
    if (const std::optional<double> chosen = ParseZoomOverride(zoomVariable))
        return *chosen;
    return FitZoom(QSize(kMainWidth, kMainHeight), frame, available);
}

QString TwiceSizeName(const QString& relativePicture)
{
    const qsizetype dot = relativePicture.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = std::max(relativePicture.lastIndexOf(QLatin1Char('\\')), relativePicture.lastIndexOf(QLatin1Char('/')));
    // No dot after the last slash (either index -1 counts as none) means no extension: "a.b/c"
    // becomes "a.b/c@2x".
    if (dot <= slash)
        return relativePicture + QLatin1String("@2x");
    // A bitmap's companion is a PNG: the same pixels in a sixth of the bytes.
    const QString suffix = relativePicture.mid(dot);
    const bool bitmap = suffix.compare(QLatin1String(".bmp"), Qt::CaseInsensitive) == 0;
    return relativePicture.left(dot) + QLatin1String("@2x") + (bitmap ? QStringLiteral(".png") : suffix);
}

// Example: a ratio of 2 at zoom 0.8 gives 1.6, so the twice-size picture is used.
bool UseTwiceSize(double devicePixelRatio, double zoom) { return devicePixelRatio * zoom > 1.0; }
