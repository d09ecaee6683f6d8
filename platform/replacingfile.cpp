// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replacingfile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace platform {

QString MakeUniquelyNamed(const QString& stem, const char* suffix, const std::function<bool(const QString&)>& make)
{
    // At most 100 random names are tried; the loop goes on only while make fails on a name that
    // already exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1.%2.%3")
                                 .arg(stem)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                 .arg(QLatin1String(suffix));
        if (make(name))
            return name;
        // Make failed on a name nobody holds, so another name would fail the same way.
        if (!QFileInfo::exists(name))
            return {}; // not a name taken: the folder refuses it
    }
    return {};
}

QString ReserveFile(const QString& folder, const QString& stem, QFileDevice::Permissions permissions)
{
    return MakeUniquelyNamed(folder + QLatin1Char('/') + stem, "part", [permissions](const QString& name) {
        // NewOnly makes the open fail when the name exists, so checking and creating are one step;
        // the temporary QFile closes it again, leaving an empty file.
        return QFile(name).open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions);
    });
}

ReplacingFile::ReplacingFile(const QString& path) : target_(path) {}

ReplacingFile::~ReplacingFile() { cancelWriting(); }

bool ReplacingFile::openNew()
{
    const QFileInfo earlier(target_);
    // No new file is reserved here: the open is made only so that it fails and errorString tells
    // why.
    if (earlier.exists() && !earlier.isWritable()) {
        inPlace_ = true;
        setFileName(target_);
        return open(QIODevice::WriteOnly); // fails, and says why
    }
    // The new file takes the earlier file's permissions, so the rename keeps them; with no earlier
    // file all read and write bits are asked for, and the umask trims them.
    const QFileDevice::Permissions permissions =
        earlier.exists() ? earlier.permissions()
                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QString name = ReserveFile(earlier.absolutePath(), earlier.fileName(), permissions);
    // With no name reserved, the target itself is truncated and rewritten.
    inPlace_ = name.isEmpty();
    setFileName(inPlace_ ? target_ : name);
    return open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool ReplacingFile::commit()
{
    close();
    // Close flushes what is buffered, so a write error shows up here; the new file is then
    // removed, or left alone when writing in place.
    if (error() != QFileDevice::NoError) {
        cancelWriting();
        return false;
    }
    if (inPlace_)
        return true;
    // errno is read straight after the failed rename, before any other call can change it.
    if (std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(target_).constData()) != 0) {
        setErrorString(qt_error_string(errno));
        cancelWriting();
        return false;
    }
    // An empty name keeps the destructor's cancelWriting from removing the file that now holds the
    // target's name.
    setFileName({}); // nothing left to remove
    return true;
}

void ReplacingFile::cancelWriting()
{
    close();
    // Writing in place, fileName is the target itself, which must never be removed.
    if (!inPlace_ && !fileName().isEmpty()) {
        QFile::remove(fileName());
        setFileName({});
    }
}

} // namespace platform
