// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures and the manual the build writes beside the program, and the
// drawing code behind them.
#include "content/catalogue.h"
#include "kit/artwork.h"
#include "kit/layout.h"
#include "kit/zoom.h"
#include "tools/assetmaker/assetmaker.h"
#include "tools/assetmaker/gifwriter.h"
#include "tools/assetmaker/icon.h"
#include "tools/assetmaker/pictures.h"
#include "tools/assetmaker/wheel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString BuildPath(const QString& relative) { return QDir(QStringLiteral(JESTORAMA_BUILD_DIR)).filePath(relative); }

QImage LoadBuilt(const char* stored)
{
    QImage image(BuildPath(Slashed(stored)));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray Head(const QString& path, int bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

// Mean absolute difference of two same-sized images over all four channels
// (premultiplied images compare what is seen).
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// Fine detail: the mean absolute Laplacian of the grey values of a
// premultiplied image (transparent pixels count as black).
double Detail(const QImage& image)
{
    auto grey = [&](int x, int y) { return double(qGray(image.pixel(x, y))); };
    double sum = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            sum += std::abs(4 * grey(x, y) - grey(x - 1, y) - grey(x + 1, y) - grey(x, y - 1) - grey(x, y + 1));
    return sum / (double(image.width() - 2) * (image.height() - 2));
}

bool IsLight(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

} // namespace

class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void pictureFile_data();
    void pictureFile();
    void twiceSizeCompanion_data();
    void twiceSizeCompanion();
    void transparentCornersOpaqueCentre_data();
    void transparentCornersOpaqueCentre();
    void lampColours();
    void arrowsPointTheirWay();
    void riddleCover();
    void wheelNameInsideItsLabel_data();
    void wheelNameInsideItsLabel();
    void wheelNamesKeepApart();
    void wheelLeavesLampsAndTitlePlain();
    void gifKeepsFewColoursExactly();
    void gifQuantisesManyColours();
    void manualIsPdfWithTheWheel();
    void secondRunGivesTheSameBytes();
};

// One row per picture file beside the program, with the size its control has.
static void AddPictureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QSet<QString> seen;
    const QSize category(kCategoryPictureWidth, kCategoryPictureHeight);
    for (const char* stored : kPictureNames) {
        const QString name = Slashed(stored);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        QTest::newRow(qPrintable(name)) << name << category;
    }
    QTest::newRow("wheel") << Slashed(kWheelPicture) << QSize(1340, 1014);
    QTest::newRow("lamp lit") << Slashed(kLampLitPicture) << QSize(15, 15);
    QTest::newRow("lamp unlit") << Slashed(kLampUnlitPicture) << QSize(15, 15);
    QTest::newRow("spin") << Slashed(kSpinPicture) << DesignPixels(kImgSpin).size();
    QTest::newRow("search") << Slashed(kSearchPicture) << DesignPixels(kImgSniff).size();
    QTest::newRow("print") << Slashed(kPrintPicture) << DesignPixels(kImgPrint).size();
    QTest::newRow("help") << Slashed(kHelpPicture) << DesignPixels(kImgInstructions).size();
    QTest::newRow("exit") << Slashed(kExitPicture) << DesignPixels(kImgExit).size();
    QTest::newRow("about") << Slashed(kAboutPicture) << QSize(450, 1200);
    QTest::newRow("riddle cover") << Slashed(kRiddleCoverPicture) << QSize(100, 30);
    QTest::newRow("forward") << Slashed(kForwardPicture) << QSize(30, 30);
    QTest::newRow("backward") << Slashed(kBackwardPicture) << QSize(30, 30);
}

void TestAssets::pictureFile_data()
{
    AddPictureRows();
    // The desktop's icon at each size of its theme, which has no companions.
    for (const int size : kIconSizes)
        QTest::addRow("icon %d", size) << IconPath(size) << QSize(size, size);
}

