// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/programplace.h"

#include "packaging/installdirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// Only a directory named data counts; a plain file of that name makes this false.
bool holdsData(const QString& folder) { return QFileInfo(QDir(folder).filePath(QStringLiteral("data"))).isDir(); }

} // namespace

ProgramPlace FindProgramPlace(const QString& program)
{
    const QFileInfo file(program);
    const QString real = file.canonicalFilePath();
    // canonicalFilePath is empty when the file cannot be resolved, so the absolute path is used
    // instead; either way the file name is dropped to leave its folder.
    const QString own = QFileInfo(real.isEmpty() ? file.absoluteFilePath() : real).absolutePath();
    if (holdsData(own))
        return {own, false};
    // cleanPath folds the relative steps, so the folder returned has no "." or ".." parts.
    const QString installed = QDir::cleanPath(QDir(own).filePath(QString::fromLatin1(kDataFolderFromProgram)));
    if (holdsData(installed))
        return {installed, true};
    // With data in neither place, the program's own folder is returned as not installed.
    return {own, false};
}

ProgramPlace RunningProgramPlace() { return FindProgramPlace(QCoreApplication::applicationFilePath()); }

} // namespace platform
