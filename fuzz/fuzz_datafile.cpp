// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A data file of any bytes, through DescrambleFile and the category loader.
//
// The lead byte is never read by the program, so the target uses two of its
// bits. Bit 0 set: the rest of the input is a plain body that the target
// scrambles first (the fuzzer can then reach files that pass the key test);
// clear: the input is written as it is. Bits 1 to 3 all set (an eighth of
// the inputs, as these files are large): the body is padded in its middle so
// that the fuzzed bytes after the padding straddle the end of the reader's
// first piece, where a CR and its LF may fall apart.
#include "check.h"

#include "content/crypt.h"
#include "content/datakey.h"
#include "content/entry.h"
#include "content/format.h"
#include "content/loader.h"
#include "platform/appinfo.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QStringList>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Where the reader's first piece of a file ends (file offset).
constexpr qsizetype kFirstPieceEnd = 256 * 1024;
constexpr std::int16_t kGoodCategory = 1;
constexpr std::int16_t kFuzzedCategory = 7;
const QString kCorruption = QStringLiteral("Oops! Data file corruption in file /data/cat7.dat");

// The program folder (gAppPath) with the good category, and the recorded
// messages, for the whole run.
struct ProgramFolder {
    fixture::AppFolder app;
    fixture::PlatformRecorder recorder;
    QString fuzzedFile = AppFilePath(DataFileName(kFuzzedCategory));

    ProgramFolder() { app.writeCategory(kGoodCategory, "Good", {"first", "second"}); }
};

// The good category's lines, untouched by a failed load of another.
bool goodCategoryCached()
{
    return gCategoryLines.size() == 7 && gCategoryLines.bytes(1) == "Good" && gCategoryLines.bytes(6) == "second";
}

// The header rules written out again on plain strings, independently of
// FindFormatProblem: what the loader must accept, and nothing else.
std::optional<int> plainNumber(std::string_view text, int highest)
{
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > highest)
        return std::nullopt;
    return value;
}

bool acceptable(const std::vector<std::string>& lines)
{
    if (lines.size() < 5 || lines[0] != DataFileKey)
        return false;
    const auto count = plainNumber(lines[2], 32767);
    if (!count || *count < 4 || std::size_t(*count) > lines.size() - 1)
        return false;
    return plainNumber(lines[3], 67) && plainNumber(lines[4], 67);
}

