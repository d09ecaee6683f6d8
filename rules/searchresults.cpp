// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/searchresults.h"

#include "content/codepage.h"
#include "content/format.h"
#include "rules/searchpattern.h"

#include <algorithm>
#include <charconv>

void SearchResultModel::Batch::addLine(std::initializer_list<QByteArrayView> pieces, Source source)
{
    for (const QByteArrayView piece : pieces)
        bytes_.append(piece);
    ends_.push_back(bytes_.size());
    sources_.push_back(source);
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ends_.size());
}

QByteArrayView SearchResultModel::bytes(int row) const
{
    const qsizetype begin = row == 0 ? 0 : ends_[std::size_t(row) - 1];
    return QByteArrayView(buffer_).sliced(begin, ends_[std::size_t(row)] - begin);
}

QString SearchResultModel::text(int row) const { return DecodeCp1252(bytes(row)); }

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row());
    if (role == Qt::ToolTipRole) {
        // The whole line, wrapped, for entries wider than the list; escaped
        // so that "<CR>" and the like read as typed.
        return QStringLiteral("<p>%1</p>").arg(text(index.row()).toHtmlEscaped());
    }
    return {};
}

void SearchResultModel::append(Batch&& batch)
{
    if (batch.ends_.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(batch.ends_.size()) - 1);
    const qsizetype base = buffer_.size();
    buffer_.append(batch.bytes_);
    ends_.reserve(ends_.size() + batch.ends_.size());
    for (const qsizetype end : batch.ends_)
        ends_.push_back(base + end);
    sources_.insert(sources_.end(), batch.sources_.begin(), batch.sources_.end());
    endInsertRows();
}

void SearchResultModel::clear()
{
    beginResetModel();
    buffer_ = QByteArray();
    ends_ = {};
    sources_ = {};
    endResetModel();
}

CategoryHits FindCategoryHits(std::int16_t index, const TextLines* category, std::int16_t count, const QString& text)
{
    CategoryHits found;
    SearchResultModel::Batch& lines = found.lines;
    // The heading is line 1 as stored.
    const bool headed = category && category->size() > kHeadingLine;
    lines.addLine({headed ? category->bytes(kHeadingLine) : QByteArrayView(), "-"}, {index, 0});
    if (!category)
        return found;
    const TextLines& source = *category;

    const SearchPattern pattern(text);
    // Never past the lines the category holds, whatever its count value says.
    const qsizetype last = std::min<qsizetype>(count, source.size() - 1);
    auto addHit = [&](qsizetype n, QByteArrayView line) {
        ++found.hits;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        lines.addLine({QByteArrayView(digits, end - digits), " - ", line}, {index, std::int16_t(n)});
    };
    if (last >= kFirstEntryLine && pattern.searchesJoinedLines()) {
        // One pass over all the entry lines at once; after a hit the search
        // goes on at the next line, as a line is listed once.
        const QByteArrayView run = source.run(kFirstEntryLine, last);
        const char* const base = run.data();
        for (qsizetype at = pattern.find(run); at >= 0;) {
            // The hit lies within one line, the one that holds its first byte.
            const qsizetype n = source.lineAt(base + at);
            const QByteArrayView line = source.bytes(n);
            addHit(n, line);
            at = pattern.find(run, line.data() + line.size() - base + 2);
        }
    } else {
        for (qsizetype n = kFirstEntryLine; n <= last; ++n) {
            const QByteArrayView line = source.bytes(n);
            if (pattern.matches(line))
                addHit(n, line);
        }
    }
    return found;
}
