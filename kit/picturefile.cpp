// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
// Far beyond any picture of ours, and small enough that no size overflows.
constexpr std::int64_t kMaxSide = 1 << 15;

std::uint32_t Big(const unsigned char* at)
{
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

std::uint32_t Little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// One row of three-byte pixels (blue, green, red in a bitmap; red, green,
// blue in a PNG) as 0xffRRGGBB, front to back. Each pixel is read as four
// bytes at once, which takes a fraction of the time of three; the last one
// byte by byte, as its fourth byte may lie past the data.
template <bool kRedFirst>
void ExpandRow(const unsigned char* in, std::uint32_t* out, std::int64_t width)
{
    for (std::int64_t x = 0; x + 1 < width; ++x, in += 3) {
        std::uint32_t four;
        std::memcpy(&four, in, 4);
        out[x] = 0xff000000u | (kRedFirst ? __builtin_bswap32(four) >> 8 : four & 0xffffffu);
    }
    const unsigned char red = kRedFirst ? in[0] : in[2];
    const unsigned char blue = kRedFirst ? in[2] : in[0];
    out[width - 1] = 0xff000000u | std::uint32_t(red) << 16 | std::uint32_t(in[1]) << 8 | blue;
}

// Where a source pixel falls among the pixels made from it, along one side:
// it covers 256 parts of a source pixel, which land in target pixel `at`
// (`first` parts) and the next one (the rest). The shares are whole parts
// and add up to exactly 256 for every target pixel.
struct Share {
    std::int32_t at;
    std::uint32_t first;
    std::uint32_t second;
};

std::vector<Share> Shares(std::int64_t from, std::int64_t to)
{
    auto shares = std::vector<Share>(std::size_t(from));
    const auto edge = [&](std::int64_t s) { return (s * to * 256 + from / 2) / from; };
    for (std::int64_t s = 0; s < from; ++s) {
        const std::int64_t begin = edge(s);
        const std::int64_t end = edge(s + 1);
        const std::int64_t at = begin >> 8;
        const std::int64_t first = std::min(end, (at + 1) << 8) - begin;
        shares[std::size_t(s)] = {std::int32_t(at), std::uint32_t(first), std::uint32_t(end - begin - first)};
    }
    return shares;
}

// One source row's bytes into the sums of the one or two target rows it
// covers. A target row's shares add up to 256, so its sums stay below 2^16;
// in 16 bits, the compiler adds many at a time (twice as many with AVX2).
__attribute__((target_clones("avx2", "default"))) void AddShares(const unsigned char* in, std::size_t count,
                                                                  std::uint16_t firstShare, std::uint16_t* __restrict first,
                                                                  std::uint16_t secondShare, std::uint16_t* __restrict second)
{
    if (secondShare == 0) {
        for (std::size_t i = 0; i < count; ++i)
            first[i] = std::uint16_t(first[i] + firstShare * in[i]);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        first[i] = std::uint16_t(first[i] + firstShare * in[i]);
        second[i] = std::uint16_t(second[i] + secondShare * in[i]);
    }
}

// Averages rows of three-byte pixels, given top to bottom, down to a smaller
// picture: each target pixel the mean of the source area it covers (a box
// filter, as smooth scaling down is), in whole numbers, rounded.
class AreaAverager {
public:
    // Smaller, but at least half the size: each target pixel across then
    // covers at most three source pixels.
    static bool Takes(QSize from, QSize to)
    {
        return to != from && to.width() <= from.width() && to.height() <= from.height() &&
               to.width() * 2 >= from.width() && to.height() * 2 >= from.height();
    }

    AreaAverager(QSize from, QSize to)
        : gather_(Gather(Shares(from.width(), to.width()), to.width())), down_(Shares(from.height(), to.height())),
          picture_(to, QImage::Format_RGB32),
          sums_{std::vector<std::uint16_t>(std::size_t(from.width()) * 3), std::vector<std::uint16_t>(std::size_t(from.width()) * 3)}
    {
    }

    bool ok() const { return !picture_.isNull() && !gather_.empty(); }

    // Down first, one source row into the one or two target rows it covers,
    // byte by byte (which the compiler does many at a time); across once
    // for each target row, when all of its source rows are in. The products
    // are those of across first, so the pixels are the same either way.
    template <bool kRedFirst>
    void add(const unsigned char* in)
    {
        const Share& share = down_[std::size_t(next_++)];
        if (share.at != pending_) {
            put<kRedFirst>();
            std::swap(sums_[0], sums_[1]);
            std::fill(sums_[1].begin(), sums_[1].end(), 0u);
            pending_ = share.at;
        }
        AddShares(in, sums_[0].size(), std::uint16_t(share.first), sums_[0].data(), std::uint16_t(share.second),
                  sums_[1].data());
    }

    template <bool kRedFirst>
    QImage take()
    {
        put<kRedFirst>();
        return std::move(picture_);
    }

private:
    // Every source row of target row `pending_` is in: across, into pixels.
    template <bool kRedFirst>
    void put()
    {
        constexpr int kRed = kRedFirst ? 0 : 2;
        constexpr int kBlue = 2 - kRed;
        auto* out = reinterpret_cast<std::uint32_t*>(picture_.scanLine(pending_));
        const std::uint16_t* sums = sums_[0].data();
        for (const Taps& taps : gather_) {
            const std::uint16_t* p0 = sums + taps.at[0];
            const std::uint16_t* p1 = sums + taps.at[1];
            const std::uint16_t* p2 = sums + taps.at[2];
            const auto channel = [&](int c) {
                return (taps.weight[0] * p0[c] + taps.weight[1] * p1[c] + taps.weight[2] * p2[c] + 32768) >> 16;
            };
            *out++ = 0xff000000u | channel(kRed) << 16 | channel(1) << 8 | channel(kBlue);
        }
    }

    // The source pixels (byte offsets in a row) and shares of one target pixel.
    struct Taps {
        std::int32_t at[3];
        std::uint32_t weight[3];
    };

    // The shares turned round: for each target pixel, its source pixels.
    // Empty if one had more than three.
    static std::vector<Taps> Gather(const std::vector<Share>& shares, int to)
    {
        auto gather = std::vector<Taps>(std::size_t(to));
        std::vector<int> used(std::size_t(to), 0);
        bool fits = true;
        for (std::size_t s = 0; s < shares.size(); ++s) {
            const auto add = [&](std::int32_t at, std::uint32_t weight) {
                if (weight == 0)
                    return;
                int& n = used[std::size_t(at)];
                if (!(fits = fits && n < 3))
                    return;
                gather[std::size_t(at)].at[n] = std::int32_t(s) * 3;
                gather[std::size_t(at)].weight[n++] = weight;
            };
            add(shares[s].at, shares[s].first);
            add(shares[s].at + 1, shares[s].second);
        }
        if (!fits)
            return {};
        // Unused taps read a pixel already used, with no weight.
        for (std::size_t x = 0; x < gather.size(); ++x)
            for (int n = std::max(used[x], 1); n < 3; ++n)
                gather[x].at[n] = gather[x].at[0];
        return gather;
    }

    std::vector<Taps> gather_;
    std::vector<Share> down_;
    QImage picture_;
    std::vector<std::uint16_t> sums_[2];
    std::int64_t next_ = 0;
    int pending_ = 0;
};

// The size a picture of the given size is to have.
QSize WantedSize(std::int64_t width, std::int64_t height, const PictureFit& fit)
{
    const QSize own{int(width), int(height)};
    const QSize wanted = fit ? fit(own) : own;
    return wanted.isEmpty() ? own : wanted;
}

// The picture at the size given, smoothly scaled by Qt where not at it already.
QImage Fitted(QImage image, QSize size)
{
    if (size.isEmpty() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Rows of three-byte pixels, given by rowAt(y) top to bottom (null where one
// cannot be had, which fails the picture), as a picture of the size given: averaged down where it is smaller, else expanded one to
// one (and then scaled up by Qt).
template <bool kRedFirst, typename RowAt>
QImage Picture(std::int64_t width, std::int64_t height, QSize size, RowAt rowAt)
{
    const QSize own{int(width), int(height)};
    if (AreaAverager::Takes(own, size)) {
        AreaAverager averager(own, size);
        if (!averager.ok())
            return {};
        for (std::int64_t y = 0; y < height; ++y) {
            const unsigned char* row = rowAt(y);
            if (!row)
                return {};
            averager.add<kRedFirst>(row);
        }
        return averager.take<kRedFirst>();
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < int(height); ++y) {
        const unsigned char* row = rowAt(y);
        if (!row)
            return {};
        ExpandRow<kRedFirst>(row, reinterpret_cast<std::uint32_t*>(image.scanLine(y)), width);
    }
    return Fitted(std::move(image), size);
}

// The rows of the bitmap a file of fileSize bytes starting with `head` holds;
// nothing unless it is of the plain kind and whole.
std::optional<PlainBitmap> PlainBitmapHeader(QByteArrayView head, qint64 fileSize)
{
    if (head.size() < kFileHeaderSize + kInfoHeaderSize)
        return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    const unsigned char* info = bytes + kFileHeaderSize;
    const std::uint32_t pixelsAt = Little(bytes + 10, 4);
    const auto width = std::int64_t(std::int32_t(Little(info + 4, 4)));
    const auto signedHeight = std::int64_t(std::int32_t(Little(info + 8, 4)));
    const bool plainKind = bytes[0] == 'B' && bytes[1] == 'M' && Little(info, 4) == kInfoHeaderSize &&
                           Little(info + 12, 2) == 1 && Little(info + 14, 2) == 24 && Little(info + 16, 4) == 0 &&
                           Little(info + 32, 4) == 0;
    // A positive height runs bottom-up, a negative one top-down.
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (!plainKind || width <= 0 || width > kMaxSide || height == 0 || height > kMaxSide ||
        pixelsAt < kFileHeaderSize + kInfoHeaderSize)
        return {};
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    // Every row whole, its padding too: Qt's reader leaves a row short of it unread.
    if (std::int64_t(pixelsAt) + stride * height > fileSize)
        return {};
    return PlainBitmap{width, height, stride, pixelsAt, signedHeight > 0};
}

// The rows of the plain bitmap in an open file, from its header.
std::optional<PlainBitmap> PlainBitmapOf(QFile& file)
{
    char head[kFileHeaderSize + kInfoHeaderSize];
    if (::pread(file.handle(), head, sizeof head, 0) != qint64(sizeof head))
        return {};
    return PlainBitmapHeader(QByteArrayView(head, sizeof head), file.size());
}

// Rows top to bottom up to row `end` of a plain bitmap in a file, in the
// order a picture is made (top to bottom), read a piece at a time into one
// small buffer: faster on a fresh start than mapping the file, whose every
// page the program would then fault in.
class BitmapRows {
public:
    static constexpr std::int64_t kPieceBytes = 256 * 1024;

    BitmapRows(int descriptor, const PlainBitmap& bitmap, std::int64_t first, std::int64_t end)
        : descriptor_(descriptor), bitmap_(bitmap), end_(end),
          rowsAPiece_(std::clamp<std::int64_t>(kPieceBytes / bitmap.stride, 1, end - first)),
          piece_(std::make_unique_for_overwrite<unsigned char[]>(std::size_t(rowsAPiece_ * bitmap.stride)))
    {
    }

    // Row y, or null where the file no longer holds it.
    const unsigned char* operator()(std::int64_t y)
    {
        if (y < first_ || y >= first_ + held_) {
            first_ = y;
            held_ = std::min(rowsAPiece_, end_ - y);
            // The piece's rows lie together in the file, its lowest row first
            // in a bottom-up file.
            const std::int64_t from = bitmap_.rowAt(bitmap_.bottomUp ? y + held_ - 1 : y);
            const std::int64_t bytes = held_ * bitmap_.stride;
            if (!ReadWhole(from, bytes)) {
                held_ = 0;
                return nullptr;
            }
        }
        const std::int64_t index = bitmap_.bottomUp ? held_ - 1 - (y - first_) : y - first_;
        return piece_.get() + index * bitmap_.stride;
    }

private:
    bool ReadWhole(std::int64_t at, std::int64_t bytes)
    {
        for (std::int64_t done = 0; done < bytes;) {
            const ssize_t got = ::pread(descriptor_, piece_.get() + done, std::size_t(bytes - done), off_t(at + done));
            if (got <= 0) {
                if (got < 0 && errno == EINTR)
                    continue;
                return false;
            }
            done += got;
        }
        return true;
    }

    int descriptor_;
    PlainBitmap bitmap_;
    std::int64_t end_;
    std::int64_t rowsAPiece_;
    std::unique_ptr<unsigned char[]> piece_;
    std::int64_t first_ = 0;
    std::int64_t held_ = 0;
};

// A PNG's signature, and one of its chunks: type, data and length.
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

struct PngChunk {
    const unsigned char* type;
    const unsigned char* data;
    std::size_t length;
    std::size_t next; // where the chunk after it begins
    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// The chunk at `at`: nothing where it runs past the file or its checksum is wrong.
std::optional<PngChunk> ChunkAt(const unsigned char* bytes, std::size_t size, std::size_t at)
{
    if (size - at < 12)
        return {};
    const std::size_t length = Big(bytes + at);
    if (length > size - at - 12)
        return {};
    const unsigned char* type = bytes + at + 4;
    if (libdeflate_crc32(0, type, length + 4) != Big(type + 4 + length))
        return {};
    return PngChunk{type, type + 4, length, at + length + 12};
}

} // namespace

QImage ReadPlainBitmap(QByteArrayView file, const PictureFit& fit)
{
    const std::optional<PlainBitmap> bitmap = PlainBitmapHeader(file, file.size());
    if (!bitmap)
        return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    return Picture<false>(bitmap->width, bitmap->height, WantedSize(bitmap->width, bitmap->height, fit),
                          [&](std::int64_t y) { return bytes + bitmap->rowAt(y); });
}

QImage ReadPlainPng(QByteArrayView file, const PictureFit& fit)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const auto size = std::size_t(file.size());
    if (size < sizeof kPngSignature || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0)
        return {};

    std::int64_t width = 0;
    std::int64_t height = 0;
    QByteArray compressed;
    for (std::size_t at = sizeof kPngSignature;;) {
        const std::optional<PngChunk> chunk = ChunkAt(bytes, size, at);
        if (!chunk)
            return {};
        const unsigned char* data = chunk->data;
        if (chunk->is("IHDR")) {
            // 8 bits, RGB, deflate, standard filters, not interlaced; only first.
            if (at != sizeof kPngSignature || chunk->length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 ||
                data[11] != 0 || data[12] != 0)
                return {};
            width = Big(data);
            height = Big(data + 4);
        } else if (chunk->is("IDAT")) {
            compressed.append(reinterpret_cast<const char*>(data), qsizetype(chunk->length));
        } else if (chunk->is("IEND")) {
            break;
        } else {
            return {}; // colour spaces, gamma, text...: Qt's reader knows them
        }
        at = chunk->next;
    }
    if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide || compressed.isEmpty())
        return {};

    const std::int64_t rowBytes = 1 + width * 3;
    const std::int64_t storedBytes = rowBytes * height;
    const auto inflate = [&](uchar* into) {
        const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
            libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
        return inflater && libdeflate_zlib_decompress(inflater.get(), compressed.constData(),
                                                      std::size_t(compressed.size()), into, std::size_t(storedBytes),
                                                      nullptr) == LIBDEFLATE_SUCCESS;
    };
    // Each row a filter byte and three bytes a pixel; only unfiltered rows are plain.
    const auto unfiltered = [&](const uchar* rows) {
        for (std::int64_t y = 0; y < height; ++y)
            if (rows[y * rowBytes] != 0)
                return false;
        return true;
    };

    const QSize wanted = WantedSize(width, height, fit);
    if (wanted != QSize(int(width), int(height))) {
        const auto rows = std::make_unique_for_overwrite<uchar[]>(std::size_t(storedBytes));
        if (!inflate(rows.get()) || !unfiltered(rows.get()))
            return {};
        return Picture<true>(width, height, wanted, [&](std::int64_t y) { return rows.get() + y * rowBytes + 1; });
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != width * 4)
        return {};
    // At its own size the rows are inflated into the end of the picture's
    // own memory and spread out from its start: each pixel is read before
    // anything is written over it.
    uchar* const pixels = image.bits();
    uchar* const stored = pixels + image.sizeInBytes() - storedBytes;
    if (!inflate(stored) || !unfiltered(stored))
        return {};
    for (std::int64_t y = 0; y < height; ++y)
        ExpandRow<true>(stored + y * rowBytes + 1, reinterpret_cast<std::uint32_t*>(pixels + y * width * 4), width);
    return image;
}

QImage ReadEightBitPng(QByteArrayView file)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const auto size = std::size_t(file.size());
    if (size < sizeof kPngSignature || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0)
        return {};
    // Any chunk beyond the three may change the colours (gamma, a colour
    // space) or hold more than one picture: Qt's reader knows them. Qt's
    // reader reads to the end, so a damaged chunk anywhere fails the file.
    for (std::size_t at = sizeof kPngSignature;;) {
        const std::optional<PngChunk> chunk = ChunkAt(bytes, size, at);
        if (!chunk)
            return {};
        if (at == sizeof kPngSignature) {
            // 8 bits, RGB or RGBA.
            if (!chunk->is("IHDR") || chunk->length != 13 || chunk->data[8] != 8 ||
                (chunk->data[9] != 2 && chunk->data[9] != 6))
                return {};
        } else if (chunk->is("IEND")) {
            break;
        } else if (!chunk->is("IDAT")) {
            return {};
        }
        at = chunk->next;
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, size))
        return {};
    if (png.width > std::uint32_t(kMaxSide) || png.height > std::uint32_t(kMaxSide)) {
        png_image_free(&png);
        return {};
    }
    const bool seeThrough = png.format & PNG_FORMAT_FLAG_ALPHA;
    // Four bytes a pixel in the order of Qt's 32-bit formats: alpha is 255
    // where the file has none, as Format_RGB32 needs.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr))
        return {};
    return image;
}

