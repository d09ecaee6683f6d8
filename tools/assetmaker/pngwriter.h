// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PNG output through libpng, with the rows stored unfiltered: the program
// reads the large twice-size wheel at every start on a HiDPI screen, and
// unfiltered rows decode in half the time of Qt's writer's adaptive filters,
// in a file no larger.
#include <QImage>
#include <QString>

// Writes `image` as an 8-bit PNG: RGB when `opaque`, RGBA (straight alpha) otherwise.
bool WritePng(const QImage& image, const QString& path, bool opaque);
