// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entrynumber.h"

#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Appends the run of digits at text[pos..] to out and moves pos past it.
qsizetype takeDigits(const QString& text, qsizetype& pos, QString& out)
{
    const qsizetype start = pos;
    while (pos < text.size() && isDigit(text.at(pos)))
        out += text.at(pos++);
    return pos - start;
}

} // namespace

double LeadingNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            s += c;
    }

    // Rebuilt in one fixed form, so the conversion never depends on the locale.
    qsizetype pos = 0;
    QString number;
    if (pos < s.size() && (s.at(pos) == u'+' || s.at(pos) == u'-'))
        number += s.at(pos++);
    QString whole, fraction;
    qsizetype digits = takeDigits(s, pos, whole);
    if (pos < s.size() && s.at(pos) == u'.') {
        ++pos;
        digits += takeDigits(s, pos, fraction);
    }
    if (digits == 0)
        return 0.0;
    number += (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction);

    if (pos < s.size() && (s.at(pos) == u'e' || s.at(pos) == u'E')) {
        qsizetype at = pos + 1;
        QString exponent;
        if (at < s.size() && (s.at(at) == u'+' || s.at(at) == u'-'))
            exponent += s.at(at++);
        // An exponent mark without digits is where the number ends.
        if (takeDigits(s, at, exponent) > 0)
            number += u'e' + exponent;
    }

    // Beyond the double range toDouble reports a failure but still gives the
    // reading wanted: an infinity of the right sign on overflow, 0 on
    // underflow (0.000...001 with hundreds of zeros is 0, not infinity).
    return number.toDouble();
}

double EntryNumber(const QString& text)
{
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(LeadingNumber(text));
}
