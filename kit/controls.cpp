// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/controls.h"

#include "kit/picturefile.h"
#include "kit/keys.h"
#include "kit/zoom.h"
#include "platform/appinfo.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <algorithm>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ClickLabel::click() { emit clicked(); }

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && FocusMarksShown())
        PaintFocusMark(this);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

FilePictureLabel::FilePictureLabel(QWidget* parent) : ClickLabel(parent) {}

FilePictureLabel::~FilePictureLabel() = default;

bool FilePictureLabel::loadPicture(const QString& relativePicture)
{
    // At its own size only: one file pixel to one device pixel.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio == 1.0 && !UseTwiceSize(ratio, WindowZoom()))
        if (auto file = PlainBitmapFile::Open(AppFilePath(relativePicture));
            file && ZoomedSize(file->size(), 1, ratio) == file->size()) {
            file_ = std::move(file);
            setPixmap({});
            update();
            return true;
        }
    file_.reset();
    return LoadPicture(this, relativePicture);
}

void FilePictureLabel::paintEvent(QPaintEvent* event)
{
    if (file_) {
        // Only what is asked for (two lamps far apart are two small squares),
        // a strip of rows at a time, so no copy of the whole picture is made.
        constexpr int kStripRows = 64;
        QPainter painter(this);
        for (const QRect& asked : event->region()) {
            const QRect wanted = asked & QRect(QPoint(), file_->size());
            for (int top = wanted.top(); top <= wanted.bottom(); top += kStripRows) {
                const QRect strip(wanted.left(), top, wanted.width(), std::min(kStripRows, wanted.bottom() + 1 - top));
                painter.drawImage(strip.topLeft(), file_->Part(strip));
            }
        }
    }
    ClickLabel::paintEvent(event);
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

QSize ZoomedSize(QSize pixels, qreal pixelsPerLayoutPixel, qreal devicePixelRatio)
{
    // The size the picture has in the layout, and so at zoom z.
    const QSize plain = (QSizeF(pixels) / pixelsPerLayoutPixel).toSize();
    const QSize logical(Px(plain.width() * kTwipsPerPixel), Px(plain.height() * kTwipsPerPixel));
    return (QSizeF(logical) * devicePixelRatio).toSize();
}

QPixmap PictureFile(const QString& relativePicture)
{
    if (relativePicture.isEmpty())
        return {};
    // The sharpest source for the best screen: the twice-size file where a
    // layout pixel covers more than one device pixel. Each is read straight
    // at the size it is shown at.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const auto readZoomed = [ratio](const QString& file, qreal pixelsPerLayoutPixel) {
        return ReadPicture(AppFilePath(file), [=](QSize pixels) { return ZoomedSize(pixels, pixelsPerLayoutPixel, ratio); });
    };
    QImage image;
    if (UseTwiceSize(ratio, WindowZoom()))
        image = readZoomed(TwiceSizeName(relativePicture), 2);
    if (image.isNull() && (image = readZoomed(relativePicture, 1)).isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

bool LoadPicture(QLabel* image, const QString& relativePicture)
{
    // The picture on show already (the same category presented again) is
    // not read and decoded a second time.
    static constexpr char kShownPicture[] = "jestoramaPicture";
    if (!image->pixmap().isNull() && image->property(kShownPicture).toString() == relativePicture)
        return true;
    const QPixmap pixmap = PictureFile(relativePicture);
    if (pixmap.isNull())
        return false;
    image->setPixmap(pixmap);
    image->setProperty(kShownPicture, relativePicture);
    return true;
}

void FillBackground(QWidget* widget, unsigned int rgb)
{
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

FilePictureLabel* MakeFileImage(QWidget* parent, const TwipsRect& rect)
{
    auto* image = new FilePictureLabel(parent);
    Place(image, rect);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

QFont ComicFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Noto Color Emoji")});
    font.setPointSizeF(points * WindowZoom());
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
    font.setPointSizeF(points * WindowZoom());
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// The base style with its sizes of small parts scaled: a check box's
// indicator must fit the row it is drawn in at any zoom.
class ZoomedStyle : public QProxyStyle {
public:
    explicit ZoomedStyle(double zoom) : zoom_(zoom) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return std::max(1, int(size * zoom_ + 0.5));
        default:
            return size;
        }
    }

private:
    double zoom_;
};

} // namespace

void ApplyZoomToStyle()
{
    if (WindowZoom() != 1.0)
        QApplication::setStyle(new ZoomedStyle(WindowZoom()));
}
