// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/pngwriter.h"

#include <QFile>
#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

bool WritePng(const QImage& image, const QString& path, bool opaque)
{
    // Converting first gives rows of tightly packed 8-bit channels in R, G, B(, A) byte order,
    // which libpng takes as they are, so each scan line can be passed without a per-pixel copy. A
    // conversion that fails yields a null image and ends here.
    const QImage rows = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    if (rows.isNull())
        return false;
    // The custom deleter closes the file on every return path, including the one reached when
    // libpng jumps back after an error.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "wb"),
                                                                &std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // The row pointers are filled in before setjmp, so no local value changes between setjmp and a
    // possible jump back.
    std::vector<png_const_bytep> lines(std::size_t(rows.height()));
    for (int y = 0; y < rows.height(); ++y)
        lines[std::size_t(y)] = rows.constScanLine(y);
    // libpng reports a failure by jumping back here; nothing above needs unwinding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Rows go out with no filter (see the header) and at zlib's highest compression level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(lines.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing makes stdio push out buffered bytes now, so a late write error shows up here
    // instead of being lost when the deleter closes the file.
    return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}
