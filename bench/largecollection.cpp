// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/largecollection.h"

#include "content/catalogue.h"
#include "content/datakey.h"
#include "tools/datatool/source.h"
#include "tools/datatool/synth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// Writes the message to stderr and ends the process with status 1; being noreturn, it can stand
// where a return value would otherwise be needed.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(message));
    std::exit(1);
}

// The same categories as bench/compare makes: category N from seed N.
QString makeCollection()
{
    // Static, so the folder and every file written into it last until the process ends, when
    // QTemporaryDir removes them; a second call would reuse the same folder.
    static QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("data")))
        fail(QStringLiteral("cannot make a temporary folder"));
    std::fprintf(stderr, "bench: making the large collection in %s\n", qPrintable(dir.path()));
    for (int n = 1; n <= kCategoryCount; ++n) {
        // Categories 29 and 30 are Generated and have no data file, so of the 35 categories 33
        // files are written; the riddle category counts as stored.
        if (!IsStoredCategory(n))
            continue;
        // The seed is the category number, so category N gets the same synthetic content on every
        // run.
        const auto packed = datatool::PackSource(datatool::SynthesiseSource(datatool::kMaxEntries, std::uint64_t(n)),
                                                 DataFileKey);
        QFile out(dir.path() + QStringLiteral("/data/cat%1.dat").arg(n));
        // A packing error, a failed open or a short write each end the run, naming the file.
        if (packed.error || !out.open(QIODevice::WriteOnly) || out.write(packed.data) != packed.data.size())
            fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    }
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    // The build's images/ is linked rather than copied; the run ends if the link cannot be made.
    if (!QFile::link(images, dir.path() + QStringLiteral("/images")))
        fail(QStringLiteral("cannot link %1").arg(images));
    return dir.path();
}

} // namespace

QString LargeCollectionFolder()
{
    // Worked out once, on the first call; later calls return the same path, so the collection is
    // never made twice in one process.
    static const QString folder = [] {
        const QString given = qEnvironmentVariable("JESTORAMA_BENCH_FOLDER");
        if (given.isEmpty())
            return makeCollection();
        // Only cat1.dat is checked in a given folder; the other data files are not looked at here.
        if (!QFile::exists(given + QStringLiteral("/data/cat1.dat")))
            fail(QStringLiteral("%1 holds no data/cat1.dat").arg(given));
        return given;
    }();
    return folder;
}

QString LargeDataFile(int N)
{
    // N is not checked: 12 gives "<folder>/data/cat12.dat", and 29 gives a path the made
    // collection holds no file for.
    return LargeCollectionFolder() + QStringLiteral("/data/cat%1.dat").arg(N);
}

} // namespace bench
