#pragma once
// The lines of the search results list.
#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <vector>

// The lines of the results list, kept as Windows-1252 bytes in one buffer and
// turned into text only for the rows on show, so a list of a million lines
// stays small and quick.
class SearchResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Lines gathered before they are added, so that one insertion covers them.
    class Batch {
    public:
        // One line made of the pieces in order.
        void addLine(std::initializer_list<QByteArrayView> pieces);
        qsizetype size() const { return qsizetype(ends_.size()); }

    private:
        friend class SearchResultModel;
        QByteArray bytes_;
        std::vector<qsizetype> ends_;
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(Batch&& batch);
    void clear();
    // The stored bytes and the text of a row (0 <= row < rowCount()).
    QByteArrayView bytes(int row) const;
    QString text(int row) const;

private:
    QByteArray buffer_;
    std::vector<qsizetype> ends_; // where each line ends in buffer_
};
