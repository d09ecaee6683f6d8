// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/bitmapfile.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
// Far beyond any picture of ours, and small enough that no size overflows.
constexpr std::int64_t kMaxSide = 1 << 15;

std::uint32_t Little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// One row of blue-green-red triples as 0xffRRGGBB pixels.
void ConvertRow(const unsigned char* bgr, std::uint32_t* out, int width)
{
    for (int x = 0; x < width; ++x, bgr += 3)
        out[x] = 0xff000000u | std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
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
    // The last row needs only its pixels, not its padding.
    if (std::int64_t(pixelsAt) + stride * (height - 1) + width * 3 > std::int64_t(file.size()))
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < int(height); ++y) {
        const std::int64_t stored = signedHeight > 0 ? height - 1 - y : y;
        ConvertRow(bytes + pixelsAt + stored * stride, reinterpret_cast<std::uint32_t*>(image.scanLine(y)), int(width));
    }
    return image;
}

QImage ReadPicture(const QString& path)
{
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        QFile file(path);
        // Mapped, so the pixels go from the page cache straight to the picture.
        if (file.open(QIODevice::ReadOnly)) {
            if (const uchar* mapped = file.map(0, file.size())) {
                QImage image = ReadPlainBitmap(QByteArrayView(mapped, file.size()));
                if (!image.isNull())
                    return image;
            }
        }
    }
    QImageReader reader(path);
    return reader.read();
}
