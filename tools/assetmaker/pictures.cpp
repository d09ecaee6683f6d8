// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/pictures.h"

#include "kit/layout.h"
#include "tools/assetmaker/drawkit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <numbers>

namespace {

// Turns a null-terminated UTF-16 literal into a QString. The rows of kMotifs that have no main
// emoji all use extras whose drawing never passes m.emoji here.
QString E(const char16_t* text) { return QString::fromUtf16(text); }

// ---- category pictures -------------------------------------------------

enum class Extra { None, Sage, Gavel, SheriffStar, Vinyl, QuoteMarks, Interrobang, Ha, Glasses, Face };

// One category picture's recipe: PaintMotif draws the emoji and the extra, and DrawCategoryPicture
// adds the tile beneath and the badge on top.
struct Motif {
    const char16_t* emoji; // main emoji, or nullptr when painted
    const char16_t* badge; // small emoji in the lower right corner, or nullptr
    bool mirrored;         // right-hand pictures face the other way
    Extra extra;
    int hue;               // tile colour
};

// One row per picture table index; duplicates of the table repeat their row.
const Motif kMotifs[68] = {
    {u"\U0001F602", nullptr, false, Extra::None, 48},                  // 0 jokes
    {u"\U0001F923", nullptr, false, Extra::None, 48},                  // 1
    {nullptr, nullptr, false, Extra::Sage, 200},                       // 2 Mandralo
    {nullptr, nullptr, true, Extra::Sage, 200},                        // 3
    {u"\U0001F960", nullptr, false, Extra::None, 10},                  // 4 fortune cookie
    {u"\U0001F960", u"\U0001F340", true, Extra::None, 10},             // 5
    {nullptr, nullptr, false, Extra::Gavel, 30},                       // 6 Murphy's law
    {nullptr, nullptr, true, Extra::Gavel, 30},                        // 7
    {u"\U0001F4DC", nullptr, false, Extra::None, 140},                 // 8 limerick
    {u"\u270D\uFE0F", nullptr, false, Extra::None, 140},               // 9
    {u"\U0001F680", nullptr, false, Extra::None, 230},                 // 10 space
    {u"\U0001F6F8", nullptr, false, Extra::None, 230},                 // 11
    {u"\U0001F4BB", nullptr, false, Extra::None, 185},                 // 12 tech
    {u"\U0001F4BB", nullptr, false, Extra::None, 185},                 // 13
    {u"\U0001F5E8\uFE0F", nullptr, false, Extra::Interrobang, 280},          // 14 sniglets
    {u"\U0001F4D6", u"\U0001F986", false, Extra::None, 55},            // 15 daffy dictionary
    {u"\U0001F4D5", u"\U0001F608", false, Extra::None, 350},           // 16 devil's dictionary
    {u"\U0001F614", nullptr, false, Extra::Glasses, 215},              // 17 Wendlow
    {u"\U0001F611", nullptr, false, Extra::Glasses, 215},              // 18
    {u"\U0001F4A1", nullptr, false, Extra::None, 60},                  // 19 puns
    {nullptr, u"\U0001F606", false, Extra::Ha, 60},                    // 20
    {u"\U0001F5E8\uFE0F", nullptr, true, Extra::Interrobang, 280},           // 21 sniglets
    {u"\U0001F410", nullptr, false, Extra::None, 95},                  // 22 Tovick
    {u"\U0001F410", nullptr, true, Extra::None, 95},                   // 23
    {u"\U0001F9D4", u"\U0001F37A", false, Extra::None, 20},            // 24 good to be a man
    {u"\U0001F356", u"\U0001F525", false, Extra::None, 20},            // 25
    {u"\U0001F468\u200D\U0001F4BB", nullptr, false, Extra::None, 165}, // 26 real programmers
    {u"\U0001F468\u200D\U0001F4BB", nullptr, false, Extra::None, 165}, // 27
    {u"\U0001F95A", nullptr, false, Extra::Face, 120},                 // 28 no arms, no legs
    {u"\U0001F954", nullptr, false, Extra::Face, 120},                 // 29
    {u"\u2753", nullptr, false, Extra::None, 265},                     // 30 riddles
    {u"\U0001F914", nullptr, false, Extra::None, 265},                 // 31
    {u"\U0001F3C3", nullptr, false, Extra::None, 5},                   // 32 Tom Swifty
    {u"\U0001F3C3", u"\U0001F4AC", true, Extra::None, 5},              // 33
    {u"\U0001F3A9", u"\u2728", false, Extra::None, 290},               // 34 Zarvo
    {u"\U0001FA84", nullptr, false, Extra::None, 290},                 // 35
    {u"\U0001F471\u200D\u2640\uFE0F", nullptr, false, Extra::None, 330}, // 36 blondes
    {u"\U0001F471\u200D\u2640\uFE0F", nullptr, true, Extra::None, 330},  // 37
    {u"\U0001F9D2", nullptr, false, Extra::None, 75},                  // 38 kids
    {u"\U0001F366", nullptr, false, Extra::None, 75},                  // 39
    {u"\U0001F935", nullptr, false, Extra::None, 250},                 // 40 Brackendon
    {u"\U0001F9D0", nullptr, false, Extra::None, 250},                 // 41
    {u"\U0001F4BC", u"\U0001F4C8", false, Extra::None, 205},           // 42 corporate
    {u"\U0001F4BC", u"\U0001F4C8", false, Extra::None, 205},           // 43
    {u"\U0001F920", nullptr, false, Extra::None, 35},                  // 44 Pellquist
    {nullptr, nullptr, false, Extra::SheriffStar, 35},                 // 45
    {u"\u2699\uFE0F", u"\U0001F527", false, Extra::None, 175},         // 46 Dalvern
    {u"\U0001F4A5", nullptr, false, Extra::None, 175},                 // 47
    {u"\U0001F3AC", nullptr, false, Extra::None, 340},                 // 48 movies
    {u"\U0001F39E\uFE0F", nullptr, false, Extra::None, 340},           // 49
    {u"\U0001F9D4", u"\u2615", false, Extra::Glasses, 25},             // 50 hipsters
    {nullptr, nullptr, false, Extra::Vinyl, 25},                       // 51
    {u"\U0001FAB6", nullptr, false, Extra::None, 300},                 // 52 Quillory
    {u"\U0001F0CF", nullptr, false, Extra::None, 300},                 // 53
    {u"\U0001F978", nullptr, false, Extra::None, 110},                 // 54 dad jokes
    {u"\U0001F468\u200D\U0001F37C", nullptr, false, Extra::None, 110}, // 55
    {u"\U0001F620", nullptr, false, Extra::None, 0},                   // 56 insults
    {u"\U0001F61C", nullptr, false, Extra::None, 0},                   // 57
    {nullptr, nullptr, false, Extra::QuoteMarks, 190},                 // 58 quotes
    {u"\U0001F4AC", nullptr, false, Extra::None, 190},                 // 59
    {u"\U0001F469\u200D\U0001F9B1", u"\U0001F451", false, Extra::None, 315}, // 60 yo mama
    {u"\U0001F451", nullptr, false, Extra::None, 315},                 // 61
    {u"\U0001F4C9", nullptr, false, Extra::None, 220},                 // 62 demotivators
    {u"\U0001F61E", nullptr, false, Extra::None, 220},                 // 63
    {u"\U0001F697", nullptr, false, Extra::None, 150},                 // 64 auto acronyms
    {u"\U0001F524", nullptr, false, Extra::None, 150},                 // 65
    {u"\U0001F4A9", nullptr, false, Extra::None, 85},                  // 66 poop
    {u"\U0001F4A9", nullptr, true, Extra::None, 85},                   // 67
};

// The area is inset 8 pixels at each side and 6 at top and bottom, so its centre, (35, 32.5), is
// the tile's centre.
const QRectF kArt(8, 6, 54, 53); // where the main motif goes on a 70 x 65 tile

void DrawTile(QPainter& p, int hue)
{
    // The tile is 1.5 pixels in from every edge, so neither the half of its 1.4-wide rim that lies
    // outside nor the shadow, shifted 0.8 right and 1.2 down, leaves the canvas.
    const QRectF tile(1.5, 1.5, kCategoryPictureWidth - 3, kCategoryPictureHeight - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 80, 90, 40));
    p.drawRoundedRect(tile.translated(0.8, 1.2), 11, 11);
    // The fill runs diagonally from a pale tint to a stronger tint of the same hue; the rim is a
    // darker shade of that hue.
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor::fromHsv(hue, 40, 255));
    fill.setColorAt(1, QColor::fromHsv(hue, 120, 240));
    p.setBrush(fill);
    p.setPen(QPen(QColor::fromHsv(hue, 170, 170), 1.4));
    p.drawRoundedRect(tile, 11, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.drawRoundedRect(tile.adjusted(2.2, 2.2, -2.2, -2.2), 9, 9);
}

