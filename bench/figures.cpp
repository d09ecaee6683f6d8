// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In-process figures on the large collection. Each figure that has a peer in
// bench/compare's table is named there; the others show where time goes.
#include "app/forms.h"
#include "about/frmaboutcontrols.h"
#include "app/frmmaincontrols.h"
#include "bench/largecollection.h"
#include "bench/shown.h"
#include "content/crypt.h"
#include "content/datakey.h"
#include "content/format.h"
#include "content/loader.h"
#include "kit/picturefile.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearch.h"
#include "reports/frmsearchcontrols.h"
#include "reports/report.h"
#include "reports/search.h"
#include "result/frmresult.h"
#include "result/frmresultcontrols.h"
#include "rules/searchpattern.h"
#include "rules/searchresults.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// The category most figures use; every large category has the same shape.
constexpr std::int16_t kProbe = 1;

qint64 probeFileSize() { return QFileInfo(bench::LargeDataFile(kProbe)).size(); }

QByteArray readProbeFile()
{
    auto bytes = Crypt::ReadAllBytes(bench::LargeDataFile(kProbe));
    if (!bytes)
        std::abort();
    return *bytes;
}

void loadCategory(std::int16_t n)
{
    if (!LoadCategoryHeader(n))
        std::abort();
}

// Read a data file, descramble it and count its lines, as the loader does.
// Each round's lines are freed before the next round's are made, as in the
// program, whose heap then hands the same memory out again (bench/main.cpp
// prepares the heap as the program does).
void BM_DescrambleFile(benchmark::State& state)
{
    const QString path = bench::LargeDataFile(kProbe);
    for (auto _ : state) {
        auto lines = Crypt::DescrambleFile(path, DataFileKey);
        benchmark::DoNotOptimize(lines->size());
    }
    state.SetBytesProcessed(state.iterations() * probeFileSize());
}
BENCHMARK(BM_DescrambleFile)->Unit(benchmark::kMillisecond);

