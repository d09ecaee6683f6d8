// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>
#include <memory>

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

} // namespace

QImage ReadPlainBitmap(QByteArrayView file)
{
    if (file.size() < kFileHeaderSize + kInfoHeaderSize)
        return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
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
    if (std::int64_t(pixelsAt) + stride * height > std::int64_t(file.size()))
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < int(height); ++y) {
        const std::int64_t stored = signedHeight > 0 ? height - 1 - y : y;
        ExpandRow<false>(bytes + pixelsAt + stored * stride, reinterpret_cast<std::uint32_t*>(image.scanLine(y)), width);
    }
    return image;
}

QImage ReadPlainPng(QByteArrayView file)
{
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const auto size = std::size_t(file.size());
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return {};

    std::int64_t width = 0;
    std::int64_t height = 0;
    QByteArray compressed;
    bool ended = false;
    for (std::size_t at = sizeof kSignature; !ended;) {
        if (size - at < 12)
            return {};
        const std::size_t length = Big(bytes + at);
        if (length > size - at - 12)
            return {};
        const unsigned char* type = bytes + at + 4;
        const unsigned char* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != Big(data + length))
            return {};
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // 8 bits, RGB, deflate, standard filters, not interlaced; only first.
            if (at != sizeof kSignature || length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 ||
                data[11] != 0 || data[12] != 0)
                return {};
            width = Big(data);
            height = Big(data + 4);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.append(reinterpret_cast<const char*>(data), qsizetype(length));
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else {
            return {}; // colour spaces, gamma, text...: Qt's reader knows them
        }
        at += length + 12;
    }
    if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide || compressed.isEmpty())
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != width * 4)
        return {};
    // The stored rows (a filter byte and three bytes a pixel) are inflated
    // into the end of the picture's own memory and spread out from its
    // start: each pixel is read before anything is written over it.
    const std::int64_t rowBytes = 1 + width * 3;
    const std::int64_t storedBytes = rowBytes * height;
    uchar* const pixels = image.bits();
    uchar* const stored = pixels + image.sizeInBytes() - storedBytes;
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.constData(), std::size_t(compressed.size()),
                                                stored, std::size_t(storedBytes), nullptr) != LIBDEFLATE_SUCCESS)
        return {};
    for (std::int64_t y = 0; y < height; ++y) {
        const unsigned char* row = stored + y * rowBytes;
        if (row[0] != 0)
            return {}; // a filtered row
        ExpandRow<true>(row + 1, reinterpret_cast<std::uint32_t*>(pixels + y * width * 4), width);
    }
    return image;
}

QImage ReadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Mapped, so the bytes go from the page cache straight to the picture.
    if (const uchar* mapped = file.map(0, file.size())) {
        const QByteArrayView bytes(mapped, file.size());
        QImage image = ReadPlainBitmap(bytes);
        if (image.isNull())
            image = ReadPlainPng(bytes);
        if (!image.isNull())
            return image;
    }
    // Any other kind from the file already open, its format told by its bytes.
    QImageReader reader(&file);
    return reader.read();
}
