#include "reports/frmsearch.h"

#include "app/access.h"
#include "app/controls.h"
#include "app/forms.h"
#include "rules/searchresults.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

frmSearch::frmSearch(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Search"));
    setFixedSize(Px(12585), Px(9030));
    FillBackground(this, kResultCyan);
    setFont(SansFont(8.25));

    txtSearch = new QLineEdit(this);
    Place(txtSearch, {4425, 240, 3735, 375});
    // It only shows what was searched for; typing here would search nothing.
    txtSearch->setReadOnly(true);

    searchLines = new SearchResultModel(this);
    lstSearch = new QListView(this);
    Place(lstSearch, {345, 840, 11895, 7280});
    lstSearch->setFont(SansFont(9.75));
    // One row height for all: the view never measures a million rows.
    lstSearch->setUniformItemSizes(true);
    lstSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSearch->setModel(searchLines);

    cmdCancel = new QPushButton(QStringLiteral("Return"), this);
    Place(cmdCancel, {5865, 8400, 855, 255});
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);
}

void frmSearch::cmdCancel_Click()
{
    searchLines->clear();
    hide();
}

void frmSearch::keyPressEvent(QKeyEvent* event)
{
    static constexpr KeyBinding keys[] = {
        {Qt::Key_Escape, [] { SearchForm().cmdCancel_Click(); }},
    };
    if (!RunKey(keys, *event))
        QWidget::keyPressEvent(event);
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    cmdCancel_Click();
    event->accept();
}