// The same file read just after another category's, which is still held, as
// a cache miss of the loader reads it: neither the file's bytes nor the
// memory they go to are then in the processor's caches, as they are when
// one file is read over and over. The peer of what a miss adds to presenting.
void BM_DescrambleFileAfterAnother(benchmark::State& state)
{
    const QString path = bench::LargeDataFile(kProbe);
    const QString other = bench::LargeDataFile(kProbe + 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto held = Crypt::DescrambleFile(other, DataFileKey);
        state.ResumeTiming();
        auto lines = Crypt::DescrambleFile(path, DataFileKey);
        benchmark::DoNotOptimize(lines->size());
        state.PauseTiming();
        lines.reset();
        held.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DescrambleFileAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its peer: the same file read into memory, the least any reader does.
void BM_ReadFile(benchmark::State& state)
{
    const QByteArray path = bench::LargeDataFile(kProbe).toLocal8Bit();
    const auto size = std::size_t(probeFileSize());
    const auto buffer = std::make_unique<char[]>(size); // zeroed: every page mapped
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, buffer.get() + done, size - done);
            if (got <= 0)
                std::abort();
            done += std::size_t(got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(state.iterations() * qint64(size));
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

// Descrambling and cutting a file already in memory: DescrambleFile without the read.
void BM_DescrambleBytes(benchmark::State& state)
{
    const QByteArray file = readProbeFile();
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray copy(file.constData(), file.size()); // unshared, so no copy is timed
        state.ResumeTiming();
        const TextLines lines = Crypt::DescrambleBytes(std::move(copy), DataFileKey);
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_DescrambleBytes)->Unit(benchmark::kMillisecond);

// The XOR alone, and the memory's own speed: the floors under DescrambleFile.
void BM_DescrambleInMemory(benchmark::State& state)
{
    QByteArray bytes = readProbeFile();
    for (auto _ : state) {
        Crypt::ScrambleBytes(bytes.data() + 1, bytes.size() - 1, DataFileKey);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DescrambleInMemory)->Unit(benchmark::kMillisecond);

void BM_MemoryCopy(benchmark::State& state)
{
    const QByteArray bytes = readProbeFile();
    auto target = std::make_unique_for_overwrite<char[]>(std::size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(target.get(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_MemoryCopy)->Unit(benchmark::kMillisecond);

// A cache miss of the loader: DescrambleFile plus the format check.
// The wheel as every start reads it (argument 1: the plain bitmap, 2: its
// twice-size PNG), by the program's reader and by Qt's.
QString wheelFile(std::int64_t scale)
{
    return QCoreApplication::applicationDirPath() +
           (scale == 1 ? QStringLiteral("/images/wheel.bmp") : QStringLiteral("/images/wheel@2x.png"));
}

void BM_ReadWheel(benchmark::State& state)
{
    const QString path = wheelFile(state.range(0));
    for (auto _ : state) {
        const QImage image = ReadPicture(path);
        if (image.isNull())
            std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadWheel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The plain wheel read straight at zoom 0.7, as on a small screen, and by
// Qt's reader then scaled.
void BM_ReadWheelSmaller(benchmark::State& state)
{
    const QString path = wheelFile(1);
    const PictureFit fit = [](QSize own) { return (QSizeF(own) * 0.7).toSize(); };
    for (auto _ : state) {
        const QImage image = ReadPicture(path, fit);
        if (image.isNull())
            std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadWheelSmaller)->Unit(benchmark::kMillisecond);

void BM_ReadWheelSmallerQt(benchmark::State& state)
{
    const QString path = wheelFile(1);
    for (auto _ : state) {
        const QImage whole = QImageReader(path).read();
        const QImage image = whole.scaled((QSizeF(whole.size()) * 0.7).toSize(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        if (image.isNull())
            std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadWheelSmallerQt)->Unit(benchmark::kMillisecond);

void BM_ReadWheelQt(benchmark::State& state)
{
    const QString path = wheelFile(state.range(0));
    for (auto _ : state) {
        const QImage image = QImageReader(path).read();
        if (image.isNull())
            std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadWheelQt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LoadCategoryMiss(benchmark::State& state)
{
    for (auto _ : state) {
        gLoadedCategory = 0;
        loadCategory(kProbe);
    }
    state.SetBytesProcessed(state.iterations() * probeFileSize());
}
BENCHMARK(BM_LoadCategoryMiss)->Unit(benchmark::kMillisecond);

// Matching alone, over every entry line of one loaded category, and the
// same lines through memmem (exact case), the floor of any matcher.
void BM_MatchLines(benchmark::State& state)
{
    loadCategory(kProbe);
    const SearchPattern pattern(QString::fromLatin1(bench::kSearchText));
    qint64 bytes = 0;
    for (qsizetype n = kFirstEntryLine; n < gCategoryLines.size(); ++n)
        bytes += gCategoryLines.bytes(n).size();
    for (auto _ : state) {
        int hits = 0;
        for (qsizetype n = kFirstEntryLine; n < gCategoryLines.size(); ++n)
            hits += pattern.matches(gCategoryLines.bytes(n)) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MatchLines)->Unit(benchmark::kMillisecond);

void BM_MemmemLines(benchmark::State& state)
{
    loadCategory(kProbe);
    const std::size_t needleLength = std::strlen(bench::kSearchText);
    qint64 bytes = 0;
    for (qsizetype n = kFirstEntryLine; n < gCategoryLines.size(); ++n)
        bytes += gCategoryLines.bytes(n).size();
    for (auto _ : state) {
        int hits = 0;
        for (qsizetype n = kFirstEntryLine; n < gCategoryLines.size(); ++n) {
            const QByteArrayView line = gCategoryLines.bytes(n);
            hits += ::memmem(line.data(), std::size_t(line.size()), bench::kSearchText, needleLength) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MemmemLines)->Unit(benchmark::kMillisecond);

// memmem once over the whole run of entry lines (they lie back to back in one
// buffer): what matching costs without a call per line.
void BM_MemmemBuffer(benchmark::State& state)
{
    loadCategory(kProbe);
    const QByteArrayView run = gCategoryLines.run(kFirstEntryLine, gCategoryLines.size() - 1);
    const char* begin = run.data();
    const char* end = run.data() + run.size();
    const std::size_t needleLength = std::strlen(bench::kSearchText);
    for (auto _ : state) {
        int hits = 0;
        for (const char* at = begin;; ++hits) {
            const void* found = ::memmem(at, std::size_t(end - at), bench::kSearchText, needleLength);
            if (!found)
                break;
            at = static_cast<const char*>(found) + needleLength;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * qint64(end - begin));
}
BENCHMARK(BM_MemmemBuffer)->Unit(benchmark::kMillisecond);

// The search command over all 33 categories: load each, match every line,
// fill the results list. Return empties the list between rounds.
void BM_SearchAll(benchmark::State& state)
{
    const QString text = QString::fromLatin1(bench::kSearchText);
    for (auto _ : state) {
        for (const std::int16_t c : ReportWalkOrder)
            SearchCategory(c, text);
        state.PauseTiming();
        benchmark::DoNotOptimize(ControlsOf(SearchForm()).searchLines->rowCount());
        ControlsOf(SearchForm()).cmdCancel_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report of all 33 categories written to Tada.txt, without printing.
void BM_WriteReport(benchmark::State& state)
{
    const QString path = bench::LargeCollectionFolder() + QStringLiteral("/") + QLatin1String(kReportFileName);
    const std::vector<std::int16_t> all(ReportWalkOrder.begin(), ReportWalkOrder.end());
    for (auto _ : state) {
        if (!WriteReport(path, all))
            std::abort();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// A direct pick of a category, until the result window has painted it.
void BM_PresentCached(benchmark::State& state)
{
    loadCategory(kProbe);
    ResultForm().Pick(kProbe);
    bench::ShowAndWait(ResultForm());
    for (auto _ : state) {
        ResultForm().Pick(kProbe);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PresentCached)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same when another category is in the cache, so its file is decoded.
void BM_PresentUncached(benchmark::State& state)
{
    ResultForm().Pick(kProbe);
    bench::ShowAndWait(ResultForm());
    for (auto _ : state) {
        state.PauseTiming();
        loadCategory(kProbe + 1);
        state.ResumeTiming();
        ResultForm().Pick(kProbe);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PresentUncached)->Unit(benchmark::kMillisecond)->UseRealTime();

// The results window given 500,000 hit lines at once, until it is shown.
void BM_ResultsWindow500k(benchmark::State& state)
{
    constexpr int kLines = 500000;
    loadCategory(kProbe);
    SearchResultModel::Batch hits;
    hits.addLine({gCategoryLines.bytes(kHeadingLine), "-"}, {kProbe, 0});
    for (int i = 1; hits.size() < kLines; ++i) {
        const qsizetype n = kFirstEntryLine + i % (gCategoryLines.size() - kFirstEntryLine);
        const QByteArray number = QByteArray::number(n);
        hits.addLine({number, " - ", gCategoryLines.bytes(n)}, {kProbe, std::int16_t(n)});
    }
    frmSearch& results = SearchForm();
    for (auto _ : state) {
        state.PauseTiming();
        ControlsOf(results).cmdCancel_Click();
        QCoreApplication::processEvents();
        SearchResultModel::Batch batch = hits;
        state.ResumeTiming();
        ControlsOf(results).searchLines->append(std::move(batch));
        bench::ShowAndWait(results);
    }
    if (ControlsOf(results).searchLines->rowCount() != kLines)
        state.SkipWithError("the results list lost lines");
}
BENCHMARK(BM_ResultsWindow500k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
