/*
 * Builds the windows' labels and pictures from twips rectangles and supplies the fonts and picture
 * loading they share. ClickLabel is a plain-text QLabel that emits clicked on a left press and
 * release inside it, or when click() is called by the key and reader code. While it has the focus
 * and marks are shown, it paints the focus mark on top of its content. MakeLabel places a
 * ClickLabel through ToPixels and sets its tooltip. MakeImage adds top-left alignment and a
 * picture found through AppFilePath.
 */
#include "app/controls.h"

#include "app/access.h"
#include "platform/appinfo.h"

#include <QMouseEvent>
#include <QPixmap>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Text is never read as rich text, so a caption containing "<" shows exactly as written.
    setTextFormat(Qt::PlainText);
}

// Key tables and screen readers press the label through this; it emits the same signal a mouse
// click does.
void ClickLabel::click() { emit clicked(); }

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && FocusMarksShown())
        PaintFocusMark(this);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click. Accepting the event keeps the press from passing on to the
    // parent widget.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the label cancels the click. pressed_ is cleared on every release, so a
    // stray release cannot click later.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void Place(QWidget* widget, const TwipsRect& rect)
{
    widget->setGeometry(ToPixels(rect));
}

ClickLabel* MakeLabel(QWidget* parent, const TwipsRect& rect, const QString& tooltip)
{
    auto* label = new ClickLabel(parent);
    Place(label, rect);
    label->setToolTip(tooltip);
    return label;
}

QPixmap PictureFile(const QString& relativePicture)
{
    QPixmap pixmap;
    // An empty name gives a null pixmap without touching the file system; a failed load also
    // leaves it null.
    if (!relativePicture.isEmpty())
        pixmap.load(AppFilePath(relativePicture));
    return pixmap;
}

bool LoadPicture(QLabel* image, const QString& relativePicture)
{
    const QPixmap pixmap = PictureFile(relativePicture);
    // On failure the label keeps its current pixmap, which lets frmAbout::showEvent retry on the
    // next show.
    if (pixmap.isNull())
        return false;
    image->setPixmap(pixmap);
    return true;
}

void FillBackground(QWidget* widget, unsigned int rgb)
{
    // Without auto-fill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(rgb));
    widget->setPalette(pal);
}

ClickLabel* MakeImage(QWidget* parent, const TwipsRect& rect, const QString& relativePicture, const QString& tooltip)
{
    auto* image = MakeLabel(parent, rect, tooltip);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoadPicture(image, relativePicture);
    return image;
}

QFont ComicFont(double points, bool bold)
{
    QFont font;
    // Families are tried in order; the emoji face comes last for glyphs the comic faces lack.
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Noto Color Emoji")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont SansFont(double points, bool bold, bool italic)
{
    QFont font;
    // The condensed face is closest in width to the narrow original, so
    // captions laid out for it fit their labels.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
