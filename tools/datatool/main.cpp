// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// jestorama-data: packs, unpacks, lints, imports and synthesises category data files.
#include "tools/datatool/cli.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return datatool::kExitFailure;
    const int status = datatool::RunDataTool(app.arguments().mid(1), out, err);
    // A full disk or a closed pipe must not pass for success.
    if (!out.flush() && status == datatool::kExitOk) {
        err.write("jestorama-data: cannot write to standard output\n");
        return datatool::kExitFailure;
    }
    err.flush();
    return status;
}
