// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines of the search results list, and the search of one category that
// adds to them.
#include "content/textlines.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The lines of the results list, kept as Windows-1252 bytes in one buffer and
// turned into text only for the rows on show, so a list of a million lines
// stays small and quick.
class SearchResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Where a line comes from: its category, and for a hit the entry's line
    // in the category's data (0 for the category line).
    struct Source {
        std::int16_t category = 0;
        std::int16_t line = 0;
    };

    // Lines gathered before they are added, so that one insertion covers them.
    class Batch {
    public:
        // One line made of the pieces in order.
        void addLine(std::initializer_list<QByteArrayView> pieces, Source source);
        qsizetype size() const { return qsizetype(ends_.size()); }

    private:
        friend class SearchResultModel;
        QByteArray bytes_;
        std::vector<qsizetype> ends_;
        std::vector<Source> sources_;
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(Batch&& batch);
    void clear();
    // The stored bytes and the text of a row (0 <= row < rowCount()).
    QByteArrayView bytes(int row) const;
    QString text(int row) const;
    Source source(int row) const { return sources_[std::size_t(row)]; }

private:
    QByteArray buffer_;
    std::vector<qsizetype> ends_; // where each line ends in buffer_
    std::vector<Source> sources_;
};

// What a search of one category adds to the results list.
struct CategoryHits {
    // The category's line (its heading and "-"), then one line per matching
    // entry: its line number, " - " and the entry as stored.
    SearchResultModel::Batch lines;
    int hits = 0; // the matching entries
};
// Searches the stored entries of category index for text: lines holds the
// category's decoded lines (its heading at line 1) and count its count value,
// or lines is null when the category could not be loaded. No line past the
// last one held is read, whatever the count value says.
CategoryHits FindCategoryHits(std::int16_t index, const TextLines* lines, std::int16_t count, const QString& text);
