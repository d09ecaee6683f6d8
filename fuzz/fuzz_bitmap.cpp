// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file given as a picture: the direct bitmap reader never reads outside
// the file, and whatever it accepts, Qt's reader reads to the same pixels.
#include "check.h"

#include "kit/bitmapfile.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy, so a read past the end is the sanitizer's finding.
    const QByteArray file = fuzz::Bytes(data, size);
    const QImage ours = ReadPlainBitmap(file);
    if (ours.isNull())
        return 0;
    const QImage qts = QImage::fromData(file, "BMP");
    FUZZ_CHECK(!qts.isNull());
    FUZZ_CHECK(ours.size() == qts.size());
    FUZZ_CHECK(ours.convertToFormat(QImage::Format_RGB32) == qts.convertToFormat(QImage::Format_RGB32));
    return 0;
}
