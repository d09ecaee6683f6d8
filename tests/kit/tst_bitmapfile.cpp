// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The direct bitmap reader against Qt's own, pixel for pixel.
#include "kit/bitmapfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {

// Every pixel different from its neighbours, so a shifted row or a swapped
// channel shows.
QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // One step of a linear congruential sequence, wrapping modulo 2^32 in the unsigned
            // type; the fixed start makes each call for a given size draw the same picture.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits of the state become red, green and blue, with alpha forced opaque.
            image.setPixel(x, y, 0xff000000u | state >> 8);
        }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    // Encodes into memory through QBuffer; a failed write only warns, so the caller gets whatever
    // bytes were written, possibly none.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

// Writes the low size bytes of value at offset at, least significant first, overwriting in place;
// the caller keeps at + size inside the array.
void PutLittle(QByteArray& bytes, int at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// The same bitmap with its rows stored top-down, as a negative height says.
QByteArray TopDown(const QByteArray& bottomUp, QSize size)
{
    QByteArray file = bottomUp;
    // Offset 10 of the file header holds where the pixel rows begin.
    const int pixelsAt = qFromLittleEndian<std::int32_t>(file.constData() + 10);
    // Rows of three-byte pixels padded to a multiple of 4: width 5 gives 15 bytes rounded up to
    // 16, width 4 gives 12 with no padding.
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    // Row y of the result is row height - 1 - y of the input, so the first row stored becomes the
    // last.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(file.data() + pixelsAt + y * stride, bottomUp.constData() + pixelsAt + (size.height() - 1 - y) * stride,
                    std::size_t(stride));
    // The height field at 14 + 8 gets the negative height in two's complement.
    PutLittle(file, 14 + 8, std::uint32_t(-size.height()), 4);
    return file;
}

} // namespace

class TestBitmapFile : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void otherKindsLeftToQt_data();
    void otherKindsLeftToQt();
    void readPictureFallsBack();
};

void TestBitmapFile::sameAsQt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("drawn");
    // Widths 1, 2 and 3 pad their rows with 1, 2 and 3 bytes; 4 with none.
    for (const QSize size : {QSize(1, 1), QSize(1, 5), QSize(2, 3), QSize(3, 2), QSize(4, 4), QSize(5, 7), QSize(67, 41)}) {
        const QImage drawn = Pattern(size);
        const QByteArray bottomUp = Encoded(drawn, "BMP");
        QTest::addRow("%dx%d bottom-up", size.width(), size.height()) << bottomUp << drawn;
        QTest::addRow("%dx%d top-down", size.width(), size.height()) << TopDown(bottomUp, size) << drawn;
    }
    // The wheel from the build tree is added only if it opens; its null drawn image skips the
    // comparison with a pattern.
    QFile wheel(QStringLiteral(JESTORAMA_BUILD_DIR "/images/wheel.bmp"));
    if (wheel.open(QIODevice::ReadOnly))
        QTest::newRow("the wheel") << wheel.readAll() << QImage();
}

void TestBitmapFile::sameAsQt()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, drawn);
    const QImage ours = ReadPlainBitmap(file);
    QVERIFY(!ours.isNull());
    const QImage qts = QImage::fromData(file, "BMP");
    QVERIFY(!qts.isNull());
    // Format and size are compared before the pixels, so a mismatch there is reported as such.
    QCOMPARE(ours.format(), qts.format());
    QCOMPARE(ours.size(), qts.size());
    QCOMPARE(ours, qts);
    if (!drawn.isNull())
        QCOMPARE(ours, drawn);
}

void TestBitmapFile::otherKindsLeftToQt_data()
{
    QTest::addColumn<QByteArray>("file");
    const QImage drawn = Pattern(QSize(5, 3));
    const QByteArray plain = Encoded(drawn, "BMP");
    // Copies the 5x3 bitmap and overwrites one header field, so each row differs from an accepted
    // file in one place only.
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
    // 2^30 rows cannot fit in the file's bytes.
    QTest::newRow("huge height") << changed(14 + 8, 1u << 30, 4);
    // Offset 20 lies inside the info header that starts at 14.
    QTest::newRow("pixels inside the header") << changed(10, 20, 4);
    // A pixel offset equal to the file's size leaves no bytes for the rows.
    QTest::newRow("pixels past the end") << changed(10, std::uint32_t(plain.size()), 4);
    QTest::newRow("last row cut short") << plain.left(plain.size() - 4); // the 1 padding byte and 3 of the pixels
}

// Anything but the one plain kind is refused, so Qt's reader reads it.
void TestBitmapFile::otherKindsLeftToQt()
{
    QFETCH(QByteArray, file);
    QVERIFY(ReadPlainBitmap(file).isNull());
}

// Through a file: the plain kind directly, other bitmaps and formats by Qt.
void TestBitmapFile::readPictureFallsBack()
{
    // Each file is written, read through ReadPicture and compared with QImage reading the same
    // path; the plain bitmap is read directly, the paletted bitmap and the PNG by Qt, and a
    // missing file gives a null image.
    QTemporaryDir dir;
    const QImage drawn = Pattern(QSize(7, 5));
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"plain.bmp", Encoded(drawn, "BMP")},
        {"paletted.bmp", Encoded(drawn.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"picture.png", Encoded(drawn, "PNG")},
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

// Builds main with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestBitmapFile)
#include "tst_bitmapfile.moc"
