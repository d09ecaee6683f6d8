#pragma once
// The search: matching stored lines against a search text, the list model
// that holds the result lines, and SearchCategory itself.
#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// A search text prepared once for many stored (Windows-1252) lines. Both
// sides are upper-cased with the Windows-1252 table, then compared exactly.
class SearchPattern {
public:
    explicit SearchPattern(QStringView text);
    SearchPattern(const SearchPattern&) = delete;
    SearchPattern& operator=(const SearchPattern&) = delete;

    // True when the text occurs anywhere in line. A text holding a character
    // that Windows-1252 lacks matches no stored line.
    bool matches(QByteArrayView line) const;

private:
    std::optional<std::string> needle_; // upper-cased
    std::optional<std::boyer_moore_horspool_searcher<std::string::const_iterator>> searcher_;
    mutable std::string folded_; // the line being tested, upper-cased; reused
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
