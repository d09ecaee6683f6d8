// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The direct picture readers against Qt's own, pixel for pixel.
#include "kit/picturefile.h"
#include "tools/assetmaker/pngwriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <libdeflate.h>
#include <utility>

namespace {

// Every pixel different from its neighbours, so a shifted row or a swapped
// channel shows.
QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // A linear congruential step wrapping modulo 2^32; the fixed start state makes every
            // call for one size draw the same picture.
            state = state * 1664525u + 1013904223u;
            // The state's top 24 bits give the three colour channels; alpha is always opaque.
            image.setPixel(x, y, 0xff000000u | state >> 8);
        }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Writes into memory; on failure it only warns and returns the bytes written so far, possibly
    // none.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

void PutLittle(QByteArray& bytes, int at, std::uint32_t value, int size)
{
    // Least significant byte first, overwriting in place; at + size must stay inside the array.
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// The same bitmap with its rows stored top-down, as a negative height says.
QByteArray TopDown(const QByteArray& bottomUp, QSize size)
{
    QByteArray file = bottomUp;
    // Where the pixel rows start, read from offset 10.
    const int pixelsAt = qFromLittleEndian<std::int32_t>(file.constData() + 10);
    // Three-byte pixels with rows padded to 4 bytes: width 3 gives 9 bytes, stored in 12.
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    // Output row y takes input row height - 1 - y, reversing the row order.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(file.data() + pixelsAt + y * stride, bottomUp.constData() + pixelsAt + (size.height() - 1 - y) * stride,
                    std::size_t(stride));
    // The height at 14 + 8 becomes its negative, written in two's complement.
    PutLittle(file, 14 + 8, std::uint32_t(-size.height()), 4);
    return file;
}

// Appends the four bytes of value most significant first, as PNG stores lengths, sizes and CRCs.
void PutBig(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift & 0xff);
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    // The length counts the data only, not the type or the CRC.
    PutBig(chunk, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    chunk += typed;
    // The CRC covers type and data, starting from 0; it is what makes a single flipped byte
    // detectable in the corrupted rows below.
    PutBig(chunk, libdeflate_crc32(0, typed.constData(), std::size_t(typed.size())));
    return chunk;
}

// The defaults give the kind ReadPlainPng reads in sameAsQt: 8-bit RGB, rows unfiltered, not
// interlaced, no chunks besides IHDR, IDAT and IEND; each other row changes one field.
struct PngKind {
    char filter = 0;    // the byte before every row
    char colourType = 2; // 2: RGB, 6: RGBA
    char interlace = 0;
    QByteArray extra;   // chunks between IHDR and IDAT
};

// A PNG made by hand, so that each field can be set on its own.
QByteArray HandMadePng(const QImage& image, const PngKind& kind)
{
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        // A non-zero filter byte only labels the raw bytes after it, so a decoder undoes a filter
        // that was never applied; files built that way are compared only with Qt's reading, never
        // with the drawn picture.
        rows += kind.filter;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            rows += char(qRed(pixel));
            rows += char(qGreen(pixel));
            rows += char(qBlue(pixel));
            // Colour type 6 adds an alpha byte, four bytes a pixel instead of three.
            if (kind.colourType == 6)
                rows += char(qAlpha(pixel));
        }
    }
    // A zlib stream at level 6; the buffer starts at the library's bound for this input and is cut
    // to the length written.
    libdeflate_compressor* deflater = libdeflate_alloc_compressor(6);
    QByteArray compressed(qsizetype(libdeflate_zlib_compress_bound(deflater, std::size_t(rows.size()))), '\0');
    compressed.resize(qsizetype(libdeflate_zlib_compress(deflater, rows.constData(), std::size_t(rows.size()),
                                                         compressed.data(), std::size_t(compressed.size()))));
    libdeflate_free_compressor(deflater);

    QByteArray header;
    PutBig(header, std::uint32_t(image.width()));
    PutBig(header, std::uint32_t(image.height()));
    // After width and height: bit depth 8, the colour type, compression and filter methods both 0,
    // then the interlace method.
    header += QByteArray("\x08", 1) + kind.colourType + QByteArray(2, '\0') + kind.interlace;
    // The picture's bytes in two IDAT chunks, as a writer may split them.
    const qsizetype half = compressed.size() / 2;
    // Signature, IHDR, any extra chunks, the two IDAT halves and an empty IEND, which is therefore
    // always 12 bytes, as the corrupted rows below count on.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + kind.extra + Chunk("IDAT", compressed.left(half)) +
           Chunk("IDAT", compressed.mid(half)) + Chunk("IEND", {});
}

