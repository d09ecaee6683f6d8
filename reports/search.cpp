#include "reports/search.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/layout.h"
#include "content/format.h"
#include "content/loader.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "rules/searchpattern.h"
#include "rules/searchresults.h"

#include <QLineEdit>
#include <algorithm>
#include <charconv>

void SearchCategory(std::int16_t index, const QString& text)
{
    frmSearch& results = SearchForm();
    results.move(MainForm().pos().x() + Px(3800), PrintForm().pos().y());
    results.txtSearch->setText(text);

    QString heading;
    std::int16_t count = 0, left = 0, right = 0;
    LoadCategory(index, heading, count, left, right);
    if (heading.isEmpty())
        count = 0;

    SearchResultModel::Batch lines;
    // A loaded category is the cached one: its heading is line 1 as stored.
    lines.addLine({heading.isEmpty() ? QByteArrayView() : gCategoryLines.bytes(kHeadingLine), "-"});

    const SearchPattern pattern(text);
    int hits = 0;
    // Never past the lines the category holds, whatever its count value says.
    const qsizetype last = std::min<qsizetype>(count, gCategoryLines.size() - 1);
    auto addHit = [&](qsizetype n, QByteArrayView line) {
        ++hits;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        lines.addLine({QByteArrayView(digits, end - digits), " - ", line});
    };
    if (last >= kFirstEntryLine && pattern.searchesJoinedLines()) {
        // One pass over all the entry lines at once; after a hit the search
        // goes on at the next line, as a line is listed once.
        const QByteArrayView run = gCategoryLines.run(kFirstEntryLine, last);
        const char* const base = run.data();
        const qsizetype length = pattern.length();
        qsizetype n = kFirstEntryLine;
        for (qsizetype at = pattern.find(run); at >= 0;) {
            // The hit lies within one line: the first that ends at or after its end.
            QByteArrayView line = gCategoryLines.bytes(n);
            while (line.data() + line.size() - base < at + length)
                line = gCategoryLines.bytes(++n);
            addHit(n, line);
            ++n;
            at = pattern.find(run, line.data() + line.size() - base + 2);
        }
    } else {
        for (qsizetype n = kFirstEntryLine; n <= last; ++n) {
            const QByteArrayView line = gCategoryLines.bytes(n);
            if (pattern.matches(line))
                addHit(n, line);
        }
    }
    results.searchLines->append(std::move(lines));

    if (hits > 0) {
        results.show();
        results.raise();
        results.activateWindow();
    }
}
