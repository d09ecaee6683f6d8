// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wheel is a large uncompressed 24-bit bitmap, read at every start; Qt's
// general bitmap reader takes several times longer than copying its pixels.
#include <QByteArrayView>
#include <QImage>
#include <QString>

// The picture in a Windows bitmap of the one plain kind (a 40-byte header,
// 24 bits a pixel, no compression, no colour table, rows bottom-up or
// top-down), as Qt's reader would give it (Format_RGB32); a null image for
// any other file, which is then Qt's reader's to read.
QImage ReadPlainBitmap(QByteArrayView file);

// The picture in the file at path: a plain bitmap read directly, anything
// else (or a bitmap of another kind) by Qt's readers. Null if unreadable.
QImage ReadPicture(const QString& path);
