// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long session against the large synthetic collection (every stored
// category at its 32,763-entry limit): direct picks, arrow steps and searches
// one after another, checking that the live heap settles instead of growing
// with the number of rounds. Under the sanitizers this is also a long run for
// AddressSanitizer and a leak check at exit.
#include "content/catalogue.h"
#include "content/datakey.h"
#include "content/format.h"
#include "content/loader.h"
#include "platform/random.h"
#include "reports/frmsearch.h"
#include "reports/search.h"
#include "support/controls.h"
#include "support/presentfixture.h"
#include "support/reportfixture.h"
#include "tools/datatool/source.h"
#include "tools/datatool/synth.h"

#include <QRandomGenerator>
#include <QtTest>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define JESTORAMA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JESTORAMA_ASAN 1
#endif
#endif
#ifdef JESTORAMA_ASAN
// From the sanitizer runtime (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kRounds = 2000;
constexpr int kWarmUpRounds = 500;
// A leak of a kilobyte per round would pass this bound by the last round.
constexpr std::size_t kAllowedGrowth = 1024 * 1024;

// Bytes the program holds on the heap right now (AddressSanitizer's count
// when it owns the heap: freed blocks wait in its quarantine, so the
// process size would say little).
std::size_t liveHeapBytes()
{
#ifdef JESTORAMA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

void writeLargeCollection(const fixture::AppFolder& app)
{
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (!IsStoredCategory(n))
            continue;
        const auto packed =
            datatool::PackSource(datatool::SynthesiseSource(datatool::kMaxEntries, std::uint64_t(n)), DataFileKey);
        if (packed.error)
            qFatal("cannot pack synthetic category %d", n);
        app.writeRaw(n, packed.data);
    }
    fixture::WritePictures();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void picksStepsAndSearches()
    {
        fixture::MainWindow main(writeLargeCollection);
        QVERIFY(main.recorder.messages.isEmpty());
        QRandomGenerator random(20261212);
        platform::SetRndFeed([&random] { return float(random.bounded(1.0)); });
        frmResult& result = ResultForm();
        const QStringList texts{QStringLiteral("zo"), QStringLiteral("~"), QStringLiteral("<CR>"),
                                QStringLiteral("QUA"), QStringLiteral("no such text at all")};

        std::size_t warm = 0, peak = 0;
        for (int round = 1; round <= kRounds; ++round) {
            // Every category in turn, the generated ones included.
            const int category = 1 + (round * 11) % kCategoryCount;
            ControlsOf(*main.form).lblChoose_Click(category);
            QVERIFY2(result.isVisible(), qPrintable(QStringLiteral("round %1").arg(round)));
            if (IsStoredCategory(category)) {
                QCOMPARE(int(gLoadedCategory), category);
                QCOMPARE(int(gCurrentCount), datatool::kMaxEntries + 4);
                const std::int16_t line = gCurrentLine;
                if (round % 2) {
                    ControlsOf(result).imgForward_Click();
                    QCOMPARE(int(gCurrentLine), line == gCurrentCount ? kFirstEntryLine : line + 1);
                } else {
                    ControlsOf(result).imgBackward_Click();
                    QCOMPARE(int(gCurrentLine), line == kFirstEntryLine ? int(gCurrentCount) : line - 1);
                }
                SearchCategory(std::int16_t(category), texts.at(round % texts.size()));
                // The list starts with the heading line, as the search writes it.
                QCOMPARE(fixture::ResultLines().value(0), gCurrentHeading + QLatin1Char('-'));
                // Return empties the list, which would otherwise grow by design.
                ControlsOf(SearchForm()).cmdCancel_Click();
            }
            QCoreApplication::processEvents();

            const std::size_t live = liveHeapBytes();
            if (round == kWarmUpRounds)
                warm = live;
            if (round >= kWarmUpRounds)
                peak = std::max(peak, live);
            if (round % 250 == 0)
                qInfo("round %d: %zu bytes live on the heap", round, live);
        }
        platform::SetRndFeed({});
        QVERIFY(main.recorder.messages.isEmpty());
        QVERIFY2(peak - warm < kAllowedGrowth,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes after round %2").arg(peak - warm).arg(kWarmUpRounds)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
