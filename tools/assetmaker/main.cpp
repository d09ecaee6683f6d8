// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// jestorama-assetmaker OUTPUT_DIR: draws the pictures into OUTPUT_DIR/images
// and renders the operator manual into OUTPUT_DIR.
#include "tools/assetmaker/assetmaker.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer lists its fonts in hash order: a fixed seed gives the
    // same order, and so the same bytes, on every run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: jestorama-assetmaker OUTPUT_DIR\n");
        return 2;
    }
    const QStringList problems = MakeAssets(args.at(1));
    for (const QString& problem : problems)
        std::fprintf(stderr, "jestorama-assetmaker: %s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}
