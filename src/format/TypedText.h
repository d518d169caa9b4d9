#pragma once
// How the program sees a typed text: its plain form, and whether a box that holds it looks empty
// (the amount check). And what both readings of a typed number share, the user's
// (LocaleNumbers.cpp) and the amount's (AmountNumber.cpp): the program's own number, what the
// Arabic separators mean, and the user's marks as a keyboard types them, with the mark at the
// end of a number and the exponent signs.

#include <optional>

#include <QLocale>
#include <QString>
#include <QStringView>

// The text as a keyboard types what a region writes, so that every reading sees one text:
// every invisible format character dropped (direction marks, zero-width spaces, joiners, soft
// hyphens, embeddings and isolates: "\u200e-2", "2\u200b000"), full-width and half-width forms
// as their plain ones ("３５０", "￥"), a no-break space as a blank, "’" as "'", the minus sign
// U+2212 as "-", and the decimal digits of every script as the Latin ones ("١٢", "२.५").
QString PlainForm(const QString &text);

// The program's home convention, as people there write numbers: "." as the decimal point and
// "," between every three integer digits, none after a leading zero ("2,000", "1,000.5",
// "0.75", ".5", "5.", "1E3"), the sign before it. The whole plain text, or none.
std::optional<double> ProgramNumber(const QString &plain);

// Nothing, or nothing but invisible format characters, which a paste may bring: a box that
// looks empty, and is one. A blank is something.
bool LooksEmpty(const QString &text);

// The Arabic decimal and thousands separators each mean one thing, whoever types them: "٫" is
// only ever a decimal point, "٬" only ever a group separator. The user's reading takes each for
// the locale's own mark of that meaning; the program's home convention, which writes neither,
// reads no number with them. Here alone is that meaning written.
constexpr QChar ArabicDecimalSeparator = u'\u066b', ArabicThousandsSeparator = u'\u066c';

// Whether a mark is a decimal point, or a group separator: the one given, or the Arabic one.
bool IsDecimalPoint(QStringView mark, QStringView point);
bool IsGroupSeparator(QStringView mark, QStringView group);

// The text with each Arabic separator as the mark of the same meaning given, where that mark is
// not an Arabic one itself ("1٬000" is "1.000" with German marks).
QString ArabicAsOwn(const QString &text, const QString &point, const QString &group);

// The user's marks as a keyboard types them (their plain forms), and where in a plain text they
// and the marks of every writer stand.
struct TypedMarks
{
    static TypedMarks Of(const QLocale &locale);

    // The length of the decimal point that starts at i, the user's own or the Arabic one, or 0.
    qsizetype DecimalPointAt(const QString &t, qsizetype i) const;

    // The length of what may stand between the digits of a number as someone meant it, starting
    // at i: the program's "." and ",", a blank, "'", the Arabic separators, and the user's own
    // decimal point and group separator. 0 where none does.
    qsizetype SeparatorAt(const QString &t, qsizetype i) const;

    // The length of the exponent sign that starts at i: "E", "e", or the user's own; 0 where
    // none does. The three are one sign.
    qsizetype ExponentSignAt(const QString &t, qsizetype i) const;

    // The length of the decimal point that ends at i: a ".", the user's own or the Arabic one;
    // or 0.
    qsizetype PointBefore(const QString &t, qsizetype i) const;

    // An exponent may follow a digit, or a decimal point of PointBefore's.
    bool ExponentMayFollow(const QString &t, qsizetype i) const;

    // The length of a power of ten as people type one after a number, starting at i: "x", "×",
    // "·", "⋅" or "*", blanks or none, "10", then "^" or a superscript ("x10^", "× 10^", "x10"
    // before "³"); 0 where none does.
    static qsizetype PowerOfTenAt(const QString &t, qsizetype i);

    // Whether i stands after a number, blanks aside: after a digit, or after a decimal point of
    // PointBefore's that follows a digit.
    bool AfterNumber(const QString &t, qsizetype i) const;

    // The text with each exponent sign that stands where an exponent may, before its sign and
    // digits, written "E": "1,5e3" and "1,5×10^3" under Swedish settings are "1,5E3", which
    // every reading takes alike.
    QString WithExponentsAsE(const QString &plain) const;

    // A mark at the end of a number says nothing: a "." or a decimal point, the user's own or
    // the Arabic one, straight after a digit, at the end of the text, is dropped ("5." is "5",
    // "2,5." under German settings "2,5", "2.000," there "2.000", "12٫" "12"). A second mark
    // stays ("2,5..").
    QString WithoutEndMark(const QString &plain) const;

    QString decimalPoint;
    QString groupSeparator;
    QString exponentSign; // empty where the locale's is "E"
};