QImage ReadPicture(const QString& path, const PictureFit& fit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (const std::optional<PlainBitmap> bitmap = PlainBitmapOf(file)) {
        BitmapRows rows(file.handle(), *bitmap, 0, bitmap->height);
        QImage image = Picture<false>(bitmap->width, bitmap->height, WantedSize(bitmap->width, bitmap->height, fit),
                                      std::ref(rows));
        if (!image.isNull())
            return image;
    }
    // Mapped, so the bytes go from the page cache straight to the picture.
    if (const uchar* mapped = file.map(0, file.size())) {
        const QByteArrayView bytes(mapped, file.size());
        QImage image = ReadPlainPng(bytes, fit);
        if (!image.isNull())
            return image;
        // The main window's small pictures, so that no start needs Qt's
        // readers (the first use of which looks through every format plugin).
        image = ReadEightBitPng(bytes);
        if (!image.isNull())
            return fit ? Fitted(std::move(image), fit(image.size())) : image;
    }
    // Any other kind from the file already open, its format told by its bytes.
    QImageReader reader(&file);
    QImage image = reader.read();
    return fit && !image.isNull() ? Fitted(std::move(image), fit(image.size())) : image;
}

std::unique_ptr<PlainBitmapFile> PlainBitmapFile::Open(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    const std::optional<PlainBitmap> bitmap = file->open(QIODevice::ReadOnly) ? PlainBitmapOf(*file) : std::nullopt;
    if (!bitmap)
        return {};
    return std::unique_ptr<PlainBitmapFile>(new PlainBitmapFile(std::move(file), *bitmap));
}

PlainBitmapFile::PlainBitmapFile(std::unique_ptr<QFile> file, const PlainBitmap& bitmap)
    : file_(std::move(file)), bitmap_(bitmap)
{
}

PlainBitmapFile::~PlainBitmapFile() = default;

QSize PlainBitmapFile::size() const { return {int(bitmap_.width), int(bitmap_.height)}; }

QImage PlainBitmapFile::Part(const QRect& rect) const
{
    if (rect.isEmpty() || !QRect(QPoint(), size()).contains(rect))
        return {};
    QImage part(rect.size(), QImage::Format_RGB32);
    if (part.isNull())
        return {};
    BitmapRows rows(file_->handle(), bitmap_, rect.top(), std::int64_t(rect.top()) + rect.height());
    for (int y = 0; y < rect.height(); ++y) {
        const unsigned char* row = rows(rect.top() + y);
        if (!row)
            return {};
        ExpandRow<false>(row + std::int64_t(rect.left()) * 3, reinterpret_cast<std::uint32_t*>(part.scanLine(y)),
                         rect.width());
    }
    return part;
}