// Every picture exists under its exact name, in the format its name says,
// at the size its control has.
void TestAssets::pictureFile()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = BuildPath(name);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QByteArray head = Head(path, 8);
    if (name.endsWith(QLatin1String(".jpg")))
        QVERIFY(head.startsWith(QByteArray("\xFF\xD8\xFF")));
    else if (name.endsWith(QLatin1String(".gif")))
        QCOMPARE(head.left(6), QByteArray("GIF89a"));
    else if (name.endsWith(QLatin1String(".png")))
        QVERIFY(head.startsWith(QByteArray("\x89PNG\r\n\x1A\n")));
    else if (name.endsWith(QLatin1String(".bmp")))
        QVERIFY(head.startsWith(QByteArray("BM")));
    else
        QFAIL("unexpected file type");
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
}

void TestAssets::twiceSizeCompanion_data() { AddPictureRows(); }

// Beside every picture lies its twice-size companion: twice the pixels
// each way, read by Qt with a device pixel ratio of 2 (so it takes the same
// room on screen), showing the same picture and more of its detail.
void TestAssets::twiceSizeCompanion()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = BuildPath(TwiceSizeName(name));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // A bitmap's companion is a PNG, any other the same format as its picture.
    const QByteArray format = QImageReader::imageFormat(BuildPath(name));
    QCOMPARE(QImageReader::imageFormat(path), format == "bmp" ? QByteArray("png") : format);
    const QImage twice(path);
    QCOMPARE(twice.size(), size * 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.deviceIndependentSize(), QSizeF(size));

    // Premultiplied, so that what lies under transparent pixels plays no part.
    const QImage once = QImage(BuildPath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage twiceArgb = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Brought down to the plain size it is the plain picture, give or take
    // the antialiasing (a GIF's edge pixels are wholly in or out, which on a
    // 15-pixel lamp is most of the difference): nothing has moved or gone
    // missing, which would differ by several times as much.
    const double difference = MeanDifference(twiceArgb.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), once);
    QVERIFY2(difference < 12.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    // And it is sharper than the plain picture blown up.
    const double detail = Detail(twiceArgb);
    const double blownUp = Detail(once.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(detail > blownUp, qPrintable(QStringLiteral("detail %1, blown up %2").arg(detail).arg(blownUp)));
}

void TestAssets::transparentCornersOpaqueCentre_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lamp lit") << Slashed(kLampLitPicture);
    QTest::newRow("lamp unlit") << Slashed(kLampUnlitPicture);
    QTest::newRow("forward") << Slashed(kForwardPicture);
    QTest::newRow("backward") << Slashed(kBackwardPicture);
    QTest::newRow("spin") << Slashed(kSpinPicture);
    for (const int size : kIconSizes)
        QTest::addRow("icon %d", size) << IconPath(size);
}

void TestAssets::transparentCornersOpaqueCentre()
{
    QFETCH(QString, name);
    const QImage image = QImage(BuildPath(name)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const int r = image.width() - 1, b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b), QPoint(1, 1), QPoint(r - 1, b - 1)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
    // A round picture: the middle of each edge is inside the circle too.
    QCOMPARE(image.pixelColor(image.width() / 2, 4).alpha(), 255);
    QCOMPARE(image.pixelColor(4, image.height() / 2).alpha(), 255);
}

void TestAssets::lampColours()
{
    const QImage lit = LoadBuilt(kLampLitPicture);
    const QImage unlit = LoadBuilt(kLampUnlitPicture);
    // Sample beside the highlight, where the lamp shows its own colour.
    const QColor yellow = lit.pixelColor(9, 9);
    const QColor red = unlit.pixelColor(9, 9);
    QVERIFY2(yellow.red() > 200 && yellow.green() > 160 && yellow.blue() < 110, qPrintable(yellow.name()));
    QVERIFY2(red.red() > 120 && red.green() < 80 && red.blue() < 80, qPrintable(red.name()));
}

