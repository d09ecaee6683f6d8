// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/loader.h"
#include "support/fixture.h"

#include <QtTest>
#include <unistd.h>

using fixture::AppFolder;
using fixture::PlatformRecorder;

namespace {

// The fields start at values LoadCategory never writes on success, so a test can tell which
// outputs a failed load touched: failures clear the heading but leave the numbers alone.
struct Header {
    QString heading = QStringLiteral("untouched");
    std::int16_t count = -7, left = -7, right = -7;
};

// Wraps the out-parameter call so each test reads all four outputs from one value.
Header load(int n)
{
    Header h;
    LoadCategory(std::int16_t(n), h.heading, h.count, h.left, h.right);
    return h;
}

// Puts the valid key line first, so a damaged-file row differs from a good file only in the header
// lines it lists.
std::vector<QByteArray> keyAnd(std::vector<QByteArray> rest)
{
    rest.insert(rest.begin(), fixture::Key());
    return rest;
}

} // namespace

class TestLoader : public QObject {
    Q_OBJECT
private slots:
    void loadsHeaderAndCaches()
    {
        AppFolder app;
        PlatformRecorder rec;
        // Three entries after the four header lines make the last line index 7, the count
        // returned; the two numbers after it come back as left and right.
        app.writeCategory(3, "Fortune", {"one", "two", "three"}, 4, 5);
        const Header h = load(3);
        QCOMPARE(h.heading, QStringLiteral("Fortune"));
        QCOMPARE(h.count, std::int16_t(7));
        QCOMPARE(h.left, std::int16_t(4));
        QCOMPARE(h.right, std::int16_t(5));
        QCOMPARE(gLoadedCategory, std::int16_t(3));
        QCOMPARE(gCategoryLines.text(7), QStringLiteral("three"));
        QVERIFY(rec.messages.isEmpty());

        // The second request is served from the cache: the file is gone by then.
        QVERIFY(QFile::remove(app.dataFile(3)));
        const Header again = load(3);
        QCOMPARE(again.heading, h.heading);
        QCOMPARE(again.count, h.count);
        QCOMPARE(again.left, h.left);
        QCOMPARE(again.right, h.right);
        QVERIFY(rec.messages.isEmpty());
    }

    void missingFileIsReportedAndKeepsTheCache()
    {
        AppFolder app;
        PlatformRecorder rec;
        app.writeCategory(1, "Joke", {"a"});
        load(1);
        const Header h = load(7);
        QCOMPARE(h.heading, QString());
        QCOMPARE(h.count, std::int16_t(-7));
        // A missing file is reported with the shown relative path, using '/', and does not end the
        // program.
        QCOMPARE(rec.messages, QStringList{"Oops! Data file not found /data/cat7.dat"});
        QCOMPARE(rec.endRequests, 0);
        // The failed load leaves the cache on the category loaded before.
        QCOMPARE(gLoadedCategory, std::int16_t(1));
        // Each later request tries again and reports again.
        load(7);
        QCOMPARE(rec.messages.size(), 2);
    }

    void damagedFilesEndTheProgram_data()
    {
        QTest::addColumn<QByteArray>("file");
        using fixture::DataFile;
        QByteArray wrongKey = fixture::Key();
        // Flipping the lowest bit of one key character is enough for the key check to fail.
        wrongKey[5] = char(wrongKey[5] ^ 1);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("one byte") << QByteArray("J");
        QTest::newRow("key with one character changed") << DataFile({wrongKey, "H", "5", "0", "1", "x"});
        QTest::newRow("other key") << Crypt::ScrambleLines({fixture::Key(), "H", "5", "0", "1", "x"},
                                                           "an entirely different key of 38 chars!");
        QTest::newRow("key with trailing blank") << DataFile({fixture::Key() + " ", "H", "5", "0", "1", "x"});
        QTest::newRow("header lines missing") << DataFile(keyAnd({"H", "5"}));
        // The count must be plain digits with no blank or sign, fit in 16 bits, be at least 4 (the
        // header lines) and not exceed the last line index, here 5.
        QTest::newRow("count not a number") << DataFile(keyAnd({"H", "five", "0", "1", "x"}));
        QTest::newRow("count with blank") << DataFile(keyAnd({"H", " 5", "0", "1", "x"}));
        QTest::newRow("count with sign") << DataFile(keyAnd({"H", "+5", "0", "1", "x"}));
        QTest::newRow("count out of 16-bit range") << DataFile(keyAnd({"H", "40000", "0", "1", "x"}));
        QTest::newRow("count below 4") << DataFile(keyAnd({"H", "3", "0", "1", "x"}));
        QTest::newRow("count beyond the lines") << DataFile(keyAnd({"H", "9", "0", "1", "x"}));
        // Picture numbers must be digits within 0..67; 68, -1 and an empty line are all rejected.
        QTest::newRow("picture 68") << DataFile(keyAnd({"H", "5", "68", "1", "x"}));
        QTest::newRow("picture -1") << DataFile(keyAnd({"H", "5", "0", "-1", "x"}));
        QTest::newRow("picture empty") << DataFile(keyAnd({"H", "5", "", "1", "x"}));
    }
    void damagedFilesEndTheProgram()
    {
        QFETCH(QByteArray, file);
        AppFolder app;
        PlatformRecorder rec;
        app.writeCategory(1, "Joke", {"a"});
        // A good category is loaded first, so the test can check it is still cached after the
        // damaged load.
        load(1);
        app.writeRaw(7, file);
        const Header h = load(7);
        QCOMPARE(rec.messages, QStringList{"Oops! Data file corruption in file /data/cat7.dat"});
        // Damage, unlike a missing file, asks once for the program to end.
        QCOMPARE(rec.endRequests, 1);
        // Nothing of the damaged file reaches the cache or the outputs.
        QCOMPARE(h.heading, QString());
        QCOMPARE(h.count, std::int16_t(-7));
        QCOMPARE(gLoadedCategory, std::int16_t(1));
        QCOMPARE(gCategoryLines.text(1), QStringLiteral("Joke"));
    }

