// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/search.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "kit/layout.h"
#include "kit/placement.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "rules/searchresults.h"

#include <QLineEdit>

void SearchCategory(std::int16_t index, const QString& text)
{
    frmSearch& results = SearchForm();
    PlaceWindow(&results, QPoint(MainForm().pos().x() + Px(kSearchResultsLeft), PrintForm().pos().y()));
    results.txtSearch->setText(text);

    CategoryHits found = FindCategoryHits(index, text);
    results.searchLines->append(std::move(found.lines));

    if (found.hits > 0)
        results.ShowHits();
}
