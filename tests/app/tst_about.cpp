#include "app/forms.h"
#include "app/frmabout.h"
#include "content/catalogue.h"
#include "support/mainfixture.h"

#include <QtTest>

using fixture::AppFolder;
using fixture::MainWindow;

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheirCategories_data()
    {
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("count");
        QTest::newRow("devils dictionary") << "lblOstrel" << "Devils Dictionary:" << "11";
        QTest::newRow("wendlows") << "lblWendlows" << "Wendlows:" << "14";
        QTest::newRow("tech terms") << "lblTechTerms" << "Tech Terms:" << "15";
        QTest::newRow("dad jokes") << "lblDads" << "Dad Jokes:" << "31";
        QTest::newRow("dalvern") << "lblDalverns" << "Dalvern:" << "28";
        QTest::newRow("pellquist") << "lblPellquist" << "Pellquist:" << "27";
        QTest::newRow("insults") << "lblInsults" << "Insults:" << "32";
        QTest::newRow("poop") << "lblPoop" << "Poop Word" << "39";
        QTest::newRow("corporate") << "lblCorpBS" << "*Corporate BS:" << "1,019,454,315";
        QTest::newRow("quillory") << "lblQuillory" << "*Quillorys:" << "19600";
    }
    void rowsShowTheirCategories()
    {
        QFETCH(QString, countLabel);
        QFETCH(QString, caption);
        QFETCH(QString, count);
        MainWindow main;
        frmAbout& about = AboutForm();
        auto* label = about.findChild<ClickLabel*>(countLabel);
        QVERIFY(label);
        QCOMPARE(label->text(), count);
        // The caption is the label on the same row.
        const auto captions = about.findChildren<ClickLabel*>();
        const auto row = std::find_if(captions.begin(), captions.end(), [&](ClickLabel* c) {
            return c != label && c->y() == label->y() && c->text() == caption;
        });
        QVERIFY2(row != captions.end(), qPrintable(caption));
    }

    void totalLeavesOutTheGeneratedCategories()
    {
        MainWindow main;
        const int total = MainWindow::fixtureTotal();
        QCOMPARE(AboutForm().lblTotal->text(), QString::number(total));
        QVERIFY(main.form->windowTitle().endsWith(QStringLiteral(" (%1)").arg(total)));
        QCOMPARE(AboutForm().lblHeading->text(), QStringLiteral("Jestorama 2.50.1"));
        QVERIFY(AboutForm().isHidden());
    }

    void missingCategoryShowsNoCount()
    {
        MainWindow main([](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            QFile::remove(app.dataFile(7));
        });
        QCOMPARE(main.recorder.messages, QStringList{"Oops! Data file not found /data/cat7.dat"});
        QCOMPARE(AboutForm().lblCount[7]->text(), QString());
        QCOMPARE(AboutForm().lblTotal->text(), QString::number(MainWindow::fixtureTotal(7)));
    }

    void totalBeyondSixteenBitsIsTheTrueSum()
    {
        MainWindow main([](const AppFolder& app) {
            for (int i = 1; i <= 35; ++i)
                if (IsStoredCategory(i))
                    app.writeLines(i, fixture::CategoryLines("H", std::vector<QByteArray>(3000, "x")));
        });
        QCOMPARE(AboutForm().lblTotal->text(), QString::number(33 * 3004));
    }

    void titleClickShowsAndRefreshes()
    {
        MainWindow main;
        frmMain& f = *main.form;
        f.move(200, 300);
        f.show();
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        frmAbout& about = AboutForm();
        QVERIFY(about.isVisible());
        QCOMPARE(about.pos(), f.pos() + QPoint(Px(6800), -Px(200)));
        const QString caption = f.windowTitle();
        const QString total = about.lblTotal->text();

        // A second click refreshes: the same counts, one heading, the caption untouched.
        f.move(260, 320);
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(about.lblTotal->text(), total);
        QCOMPARE(about.lblHeading->text(), QStringLiteral("Jestorama 2.50.1"));
        QCOMPARE(f.windowTitle(), caption);
        QCOMPARE(about.pos(), f.pos() + QPoint(Px(6800), -Px(200)));
    }

    void clicksThatHide()
    {
        MainWindow main;
        main.form->show();
        frmAbout& about = AboutForm();
        main.form->Label1_Click();
        QTest::mouseClick(about.lblTotal, Qt::LeftButton); // a count label: stays open
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.lblHeading, Qt::LeftButton);
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.Label1[1], Qt::LeftButton); // a row caption hides it
        QVERIFY(!about.isVisible());
        main.form->Label1_Click();
        QTest::mouseClick(about.imgAbout, Qt::LeftButton, {}, QPoint(5, 1150)); // the background
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
