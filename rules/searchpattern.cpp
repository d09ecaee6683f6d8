// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/searchpattern.h"

#include "content/codepage.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Every byte whose upper case is letter, twice over when there is only one;
// empty when more than two bytes share that upper case.
std::vector<std::uint8_t> foldingTo(std::uint8_t letter)
{
    const auto& upper = Cp1252UpperTable();
    std::vector<std::uint8_t> bytes;
    for (int b = 0; b < 256; ++b)
        if (upper[std::size_t(b)] == letter)
            bytes.push_back(std::uint8_t(b));
    if (bytes.size() == 1)
        bytes.push_back(bytes.front());
    if (bytes.size() > 2)
        bytes.clear();
    return bytes;
}

} // namespace

SearchPattern::SearchPattern(QStringView text)
{
    const std::optional<QByteArray> encoded = EncodeCp1252(text);
    if (!encoded)
        return;
    const auto& upper = Cp1252UpperTable();
    std::string needle(std::size_t(encoded->size()), '\0');
    std::transform(encoded->begin(), encoded->end(), needle.begin(),
                   [&](char c) { return char(upper[static_cast<unsigned char>(c)]); });
    needle_ = std::move(needle);
    if (!needle_->empty()) {
        first_ = foldingTo(std::uint8_t(needle_->front()));
        last_ = foldingTo(std::uint8_t(needle_->back()));
    }
}

bool SearchPattern::searchesJoinedLines() const
{
    if (!needle_ || needle_->empty())
        return false;
    const auto& upper = Cp1252UpperTable();
    return needle_->find(char(upper['\r'])) == std::string::npos &&
           needle_->find(char(upper['\n'])) == std::string::npos;
}

// The bytes between the first and the last, which the candidate search has
// already compared.
bool SearchPattern::confirm(const char* at) const
{
    const auto& upper = Cp1252UpperTable();
    const std::size_t last = needle_->size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        if (upper[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>((*needle_)[i]))
            return false;
    return true;
}

qsizetype SearchPattern::find(QByteArrayView bytes, qsizetype from) const
{
    if (!needle_)
        return -1;
    const qsizetype length = qsizetype(needle_->size());
    if (from < 0 || from > bytes.size() - length)
        return -1;
    if (length == 0)
        return from;
    const char* const data = bytes.data();
    const qsizetype lastStart = bytes.size() - length; // the last place an occurrence can begin
    qsizetype at = from;
#if defined(__SSE2__)
    // Sixteen places at a time: a place is a candidate when its first and
    // last bytes fold to the needle's; the bytes between are compared after.
    if (!first_.empty() && !last_.empty()) {
        const __m128i first0 = _mm_set1_epi8(char(first_[0])), first1 = _mm_set1_epi8(char(first_[1]));
        const __m128i last0 = _mm_set1_epi8(char(last_[0])), last1 = _mm_set1_epi8(char(last_[1]));
        for (; at + 15 <= lastStart; at += 16) {
            const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + length - 1));
            const __m128i headHits = _mm_or_si128(_mm_cmpeq_epi8(heads, first0), _mm_cmpeq_epi8(heads, first1));
            const __m128i tailHits = _mm_or_si128(_mm_cmpeq_epi8(tails, last0), _mm_cmpeq_epi8(tails, last1));
            for (auto mask = unsigned(_mm_movemask_epi8(_mm_and_si128(headHits, tailHits))); mask != 0;
                 mask &= mask - 1) {
                const qsizetype place = at + std::countr_zero(mask);
                if (confirm(data + place))
                    return place;
            }
        }
    }
#endif
    const auto& upper = Cp1252UpperTable();
    const auto head = static_cast<unsigned char>(needle_->front());
    const auto tail = static_cast<unsigned char>(needle_->back());
    for (; at <= lastStart; ++at) {
        if (upper[static_cast<unsigned char>(data[at])] == head &&
            upper[static_cast<unsigned char>(data[at + length - 1])] == tail && confirm(data + at))
            return at;
    }
    return -1;
}

bool SearchPattern::matches(QByteArrayView line) const { return find(line) >= 0; }
