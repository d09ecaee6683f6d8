// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom factor: the one twips-to-pixels conversion, the start-up choice
// from the screen and the frame, the user's JESTORAMA_ZOOM, and which
// picture files serve a given zoom.
#include "kit/layout.h"
#include "kit/placement.h"
#include "kit/zoom.h"

#include <QtTest>

Q_DECLARE_METATYPE(TwipsRect)

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void layoutPixelsAtOne_data();
    void layoutPixelsAtOne();
    void neighboursMeetAtEveryZoom_data();
    void neighboursMeetAtEveryZoom();
    void override_data();
    void override();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void floorOnTinyScreens_data();
    void floorOnTinyScreens();
    void movedInside_data();
    void movedInside();
    void twiceSizePictures_data();
    void twiceSizePictures();
    void twiceSizeWhereSharper_data();
    void twiceSizeWhereSharper();
};

void TestZoom::layoutPixelsAtOne_data()
{
    QTest::addColumn<TwipsRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("main client area") << TwipsRect{0, 0, kMainWidth, kMainHeight} << QRect(0, 0, 1467, 997);
    QTest::newRow("wheel picture") << kImgWheel << QRect(0, 0, 1340, 1014);
    QTest::newRow("SPIN picture") << kImgSpin << QRect(40, 464, 99, 99);
    QTest::newRow("SPIN label") << kLblSpin << QRect(62, 500, 57, 28);
    QTest::newRow("help picture") << kImgInstructions << QRect(100, 967, 120, 31);
    QTest::newRow("About background, above the window") << kImgAbout << QRect(0, -7, 450, 1200);
    QTest::newRow("label 1 of the wheel") << kWheel[1].label << QRect(640, 88, 65, 119);
}

// At z = 1 the windows keep exactly the pixels the layout was drawn in.
void TestZoom::layoutPixelsAtOne()
{
    QFETCH(TwipsRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(ToPixels(twips, 1.0), pixels);
    QCOMPARE(ToPixels(twips), pixels);
}

void TestZoom::neighboursMeetAtEveryZoom_data()
{
    QTest::addColumn<double>("z");
    for (double z : {0.5, 0.6, 0.65, 0.7, 0.7137, 0.83, 1.0, 1.3, 1.77, 2.0})
        QTest::newRow(qPrintable(QString::number(z))) << z;
}

// Controls that meet in twips meet in pixels: a rectangle's right edge is
// its neighbour's left edge, with neither overlap nor gap, and a rectangle
// keeps the same pixels wherever its neighbours are.
void TestZoom::neighboursMeetAtEveryZoom()
{
    QFETCH(double, z);
    const int lefts[] = {0, 7, 240, 1150, 2303, 9600, 14957};
    const int widths[] = {1, 8, 255, 795, 1005, 4500};
    for (int left : lefts)
        for (int width : widths) {
            const QRect a = ToPixels({left, 0, width, width}, z);
            const QRect b = ToPixels({left + width, width, 333, 77}, z);
            QCOMPARE(a.right() + 1, b.left());
            QCOMPARE(a.bottom() + 1, b.top());
            QCOMPARE(a.left(), TwipsToPixels(left, z));
        }
    // Negative twips (the About background starts above its window) round alike.
    QCOMPARE(TwipsToPixels(-105, z), -TwipsToPixels(105, z));
    // The main window's client area scales with z, to within the rounding.
    const QRect main = ToPixels({0, 0, kMainWidth, kMainHeight}, z);
    QVERIFY(qAbs(main.width() - 1467 * z) <= 0.5);
    QVERIFY(qAbs(main.height() - 997 * z) <= 0.5);
}

void TestZoom::override_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("zoom"); // 0: no factor
    QTest::newRow("0.7") << QByteArray("0.7") << 0.7;
    QTest::newRow("lowest") << QByteArray("0.5") << 0.5;
    QTest::newRow("highest") << QByteArray("2") << 2.0;
    QTest::newRow("blanks around") << QByteArray(" 1.25\n") << 1.25;
    QTest::newRow("exponent") << QByteArray("1.5e0") << 1.5;
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("too small") << QByteArray("0.49") << 0.0;
    QTest::newRow("too large") << QByteArray("2.01") << 0.0;
    QTest::newRow("negative") << QByteArray("-1") << 0.0;
    QTest::newRow("decimal comma") << QByteArray("0,7") << 0.0;
    QTest::newRow("percent") << QByteArray("150%") << 0.0;
    QTest::newRow("word") << QByteArray("big") << 0.0;
    QTest::newRow("not a number") << QByteArray("nan") << 0.0;
    QTest::newRow("infinite") << QByteArray("inf") << 0.0;
}

