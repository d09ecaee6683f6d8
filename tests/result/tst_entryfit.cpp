// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shipped entry fits the result window's text label at every zoom the
// program chooses on a small screen: the whole entry at the direct pick's
// height, a riddle's question alone at the covered height and the whole
// riddle once uncovered.
#include "content/catalogue.h"
#include "content/crypt.h"
#include "content/datakey.h"
#include "content/entry.h"
#include "content/format.h"
#include "kit/twips.h"
#include "result/entrylabel.h"
#include "result/frmresult.h"
#include "support/controls.h"

#include <QtTest>
#include <memory>

class TestEntryFit : public QObject {
    Q_OBJECT
private slots:
    void everyEntryFits_data();
    void everyEntryFits();
    void cleanup() { SetWindowZoom(1.0); }
};

void TestEntryFit::everyEntryFits_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("category");
    for (double z : {0.6, 0.7, 1.0})
        for (int i = 1; i <= kCategoryCount; ++i)
            if (IsStoredCategory(i))
                QTest::newRow(qPrintable(QStringLiteral("z %1, category %2").arg(z).arg(i))) << z << i;
}

void TestEntryFit::everyEntryFits()
{
    QFETCH(double, z);
    QFETCH(int, category);
    SetWindowZoom(z);
    frmResult form(nullptr);
    auto* label = static_cast<EntryLabel*>(ControlsOf(form).lblResult);
    const QString path = QStringLiteral(JESTORAMA_BUILD_DIR "/data/cat%1.dat").arg(category);
    const auto lines = Crypt::DescrambleFile(path, DataFileKey);
    QVERIFY2(lines, qPrintable(path));
    const int count = *ParseHeaderNumber(lines->bytes(kCountLine));
    for (int n = kFirstEntryLine; n <= count; ++n) {
        // As full mode shows it: the longest form of every entry.
        SplitEntry(StripAdultMark(lines->text(n)));
        label->setText(JoinEntryParts());
        if (category == kRiddleCategory) {
            form.SetResultHeight(kResultRiddleHeight);
            const QString question = gEntryParts[1];
            QCOMPARE(label->shownText(), question);
            // The question alone fits the covered label; the answer shows once uncovered.
            const QString whole = label->text();
            label->setText(question);
            QVERIFY2(label->fullTextHeight() <= label->height(), qPrintable(question));
            label->setText(whole);
            form.SetResultHeight(kResultRevealHeight);
        } else {
            form.SetResultHeight(kResultDirectHeight);
        }
        QVERIFY2(label->fullTextHeight() <= label->height(),
                 qPrintable(QStringLiteral("line %1 needs %2 of %3 pixels: %4")
                                .arg(n)
                                .arg(label->fullTextHeight())
                                .arg(label->height())
                                .arg(label->text())));
    }
}

QTEST_MAIN(TestEntryFit)
#include "tst_entryfit.moc"
