#include "rules/searchresults.h"

#include "content/codepage.h"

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
