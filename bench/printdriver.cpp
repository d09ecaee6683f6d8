// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report's printout as the program prints it, timed, with the event loop
// watched for stalls.
//
// jestorama-bench-print write REPORT
//     writes the report of all 33 categories of the large collection
//     (JESTORAMA_BENCH_FOLDER, or one made for the run) to REPORT.
// jestorama-bench-print print REPORT PDF
//     prints REPORT to PDF on A4 and prints "seconds stall-ms stall-cpu-ms":
//     the seconds from reading the file to the finished PDF, the longest time
//     in between that the event loop did not run, and the most processor
//     time any such stretch took (which, unlike the stall, does not grow when
//     other programs share the processor). With JESTORAMA_BENCH_STRETCHES=ms,
//     every stretch that took at least ms of processor time is listed on
//     stderr with the second it started at.
#include "platform/appinfo.h"
#include "bench/largecollection.h"
#include "bench/shown.h"
#include "reports/printout.h"
#include "reports/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Ticks every millisecond; the longest gap between two ticks is the longest
// the event loop was kept from running.
class StallMeter {
public:
    struct Stalls {
        double wallMs;
        double cpuMs;
    };

    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        clock_.start();
        last_ = 0;
        lastCpu_ = threadCpuNs();
        timer_.start();
    }
    // The longest gaps up to now.
    Stalls stop()
    {
        tick();
        timer_.stop();
        return {double(longest_) / 1e6, double(longestCpu_) / 1e6};
    }

private:
    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    void tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        longest_ = std::max(longest_, now - last_);
        longestCpu_ = std::max(longestCpu_, cpu - lastCpu_);
        if (logFromNs_ > 0 && cpu - lastCpu_ >= logFromNs_)
            std::fprintf(stderr, "stretch at %.3f s: %.3f ms, %.3f ms processor time\n", double(last_) / 1e9,
                         double(now - last_) / 1e6, double(cpu - lastCpu_) / 1e6);
        last_ = now;
        lastCpu_ = cpu;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 lastCpu_ = 0;
    qint64 longest_ = 0;
    qint64 longestCpu_ = 0;
    // JESTORAMA_BENCH_STRETCHES=ms lists on stderr every stretch that took at
    // least that much processor time, to find where the long ones come from.
    qint64 logFromNs_ = qint64(qEnvironmentVariableIntValue("JESTORAMA_BENCH_STRETCHES")) * 1000000;
};

int writeReport(const QString& path)
{
    gAppPath = bench::LargeCollectionFolder();
    return WriteReport(path, std::vector<std::int16_t>(ReportWalkOrder.begin(), ReportWalkOrder.end())) ? 0 : 1;
}

int printReport(const QString& report, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The program prints from a window on screen, with its fonts in use: the
    // selection dialog and the print dialog before the printout have drawn
    // their text, which loads the system's font list.
    QLabel owner(QStringLiteral("Jestorama Report"));
    owner.resize(400, 300);
    bench::ShowAndWait(owner);

    StallMeter stalls;
    bool printed = false;
    QElapsedTimer clock;
    StallMeter::Stalls longest{};
    QTimer::singleShot(0, [&] {
        stalls.start();
        clock.start();
        printed = PrintReportFile(report, printer, &owner);
        longest = stalls.stop();
        QCoreApplication::quit();
    });
    QApplication::exec();
    if (!printed)
        return 1;
    std::printf("%.6f %.3f %.3f\n", double(clock.nsecsElapsed()) / 1e9, longest.wallMs, longest.cpuMs);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::QuietenRaise();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("write"))
        return writeReport(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("print"))
        return printReport(args[2], args[3]);
    std::fputs("usage: jestorama-bench-print write REPORT | print REPORT PDF\n", stderr);
    return 2;
}