    void unreadableDataFilesAreDamaged()
    {
        AppFolder app;
        PlatformRecorder rec;
        // A folder at the data file's path counts as not found, not as damage.
        QVERIFY(QDir(app.path()).mkpath("data/cat7.dat"));
        load(7); // a folder is not a file: not found
        QCOMPARE(rec.messages, QStringList{"Oops! Data file not found /data/cat7.dat"});
        rec.messages.clear();

        // Root can read a file whatever its permissions, so the unreadable case below could not
        // happen.
        if (::geteuid() == 0)
            QSKIP("root reads files whatever their permissions");
        app.writeCategory(8, "Sniglets", {"a"});
        // A write-only file exists but cannot be read, which the loader reports as damage.
        QVERIFY(QFile::setPermissions(app.dataFile(8), QFileDevice::WriteOwner));
        load(8);
        QCOMPARE(rec.messages, QStringList{"Oops! Data file corruption in file /data/cat8.dat"});
        QCOMPARE(rec.endRequests, 1);
    }

    void emptyCategoryLoads()
    {
        AppFolder app;
        PlatformRecorder rec;
        // A category with no entries is valid: its count is 4, the index of the last header line.
        app.writeCategory(4, "Murphy's Laws", {});
        const Header h = load(4);
        QCOMPARE(h.heading, QStringLiteral("Murphy's Laws"));
        QCOMPARE(h.count, std::int16_t(4));
        QCOMPARE(rec.endRequests, 0);
    }

    void emptyHeadingKeepsTheCache()
    {
        AppFolder app;
        PlatformRecorder rec;
        app.writeCategory(1, "Joke", {"a", "b"});
        app.writeCategory(2, "", {"x"});
        load(1);
        // An empty heading makes the load fail quietly: no message, no end request, the numbers
        // untouched and the cache unchanged.
        const Header h = load(2);
        QCOMPARE(h.heading, QString());
        QCOMPARE(h.count, std::int16_t(-7));
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(gLoadedCategory, std::int16_t(1));
        // The previous category is still served from the cache.
        QVERIFY(QFile::remove(app.dataFile(1)));
        // Two entries give count 6, served from the cache after the file is gone.
        QCOMPARE(load(1).count, std::int16_t(6));
        QVERIFY(rec.messages.isEmpty());
    }

    void fileExists_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::newRow("ordinary file") << "data/cat1.dat" << true;
        QTest::newRow("missing") << "data/cat2.dat" << false;
        QTest::newRow("folder") << "data" << false;
        // A trailing separator never names an existing file, even when the path without it does.
        QTest::newRow("trailing backslash") << "data/cat1.dat\\" << false;
        QTest::newRow("trailing slash") << "data/" << false;
        // Hidden files count as missing.
        QTest::newRow("hidden file") << "data/.hidden" << false;
    }
    void fileExists()
    {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        AppFolder app;
        app.writeCategory(1, "Joke", {"a"});
        QFile hidden(app.path() + "/data/.hidden");
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        // The relative part is joined with '/', so the backslash row is tested as a literal
        // trailing character.
        QCOMPARE(FileExists(app.path() + '/' + relative), exists);
    }

    // An empty path never exists.
    void emptyPathDoesNotExist() { QVERIFY(!FileExists(QString())); }
};

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
