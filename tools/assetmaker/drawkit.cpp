// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/drawkit.h"

#include <QFontMetricsF>

#include <cmath>

namespace {
// The scale that every Canvas call multiplies its size by. It is shared by DrawingScale and
// Canvas, and it stays at 1 outside any DrawingScale.
int gDrawingScale = 1;
}

// Keeps the scale in force and restores it on destruction, so scopes nest: an inner
// DrawingScale(2) inside another hands back the outer value, not 1.
DrawingScale::DrawingScale(int scale) : previous_(gDrawingScale) { gDrawingScale = scale; }
DrawingScale::~DrawingScale() { gDrawingScale = previous_; }
int DrawingScale::current() { return gDrawingScale; }

// At scale 2, Canvas(40, 30) holds 80x60 pixels with device pixel ratio 2, so a painter working in
// logical units still covers it as 40x30.
QImage Canvas(int width, int height)
{
    QImage image(width * gDrawingScale, height * gDrawingScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gDrawingScale);
    image.fill(Qt::transparent);
    return image;
}

// The size in logical units, e.g. 40x30 for the 80x60 canvas above.
QSize LogicalSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

QImage EmojiImage(const QString& emoji)
{
    // Noto Color Emoji is a bitmap font: large pixel sizes give the sharpest
    // source, which is then scaled down smoothly to the size wanted.
    constexpr int kSource = 160;
    // The image is twice the font's pixel size each way, with the glyph centred in it; the search
    // below then trims the blank margins.
    QImage image(kSource * 2, kSource * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font("Noto Color Emoji");
        font.setPixelSize(kSource);
        p.setFont(font);
        p.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignCenter, emoji);
    }
    // Starts with an empty box (left and top past the end, right and bottom at -1). Each pixel
    // with alpha above 8 widens it, so a faint antialiasing fringe does not count.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // Nothing visible was drawn, so a null image is returned, which DrawFitted then skips.
    if (right < 0)
        return QImage();
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

QRectF FittedRect(const QSizeF& size, const QRectF& box)
{
    // The smaller ratio keeps the whole picture inside box at its own aspect. E.g. a 100x50
    // picture in a 40x40 box gets scale 0.4, giving 40x20, centred 10 below the box's top.
    const qreal scale = std::min(box.width() / size.width(), box.height() / size.height());
    const QSizeF fitted(size.width() * scale, size.height() * scale);
    return QRectF(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2, fitted.width(),
                  fitted.height());
}

void DrawFitted(QPainter& p, const QImage& picture, const QRectF& box, bool mirrored)
{
    if (picture.isNull())
        return;
    const QRectF target = FittedRect(picture.size(), box);
    // Scale in one smooth step to whole device pixels, so small pictures stay crisp.
    const qreal scale = p.device()->devicePixelRatioF();
    // The target size times the device pixel ratio, rounded and at least 1. E.g. 40x20 at ratio 2
    // becomes 80x40 pixels, which then draw as 40x20 logical units.
    QImage scaled = picture.scaled(qMax(1, qRound(target.width() * scale)), qMax(1, qRound(target.height() * scale)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    if (mirrored)
        scaled = scaled.mirrored(true, false);
    // Rounding places the picture on whole logical units, so its pixels line up with the device's.
    p.drawImage(QPointF(qRound(target.left()), qRound(target.top())), scaled);
}

void DrawEmoji(QPainter& p, const QString& emoji, const QRectF& box, bool mirrored)
{
    DrawFitted(p, EmojiImage(emoji), box, mirrored);
}

QFont ComicFont(int pixelSize, bool bold)
{
    QFont font("Comic Neue");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont PlainFont(int pixelSize, bool bold)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill, QColor outline,
                      qreal outlineWidth)
{
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // The baseline is set so that the span from ascent to descent is centred on box; the
    // horizontal centring uses the advance width.
    const qreal baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    path.addText(QPointF(box.center().x() - width / 2, baseline), font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first, then the fill painted over it covers the inner half of the
    // stroke, so only the outer half shows around the glyphs.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPointF OnCircle(const QPointF& centre, qreal radius, qreal radians)
{
    // The angle runs clockwise from straight up, since y grows downward: 0 gives the point above
    // centre and pi/2 the point to its right.
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

QPainterPath SparklePath(const QPointF& centre, qreal size)
{
    const qreal x = centre.x(), y = centre.y();
    QPainterPath sparkle;
    // Four curves from tip to tip, each with its control point at the centre, pinch the sides into
    // a four-pointed star reaching size along each axis.
    sparkle.moveTo(x, y - size);
    sparkle.quadTo(x, y, x + size, y);
    sparkle.quadTo(x, y, x, y + size);
    sparkle.quadTo(x, y, x - size, y);
    sparkle.quadTo(x, y, x, y - size);
    return sparkle;
}

void DrawButtonTile(QPainter& p, const QRectF& box, qreal radius, QColor top, QColor bottom, QColor rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow below and right.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRoundedRect(box.translated(i * 0.6, i * 0.9), radius, radius);
    }
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.setBrush(face);
    p.setPen(QPen(rim, 1.2));
    // Inset by half the 1.2 pen width, so the rim stroke stays inside box.
    p.drawRoundedRect(box.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
    // Gloss on the upper half.
    QRectF gloss = box.adjusted(2.5, 2.0, -2.5, -box.height() / 2);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, radius * 0.8, radius * 0.8);
    p.restore();
}

double Sprinkle::next()
{
    // A 32-bit linear congruential step (Numerical Recipes constants).
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits of state_ are divided by 2^24, giving a value from 0 to just under 1. The
    // sequence depends only on state_, so it repeats from the same start.
    return (state_ >> 8) / double(1u << 24);
}