// Writes through the asset maker's writer into a temporary directory removed on return and gives
// back the file's bytes, or empty if writing or reading fails; the third argument is true only for
// a picture without an alpha channel.
QByteArray WrittenPng(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    if (!WritePng(image, path, !image.hasAlphaChannel()))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With a clear hole and a soft edge, so alpha and the colour under it show.
QImage PatternWithAlpha(QSize size)
{
    QImage image = Pattern(size).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // A hole wherever x + y is a multiple of 3, elsewhere alpha (37x + 11y) mod 256: pixel
            // (1, 0) gets 37 and pixel (2, 2) gets 96.
            const int alpha = (x + y) % 3 == 0 ? 0 : (x * 37 + y * 11) % 256;
            image.setPixel(x, y, (image.pixel(x, y) & 0x00ffffffu) | std::uint32_t(alpha) << 24);
        }
    return image;
}

// Larger than the pieces a bitmap file is read in, so rows come from more than one.
constexpr QSize kLargeBitmap(300, 400);

// A picture of that size as a bitmap stored bottom-up and as one stored top-down.
std::pair<QByteArray, QByteArray> LargeBitmaps()
{
    // Encodes anew on each call; 300 three-byte pixels make 900-byte rows with no padding.
    const QByteArray bottomUp = Encoded(Pattern(kLargeBitmap), "BMP");
    return {bottomUp, TopDown(bottomUp, kLargeBitmap)};
}

// The bytes as a file of the given name in dir; empty if it cannot be written.
QString Written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? path : QString();
}

QByteArray BuildFile(const char* name)
{
    // Reads from the build tree's images directory; an empty result fails the rows that use it at
    // their own empty-file check.
    QFile file(QStringLiteral(JESTORAMA_BUILD_DIR "/images/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture brought down to `size`, each pixel the exact mean of the area
// it covers: the answer the averaging readers round their way to.
QImage ExactAreaMean(const QImage& picture, QSize size)
{
    // Source pixels per output pixel across and down; 67 to 47 gives about 1.4255.
    const double across = double(picture.width()) / size.width();
    const double down = double(picture.height()) / size.height();
    QImage mean(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            double sum[3] = {};
            // Visits every source pixel that overlaps the output pixel's span, starting from the
            // one that holds the span's near edge.
            for (int sy = int(y * down); sy < picture.height() && sy < (y + 1) * down; ++sy)
                for (int sx = int(x * across); sx < picture.width() && sx < (x + 1) * across; ++sx) {
                    // The overlap in each direction: for 67 to 47 and x = 1 the span runs from
                    // 1.4255 to 2.8511, so source column 1 weighs 0.5745 and column 2 weighs
                    // 0.8511, together the span's width.
                    const double cover = (std::min(sx + 1.0, (x + 1) * across) - std::max(double(sx), x * across)) *
                                         (std::min(sy + 1.0, (y + 1) * down) - std::max(double(sy), y * down));
                    const QRgb pixel = picture.pixel(sx, sy);
                    sum[0] += cover * qRed(pixel);
                    sum[1] += cover * qGreen(pixel);
                    sum[2] += cover * qBlue(pixel);
                }
            // Dividing by the span's area turns the weighted sums into means; at exactly half
            // size, 10 to 5, each output is the plain mean of four pixels.
            const double area = across * down;
            mean.setPixel(x, y, qRgb(qRound(sum[0] / area), qRound(sum[1] / area), qRound(sum[2] / area)));
        }
    return mean;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Alpha is not compared, and b must be at least as large as a.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void otherKindsLeftToQt_data();
    void otherKindsLeftToQt();
    void eightBitPngSameAsQt_data();
    void eightBitPngSameAsQt();
    void eightBitPngRefused_data();
    void eightBitPngRefused();
    void readPictureFallsBack();
    void bitmapFileReadInPieces_data();
    void bitmapFileReadInPieces();
    void bitmapFileParts_data();
    void bitmapFileParts();
    void bitmapFileOnlyPlain();
    void fittedWhileRead_data();
    void fittedWhileRead();
};

void TestPictureFile::sameAsQt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("drawn");
    // Widths 1, 2 and 3 pad a bitmap's rows with 1, 2 and 3 bytes; 4 with none.
    for (const QSize size : {QSize(1, 1), QSize(1, 5), QSize(2, 3), QSize(3, 2), QSize(4, 4), QSize(5, 7), QSize(67, 41)}) {
        const QImage drawn = Pattern(size);
        const QByteArray bottomUp = Encoded(drawn, "BMP");
        QTest::addRow("%dx%d bitmap bottom-up", size.width(), size.height()) << bottomUp << drawn;
        QTest::addRow("%dx%d bitmap top-down", size.width(), size.height()) << TopDown(bottomUp, size) << drawn;
        // The asset maker's output must suit the plain PNG reader as well as the hand-made files
        // do.
        QTest::addRow("%dx%d PNG as the asset maker writes it", size.width(), size.height()) << WrittenPng(drawn) << drawn;
        QTest::addRow("%dx%d PNG by hand", size.width(), size.height()) << HandMadePng(drawn, {}) << drawn;
    }
    QTest::newRow("the wheel") << BuildFile("wheel.bmp") << QImage();
    // Build-tree pictures have no drawn counterpart, so only Qt's reading is compared.
    QTest::newRow("the wheel at twice the size") << BuildFile("wheel@2x.png") << QImage();
}

void TestPictureFile::sameAsQt()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, drawn);
    QVERIFY(!file.isEmpty());
    // The first four signature bytes choose between the two plain readers, and Qt is told the same
    // format.
    const bool png = file.startsWith("\x89PNG");
    const QImage ours = png ? ReadPlainPng(file) : ReadPlainBitmap(file);
    QVERIFY(!ours.isNull());
    const QImage qts = QImage::fromData(file, png ? "PNG" : "BMP");
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.format(), qts.format());
    QCOMPARE(ours.size(), qts.size());
    QCOMPARE(ours, qts);
    if (!drawn.isNull())
        QCOMPARE(ours, drawn);
}

