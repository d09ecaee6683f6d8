// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/wheel.h"

#include "content/catalogue.h"
#include "kit/layout.h"
#include "tools/assetmaker/drawkit.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace {

// These give the picture's size in pixels. kCentre turns the wheel centre from twips into the same
// pixels, so every radius below is measured from it.
constexpr int kPictureWidth = DesignPx(kImgWheel.width);
constexpr int kPictureHeight = DesignPx(kImgWheel.height);
const QPointF kCentre(kWheelCentreX / double(kTwipsPerPixel), kWheelCentreY / double(kTwipsPerPixel));

// Radii in pixels. The lamps of the wheel proper lie at about 487 px, those of
// the outer positions at about 496 to 509 px: the rim covers both.
constexpr double kHubRadius = 122;
constexpr double kRimInner = 461;
constexpr double kRimOuter = 522;
// The outer band's sectors run from kRimOuter - 4 out to this radius. Confetti keeps a further 14
// px clear of it, and the shadow and glow are sized to match.
constexpr double kBandOuter = 624;

constexpr QRgb kNameInk = 0xff1b1840;

// The point `radius` from the wheel's centre, `degrees` clockwise from twelve o'clock.
QPointF AtAngle(double radius, double degrees) { return OnCircle(kCentre, radius, Radians(degrees)); }

// An annular sector between two clockwise angles (degrees from twelve o'clock).
QPainterPath Sector(double inner, double outer, double from, double to)
{
    // Qt's arcTo measures angles counter-clockwise from three o'clock, so each clockwise angle a
    // becomes 90 - a. For example, from 0 to 15 draws the outer arc from Qt angle 90 with sweep
    // -15 (clockwise), then a line in to the inner radius, then the inner arc from 75 with sweep
    // +15 back to 90.
    QPainterPath path;
    const QRectF outerBox(kCentre.x() - outer, kCentre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(kCentre.x() - inner, kCentre.y() - inner, 2 * inner, 2 * inner);
    path.moveTo(AtAngle(outer, from));
    path.arcTo(outerBox, 90 - from, -(to - from));
    path.lineTo(AtAngle(inner, to));
    path.arcTo(innerBox, 90 - to, to - from);
    path.closeSubpath();
    return path;
}

// A segment's extent in clockwise degrees from twelve o'clock. It can start below 0, because
// position 1's border borrows position 24's angle minus 360.
struct Span {
    double from, to;
};

// Segment borders lie midway between neighbouring positions' angles, so that
// each lamp stands in the middle of its own segment.
Span SpanOf(int index)
{
    auto angle = [](int i) { return double(kWheel[static_cast<std::size_t>(i)].angle); };
    // Positions 1 to 24 form a closed ring, so their neighbours wrap around. For example, if
    // position 24 stood at 350 and position 1 at 5, position 1's previous angle would be -10, and
    // its segment would run from -2.5 to halfway towards position 2.
    if (index <= 24) {
        const double prev = index == 1 ? angle(24) - 360 : angle(index - 1);
        const double next = index == 24 ? angle(1) + 360 : angle(index + 1);
        return {(prev + angle(index)) / 2, (angle(index) + next) / 2};
    }
    // The outer band runs in two arcs: 25 to 32 on the right, 33 to 35 lower left.
    const int first = index <= 32 ? 25 : 33;
    const int last = index <= 32 ? 32 : 35;
    // The end positions of each band arc have no neighbour on their outer side. Instead of a
    // midpoint, that side takes the lamp's own angle minus or plus a full 8 degrees.
    const double prev = index == first ? angle(index) - 8 : angle(index - 1);
    const double next = index == last ? angle(index) + 8 : angle(index + 1);
    return {index == first ? prev : (prev + angle(index)) / 2, index == last ? next : (angle(index) + next) / 2};
}

QColor SegmentColour(int index, bool light)
{
    // The hue follows the position's angle, turned by 350 and wrapped into 0 to 360. An angle of
    // 10 gives 360, which wraps to hue 0. Light shades use lower saturation and full value, and
    // band positions use stronger saturation than the ring.
    const double hue = std::fmod(kWheel[static_cast<std::size_t>(index)].angle + 350.0, 360.0) / 360.0;
    if (index > 24)
        return QColor::fromHsvF(float(hue), light ? 0.50f : 0.90f, light ? 1.0f : 0.86f);
    return QColor::fromHsvF(float(hue), light ? 0.38f : 0.80f, light ? 1.0f : 0.93f);
}

std::vector<QRect> AllLampRects()
{
    // There is one socket per category, plus an extra one for position 5: its red-marker lamp,
    // which has its own top.
    std::vector<QRect> rects;
    for (int i = 1; i <= kCategoryCount; ++i) {
        rects.push_back(LampRect(i, false));
        if (i == 5)
            rects.push_back(LampRect(i, true));
    }
    return rects;
}

WheelNamePlacement Place(int index)
{
    const QRect label = DesignPixels(kWheel[static_cast<std::size_t>(index)].label);
    const QRect room = label.adjusted(1, 1, -1, -1);
    const QString text = WheelName(index);
    const std::vector<QRect> lamps = AllLampRects();
    // These are the gaps between a name plate's edge and its text. Place works out the plate, and
    // DrawNames draws the text in the plate shrunk by this much.
    constexpr int padX = 3, padY = 2;
    // The house font first; a condensed face for words too long for it.
    std::vector<QFont> fonts;
    // Fonts are tried largest first, comic sizes 14 to 11 and then condensed plain 12 to 10. The
    // first font whose wrapped text fits the room and also finds a spot clear of the lamps wins.
    for (int size = 14; size >= 11; --size)
        fonts.push_back(ComicFont(size));
    for (int size = 12; size >= 10; --size) {
        QFont condensed = PlainFont(size);
        condensed.setStretch(QFont::Condensed);
        fonts.push_back(condensed);
    }
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        // The height of 1000 leaves the wrap unconstrained vertically, so the rectangle reports
        // the full height of the wrapped lines. Its flags match those DrawNames uses, so the
        // measured wrap and the drawn wrap agree.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width() - 2 * padX, 1000),
                                                   Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, text);
        const QSize plateSize(wrapped.width() + 2 * padX, wrapped.height() + 2 * padY);
        if (plateSize.width() > room.width() || plateSize.height() > room.height())
            continue;
        // Nearest place to the label's centre that keeps clear of every lamp.
        const QPoint centred(room.left() + (room.width() - plateSize.width()) / 2,
                             room.top() + (room.height() - plateSize.height()) / 2);
        bool found = false;
        QPoint best;
        long bestDistance = 0;
        // This tries every top-left corner at which the plate stays inside the room; the + 1 is
        // there because QRect's bottom() and right() are inclusive. A candidate is rejected if it
        // touches any lamp grown by 2 px. Among the clear candidates, the smallest squared
        // distance to the centred spot wins, and on a tie the earlier one (top-most, then
        // left-most) stays.
        for (int y = room.top(); y + plateSize.height() <= room.bottom() + 1; ++y)
            for (int x = room.left(); x + plateSize.width() <= room.right() + 1; ++x) {
                const QRect plate(QPoint(x, y), plateSize);
                bool clear = true;
                for (const QRect& lamp : lamps)
                    if (plate.intersects(lamp.adjusted(-2, -2, 2, 2))) {
                        clear = false;
                        break;
                    }
                if (!clear)
                    continue;
                const long d = long(x - centred.x()) * (x - centred.x()) + long(y - centred.y()) * (y - centred.y());
                if (!found || d < bestDistance) {
                    found = true;
                    bestDistance = d;
                    best = QPoint(x, y);
                }
            }
        // If every position of this font's plate hits a lamp, the next, smaller font gets a try.
        if (!found)
            continue;
        const QRect plate(best, plateSize);
        return {plate, plate.adjusted(padX, padY, -padX, -padY), font, text};
    }
    // Nothing fits: centre it at the smallest size, which the tests will reject.
    const QFont font = ComicFont(10);
    // This fallback ignores the lamps and the plate's fit entirely.
    const QRect wrapped = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text);
    return {wrapped.adjusted(-padX, -padY, padX, padY), wrapped, font, text};
}

