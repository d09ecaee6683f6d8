// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window built at a zoom below 1: its size and fonts follow the zoom,
// and no control moves out of its window. A control that lies wholly inside
// at zoom 1 lies wholly inside at every zoom; the few that reach past the
// window's edge by design (the wheel picture, the About background, the exit
// and print pictures at the bottom edge) reach no further than that, scaled.
#include "app/forms.h"
#include "about/frmabout.h"
#include "kit/layout.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "result/frmresult.h"
#include "support/controls.h"
#include "support/mainfixture.h"

#include <QtTest>
#include <map>
#include <vector>

using fixture::MainWindow;

namespace {

// How far each control of a window reaches past the window's edges (0 where
// it lies inside), in pixels, in the order the controls were made.
struct Reach {
    QString name;
    int pixels;
};

std::vector<Reach> Overhangs(const QWidget* window)
{
    std::vector<Reach> reaches;
    const QRect inside = window->rect();
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window)
            continue; // part of an owned window of its own
        const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
        const int reach = std::max({inside.left() - r.left(), inside.top() - r.top(), r.right() - inside.right(),
                                    r.bottom() - inside.bottom(), 0});
        reaches.push_back({control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                            : control->objectName(),
                           reach});
    }
    return reaches;
}

// Every window, built at the current zoom, in both modes of the dialog.
std::map<QString, std::vector<Reach>> AllOverhangs()
{
    MainWindow main;
    frmPrint& dialog = PrintForm();
    dialog.Open(SelectionMode::Search);
    return {{QStringLiteral("main"), Overhangs(main.form.get())},
            {QStringLiteral("About"), Overhangs(&AboutForm())},
            {QStringLiteral("result"), Overhangs(&ResultForm())},
            {QStringLiteral("selection"), Overhangs(&dialog)},
            {QStringLiteral("search results"), Overhangs(&SearchForm())}};
}

} // namespace

class TestZoomedLayout : public QObject {
    Q_OBJECT
private slots:
    void controlsStayInside_data();
    void controlsStayInside();
    void cleanup()
    {
        SetWindowZoom(1.0);
        SetAboutZoom(1.0);
    }
};

void TestZoomedLayout::controlsStayInside_data()
{
    QTest::addColumn<double>("z");
    QTest::newRow("0.6") << 0.6;
    QTest::newRow("0.7") << 0.7;
    QTest::newRow("laptop 0.7491") << 0.7491;
}

void TestZoomedLayout::controlsStayInside()
{
    QFETCH(double, z);
    const auto atOne = AllOverhangs();
    SetWindowZoom(z);
    SetAboutZoom(z);
    const auto atZ = AllOverhangs();
    for (const auto& [window, reaches] : atOne) {
        const std::vector<Reach>& zoomed = atZ.at(window);
        QCOMPARE(zoomed.size(), reaches.size());
        for (std::size_t i = 0; i < reaches.size(); ++i) {
            const int allowed = reaches[i].pixels == 0 ? 0 : int(reaches[i].pixels * z) + 1;
            QVERIFY2(zoomed[i].pixels <= allowed,
                     qPrintable(QStringLiteral("%1: %2 reaches %3 pixels out at zoom %4 (%5 at zoom 1)")
                                    .arg(window, zoomed[i].name)
                                    .arg(zoomed[i].pixels)
                                    .arg(z)
                                    .arg(reaches[i].pixels)));
        }
    }

    // The windows and their fonts follow the zoom.
    MainWindow main;
    QCOMPARE(main.form->size(), ToPixels({0, 0, kMainWidth, kMainHeight}, z).size());
    QCOMPARE(ControlsOf(*main.form).lblSpin->font().pointSizeF(), 13.5 * z);
    QCOMPARE(AboutForm().size(), ToPixels({0, 0, kAboutWidth, kAboutHeight}, z).size());
    QCOMPARE(ControlsOf(ResultForm()).lblResult->font().pointSizeF(), 12 * z);
}

QTEST_MAIN(TestZoomedLayout)
#include "tst_zoomedlayout.moc"