void TestPictureFile::otherKindsLeftToQt_data()
{
    QTest::addColumn<QByteArray>("file");
    const QImage drawn = Pattern(QSize(5, 3));
    const QByteArray plain = Encoded(drawn, "BMP");
    const auto changed = [&](int at, std::uint32_t value, int size) {
        QByteArray file = plain;
        PutLittle(file, at, value, size);
        return file;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a PNG") << Encoded(drawn, "PNG");
    QTest::newRow("paletted") << Encoded(drawn.convertToFormat(QImage::Format_Indexed8), "BMP");
    QTest::newRow("32 bits a pixel") << changed(14 + 14, 32, 2);
    QTest::newRow("compressed") << changed(14 + 16, 1, 4);
    QTest::newRow("a colour table") << changed(14 + 32, 2, 4);
    QTest::newRow("a larger header") << changed(14, 108, 4);
    QTest::newRow("two planes") << changed(14 + 12, 2, 2);
    QTest::newRow("not BM") << changed(0, 'X', 1);
    QTest::newRow("no width") << changed(14 + 4, 0, 4);
    QTest::newRow("negative width") << changed(14 + 4, std::uint32_t(-5), 4);
    QTest::newRow("no height") << changed(14 + 8, 0, 4);
    QTest::newRow("huge height") << changed(14 + 8, 1u << 30, 4);
    QTest::newRow("pixels inside the header") << changed(10, 20, 4);
    QTest::newRow("pixels past the end") << changed(10, std::uint32_t(plain.size()), 4);
    // One byte short: only the last row's single padding byte is missing, and that alone must
    // refuse the file.
    QTest::newRow("last row's padding missing") << plain.left(plain.size() - 1);
    QTest::newRow("last row cut short") << plain.left(plain.size() - 4); // the 1 padding byte and 3 of the pixels

    const QByteArray png = HandMadePng(drawn, {});
    // Flips one bit of a copy at the given offset, so the CRC of the chunk holding it no longer
    // matches.
    const auto corrupted = [&](qsizetype at) {
        QByteArray file = png;
        file[at] = char(file[at] ^ 0x40);
        return file;
    };
    QTest::newRow("PNG, a filtered row") << HandMadePng(drawn, PngKind{1, 2, 0, {}});
    QTest::newRow("PNG, with alpha") << HandMadePng(drawn, PngKind{0, 6, 0, {}});
    QTest::newRow("PNG, interlaced") << HandMadePng(drawn, PngKind{0, 2, 1, {}});
    QTest::newRow("PNG, with gamma") << HandMadePng(drawn, PngKind{0, 2, 0, Chunk("gAMA", QByteArray("\0\0\xb1\x8f", 4))});
    // Offset 18 is past the 8-byte signature and IHDR's length and type, in the third byte of the
    // width.
    QTest::newRow("PNG, a damaged header") << corrupted(8 + 8 + 2);
    // 15 bytes before IEND, 11 before the second IDAT's CRC, among its compressed data.
    QTest::newRow("PNG, damaged pixels") << corrupted(png.size() - 12 - 12 - 3);
    // Drops exactly the 12-byte IEND chunk.
    QTest::newRow("PNG, no end") << png.left(png.size() - 12);
    QTest::newRow("PNG, cut short") << png.left(png.size() / 2);
    // Flips a bit of the signature's second byte.
    QTest::newRow("PNG, a wrong signature") << corrupted(1);
}

// Anything but the one plain kind is refused, so Qt's reader reads it.
void TestPictureFile::otherKindsLeftToQt()
{
    QFETCH(QByteArray, file);
    QVERIFY(ReadPlainBitmap(file).isNull());
    // Each reader must also refuse the other's format, so choosing the wrong reader never yields a
    // picture.
    QVERIFY(ReadPlainPng(file).isNull());
}

void TestPictureFile::eightBitPngSameAsQt_data()
{
    QTest::addColumn<QByteArray>("file");
    for (const char* name : {"exit.png", "help.png", "print.png", "search.png", "spin.png", "spin@2x.png", "lamp_lit.png",
                             "lamp_unlit.png", "lamp_lit@2x.png"})
        QTest::addRow("%s as built", name) << BuildFile(name);
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(17, 9)}) {
        const QImage drawn = Pattern(size);
        const QImage seeThrough = PatternWithAlpha(size);
        QTest::addRow("%dx%d PNG with alpha", size.width(), size.height()) << WrittenPng(seeThrough);
        // Filters 1 to 4 one at a time, every row with the same filter, over raw bytes as
        // HandMadePng writes them.
        for (const char filter : {1, 2, 3, 4})
            QTest::addRow("%dx%d PNG, every row filter %d", size.width(), size.height(), filter)
                << HandMadePng(drawn, PngKind{filter, 2, 0, {}});
        // Filter 4 over four-byte pixels.
        QTest::addRow("%dx%d PNG with alpha, filtered", size.width(), size.height())
            << HandMadePng(seeThrough, PngKind{4, 6, 0, {}});
    }
}

