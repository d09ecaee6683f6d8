// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/entry.h"

#include <QtTest>

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void splitEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("parts");
        // SplitEntry cuts the entry at each exact, case-sensitive "<CR>" into slots 1..4 of
        // gEntryParts; unused slots become empty and pieces after the fourth are dropped.
        QTest::newRow("no marker") << "plain" << QStringList{"plain", "", "", ""};
        QTest::newRow("two parts") << "a<CR>b" << QStringList{"a", "b", "", ""};
        QTest::newRow("five pieces keep four") << "a<CR>b<CR>c<CR>d<CR>e" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("marker first") << "<CR>x" << QStringList{"", "x", "", ""};
        QTest::newRow("marker last") << "x<CR>" << QStringList{"x", "", "", ""};
        QTest::newRow("adjacent markers") << "a<CR><CR>c" << QStringList{"a", "", "c", ""};
        QTest::newRow("lower case is text") << "a<cr>b" << QStringList{"a<cr>b", "", "", ""};
        QTest::newRow("partial marker is text") << "a<CR" << QStringList{"a<CR", "", "", ""};
        QTest::newRow("empty entry") << "" << QStringList{"", "", "", ""};
        QTest::newRow("markers only") << "<CR><CR><CR><CR>" << QStringList{"", "", "", ""};
    }
    void splitEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, parts);
        // Stale values in both end slots show that SplitEntry clears every slot, not only those it
        // fills.
        gEntryParts[1] = "stale";
        gEntryParts[4] = "stale";
        SplitEntry(entry);
        // Only slots 1 to 4 are compared; the slots are read from index 1.
        QCOMPARE((QStringList{gEntryParts[1], gEntryParts[2], gEntryParts[3], gEntryParts[4]}), parts);
    }

    void joinSkipsEmptyParts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one part") << "plain" << "plain";
        // JoinEntryParts joins the parts with CR LF, always keeping the first part but skipping
        // empty later ones: "<CR>x" gives "\r\nx", "a<CR><CR>c" gives "a\r\nc".
        QTest::newRow("two parts") << "Q?<CR>A!" << "Q?\r\nA!";
        QTest::newRow("empty middle part") << "a<CR><CR>c" << "a\r\nc";
        QTest::newRow("empty first part keeps its place") << "<CR>x" << "\r\nx";
        QTest::newRow("fifth part dropped") << "a<CR>b<CR>c<CR>d<CR>e" << "a\r\nb\r\nc\r\nd";
    }
    void joinSkipsEmptyParts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        SplitEntry(entry);
        QCOMPARE(JoinEntryParts(), caption);
    }

    void stripAdultMark_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stripped");
        // StripAdultMark removes a single '~' only when it is the very first character; anything
        // else is returned as it is.
        QTest::newRow("marked") << "~x" << "x";
        QTest::newRow("only one mark removed") << "~~x" << "~x";
        QTest::newRow("mark not first") << "x~" << "x~";
        QTest::newRow("blank before mark") << " ~x" << " ~x";
        QTest::newRow("mark alone") << "~" << "";
        QTest::newRow("empty") << "" << "";
    }
    void stripAdultMark()
    {
        QFETCH(QString, entry);
        QFETCH(QString, stripped);
        QCOMPARE(StripAdultMark(entry), stripped);
    }
};

QTEST_APPLESS_MAIN(TestEntry)
#include "tst_entry.moc"
