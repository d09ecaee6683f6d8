// Any text typed into the result window's entry number box.
#include "check.h"

#include "result/entrynumber.h"

#include <QStringList>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));

    const double value = LeadingNumber(text);
    const double n = EntryNumber(text);
    // Never "not a number": the go-to compares it with the entry range.
    FUZZ_CHECK(!std::isnan(value) && !std::isnan(n));
    FUZZ_CHECK(n == std::nearbyint(value));
    FUZZ_CHECK(std::isinf(n) || n == std::trunc(n));

    // Blanks anywhere do not change the reading.
    QString spaced = text;
    spaced.insert(0, QLatin1Char(' '));
    spaced.insert(spaced.size() / 2, QLatin1Char(' '));
    FUZZ_CHECK(LeadingNumber(spaced) == value || (std::isnan(LeadingNumber(spaced)) && std::isnan(value)));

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
