// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs of the jestorama-data tool that the fuzz targets found mishandled,
// kept as regression cases: a byte-order mark at the start of a source line,
// and "<CR>" written inside the text of an imported fortune.
#include "content/datakey.h"
#include "content/entry.h"
#include "tools/datatool/fortune.h"
#include "tools/datatool/source.h"

#include <QtTest>

using namespace datatool;

class TestToolInput : public QObject {
    Q_OBJECT
private slots:
    // A source line is read exactly; U+FEFF at its start is text, not a mark
    // to drop, so what is read writes back to the same bytes.
    void byteOrderMarkInsideSource_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("errorLine"); // 0: read without error
        QTest::addColumn<int>("packErrorLine"); // 0: packs
        QTest::newRow("before the left picture index") << QByteArray("Puns\n\xEF\xBB\xBF" "12\n13\nx\n") << 2 << 0;
        QTest::newRow("before the right picture index") << QByteArray("Puns\n12\n\xEF\xBB\xBF" "13\nx\n") << 3 << 0;
        QTest::newRow("at the start of an entry") << QByteArray("Puns\n12\n13\n\xEF\xBB\xBFx\n") << 0 << 4;
        QTest::newRow("an entry of U+FEFF alone")
            << QByteArray("Puns\n12\n13\nx\n\xEF\xBB\xBF\n") << 0 << 5;
        QTest::newRow("inside an entry") << QByteArray("Puns\n12\n13\na\xEF\xBB\xBFz\n") << 0 << 4;
    }
    void byteOrderMarkInsideSource()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, errorLine);
        QFETCH(int, packErrorLine);
        const ParsedSource parsed = ParseSource(source);
        QCOMPARE(parsed.error ? parsed.error->line : 0, errorLine);
        if (errorLine)
            return;
        QCOMPARE(FormatSource(parsed.source), source);
        // Windows-1252 has no U+FEFF: packing names the line instead of
        // storing a changed text.
        const PackResult packed = PackSource(parsed.source, DataFileKey);
        QCOMPARE(packed.error ? packed.error->line : 0, packErrorLine);
    }

    // "<CR>" in a fortune's text breaks the line on screen like a line end,
    // so it counts towards the four display lines an entry may have.
    void writtenPartMarkerInFortune_data()
    {
        QTest::addColumn<QByteArray>("fortune");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("folded");
        QTest::newRow("four markers on one line")
            << QByteArray("a<CR>b<CR>c<CR>d<CR>e\n") << "a<CR>b<CR>c<CR>d e" << 1;
        QTest::newRow("markers and line ends together")
            << QByteArray("one<CR>two\nthree\nfour<CR>five\n") << "one<CR>two<CR>three<CR>four five" << 1;
        QTest::newRow("three markers fit") << QByteArray("a<CR>b<CR>c<CR>d\n") << "a<CR>b<CR>c<CR>d" << 0;
        QTest::newRow("lower-case marker is text") << QByteArray("a<cr>b\nc\nd\ne\n") << "a<cr>b<CR>c<CR>d<CR>e" << 0;
    }
    void writtenPartMarkerInFortune()
    {
        QFETCH(QByteArray, fortune);
        QFETCH(QString, entry);
        FortuneOptions options;
        options.heading = QStringLiteral("Fortunes");
        const FortuneImport import = ImportFortune(fortune, options);
        QVERIFY(!import.error);
        QCOMPARE(import.source.entries, QStringList{entry});
        QTEST(import.stats.folded, "folded");
        QVERIFY(entry.count(kPartMarker) < kEntryPartCount);
    }
};

QTEST_MAIN(TestToolInput)
#include "tst_toolinput.moc"
