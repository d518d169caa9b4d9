#pragma once
// What both readings of a typed text share, the user's (LocaleNumbers.cpp) and the amount's
// (AmountNumber.cpp): its plain form, whether a box looks empty, the program's own number, the
// Arabic separators, the mark at the end of a number and the exponent signs.

#include <optional>

#include <QString>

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

// The Arabic decimal and thousands separators: each means one thing, whoever types it, so no
// reading takes one for the other. The user's reading takes them for the locale's own decimal
// point and group separator; the program's home convention, which writes neither, reads no
// number with them.
constexpr QChar ArabicDecimalSeparator = u'\u066b', ArabicThousandsSeparator = u'\u066c';

// A mark at the end of a number says nothing: a "." or the user's own decimal point (in its
// plain form), or the Arabic one, straight after a digit, at the end of the text, is dropped
// ("5." is "5", "2,5." under German settings "2,5", "2.000," there "2.000", "12٫" "12"). A
// second mark stays ("2,5..").
QString WithoutEndMark(const QString &plain, const QString &decimalPoint);

// The length of the exponent sign that starts at i of a plain text: "E", "e", or the locale's
// own in its plain form where it has one (ExponentSignOf); 0 where none does.
qsizetype ExponentSignAt(const QString &plain, qsizetype i, const QString &localeSign);
