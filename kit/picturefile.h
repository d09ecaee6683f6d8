// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wheel is read at every start: a large uncompressed 24-bit bitmap, or on
// a HiDPI screen its twice-size companion, an unfiltered RGB PNG. Qt's
// general readers take several times longer for these than the plain kinds
// need, so those two kinds are read directly. The main window's small PNGs
// go to libpng, as Qt's readers cost a look through every format plugin the
// first time; everything else is read by Qt.
#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;

// The size in pixels a picture of the given size is shown at.
using PictureFit = std::function<QSize(QSize)>;

// The picture in a Windows bitmap of the one plain kind (a 40-byte header,
// 24 bits a pixel, no compression, no colour table, rows bottom-up or
// top-down), as Qt's reader would give it (Format_RGB32); a null image for
// any other file. Where fit gives a smaller size, the picture comes at that
// size, each pixel the mean of the area it covers, averaged as the rows are
// read: no picture of the full size is made.
QImage ReadPlainBitmap(QByteArrayView file, const PictureFit& fit = {});

// The picture in a PNG of the one plain kind (8-bit RGB, not interlaced,
// every row unfiltered, no chunks but IHDR, IDAT and IEND, checksums right),
// as Qt's reader would give it (Format_RGB32); a null image for any other
// file. Made smaller as ReadPlainBitmap makes it.
QImage ReadPlainPng(QByteArrayView file, const PictureFit& fit = {});

// The picture in an 8-bit RGB or RGBA PNG with no chunks but IHDR, IDAT and
// IEND (any filters, interlaced or not), read by libpng, as Qt's reader
// would give it (Format_RGB32 or Format_ARGB32); a null image for any other file.
QImage ReadEightBitPng(QByteArrayView file);

// The picture in the file at path, at the size fit gives for it (its own
// without fit): the plain kinds read directly and averaged down as they are
// read, anything else by Qt's readers and scaled smoothly. Null if unreadable.
QImage ReadPicture(const QString& path, const PictureFit& fit = {});

// Where the rows of a Windows bitmap of the one plain kind lie.
struct PlainBitmap {
    std::int64_t width;
    std::int64_t height;
    std::int64_t stride; // bytes a row, padding included
    std::int64_t pixelsAt;
    bool bottomUp;

    // Where row y (counted from the top) begins in the file.
    std::int64_t rowAt(std::int64_t y) const { return pixelsAt + (bottomUp ? height - 1 - y : y) * stride; }
};

// A plain bitmap file kept open, any part of its picture read when asked
// for: a picture shown at its own size then needs no copy of it in memory.
class PlainBitmapFile {
public:
    // Null where the file cannot be opened or is not a plain bitmap.
    static std::unique_ptr<PlainBitmapFile> Open(const QString& path);
    ~PlainBitmapFile();

    QSize size() const;
    // The pixels of rect, which lies inside the picture, as ReadPlainBitmap
    // gives them; null where the file no longer holds them.
    QImage Part(const QRect& rect) const;

private:
    PlainBitmapFile(std::unique_ptr<QFile> file, const PlainBitmap& bitmap);

    std::unique_ptr<QFile> file_;
    PlainBitmap bitmap_;
};
