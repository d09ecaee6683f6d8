// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arguments.h"

#include "platform/replaceable.h"

#include <QStringList>

namespace platform {
namespace {

struct CommandLineSource {
    using Signature = QString();
};

QStringList& keptArguments()
{
    // A function-local static exists on first use, whatever order global objects are built in.
    static QStringList arguments;
    return arguments;
}

} // namespace

void KeepArguments(int argc, const char* const argv[])
{
    QStringList& kept = keptArguments();
    // Cleared first, so a second call replaces the kept words instead of adding to them.
    kept.clear();
    // Starts at 1, leaving out argv[0], the program's own name.
    for (int i = 1; i < argc; ++i)
        kept.append(QString::fromLocal8Bit(argv[i]));
}

QString CommandLineText()
{
    // A function set through SetCommandLineText takes precedence over the kept arguments; an empty
    // one falls through to them.
    if (Replacement<CommandLineSource>())
        return Replacement<CommandLineSource>()();
    return keptArguments().join(QLatin1Char(' '));
}

void SetCommandLineText(std::function<QString()> source) { Replacement<CommandLineSource>() = std::move(source); }

} // namespace platform
