// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Both generators' word tables, filled in the order start-up fills them.
#include "generators/corporatebs.h"
#include "generators/quillory.h"

inline void FillWordTables()
{
    CorporateBS::FillAdverbs();
    CorporateBS::FillVerbs();
    CorporateBS::FillAdjectives();
    CorporateBS::FillNouns();
    Quillory::FillInsultWords1();
    Quillory::FillInsultWords2();
    Quillory::FillInsultWords3();
}