void DrawBadge(QPainter& p, const QString& emoji)
{
    // The badge disc has radius 12.5 around (55.5, 50.5), so it covers x 43 to 68 and y 38 to 63
    // in the lower right corner; the emoji fits an 18-pixel square inside it.
    const QPointF c(55.5, 50.5);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, 12.5, 12.5);
    DrawEmoji(p, emoji, QRectF(c.x() - 9, c.y() - 9, 18, 18));
}

void DrawGavel(QPainter& p)
{
    // Sound block.
    QLinearGradient block(0, 47, 0, 58);
    block.setColorAt(0, QColor(170, 104, 50));
    block.setColorAt(1, QColor(104, 58, 22));
    p.setPen(QPen(QColor(70, 36, 10), 1.0));
    p.setBrush(block);
    p.drawRoundedRect(QRectF(10, 47, 36, 10), 3, 3);
    // The sound block is drawn in canvas coordinates. The handle and head then use a frame centred
    // at (28, 28) and turned 35 degrees anticlockwise, and restore gives later drawing the
    // untouched transform back.
    p.save();
    p.translate(28, 28);
    p.rotate(-35);
    // Handle.
    QLinearGradient wood(0, -3, 0, 3);
    wood.setColorAt(0, QColor(200, 130, 64));
    wood.setColorAt(1, QColor(120, 66, 24));
    // The block's dark pen is still set, so it also outlines the handle, the head and the bands.
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(2, -3, 32, 6), 3, 3);
    // Head with gold bands.
    QLinearGradient head(-9, 0, 9, 0);
    head.setColorAt(0, QColor(120, 64, 22));
    head.setColorAt(0.4, QColor(214, 142, 70));
    head.setColorAt(1, QColor(110, 58, 20));
    p.setBrush(head);
    // The head runs 17 pixels to either side of the pivot, across the handle, and the two bands
    // sit symmetrically at -11..-8 and 8..11.
    p.drawRoundedRect(QRectF(-9, -17, 18, 34), 4, 4);
    p.setBrush(QColor(236, 190, 80));
    p.drawRect(QRectF(-9, -11, 18, 3));
    p.drawRect(QRectF(-9, 8, 18, 3));
    p.restore();
}