// JESTORAMA_ZOOM sets z when it holds a number from 0.5 to 2; anything else
// is no factor, and start-up then fits the window to the screen as usual.
void TestZoom::override()
{
    QFETCH(QByteArray, text);
    QFETCH(double, zoom);
    const std::optional<double> parsed = ParseZoomOverride(text);
    QCOMPARE(parsed.has_value(), zoom != 0.0);
    if (parsed)
        QCOMPARE(*parsed, zoom);
    const QSize laptop(1366, 768);
    const double chosen = ChooseZoom(text, QMargins(1, 27, 1, 5), laptop);
    QCOMPARE(chosen, zoom != 0.0 ? zoom : FitZoom(QSize(kMainWidth, kMainHeight), QMargins(1, 27, 1, 5), laptop));
}

void TestZoom::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client"); // the main window's client area in pixels at the chosen z
    // Large enough: z = 1 and the layout's own pixels.
    QTest::newRow("1920x1200 framed") << QSize(1920, 1200) << QMargins(1, 27, 1, 5) << QSize(1467, 997);
    QTest::newRow("exactly enough") << QSize(1469, 1029) << QMargins(1, 27, 1, 4) << QSize(1467, 997);
    QTest::newRow("4K") << QSize(3840, 2160) << QMargins(4, 30, 4, 4) << QSize(1467, 997);
    // Too low: the height decides, and the frame fills the rest exactly.
    QTest::newRow("1366x768 framed") << QSize(1366, 768) << QMargins(1, 27, 1, 5) << QSize(1083, 736);
    QTest::newRow("1366x768 panel") << QSize(1366, 740) << QMargins(0, 0, 0, 0) << QSize(1089, 740);
    QTest::newRow("1280x720 framed") << QSize(1280, 720) << QMargins(1, 27, 1, 5) << QSize(1012, 688);
    QTest::newRow("1920x1080 panel and title") << QSize(1920, 1053) << QMargins(0, 37, 0, 0) << QSize(1467, 997);
    // Too narrow: the width decides.
    QTest::newRow("narrow portrait") << QSize(1024, 1280) << QMargins(2, 24, 2, 2) << QSize(1020, 693);
}

// The largest z up to 1 at which the main window with its frame fits: it
// fits at z, and a thousandth more would not (unless z is 1).
void TestZoom::fitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    const QSize main(kMainWidth, kMainHeight);
    const double z = FitZoom(main, frame, available);
    QVERIFY(z <= 1.0);
    const QSize room = available.shrunkBy(frame);
    const QSize atZ = ToPixels({0, 0, kMainWidth, kMainHeight}, z).size();
    QCOMPARE(atZ, client);
    QVERIFY(room.width() >= atZ.width() && room.height() >= atZ.height());
    if (z < 1.0) {
        const QSize larger = ToPixels({0, 0, kMainWidth, kMainHeight}, z + 0.001).size();
        QVERIFY(larger.width() > room.width() || larger.height() > room.height());
    }
    // A ceiling below the fit (the About window's factor never exceeds z) holds.
    QCOMPARE(FitZoom(main, frame, available, 0.6), std::min(0.6, z));
}

// Below half size the wheel's labels cannot be read: a screen too small for
// that gets the floor, and the window manager lets the user move the window.
void TestZoom::floorOnTinyScreens_data()
{
    QTest::addColumn<QSize>("available");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("320x240") << QSize(320, 240);
}

void TestZoom::floorOnTinyScreens()
{
    QFETCH(QSize, available);
    QCOMPARE(FitZoom(QSize(kMainWidth, kMainHeight), QMargins(1, 27, 1, 5), available), kZoomMin);
}

