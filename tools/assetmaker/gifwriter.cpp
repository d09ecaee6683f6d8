// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/gifwriter.h"

#include <gif_lib.h>

#include <QFile>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// One distinct opaque colour of the picture and the number of pixels that carry it; median cut
// weighs its boxes by these counts.
struct Bin {
    QRgb colour;
    int count;
};

// Reads one RGB channel by number (0 red, 1 green, anything else blue), so the cutting code can
// loop over the channels.
int Channel(QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

// The colour each pixel stands for once the matte is under it.
QImage Flatten(const QImage& image, QColor matte)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Below half opacity a pixel becomes fully transparent, so the later steps see only
            // alpha 0 or 255; these cleared pixels are the ones that take the transparent index.
            if (a < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Lays the colour over the matte with rounding, and qRgb makes the result fully
            // opaque. For example, red 200 at alpha 128 over a black matte gives (200*128 + 127) /
            // 255 = 100.
            auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            line[x] = qRgb(mix(qRed(p), matte.red()), mix(qGreen(p), matte.green()), mix(qBlue(p), matte.blue()));
        }
    }
    return argb;
}

// Counts each fully opaque colour and leaves out every pixel with any transparency. After Flatten
// that means exactly the matted pixels, and the bins come out sorted by their QRgb value.
std::vector<Bin> Histogram(const QImage& argb)
{
    std::map<QRgb, int> counts; // ordered, so the palette never depends on hashing
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) == 255)
                ++counts[line[x]];
    }
    std::vector<Bin> bins;
    bins.reserve(counts.size());
    for (const auto& [c, n] : counts)
        bins.push_back({c, n});
    return bins;
}

// Takes the bins by value because the splits re-sort ranges in place. With no bins the palette is
// empty; if there are no more colours than allowed, each colour becomes its own entry in bin
// order.
QVector<QRgb> PaletteOf(std::vector<Bin> bins, int maxColours)
{
    QVector<QRgb> palette;
    if (bins.empty())
        return palette;
    if (static_cast<int>(bins.size()) <= maxColours) {
        for (const Bin& b : bins)
            palette.push_back(b.colour);
        return palette;
    }
    struct Box {
        std::size_t begin, end; // range in bins
        int widest, range;
    };
    // Finds the channel with the largest spread in a box. range starts at -1, so a one-colour box
    // still gets range 0 and channel 0; a box with two or more distinct colours always has a range
    // above 0.
    auto measure = [&bins](Box& box) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i)
            for (int ch = 0; ch < 3; ++ch) {
                lo[ch] = std::min(lo[ch], Channel(bins[i].colour, ch));
                hi[ch] = std::max(hi[ch], Channel(bins[i].colour, ch));
            }
        box.widest = 0;
        box.range = -1;
        for (int ch = 0; ch < 3; ++ch)
            if (hi[ch] - lo[ch] > box.range) {
                box.range = hi[ch] - lo[ch];
                box.widest = ch;
            }
    };
    std::vector<Box> boxes{{0, bins.size(), 0, 0}};
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box with the widest spread that still holds two colours.
        int pick = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].end - boxes[i].begin > 1 && (pick < 0 || boxes[i].range > boxes[static_cast<std::size_t>(pick)].range))
                pick = static_cast<int>(i);
        // Every box holds a single colour, so there is nothing left to split even though there are
        // fewer than maxColours boxes.
        if (pick < 0)
            break;
        Box box = boxes[static_cast<std::size_t>(pick)];
        const int ch = box.widest;
        // stable_sort keeps bins with equal keys in their earlier order, so the cut, and with it
        // the palette, does not depend on how the sort is implemented.
        std::stable_sort(bins.begin() + static_cast<std::ptrdiff_t>(box.begin), bins.begin() + static_cast<std::ptrdiff_t>(box.end),
                         [ch](const Bin& a, const Bin& b) { return Channel(a.colour, ch) < Channel(b.colour, ch); });
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += bins[i].count;
        long seen = 0;
        std::size_t cut = box.begin + 1;
        // The cut falls after the first bin that brings the running count to half the box, and
        // never past end - 1, so both halves keep at least one colour. With counts 5, 1, 1, 1 the
        // first bin already reaches half of 8 and becomes a box of its own.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            seen += bins[i].count;
            cut = i + 1;
            if (seen * 2 >= total)
                break;
        }
        Box a{box.begin, cut, 0, 0}, b{cut, box.end, 0, 0};
        measure(a);
        measure(b);
        // The first half replaces the split box and the second half goes to the end, so the
        // palette order follows the order of splitting.
        boxes[static_cast<std::size_t>(pick)] = a;
        boxes.push_back(b);
    }
    // One palette entry per box, in box order. It is the pixel-weighted mean of the box's colours,
    // unless a single colour covers at least half of the box's pixels.
    for (const Box& box : boxes) {
        double sum[3] = {0, 0, 0};
        double n = 0;
        std::size_t commonest = box.begin;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += Channel(bins[i].colour, ch) * double(bins[i].count);
            n += bins[i].count;
            if (bins[i].count > bins[commonest].count)
                commonest = i;
        }
        // A colour that fills most of its box (a flat background) stays exact;
        // otherwise the box's average stands for it.
        if (bins[commonest].count * 2 >= n)
            palette.push_back(bins[commonest].colour);
        else
            palette.push_back(qRgb(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5)));
    }
    return palette;
}

