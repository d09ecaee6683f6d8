// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text typed into the result window's entry number box.
#include "check.h"

#include "rules/entrynumber.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The reading written out again: blanks dropped, the longest leading
// number measured on plain ASCII and converted by the C library.
double referenceReading(const QString& text)
{
    std::string s;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        // Only ASCII can be part of a number; anything else ends it.
        s += c.unicode() < 0x80 ? char(c.unicode()) : '\x01';
    }
    const auto digitsFrom = [&](std::size_t i) {
        std::size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        return j - i;
    };
    std::size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-'))
        ++end;
    std::size_t mantissa = digitsFrom(end);
    end += mantissa;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fraction = digitsFrom(end + 1);
        if (mantissa + fraction > 0)
            end += 1 + fraction;
        mantissa += fraction;
    }
    if (mantissa == 0)
        return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t at = end + 1;
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            ++at;
        if (const std::size_t exponent = digitsFrom(at); exponent > 0)
            end = at + exponent;
    }
    return std::strtod(s.substr(0, end).c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));

    const double value = LeadingNumber(text);
    FUZZ_CHECK(value == referenceReading(text));
    const double n = EntryNumber(text);
    // Never "not a number": the go-to compares it with the entry range.
    FUZZ_CHECK(!std::isnan(value) && !std::isnan(n));
    FUZZ_CHECK(n == std::nearbyint(value));
    FUZZ_CHECK(std::isinf(n) || n == std::trunc(n));

    // Blanks anywhere do not change the reading.
    QString spaced = text;
    spaced.insert(0, QLatin1Char(' '));
    spaced.insert(spaced.size() / 2, QLatin1Char(' '));
    FUZZ_CHECK(LeadingNumber(spaced) == value);

    // Text that does not start with a sign, a digit or a point reads as 0.
    const QString compact = text.simplified().remove(QLatin1Char(' '));
    if (compact.isEmpty() || !(compact.at(0).isDigit() || compact.at(0) == u'+' || compact.at(0) == u'-' ||
                               compact.at(0) == u'.'))
        FUZZ_CHECK(value == 0.0);

    // A plain count of up to nine digits reads as itself.
    if (!text.isEmpty() && text.size() <= 9) {
        bool digits = true;
        for (QChar c : text)
            digits = digits && c >= u'0' && c <= u'9';
        if (digits)
            FUZZ_CHECK(value == double(text.toLongLong()));
    }
    return 0;
}