void DrawSheriffStar(QPainter& p)
{
    const QPointF c(35, 32);
    QPolygonF star;
    // Twelve points at 30-degree steps alternate between radius 25 and radius 13, giving a
    // six-pointed star with a point at twelve o'clock.
    for (int k = 0; k < 12; ++k) {
        const double r = k % 2 ? 13.0 : 25.0;
        star << OnCircle(c, r, k * std::numbers::pi / 6);
    }
    QRadialGradient gold(c - QPointF(6, 8), 34);
    gold.setColorAt(0, QColor(255, 244, 170));
    gold.setColorAt(0.5, QColor(240, 196, 60));
    gold.setColorAt(1, QColor(176, 120, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1.2));
    p.setBrush(gold);
    p.drawPolygon(star);
    // A ball on each outer point, which is every second star point, at 60-degree steps.
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(OnCircle(c, 25, k * std::numbers::pi / 3), 3.4, 3.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 16), 1.4));
    p.drawEllipse(c, 8.5, 8.5);
    p.setPen(QColor(120, 80, 10));
    p.setFont(PlainFont(9));
    p.drawText(QRectF(c.x() - 8, c.y() - 6, 16, 12), Qt::AlignCenter, QStringLiteral("\u2605"));
}

void DrawVinyl(QPainter& p)
{
    const QPointF c(35, 32.5);
    QRadialGradient disc(c, 27);
    disc.setColorAt(0, QColor(40, 40, 48));
    disc.setColorAt(1, QColor(12, 12, 16));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(disc);
    p.drawEllipse(c, 27, 27);
    p.setBrush(Qt::NoBrush);
    // Grooves at radii 12, 14.6, 17.2, 19.8, 22.4 and 25. The loop stops before 27.6, so all six
    // lie inside the 27-pixel disc.
    for (double r = 12; r < 26; r += 2.6) {
        p.setPen(QPen(QColor(255, 255, 255, 34), 0.8));
        p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Qt measures angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // highlight runs from 100 to 150 degrees on the upper left.
    p.drawArc(QRectF(c.x() - 21, c.y() - 21, 42, 42), 100 * 16, 50 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 70, 60));
    p.drawEllipse(c, 9.5, 9.5);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(c + QPointF(0, -4.5), 3.5, 1.4);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, 1.8, 1.8);
}

