// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first spin after start-up, on the real timers: the light starts at 0,
// so the fast phase takes one tick more than every later spin.
#include "app/spin.h"
#include "spin/spindriver.h"
#include "support/controls.h"
#include "support/presentfixture.h"

#include <QtTest>

using fixture::LitLamp;

class TestFirstSpin : public QObject {
    Q_OBJECT
private slots:
    // The spin runs on the real timers here rather than through the driver's ticking, so both
    // phases are timed by the event loop.
    void firstSpinOnTheRealTimers()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        frmMain& form = *main.form;
        form.show();
        QCOMPARE(SpinPosition(), std::int16_t(0));
        QVERIFY(!ControlsOf(form).tmrSpin.isActive());
        QCOMPARE(ControlsOf(form).tmrSpin.interval(), 50);
        // Every lamp is showing before the first spin, so LitLamp would report -1 at this point.
        for (int i = 1; i <= 35; ++i)
            QVERIFY(!ControlsOf(form).imgFlash[std::size_t(i)]->isHidden());

        // Target 1, then entry 1 of category 1.
        fixture::RandomFeed feed({0.0f, 0.0f});
        QList<int> intervalsAfter, lit;
        bool locked = true;
        // A finishLit of -2 means no finish tick ran, since LitLamp returns -1, 0 or a lamp
        // number.
        int finishTicks = 0, finishLit = -2;
        QObject context;
        connect(&ControlsOf(form).tmrSpin, &QTimer::timeout, &context, [&] {
            intervalsAfter << ControlsOf(form).tmrSpin.interval();
            lit << LitLamp(form);
            locked = locked && fixture::SpinLocked(form);
        });
        connect(&ControlsOf(form).tmrFinish, &QTimer::timeout, &context, [&] {
            ++finishTicks;
            finishLit = LitLamp(form);
        });
        int startInterval = 0;
        // This fires inside the click handler's event pumping, before any tick, and catches the
        // interval the first tick runs at.
        QTimer::singleShot(0, &context, [&] { startInterval = ControlsOf(form).tmrSpin.interval(); });

        // The handler pumps events until the handover, so the fast timer's real ticks all run
        // inside this call.
        QTest::mouseClick(ControlsOf(form).imgSpin, Qt::LeftButton);
        // The click returns at the handover, with the light on 1.
        QVERIFY(gSpinHandedOver);
        QCOMPARE(LitLamp(form), 1);
        QVERIFY(fixture::SpinLocked(form));
        QVERIFY(ControlsOf(form).tmrFinish.isActive());
        QCOMPARE(ControlsOf(form).tmrFinish.interval(), 130);
        QVERIFY(!ControlsOf(form).tmrSpin.isActive());

        QCOMPARE(startInterval, 30);
        QList<int> ranAt{30};
        // The interval read after a tick is the one the next tick runs at, so the start value is
        // put in front and the last reading is dropped.
        ranAt += intervalsAfter.mid(0, intervalsAfter.size() - 1);
        // With the light starting at 0, the fast phase takes 71 ticks at 30 ms and 35 at 80 ms,
        // 106 in all.
        QCOMPARE(ranAt.size(), 71 + 35);
        QCOMPARE(ranAt.mid(0, 71).count(30), 71);
        QCOMPARE(ranAt.mid(71).count(80), 35);
        // The very first tick lights 1 and hides 35.
        QCOMPARE(lit.first(), 1);
        for (int k = 0; k < lit.size(); ++k)
            QCOMPARE(lit[k], k % 35 + 1);
        QVERIFY(locked);

        QTRY_VERIFY_WITH_TIMEOUT(ControlsOf(form).imgSpin->isEnabled(), 10000);
        QVERIFY(ControlsOf(form).lblSpin->isEnabled());
        QVERIFY(!ControlsOf(form).tmrFinish.isActive());
        QCOMPARE(finishTicks, 1);
        // With target 1 and the light already on 1, a single finish tick ends the spin.
        QCOMPARE(finishLit, 1);
        QCOMPARE(SpinPosition(), std::int16_t(1));
        QCOMPARE(gSpinLaps, std::int16_t(0));

        frmResult& result = ResultForm();
        QVERIFY(result.isVisible());
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 1"));
        QCOMPARE(ControlsOf(result).lblResult->text(), fixture::EntryText(1, 1));
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(2250));
    }
};

QTEST_MAIN(TestFirstSpin)
#include "tst_firstspin.moc"
