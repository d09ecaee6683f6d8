// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/datatool/synth.h"

#include "content/entry.h"

#include <QSet>
#include <array>

namespace datatool {
namespace {

// splitmix64: tiny, and its output is fixed by its arithmetic alone, unlike
// the standard distributions, whose results differ between libraries.
class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

constexpr std::array<const char16_t*, 32> kSyllables{
    u"ba", u"ko", u"ri", u"zum", u"tel", u"qua", u"no", u"fi", u"lop", u"dra", u"mi",
    u"sen", u"vu", u"ga", u"pe", u"tor", u"lin", u"ex", u"ju", u"wa", u"ple", u"so",
    u"gri", u"da", u"mo", u"ki", u"ster", u"bo", u"che", u"ré", u"zö", u"ña",
};
constexpr std::array<char16_t, 4> kEndings{u'.', u'!', u'?', u'.'};
// Longest word (4 syllables of at most 4 characters) plus the widest separator.
constexpr int kLongestStep = 4 * 4 + 4;
// So an entry cut short by the maximum is still long enough.
static_assert(kSynthMaxLength - kLongestStep - 1 >= kSynthMinLength);

QString word(Generator& rng)
{
    QString w;
    const int syllables = 1 + rng.below(4);
    for (int i = 0; i < syllables; ++i)
        w += QString::fromUtf16(kSyllables[std::size_t(rng.below(int(kSyllables.size())))]);
    return w;
}

QString entry(Generator& rng)
{
    const int target = kSynthMinLength + rng.below(kSynthMaxLength - kSynthMinLength + 1);
    QString text;
    if (rng.below(10) == 0)
        text += kAdultMark;
    int markers = 0;
    bool first = true;
    // Stop at the target length, or before a word that would pass the maximum;
    // the latter only happens well beyond the minimum.
    while (int(text.size()) + 1 < target) {
        QString next = word(rng);
        QString separator;
        if (first) {
            next[0] = next[0].toUpper();
        } else if (markers < kEntryPartCount - 1 && rng.below(12) == 0) {
            separator = kPartMarker;
            ++markers;
        } else {
            separator = QStringLiteral(" ");
        }
        if (text.size() + separator.size() + next.size() + 1 > kSynthMaxLength)
            break;
        text += separator + next;
        first = false;
    }
    text += kEndings[std::size_t(rng.below(int(kEndings.size())))];
    return text;
}

} // namespace

QStringList SynthesiseEntries(int count, std::uint64_t seed)
{
    Generator rng(seed);
    QStringList entries;
    QSet<QString> seen;
    entries.reserve(count);
    while (entries.size() < count) {
        QString e = entry(rng);
        if (seen.contains(e))
            continue;
        seen.insert(e);
        entries.append(std::move(e));
    }
    return entries;
}

CollectionSource SynthesiseSource(int count, std::uint64_t seed)
{
    CollectionSource source;
    source.heading = QStringLiteral("Synthetic %1 (seed %2)").arg(count).arg(seed);
    source.leftPicture = 0;
    source.rightPicture = 1;
    source.entries = SynthesiseEntries(count, seed);
    return source;
}

QByteArray EntriesAsText(const QStringList& entries)
{
    QByteArray out;
    for (const QString& e : entries)
        out += e.toUtf8() + '\n';
    return out;
}

} // namespace datatool