void DrawBackdrop(QPainter& p)
{
    p.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), QColor::fromRgb(kMainBackdrop));
    // A glow behind the wheel that has faded out before the picture's edges.
    QRadialGradient glow(kCentre, 668);
    glow.setColorAt(0.0, QColor(92, 76, 190));
    glow.setColorAt(0.55, QColor(62, 50, 140));
    glow.setColorAt(1.0, QColor::fromRgb(kMainBackdrop));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kCentre, 668, 668);

    // Confetti outside the wheel, away from the picture's edges.
    Sprinkle dice(20251212u);
    const QColor colours[] = {QColor(255, 209, 72), QColor(255, 112, 150), QColor(90, 220, 255), QColor(140, 255, 160),
                              QColor(255, 160, 70), QColor(200, 150, 255)};
    // Each try draws all seven values before any check rejects it. Rejected tries therefore still
    // move the sequence on, and adding, removing or reordering a draw changes every later piece.
    for (int placed = 0, tries = 0; placed < 170 && tries < 5000; ++tries) {
        // Positions run from 14 px to 26 px short of each edge.
        const double x = 14 + dice.next() * (kPictureWidth - 40);
        const double y = 14 + dice.next() * (kPictureHeight - 40);
        const double size = 1.5 + dice.next() * 3.0;
        const int colour = int(dice.next() * 6);
        const int alpha = 90 + int(dice.next() * 120);
        const double spin = dice.next() * 180;
        const bool star = dice.next() < 0.3;
        if (std::hypot(x - kCentre.x(), y - kCentre.y()) < kBandOuter + 14)
            continue;
        if (x < 100 && y < 44) // the content-mode badge
            continue;
        QColor c = colours[colour];
        c.setAlpha(alpha);
        // The save and restore keep each piece's translation and rotation from adding up across
        // pieces.
        p.save();
        p.translate(x, y);
        p.rotate(spin);
        p.setBrush(c);
        if (star) {
            p.drawPath(SparklePath(QPointF(0, 0), size * 2.2));
        } else if (placed % 2) {
            p.drawEllipse(QPointF(0, 0), size, size);
        } else {
            p.drawRoundedRect(QRectF(-size * 1.6, -size * 0.7, size * 3.2, size * 1.4), 1.2, 1.2);
        }
        p.restore();
        ++placed;
    }

    // The content-mode text (white) sits top left on a dark badge of its own.
    const QRect version = DesignPixels(kLblVersion);
    p.setBrush(QColor(10, 8, 30, 230));
    p.setPen(QPen(QColor(255, 209, 72), 1.5));
    // The badge extends the label rectangle by 6 px sideways and 3 px vertically. Confetti skips
    // the corner where it lies.
    p.drawRoundedRect(QRectF(version).adjusted(-6, -3, 6, 3), 7, 7);
}