// The body's lines as the format defines them, cut by a plain loop. Left out
// of the coverage feedback: it is the yardstick, not the code under test, and
// its byte loop over a padded file would cost more than the reader.
__attribute__((no_sanitize("coverage"))) std::vector<std::string> referenceLines(const QByteArray& file)
{
    std::vector<std::string> lines;
    if (file.size() < 2)
        return lines;
    QByteArray body = file.mid(1);
    Crypt::ScrambleBytes(body, DataFileKey);
    std::string current;
    for (qsizetype j = 0; j < body.size(); ++j) {
        if (body[j] == '\r' && j + 1 < body.size() && body[j + 1] == '\n') {
            lines.push_back(current);
            current.clear();
            ++j;
        } else {
            current += body[j];
        }
    }
    // Bytes after the last pair form one more line; a final pair starts none.
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ProgramFolder folder;

    QByteArray file = fuzz::Bytes(data, size);
    if (file.size() >= 3 && (file[0] & 0x0E) == 0x0E) {
        // Body byte i is file byte i + 1; the byte after the lead says how far
        // past the padding the piece ends.
        QByteArray body = file.mid(2);
        const qsizetype half = body.size() / 2;
        const qsizetype into = std::uint8_t(file[1]) % std::max<qsizetype>(1, body.size() - half);
        const qsizetype padding = kFirstPieceEnd - 1 - half - into;
        if (padding > 0)
            body.insert(half, QByteArray(padding, 'x'));
        file = file.left(1) + body;
    }
    if (file.size() >= 2 && (file[0] & 1)) {
        QByteArray body = file.mid(1);
        Crypt::ScrambleBytes(body, DataFileKey);
        file = file.left(1) + body;
    }
    FUZZ_CHECK(fixture::WriteBytes(folder.fuzzedFile, file));

    // The reader agrees with the reference cut, from disk and from memory.
    const auto fromDisk = Crypt::DescrambleFile(folder.fuzzedFile, DataFileKey);
    FUZZ_CHECK(fromDisk.has_value());
    const TextLines fromMemory = Crypt::DescrambleBytes(file, DataFileKey);
    const std::vector<std::string> expected = referenceLines(file);
    FUZZ_CHECK(fromDisk->size() == qsizetype(expected.size()));
    FUZZ_CHECK(fromMemory.size() == qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QByteArrayView want(expected[i].data(), qsizetype(expected[i].size()));
        FUZZ_CHECK(fromDisk->bytes(qsizetype(i)) == want);
        FUZZ_CHECK(fromMemory.bytes(qsizetype(i)) == want);
        if (want.size() < 4096)
            FUZZ_CHECK(fromMemory.text(qsizetype(i)).size() == want.size());
    }
    const bool accept = acceptable(expected);
    FUZZ_CHECK(accept == !FindFormatProblem(fromMemory, DataFileKey).has_value());

    // The cache holds a good category when the fuzzed one is asked for.
    gLoadedCategory = 0;
    gCategoryLines = TextLines();
    QString heading;
    std::int16_t count = -1, left = -1, right = -1;
    LoadCategory(kGoodCategory, heading, count, left, right);
    FUZZ_CHECK(heading == QLatin1String("Good") && count == 6 && gLoadedCategory == kGoodCategory);
    QStringList& messages = folder.recorder.messages;
    int& endRequests = folder.recorder.endRequests;
    messages.clear();
    endRequests = 0;

    heading = QStringLiteral("unchanged");
    count = left = right = -1;
    LoadCategory(kFuzzedCategory, heading, count, left, right);
    if (!accept) {
        // Damaged: one message, the program asked to end, nothing cached.
        FUZZ_CHECK(endRequests == 1);
        FUZZ_CHECK(messages == QStringList{kCorruption});
        FUZZ_CHECK(heading.isEmpty());
        FUZZ_CHECK(gLoadedCategory == kGoodCategory);
        FUZZ_CHECK(goodCategoryCached());
        FUZZ_CHECK(count == -1 && left == -1 && right == -1);
        return 0;
    }
    FUZZ_CHECK(endRequests == 0 && messages.isEmpty());
    if (expected[1].empty()) {
        // Unavailable: the previous category stays cached, outputs untouched.
        FUZZ_CHECK(heading.isEmpty());
        FUZZ_CHECK(gLoadedCategory == kGoodCategory);
        FUZZ_CHECK(goodCategoryCached());
        FUZZ_CHECK(count == -1 && left == -1 && right == -1);
        return 0;
    }
    FUZZ_CHECK(gLoadedCategory == kFuzzedCategory);
    FUZZ_CHECK(count >= 4 && count < gCategoryLines.size());
    FUZZ_CHECK(left >= 0 && left <= 67 && right >= 0 && right <= 67);
    // Every entry line can be read and shown in either mode.
    for (std::int16_t line = kFirstEntryLine; line <= count; ++line) {
        const QString entry = gCategoryLines.text(line);
        SplitEntry(StripAdultMark(entry));
        (void)JoinEntryParts();
    }
    // Served from the cache once loaded, even with the file gone.
    FUZZ_CHECK(QFile::remove(folder.fuzzedFile));
    QString again;
    std::int16_t count2 = -1, left2 = -1, right2 = -1;
    LoadCategory(kFuzzedCategory, again, count2, left2, right2);
    FUZZ_CHECK(again == heading && count2 == count && left2 == left && right2 == right);
    FUZZ_CHECK(messages.isEmpty() && endRequests == 0);
    return 0;
}