// The small pictures read by libpng are Qt's pictures, pixel for pixel, a
// transparent pixel's colour and the format included.
void TestPictureFile::eightBitPngSameAsQt()
{
    QFETCH(QByteArray, file);
    QVERIFY(!file.isEmpty());
    const QImage ours = ReadEightBitPng(file);
    QVERIFY(!ours.isNull());
    const QImage qts = QImage::fromData(file, "PNG");
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.format(), qts.format());
    QCOMPARE(ours, qts);
}

void TestPictureFile::eightBitPngRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QImage drawn = Pattern(QSize(5, 3));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a bitmap") << Encoded(drawn, "BMP");
    QTest::newRow("PNG with gamma") << HandMadePng(drawn, PngKind{0, 2, 0, Chunk("gAMA", QByteArray("\0\0\xb1\x8f", 4))});
    QTest::newRow("PNG, paletted") << Encoded(drawn.convertToFormat(QImage::Format_Indexed8), "PNG");
    QTest::newRow("PNG, 16 bits") << Encoded(drawn.convertToFormat(QImage::Format_RGBX64), "PNG");
    // Cutting 20 bytes removes the 12-byte IEND, the last IDAT's CRC and its last four data bytes.
    QTest::newRow("PNG, cut short") << HandMadePng(drawn, {}).chopped(20);
    QTest::newRow("a GIF") << BuildFile("giveup.gif");
}

// What libpng is not given is left to Qt's readers.
void TestPictureFile::eightBitPngRefused()
{
    QFETCH(QByteArray, file);
    QVERIFY(ReadEightBitPng(file).isNull());
}

