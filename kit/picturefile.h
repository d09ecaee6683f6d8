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
#include <QSize>
#include <QString>
#include <functional>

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
