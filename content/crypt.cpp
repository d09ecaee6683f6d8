#include "content/crypt.h"

#include "content/codepage.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace Crypt {
namespace {

// The key mask repeats every key length, the position mask every 256 bytes;
// one table of their least common multiple covers every position.
std::vector<unsigned char> maskTable(std::string_view key)
{
    const std::size_t period = std::lcm(key.size(), std::size_t(256));
    std::vector<unsigned char> mask(period);
    for (std::size_t i = 0; i < period; ++i)
        mask[i] = static_cast<unsigned char>(key[i % key.size()]) ^ static_cast<unsigned char>(i & 255);
    return mask;
}

const std::vector<unsigned char>& cachedMask(std::string_view key)
{
    static std::string cachedKey;
    static std::vector<unsigned char> mask;
    if (mask.empty() || cachedKey != key) {
        cachedKey.assign(key);
        mask = maskTable(key);
    }
    return mask;
}

// Big enough that reading costs few calls, small enough to stay in the cache
// between reading a piece and decoding it.
constexpr qsizetype kPieceSize = 128 * 1024;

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
    const auto& mask = cachedMask(key);
    const std::size_t period = mask.size();
    std::size_t m = std::size_t(firstIndex) % period;
    qsizetype i = 0;
    while (i < length) {
        // XOR a run of the mask at a time; the compiler vectorises this loop.
        const std::size_t run = std::min<std::size_t>(period - m, std::size_t(length - i));
        unsigned char* out = reinterpret_cast<unsigned char*>(data + i);
        const unsigned char* mk = mask.data() + m;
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
    // Descramble after the lead byte in place rather than copying the body out,
    // and cut each piece into lines while it is still in the cache.
    const qsizetype size = file.size();
    TextLines::Cutter cutter(std::move(file), 1);
    for (qsizetype done = 1; done < size;) {
        const qsizetype piece = std::min(kPieceSize, size - done);
        ScrambleBytes(cutter.data() + done, piece, key, done - 1);
        done += piece;
        cutter.advance(done);
    }
    return cutter.finish();
}

std::optional<TextLines> DescrambleFile(const QString& path, std::string_view key)
{
    return DescrambleFile(path, key, TextLines::Storage());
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
    for (qsizetype done = 0; done < size;) {
        const qsizetype piece = std::min(kPieceSize, size - done);
        if (file.read(cutter.data() + done, piece) != piece)
            return std::nullopt;
        // Byte 0 is the lead byte; the body's index is the file's minus one.
        const qsizetype from = std::max<qsizetype>(done, 1);
        ScrambleBytes(cutter.data() + from, done + piece - from, key, from - 1);
        done += piece;
        cutter.advance(done);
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
