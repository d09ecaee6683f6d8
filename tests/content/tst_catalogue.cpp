#include "app/layout.h"
#include "content/catalogue.h"
#include "platform/appinfo.h"

#include <QtTest>

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void pictureTable()
    {
        FillPictureTable();
        QCOMPARE(gPictureTable[0], QStringLiteral("images\\laughing_face_left.jpg"));
        QCOMPARE(gPictureTable[67], QStringLiteral("images\\poopl.gif"));
        QCOMPARE(gPictureTable[21], QStringLiteral("images\\snig_right.gif"));
        for (auto [a, b] : {std::pair{12, 13}, {26, 27}, {42, 43}})
            QCOMPARE(gPictureTable[std::size_t(a)], gPictureTable[std::size_t(b)]);
        // No other duplicates.
        QSet<QString> distinct(gPictureTable.begin(), gPictureTable.end());
        QCOMPARE(distinct.size(), kPictureCount - 3);
    }

    void categories_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("about");
        QTest::newRow("1") << 1 << "Joke" << "Joke" << "Jokes" << "Jokes:";
        QTest::newRow("4") << 4 << "Murphy's Law" << "Murphy's Law" << "MurphysLaws" << "Murphys Laws:";
        QTest::newRow("16") << 16 << "No Arms - No Legs" << "No Arms - No Legs" << "No Arms/No Legs" << "No Arms/Legs:";
        QTest::newRow("26") << 26 << "Hipsters" << "Hipsters" << "Hepsters" << "Hepsters:";
        QTest::newRow("29") << 29 << "Corporate BS" << "Corporate BS" << "Corp BS" << "*Corporate BS:";
        QTest::newRow("30") << 30 << "Quillorys Insults" << "Quillorys Insults" << "Quillorys" << "*Quillorys:";
        QTest::newRow("35") << 35 << "Poop" << "Poop" << "Poop" << "Poop Word";
    }
    void categories()
    {
        QFETCH(int, index);
        const CategoryInfo& c = Category(index);
        QTEST(QString::fromUtf8(c.wheelTip), "wheel");
        QTEST(QString::fromUtf8(c.lightTip), "light");
        QTEST(QString::fromUtf8(c.reportCaption), "report");
        QTEST(QString::fromUtf8(c.aboutCaption), "about");
    }

    void kinds()
    {
        for (int i = 1; i <= kCategoryCount; ++i) {
            QCOMPARE(IsStoredCategory(i), i != 29 && i != 30);
            QCOMPARE(IsGeneratedCategory(i), i == 29 || i == 30);
            QVERIFY(*Category(i).wheelTip);
        }
        QVERIFY(Category(kRiddleCategory).kind == CategoryKind::Riddle);
        QVERIFY(!IsStoredCategory(0) && !IsStoredCategory(36));
    }

    void pathsUseThePlatformSeparator()
    {
        gAppPath = "/opt/jestorama";
        QCOMPARE(AppFilePath("images\\poopl.gif"), QStringLiteral("/opt/jestorama/images/poopl.gif"));
        QCOMPARE(AppFilePath("\\data\\cat7.dat"), QStringLiteral("/opt/jestorama/data/cat7.dat"));
        QCOMPARE(ShownRelativePath("\\data\\cat7.dat"), QStringLiteral("/data/cat7.dat"));
    }

    void twipsToPixels()
    {
        QCOMPARE(Px(15), 1);
        QCOMPARE(Px(22005), 1467);
        QCOMPARE(Px(-105), -7);
        QCOMPARE(Px(7), 0);
        QCOMPARE(Px(8), 1);
        QCOMPARE(ToPixels(kImgSpin), QRect(40, 464, 99, 99));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
