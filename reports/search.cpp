// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/search.h"

#include "content/loader.h"
#include "kit/layout.h"
#include "kit/placement.h"
#include "reports/frmprint.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearch.h"
#include "reports/frmsearchcontrols.h"
#include "rules/searchresults.h"

#include <QLineEdit>

void SearchCategory(std::int16_t index, const QString& text)
{
    frmSearch& results = SearchForm();
    // The results window is placed Px(kSearchResultsLeft) to the right of its parent's left edge,
    // converted from twips, and level with the top of the print window.
    PlaceWindow(&results, QPoint(results.parentWidget()->pos().x() + Px(kSearchResultsLeft), PrintForm().pos().y()));
    ControlsOf(results).txtSearch->setText(text);

    // A loaded category is the cached one.
    const std::optional<CategoryHeader> header = LoadCategoryHeader(index);
    // The cached lines are passed only when the header loaded, since only a loaded category is the
    // cached one; otherwise a null pointer and a count of 0 go in.
    CategoryHits found = FindCategoryHits(index, header ? &gCategoryLines : nullptr, header ? header->count : 0, text);
    ControlsOf(results).searchLines->append(std::move(found.lines));

    // The found lines are appended even when nothing matched; the window is brought up only for at
    // least one hit.
    if (found.hits > 0)
        results.ShowHits();
}
