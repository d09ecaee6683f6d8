// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a presentation shows and how an entry reads, decided from plain values.
#include "content/catalogue.h"
#include "rules/presentation.h"

#include <QtTest>

class TestPresentation : public QObject {
    Q_OBJECT
private slots:
    // A stored category: its header's heading and pictures, the line drawn,
    // and the label height of the setting; a riddle covers its answer.
    void stored_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("spinEnd");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("cover");
        QTest::newRow("direct pick") << 1 << false << kResultDirectHeight << false;
        QTest::newRow("end of a spin") << 1 << true << kResultSpinHeight << false;
        QTest::newRow("riddle, direct pick") << int(kRiddleCategory) << false << kResultRiddleHeight << true;
        QTest::newRow("riddle, end of a spin") << int(kRiddleCategory) << true << kResultRiddleHeight << true;
        QTest::newRow("last category, end of a spin") << 35 << true << kResultSpinHeight << false;
    }
    void stored()
    {
        QFETCH(int, category);
        QFETCH(bool, spinEnd);
        const CategoryHeader header{QStringLiteral("Heading %1"), 40, 11, 12};
        const Presentation p = StoredPresentation(std::int16_t(category), header,
                                                  spinEnd ? PresentSetting::SpinEnd : PresentSetting::DirectPick, 17);
        QCOMPARE(p.heading, header.heading);
        QCOMPARE(p.leftPicture, 11);
        QCOMPARE(p.rightPicture, 12);
        QTEST(p.labelHeight, "height");
        QTEST(p.riddleCover, "cover");
        QCOMPARE(p.line, std::int16_t(17));
        QVERIFY(!p.phrase);
    }

    // A generated category shows the window's heading and its own pictures around the phrase, at the full label height in
    // either setting.
    void generated_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("corporate phrase") << int(kCorporateCategory);
        QTest::newRow("insult") << int(kInsultCategory);
    }
    void generated()
    {
        QFETCH(int, category);
        const GeneratedHeader& table = GeneratedCategoryHeader(category);
        const Presentation p = GeneratedPresentation(std::int16_t(category), QStringLiteral("a phrase"));
        QCOMPARE(p.heading, QString::fromLatin1(table.heading));
        QCOMPARE(p.leftPicture, table.leftPicture);
        QCOMPARE(p.rightPicture, table.rightPicture);
        QCOMPARE(p.labelHeight, kResultDirectHeight);
        QVERIFY(!p.riddleCover);
        QCOMPARE(p.phrase, std::optional<QString>(QStringLiteral("a phrase")));
        QCOMPARE(p.line, std::int16_t(0));
    }

    // Only a count value that reaches the first entry line has an entry to draw.
    void holdsEntries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("holds");
        QTest::newRow("no entries") << 4 << false;
        QTest::newRow("one entry") << 5 << true;
        QTest::newRow("many") << 32767 << true;
        QTest::newRow("a broken count") << -1 << false;
    }
    void holdsEntries()
    {
        QFETCH(int, count);
        QTEST(HoldsEntries(CategoryHeader{QStringLiteral("H"), std::int16_t(count), 1, 2}), "holds");
    }

    // Kids mode refuses the adult mark and keeps no parts; full mode drops
    // the mark; parts are joined by CR LF, empty ones left out.
    void caption_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("adult");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("parts"); // empty: refused
        const QString tooYoung = QStringLiteral("Sorry you aren't old enough");
        QTest::newRow("plain, kids") << "A joke" << false << "A joke" << QStringList{"A joke", "", "", ""};
        QTest::newRow("plain, full") << "A joke" << true << "A joke" << QStringList{"A joke", "", "", ""};
        QTest::newRow("marked, kids") << "~Rude" << false << tooYoung << QStringList{};
        QTest::newRow("marked, full") << "~Rude" << true << "Rude" << QStringList{"Rude", "", "", ""};
        QTest::newRow("mark inside, kids") << "Not ~rude" << false << "Not ~rude"
                                           << QStringList{"Not ~rude", "", "", ""};
        QTest::newRow("two parts") << "Why?<CR>Because" << false << "Why?\r\nBecause"
                                   << QStringList{"Why?", "Because", "", ""};
        QTest::newRow("empty part left out") << "a<CR><CR>c" << true << "a\r\nc" << QStringList{"a", "", "c", ""};
        QTest::newRow("a fifth part is dropped") << "1<CR>2<CR>3<CR>4<CR>5" << true << "1\r\n2\r\n3\r\n4"
                                                 << QStringList{"1", "2", "3", "4"};
        QTest::newRow("empty entry") << "" << false << "" << QStringList{"", "", "", ""};
    }
    void caption()
    {
        QFETCH(QString, entry);
        QFETCH(bool, adult);
        QFETCH(QStringList, parts);
        const EntryCaption shown = EntryCaptionOf(entry, adult);
        QTEST(shown.caption, "caption");
        QCOMPARE(shown.parts.has_value(), !parts.isEmpty());
        if (shown.parts) {
            const EntryParts& p = *shown.parts;
            QVERIFY(p[0].isEmpty());
            QCOMPARE((QStringList{p[1], p[2], p[3], p[4]}), parts);
        }
    }
};

QTEST_APPLESS_MAIN(TestPresentation)
#include "tst_presentation.moc"