void TestAssets::arrowsPointTheirWay()
{
    const QImage forward = LoadBuilt(kForwardPicture);
    const QImage backward = LoadBuilt(kBackwardPicture);
    auto white = [](const QImage& image, int x, int y) { return IsLight(image.pixel(x, y)) && qAlpha(image.pixel(x, y)) == 255; };
    auto blue = [](const QImage& image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() == 255 && c.blue() > c.red() + 60;
    };
    // The tip of the triangle lies right of the centre going forward, left going back.
    QVERIFY(white(forward, 20, 15));
    QVERIFY(blue(forward, 8, 15));
    QVERIFY(white(backward, 9, 15));
    QVERIFY(blue(backward, 21, 15));
    QVERIFY(white(forward, 15, 15) && white(backward, 14, 15));
}

void TestAssets::riddleCover()
{
    const QImage cover = LoadBuilt(kRiddleCoverPicture);
    // Its edge is the result window's own light cyan, so it sits there seamlessly.
    QCOMPARE(cover.pixel(0, 0), qRgb(192, 255, 255));
    QCOMPARE(cover.pixel(99, 29), qRgb(192, 255, 255));
    // "Give up?" in dark letters across the middle.
    int dark = 0, darkLeft = 0, darkRight = 0;
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 95; ++x)
            if (qGray(cover.pixel(x, y)) < 90) {
                ++dark;
                (x < 50 ? darkLeft : darkRight)++;
            }
    QVERIFY2(dark > 80, qPrintable(QString::number(dark)));
    QVERIFY(darkLeft > 20 && darkRight > 20);
}

void TestAssets::wheelNameInsideItsLabel_data()
{
    QTest::addColumn<int>("index");
    for (int i = 1; i <= kCategoryCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(WheelName(i)))) << i;
}

// A name lies wholly under its transparent label, big enough to read, clear
// of every lamp, and is really painted there.
void TestAssets::wheelNameInsideItsLabel()
{
    QFETCH(int, index);
    const WheelNamePlacement& place = WheelNamePlacements()[static_cast<std::size_t>(index)];
    const QRect label = DesignPixels(kWheel[static_cast<std::size_t>(index)].label);
    QVERIFY2(label.contains(place.plate), qPrintable(QStringLiteral("plate %1,%2 %3x%4 outside label %5,%6 %7x%8")
                                                          .arg(place.plate.x()).arg(place.plate.y()).arg(place.plate.width())
                                                          .arg(place.plate.height()).arg(label.x()).arg(label.y())
                                                          .arg(label.width()).arg(label.height())));
    QVERIFY(place.plate.contains(place.textBox));
    const QRect needed = QFontMetrics(place.font).boundingRect(place.textBox, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
                                                               place.text);
    QVERIFY2(place.textBox.contains(needed), "the wrapped text is wider or taller than its box");
    QVERIFY(place.font.pixelSize() >= 10);
    for (int lamp = 1; lamp <= kCategoryCount; ++lamp) {
        QVERIFY(!place.plate.intersects(LampRect(lamp, false)));
        QVERIFY(!place.plate.intersects(LampRect(lamp, true)));
    }
    static const QImage wheel = LoadBuilt(kWheelPicture);
    // The plate is light and the ink dark: a legible name is there.
    QVERIFY(IsLight(wheel.pixel(place.plate.left() + 2, place.plate.center().y())));
    int ink = 0;
    for (int y = place.textBox.top(); y <= place.textBox.bottom(); ++y)
        for (int x = place.textBox.left(); x <= place.textBox.right(); ++x)
            ink += qGray(wheel.pixel(x, y)) < 80;
    QVERIFY2(ink >= 10, qPrintable(QString::number(ink)));
}

void TestAssets::wheelNamesKeepApart()
{
    const auto& places = WheelNamePlacements();
    for (int i = 1; i <= kCategoryCount; ++i)
        for (int j = i + 1; j <= kCategoryCount; ++j)
            QVERIFY2(!places[static_cast<std::size_t>(i)].plate.intersects(places[static_cast<std::size_t>(j)].plate),
                     qPrintable(QStringLiteral("%1 and %2 overlap").arg(i).arg(j)));
    QCOMPARE(WheelName(6), QStringLiteral("Star Trek"));
}

