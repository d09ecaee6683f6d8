// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/crypt.h"

#include "content/codepage.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <numeric>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Crypt {
namespace {

// The key mask repeats every key length, the position mask every 256 bytes;
// one table of their least common multiple covers every position. The table
// goes on for a block past the period, so a block may start anywhere in it.
constexpr qsizetype kBlock = TextLines::kBlock;

struct Mask {
    std::size_t period = 0;
    std::vector<unsigned char> bytes;
};

Mask maskTable(std::string_view key)
{
    Mask mask;
    // No key, no scrambling: a period of zeros.
    mask.period = key.empty() ? 256 : std::lcm(key.size(), std::size_t(256));
    mask.bytes.resize(mask.period + std::size_t(kBlock));
    if (key.empty())
        return mask;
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

// Decoding a body is one pass: each byte is descrambled from src into dst
// (the same memory or not) and the CR LF pairs are counted, by their LF,
// while the bytes are in registers; the count after every block goes into
// the lines' index. A block's counts add up in a byte per lane and are
// summed once at its end.
constexpr qsizetype kStep = 64;
static_assert(kBlock % kStep == 0 && kBlock / kStep < 256 / 2);

// Decodes size bytes of a block (at most kBlock; a whole number of steps
// but for the plain way): mask holds their mask bytes, before is the decoded
// byte before them (0 at the body's start). Returns the pairs whose LF lies
// among them.
using BlockSteps = unsigned (*)(const char* src, char* dst, qsizetype size, const unsigned char* mask, char before);

unsigned blockPlain(const char* src, char* dst, qsizetype size, const unsigned char* mask, char before)
{
    unsigned pairs = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = char(src[i] ^ char(mask[i]));
        dst[i] = c;
        pairs += c == '\n' && before == '\r' ? 1 : 0;
        before = c;
    }
    return pairs;
}

#if defined(__x86_64__)
// 16 bytes to a register: every x86-64 processor has this.
__attribute__((target("sse2"))) unsigned blockSse2(const char* src, char* dst, qsizetype size,
                                                   const unsigned char* mask, char before)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    __m128i previous = _mm_set1_epi8(before);
    __m128i counts = _mm_setzero_si128();
    for (qsizetype i = 0; i < size; i += 16) {
        const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        // Each byte's predecessor: v moved up a byte, the previous vector's last byte first.
        const __m128i shifted = _mm_or_si128(_mm_slli_si128(v, 1), _mm_srli_si128(previous, 15));
        counts = _mm_sub_epi8(counts, _mm_and_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(shifted, cr)));
        previous = v;
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return unsigned(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}

__attribute__((target("avx2"))) unsigned blockAvx2(const char* src, char* dst, qsizetype size,
                                                   const unsigned char* mask, char before)
{
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    __m256i previous = _mm256_set1_epi8(before);
    __m256i counts = _mm256_setzero_si256();
    for (qsizetype i = 0; i < size; i += 32) {
        const __m256i v = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)),
                                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
        // [previous's high half, v's low half], then each byte's predecessor.
        const __m256i across = _mm256_permute2x128_si256(previous, v, 0x21);
        const __m256i shifted = _mm256_alignr_epi8(v, across, 15);
        counts = _mm256_sub_epi8(counts, _mm256_and_si256(_mm256_cmpeq_epi8(v, lf), _mm256_cmpeq_epi8(shifted, cr)));
        previous = v;
    }
    const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
    const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return unsigned(_mm_cvtsi128_si64(half) + _mm_extract_epi64(half, 1));
}

// A whole step to a register; the compares give bit masks that select the
// lanes to count. GCC 12's own AVX-512 headers trip its uninitialised-value
// warnings (their placeholder operands), hence the pragmas.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__) // clang has no such warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw"))) unsigned blockAvx512(const char* src, char* dst, qsizetype size,
                                                               const unsigned char* mask, char before)
{
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i one = _mm512_set1_epi8(1);
    __m512i previous = _mm512_set1_epi8(before);
    __m512i counts = _mm512_setzero_si512();
    for (qsizetype i = 0; i < size; i += kStep) {
        const __m512i v = _mm512_xor_si512(_mm512_loadu_si512(src + i), _mm512_loadu_si512(mask + i));
        _mm512_storeu_si512(dst + i, v);
        // Each byte's predecessor: v moved up a byte within each 64-bit
        // lane, the lane below's top byte (the previous vector's, for the first) put in.
        const __m512i below = _mm512_alignr_epi64(v, previous, 7);
        const __m512i shifted = _mm512_or_si512(_mm512_slli_epi64(v, 8), _mm512_srli_epi64(below, 56));
        const __mmask64 pairs = _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(v, lf), shifted, cr);
        counts = _mm512_mask_add_epi8(counts, pairs, counts, one);
        previous = v;
    }
    return unsigned(_mm512_reduce_add_epi64(_mm512_sad_epu8(counts, _mm512_setzero_si512())));
}
#pragma GCC diagnostic pop
#endif

