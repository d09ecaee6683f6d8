// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any search text against any stored line: SearchPattern, and the results
// list that keeps the hit lines.
//
// The first input byte gives the length of the search text (UTF-8, as typed);
// the bytes after it are the stored line (Windows-1252).
#include "check.h"

#include "content/codepage.h"
#include "rules/searchpattern.h"
#include "rules/searchresults.h"

namespace {

// Upper case one character the way the search must: the Unicode upper case
// where that is itself a Windows-1252 character, else the character as it is.
QString folded(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const QString upper = QString(c).toUpper();
        out += upper.size() == 1 && EncodeCp1252(upper) ? upper : QString(c);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t textBytes = std::min<std::size_t>(data[0], size - 1);
    const QString text = QString::fromUtf8(fuzz::Bytes(data + 1, textBytes));
    const QByteArray line = fuzz::Bytes(data + 1 + textBytes, size - 1 - textBytes);
    if (text.isEmpty())
        return 0; // the dialog never searches for the empty text

    const SearchPattern pattern(text);
    const bool match = pattern.matches(line);
    // A text Windows-1252 cannot hold matches no stored line.
    const bool expected = EncodeCp1252(text) && folded(DecodeCp1252(line)).contains(folded(text));
    FUZZ_CHECK(match == expected);
    // The pattern is reused for many lines: asking again gives the same.
    FUZZ_CHECK(pattern.matches(line) == match);
    FUZZ_CHECK(!pattern.matches(QByteArrayView(line).first(line.size() / 2)) || expected);

    // A hit line goes into the list and comes back unchanged.
    SearchResultModel model;
    SearchResultModel::Batch batch;
    batch.addLine({"5", " - ", line}, {1, 5});
    batch.addLine({line}, {1, 0});
    model.append(std::move(batch));
    FUZZ_CHECK(model.rowCount() == 2);
    FUZZ_CHECK(model.bytes(0) == QByteArray("5 - ") + line);
    FUZZ_CHECK(model.bytes(1) == line);
    FUZZ_CHECK(model.source(0).line == 5 && model.source(1).line == 0);
    FUZZ_CHECK(model.text(1) == DecodeCp1252(line));
    return 0;
}
