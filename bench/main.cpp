// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-process figures run inside the program's own windows: the main
// window is loaded from the large collection and shown, as after start-up.
#include "app/frmmain.h"
#include "bench/largecollection.h"
#include "bench/shown.h"
#include "platform/heap.h"
#include "platform/programfolder.h"
#include "platform/services.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    platform::PrepareHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::QuietenRaise();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // A message or an ending would mean a broken collection: the figures would be wrong.
    platform::SetMessageHandler([](const QString& text) {
        std::fprintf(stderr, "bench: the program said: %s\n", qPrintable(text));
        std::exit(1);
    });
    platform::SetEndHandler([](int) {
        std::fputs("bench: the program ended itself\n", stderr);
        std::exit(1);
    });
    const QString folder = bench::LargeCollectionFolder();
    platform::SetProgramFolder([folder] { return folder; });

    frmMain main;
    main.Form_Load();
    bench::ShowAndWait(main);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
