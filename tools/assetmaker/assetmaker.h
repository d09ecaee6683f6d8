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
QMap<QString, QImage> AllPictures();

// Writes `outputDir`/images/... and the manual into `outputDir`. Returns the
// problems met; an empty list means everything was written.
QStringList MakeAssets(const QString& outputDir);