// Through a file: the plain kinds directly, other kinds and formats by Qt.
void TestPictureFile::readPictureFallsBack()
{
    QTemporaryDir dir;
    const QImage drawn = Pattern(QSize(7, 5));
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"plain.bmp", Encoded(drawn, "BMP")},
        {"paletted.bmp", Encoded(drawn.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"plain.png", HandMadePng(drawn, {})},
        {"filtered.png", HandMadePng(drawn, PngKind{1, 2, 0, {}})},
        {"with-gamma.png", HandMadePng(drawn, PngKind{0, 2, 0, Chunk("gAMA", QByteArray("\0\0\xb1\x8f", 4))})},
        {"with-alpha.png", WrittenPng(PatternWithAlpha(QSize(7, 5)))},
        {"picture.gif", BuildFile("giveup.gif")},
        {"picture.jpg", Encoded(drawn, "JPG")},
    };
    // Each file is written, read, compared with QImage reading the same path, then read again
    // fitted two columns and one row smaller than its own size.
    for (const auto& f : files) {
        const QString path = Written(dir, QLatin1String(f.name), f.bytes);
        QVERIFY(!path.isEmpty());
        const QImage read = ReadPicture(path);
        QVERIFY2(!read.isNull(), f.name);
        QCOMPARE(read, QImage(path));
        // The fit gets the picture's own size and returns the size wanted; for the 7x5 pictures
        // that is 5x4.
        const QImage fitted = ReadPicture(path, [](QSize own) { return own - QSize(2, 1); });
        QCOMPARE(fitted.size(), read.size() - QSize(2, 1));
    }
    QVERIFY(ReadPicture(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

void TestPictureFile::bitmapFileReadInPieces_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    // The 0.7 rows ask for 210x280, each side between half and all of the picture's own.
    const QSize own = kLargeBitmap;
    const auto [bottomUp, topDown] = LargeBitmaps();
    QTest::newRow("bottom-up") << bottomUp << own;
    QTest::newRow("top-down") << topDown << own;
    QTest::newRow("bottom-up, at 0.7") << bottomUp << QSize(210, 280);
    QTest::newRow("top-down, at 0.7") << topDown << QSize(210, 280);
}

// A bitmap read from its file, a piece at a time, is the one read from memory.
void TestPictureFile::bitmapFileReadInPieces()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = Written(dir, QStringLiteral("large.bmp"), file);
    QVERIFY(!path.isEmpty());
    // Ignores the size offered and returns the row's size.
    const PictureFit fit = [&](QSize) { return size; };
    const QImage read = ReadPicture(path, fit);
    QCOMPARE(read.size(), size);
    // The same fit through the in-memory reader must give the same image, pixel for pixel.
    QCOMPARE(read, ReadPlainBitmap(file, fit));
}

void TestPictureFile::bitmapFileParts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("rect");
    const QSize own = kLargeBitmap;
    const auto [bottomUp, topDown] = LargeBitmaps();
    const struct {
        const char* name;
        QRect rect;
    } parts[] = {
        {"whole", QRect(QPoint(), own)},
        {"a lamp's square", QRect(100, 200, 15, 15)},
        {"the last column", QRect(299, 0, 1, 400)},
        {"the last pixel", QRect(299, 399, 1, 1)},
        {"rows from more than one piece", QRect(10, 250, 280, 150)},
    };
    // Each part for both row orders; in a bottom-up file the picture's top rows are stored last.
    for (const auto& [name, rect] : parts) {
        QTest::addRow("bottom-up, %s", name) << bottomUp << rect;
        QTest::addRow("top-down, %s", name) << topDown << rect;
    }
}

// Any part of a bitmap read from its file when asked for is that part of
// the picture read whole.
void TestPictureFile::bitmapFileParts()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, rect);
    QTemporaryDir dir;
    const QString path = Written(dir, QStringLiteral("large.bmp"), file);
    QVERIFY(!path.isEmpty());
    // Null when the file cannot be opened as a plain bitmap, which QVERIFY below turns into a
    // failure.
    const std::unique_ptr<PlainBitmapFile> opened = PlainBitmapFile::Open(path);
    QVERIFY(opened);
    const QImage whole = ReadPlainBitmap(file);
    QCOMPARE(opened->size(), whole.size());
    QCOMPARE(opened->Part(rect), whole.copy(rect));
    // Nothing outside the picture.
    QVERIFY(opened->Part(QRect(whole.width() - 1, 0, 2, 1)).isNull());
    QVERIFY(opened->Part(QRect(0, -1, 1, 2)).isNull());
}