void DrawQuoteMarks(QPainter& p)
{
    QFont font("DejaVu Serif");
    font.setPixelSize(64);
    font.setBold(true);
    DrawOutlinedText(p, QRectF(0, 14, kCategoryPictureWidth, 56), QStringLiteral("\u201C\u201D"), font, QColor(40, 60, 150),
                     QColor(255, 255, 255), 3.0);
}

void DrawGlasses(QPainter& p, const QRectF& face)
{
    // Lenses of radius 17% of the face width, centred 31% and 69% across and 43% down. For a
    // 54-pixel face r is about 9.2, and the bridge between the lenses' inner edges is about 2.2
    // long.
    const double r = face.width() * 0.17;
    const QPointF left(face.left() + face.width() * 0.31, face.top() + face.height() * 0.43);
    const QPointF right(face.left() + face.width() * 0.69, face.top() + face.height() * 0.43);
    p.setBrush(QColor(210, 235, 255, 70));
    p.setPen(QPen(QColor(30, 24, 20), 2.4));
    p.drawEllipse(left, r, r);
    p.drawEllipse(right, r, r);
    p.drawLine(left + QPointF(r, 0), right - QPointF(r, 0));
}

void DrawFace(QPainter& p, const QRectF& art)
{
    // The face sits 3 pixels below the art's centre, which on kArt is (35, 35.5). The cheeks lie
    // 12 pixels to each side and the eyes 7.
    const QPointF c = art.center() + QPointF(0, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, 130));
    p.drawEllipse(c + QPointF(-12, 6), 4, 2.5);
    p.drawEllipse(c + QPointF(12, 6), 4, 2.5);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(c + QPointF(-7, -2), 2.6, 3.4);
    p.drawEllipse(c + QPointF(7, -2), 2.6, 3.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    // An arc from 200 to 340 degrees covers the lower half of its ellipse, so it reads as a smile.
    p.drawArc(QRectF(c.x() - 8, c.y() - 4, 16, 14), 200 * 16, 140 * 16);
}

