// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace datatool {

FileResult ReadInputFile(const QString& path)
{
    FileResult result;
    const QFileInfo info(path);
    // Existence and folder are tested before opening, so each case gets its own message instead of
    // the generic open error.
    if (!info.exists()) {
        result.error = QStringLiteral("%1: no such file").arg(path);
        return result;
    }
    if (info.isDir()) {
        result.error = QStringLiteral("%1: is a folder, not a file").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return result;
    }
    // A read error after a successful open keeps whatever bytes arrived but sets error, so callers
    // must test error, not bytes.
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        result.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
    return result;
}

std::optional<QString> WriteOutputFile(const QString& path, const QByteArray& bytes)
{
    return WriteOutputFiles({OutputFile{path, bytes}});
}

std::optional<QString> WriteOutputFiles(const std::vector<OutputFile>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> pending;
    // Each file is checked, its folder created, then opened and fully written before any commit; a
    // failure at any of these steps returns before the first rename.
    for (const OutputFile& output : files) {
        const QFileInfo info(output.path);
        if (info.isDir())
            return QStringLiteral("%1: is a folder, not a file").arg(output.path);
        if (!QDir().mkpath(info.absolutePath()))
            return QStringLiteral("%1: cannot create the folder %2").arg(output.path, info.absolutePath());
        auto file = std::make_unique<QSaveFile>(output.path);
        if (!file->open(QIODevice::WriteOnly))
            return QStringLiteral("%1: cannot be written (%2)").arg(output.path, file->errorString());
        if (file->write(output.bytes) != output.bytes.size())
            return QStringLiteral("%1: cannot be written (%2)").arg(output.path, file->errorString());
        pending.push_back(std::move(file));
    }
    // An uncommitted QSaveFile removes its temporary file when destroyed.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Commits run in input order, so files[i] names the path for pending[i].
        if (!pending[i]->commit())
            return QStringLiteral("%1: cannot be written (%2)").arg(files[i].path, pending[i]->errorString());
    }
    return std::nullopt;
}

bool SameFile(const QString& a, const QString& b)
{
    // An a that does not exist has no canonical path and never matches.
    const QString ca = QFileInfo(a).canonicalFilePath();
    if (ca.isEmpty())
        return false;
    // b need not exist yet: then its folder decides.
    QString cb = QFileInfo(b).canonicalFilePath();
    if (cb.isEmpty()) {
        // cleanPath folds "." and ".." first, so "out/../in.txt" becomes "in.txt" inside the
        // canonical form of the folder that holds it.
        const QFileInfo info(QDir::cleanPath(QFileInfo(b).absoluteFilePath()));
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            return false;
        cb = QDir(folder).filePath(info.fileName());
    }
    return ca == cb;
}

} // namespace datatool