void TestZoom::movedInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");
    const QRect laptop(0, 0, 1366, 740); // a panel below
    QTest::newRow("inside stays") << QRect(100, 50, 400, 300) << laptop << QPoint(100, 50);
    QTest::newRow("exactly the area") << QRect(0, 0, 1366, 740) << laptop << QPoint(0, 0);
    QTest::newRow("over the right edge") << QRect(1200, 50, 400, 300) << laptop << QPoint(966, 50);
    QTest::newRow("above the top") << QRect(100, -30, 400, 300) << laptop << QPoint(100, 0);
    QTest::newRow("below the bottom: up") << QRect(300, 600, 460, 500) << laptop << QPoint(300, 240);
    QTest::newRow("off two edges") << QRect(-50, 700, 400, 300) << laptop << QPoint(0, 440);
    QTest::newRow("area not at the origin") << QRect(0, 0, 200, 100) << QRect(1920, 30, 1280, 994) << QPoint(1920, 30);
    // Taller than the area: the title bar stays on the screen.
    QTest::newRow("taller than the area") << QRect(300, 200, 460, 1100) << laptop << QPoint(300, 0);
    QTest::newRow("wider than the area") << QRect(-100, 10, 1500, 300) << laptop << QPoint(0, 10);
}

// The least move that puts a window's frame inside the available area.
void TestZoom::movedInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    const QRect moved = MovedInside(frame, area);
    QCOMPARE(moved.topLeft(), placed);
    QCOMPARE(moved.size(), frame.size());
    if (frame.width() <= area.width() && frame.height() <= area.height())
        QVERIFY(area.contains(moved));
    // Centring in the area lands inside it wherever the frame fits.
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        const QRect centred(CentredIn(frame.size(), area), frame.size());
        QVERIFY(area.contains(centred));
        QVERIFY(qAbs((centred.left() - area.left()) - (area.right() - centred.right())) <= 1);
        QVERIFY(qAbs((centred.top() - area.top()) - (area.bottom() - centred.bottom())) <= 1);
    }
}

void TestZoom::twiceSizePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("twice");
    QTest::newRow("stored path") << QStringLiteral("images\\wheel.bmp") << QStringLiteral("images\\wheel@2x.png");
    QTest::newRow("bitmap, capitals") << QStringLiteral("images/Pic.BMP") << QStringLiteral("images/Pic@2x.png");
    QTest::newRow("slashes") << QStringLiteral("images/lamp_lit.png") << QStringLiteral("images/lamp_lit@2x.png");
    QTest::newRow("dots in the name") << QStringLiteral("images/a.b.jpg") << QStringLiteral("images/a.b@2x.jpg");
    QTest::newRow("dot only in the folder") << QStringLiteral("im.ages/pic") << QStringLiteral("im.ages/pic@2x");
}

void TestZoom::twiceSizePictures()
{
    QFETCH(QString, name);
    QFETCH(QString, twice);
    QCOMPARE(TwiceSizeName(name), twice);
}

void TestZoom::twiceSizeWhereSharper_data()
{
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<double>("z");
    QTest::addColumn<bool>("twice");
    QTest::newRow("plain screen") << 1.0 << 1.0 << false;
    QTest::newRow("plain screen, zoomed out") << 1.0 << 0.7 << false;
    QTest::newRow("200 %, zoomed to half") << 2.0 << 0.5 << false;
    QTest::newRow("200 %") << 2.0 << 1.0 << true;
    QTest::newRow("200 %, fitted to the screen") << 2.0 << 0.74 << true;
    QTest::newRow("plain screen, zoomed in") << 1.0 << 1.2 << true;
    QTest::newRow("150 %, zoomed out") << 1.5 << 0.7 << true;
}

// The twice-size file serves wherever a layout pixel covers more than one device pixel.
void TestZoom::twiceSizeWhereSharper()
{
    QFETCH(double, devicePixelRatio);
    QFETCH(double, z);
    QFETCH(bool, twice);
    QCOMPARE(UseTwiceSize(devicePixelRatio, z), twice);
}

QTEST_GUILESS_MAIN(TestZoom)
#include "tst_zoom.moc"
