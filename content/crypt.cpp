// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/crypt.h"

#include "content/codepage.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Crypt {
namespace {

// The key mask repeats every key length, the position mask every 256 bytes;
// one table of their least common multiple covers every position. The table
// goes on for a step's width past the period, so a step of 64 bytes may start
// anywhere in it.
constexpr std::size_t kStep = 64;

struct Mask {
    std::size_t period = 0;
    std::vector<unsigned char> bytes;
};

Mask maskTable(std::string_view key)
{
    Mask mask;
    mask.period = std::lcm(key.size(), std::size_t(256));
    mask.bytes.resize(mask.period + kStep);
    for (std::size_t i = 0; i < mask.bytes.size(); ++i) {
        const std::size_t p = i % mask.period;
        mask.bytes[i] = static_cast<unsigned char>(key[p % key.size()]) ^ static_cast<unsigned char>(p & 255);
    }
    return mask;
}

const Mask& cachedMask(std::string_view key)
{
    static std::string cachedKey;
    static Mask mask;
    if (mask.bytes.empty() || cachedKey != key) {
        cachedKey.assign(key);
        mask = maskTable(key);
    }
    return mask;
}

#if defined(__SSE2__)
// The steps of descrambleMarkingCrs over [i, to) from mask position m; returns
// where they stopped (fewer than 64 bytes before to).
qsizetype stepsSse2(char* data, qsizetype i, qsizetype to, const Mask& mask, std::size_t m, std::uint64_t* crBits)
{
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + qsizetype(kStep) <= to; i += qsizetype(kStep), ++crBits) {
        auto* out = reinterpret_cast<__m128i*>(data + i);
        const auto* mk = reinterpret_cast<const __m128i*>(mask.bytes.data() + m);
        const __m128i v0 = _mm_xor_si128(_mm_loadu_si128(out + 0), _mm_loadu_si128(mk + 0));
        const __m128i v1 = _mm_xor_si128(_mm_loadu_si128(out + 1), _mm_loadu_si128(mk + 1));
        const __m128i v2 = _mm_xor_si128(_mm_loadu_si128(out + 2), _mm_loadu_si128(mk + 2));
        const __m128i v3 = _mm_xor_si128(_mm_loadu_si128(out + 3), _mm_loadu_si128(mk + 3));
        _mm_storeu_si128(out + 0, v0);
        _mm_storeu_si128(out + 1, v1);
        _mm_storeu_si128(out + 2, v2);
        _mm_storeu_si128(out + 3, v3);
        // Every step writes its word: with a CR every hundred bytes or so,
        // a branch on "any CR here" guesses wrong too often to pay.
        *crBits = std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v0, cr)))) |
                  std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v1, cr)))) << 16 |
                  std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v2, cr)))) << 32 |
                  std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v3, cr)))) << 48;
        m += kStep;
        if (m >= mask.period)
            m -= mask.period;
    }
    return i;
}

// The same, 32 bytes to a register, for processors that have AVX2; the
// program is built for every x86-64, so it is chosen when it runs.
__attribute__((target("avx2"))) qsizetype stepsAvx2(char* data, qsizetype i, qsizetype to, const Mask& mask,
                                                   std::size_t m, std::uint64_t* crBits)
{
    const __m256i cr = _mm256_set1_epi8('\r');
    for (; i + qsizetype(kStep) <= to; i += qsizetype(kStep), ++crBits) {
        auto* out = reinterpret_cast<__m256i*>(data + i);
        const auto* mk = reinterpret_cast<const __m256i*>(mask.bytes.data() + m);
        const __m256i v0 = _mm256_xor_si256(_mm256_loadu_si256(out + 0), _mm256_loadu_si256(mk + 0));
        const __m256i v1 = _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_loadu_si256(mk + 1));
        _mm256_storeu_si256(out + 0, v0);
        _mm256_storeu_si256(out + 1, v1);
        *crBits = std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v0, cr)))) |
                  std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v1, cr)))) << 32;
        m += kStep;
        if (m >= mask.period)
            m -= mask.period;
    }
    return i;
}
#endif

