// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows on a real, small screen with a window manager (run
// by desktop.sh under openbox): each lies wholly inside the screen's
// available area with its frame and title bar, the main window is centred,
// and the controls work where they are drawn at the chosen zoom.
#include "app/forms.h"
#include "about/frmabout.h"
#include "app/frmmain.h"
#include "kit/layout.h"
#include "kit/picturefile.h"
#include "kit/placement.h"
#include "platform/frame.h"
#include "platform/programfolder.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "result/frmresult.h"
#include "support/controls.h"
#include "support/fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// Waits until the window manager has framed a shown window (and the frame
// check has had its chance to move it).
bool WaitForFrame(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    const bool framed = QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 3000);
    QTest::qWait(100);
    return framed;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A click where the control is drawn: whatever the screen shows at that
// point receives it, as a user's click would.
void ClickAt(QWidget* control)
{
    const QPoint global = control->mapToGlobal(control->rect().center());
    QWidget* target = QApplication::widgetAt(global);
    QVERIFY2(target, qPrintable(Describe(control->geometry())));
    QCOMPARE(target, control);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowCentredInside();
    void wheelShownAtTheZoom();
    void aboutInside();
    void pickShowsResultOverTheWheel();
    void spinAtItsPlace();
    void selectionDialogInsideInBothModes();
    void searchResultsInside();
    void exitAtItsPlace();
    void cleanupTestCase();

private:
    void verifyInside(QWidget* window);
    QRect area_;
    std::unique_ptr<fixture::PlatformRecorder> recorder_;
    std::unique_ptr<frmMain> main_;
};

void TestScreenFit::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run under desktop.sh");
    area_ = QGuiApplication::primaryScreen()->availableGeometry();
    recorder_ = std::make_unique<fixture::PlatformRecorder>();
    platform::SetProgramFolder([] { return QStringLiteral(JESTORAMA_BUILD_DIR); });
    ChooseWindowZoom();
    const QMargins frame = platform::ExpectedFrameMargins();
    qInfo("screen %s, frame %d %d %d %d, zoom %.4f, About zoom %.4f", qPrintable(Describe(area_)), frame.left(),
          frame.top(), frame.right(), frame.bottom(), WindowZoom(), AboutZoom());
    main_ = std::make_unique<frmMain>();
    main_->Form_Load();
    main_->show();
    QVERIFY(WaitForFrame(main_.get()));
}

void TestScreenFit::verifyInside(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    QVERIFY2(area_.contains(frame), qPrintable(QStringLiteral("%1: frame %2 outside %3")
                                                   .arg(window->windowTitle(), Describe(frame), Describe(area_))));
}

void TestScreenFit::mainWindowCentredInside()
{
    verifyInside(main_.get());
    const QRect frame = main_->frameGeometry();
    const QSize expected = ToPixels({0, 0, kMainWidth, kMainHeight}).size();
    QCOMPARE(main_->size(), expected);
    QVERIFY2(qAbs(frame.center().x() - area_.center().x()) <= 1 && qAbs(frame.center().y() - area_.center().y()) <= 1,
             qPrintable(QStringLiteral("frame %1 in %2").arg(Describe(frame), Describe(area_))));
    // The zoom is the largest that fits: the frame takes the whole height or width.
    if (WindowZoom() < 1.0)
        QVERIFY2(area_.height() - frame.height() <= 1 || area_.width() - frame.width() <= 1,
                 qPrintable(QStringLiteral("frame %1 in %2").arg(Describe(frame), Describe(area_))));
    else
        QCOMPARE(expected, QSize(1467, 997));
}

