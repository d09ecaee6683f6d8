// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any argument text through SplitCommandLine and the switches.
#include "check.h"

#include "rules/commandline.h"

#include <QRegularExpression>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));

    Switches switches;
    switches.fill(QStringLiteral("left over"));
    const std::int16_t count = SplitCommandLine(switches, text);

    // The first ten words between blanks and tabs, nothing else.
    static const QRegularExpression separators(QStringLiteral("[ \\t]+"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    FUZZ_CHECK(count == std::min<qsizetype>(words.size(), kMaxSwitches));
    FUZZ_CHECK(switches[0].isEmpty());
    for (int i = 1; i <= kMaxSwitches; ++i) {
        if (i <= count)
            FUZZ_CHECK(switches[std::size_t(i)] == words.at(i - 1));
        else
            FUZZ_CHECK(switches[std::size_t(i)].isEmpty());
    }
    return 0;
}
