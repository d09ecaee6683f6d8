// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wheel picture: 24 segments, an outer band for positions 25 to 35, a
// neutral rim under the lamps and each category's name under its label.
#include "content/catalogue.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

// The name painted for wheel position `index` (1 to 35).
QString WheelName(int index);

struct WheelNamePlacement {
    QRect plate;   // the light plate behind the name; everything painted for the name lies inside
    QRect textBox; // the wrapped text inside the plate
    QFont font;
    QString text;
};

// Where each name is painted, in pixels of the wheel picture (element 0 unused).
const PerCategory<WheelNamePlacement>& WheelNamePlacements();

// The pixel square of lamp `index`; the red marker of position 5 sits a little higher.
QRect LampRect(int index, bool redMarker);

QImage DrawWheel();
