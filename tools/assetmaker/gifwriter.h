// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GIF output through giflib: Qt reads GIF but cannot write it.
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

// At most `maxColours` colours standing for the opaque colours of `image`
// (median cut, weighted by how often each colour occurs). Deterministic: the
// same picture always gives the same palette in the same order.
QVector<QRgb> MedianCutPalette(const QImage& image, int maxColours);

// Writes `image` as a GIF89a file. Pixels less than half opaque become the
// transparent index (index 0) if there are any; the others are laid over
// `matte` first, so soft edges blend into the colour the picture will sit on.
bool WriteGif(const QImage& image, const QString& path, QColor matte);
