// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"
#include "kit/layout.h"
#include "platform/appinfo.h"
#include "support/cataloguetable.h"

#include <QtTest>

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void pictureTable()
    {
        // Every test that reads gPictureTable fills it first, because the table is global and is
        // not filled by default.
        FillPictureTable();
        QCOMPARE(gPictureTable[0], QStringLiteral("images\\laughing_face_left.jpg"));
        QCOMPARE(gPictureTable[67], QStringLiteral("images\\poopl.gif"));
        QCOMPARE(gPictureTable[21], QStringLiteral("images\\snig_right.gif"));
        // The pairs 12/13, 26/27 and 42/43 each name one file twice (tech.gif, rp.jpg,
        // Corp-BS.gif); with no other repeats, the set of distinct paths is three short of
        // kPictureCount.
        for (auto [a, b] : {std::pair{12, 13}, {26, 27}, {42, 43}})
            QCOMPARE(gPictureTable[std::size_t(a)], gPictureTable[std::size_t(b)]);
        // No other duplicates.
        QSet<QString> distinct(gPictureTable.begin(), gPictureTable.end());
        QCOMPARE(distinct.size(), kPictureCount - 3);
    }

    // The whole table, index by index; every file lies in images\.
    void picturePaths_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        // The order here is the table order, including the pairs stored right before left (bkr,
        // bkl and others), so a swapped entry fails its own row.
        static const char* const files[] = {
            "laughing_face_left.jpg", "laughing_face_right.jpg", "Mandralol.jpg", "Mandralor.jpg",
            "cookie_left.jpg", "cookie_right.jpg", "small_gavel_left.jpg", "small_gavel_right.jpg",
            "limerick_left.jpg", "limerick_right.jpg", "enterprise_left.jpg", "enterprise_right.jpg",
            "tech.gif", "tech.gif", "snig_left.gif", "daffy_dictionary.jpg",
            "dictionary.jpg", "Wendlow_left.jpg", "Wendlow_right.jpg", "puns_l.gif",
            "puns_r.gif", "snig_right.gif", "Tovick_l.jpg", "Tovick_r.jpg",
            "aman_l.jpg", "aman_r.jpg", "rp.jpg", "rp.jpg",
            "armslegs_l.jpg", "armslegs_r.jpg", "riddle_l.jpg", "riddle_r.jpg",
            "swiftie_l.jpg", "swiftie_r.jpg", "Zarvo_l.jpg", "Zarvo_r.jpg",
            "blondes_l.gif", "blondes_r.gif", "kids_l.jpg", "kids_r.jpg",
            "bkr.jpg", "bkl.jpg", "Corp-BS.gif", "Corp-BS.gif",
            "Pellquistr.jpg", "Pellquistl.jpg", "Dalvernr.jpg", "Dalvernl.jpg",
            "moviel.jpg", "movier.jpg", "Ruffertyr.jpg", "Ruffertyl.jpg",
            "Quillory_l.gif", "Quillory_r.gif", "dad_l.jpg", "dad_r.jpg",
            "insultl.jpg", "insultr.jpg", "quotesr.jpg", "quotesl.jpg",
            "yomama_r.jpg", "yomama_l.jpg", "demotivation_r.jpg", "demotivation_l.jpg",
            "autoacror.jpg", "autoacrol.jpg", "poopr.gif", "poopl.gif",
        };
        for (int i = 0; i < int(std::size(files)); ++i)
            QTest::addRow("%d", i) << i << QStringLiteral("images\\") + QLatin1String(files[i]);
    }
    void picturePaths()
    {
        QFETCH(int, index);
        FillPictureTable();
        QTEST(gPictureTable[std::size_t(index)], "path");
    }

    // The fixture's rows supply an index plus the wheel, light, report and about columns that
    // QTEST reads below.
    void categories_data() { fixture::AddCatalogueRows(); }
    void categories()
    {
        QFETCH(int, index);
        const CategoryInfo& c = Category(index);
        // The captions are UTF-8 byte strings, so each is decoded before it is compared with the
        // QString column.
        QTEST(QString::fromUtf8(c.wheelTip), "wheel");
        QTEST(QString::fromUtf8(c.lightTip), "light");
        QTEST(QString::fromUtf8(c.reportCaption), "report");
        QTEST(QString::fromUtf8(c.aboutCaption), "about");
    }

    void kinds()
    {
        for (int i = 1; i <= kCategoryCount; ++i) {
            // Across the whole range, each category is exactly one of stored or generated, and
            // only 29 and 30 are generated.
            QCOMPARE(IsStoredCategory(i), i != 29 && i != 30);
            QCOMPARE(IsGeneratedCategory(i), i == 29 || i == 30);
            // Even generated categories must have a non-empty wheel tip.
            QVERIFY(*Category(i).wheelTip);
        }
        QVERIFY(Category(kRiddleCategory).kind == CategoryKind::Riddle);
        // Both ends just outside the range are rejected, so a caller's off-by-one index is not
        // read as a stored category.
        QVERIFY(!IsStoredCategory(0) && !IsStoredCategory(36));
    }

    void pathsUseThePlatformSeparator()
    {
        // gAppPath is global, so setting it here also holds for any later test in this run.
        gAppPath = "/opt/jestorama";
        // Backslashes in the stored path become '/', and a leading backslash does not add a second
        // separator after the app path.
        QCOMPARE(AppFilePath("images\\poopl.gif"), QStringLiteral("/opt/jestorama/images/poopl.gif"));
        QCOMPARE(AppFilePath("\\data\\cat7.dat"), QStringLiteral("/opt/jestorama/data/cat7.dat"));
        // The shown path drops the app folder but keeps the leading separator, which is the form
        // used in the loader's messages.
        QCOMPARE(ShownRelativePath("\\data\\cat7.dat"), QStringLiteral("/data/cat7.dat"));
    }

    void twipsToPixels()
    {
        // Twips are divided by 15 and rounded half up: 22005 / 15 = 1467, 7 / 15 ≈ 0.47 gives 0, 8
        // / 15 ≈ 0.53 gives 1, and -105 gives -7.
        QCOMPARE(Px(15), 1);
        QCOMPARE(Px(22005), 1467);
        QCOMPARE(Px(-105), -7);
        QCOMPARE(Px(7), 0);
        QCOMPARE(Px(8), 1);
        // ToPixels applies the same conversion to every field of the twip rectangle.
        QCOMPARE(ToPixels(kImgSpin), QRect(40, 464, 99, 99));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
