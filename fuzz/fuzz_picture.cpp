// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file given as a picture: the direct readers never read outside the
// file, whatever they accept Qt's readers read to the same pixels (the
// libpng reader to the same picture, format and all), and read straight at
// a smaller size it comes at that size.
#include "check.h"

#include "kit/picturefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy, so a read past the end is the sanitizer's finding.
    const QByteArray file = fuzz::Bytes(data, size);
    const auto sameAsQt = [&](const QImage& ours, const char* format) {
        if (ours.isNull())
            return;
        const QImage qts = QImage::fromData(file, format);
        FUZZ_CHECK(!qts.isNull());
        FUZZ_CHECK(ours.size() == qts.size());
        FUZZ_CHECK(ours.convertToFormat(QImage::Format_RGB32) == qts.convertToFormat(QImage::Format_RGB32));
    };
    const auto fitted = [&](const QImage& ours, const auto& read) {
        if (ours.isNull())
            return;
        const QSize smaller((ours.width() * 3 + 3) / 4, (ours.height() * 2 + 2) / 3);
        const QImage small = read(file, [&](QSize) { return smaller; });
        FUZZ_CHECK(small.size() == smaller);
    };
    const QImage bitmap = ReadPlainBitmap(file);
    const QImage png = ReadPlainPng(file);
    sameAsQt(bitmap, "BMP");
    sameAsQt(png, "PNG");
    fitted(bitmap, [](QByteArrayView bytes, const PictureFit& fit) { return ReadPlainBitmap(bytes, fit); });
    fitted(png, [](QByteArrayView bytes, const PictureFit& fit) { return ReadPlainPng(bytes, fit); });
    // libpng gives Qt's very picture, format and all.
    if (const QImage ours = ReadEightBitPng(file); !ours.isNull()) {
        const QImage qts = QImage::fromData(file, "PNG");
        FUZZ_CHECK(ours.format() == qts.format());
        FUZZ_CHECK(ours == qts);
    }
    return 0;
}
