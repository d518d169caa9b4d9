#pragma once
// Where Qt 6.4 reads or writes a locale's numbers wrongly, and what the program does instead;
// nothing else. The conversions that follow the user's settings go through this one class for
// both. Once Qt mends these faults the class goes: Read becomes QtReading and Grouped Qt's own
// grouping. What stays is QtReading itself, the locale's facts the class is given
// (LocaleFacts.h), and the program's own rules, which its callers keep: every exponent sign
// given to Qt as "E" (TypedText.h), and no group separator at an end of a number
// (LocaleNumbers.cpp).

#include <optional>

#include <QLocale>
#include <QString>

#include "format/LocaleFacts.h"

// Qt's own reading: the value; an infinity of its sign for a number beyond the range of a
// double, where Qt gives the infinity and says it failed. "inf" and "nan" are no number.
std::optional<double> QtReading(const QLocale &locale, const QString &text);

class QtCorrections
{
public:
    QtCorrections(const QLocale &locale, const LocaleDigits &digits, const Grouping &grouping);

    // A number in the locale's own marks, its exponent sign "E", read as QtReading reads it,
    // except in the grouping Qt writes and reads wrongly, and around an exponent.
    std::optional<double> Read(const QString &text) const;

    // A number that Qt wrote without group separators ("1209600,00"), with its integer digits
    // grouped as the locale groups them.
    QString Grouped(const QString &ungrouped) const;

private:
    bool LeadingGroupTooLong(const QString &text) const;
    bool HasIntegerDigits(const QString &text) const;
    std::optional<QString> Ungrouped(const QString &text) const;

    QLocale locale_;
    LocaleDigits digits_;
    Grouping grouping_;
};
