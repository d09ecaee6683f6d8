// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds its files: beside it in a build folder, or in an
// install's data folder found from the program's real place.
#include "packaging/installdirs.h"
#include "platform/programplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The data folder of an install whose programs lie in usr/games.
QString InstalledData()
{
    // Joins the install's program folder with kDataFolderFromProgram; cleanPath folds any "." or
    // ".." segments, so the result is a plain path relative to the test's root folder.
    return QDir::cleanPath(QStringLiteral("usr/games/") + QString::fromLatin1(kDataFolderFromProgram));
}

// Replaces every "$DATA" so the table rows can name the install's data folder without spelling out
// the constant.
QString Expand(QString path) { return path.replace(QStringLiteral("$DATA"), InstalledData()); }

} // namespace

class TestProgramPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data()
    {
        // Folders and files to make (a trailing "/" makes a folder), links as
        // "link>target", the path the program is started by, and the answer.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        // The smallest install: the program file in usr/games and a data/ folder inside the
        // install's data folder.
        const QStringList install{"usr/games/jestorama", "$DATA/data/"};
        QTest::newRow("build folder") << QStringList{"build/jestorama", "build/data/"} << QStringList{}
                                      << "build/jestorama" << "build" << false;
        QTest::newRow("installed") << install << QStringList{} << "usr/games/jestorama" << "$DATA" << true;
        QTest::newRow("installed, through a link from another folder")
            << install + QStringList{"elsewhere/"} << QStringList{"elsewhere/jestorama>usr/games/jestorama"}
            << "elsewhere/jestorama" << "$DATA" << true;
        // The link sits in decoy/, which has a data/ folder, yet the answer is the install's
        // folder, so the search must follow the link to the program's real file before it looks
        // for data/.
        QTest::newRow("a link's folder with data/ of its own is not the program's")
            << install + QStringList{"decoy/data/"} << QStringList{"decoy/jestorama>usr/games/jestorama"}
            << "decoy/jestorama" << "$DATA" << true;
        QTest::newRow("installed, through a linked folder")
            << install << QStringList{"linked>usr/games"} << "linked/jestorama" << "$DATA" << true;
        // A data/ folder next to the program is taken even when an install's data folder also
        // exists, and the place is then reported as not installed.
        QTest::newRow("data/ beside the program wins")
            << install + QStringList{"usr/games/data/"} << QStringList{} << "usr/games/jestorama" << "usr/games"
            << false;
        // Only a folder named data counts, so a plain file of that name leaves the install's data
        // folder as the answer.
        QTest::newRow("a file named data is not a data folder")
            << install + QStringList{"usr/games/data"} << QStringList{} << "usr/games/jestorama" << "$DATA" << true;
        QTest::newRow("no data anywhere: the program's own folder")
            << QStringList{"lonely/jestorama"} << QStringList{} << "lonely/jestorama" << "lonely" << false;
    }
    void place()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, links);
        QFETCH(QString, started);
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        // Entries ending in "/" become folders through mkpath; any other entry becomes an empty
        // file once its parent folder exists.
        for (const QString& entry : tree) {
            const QString path = dir.filePath(Expand(entry));
            if (entry.endsWith(QLatin1Char('/'))) {
                QVERIFY(dir.mkpath(path));
            } else {
                QVERIFY(dir.mkpath(QFileInfo(path).path()));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        for (const QString& link : links) {
            // ends[0] is the link and ends[1] its target; QFile::link takes the target first and
            // the link's name second.
            const QStringList ends = link.split(QLatin1Char('>'));
            QVERIFY(QFile::link(dir.filePath(ends[1]), dir.filePath(ends[0])));
        }

        const platform::ProgramPlace place = platform::FindProgramPlace(dir.filePath(started));
        // The expected folder is made canonical, which resolves links and needs the folder to
        // exist, so the answer must come back with every link resolved.
        QCOMPARE(place.folder, QDir(dir.filePath(Expand(folder))).canonicalPath());
        QCOMPARE(place.installed, installed);
    }
};

QTEST_GUILESS_MAIN(TestProgramPlace)
#include "tst_programplace.moc"