void DrawShadow(QPainter& p)
{
    // Fourteen overlapping translucent discs, shifted down and right, shrink from kRimOuter + 16
    // to kRimOuter + 3. Their alpha adds up towards the middle, which gives a soft edge.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(8, 6, 30, 14));
        p.drawEllipse(kCentre + QPointF(3, 6), kRimOuter + 16 - i, kRimOuter + 16 - i);
    }
}

void DrawBand(QPainter& p)
{
    for (int i = 25; i <= kCategoryCount; ++i) {
        const Span span = SpanOf(i);
        QRadialGradient fill(kCentre, kBandOuter);
        // The light stop sits at kRimOuter / kBandOuter of the radius (522 / 624, about 0.84),
        // where the band shows past the rim. It darkens towards the band's outer edge.
        fill.setColorAt(kRimOuter / kBandOuter, SegmentColour(i, true));
        fill.setColorAt(1.0, SegmentColour(i, false));
        p.setBrush(fill);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
        // The inner edge starts 4 px inside the rim's outer radius, so the rim painted afterwards
        // covers the seam.
        p.drawPath(Sector(kRimOuter - 4, kBandOuter, span.from, span.to));
    }
    // Gold edges along each arc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(246, 200, 86), 3.0));
    // One gold outline goes round each arc as a whole, not round each segment.
    for (const auto& [first, last] : {std::pair{25, 32}, std::pair{33, 35}})
        p.drawPath(Sector(kRimOuter - 4, kBandOuter, SpanOf(first).from, SpanOf(last).to));
}