void TestAssets::wheelLeavesLampsAndTitlePlain()
{
    const QImage wheel = LoadBuilt(kWheelPicture);
    // Every lamp place is a dark, neutral socket, whatever segment is near.
    for (int i = 1; i <= kCategoryCount; ++i) {
        const QColor socket = wheel.pixelColor(LampRect(i, false).center());
        QVERIFY2(socket.value() < 60 && socket.saturation() < 110, qPrintable(QString::number(i)));
    }
    // The hub under the two title labels stays light and plain.
    for (const TwipsRect& title : {kLabel1, kLabel2}) {
        const QRect area = DesignPixels(title);
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
                QVERIFY(IsLight(wheel.pixel(x, y)));
    }
    // Right of the picture the window shows its own background: the picture's
    // right edge is that plain colour.
    for (int y = 0; y < wheel.height(); y += 7)
        QCOMPARE(wheel.pixel(wheel.width() - 1, y), kMainBackdrop);
}

void TestAssets::gifKeepsFewColoursExactly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(qRgb(192, 255, 255));
    image.setPixel(1, 1, qRgb(200, 10, 30));
    image.setPixel(2, 1, qRgb(0, 0, 0));
    image.setPixel(5, 3, qRgba(0, 0, 0, 0));
    image.setPixel(4, 3, qRgba(255, 255, 255, 40)); // faint: becomes transparent
    const QString path = dir.filePath(QStringLiteral("few.gif"));
    QVERIFY(WriteGif(image, path, QColor(192, 255, 255)));
    QCOMPARE(Head(path, 6), QByteArray("GIF89a"));
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.pixel(0, 0), qRgb(192, 255, 255));
    QCOMPARE(back.pixel(1, 1), qRgb(200, 10, 30));
    QCOMPARE(back.pixel(2, 1), qRgb(0, 0, 0));
    QCOMPARE(qAlpha(back.pixel(5, 3)), 0);
    QCOMPARE(qAlpha(back.pixel(4, 3)), 0);

    // Without transparent pixels there is no transparent index either.
    QImage opaque(3, 3, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 20, 30));
    QVERIFY(WriteGif(opaque, path, Qt::white));
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32).pixel(1, 1), qRgb(10, 20, 30));
}

void TestAssets::gifQuantisesManyColours()
{
    // 64 x 64 distinct colours: four times what a GIF palette holds.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const QVector<QRgb> palette = MedianCutPalette(image, 256);
    QCOMPARE(palette.size(), 256);
    QCOMPARE(MedianCutPalette(image, 256), palette); // the same every time

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.gif"));
    QVERIFY(WriteGif(image, path, Qt::white));
    const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= 16, qPrintable(QString::number(worst)));
}

void TestAssets::manualIsPdfWithTheWheel()
{
    QFile file(BuildPath(QString::fromLatin1(kManualFile)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The wheel is embedded at its own size; nothing carries the day's date.
    QVERIFY(pdf.contains("/Subtype /Image\n/Width 1340\n/Height 1014"));
    QVERIFY(pdf.contains("/CreationDate (D:20000101000000"));
}

void TestAssets::secondRunGivesTheSameBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess maker;
    maker.start(QStringLiteral(JESTORAMA_ASSETMAKER), {dir.path()});
    QVERIFY(maker.waitForFinished(120000));
    QCOMPARE(maker.exitStatus(), QProcess::NormalExit);
    QVERIFY2(maker.exitCode() == 0, maker.readAllStandardError().constData());

    QStringList made;
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        made << QDir(dir.path()).relativeFilePath(it.next());
    made.sort();
    QVERIFY(made.contains(QString::fromLatin1(kManualFile)));
    // Each picture twice, the icons and the manual.
    QCOMPARE(made.size(), 2 * AllPictures().size() + qsizetype(kIconSizes.size()) + 1);
    for (const QString& name : made) {
        QFile mine(dir.filePath(name)), built(BuildPath(name));
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(mine.readAll() == built.readAll(), qPrintable(name + QStringLiteral(" differs between runs")));
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