// The wheel on screen is its file's picture at the window's zoom, whether
// drawn from the file as painted (at zoom 1) or held scaled; parts
// repainted alone (lamps' squares) too.
void TestScreenFit::wheelShownAtTheZoom()
{
    QWidget* wheel = ControlsOf(*main_).imgWheel;
    const QImage shown = wheel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), wheel->size());
    const QImage expected = ReadPicture(QStringLiteral(JESTORAMA_BUILD_DIR "/images/wheel.bmp"),
                                        [&](QSize) { return shown.size(); });
    QCOMPARE(shown, expected);

    // Two lamps' squares far apart, and nothing between them.
    const QRect top(Px(9940), Px(80), Px(225), Px(225));
    const QRect left(Px(2640), Px(7580), Px(225), Px(225));
    QImage part(wheel->size(), QImage::Format_RGB32);
    part.fill(Qt::black);
    // The region is drawn from the offset given on.
    wheel->render(&part, top.united(left).topLeft(), QRegion(top).united(left));
    QCOMPARE(part.copy(top), expected.copy(top));
    QCOMPARE(part.copy(left), expected.copy(left));
    QCOMPARE(part.pixel(top.bottomLeft() + QPoint(0, 1)), QColor(Qt::black).rgb());
    QCOMPARE(part.pixel(left.topRight() + QPoint(1, 0)), QColor(Qt::black).rgb());
}

void TestScreenFit::aboutInside()
{
    ClickAt(ControlsOf(*main_).Label2);
    frmAbout& about = AboutForm();
    QVERIFY(about.isVisible());
    QVERIFY(WaitForFrame(&about));
    verifyInside(&about);
    QCOMPARE(about.size(), ToPixels({0, 0, kAboutWidth, kAboutHeight}, AboutZoom()).size());
    // A row caption hides it again, clicked where it is drawn.
    ClickAt(ControlsOf(about).Label1[1]);
    QVERIFY(!about.isVisible());
}

void TestScreenFit::pickShowsResultOverTheWheel()
{
    ClickAt(ControlsOf(*main_).lblChoose[7]);
    frmResult& result = ResultForm();
    QVERIFY(result.isVisible());
    QTRY_VERIFY2_WITH_TIMEOUT(main_->geometry().contains(result.frameGeometry()),
                              qPrintable(QStringLiteral("result %1 over main %2")
                                             .arg(Describe(result.frameGeometry()), Describe(main_->geometry()))),
                              2000);
    verifyInside(&result);
    // Over the middle of the wheel, at the zoomed offsets from the main window.
    QCOMPARE(result.pos(), main_->pos() + QPoint(Px(6700), Px(4850)));
}

void TestScreenFit::spinAtItsPlace()
{
    ResultForm().hide();
    ClickAt(ControlsOf(*main_).lblSpin);
    QTRY_VERIFY_WITH_TIMEOUT(ResultForm().isVisible() && ControlsOf(*main_).imgSpin->isEnabled(), 20000);
    verifyInside(&ResultForm());
}

void TestScreenFit::selectionDialogInsideInBothModes()
{
    frmPrint& dialog = PrintForm();
    ClickAt(ControlsOf(*main_).imgPrint);
    QVERIFY(dialog.isVisible());
    QVERIFY(WaitForFrame(&dialog));
    verifyInside(&dialog);
    QVERIFY(!ControlsOf(dialog).txtSearch->isVisible());

    ClickAt(ControlsOf(*main_).imgSniff);
    QTest::qWait(100);
    verifyInside(&dialog);
    QVERIFY(ControlsOf(dialog).txtSearch->isVisible());
    QVERIFY(dialog.rect().contains(ControlsOf(dialog).txtSearch->geometry()));
}

void TestScreenFit::searchResultsInside()
{
    frmPrint& dialog = PrintForm();
    ClickAt(ControlsOf(dialog).chkItem[frmPrint::kAll]);
    QVERIFY(ControlsOf(dialog).chkItem[1]->isChecked());
    ControlsOf(dialog).txtSearch->setText(QStringLiteral("e"));
    ClickAt(ControlsOf(dialog).cmdPrint);
    frmSearch& results = SearchForm();
    QTRY_VERIFY(results.isVisible());
    QVERIFY(WaitForFrame(&results));
    verifyInside(&results);
}

void TestScreenFit::exitAtItsPlace()
{
    const int before = recorder_->endRequests;
    ClickAt(ControlsOf(*main_).imgExit);
    QCOMPARE(recorder_->endRequests, before + 1);
}

void TestScreenFit::cleanupTestCase()
{
    main_.reset();
    platform::SetProgramFolder({});
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
