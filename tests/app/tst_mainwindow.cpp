#include "app/artwork.h"
#include "app/startup.h"
#include "content/catalogue.h"
#include "content/entry.h"
#include "support/mainfixture.h"
#include "support/urlcatcher.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>
#include <optional>
#include <vector>

using fixture::MainWindow;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("adult");
        QTest::addColumn<int>("count");
        QTest::newRow("no arguments") << "" << false << 0;
        QTest::newRow("/full") << "/full" << true << 1;
        QTest::newRow("/kids") << "/kids" << false << 1;
        QTest::newRow("/full /kids: last wins") << "/full /kids" << false << 2;
        QTest::newRow("/kids /full: last wins") << "/kids /full" << true << 2;
        QTest::newRow("blanks around and between") << "   /full    " << true << 1;
        QTest::newRow("tabs separate") << "x\t/full\t\ty" << true << 3;
        QTest::newRow("eleventh argument ignored") << "1 2 3 4 5 6 7 8 9 10 /full" << false << 10;
        QTest::newRow("tenth argument counts") << "1 2 3 4 5 6 7 8 9 /full 11" << true << 10;
        QTest::newRow("capitals differ") << "/Full" << false << 1;
        QTest::newRow("dash form") << "-full" << false << 1;
        QTest::newRow("with a value") << "/full=1" << false << 1;
        QTest::newRow("quoted") << "\"/full\"" << false << 1;
    }
    void commandLine()
    {
        QFETCH(QString, text);
        MainWindow main(MainWindow::writeEveryCategory, text);
        QTEST(gAdultMode, "adult");
        QTEST(int(gSwitchCount), "count");
        QCOMPARE(main.form->lblVersion->text(), gAdultMode ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // The arguments as the program receives them, one string each. Toolkit
    // options are plain words: they count towards the ten and are not obeyed.
    void argumentsAsTyped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("adult");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("/full") << QStringList{"/full"} << true;
        QTest::newRow("/full /kids") << QStringList{"/full", "/kids"} << false;
        QTest::newRow("toolkit option before /full") << QStringList{"-platform", "offscreen", "/full"} << true;
        QTest::newRow("-reverse is the first of eleven")
            << QStringList{"-reverse", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/full"} << false;
        QTest::newRow("-style=x is the first of eleven")
            << QStringList{"-style=fusion", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/full"} << false;
        QTest::newRow("tenth is /full") << QStringList{"-reverse", "1", "2", "3", "4", "5", "6", "7", "8", "/full"} << true;
        // A shell has already removed quotes; quote characters that reach the
        // program make the switch a different word.
        QTest::newRow("literal quotes") << QStringList{"\"/full\""} << false;
    }
    void argumentsAsTyped()
    {
        QFETCH(QStringList, arguments);
        std::vector<QByteArray> bytes{QByteArrayLiteral("jestorama")};
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        platform::KeepArguments(int(argv.size()), argv.data());
        {
            MainWindow main(MainWindow::writeEveryCategory, std::nullopt);
            QTEST(gAdultMode, "adult");
            QCOMPARE(main.form->lblVersion->text(), gAdultMode ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
        }
        platform::KeepArguments(0, nullptr);
    }

    void captionEndsWithTheTotal()
    {
        MainWindow main;
        QCOMPARE(main.form->windowTitle(), QStringLiteral("Jestorama v2.50.1 (%1)").arg(MainWindow::fixtureTotal()));
        // After start-up the cache holds the last stored category.
        QCOMPARE(gLoadedCategory, std::int16_t(35));
    }

    void layoutFromTheWheelTable()
    {
        MainWindow main;
        frmMain& f = *main.form;
        QCOMPARE(f.size(), QSize(1467, 997));
        const QObjectList& stack = f.children();
        for (int i = 1; i <= kCategoryCount; ++i) {
            const auto n = std::size_t(i);
            QCOMPARE(f.lblChoose[n]->geometry(), ToPixels(kWheel[n].label));
            QCOMPARE(f.imgFlash[n]->geometry().topLeft(), QPoint(Px(kWheel[n].lampLeft), Px(kWheel[n].lampTop)));
            const int redOffset = i == 5 ? Px(4070) - Px(4080) : 0;
            QCOMPARE(f.imgFlashRed[n]->geometry(), f.imgFlash[n]->geometry().translated(0, redOffset));
            QCOMPARE(f.imgFlash[n]->size(), QSize(15, 15));
            // A lit lamp lies over its red marker; both over the label and the wheel.
            QVERIFY(stack.indexOf(f.imgFlash[n]) > stack.indexOf(f.imgFlashRed[n]));
            QVERIFY(stack.indexOf(f.imgFlashRed[n]) > stack.indexOf(f.lblChoose[n]));
            QVERIFY(stack.indexOf(f.lblChoose[n]) > stack.indexOf(f.imgWheel));
            QCOMPARE(f.lblChoose[n]->toolTip(), QString::fromUtf8(Category(i).wheelTip));
            QCOMPARE(f.imgFlashRed[n]->toolTip(), QString::fromUtf8(Category(i).wheelTip));
            QCOMPARE(f.imgFlash[n]->toolTip(), QString::fromUtf8(Category(i).lightTip));
            QVERIFY(!f.imgFlash[n]->isHidden());
            QVERIFY(f.lblChoose[n]->text().isEmpty());
        }
        QVERIFY(stack.indexOf(f.lblSpin) > stack.indexOf(f.imgSpin));
        QVERIFY(f.imgSpin->geometry().contains(f.lblSpin->geometry()));
        QCOMPARE(f.lblSpin->text(), QStringLiteral("SPIN"));
        QCOMPARE(f.imgExit->toolTip(), QStringLiteral("Buh bye..."));
        QCOMPARE(f.imgInstructions->toolTip(), QStringLiteral("Get a little help"));
        QCOMPARE(f.Label2->toolTip(), QStringLiteral("About"));
        QCOMPARE(f.lblVersion->toolTip(), QStringLiteral("Rating"));
    }

    void timersStartAsDesigned()
    {
        MainWindow main;
        frmMain& f = *main.form;
        QVERIFY(!f.tmrSpin.isActive());
        QCOMPARE(f.tmrSpin.interval(), 50);
        QVERIFY(!f.tmrFinish.isActive());
        QCOMPARE(f.tmrFinish.interval(), 0);
        QVERIFY(!f.tmrTimeout.isActive());
        QCOMPARE(f.tmrTimeout.interval(), 2000);
        QVERIFY(f.tmrMousOver.isActive());
        QCOMPARE(f.tmrMousOver.interval(), 10);
    }

    void closingEndsTheProgram()
    {
        MainWindow main;
        main.form->show();
        main.form->close();
        QCOMPARE(main.recorder.endRequests, 1);
        QTest::mouseClick(main.form->imgExit, Qt::LeftButton);
        QCOMPARE(main.recorder.endRequests, 2);
    }

    void helpOpensTheManualWhenPresent()
    {
        MainWindow main;
        UrlCatcher catcher;
        main.form->imgInstructions_Click();
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(main.recorder.messages.isEmpty());

        const QString manual = main.app.path() + '/' + QString::fromLatin1(kManualFile);
        QVERIFY(fixture::WriteBytes(manual, {}));
        main.form->imgInstructions_Click();
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
    }

    void cursorTestIncludesEveryEdge_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        // The window: left 100, top 50, 20 wide, 10 high.
        QTest::newRow("top left corner") << QPoint(100, 50) << true;
        QTest::newRow("right edge") << QPoint(120, 55) << true;
        QTest::newRow("bottom edge") << QPoint(110, 60) << true;
        QTest::newRow("bottom right corner") << QPoint(120, 60) << true;
        QTest::newRow("left of it") << QPoint(99, 55) << false;
        QTest::newRow("right of it") << QPoint(121, 55) << false;
        QTest::newRow("above") << QPoint(110, 49) << false;
        QTest::newRow("below") << QPoint(110, 61) << false;
    }
    void cursorTestIncludesEveryEdge()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(platform::PointInWindowRect(point, QRect(100, 50, 20, 10)), inside);

        QWidget window;
        window.setGeometry(100, 50, 20, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        platform::SetCursorPosSource([&] { return origin + point - QPoint(100, 50); });
        QCOMPARE(platform::CursorOverWindow(&window), inside);
        platform::SetCursorPosSource({});
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
