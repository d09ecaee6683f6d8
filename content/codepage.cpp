// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/codepage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// 0x80 to 0x9F; the five unassigned bytes map to the C1 controls of the same
// value, as Windows itself converts them, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t toUnicode(std::uint8_t b)
{
    return (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
}

int toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return int(0x80 + i);
    return -1;
}

std::array<std::uint8_t, 256> makeUpperTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const QString upper = QString(QChar(toUnicode(std::uint8_t(b)))).toUpper();
        const int mapped = upper.size() == 1 ? toByte(upper.at(0).unicode()) : -1;
        table[std::size_t(b)] = std::uint8_t(mapped >= 0 ? mapped : b);
    }
    return table;
}


// The UTF-8 form of every Windows-1252 byte (one to three bytes), so stored
// lines are converted without a QString per line.
struct Utf8Form {
    char bytes[3];
    std::uint8_t length;
};

const std::array<Utf8Form, 256>& utf8OfCp1252()
{
    static const auto table = [] {
        std::array<Utf8Form, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QByteArray utf8 = DecodeCp1252(QByteArrayView(&byte, 1)).toUtf8();
            Utf8Form& form = t[std::size_t(b)];
            std::memcpy(form.bytes, utf8.constData(), std::size_t(utf8.size()));
            form.length = std::uint8_t(utf8.size());
        }
        return t;
    }();
    return table;
}

// Stored bytes [in, in + size) in UTF-8 at out, which has room for three
// bytes per stored byte; returns the end of what was written.
char* toUtf8Scalar(const char* in, std::size_t size, char* out)
{
    const auto& table = utf8OfCp1252();
    for (std::size_t i = 0; i < size; ++i) {
        const Utf8Form& form = table[static_cast<unsigned char>(in[i])];
        std::memcpy(out, form.bytes, sizeof form.bytes);
        out += form.length;
    }
    return out;
}

#if defined(__SSE2__)
// For each pattern of non-plain bytes among 8, the shuffle that takes a
// plain byte once and any other as its two UTF-8 bytes from the pairs
// (lead, trail) that _mm_unpacklo_epi8 makes, and the output's length.
struct Expansion {
    alignas(16) std::array<std::uint8_t, 16> shuffle;
    int length;
};

constexpr std::array<Expansion, 256> makeExpansions()
{
    std::array<Expansion, 256> table{};
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        Expansion& e = table[pattern];
        int n = 0;
        for (int k = 0; k < 8; ++k) {
            e.shuffle[std::size_t(n++)] = std::uint8_t(2 * k);
            if (pattern & (1u << k))
                e.shuffle[std::size_t(n++)] = std::uint8_t(2 * k + 1);
        }
        for (int k = n; k < 16; ++k)
            e.shuffle[std::size_t(k)] = 0x80; // zero: written, then overwritten
        e.length = n;
    }
    return table;
}
constexpr std::array<Expansion, 256> kExpansions = makeExpansions();

// 16 bytes at a time: plain blocks are stored as they are; blocks whose other
// bytes all lie in A0..FF (where Windows-1252 is Latin-1, two UTF-8 bytes
// each) are widened in registers; the rest go through the table. A block
// writes at most 32 bytes, and 16 stored bytes have room for 48.
__attribute__((target("ssse3"))) char* toUtf8Ssse3(const char* in, std::size_t size, char* out)
{
    const __m128i below0xA0 = _mm_set1_epi8(char(0xA0));
    const __m128i low6 = _mm_set1_epi8(0x3F);
    const __m128i trailMark = _mm_set1_epi8(char(0x80));
    const __m128i leadMark = _mm_set1_epi8(char(0xC0));
    const __m128i low2 = _mm_set1_epi8(0x03);
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const unsigned high = unsigned(_mm_movemask_epi8(v));
        if (high == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
            out += 16;
            continue;
        }
        // 80..9F are below A0 as signed bytes; plain bytes are not.
        if (_mm_movemask_epi8(_mm_cmplt_epi8(v, below0xA0)) != 0) {
            out = toUtf8Scalar(in + i, 16, out);
            continue;
        }
        const __m128i isHigh = _mm_cmplt_epi8(v, _mm_setzero_si128());
        const __m128i lead = _mm_or_si128(leadMark, _mm_and_si128(_mm_srli_epi16(v, 6), low2));
        const __m128i first = _mm_or_si128(_mm_and_si128(isHigh, lead), _mm_andnot_si128(isHigh, v));
        const __m128i trail = _mm_or_si128(trailMark, _mm_and_si128(v, low6));
        const Expansion& lo = kExpansions[high & 0xFF];
        const Expansion& hi = kExpansions[high >> 8];
        const __m128i pairsLo = _mm_unpacklo_epi8(first, trail);
        const __m128i pairsHi = _mm_unpackhi_epi8(first, trail);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(pairsLo, _mm_load_si128(reinterpret_cast<const __m128i*>(lo.shuffle.data()))));
        out += lo.length;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(pairsHi, _mm_load_si128(reinterpret_cast<const __m128i*>(hi.shuffle.data()))));
        out += hi.length;
    }
    if (i == size)
        return out;
    // The last few bytes (most of a short line) as one block padded with
    // zeros, which come out as one byte each at the end.
    const std::size_t rest = size - i;
    char block[16] = {};
    std::memcpy(block, in + i, rest);
    char converted[48];
    const std::size_t produced = std::size_t(toUtf8Ssse3(block, 16, converted) - converted) - (16 - rest);
    std::memcpy(out, converted, produced);
    return out + produced;
}

