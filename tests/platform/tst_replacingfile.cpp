// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here records the failure and returns from this helper only; permissions are
// set after close so they apply to the finished file.
void Write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

constexpr QFileDevice::Permissions kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Owner and group may read, but no one may write.
constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;

// A process with effective user id 0 ignores permission bits, so the read-only cases would not
// behave as the table expects.
bool MayWriteReadOnly() { return ::geteuid() == 0; }

} // namespace

class TestReplacingFile : public QObject {
    Q_OBJECT
private slots:
    // Whatever happens, the folder ends with the earlier file or the new
    // one, whole, and no other file.
    void replaces_data()
    {
        QTest::addColumn<bool>("earlier");            // a file of that name before
        QTest::addColumn<bool>("earlierWritable");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("committed");          // else cancelled half way
        QTest::addColumn<QByteArray>("expected");     // "" : no file at all
        // Whether openNew is expected to succeed.
        QTest::addColumn<bool>("opens");
        QTest::newRow("new file") << false << true << true << true << QByteArray("new") << true;
        QTest::newRow("earlier file replaced") << true << true << true << true << QByteArray("new") << true;
        QTest::newRow("cancelled: earlier file kept") << true << true << true << false << QByteArray("old") << true;
        QTest::newRow("cancelled: no file") << false << true << true << false << QByteArray() << true;
        // No new file can be created in a read-only folder, yet "new" still ends up in Tada.txt,
        // so the earlier file is written over where it lies.
        QTest::newRow("read-only folder: rewritten in place") << true << true << false << true << QByteArray("new") << true;
        // openNew fails on a file the owner may not write, and the earlier content stays
        // untouched.
        QTest::newRow("read-only earlier file: kept, not opened") << true << false << true << true << QByteArray("old") << false;
    }
    void replaces()
    {
        QFETCH(bool, earlier);
        QFETCH(bool, earlierWritable);
        QFETCH(bool, folderWritable);
        QFETCH(bool, committed);
        QFETCH(QByteArray, expected);
        QFETCH(bool, opens);
        if ((!earlierWritable || !folderWritable) && MayWriteReadOnly())
            QSKIP("this user may write read-only files and folders (running as root)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tada.txt"));
        if (earlier)
            Write(path, "old", earlierWritable ? kReadWrite | QFileDevice::ReadOther : kReadOnly);
        // Taken before the folder is locked; it is only compared when an earlier file exists.
        const QFileDevice::Permissions earlierPermissions = QFile(path).permissions();
        QFile folder(dir.path());
        const auto folderPermissions = folder.permissions();
        // Read and search for the owner only: entries can be listed and opened, but none can be
        // created, renamed or removed.
        if (!folderWritable)
            QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            platform::ReplacingFile file(path);
            QCOMPARE(file.openNew(), opens);
            if (opens) {
                QCOMPARE(file.write("new"), 3);
                if (committed)
                    QVERIFY(file.commit());
            } else {
                // A failed open must leave a message saying why.
                QVERIFY(!file.errorString().isEmpty());
            }
        } // an uncommitted file goes with the object
        // Restored before listing, so the listing can be read and QTemporaryDir can remove the
        // folder afterwards.
        QVERIFY(folder.setPermissions(folderPermissions));
        // The folder holds exactly Tada.txt or no file at all; no leftover file of any other name
        // may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), expected.isEmpty() ? QStringList() : QStringList{"Tada.txt"});
        if (!expected.isEmpty())
            QCOMPARE(ReadAll(path), expected);
        // The new file has the earlier one's permissions.
        if (earlier)
            QCOMPARE(QFile(path).permissions(), earlierPermissions);
    }
};

QTEST_GUILESS_MAIN(TestReplacingFile)
#include "tst_replacingfile.moc"
