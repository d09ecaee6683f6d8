#pragma once
// The search: matching stored lines against a search text, the list model
// that holds the result lines, and SearchCategory itself.
#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// A search text prepared once for many stored (Windows-1252) lines. Both
// sides are upper-cased with the Windows-1252 table, then compared exactly.
class SearchPattern {
public:
    explicit SearchPattern(QStringView text);

    // True when the text occurs anywhere in line. A text holding a character
    // that Windows-1252 lacks matches no stored line.
    bool matches(QByteArrayView line) const;

    // True when find() over lines joined by CR LF finds exactly the lines
    // matches() accepts: the text is not empty and holds no CR or LF, so no
    // occurrence can reach from one line into the next.
    bool searchesJoinedLines() const;
    // Where the text first occurs in bytes at or after from, or -1. Bytes are
    // compared through the upper-case table, no copy of them is made.
    qsizetype find(QByteArrayView bytes, qsizetype from = 0) const;
    // Length of the text in stored bytes; 0 when it has no Windows-1252 form.
    qsizetype length() const { return needle_ ? qsizetype(needle_->size()) : 0; }

private:
    bool confirm(const char* at) const;

    std::optional<std::string> needle_; // upper-cased
    // The stored bytes whose upper case is the first (last) byte of needle_,
    // repeated to fill both places; empty when there are more than two.
    std::vector<std::uint8_t> first_, last_;
};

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

// Searches the stored lines of category index for text and appends to the
// results list its category line and one line per matching entry; shows the
// results window when an entry matched.
void SearchCategory(std::int16_t index, const QString& text);
