// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's icon for the desktop's menus, drawn for each size of the icon
// theme rather than scaled from one picture, so that small sizes stay crisp.
#include <QImage>
#include <QString>
#include <array>

inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// Where the icon of `size` pixels lies below the build folder: the layout of
// the hicolor icon theme, so that installing copies the folder as it is.
QString IconPath(int size);

// A small wheel: coloured segments, a dark rim with one lit lamp at the top
// and a golden hub; from 48 pixels on the hub laughs.
QImage DrawAppIcon(int size);
