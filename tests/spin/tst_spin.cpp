// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Spins after the first: the timing table in ticks, the lamp walk, the lock
// on SPIN, what runs inside the spin, and how a spin always ends.
#include "about/frmabout.h"
#include "app/spin.h"
#include "platform/random.h"
#include "spin/spindriver.h"
#include "support/controls.h"
#include "support/presentfixture.h"

#include <QtTest>

using fixture::DrawOf;
using fixture::kAlmostOne;
using fixture::LitLamp;
using fixture::RunSpin;
using fixture::SpinRun;

namespace {

int countOf(const QList<int>& values, int value) { return int(values.count(value)); }

} // namespace

class TestSpin : public QObject {
    Q_OBJECT
private slots:
    // The light's position outlives every window: bring it to where every
    // later spin finds it.
    void initTestCase()
    {
        if (SpinPosition() != 0)
            return;
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        fixture::RandomFeed feed({0.0f, 0.0f});
        const SpinRun run = RunSpin(*main.form, ControlsOf(*main.form).imgSpin);
        QCOMPARE(run.fastIntervals.size(), 71 + 35);
        QCOMPARE(SpinPosition(), std::int16_t(1));
    }

    void init() { fixture::ResetPresentationState(); }

    void laterSpin_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("viaLabel");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("height");
        QTest::newRow("target 1") << 0.0f << 1 << false << "Heading 1" << 2250;
        QTest::newRow("target 35") << kAlmostOne << 35 << false << "Heading 35" << 2250;
        QTest::newRow("target 18, by the SPIN label") << 0.5f << 18 << true << "Heading 18" << 2250;
        QTest::newRow("riddles") << DrawOf(17, 35) << 17 << false << "Heading 17" << 750;
        QTest::newRow("corporate phrase") << DrawOf(29, 35) << 29 << true << "Corporate BS" << 4050;
    }
    void laterSpin()
    {
        QFETCH(float, r);
        QFETCH(int, target);
        QFETCH(bool, viaLabel);
        QFETCH(QString, heading);
        QFETCH(int, height);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        frmMain& form = *main.form;
        QCOMPARE(SpinPosition(), std::int16_t(1));
        fixture::RandomFeed feed({r, 0.5f, 0.5f, 0.5f, 0.5f});

        const SpinRun run = RunSpin(form, viaLabel ? ControlsOf(form).lblSpin : ControlsOf(form).imgSpin);
        QVERIFY(run.pumping);
        QCOMPARE(gSpinTarget, std::int16_t(target));
        QVERIFY(run.lockedInPump);
        QCOMPARE(run.fastIntervalAtStart, 30);

        // 70 ticks at 30 ms, then 35 at 80 ms.
        QCOMPARE(run.fastIntervals.size(), 105);
        QCOMPARE(countOf(run.fastIntervals.mid(0, 70), 30), 70);
        QCOMPARE(countOf(run.fastIntervals.mid(70), 80), 35);
        // The light starts from 1: the first tick lights 2 and hides 1, and
        // one lamp is lit after every tick, in index order.
        for (int k = 0; k < run.fastLit.size(); ++k)
            QCOMPARE(run.fastLit[k], (k + 1) % 35 + 1);
        QVERIFY(run.lockedThroughFastPhase);

        QVERIFY(run.handedOver);
        QVERIFY(run.fastTimerStopped);
        QVERIFY(run.finishTimerRunning);
        QCOMPARE(run.finishInterval, 130);
        QCOMPARE(run.finishPositionAtHandover, 1);
        QCOMPARE(run.lapsAtHandover, 0);
        QCOMPARE(run.litAtHandover, 1);
        QCOMPARE(SpinPosition(), std::int16_t(1));

        // target - 1 steps, then the final tick with the light on the target.
        QCOMPARE(run.finishLit.size(), target);
        for (int j = 0; j < target - 1; ++j)
            QCOMPARE(run.finishLit[j], j + 2);
        QCOMPARE(run.finishLit.last(), target);
        QVERIFY(run.lockedThroughFinishPhase);
        QVERIFY(run.finishTimerStoppedAtEnd);
        QVERIFY(!fixture::SpinLocked(form));
        QCOMPARE(gSpinLaps, std::int16_t(0));

        frmResult& result = ResultForm();
        QVERIFY(result.isVisible());
        QCOMPARE(gCurrentCategory, std::int16_t(target));
        QCOMPARE(ControlsOf(result).lblHeading->text(), heading);
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(height));
        QCOMPARE(result.pos(), form.pos() + QPoint(Px(6700), Px(4850)));
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // Only SPIN is locked: a category picked during the spin shows at once,
    // and the spin still ends with its own category.
    void spinLockedAndDirectPickDuringSpin()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        frmMain& form = *main.form;
        int draws = 0;
        const float values[] = {DrawOf(12, 35), 0.0f, 0.0f};
        platform::SetRndFeed([&] { return values[std::min(draws++, 2)]; });
        frmResult& result = ResultForm();
        QString headingDuring;
        int heightDuring = 0;
        bool shownDuring = false;

        RunSpin(form, ControlsOf(form).imgSpin, [&] {
            QTest::mouseClick(ControlsOf(form).imgSpin, Qt::LeftButton);
            QTest::mouseClick(ControlsOf(form).lblSpin, Qt::LeftButton);
            QTest::mouseClick(ControlsOf(form).lblChoose[5], Qt::LeftButton);
            shownDuring = result.isVisible();
            headingDuring = ControlsOf(result).lblHeading->text();
            heightDuring = ControlsOf(result).lblResult->height();
        });
        platform::SetRndFeed({});

        QVERIFY(shownDuring);
        QCOMPARE(headingDuring, QStringLiteral("Heading 5"));
        QCOMPARE(heightDuring, Px(4050));
        // The spin's target, the direct pick's entry, the spin's entry: no second spin drew.
        QCOMPARE(draws, 3);
        QCOMPARE(gSpinTarget, std::int16_t(12));
        QCOMPARE(ControlsOf(result).lblHeading->text(), QStringLiteral("Heading 12"));
        QCOMPARE(ControlsOf(result).lblResult->height(), Px(2250));
        QCOMPARE(LitLamp(form), 12);
    }

    // The start of a spin takes the result window and its tools away.
    void spinStartHidesTheResult()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        fixture::RandomFeed feed({0.0f, DrawOf(2, 35), 0.0f});
        ControlsOf(*main.form).lblChoose_Click(3);
        frmResult& result = ResultForm();
        fixture::OpenBothToolSets(result);
        ControlsOf(result).txtSearch->setText(QStringLiteral("typed"));
        QVERIFY(result.isVisible());
        bool hidden = false, toolsHidden = false, searchEmpty = false;
        int litAtStart = -2;

        RunSpin(*main.form, ControlsOf(*main.form).imgSpin, [&] {
            hidden = !result.isVisible();
            toolsHidden = fixture::ToolsHidden(result);
            searchEmpty = ControlsOf(result).txtSearch->text().isEmpty();
            litAtStart = LitLamp(*main.form);
        });
        QVERIFY(hidden);
        QVERIFY(toolsHidden);
        QVERIFY(searchEmpty);
        QCOMPARE(litAtStart, 0);
        QVERIFY(result.isVisible());
    }

    // A spin neither hides nor shows the About window, nor moves it.
    void aboutWindowStaysAsItIs_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("About showing") << true;
        QTest::newRow("About hidden") << false;
    }
    void aboutWindowStaysAsItIs()
    {
        QFETCH(bool, shown);
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        if (shown)
            ControlsOf(*main.form).Label1_Click();
        const QPoint place = AboutForm().pos();
        fixture::RandomFeed feed({DrawOf(9, 35), 0.0f});
        RunSpin(*main.form, ControlsOf(*main.form).imgSpin);
        QCOMPARE(gCurrentCategory, std::int16_t(9));
        QVERIFY(ResultForm().isVisible());
        QCOMPARE(AboutForm().isVisible(), shown);
        QCOMPARE(AboutForm().pos(), place);
    }

    // Closing the main window inside the spin's event pumping ends the program.
    void closingDuringSpinEndsTheProgram()
    {
        fixture::MainWindow main(fixture::WriteCategoriesAndPictures);
        main.form->show();
        fixture::RandomFeed feed({0.0f, 0.0f});
        int endsDuring = -1;
        RunSpin(*main.form, ControlsOf(*main.form).imgSpin, [&] {
            main.form->close();
            endsDuring = main.recorder.endRequests;
        });
        QCOMPARE(endsDuring, 1);
    }

    // Whatever the presentation manages on the final tick, the spin ends.
    void spinEndFailures_data()
    {
        QTest::addColumn<int>("failure"); // 0 picture missing, 1 data file missing, 2 no entries
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("messages");
        QTest::newRow("picture missing") << 0 << true << false << 0;
        QTest::newRow("data file missing, after a presentation") << 1 << true << true << 1;
        QTest::newRow("data file missing, nothing before") << 1 << false << true << 1;
        QTest::newRow("category without entries") << 2 << true << true << 0;
    }
    void spinEndFailures()
    {
        QFETCH(int, failure);
        QFETCH(bool, earlier);
        QFETCH(int, messages);
        fixture::MainWindow main([](const fixture::AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            app.writeCategory(4, "Nothing here", {});
        });
        main.form->show();
        frmResult& result = ResultForm();
        const int target = failure == 2 ? 4 : 9;
        std::deque<float> draws{DrawOf(target, 35), 0.0f};
        if (earlier)
            draws.push_front(0.0f);
        fixture::RandomFeed feed(draws);
        if (earlier)
            ControlsOf(*main.form).lblChoose_Click(3);
        const QString heading = ControlsOf(result).lblHeading->text();
        if (failure == 0)
            fixture::RemovePicture(fixture::LeftPictureOf(9));
        if (failure == 1)
            QFile::remove(main.app.dataFile(9));

        const SpinRun run = RunSpin(*main.form, ControlsOf(*main.form).imgSpin);
        QCOMPARE(gSpinTarget, std::int16_t(target));
        QCOMPARE(run.finishLit.size(), target);
        QVERIFY(run.finishTimerStoppedAtEnd);
        QVERIFY(!fixture::SpinLocked(*main.form));
        QTEST(result.isVisible(), "shown");
        QCOMPARE(main.recorder.messages.size(), messages);
        // A missing picture stops the presentation after the heading, like a direct pick.
        QCOMPARE(ControlsOf(result).lblHeading->text(), failure == 0 ? QStringLiteral("Heading 9") : heading);
        QCOMPARE(main.recorder.endRequests, 0);
    }
};

QTEST_MAIN(TestSpin)
#include "tst_spin.moc"