// Descrambles file bytes [from, to) (from >= 1: the body's index is the
// file's minus one) and marks the CRs it leaves there: bit k of crBits[w] for
// a CR at from + 64 w + k. With SSE2 both happen in one pass, 64 bytes a step,
// while the bytes are in registers.
void descrambleMarkingCrs(char* data, qsizetype from, qsizetype to, std::string_view key,
                          std::vector<std::uint64_t>& crBits)
{
    crBits.resize(std::size_t((to - from + qsizetype(kStep) - 1) / qsizetype(kStep)));
    qsizetype i = from;
#if defined(__SSE2__)
    if (!key.empty()) {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        const Mask& mask = cachedMask(key);
        const std::size_t m = std::size_t(from - 1) % mask.period;
        i = avx2 ? stepsAvx2(data, i, to, mask, m, crBits.data()) : stepsSse2(data, i, to, mask, m, crBits.data());
    }
#endif
    const std::size_t w = std::size_t((i - from) / qsizetype(kStep));
    ScrambleBytes(data + i, to - i, key, i - 1);
    std::fill(crBits.begin() + std::ptrdiff_t(w), crBits.end(), 0);
    for (qsizetype j = i; j < to; ++j)
        if (data[j] == '\r')
            crBits[w + std::size_t((j - i) / qsizetype(kStep))] |= std::uint64_t(1) << ((j - i) % qsizetype(kStep));
}

// Descrambles and cuts bytes [done, end) of the cutter's buffer.
void descramblePiece(TextLines::Cutter& cutter, qsizetype done, qsizetype end, std::string_view key,
                     std::vector<std::uint64_t>& crBits)
{
    const qsizetype from = std::max<qsizetype>(done, 1);
    descrambleMarkingCrs(cutter.data(), from, end, key, crBits);
    cutter.advance(end, from, crBits);
}

// Big enough that reading costs few calls, small enough to stay in the cache
// between reading a piece and decoding it.
constexpr qsizetype kPieceSize = 256 * 1024;

} // namespace

std::optional<QByteArray> ReadAllBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0 && file.read(bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
}

QByteArray CopyBytesFrom(const QByteArray& bytes, qsizetype start)
{
    return start >= bytes.size() ? QByteArray() : bytes.sliced(start);
}

void ScrambleBytes(char* data, qsizetype length, std::string_view key, qsizetype firstIndex)
{
    if (key.empty() || length <= 0)
        return;
    const Mask& mask = cachedMask(key);
    const std::size_t period = mask.period;
    std::size_t m = std::size_t(firstIndex) % period;
    qsizetype i = 0;
    while (i < length) {
        // XOR a run of the mask at a time; the compiler vectorises this loop.
        const std::size_t run = std::min<std::size_t>(period - m, std::size_t(length - i));
        unsigned char* out = reinterpret_cast<unsigned char*>(data + i);
        const unsigned char* mk = mask.bytes.data() + m;
        for (std::size_t k = 0; k < run; ++k)
            out[k] ^= mk[k];
        i += qsizetype(run);
        m = 0;
    }
}

void ScrambleBytes(QByteArray& bytes, std::string_view key)
{
    ScrambleBytes(bytes.data(), bytes.size(), key, 0);
}

QByteArray SliceBytes(const QByteArray& bytes, qsizetype start, qsizetype length)
{
    if (length <= 0 || start < 0 || start >= bytes.size())
        return QByteArray();
    return bytes.mid(start, length);
}

QString BytesToText(QByteArrayView bytes)
{
    return DecodeCp1252(bytes);
}

TextLines DescrambleBytes(QByteArray file, std::string_view key)
{
    if (file.size() < 2)
        return TextLines();
    // Descramble after the lead byte in place rather than copying the body out.
    const qsizetype size = file.size();
    TextLines::Cutter cutter(std::move(file), 1);
    std::vector<std::uint64_t> crBits;
    for (qsizetype done = 1; done < size;) {
        const qsizetype end = std::min(done + kPieceSize, size);
        descramblePiece(cutter, done, end, key, crBits);
        done = end;
    }
    return cutter.finish();
}

std::optional<TextLines> DescrambleFile(const QString& path, std::string_view key, TextLines::Storage reuse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const qsizetype size = qsizetype(file.size());
    // Read, descramble and cut a piece at a time: each piece is decoded while
    // the read has just left it in the cache, so the file crosses memory once.
    TextLines::Cutter cutter(size, 1, std::move(reuse));
    std::vector<std::uint64_t> crBits;
    for (qsizetype done = 0; done < size;) {
        const qsizetype end = std::min(done + kPieceSize, size);
        if (file.read(cutter.data() + done, end - done) != end - done)
            return std::nullopt;
        descramblePiece(cutter, done, end, key, crBits);
        done = end;
    }
    if (size < 2)
        return TextLines();
    return cutter.finish();
}

QByteArray ScrambleLines(const std::vector<QByteArray>& lines, std::string_view key, char leadByte)
{
    QByteArray file(1, leadByte);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            file.append("\r\n", 2);
        file.append(lines[i]);
    }
    ScrambleBytes(file.data() + 1, file.size() - 1, key, 0);
    return file;
}

} // namespace Crypt
