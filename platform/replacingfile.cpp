// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replacingfile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace platform {

QString ReserveFile(const QString& folder, const QString& stem, QFileDevice::Permissions permissions)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1/%2.%3.part")
                                 .arg(folder, stem)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
            return name;
        if (!QFileInfo::exists(name))
            return {}; // not a name taken: the folder refuses new files
    }
    return {};
}

ReplacingFile::ReplacingFile(const QString& path) : target_(path) {}

ReplacingFile::~ReplacingFile()
{
    if (!inPlace_ && !fileName().isEmpty())
        cancelWriting();
}

bool ReplacingFile::openNew()
{
    const QFileInfo earlier(target_);
    if (earlier.exists() && !earlier.isWritable()) {
        inPlace_ = true;
        setFileName(target_);
        return open(QIODevice::WriteOnly); // fails, and says why
    }
    const QFileDevice::Permissions permissions =
        earlier.exists() ? earlier.permissions()
                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QString name = ReserveFile(earlier.absolutePath(), earlier.fileName(), permissions);
    inPlace_ = name.isEmpty();
    setFileName(inPlace_ ? target_ : name);
    return open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool ReplacingFile::commit()
{
    close();
    if (inPlace_)
        return error() == QFileDevice::NoError;
    if (error() == QFileDevice::NoError &&
        std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(target_).constData()) == 0) {
        setFileName({});
        return true;
    }
    if (error() == QFileDevice::NoError)
        setErrorString(qt_error_string(errno));
    cancelWriting();
    return false;
}

void ReplacingFile::cancelWriting()
{
    close();
    if (!inPlace_ && !fileName().isEmpty()) {
        QFile::remove(fileName());
        setFileName({});
    }
}

} // namespace platform
