// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small drawing helpers the pictures share.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <numbers>

// Every picture is drawn in logical pixels (the size its control has) at a
// scale: 1 for the named file, 2 for its twice-size companion. A canvas holds
// `scale` device pixels per logical pixel and a painter on it works in
// logical pixels, so the drawing code is the same at either scale.
class DrawingScale {
public:
    explicit DrawingScale(int scale);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;
    static int current();

private:
    int previous_;
};

// A transparent ARGB canvas of the given logical size at the current scale.
QImage Canvas(int width, int height);
// An image's size in logical pixels.
QSize LogicalSize(const QImage& image);

// One colour emoji (or any short text in the emoji font), cropped to its
// painted pixels. Null if the font painted nothing.
QImage EmojiImage(const QString& emoji);

// Where a picture of `size` lands when scaled to fit `box`, keeping its shape, centred.
QRectF FittedRect(const QSizeF& size, const QRectF& box);

// Draws `picture` scaled to fit `box` (keeping its shape, centred), smoothly.
void DrawFitted(QPainter& p, const QImage& picture, const QRectF& box, bool mirrored = false);

// The emoji, fitted into `box`.
void DrawEmoji(QPainter& p, const QString& emoji, const QRectF& box, bool mirrored = false);

// The playful house font and a plain one, both at a pixel size.
QFont ComicFont(int pixelSize, bool bold = true);
QFont PlainFont(int pixelSize, bool bold = true);

// Text with a contrasting outline, centred in `box`.
void DrawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill, QColor outline,
                      qreal outlineWidth);

// The point `radius` from `centre` at `radians` clockwise from twelve o'clock.
QPointF OnCircle(const QPointF& centre, qreal radius, qreal radians);
constexpr qreal Radians(qreal degrees) { return degrees * std::numbers::pi / 180.0; }

// A four-pointed sparkle: concave sides meeting in points `size` from `centre`.
QPainterPath SparklePath(const QPointF& centre, qreal size);

// A light glossy "button" tile: rounded, with a soft shadow and a rim.
void DrawButtonTile(QPainter& p, const QRectF& box, qreal radius, QColor top, QColor bottom, QColor rim);

// Deterministic pseudo-random numbers for scattered decoration (the same
// sequence on every run and every platform).
class Sprinkle {
public:
    explicit Sprinkle(quint32 seed) : state_(seed) {}
    double next(); // [0, 1)
private:
    quint32 state_;
};
