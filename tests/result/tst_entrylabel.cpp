// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/entrylabel.h"

#include <QtTest>

namespace {

// A label of the result window's width and font at the given height.
struct Label {
    Label(int height, const QString& text, int coveredHeight = 50) : label(nullptr, coveredHeight)
    {
        label.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        label.setAutoFillBackground(true);
        label.setText(text);
        label.resize(387, height);
    }
    QImage image() { return label.grab().toImage(); }
    EntryLabel label;
};

bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

class TestEntryLabel : public QObject {
    Q_OBJECT
private slots:
    // At the covered height a one-line question shows alone, although the
    // answer's line would fit under it.
    void coveredRiddleShowsTheQuestionOnly()
    {
        Label riddle(50, QStringLiteral("Why?\r\nBecause."));
        Label question(50, QStringLiteral("Why?"));
        QCOMPARE(riddle.label.shownText(), QStringLiteral("Why?"));
        QCOMPARE(riddle.image(), question.image());
        QCOMPARE(riddle.label.text(), QStringLiteral("Why?\r\nBecause.")); // copied whole

        riddle.label.resize(387, 177); // uncovered
        question.label.resize(387, 177);
        QCOMPARE(riddle.label.shownText(), riddle.label.text());
        QVERIFY(riddle.image() != question.image());
    }

    // A line that does not fit whole is not drawn at all.
    void noHalfLines()
    {
        const int line = QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 12)).lineSpacing();
        Label cut(line * 5 / 2, QStringLiteral("one\r\ntwo\r\nthree\r\nfour"), 0);
        const QImage image = cut.image();
        QVERIFY(!blank(image.copy(0, line, image.width(), line)));              // the second line
        QVERIFY(blank(image.copy(0, 2 * line, image.width(), image.height() - 2 * line))); // no half third
    }

    // A long entry is painted on as many lines as its width needs: ink in
    // every line's band, from the top down, none of it past the label's width.
    void longEntryWrapsToTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QString words;
        for (int i = 0; i < 40; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        QTest::newRow("one long paragraph") << words.trimmed();
        QTest::newRow("two long paragraphs") << words.trimmed() + QStringLiteral("\r\n") + words.trimmed();
    }
    void longEntryWrapsToTheWidth()
    {
        QFETCH(QString, text);
        const QFont font(QStringLiteral("DejaVu Sans"), 12);
        const QFontMetrics metrics(font);
        Label tall(2000, text);
        // Lines needed at least: each paragraph's width over the label's, rounded up.
        int needed = 0;
        for (const QString& paragraph : text.split(QStringLiteral("\r\n")))
            needed += (metrics.horizontalAdvance(paragraph) + tall.label.width() - 1) / tall.label.width();
        QVERIFY(needed >= 4);
        const QImage image = tall.image();
        const int line = metrics.lineSpacing();
        for (int k = 0; k < needed; ++k)
            QVERIFY2(!blank(image.copy(0, k * line, image.width(), line)), qPrintable(QStringLiteral("line %1").arg(k + 1)));
        QVERIFY(blank(image.copy(0, (needed + 2) * line, image.width(), image.height() - (needed + 2) * line)));
    }
};

QTEST_MAIN(TestEntryLabel)
#include "tst_entrylabel.moc"