void TestPictureFile::bitmapFileOnlyPlain()
{
    QTemporaryDir dir;
    const QString png = Written(dir, QStringLiteral("p.png"), HandMadePng(Pattern(QSize(4, 4)), {}));
    QVERIFY(!png.isEmpty());
    // A PNG and a missing file both give null.
    QVERIFY(!PlainBitmapFile::Open(png));
    QVERIFY(!PlainBitmapFile::Open(dir.filePath(QStringLiteral("missing.bmp"))));
}

void TestPictureFile::fittedWhileRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("drawn");
    QTest::addColumn<QSize>("size");
    const struct {
        QSize from;
        QSize to;
    } sizes[] = {
        {{67, 41}, {47, 29}},   // about 0.7, as on a small screen
        {{10, 10}, {5, 5}},     // exactly half: two source pixels to one
        {{9, 7}, {5, 4}},       // just over half, odd sides
        {{5, 3}, {4, 3}},       // across only
        {{3, 8}, {3, 7}},       // down only
        {{2, 2}, {1, 1}},
    };
    for (const auto& [from, to] : sizes) {
        const QImage drawn = Pattern(from);
        const QByteArray bottomUp = Encoded(drawn, "BMP");
        // Row names such as "67x41 to 47x29, PNG".
        const auto name = [&](const char* kind) {
            return QStringLiteral("%1x%2 to %3x%4, %5")
                .arg(from.width()).arg(from.height()).arg(to.width()).arg(to.height()).arg(QLatin1String(kind));
        };
        QTest::newRow(qPrintable(name("bitmap bottom-up"))) << bottomUp << drawn << to;
        QTest::newRow(qPrintable(name("bitmap top-down"))) << TopDown(bottomUp, from) << drawn << to;
        // Each pair of sizes as a bitmap both ways and as the asset maker's PNG.
        QTest::newRow(qPrintable(name("PNG"))) << WrittenPng(drawn) << drawn << to;
    }
    // Below half, and larger: scaled by Qt from the picture as read.
    const QImage drawn = Pattern(QSize(20, 9));
    // 7 × 2 = 14 is less than 20, so the width is below half.
    QTest::newRow("20x9 to 7x3, bitmap") << Encoded(drawn, "BMP") << drawn << QSize(7, 3);
    QTest::newRow("20x9 to 7x3, PNG") << WrittenPng(drawn) << drawn << QSize(7, 3);
    QTest::newRow("20x9 to 30x12, bitmap") << Encoded(drawn, "BMP") << drawn << QSize(30, 12);
    QTest::newRow("20x9 to 30x12, PNG") << WrittenPng(drawn) << drawn << QSize(30, 12);
    // Exactly half across but taller than the picture, so this row too takes Qt's scaling.
    QTest::newRow("20x9 to 10x12, bitmap") << Encoded(drawn, "BMP") << drawn << QSize(10, 12);
}

// Read straight at a smaller size, a picture is the mean of each pixel's
// area, within one step of rounding; other sizes are Qt's smooth scaling of
// the picture read whole.
void TestPictureFile::fittedWhileRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, drawn);
    QFETCH(QSize, size);
    QVERIFY(!file.isEmpty());
    const bool png = file.startsWith("\x89PNG");
    QSize askedFor;
    // Records the size the reader offers, which must be the picture's own, and asks for the row's
    // size.
    const PictureFit fit = [&](QSize own) {
        askedFor = own;
        return size;
    };
    const QImage read = png ? ReadPlainPng(file, fit) : ReadPlainBitmap(file, fit);
    QCOMPARE(askedFor, drawn.size());
    QCOMPARE(read.size(), size);
    QCOMPARE(read.format(), QImage::Format_RGB32);
    // Direct averaging is expected only when each side is between half and all of its own: 9x7 to
    // 5x4 qualifies because 10 ≥ 9 and 8 ≥ 7, while 20x9 to 7x3 and any enlargement take the else
    // branch.
    if (size.width() * 2 >= drawn.width() && size.height() * 2 >= drawn.height() && size.width() <= drawn.width() &&
        size.height() <= drawn.height())
        QVERIFY2(LargestDifference(read, ExactAreaMean(drawn, size)) <= 1,
                 qPrintable(QString::number(LargestDifference(read, ExactAreaMean(drawn, size)))));
    else
        QCOMPARE(read, drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Builds main with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