// 32 stored bytes at a time, widened to one 16-bit lane each: a plain byte
// keeps its lane's low byte, a byte of A0..FF fills both with its two UTF-8
// bytes, and one compress packs the bytes kept. A run of 64 plain bytes is
// stored as it is; 32 bytes holding one of 80..9F go through the table. The
// last bytes are loaded and stored under masks, so nothing is read or
// written past either end.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__) // clang has no such warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw,avx512vbmi2,bmi2"))) char* toUtf8Avx512(const char* in, std::size_t size,
                                                                                char* out)
{
    const __m512i high = _mm512_set1_epi16(0x80);
    const __m512i low6 = _mm512_set1_epi16(0x3F);
    const __m512i marks = _mm512_set1_epi16(short(0x80C0)); // trail mark high, lead mark low
    constexpr std::uint64_t kLowBytes = 0x5555555555555555ull;
    constexpr std::uint64_t kHighBytes = 0xAAAAAAAAAAAAAAAAull;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t n = std::min<std::size_t>(32, size - i);
        if (n == 32 && i + 64 <= size) {
            const __m512i v = _mm512_loadu_si512(in + i);
            if (_mm512_movepi8_mask(v) == 0) {
                _mm512_storeu_si512(out, v);
                out += 64;
                i += 64;
                continue;
            }
        }
        const __mmask32 take = n == 32 ? ~__mmask32(0) : __mmask32((1u << n) - 1);
        const __m256i bytes = _mm512_castsi512_si256(_mm512_maskz_loadu_epi8(__mmask64(take), in + i));
        const __m512i w = _mm512_cvtepu8_epi16(bytes);
        const __mmask32 wide = _mm512_cmpge_epu16_mask(w, high);
        if (_mm512_mask_cmplt_epu16_mask(wide, w, _mm512_set1_epi16(0xA0)) != 0) {
            out = toUtf8Scalar(in + i, n, out);
            i += n;
            continue;
        }
        // lead = C0 | b >> 6 in the low byte, trail = 80 | b & 3F in the high byte.
        const __m512i lead = _mm512_srli_epi16(w, 6);
        const __m512i trail = _mm512_slli_epi16(_mm512_and_si512(w, low6), 8);
        const __m512i pair = _mm512_or_si512(_mm512_or_si512(lead, trail), marks);
        const __m512i lanes = _mm512_mask_mov_epi16(w, wide, pair);
        const std::uint64_t kept = _pdep_u64(take, kLowBytes) | _pdep_u64(wide, kHighBytes);
        const __m512i packed = _mm512_maskz_compress_epi8(kept, lanes);
        const int produced = std::popcount(kept);
        _mm512_mask_storeu_epi8(out, produced == 64 ? ~__mmask64(0) : (__mmask64(1) << produced) - 1, packed);
        out += produced;
        i += n;
    }
    return out;
}
#pragma GCC diagnostic pop
#endif

} // namespace

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(std::uint8_t(bytes[i])));
    return text;
}

bool HasCp1252Byte(char16_t c) { return toByte(c) >= 0; }

bool IsUnassignedCp1252(std::uint8_t b) { return b >= 0x80 && b < 0xA0 && toUnicode(b) == b; }

std::optional<QByteArray> EncodeCp1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = toByte(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        bytes[i] = char(b);
    }
    return bytes;
}

const std::array<std::uint8_t, 256>& Cp1252UpperTable()
{
    static const auto table = makeUpperTable();
    return table;
}

std::vector<Cp1252ToUtf8Way> Cp1252ToUtf8Ways()
{
    std::vector<Cp1252ToUtf8Way> ways;
#if defined(__SSE2__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2"))
        ways.push_back({"AVX-512", toUtf8Avx512});
    if (__builtin_cpu_supports("ssse3"))
        ways.push_back({"SSSE3", toUtf8Ssse3});
#endif
    ways.push_back({"byte by byte", toUtf8Scalar});
    return ways;
}

char* Cp1252ToUtf8(const char* in, std::size_t size, char* out)
{
    // The widest way this processor has, chosen once.
    static const auto convert = Cp1252ToUtf8Ways().front().convert;
    return convert(in, size, out);
}
