// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture but the wheel: lamps, buttons, category pictures and the art
// of the result and About windows.
#include <QColor>
#include <QImage>
#include <QString>

// The colour under the lamps: their sockets in the wheel's rim.

inline constexpr int kCategoryPictureWidth = 70;
inline constexpr int kCategoryPictureHeight = 65;

QImage DrawLamp(bool lit);
QImage DrawSpinButton();
QImage DrawSearchButton();
QImage DrawPrintButton();
QImage DrawHelpButton();
QImage DrawExitButton();
QImage DrawRiddleCover();
QImage DrawArrow(bool forward);
QImage DrawAboutBackground();

// Picture `index` (0 to 67) of the picture table.
QImage DrawCategoryPicture(int index);
