// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/appinfo.h"

#include <QDir>

QString gAppPath;

namespace {
// Every backslash becomes "/", so that paths written with "\" can be joined and then converted by
// QDir.
QString withSlashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}
} // namespace

QString AppFilePath(const QString& relative)
{
    QString rel = withSlashes(relative);
    // A leading separator is dropped, so "\data\cat7.dat" joins as gAppPath + "/data/cat7.dat"
    // rather than with a doubled slash.
    if (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir::toNativeSeparators(gAppPath + QLatin1Char('/') + rel);
}

QString ShownRelativePath(const QString& relative)
{
    return QDir::toNativeSeparators(withSlashes(relative));
}
