// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file given as a picture: the direct readers never read outside the
// file, and whatever they accept, Qt's readers read to the same pixels.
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
    sameAsQt(ReadPlainBitmap(file), "BMP");
    sameAsQt(ReadPlainPng(file), "PNG");
    return 0;
}