QImage PaintMotif(const Motif& m)
{
    // The motif is painted on its own transparent canvas, so mirroring flips only the motif. The
    // tile's light and shadow, and the badge drawn later, keep their direction.
    QImage art = Canvas(kCategoryPictureWidth, kCategoryPictureHeight);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (m.extra) {
    case Extra::Sage:
        // A sage on his mountain top.
        DrawEmoji(p, E(u"\U0001F3D4\uFE0F"), QRectF(6, 22, 58, 40));
        DrawEmoji(p, E(u"\U0001F9D9\u200D\u2642\uFE0F"), QRectF(21, 3, 28, 32));
        break;
    case Extra::Gavel:
        DrawGavel(p);
        break;
    case Extra::SheriffStar:
        DrawSheriffStar(p);
        break;
    case Extra::Vinyl:
        DrawVinyl(p);
        break;
    case Extra::QuoteMarks:
        DrawQuoteMarks(p);
        break;
    case Extra::Ha:
        // Only row 20 uses Ha, and that row has a badge. The word sits in the top 40 pixels of the
        // canvas, so the badge corner at the lower right stays clear.
        DrawOutlinedText(p, QRectF(0, 8, kCategoryPictureWidth, 40), QStringLiteral("Ha!"), ComicFont(30), QColor(255, 150, 20),
                         QColor(90, 40, 0), 3.5);
        break;
    case Extra::Interrobang:
        // The bubble turns round; its words must not.
        DrawEmoji(p, E(m.emoji), kArt, m.mirrored);
        // The ?! fills the upper 62% of the art area, starting 4 pixels below its top, over the
        // bubble.
        DrawOutlinedText(p, QRectF(kArt.left(), kArt.top() + 4, kArt.width(), kArt.height() * 0.62), QStringLiteral("?!"),
                         ComicFont(24), QColor(120, 40, 160), QColor(255, 255, 255), 2.0);
        // Returns before the final mirroring, because DrawEmoji has already turned the bubble.
        p.end();
        return art;
    case Extra::Glasses: {
        // The emoji is cropped to its painted pixels first, so FittedRect gives the face's real
        // place and the glasses follow it.
        const QImage face = EmojiImage(E(m.emoji));
        DrawFitted(p, face, kArt);
        DrawGlasses(p, FittedRect(face.size(), kArt));
        break;
    }
    case Extra::Face:
        DrawEmoji(p, E(m.emoji), kArt);
        DrawFace(p, kArt);
        break;
    case Extra::None:
        DrawEmoji(p, E(m.emoji), kArt);
        break;
    }
    p.end();
    // Mirrored rows come back flipped left to right.
    return m.mirrored ? art.mirrored(true, false) : art;
}

// ---- buttons -------------------------------------------------------------

QImage Sized(const TwipsRect& r) { return Canvas(DesignPixels(r).width(), DesignPixels(r).height()); }

// No real corner has a negative radius, so this value marks a pill. Button turns it into half the
// tile height, for example 20 for a 40-high tile.
constexpr qreal kPill = -1; // a tile rounded over its full height

struct ButtonLook {
    // The corner radius and the colours handed to DrawButtonTile: the gradient's top and bottom
    // and the rim.
    qreal radius; // of the tile's corners, or kPill
    QColor top, bottom, rim;
};

// A button picture: the glossy tile one pixel in from the edges, with room for
// its shadow, then whatever `decorate(painter, tile)` paints on it.
template <typename Decorate>
QImage Button(const TwipsRect& place, const ButtonLook& look, Decorate decorate)
{
    QImage image = Sized(place);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = LogicalSize(image);
    // The tile starts 1 pixel in and stops 2 short on the right and bottom, which leaves room for
    // its shadow. A 100 x 50 image gets a tile from (1, 1) to (98, 48).
    const QRectF tile(1, 1, size.width() - 3, size.height() - 3);
    // A pill's radius is worked out here, from the tile after its inset.
    DrawButtonTile(p, tile, look.radius == kPill ? tile.height() / 2 : look.radius, look.top, look.bottom, look.rim);
    decorate(p, tile);
    p.end();
    return image;
}

