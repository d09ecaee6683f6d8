// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a collection source (pack) and as a data file (unpack), the two
// directions of the jestorama-data tool.
#include "check.h"

#include "content/crypt.h"
#include "content/datakey.h"
#include "content/format.h"
#include "tools/datatool/check.h"
#include "tools/datatool/source.h"

namespace {

// The same file for the program: header numbers may be spelt differently
// ("07" packs again as "7"), every other line is byte for byte the same.
bool sameLines(const TextLines& a, const TextLines& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool number = i >= kCountLine && i <= kRightPictureLine;
        if (number ? ParseHeaderNumber(a.bytes(i)) != ParseHeaderNumber(b.bytes(i)) : a.bytes(i) != b.bytes(i))
            return false;
    }
    return true;
}

bool encodable(const datatool::CollectionSource& source)
{
    if (datatool::FindUnencodable(source.heading))
        return false;
    for (const QString& entry : source.entries)
        if (datatool::FindUnencodable(entry))
            return false;
    return true;
}

void asSource(const QByteArray& bytes)
{
    const datatool::ParsedSource parsed = datatool::ParseSource(bytes);
    if (parsed.error) {
        FUZZ_CHECK(!parsed.error->message.isEmpty());
        return;
    }
    // Strict reading: writing it back gives the same bytes.
    FUZZ_CHECK(datatool::FormatSource(parsed.source) == bytes);
    const auto& source = parsed.source;
    FUZZ_CHECK(source.leftPicture >= 0 && source.leftPicture <= 67);
    FUZZ_CHECK(source.rightPicture >= 0 && source.rightPicture <= 67);

    const datatool::PackResult packed = datatool::PackSource(source, DataFileKey);
    const bool packable = !source.heading.isEmpty() && !source.entries.isEmpty() &&
                          source.entries.size() <= datatool::kMaxEntries && encodable(source);
    FUZZ_CHECK(packable == !packed.error.has_value());
    if (!packable)
        return;
    // A packed file is one the program loads, and it unpacks to the source.
    const TextLines lines = Crypt::DescrambleBytes(packed.data, DataFileKey);
    FUZZ_CHECK(!FindFormatProblem(lines, DataFileKey));
    FUZZ_CHECK(*ParseHeaderNumber(lines.bytes(kCountLine)) == source.entries.size() + 4);
    const datatool::UnpackResult unpacked = datatool::UnpackDataFile(packed.data, DataFileKey);
    FUZZ_CHECK(!unpacked.error);
    FUZZ_CHECK(unpacked.source == source);
}

void asDataFile(const QByteArray& file)
{
    (void)datatool::CheckDataFile(file, DataFileKey);
    const datatool::UnpackResult unpacked = datatool::UnpackDataFile(file, DataFileKey);
    if (unpacked.error)
        return;
    const auto& source = unpacked.source;
    // The source text reads back as the same source.
    const datatool::ParsedSource reread = datatool::ParseSource(datatool::FormatSource(source));
    FUZZ_CHECK(!reread.error);
    FUZZ_CHECK(reread.source == source);
    if (source.heading.isEmpty() || source.entries.isEmpty())
        return;
    // Packing it again gives the same lines.
    const datatool::PackResult packed = datatool::PackSource(source, DataFileKey);
    FUZZ_CHECK(!packed.error);
    FUZZ_CHECK(sameLines(Crypt::DescrambleBytes(packed.data, DataFileKey), Crypt::DescrambleBytes(file, DataFileKey)));
}

} // namespace

// The lead byte's lowest bit chooses: odd, a source; even, a data file whose
// body the target scrambles first, so the fuzzer works on plain lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (bytes[0] & 1) {
        asSource(bytes.mid(1));
    } else {
        QByteArray body = bytes.mid(1);
        Crypt::ScrambleBytes(body, DataFileKey);
        asDataFile(bytes.left(1) + body);
    }
    return 0;
}
