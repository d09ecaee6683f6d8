// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped collection as the build packs it into the program's data folder.
#include "content/catalogue.h"
#include "content/crypt.h"
#include "content/datakey.h"
#include "content/format.h"

#include <QDir>
#include <QtTest>

class TestCollection : public QObject {
    Q_OBJECT
private slots:
    // One row per category in 1..kCategoryCount that IsStoredCategory accepts, so the generated
    // categories get no row and are never looked for on disk.
    void everyStoredCategoryHasItsFile_data()
    {
        QTest::addColumn<int>("category");
        for (int i = 1; i <= kCategoryCount; ++i)
            if (IsStoredCategory(i))
                QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void everyStoredCategoryHasItsFile()
    {
        QFETCH(int, category);
        // The path comes from the build directory, so the files checked are the ones the build
        // packed, not the sources.
        const QString path = QStringLiteral(JESTORAMA_BUILD_DIR "/data/cat%1.dat").arg(category);
        const auto lines = Crypt::DescrambleFile(path, DataFileKey);
        QVERIFY2(lines, qPrintable(path));
        QVERIFY(!FindFormatProblem(*lines, DataFileKey));
        QVERIFY(!lines->text(kHeadingLine).isEmpty());
        // The count line holds the index of the last line, so it must equal size() - 1; four
        // header lines come before the first entry, so count - 4 is the number of entries, which
        // must be at least 100.
        const int count = *ParseHeaderNumber(lines->bytes(kCountLine));
        QCOMPARE(count, int(lines->size()) - 1);
        QVERIFY2(count - 4 >= 100, qPrintable(QStringLiteral("%1 entries").arg(count - 4)));

        if (category == kRiddleCategory) {
            // The window shows a riddle's first two lines until the answer is asked for.
            for (int n = kFirstEntryLine; n <= count; ++n) {
                // Each riddle must hold exactly one <CR> marker, and the part before it may have
                // at most 75 characters.
                const QStringList parts = lines->text(n).split(QStringLiteral("<CR>"));
                QCOMPARE(parts.size(), 2);
                QVERIFY2(parts[0].size() <= 75, qPrintable(parts[0]));
            }
        }
    }

    void onlyStoredCategoriesHaveFiles()
    {
        const QStringList files = QDir(QStringLiteral(JESTORAMA_BUILD_DIR "/data")).entryList({"cat*.dat"}, QDir::Files);
        // Exactly 33 files match, and the two generated categories must not be among them.
        QCOMPARE(files.size(), 33);
        QVERIFY(!files.contains("cat29.dat") && !files.contains("cat30.dat"));
    }
};

QTEST_APPLESS_MAIN(TestCollection)
#include "tst_collection.moc"
