// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few control kinds the windows are built from. Labels and images are
// QLabels that report clicks; everything is placed from twips tables.
#include "kit/twips.h"

#include <QLabel>
#include <memory>

class PlainBitmapFile;

// A label or image that raises clicked() when the left button is released
// over it, as a click on a desktop control does.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Raises clicked() as a click does: for the keys and screen readers.
    void click();

signals:
    void clicked();

protected:
    // Over the picture or text: the keyboard focus mark (keys.h).
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// An image control whose picture, where it is a plain bitmap shown at its
// own size, is read from its file as it is painted instead of being held
// in memory: the wheel, by far the largest picture, then costs none.
class FilePictureLabel : public ClickLabel {
public:
    explicit FilePictureLabel(QWidget* parent = nullptr);
    ~FilePictureLabel() override;

    // As LoadPicture.
    bool loadPicture(const QString& relativePicture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<PlainBitmapFile> file_;
};

// A transparent plain-text label at a twips rectangle.
ClickLabel* MakeLabel(QWidget* parent, const TwipsRect& rect, const QString& tooltip = QString());
// An image control at a twips rectangle showing the picture file named
// relative to the program folder; a missing file shows nothing.
ClickLabel* MakeImage(QWidget* parent, const TwipsRect& rect, const QString& relativePicture,
                      const QString& tooltip = QString());
// An image control of the kind above, at a twips rectangle, with no picture yet.
FilePictureLabel* MakeFileImage(QWidget* parent, const TwipsRect& rect);
// Loads a picture into an image control; false when the file cannot be loaded.
bool LoadPicture(QLabel* image, const QString& relativePicture);
// The picture file named relative to the program folder, ready to show at
// the windows' zoom: its layout size times z, smoothly scaled from the plain
// or the twice-size file, whichever is the sharper source for the screen.
// Null when it cannot be loaded.
QPixmap PictureFile(const QString& relativePicture);
// The size in device pixels, at zoom z, of a picture of the given size that
// holds `pixelsPerLayoutPixel` pixels per layout pixel, on a screen of
// `devicePixelRatio` device pixels per logical pixel.
QSize ZoomedSize(QSize pixels, qreal pixelsPerLayoutPixel, qreal devicePixelRatio);

// "Comic Sans MS" and "MS Sans Serif" with the free stand-ins this system
// has, at the given size times the windows' zoom.
QFont ComicFont(double points, bool bold = false);
QFont SansFont(double points, bool bold = false, bool italic = false);

// The widget paints its whole area in one colour (a QRgb value) behind its children.
void FillBackground(QWidget* widget, unsigned int rgb);

// Scales the style's own sizes (check box indicators, scroll bars and the
// like) by the windows' zoom, as the layout and the fonts are scaled.
// Nothing changes at zoom 1.
void ApplyZoomToStyle();

// Places a widget at a twips rectangle inside its parent.
void Place(QWidget* widget, const TwipsRect& rect);