// Returns the index of the palette colour with the least weighted squared distance; on a tie the
// lower index wins. For (10, 20, 30) against black the distance is 3*100 + 4*400 + 2*900 = 3700.
int Nearest(const QVector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
        // Green weighs most to the eye.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QVector<QRgb> MedianCutPalette(const QImage& image, int maxColours)
{
    // Clamps maxColours to at least 1. Only pixels that are fully opaque in the image as given are
    // counted; no matte is applied here.
    return PaletteOf(Histogram(image.convertToFormat(QImage::Format_ARGB32)), std::max(1, maxColours));
}

bool WriteGif(const QImage& image, const QString& path, QColor matte)
{
    const QImage flat = Flatten(image, matte);
    bool transparent = false;
    for (int y = 0; y < flat.height() && !transparent; ++y)
        for (int x = 0; x < flat.width(); ++x)
            if (qAlpha(flat.pixel(x, y)) == 0) {
                transparent = true;
                break;
            }
    // Index 0 is reserved for transparency only when Flatten cleared some pixel, which leaves 255
    // entries for the palette; otherwise the palette may use all 256.
    const int offset = transparent ? 1 : 0;
    const QVector<QRgb> palette = PaletteOf(Histogram(flat), 256 - offset);

    int used = static_cast<int>(palette.size()) + offset;
    // GIF colour tables hold a power of two entries, at least two. With 5 entries used, the loop
    // gives 8 entries and 3 bits.
    int mapSize = 2;
    int bits = 1;
    while (mapSize < used) {
        mapSize *= 2;
        ++bits;
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, nullptr);
    if (!map)
        return false;
    // Every entry is set, so the padding entries past the palette are black.
    for (int i = 0; i < mapSize; ++i)
        map->Colors[i] = GifColorType{0, 0, 0};
    if (transparent)
        map->Colors[0] = GifColorType{static_cast<GifByteType>(matte.red()), static_cast<GifByteType>(matte.green()),
                                      static_cast<GifByteType>(matte.blue())};
    for (int i = 0; i < palette.size(); ++i)
        map->Colors[i + offset] = GifColorType{static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                                               static_cast<GifByteType>(qBlue(palette[i]))};

    // Caches each colour's index, because many pixels share a colour and Nearest scans the whole
    // palette each time. Transparent pixels skip the lookup and take index 0.
    std::map<QRgb, int> lookup;
    std::vector<GifByteType> pixels(static_cast<std::size_t>(flat.width()) * static_cast<std::size_t>(flat.height()));
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb c = flat.pixel(x, y);
            int index = 0;
            if (qAlpha(c) != 0) {
                auto it = lookup.find(c);
                if (it == lookup.end())
                    it = lookup.emplace(c, Nearest(palette, c) + offset).first;
                index = it->second;
            }
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(flat.width()) + static_cast<std::size_t>(x)] =
                static_cast<GifByteType>(index);
        }

    int error = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType* gif = EGifOpenFileName(name.constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return false;
    }
    // GIF89a is needed for the graphic control extension written below.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, flat.width(), flat.height(), bits, 0, map) == GIF_OK;
    if (ok && transparent) {
        // Graphic control block: transparency flag set, no delay, index 0.
        GifByteType control[4] = {0x01, 0, 0, 0};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, flat.width(), flat.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < flat.height(); ++y)
        ok = EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(flat.width()), flat.width()) == GIF_OK;
    // The close is evaluated first, so it runs even after an earlier failure. The result is true
    // only if every step succeeded.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok;
}
