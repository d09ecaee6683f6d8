// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a fortune file for "jestorama-data import-fortune".
#include "check.h"

#include "content/datakey.h"
#include "content/entry.h"
#include "tools/datatool/fortune.h"

#include <QSet>

namespace {

bool hasControl(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return true;
    return false;
}

} // namespace

// The first byte picks the options (adult-only or not), the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    datatool::FortuneOptions options;
    options.heading = QStringLiteral("Imported");
    options.adult = (data[0] & 1) != 0;
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);

    const datatool::FortuneImport import = datatool::ImportFortune(bytes, options);
    (void)datatool::FortuneSummary(import, QStringLiteral("fortunes"));
    const auto& entries = import.source.entries;
    FUZZ_CHECK(import.stats.entries == entries.size());
    if (import.error) {
        FUZZ_CHECK(entries.isEmpty() || entries.size() > datatool::kMaxEntries);
        return 0;
    }

    QSet<QString> seen;
    for (const QString& entry : entries) {
        FUZZ_CHECK(!entry.isEmpty());
        FUZZ_CHECK(!hasControl(entry));
        FUZZ_CHECK(!datatool::FindUnencodable(entry));
        // Adult-only exactly when asked for, with text after the mark.
        FUZZ_CHECK(entry.startsWith(kAdultMark) == options.adult);
        if (options.adult)
            FUZZ_CHECK(entry.size() > 1);
        // At most four display lines.
        FUZZ_CHECK(entry.count(kPartMarker) <= kEntryPartCount - 1);
        FUZZ_CHECK(!seen.contains(entry));
        seen.insert(entry);
    }

    // What the import gives can be packed, and its source reads back the same.
    FUZZ_CHECK(!datatool::PackSource(import.source, DataFileKey).error);
    const auto reread = datatool::ParseSource(datatool::FormatSource(import.source));
    FUZZ_CHECK(!reread.error);
    FUZZ_CHECK(reread.source.entries == entries);
    return 0;
}
