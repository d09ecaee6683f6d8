#include "reports/search.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/layout.h"
#include "content/codepage.h"
#include "content/format.h"
#include "content/loader.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"

#include <QLineEdit>
#include <algorithm>
#include <charconv>

SearchPattern::SearchPattern(QStringView text)
{
    const std::optional<QByteArray> encoded = EncodeCp1252(text);
    if (!encoded)
        return;
    const auto& upper = Cp1252UpperTable();
    std::string needle(std::size_t(encoded->size()), '\0');
    std::transform(encoded->begin(), encoded->end(), needle.begin(),
                   [&](char c) { return char(upper[static_cast<unsigned char>(c)]); });
    needle_ = std::move(needle);
    searcher_.emplace(needle_->cbegin(), needle_->cend());
}

bool SearchPattern::matches(QByteArrayView line) const
{
    if (!searcher_ || std::size_t(line.size()) < needle_->size())
        return false;
    const auto& upper = Cp1252UpperTable();
    folded_.resize(std::size_t(line.size()));
    std::transform(line.begin(), line.end(), folded_.begin(),
                   [&](char c) { return char(upper[static_cast<unsigned char>(c)]); });
    return std::search(folded_.cbegin(), folded_.cend(), *searcher_) != folded_.cend();
}

void SearchResultModel::Batch::addLine(std::initializer_list<QByteArrayView> pieces)
{
    for (const QByteArrayView piece : pieces)
        bytes_.append(piece);
    ends_.push_back(bytes_.size());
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
    endInsertRows();
}

void SearchResultModel::clear()
{
    beginResetModel();
    buffer_ = QByteArray();
    ends_ = {};
    endResetModel();
}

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
    for (qsizetype n = kFirstEntryLine; n <= last; ++n) {
        const QByteArrayView line = gCategoryLines.bytes(n);
        if (!pattern.matches(line))
            continue;
        ++hits;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        lines.addLine({QByteArrayView(digits, end - digits), " - ", line});
    }
    results.searchLines->append(std::move(lines));

    if (hits > 0) {
        results.show();
        results.raise();
        results.activateWindow();
    }
}
