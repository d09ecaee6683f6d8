// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The generator's conversion from the engine's integers to [0, 1), and every
// slot draw at the ends of that range.
#include "platform/random.h"
#include "support/fixture.h"

#include <QtTest>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void conversion_data()
    {
        QTest::addColumn<quint32>("output");
        QTest::addColumn<float>("value");
        QTest::newRow("0") << quint32(0) << 0.0f;
        QTest::newRow("low bits only") << quint32(0xFF) << 0.0f;
        QTest::newRow("lowest above 0") << quint32(0x100) << 0x1p-24f;
        QTest::newRow("half") << quint32(0x80000000u) << 0.5f;
        QTest::newRow("top 24 bits set") << quint32(0xFFFFFF00u) << 0x0.ffffffp0f;
        QTest::newRow("the engine's largest") << quint32(platform::kEngineMax) << 0x0.ffffffp0f;
    }
    void conversion()
    {
        QFETCH(quint32, output);
        QFETCH(float, value);
        // Compared exactly: float comparisons in QCOMPARE allow a tiny error.
        QCOMPARE(double(platform::UnitFromEngine(output)), double(value));
        QVERIFY(platform::UnitFromEngine(output) < 1.0f);
    }

    // Int(r * n) + 1 at both ends of the range the engine can give, for
    // every table and category size the program draws from.
    void slotsStayInRange_data()
    {
        QTest::addColumn<int>("n");
        for (const int n : {1, 2, 32, 35, 50, 94, 100, 161, 32763})
            QTest::addRow("%d", n) << n;
    }
    void slotsStayInRange()
    {
        QFETCH(int, n);
        fixture::RandomFeed feed({platform::UnitFromEngine(0), platform::UnitFromEngine(platform::kEngineMax)});
        QCOMPARE(platform::RandomSlot(n), 1);
        QCOMPARE(platform::RandomSlot(n), n);
    }

    // The engine itself: whatever it gives stays in [0, 1).
    void rndOfTheEngine()
    {
        platform::Randomize();
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int i = 0; i < 100000; ++i) {
            const float r = platform::Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        // Spread over the range, not stuck near one value.
        QVERIFY(lowest < 0.01f && highest > 0.99f);
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
