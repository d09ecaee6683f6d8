// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/icon.h"

#include "packaging/installdirs.h"
#include "tools/assetmaker/drawkit.h"

#include <QRadialGradient>

namespace {

// Fewer, larger segments where there are few pixels to show them.
int SegmentCount(int size) { return size < 32 ? 8 : 12; }

} // namespace

QString IconPath(int size)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QString::fromLatin1(kDesktopId));
}

QImage DrawAppIcon(int size)
{
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);
    // Room at the edge for the antialiased rim, so the corners stay clear.
    const qreal outer = s / 2 - std::max(0.5, s / 128);
    const qreal rim = std::max(1.5, s / 11);
    const qreal face = outer - rim;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 26, 38));
    p.drawEllipse(c, outer, outer);

    const int segments = SegmentCount(size);
    const QRectF faceBox(c.x() - face, c.y() - face, 2 * face, 2 * face);
    for (int k = 0; k < segments; ++k) {
        const qreal span = 360.0 / segments;
        QPainterPath wedge(c);
        // Qt counts angles anticlockwise from three o'clock; start at twelve.
        wedge.arcTo(faceBox, 90 - k * span, -span);
        wedge.closeSubpath();
        p.setBrush(QColor::fromHsvF(float(k) / float(segments), k % 2 ? 0.55f : 0.85f, 1.0f));
        p.drawPath(wedge);
    }

    // The lit lamp on the rim at twelve o'clock.
    const QPointF lampCentre(c.x(), c.y() - face - rim / 2);
    const qreal lamp = rim * 0.42 + 0.3;
    QRadialGradient bulb(lampCentre, lamp);
    bulb.setColorAt(0, QColor(255, 255, 230));
    bulb.setColorAt(0.5, QColor(255, 232, 40));
    bulb.setColorAt(1, QColor(226, 156, 0));
    p.setBrush(bulb);
    p.drawEllipse(lampCentre, lamp, lamp);

    const qreal hub = face * 0.42;
    QRadialGradient gold(c - QPointF(hub / 3, hub / 3), hub * 1.4);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.6, QColor(232, 170, 40));
    gold.setColorAt(1, QColor(150, 96, 10));
    p.setPen(QPen(QColor(110, 70, 5), std::max(0.6, s / 96)));
    p.setBrush(gold);
    p.drawEllipse(c, hub, hub);
    if (size >= 48)
        DrawEmoji(p, QStringLiteral("\U0001F602"), QRectF(c.x() - hub * 0.75, c.y() - hub * 0.75, hub * 1.5, hub * 1.5));
    p.end();
    return image;
}