void DrawSegments(QPainter& p)
{
    for (int i = 1; i <= 24; ++i) {
        const Span span = SpanOf(i);
        QRadialGradient fill(kCentre, kRimInner);
        // The light stop starts at the hub's edge (122 / 461, about 0.26 of the radius). The full
        // shade arrives at 62% of the radius, and the colour darkens a further 12% at the rim.
        fill.setColorAt(kHubRadius / kRimInner, SegmentColour(i, true));
        fill.setColorAt(0.62, SegmentColour(i, false));
        fill.setColorAt(1.0, SegmentColour(i, false).darker(112));
        p.setBrush(fill);
        p.setPen(Qt::NoPen);
        p.drawPath(Sector(kHubRadius, kRimInner, span.from, span.to));
    }
    // Separators.
    p.setPen(QPen(QColor(255, 255, 255, 225), 2.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i <= 24; ++i) {
        // The ring's spans are contiguous, since each ends where the next begins. Drawing a line
        // at each segment's start therefore draws every border exactly once.
        const double a = SpanOf(i).from;
        p.drawLine(AtAngle(kHubRadius, a), AtAngle(kRimInner, a));
    }
    // A ring of small dots near the rim for sparkle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // 96 dots spaced 3.75 degrees apart make a full turn. The half-step offset of 1.875 degrees
    // keeps them off twelve o'clock.
    for (int k = 0; k < 96; ++k)
        p.drawEllipse(AtAngle(kRimInner - 9, k * 3.75 + 1.875), 1.6, 1.6);
}

void DrawRim(QPainter& p)
{
    QPainterPath ring;
    // With QPainterPath's default odd-even fill, the inner circle cuts a hole, so only the ring
    // between the two radii is painted.
    ring.addEllipse(kCentre, kRimOuter, kRimOuter);
    ring.addEllipse(kCentre, kRimInner, kRimInner);
    QRadialGradient metal(kCentre, kRimOuter);
    // The metal is lightest at both edges and darkest midway across the ring.
    metal.setColorAt(kRimInner / kRimOuter, QColor(58, 62, 86));
    metal.setColorAt((kRimInner + kRimOuter) / 2 / kRimOuter, QColor(40, 43, 62));
    metal.setColorAt(1.0, QColor(58, 62, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(246, 200, 86), 2.5));
    p.drawEllipse(kCentre, kRimInner, kRimInner);
    p.drawEllipse(kCentre, kRimOuter, kRimOuter);
    // Plain sockets where the lamp pictures will sit.
    for (const QRect& lamp : AllLampRects()) {
        const QPointF c = QRectF(lamp).center();
        p.setBrush(QColor(24, 26, 38));
        p.setPen(QPen(QColor(120, 126, 160), 1.2));
        p.drawEllipse(c, 9.5, 9.5);
    }
}

void DrawHub(QPainter& p)
{
    // The highlight is offset up and to the left, and its radius exceeds the hub's, so the hub's
    // own edge falls short of the gradient's last stop.
    QRadialGradient cream(kCentre - QPointF(20, 30), kHubRadius * 1.3);
    cream.setColorAt(0.0, QColor(255, 255, 250));
    cream.setColorAt(0.7, QColor(255, 248, 224));
    cream.setColorAt(1.0, QColor(246, 226, 170));
    p.setBrush(cream);
    p.setPen(QPen(QColor(232, 176, 52), 5.0));
    p.drawEllipse(kCentre, kHubRadius, kHubRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 20, 140), 1.2));
    p.drawEllipse(kCentre, kHubRadius + 3, kHubRadius + 3);
}

void DrawNames(QPainter& p)
{
    // These placements are computed once and shared with every other caller of
    // WheelNamePlacements, so the drawn plates match the reported geometry.
    const auto& placements = WheelNamePlacements();
    for (int i = 1; i <= kCategoryCount; ++i) {
        const WheelNamePlacement& place = placements[static_cast<std::size_t>(i)];
        // An inset of half the 1.5 px pen keeps the outline inside the plate's rectangle.
        const QRectF plate = QRectF(place.plate).adjusted(0.75, 0.75, -0.75, -0.75);
        p.setPen(QPen(SegmentColour(i, false).darker(140), 1.5));
        p.setBrush(QColor(255, 255, 255, 232));
        p.drawRoundedRect(plate, 5, 5);
        p.setPen(QColor::fromRgb(kNameInk));
        p.setFont(place.font);
        p.drawText(place.textBox, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, place.text);
    }
}

} // namespace

QString WheelName(int index)
{
    // Place measures this altered text, and DrawNames draws the same stored text, so the no-break
    // spaces and the soft hyphen affect the wrapping both times.
    QString caption = WheelCaption(index);
    // Keep "No Arms" and "No Legs" whole when the name wraps, and let the
    // longest word break where a reader expects it.
    return caption.replace(QLatin1String("No "), QStringLiteral("No\u00A0"))
        .replace(QLatin1String("Programmers"), QStringLiteral("Program\u00ADmers"));
}

QRect LampRect(int index, bool redMarker)
{
    const WheelPosition& w = kWheel[static_cast<std::size_t>(index)];
    // Only position 5 has a separate red-marker top; for any other index the flag changes nothing.
    const int top = redMarker && index == 5 ? kRedLampFiveTop : w.lampTop;
    return QRect(DesignPx(w.lampLeft), DesignPx(top), DesignPx(kLampSize), DesignPx(kLampSize));
}

const PerCategory<WheelNamePlacement>& WheelNamePlacements()
{
    // The static is initialised once, on the first call, and Place's pixel-by-pixel search runs
    // for each category only then. Slot 0 stays value-initialised.
    static const PerCategory<WheelNamePlacement> placements = [] {
        PerCategory<WheelNamePlacement> all{};
        for (int i = 1; i <= kCategoryCount; ++i)
            all[static_cast<std::size_t>(i)] = Place(i);
        return all;
    }();
    return placements;
}

QImage DrawWheel()
{
    // The layers are painted in order, each over the last: shadow, band, rim over the band's inner
    // edge, segments inside the rim, hub over the segments' inner ends, and the names on top.
    QImage image = Canvas(kPictureWidth, kPictureHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawBackdrop(p);
    DrawShadow(p);
    DrawBand(p);
    DrawRim(p);
    DrawSegments(p);
    DrawHub(p);
    DrawNames(p);
    p.end();
    // The backdrop fills the whole picture, so dropping alpha here loses nothing visible.
    return image.convertToFormat(QImage::Format_RGB32);
}
