// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/frmsearch.h"

#include "content/codepage.h"
#include "content/format.h"
#include "kit/controls.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/owner.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearchcontrols.h"
#include "result/frmresult.h"
#include "rules/searchresults.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>

namespace {

// Every result line is shown whole: the rows are as wide as the widest line,
// and the list scrolls sideways to it. The list's rows share one size (its
// first row's), so a million of them are never measured one by one; the
// widest is kept up to date as lines are added, a stored byte at a time.
class WholeLines : public QStyledItemDelegate {
public:
    WholeLines(QListView* list, const SearchResultModel* lines) : QStyledItemDelegate(list), lines_(lines)
    {
        // Without kerning a line is exactly as wide as its characters.
        QFont font = list->font();
        font.setKerning(false);
        list->setFont(font);
        const QFontMetricsF metrics(font);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString c = DecodeCp1252(QByteArrayView(&byte, 1));
            advance_[std::size_t(b)] = metrics.horizontalAdvance(c);
        }
        connect(lines, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { measure(first, last); });
        connect(lines, &QAbstractItemModel::modelReset, this, [this] { widest_ = 0; });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The delegate's own room round the text, as it lays out a row.
        const QWidget* view = option.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        size.setWidth(std::max(size.width(), int(std::ceil(widest_)) + margin + 1));
        return size;
    }

private:
    void measure(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            qreal width = 0;
            for (const char byte : lines_->bytes(row))
                width += advance_[static_cast<unsigned char>(byte)];
            widest_ = std::max(widest_, width);
        }
    }

    const SearchResultModel* lines_;
    std::array<qreal, 256> advance_{};
    qreal widest_ = 0;
};

} // namespace

frmSearch& SearchForm() { return OwnedWindow<frmSearch>(); }

// A dialog of the main window: the window manager keeps it above it.
frmSearch::frmSearch(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Search"));
    setFixedSize(Px(12585), Px(9030));
    FillBackground(this, kResultCyan);
    setFont(SansFont(8.25));

    txtSearch = new QLineEdit(this);
    Place(txtSearch, {4425, 240, 3735, 375});
    // It only shows what was searched for; typing here would search nothing.
    txtSearch->setReadOnly(true);
    txtSearch->setAccessibleName(QStringLiteral("Searched for"));

    searchLines = new SearchResultModel(this);
    lstSearch = new QListView(this);
    Place(lstSearch, {345, 840, 11895, 7280});
    lstSearch->setFont(SansFont(9.75));
    // One row height for all: the view never measures a million rows.
    lstSearch->setUniformItemSizes(true);
    lstSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSearch->setModel(searchLines);
    lstSearch->setItemDelegate(new WholeLines(lstSearch, searchLines));
    lstSearch->setAccessibleName(QStringLiteral("Search results"));
    connect(lstSearch, &QAbstractItemView::doubleClicked, this, &frmSearch::lstSearch_DblClick);

    cmdCancel = new QPushButton(QStringLiteral("Return"), this);
    Place(cmdCancel, {5865, 8400, 855, 255});
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);
    MarkStandardFocus(this);
}

void frmSearch::ShowHits()
{
    show();
    raise();
    activateWindow();
    // The user came to read the hits: the keys start in the list, on its
    // first hit the first time.
    if (!lstSearch->currentIndex().isValid()) {
        for (int row = 0; row < searchLines->rowCount(); ++row)
            if (searchLines->source(row).line >= kFirstEntryLine) {
                lstSearch->setCurrentIndex(searchLines->index(row));
                break;
            }
    }
    lstSearch->setFocus(Qt::OtherFocusReason);
}

void frmSearch::cmdCancel_Click()
{
    searchLines->clear();
    hide();
}

void frmSearch::lstSearch_DblClick()
{
    const QModelIndex current = lstSearch->currentIndex();
    if (!current.isValid())
        return;
    const SearchResultModel::Source hit = searchLines->source(current.row());
    if (hit.line < kFirstEntryLine)
        return; // a category line
    ResultForm().Present(hit.category, hit.line);
}

void frmSearch::lstSearch_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        lstSearch_DblClick();
}

void frmSearch::keyPressEvent(QKeyEvent* event)
{
    // The list takes Enter only to pass it on here.
    static constexpr KeyBinding keys[] = {
        {Qt::Key_Escape, [] { ControlsOf(SearchForm()).cmdCancel_Click(); }},
        {Qt::Key_Return, [] { ControlsOf(SearchForm()).lstSearch_KeyPress(13); }, [] { return ControlsOf(SearchForm()).lstSearch->hasFocus(); }},
        {Qt::Key_Return, [] { ControlsOf(SearchForm()).cmdCancel_Click(); }, [] { return ControlsOf(SearchForm()).cmdCancel->hasFocus(); }},
    };
    if (!RunKey(keys, *event))
        QWidget::keyPressEvent(event);
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    cmdCancel_Click();
    event->accept();
}
