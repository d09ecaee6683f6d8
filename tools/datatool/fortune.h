// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning a fortune-format file (entries separated by lines holding only "%")
// into a collection source.
#include "tools/datatool/source.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace datatool {

struct FortuneOptions {
    QString heading;
    int leftPicture = 4; // the fortune cookie pair of the picture table
    int rightPicture = 5;
    bool adult = false;  // mark every imported entry adult-only
};

// What the import changed, for the summary.
struct FortuneStats {
    bool utf8 = true;  // false: read as Windows-1252
    bool bom = false;
    bool crlf = false;
    int entries = 0;
    int emptyDropped = 0;
    int duplicatesDropped = 0;
    int unencodableDropped = 0;
    int folded = 0;          // entries of more than four lines
    int overstrikes = 0;
    int controlsRemoved = 0;
    int tabs = 0;
    int linesTrimmed = 0;
    int blankLinesDropped = 0;
    int tildesKept = 0;      // entries starting with "~" kept as text
};

struct FortuneImport {
    CollectionSource source;
    FortuneStats stats;
    QStringList notes;            // "line N: ..." for single entries
    std::optional<QString> error; // no entries left, or too many
};

// A leading "~" would make an imported entry adult-only; it is kept as text
// behind this no-break space instead (Windows-1252 0xA0, shown as a blank).
inline constexpr QChar kTildeGuard(u'\u00A0');

FortuneImport ImportFortune(const QByteArray& bytes, const FortuneOptions& options);

// The summary lines for standard error, the first naming the file.
QStringList FortuneSummary(const FortuneImport& import, const QString& fileName);

} // namespace datatool
