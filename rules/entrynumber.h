// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the entry number typed into the result window.
#include <QString>

// The number at the start of a text: blanks anywhere are ignored, then an
// optional sign, digits, an optional decimal point with digits and an optional
// exponent are taken; reading stops at the first other character. A text that
// does not start with a number reads as 0.
double LeadingNumber(const QString& text);

// The entry number a text names: its leading number rounded to the nearest
// integer, halves going to the even neighbour ("2.5" is 2, "3.5" is 4).
double EntryNumber(const QString& text);
