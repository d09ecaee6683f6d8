// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the bad-input tests: a record of every file below a folder, to
// show that nothing was changed, and an ordinary user for the permission
// cases when the tests run as root.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <unistd.h>

namespace fixture {

// Every file and folder below root: its kind, permissions and content hash.
inline QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray record = QByteArray::number(int(info.permissions()), 16);
        if (info.isSymLink() && !info.exists()) {
            record += " link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            record += " folder";
        } else if (!info.isFile()) {
            record += " special"; // a pipe would block a reader
        } else {
            QFile file(path);
            record += file.open(QIODevice::ReadOnly)
                          ? " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                          : QByteArray(" unreadable");
        }
        files.insert(QDir(root).relativeFilePath(path), record);
    }
    return files;
}

inline bool SetMode(const QString& path, QFileDevice::Permissions mode)
{
    return QFile::setPermissions(path, mode);
}

inline constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther;
inline constexpr QFileDevice::Permissions kOpenFolder = kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther;
inline constexpr QFileDevice::Permissions kEveryone = kOpenFolder | QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                                      QFileDevice::WriteOther;

// Root reads and writes whatever the permission bits say, so a test run as
// root takes the ids of "nobody" while this lives; any other user stays who
// it is. The folders the test needs must then be open to everyone.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        if (::setegid(kNobody) != 0)
            return;
        if (::seteuid(kNobody) != 0) {
            (void)::setegid(0);
            return;
        }
        dropped_ = true;
    }
    ~OrdinaryUser()
    {
        if (dropped_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when still root (the ids could not be changed).
    bool ordinary() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
};

} // namespace fixture
