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

namespace {

// Every pixel different from its neighbours, so a shifted row or a swapped
// channel shows.
QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | state >> 8);
        }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

void PutLittle(QByteArray& bytes, int at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// The same bitmap with its rows stored top-down, as a negative height says.
QByteArray TopDown(const QByteArray& bottomUp, QSize size)
{
    QByteArray file = bottomUp;
    const int pixelsAt = qFromLittleEndian<std::int32_t>(file.constData() + 10);
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(file.data() + pixelsAt + y * stride, bottomUp.constData() + pixelsAt + (size.height() - 1 - y) * stride,
                    std::size_t(stride));
    PutLittle(file, 14 + 8, std::uint32_t(-size.height()), 4);
    return file;
}

void PutBig(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift & 0xff);
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    PutBig(chunk, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    chunk += typed;
    PutBig(chunk, libdeflate_crc32(0, typed.constData(), std::size_t(typed.size())));
    return chunk;
}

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
        rows += kind.filter;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            rows += char(qRed(pixel));
            rows += char(qGreen(pixel));
            rows += char(qBlue(pixel));
            if (kind.colourType == 6)
                rows += char(qAlpha(pixel));
        }
    }
    libdeflate_compressor* deflater = libdeflate_alloc_compressor(6);
    QByteArray compressed(qsizetype(libdeflate_zlib_compress_bound(deflater, std::size_t(rows.size()))), '\0');
    compressed.resize(qsizetype(libdeflate_zlib_compress(deflater, rows.constData(), std::size_t(rows.size()),
                                                         compressed.data(), std::size_t(compressed.size()))));
    libdeflate_free_compressor(deflater);

    QByteArray header;
    PutBig(header, std::uint32_t(image.width()));
    PutBig(header, std::uint32_t(image.height()));
    header += QByteArray("\x08", 1) + kind.colourType + QByteArray(2, '\0') + kind.interlace;
    // The picture's bytes in two IDAT chunks, as a writer may split them.
    const qsizetype half = compressed.size() / 2;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + kind.extra + Chunk("IDAT", compressed.left(half)) +
           Chunk("IDAT", compressed.mid(half)) + Chunk("IEND", {});
}

QByteArray WrittenPng(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    if (!WritePng(image, path, true))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray BuildFile(const char* name)
{
    QFile file(QStringLiteral(JESTORAMA_BUILD_DIR "/images/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void otherKindsLeftToQt_data();
    void otherKindsLeftToQt();
    void readPictureFallsBack();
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
        QTest::addRow("%dx%d PNG as the asset maker writes it", size.width(), size.height()) << WrittenPng(drawn) << drawn;
        QTest::addRow("%dx%d PNG by hand", size.width(), size.height()) << HandMadePng(drawn, {}) << drawn;
    }
    QTest::newRow("the wheel") << BuildFile("wheel.bmp") << QImage();
    QTest::newRow("the wheel at twice the size") << BuildFile("wheel@2x.png") << QImage();
}

void TestPictureFile::sameAsQt()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, drawn);
    QVERIFY(!file.isEmpty());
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
    QTest::newRow("last row cut short") << plain.left(plain.size() - 4); // the 1 padding byte and 3 of the pixels

    const QByteArray png = HandMadePng(drawn, {});
    const auto corrupted = [&](qsizetype at) {
        QByteArray file = png;
        file[at] = char(file[at] ^ 0x40);
        return file;
    };
    QTest::newRow("PNG, a filtered row") << HandMadePng(drawn, PngKind{1, 2, 0, {}});
    QTest::newRow("PNG, with alpha") << HandMadePng(drawn, PngKind{0, 6, 0, {}});
    QTest::newRow("PNG, interlaced") << HandMadePng(drawn, PngKind{0, 2, 1, {}});
    QTest::newRow("PNG, with gamma") << HandMadePng(drawn, PngKind{0, 2, 0, Chunk("gAMA", QByteArray("\0\0\xb1\x8f", 4))});
    QTest::newRow("PNG, a damaged header") << corrupted(8 + 8 + 2);
    QTest::newRow("PNG, damaged pixels") << corrupted(png.size() - 12 - 12 - 3);
    QTest::newRow("PNG, no end") << png.left(png.size() - 12);
    QTest::newRow("PNG, cut short") << png.left(png.size() / 2);
    QTest::newRow("PNG, a wrong signature") << corrupted(1);
}

// Anything but the one plain kind is refused, so Qt's reader reads it.
void TestPictureFile::otherKindsLeftToQt()
{
    QFETCH(QByteArray, file);
    QVERIFY(ReadPlainBitmap(file).isNull());
    QVERIFY(ReadPlainPng(file).isNull());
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
        {"picture.jpg", Encoded(drawn, "JPG")},
    };
    for (const auto& f : files) {
        const QString path = dir.filePath(QLatin1String(f.name));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(f.bytes) == f.bytes.size());
        out.close();
        const QImage read = ReadPicture(path);
        QVERIFY2(!read.isNull(), f.name);
        QCOMPARE(read, QImage(path));
    }
    QVERIFY(ReadPicture(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