struct Way {
    std::string_view name;
    BlockSteps blockSteps;
};

// The ways this processor takes, widest first; the program is built for
// every x86-64, so the widest is chosen when it runs.
std::vector<Way> ways()
{
    std::vector<Way> found;
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw"))
        found.push_back({"AVX-512", blockAvx512});
    if (__builtin_cpu_supports("avx2"))
        found.push_back({"AVX2", blockAvx2});
    found.push_back({"SSE2", blockSse2});
#endif
    found.push_back({"byte by byte", blockPlain});
    return found;
}

BlockSteps widestBlockSteps()
{
    static const BlockSteps widest = ways().front().blockSteps;
    return widest;
}

// Decodes body bytes [0, length) from src into dst (which may be src) and
// returns the index of the lines they make: pairsBefore[b] the pairs whose
// LF lies before byte b * kBlock, the last element all of them.
std::vector<std::uint32_t> decodeBody(const char* src, char* dst, qsizetype length, std::string_view key,
                                      BlockSteps blockSteps = widestBlockSteps())
{
    const Mask& mask = cachedMask(key);
    std::vector<std::uint32_t> pairsBefore(std::size_t((length + kBlock - 1) / kBlock + 1), 0);
    std::uint32_t pairs = 0;
    std::size_t m = 0; // the mask position of the block's first byte
    for (qsizetype from = 0, b = 1; from < length; from += kBlock, ++b) {
        const qsizetype size = std::min(kBlock, length - from);
        const qsizetype whole = size / kStep * kStep;
        const unsigned char* mk = mask.bytes.data() + m;
        pairs += blockSteps(src + from, dst + from, whole, mk, from > 0 ? dst[from - 1] : 0);
        // The body's last few bytes, one at a time.
        if (whole < size) {
            const qsizetype at = from + whole;
            pairs += blockPlain(src + at, dst + at, size - whole, mk + whole, at > 0 ? dst[at - 1] : 0);
        }
        pairsBefore[std::size_t(b)] = pairs;
        for (m += std::size_t(kBlock); m >= mask.period;)
            m -= mask.period;
    }
    return pairsBefore;
}

// Reads exactly size bytes; false on an error or a file that ends early.
bool readFully(int fd, char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, std::size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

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
    return DescrambleBytes(std::move(file), key, DecodingWays().front());
}

std::vector<std::string_view> DecodingWays()
{
    std::vector<std::string_view> names;
    for (const Way& way : ways())
        names.push_back(way.name);
    return names;
}

TextLines DescrambleBytes(QByteArray file, std::string_view key, std::string_view way)
{
    if (file.size() < 2)
        return TextLines();
    const std::vector<Way> all = ways();
    const auto chosen = std::find_if(all.begin(), all.end(), [way](const Way& w) { return w.name == way; });
    // Descramble after the lead byte in place rather than copying the body out.
    char* body = file.data() + 1;
    std::vector<std::uint32_t> pairsBefore =
        decodeBody(body, body, file.size() - 1, key, chosen == all.end() ? widestBlockSteps() : chosen->blockSteps);
    return TextLines::Counted(std::move(file), 1, std::move(pairsBefore));
}

std::optional<TextLines> DescrambleFile(const QString& path, std::string_view key)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const qsizetype size = qsizetype(info.st_size);
    if (size < 2)
        return TextLines();
    QByteArray file(size, Qt::Uninitialized);
    // One read of the whole file into the lines' own buffer, decoded there:
    // a system call costs more than a cache's worth of decoding.
    if (!readFully(fd, file.data(), size))
        return std::nullopt;
    char* body = file.data() + 1;
    std::vector<std::uint32_t> pairsBefore = decodeBody(body, body, size - 1, key);
    return TextLines::Counted(std::move(file), 1, std::move(pairsBefore));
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
