#include "generators/generators.h"
#include "support/fixture.h"

#include <QSet>
#include <QtTest>

using fixture::kAlmostOne;
using fixture::RandomFeed;

namespace {

template <std::size_t N>
QStringList words(const std::array<QString, N>& table)
{
    return QStringList(table.begin() + 1, table.end());
}

struct Table {
    QStringList words;
    QString first, last;
};

} // namespace

class TestGenerators : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillWordTables(); }

    void tables_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("adverbs") << words(CorporateBS::gAdverbs) << 32 << "appropriately" << "uniquely";
        QTest::newRow("verbs") << words(CorporateBS::gVerbs) << 100 << "actualize" << "whiteboard";
        QTest::newRow("adjectives") << words(CorporateBS::gAdjectives) << 161 << "24/7" << "worldwide";
        QTest::newRow("nouns") << words(CorporateBS::gNouns) << 94 << "action items" << "virtualization";
        QTest::newRow("insult words 1") << words(Quillory::gInsultWords1) << 50 << "artless" << "yeasty";
        QTest::newRow("insult words 2") << words(Quillory::gInsultWords2) << 50 << "base-court" << "weather-bitten";
        QTest::newRow("insult words 3") << words(Quillory::gInsultWords3) << 50 << "apple-john" << "wagtail";
    }
    void tables()
    {
        QFETCH(QStringList, table);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QCOMPARE(table.size(), size);
        QCOMPARE(table.first(), first);
        QCOMPARE(table.last(), last);
        QCOMPARE(QSet<QString>(table.begin(), table.end()).size(), size);
        for (const QString& w : table)
            QVERIFY2(!w.isEmpty() && w.trimmed() == w, qPrintable(w));
    }

    void slotZeroIsUnused()
    {
        QVERIFY(CorporateBS::gAdverbs[0].isEmpty());
        QVERIFY(Quillory::gInsultWords3[0].isEmpty());
    }

    void extremeDraws_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("insult");
        QTest::newRow("r = 0") << 0.0f << "appropriately actualize 24/7 action items "
                               << "artless base-court apple-john ";
        QTest::newRow("largest r below 1") << kAlmostOne << "uniquely whiteboard worldwide virtualization "
                                           << "yeasty weather-bitten wagtail ";
    }
    void extremeDraws()
    {
        QFETCH(float, r);
        QFETCH(QString, phrase);
        QFETCH(QString, insult);
        RandomFeed feed({r, r, r, r, r, r, r});
        QCOMPARE(CorporateBS::GenerateCorporatePhrase(), phrase);
        QCOMPARE(Quillory::GenerateInsult(), insult);
    }

    // Mixed draws pick each table's own slot, in table order.
    void wordsComeInTableOrder()
    {
        RandomFeed feed({0.5f, 0.25f, 0.0f, kAlmostOne});
        QCOMPARE(CorporateBS::GenerateCorporatePhrase(),
                 CorporateBS::gAdverbs[17] + ' ' + CorporateBS::gVerbs[26] + ' ' + CorporateBS::gAdjectives[1] + ' '
                     + CorporateBS::gNouns[94] + ' ');
    }

    void realDrawsCoverEveryWord()
    {
        platform::Randomize();
        QSet<QString> seen;
        for (int i = 0; i < 5000; ++i) {
            const QString insult = Quillory::GenerateInsult();
            QVERIFY(insult.endsWith(' '));
            QVERIFY(!insult.contains("  "));
            seen.insert(insult.section(' ', 0, 0));
        }
        QCOMPARE(seen.size(), 50);
    }
};

QTEST_APPLESS_MAIN(TestGenerators)
#include "tst_generators.moc"
