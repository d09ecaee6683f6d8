// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes every picture and the operator manual below one folder.
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// A stored path ("images\\x.png") as a relative path with "/".
QString Slashed(const char* stored);

// Relative path (with "/") -> picture, for every picture file beside the
// program: the picture table's names once each, and the named pictures.
// At scale 2 each picture holds twice as many pixels each way (its
// device pixel ratio is 2) and is drawn from the same code as at scale 1.
QMap<QString, QImage> AllPictures(int scale = 1);

// Writes `outputDir`/images/... (every picture at its own size and, as
// name@2x.ext beside it, at twice its size), the desktop's icon below
// `outputDir`/icons and the manual into `outputDir`.
// Returns the problems met; an empty list means everything was written.
QStringList MakeAssets(const QString& outputDir);
