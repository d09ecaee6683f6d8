// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin's draw exactly as a spin makes it: reseed from the clock, then
// Int(r * 35) + 1.
#include "app/spin.h"
#include "content/catalogue.h"
#include "platform/random.h"
#include "support/fixture.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <vector>

class TestSpinDraw : public QObject {
    Q_OBJECT
private slots:
    // Back to back, so reseeds follow each other within microseconds: a seed
    // from a coarse clock would repeat the same target for long runs. The
    // clock is fed readings under a microsecond apart, so the draws, and the
    // verdict, are the same on every run.
    void reseededDrawsAreUniform()
    {
        struct FedClock {
            FedClock()
            {
                platform::SetSeedClock([this] { return reading += 731; });
            }
            ~FedClock() { platform::SetSeedClock({}); }
            std::int64_t reading = 1'700'000'000'000'000'000;
        } clock;
        constexpr int kDraws = 35000;
        PerCategory<int> counts{};
        for (int i = 0; i < kDraws; ++i) {
            const int target = DrawSpinTarget();
            if (target < 1 || target > 35)
                QFAIL(qPrintable(QStringLiteral("target %1 out of range").arg(target)));
            ++counts[std::size_t(target)];
        }
        const double expected = kDraws / 35.0;
        double chiSquare = 0;
        for (int t = 1; t <= 35; ++t) {
            QVERIFY2(counts[std::size_t(t)] > 0, qPrintable(QStringLiteral("category %1 never drawn").arg(t)));
            const double d = counts[std::size_t(t)] - expected;
            chiSquare += d * d / expected;
        }
        qInfo("chi-square over %d draws: %.2f", kDraws, chiSquare);
        // The 0.1 % critical value for 34 degrees of freedom.
        QVERIFY2(chiSquare < 65.25, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }

    // The draw starts from a fresh seed: what was drawn before it makes no
    // difference, only the clock's reading does.
    void drawIsReseeded()
    {
        std::int64_t reading = 1'700'000'000'123'456'789;
        platform::SetSeedClock([&reading] { return reading; });
        std::vector<int> targets;
        for (int before = 0; before < 10; ++before) {
            for (int k = 0; k < before; ++k)
                platform::Rnd();
            targets.push_back(DrawSpinTarget());
        }
        reading += 1'000'003;
        const int later = DrawSpinTarget();
        platform::SetSeedClock({});
        QCOMPARE(std::count(targets.begin(), targets.end(), targets.front()), 10);
        // And another reading gives another seed (this one draws elsewhere).
        QVERIFY(later != targets.front());
    }

    void drawOfFedValues_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("target");
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below 1/35") << 0.0285f << 1;
        QTest::newRow("just above 1/35") << 0.0286f << 2;
        QTest::newRow("one half") << 0.5f << 18;
        QTest::newRow("largest below 1") << fixture::kAlmostOne << 35;
    }
    void drawOfFedValues()
    {
        QFETCH(float, r);
        fixture::RandomFeed feed({r});
        QTEST(int(DrawSpinTarget()), "target");
    }
};

QTEST_APPLESS_MAIN(TestSpinDraw)
#include "tst_spindraw.moc"