// A button showing one emoji, `insetX` and `insetY` in from the tile's edges.
QImage EmojiButton(const TwipsRect& place, const ButtonLook& look, const char16_t* emoji, qreal insetX, qreal insetY)
{
    // The lambda captures by reference; this holds because Button calls it before it returns.
    return Button(place, look, [&](QPainter& p, const QRectF& tile) {
        DrawEmoji(p, E(emoji), tile.adjusted(insetX, insetY, -insetX, -insetY));
    });
}

} // namespace

QImage DrawCategoryPicture(int index)
{
    // index must lie in 0..67, the rows of kMotifs; nothing here checks it.
    const Motif& m = kMotifs[index];
    QImage image = Canvas(kCategoryPictureWidth, kCategoryPictureHeight);
    // The canvas is filled first, so the corners outside the rounded tile and its soft edges carry
    // the kResultCyan fill instead of transparency.
    image.fill(QColor::fromRgb(kResultCyan));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawTile(p, m.hue);
    // The motif canvas has the same size as this one, so it goes on at the origin.
    p.drawImage(0, 0, PaintMotif(m));
    if (m.badge)
        DrawBadge(p, E(m.badge));
    p.end();
    return image;
}

QImage DrawLamp(bool lit)
{
    QImage image = Canvas(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(7.5, 7.5);
    // The gradient's centre sits 2 pixels up and left of the bulb's, which puts the highlight at
    // the upper left.
    QRadialGradient bulb(c - QPointF(2, 2), 8);
    if (lit) {
        bulb.setColorAt(0, QColor(255, 255, 230));
        bulb.setColorAt(0.45, QColor(255, 232, 40));
        bulb.setColorAt(1, QColor(226, 156, 0));
    } else {
        bulb.setColorAt(0, QColor(255, 150, 150));
        bulb.setColorAt(0.45, QColor(206, 28, 28));
        bulb.setColorAt(1, QColor(120, 6, 6));
    }
    p.setPen(QPen(lit ? QColor(150, 96, 0) : QColor(80, 0, 0), 0.9));
    p.setBrush(bulb);
    // The radius of 6.8 plus half of the 0.9 pen reaches 7.25 from the centre at 7.5, so the lamp
    // stays inside its 15-pixel canvas.
    p.drawEllipse(c, 6.8, 6.8);
    p.end();
    return image;
}

QImage DrawSpinButton()
{
    QImage image = Sized(kImgSpin);
    // Only the width is read, so the circles assume a square place.
    const double size = LogicalSize(image).width();
    const QPointF c(size / 2, size / 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow.
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawEllipse(c + QPointF(1, 2), size / 2 - 1 - i, size / 2 - 1 - i);
    }
    // Gold bezel.
    QLinearGradient bezel(0, 0, size, size);
    bezel.setColorAt(0, QColor(255, 236, 150));
    bezel.setColorAt(0.5, QColor(226, 164, 40));
    bezel.setColorAt(1, QColor(150, 96, 10));
    p.setBrush(bezel);
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.drawEllipse(c, size / 2 - 3, size / 2 - 3);
    // Red face: strong in the middle, where the white word sits.
    const double face = size / 2 - 9;
    QRadialGradient red(c - QPointF(0, face * 0.35), face * 1.35);
    red.setColorAt(0, QColor(255, 120, 60));
    red.setColorAt(0.45, QColor(226, 40, 24));
    red.setColorAt(1, QColor(140, 10, 10));
    p.setBrush(red);
    p.setPen(QPen(QColor(110, 10, 10), 1.5));
    p.drawEllipse(c, face, face);
    // Gloss on top, fading out before the word.
    QRectF gloss(c.x() - face * 0.72, c.y() - face * 0.93, face * 1.44, face * 0.7);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(gloss);
    // Small studs around the bezel.
    p.setBrush(QColor(255, 250, 220));
    // Sixteen studs at 22.5-degree steps on radius size / 2 - 6, midway across the ring; that is
    // 34 for an 80-pixel button.
    for (int k = 0; k < 16; ++k)
        p.drawEllipse(OnCircle(c, size / 2 - 6, k * std::numbers::pi / 8), 1.4, 1.4);
    p.end();
    return image;
}

QImage DrawSearchButton()
{
    // A 12-pixel corner radius; the insets set how far the emoji sits from the tile's edges, 8
    // across and 4 down here.
    return EmojiButton(kImgSniff, {12, QColor(236, 248, 255), QColor(150, 206, 250), QColor(40, 90, 160)}, u"\U0001F50E", 8, 4);
}

QImage DrawPrintButton()
{
    return EmojiButton(kImgPrint, {12, QColor(240, 255, 240), QColor(150, 226, 160), QColor(30, 110, 50)},
                       u"\U0001F5A8\uFE0F", 7, 7);
}

QImage DrawHelpButton()
{
    return Button(kImgInstructions, {kPill, QColor(255, 250, 220), QColor(255, 210, 90), QColor(150, 96, 0)},
                  [](QPainter& p, const QRectF& tile) {
                      // The book fills a square as tall as the tile less 6, placed 9 pixels from
                      // the left. The word is centred in the part of the tile right of
                      // tile.height() + 6.
                      DrawEmoji(p, E(u"\U0001F4D8"),
                                QRectF(tile.left() + 9, tile.top() + 3, tile.height() - 6, tile.height() - 6));
                      p.setPen(QColor(70, 40, 0));
                      p.setFont(ComicFont(18));
                      p.drawText(tile.adjusted(tile.height() + 6, 0, -8, 0), Qt::AlignCenter, QStringLiteral("Help"));
                  });
}

QImage DrawExitButton()
{
    return Button(kImgExit, {12, QColor(255, 240, 236), QColor(250, 170, 150), QColor(150, 40, 20)},
                  [](QPainter& p, const QRectF& tile) {
                      // The door fills the tile's upper part, 8 pixels in at each side and 36
                      // shorter than the tile. The wave sits in a 20-pixel square at the right,
                      // and the word fills a 24-pixel strip whose top is 28 above the bottom.
                      DrawEmoji(p, E(u"\U0001F6AA"),
                                QRectF(tile.left() + 8, tile.top() + 7, tile.width() - 16, tile.height() - 36));
                      DrawEmoji(p, E(u"\U0001F44B"), QRectF(tile.right() - 26, tile.top() + 40, 20, 20));
                      p.setPen(QColor(130, 20, 10));
                      p.setFont(ComicFont(19));
                      p.drawText(QRectF(tile.left(), tile.bottom() - 28, tile.width(), 24), Qt::AlignCenter,
                                 QStringLiteral("Exit"));
                  });
}

QImage DrawRiddleCover()
{
    QImage image = Canvas(kRiddleCoverWidthPx, kRiddleCoverHeightPx);
    // Filled before the pill, so the corners outside it carry kResultCyan.
    image.fill(QColor::fromRgb(kResultCyan));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF pill(1.5, 1.5, kRiddleCoverWidthPx - 3, kRiddleCoverHeightPx - 3);
    // A dashed rim, 1.5 pixels in from the edges.
    p.setPen(QPen(QColor(0, 130, 150), 1.4, Qt::DashLine));
    p.setBrush(QColor(164, 236, 244));
    p.drawRoundedRect(pill, 12, 12);
    p.setPen(QColor(18, 28, 70));
    p.setFont(ComicFont(18));
    p.drawText(pill, Qt::AlignCenter, QStringLiteral("Give up?"));
    p.end();
    return image;
}

QImage DrawArrow(bool forward)
{
    QImage image = Canvas(kArrowSizePx, kArrowSizePx);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kArrowSizePx / 2.0, kArrowSizePx / 2.0);
    QRadialGradient blue(c - QPointF(4, 5), 17);
    blue.setColorAt(0, QColor(176, 224, 255));
    blue.setColorAt(0.55, QColor(96, 170, 240));
    blue.setColorAt(1, QColor(44, 112, 200));
    p.setPen(QPen(QColor(30, 90, 170), 1.0));
    p.setBrush(blue);
    p.drawEllipse(c, 14, 14);
    QPainterPath triangle;
    // The triangle's points are fixed: its tip at (23, 15) lies level with the middle of its base,
    // which runs from y 7.5 to 22.5, so it points right.
    triangle.moveTo(11.5, 7.5);
    triangle.lineTo(23, 15);
    triangle.lineTo(11.5, 22.5);
    triangle.closeSubpath();
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(triangle);
    p.end();
    // The backward arrow is the same picture flipped left to right.
    return forward ? image : image.mirrored(true, false);
}

