// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search of one category's lines, decided from the lines themselves.
#include "rules/searchresults.h"

#include <QtTest>

namespace {

// A category's lines as the loader decodes them: the line before the
// header, heading, count value, the two picture indexes, then the entries
// from line 5, cut at CR LF.
TextLines categoryLines(const QByteArrayList& entries)
{
    QByteArray data = "before\r\nHeading\r\n" + QByteArray::number(entries.size() + 4) + "\r\n3\r\n4\r\n";
    for (const QByteArray& entry : entries)
        data += entry + "\r\n";
    return TextLines::Split(data);
}

// What the results list shows for them: one text per line.
QStringList shown(CategoryHits& found)
{
    SearchResultModel model;
    model.append(std::move(found.lines));
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.text(row);
    return rows;
}

} // namespace

class TestSearchResults : public QObject {
    Q_OBJECT
private slots:
    // The category's line comes first, then each matching entry once with
    // its line number; the search ignores case, single lines or joined.
    void hits_data()
    {
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<int>("countValue"); // 0: the entries' own
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        const QByteArrayList three{"A cat sat", "The dog ran", "cats and CATS"};
        QTest::newRow("one hit") << three << 0 << "dog" << QStringList{"Heading-", "6 - The dog ran"};
        QTest::newRow("any case, each line once") << three << 0 << "CAT"
                                                  << QStringList{"Heading-", "5 - A cat sat", "7 - cats and CATS"};
        QTest::newRow("no hit") << three << 0 << "bird" << QStringList{"Heading-"};
        QTest::newRow("not across a line end") << three << 0 << "satThe" << QStringList{"Heading-"};
        QTest::newRow("a count value short of the lines") << three << 6 << "cat"
                                                          << QStringList{"Heading-", "5 - A cat sat"};
        QTest::newRow("a count value past the lines") << three << 900 << "cats"
                                                      << QStringList{"Heading-", "7 - cats and CATS"};
        QTest::newRow("Windows-1252 upper case") << QByteArrayList{"caf\xe9 au lait"} << 0 << QString::fromUtf8("CAFÉ")
                                                 << QStringList{"Heading-", QString::fromUtf8("5 - café au lait")};
        QTest::newRow("no entries") << QByteArrayList{} << 0 << "cat" << QStringList{"Heading-"};
    }
    void hits()
    {
        QFETCH(QByteArrayList, entries);
        QFETCH(int, countValue);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        const TextLines lines = categoryLines(entries);
        const std::int16_t count = std::int16_t(countValue ? countValue : entries.size() + 4);
        CategoryHits found = FindCategoryHits(9, &lines, count, text);
        QCOMPARE(found.hits, int(rows.size()) - 1);
        QCOMPARE(shown(found), rows);
    }

    // Each row knows where it came from, for opening a hit.
    void sources()
    {
        const TextLines lines = categoryLines({"one", "two", "one more"});
        CategoryHits found = FindCategoryHits(12, &lines, 7, QStringLiteral("one"));
        SearchResultModel model;
        model.append(std::move(found.lines));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.source(0).category, std::int16_t(12));
        QCOMPARE(model.source(0).line, std::int16_t(0));
        QCOMPARE(model.source(1).line, std::int16_t(5));
        QCOMPARE(model.source(2).line, std::int16_t(7));
    }

    // A category that could not be loaded lists its line with no heading and no hits.
    void notLoaded()
    {
        CategoryHits found = FindCategoryHits(3, nullptr, 0, QStringLiteral("x"));
        QCOMPARE(found.hits, 0);
        QCOMPARE(shown(found), QStringList{"-"});
    }
};

QTEST_APPLESS_MAIN(TestSearchResults)
#include "tst_searchresults.moc"