QImage DrawAboutBackground()
{
    const int width = DesignPx(kImgAbout.width), height = DesignPx(kImgAbout.height);
    QImage image = Canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 0, height);
    wash.setColorAt(0, QColor(255, 249, 232));
    wash.setColorAt(0.5, QColor(246, 250, 255));
    wash.setColorAt(1, QColor(240, 252, 244));
    p.fillRect(QRect(0, 0, width, height), wash);
    // Faint polka dots: a pattern, never a contrast.
    Sprinkle dice(1998u);
    for (int y = 12; y < height; y += 26)
        for (int x = (y / 26) % 2 ? 13 : 0; x < width; x += 26) {
            // Each dot draws one number from dice, so the stars below use the numbers left over
            // after the whole grid; changing the grid moves every star.
            QColor dot = QColor::fromHsv(int(dice.next() * 360), 60, 255);
            dot.setAlpha(70);
            p.setPen(Qt::NoPen);
            p.setBrush(dot);
            p.drawEllipse(QPointF(x, y), 3.2, 3.2);
        }
    // The picture starts 7 pixels above the window: window y + 7 is picture y.
    const int shift = -DesignPx(kImgAbout.top);
    // A banner behind the title and a calm panel behind the rows.
    p.setPen(QPen(QColor(236, 190, 70), 2.0));
    p.setBrush(QColor(255, 240, 190, 235));
    // The banner and the panel below add shift to a window y position. The banner stands 64 pixels
    // in from each side and is 52 tall.
    p.drawRoundedRect(QRectF(64, 34 + shift, width - 128, 52), 20, 20);
    p.setPen(QPen(QColor(180, 200, 230), 1.5));
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(QRectF(102, 118 + shift, 284, 858), 16, 16);
    // A few confetti stars at the margins.
    const QColor stars[] = {QColor(255, 200, 60, 150), QColor(255, 130, 170, 150), QColor(100, 200, 255, 150)};
    // Each star draws three numbers: x, then y, then size. Even k goes to the left margin (x 16 to
    // 80) and odd k to the right (width - 56 to width - 12); y lies between 130 and 1030 and the
    // size between 3 and 7.
    for (int k = 0; k < 24; ++k) {
        const bool left = k % 2 == 0;
        const double x = left ? 16 + dice.next() * 64 : width - 56 + dice.next() * 44;
        const double y = 130 + dice.next() * 900;
        const double s = 3 + dice.next() * 4;
        p.setPen(Qt::NoPen);
        p.setBrush(stars[k % 3]);
        p.drawPath(SparklePath(QPointF(x, y), s));
    }
    // A little parade under the support line.
    const char16_t* parade[] = {u"\U0001F602", u"\U0001F3A9", u"\U0001F410", u"\U0001F960", u"\U0001F4A1", u"\U0001F4A9"};
    // Six emoji, centred from x = 40 to width - 40 in five equal steps, each in a 30-pixel square.
    const double step = (width - 80) / 5.0;
    for (int k = 0; k < 6; ++k)
        DrawEmoji(p, E(parade[k]), QRectF(40 + k * step - 15, 1028, 30, 30));
    p.end();
    // Converted to RGB32, so the background carries no alpha.
    return image.convertToFormat(QImage::Format_RGB32);
}
