// LocaleNumber under one locale (FUZZ_LOCALE, or OSTREVAN_FUZZ_LOCALE where set): any text,
// and the texts the program writes with the user's symbols read back.
//
// Any text reads as a finite number, as no number, or as an infinity where it has an exponent
// or more digits than a double holds before its point: a number beyond the range of a double.
// A text without an exponent whose only digit before its first separator is a zero ("0,750")
// reads as a number of magnitude below one, or as no number: no one groups after a zero.
//
// The numbers people may mean by a text (ReadingsOf) come from a reader of the fuzzer's own,
// apart from the program and from Qt's reading: the program's home convention, and the user's
// settings as QLocale writes them (its marks, its group sizes from a long number, its exponent
// sign, one sign with "e" and "E" in both), the Arabic separators taken for its own marks of the
// same meaning, a "." or "," that is neither of its marks taken as either; the value from the
// C library.
//
// AmountNumber of any text, as the amount box and the money multiples read it, is never NaN,
// and a text and its twins (its digits full-width, direction marks around it, a no-break space
// for each blank, U+2212 for each "-", a word joiner between its characters) give one outcome.
// A text and its twin with the locale's decimal point and group separator as the Arabic ones,
// or the Arabic ones as the locale's, read the same way (both whole, or both with words), say
// one number; so do LocaleNumber of the two. A text of a number alone (digits of any script,
// signs, marks, exponent; no currency, no words) read whole by AmountNumber, or read by
// LocaleNumber, is a number that people may mean by it; any other whole amount is one where
// the reader finds one.
//
// An exponent is a sign, "e", "E" or the locale's own in any digits, straight after a digit of
// any script or after a decimal mark (".", the locale's or "\u066b") that follows one, before a
// digit, perhaps with its sign between; invisible characters aside. A text and its twins with
// every exponent written "e", "E", as the locale writes its sign and with that in Latin digits
// ("\u00d7\u06f1\u06f0^", "\u00d710^" for fa_IR), and with the three in turn, give one outcome in
// AmountNumber and one number, or none, in LocaleNumber.
//
// Of any text, a number with words after it reads as the number before its words does alone,
// and that number is one number, perhaps with separators after it: "1/2" is no 1. Words begin
// at the first letter, of any script, or at the first exponent sign that stands after no
// number, which is a letter whatever it is written with ("- \u00d710^3" under Swedish settings).
// An exponent is its number's, and so are the digits of the locale's sign. A sign after a number
// that is no exponent (after blanks, or parted from its digits), or a power of ten typed with
// "x", "X", "\u00d7", "\u00b7", "\u22c5" or "*" ("1.5 x 10^3", "1.5\u00d710\u00b3"), goes on with its
// number where a digit comes after it before any letter: that text is never a number with
// words, but whole or refused ("1E 003"). Where a letter or the end comes first, the sign begins
// words ("5e cubits", "12\u00d710^").
//
// Numbers the fuzzer writes: x as the locale writes it, ungrouped and grouped at its places;
// as Qt's C locale writes it with "," between thousands; the locale's with the Arabic
// separators for its marks, grouped and ungrouped; the grouped ones in another script's digits;
// and where one has an exponent, it with "e", with "E" and with the locale's sign, each of which
// reads as the form does. Where people can mean no other number by the text, it reads as x held
// to 15 digits; where they may, as that or refused. With words after them, they read as they
// did alone.
//
// What holds for a finite x whose 15-digit value is itself finite (above about 1.797693e308
// the 15 digits round past the largest double, and the written text reads as no number):
// - QLocale().toString(x, 'g', 15), without group separators, reads back as x held to 15
//   significant digits (Qt's own grouping is wrong where a locale leaves four-digit numbers
//   ungrouped: "1234.567" for 1.234.567 under es_ES, which reads as 1234.567), and so does it
//   with "e" or "E" for the locale's exponent sign;
// - CurrencyText(x) reads back as a whole number of cents within half a cent of x (and the
//   15-digit slack). Below 1E12, where 15 digits reach past the cents, it is exactly x's
//   15-digit value rounded half away from zero to cents. From 1E12 to 1E15 the cents are
//   those of the double itself. From 1E15 up it is x held to 15 digits;
// - MaskText(x, ResultMask) reads back as x rounded to four decimals, within the same slack.

#include <algorithm>
#include <optional>

#include <QLocale>
#include <QStringList>

#include "Support.h"
#include "format/FormatResult.h"
#include "format/Numbers.h"
#include "format/TypedText.h"

using namespace fuzz;

namespace {

// The cents of a 15-digit value, rounded half away from zero, for |held| below 1E12.
double CentsHalfAway(double held)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.14e", std::fabs(held));
    std::uint64_t digits = std::uint64_t(b[0] - '0');
    for (int i = 2; i < 16; ++i)
        digits = digits * 10 + std::uint64_t(b[i] - '0');
    const int below = 12 - std::atoi(b + 17); // digits of the 15 that lie below the cent
    if (below > 15)
        return 0.0;
    std::uint64_t unit = 1;
    for (int i = 0; i < below; ++i)
        unit *= 10;
    std::uint64_t cents = digits / unit;
    if (2 * (digits % unit) >= unit)
        ++cents;
    if (cents == 0)
        return 0.0;
    std::snprintf(b, sizeof b, "%" PRIu64 "e-2", cents);
    return std::copysign(CDouble(b), held);
}

bool Near(double a, double x, double unit)
{
    return std::fabs(a - x) <= unit / 2 * (1 + 1e-9) + std::fabs(x) * 1e-14;
}

// The text's digits of every script as Latin ones: the fuzzer's own, apart from the program's.
QString LatinDigits(const QString &text)
{
    QString latin;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t u = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode());
        if (QChar::category(u) == QChar::Number_DecimalDigit)
            latin += QChar(u'0' + QChar::digitValue(u));
        else
            latin += pair ? text.mid(i, 2) : QString(text[i]);
        i += pair ? 1 : 0;
    }
    return latin;
}

// The first digit of the text is a zero and the next character, invisible ones aside, is none:
// "0,750", "$0 750", "0.5".
bool ZeroBeforeItsFirstSeparator(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !text[i].isDigit())
        ++i;
    if (i == text.size() || text[i].digitValue() != 0)
        return false;
    for (++i; i < text.size() && text[i].category() == QChar::Other_Format; ++i) {
    }
    return i < text.size() && !text[i].isDigit();
}

// After its sign, a lone zero and then a character that is no digit: no one groups such a number.
bool ZeroLed(const QString &t)
{
    const qsizetype i = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    return i + 1 < t.size() && t[i] == u'0' && !t[i + 1].isDigit();
}

// The text without each of the separators that three digits follow, as groups are.
QString WithoutGroupSeparators(const QString &t, const QString &separator)
{
    QString out;
    for (qsizetype i = 0; i < t.size();) {
        if (!separator.isEmpty() && QStringView(t).sliced(i).startsWith(separator)) {
            const qsizetype after = i + separator.size();
            qsizetype digits = after;
            while (digits < t.size() && t[digits].isDigit())
                ++digits;
            if (digits - after == 3) {
                i = after;
                continue;
            }
        }
        out += t[i++];
    }
    return out;
}

// The text as the fuzzer reads numbers: its digits as Latin ones, without the invisible
// characters that a paste or a right-to-left locale puts among them.
QString Bare(const QString &text)
{
    QString bare;
    for (const QChar c : LatinDigits(text))
        if (c.category() != QChar::Other_Format)
            bare += c;
    return bare;
}

// A code point of the text and its length in UTF-16 units; a lone surrogate is one of its own.
char32_t CodePointAt(const QString &t, qsizetype i, qsizetype *length)
{
    const bool pair = t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate();
    *length = pair ? 2 : 1;
    return pair ? QChar::surrogateToUcs4(t[i], t[i + 1]) : char32_t(t[i].unicode());
}

// The text as a keyboard types what a region writes, read apart from the program: digits of
// every script as Latin ones, full-width, half-width and no-break forms as plain ones,
// invisible characters dropped. Each of its units knows where in the text its character lies,
// so that a scan of the plain text can cut or rewrite the text as typed.
struct PlainText
{
    QString text;
    QList<qsizetype> from, to; // per unit: the character's start and end in the text as typed

    explicit PlainText(const QString &typed)
    {
        for (qsizetype i = 0, n = 0; i < typed.size(); i += n) {
            const char32_t u = CodePointAt(typed, i, &n);
            const QChar::Category category = QChar::category(u);
            QString plain;
            if (category == QChar::Other_Format)
                continue;
            if (category == QChar::Number_DecimalDigit)
                plain = QChar(char16_t(u'0' + QChar::digitValue(u)));
            else if (const auto tag = QChar::decompositionTag(u);
                     n == 1 && (tag == QChar::Wide || tag == QChar::Narrow || tag == QChar::NoBreak))
                plain = QChar::decomposition(u);
            else
                plain = typed.mid(i, n);
            for (const QChar c : plain) {
                text += c;
                from << i;
                to << i + n;
            }
        }
    }

    // Where the plain text's unit k starts in the text as typed; its end for k past the last.
    qsizetype TypedAt(qsizetype k, const QString &typed) const { return k < text.size() ? from[k] : typed.size(); }
};

bool IsLatin(QChar c) { return c >= u'0' && c <= u'9'; }
// Every kind of space, as a separator between digits is one (a thin space, a line separator).
bool IsBlank(QChar c) { return c.isSpace(); }

// The locale's marks in plain form, as the scans below see them in a plain text.
struct PlainMarks
{
    QString exponent; // the locale's own exponent sign; empty where it is "E"
    QString point;
    QStringList signs; // "+", "-", U+2212 and the locale's own

    static const PlainMarks &OfTheLocale()
    {
        static const PlainMarks marks = [] {
            const QLocale locale;
            PlainMarks m{PlainText(locale.exponential()).text, PlainText(locale.decimalPoint()).text,
                         {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("\u2212")}};
            if (m.exponent.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0)
                m.exponent.clear();
            for (const QString &sign : {locale.positiveSign(), locale.negativeSign()})
                if (const QString plain = PlainText(sign).text; !plain.isEmpty() && !m.signs.contains(plain))
                    m.signs << plain;
            return m;
        }();
        return marks;
    }
};

bool At(const QString &t, qsizetype i, const QString &mark)
{
    return !mark.isEmpty() && i <= t.size() && QStringView(t).sliced(i).startsWith(mark);
}

// The length of the exponent sign at i of a plain text: "e", "E" or the locale's own; or 0.
qsizetype ExponentSignAt(const QString &t, qsizetype i)
{
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E'))
        return 1;
    const QString &own = PlainMarks::OfTheLocale().exponent;
    return At(t, i, own) ? own.size() : 0;
}

// Superscript digits and signs, as a power of ten is written in print.
bool IsSuperscript(QChar c)
{
    return QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207a\u207b").contains(c);
}

// The length of a power of ten as people type one, at i of a plain text: "x", "X", "\u00d7",
// "\u00b7", "\u22c5" or "*", blanks or none, "10", then "^" (blanks or none before it) or a
// superscript, which is the exponent's own and not counted; 0 where none stands there.
qsizetype PowerOfTenAt(const QString &t, qsizetype i)
{
    if (i >= t.size() || !QStringLiteral("xX\u00d7\u00b7\u22c5*").contains(t[i]))
        return 0;
    qsizetype j = i + 1;
    while (j < t.size() && IsBlank(t[j]))
        ++j;
    if (!At(t, j, QStringLiteral("10")))
        return 0;
    j += 2;
    if (j < t.size() && IsSuperscript(t[j]))
        return j - i;
    while (j < t.size() && IsBlank(t[j]))
        ++j;
    return j < t.size() && t[j] == u'^' ? j + 1 - i : 0;
}

// The length of the decimal mark that ends at i of a plain text: ".", the locale's decimal
// point or the Arabic one; or 0.
qsizetype PointBefore(const QString &t, qsizetype i)
{
    for (const QString &mark : {QStringLiteral("."), PlainMarks::OfTheLocale().point, QString(ArabicDecimalSeparator)})
        if (!mark.isEmpty() && i >= mark.size() && QStringView(t).first(i).endsWith(mark))
            return mark.size();
    return 0;
}

// Right after a digit, or after a decimal mark that follows a digit: where an exponent sign
// belongs to the number before it.
bool StraightAfterNumber(const QString &t, qsizetype i)
{
    if (i > 0 && IsLatin(t[i - 1]))
        return true;
    const qsizetype point = PointBefore(t, i);
    return point > 0 && i - point > 0 && IsLatin(t[i - point - 1]);
}

// The same, blanks aside.
bool AfterNumber(const QString &t, qsizetype i)
{
    while (i > 0 && IsBlank(t[i - 1]))
        --i;
    return StraightAfterNumber(t, i);
}

// After an exponent sign at i: a sign, perhaps, and digits; where they end, or i.
qsizetype ExponentEnd(const QString &t, qsizetype i)
{
    qsizetype j = i;
    for (const QString &sign : PlainMarks::OfTheLocale().signs)
        if (At(t, j, sign)) {
            j += sign.size();
            break;
        }
    if (j >= t.size() || !IsLatin(t[j]))
        return i;
    while (j < t.size() && IsLatin(t[j]))
        ++j;
    return j;
}

// Where each exponent of a plain text stands, and the length of its sign: a sign straight after
// a number, before its digits.
QList<std::pair<qsizetype, qsizetype>> ExponentsIn(const QString &t)
{
    QList<std::pair<qsizetype, qsizetype>> exponents;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (const qsizetype sign = ExponentSignAt(t, i);
            sign > 0 && StraightAfterNumber(t, i) && ExponentEnd(t, i + sign) > i + sign) {
            exponents.emplace_back(i, sign);
            i += sign - 1;
        }
    return exponents;
}

// The text with each exponent's sign written "e", "E" and as the locale writes its own, in its
// own digits and in Latin ones; and once with the signs in turn. Each twin says what the text
// says.
QStringList ExponentTwinsOf(const QString &text)
{
    const PlainText plain(text);
    const auto exponents = ExponentsIn(plain.text);
    if (exponents.isEmpty())
        return {};
    QStringList signs{QStringLiteral("e"), QStringLiteral("E"), QLocale().exponential(),
                      PlainText(QLocale().exponential()).text};
    signs.removeDuplicates();
    const auto written = [&](auto signFor) {
        QString twin;
        qsizetype done = 0;
        for (qsizetype n = 0; n < exponents.size(); ++n) {
            const auto [at, length] = exponents[n];
            const qsizetype begin = plain.from[at], end = plain.to[at + length - 1];
            twin += text.mid(done, begin - done) + signFor(n);
            done = end;
        }
        return twin + text.mid(done);
    };
    QStringList twins;
    for (const QString &sign : signs)
        twins << written([&sign](qsizetype) { return sign; });
    twins << written([&signs](qsizetype n) { return signs[n % signs.size()]; });
    twins.removeDuplicates();
    twins.removeAll(text);
    return twins;
}

bool MayLieBeyondADouble(const QString &text)
{
    // Invisible characters aside, full-width ones as plain: the program reads "\u00d710\uff3e"
    // under Swedish settings as its own sign.
    const QString t = PlainText(text).text;
    qsizetype digits = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (ExponentSignAt(t, i) > 0)
            return true;
        digits += IsLatin(t[i]) ? 1 : 0;
    }
    return digits > 308;
}

// The length of the first of the marks that starts at i, or 0.
qsizetype MarkAt(const QString &t, qsizetype i, const QStringList &marks)
{
    for (const QString &m : marks)
        if (!m.isEmpty() && QStringView(t).sliced(std::min(i, t.size())).startsWith(m))
            return m.size();
    return 0;
}

qsizetype LatinDigitsFrom(const QString &t, qsizetype i)
{
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    return i;
}

// One way of writing numbers, read apart from the program: a sign, the integer digits
// ungrouped or in groups at the writer's places (however short the leading group, and none
// after a leading zero), a decimal point and decimals, an exponent; each mark typed one of a
// few ways. The value is the C library's, an infinity for a number beyond a double.
struct Writing
{
    QStringList points, groups, exponents, minus, plus;
    int last = 0, higher = 0; // digits of the last group and of each before it; 0: none

    std::optional<double> Read(const QString &t) const
    {
        qsizetype i = 0;
        std::string number;
        if (const qsizetype m = MarkAt(t, 0, minus)) {
            number = "-";
            i = m;
        } else {
            i = MarkAt(t, 0, plus);
        }
        qsizetype end = LatinDigitsFrom(t, i);
        QString whole = t.mid(i, end - i);
        i = end;
        if (last > 0 && !whole.isEmpty() && MarkAt(t, i, groups)) {
            if (whole.size() > higher || whole[0] == u'0')
                return std::nullopt;
            QList<qsizetype> sizes;
            while (const qsizetype g = MarkAt(t, i, groups)) {
                end = LatinDigitsFrom(t, i + g);
                if (end == i + g)
                    return std::nullopt;
                sizes << end - i - g;
                whole += t.mid(i + g, end - i - g);
                i = end;
            }
            if (sizes.back() != last)
                return std::nullopt;
            for (qsizetype k = 0; k + 1 < sizes.size(); ++k)
                if (sizes[k] != higher)
                    return std::nullopt;
        }
        QString decimals;
        if (const qsizetype p = MarkAt(t, i, points)) {
            end = LatinDigitsFrom(t, i + p);
            decimals = t.mid(i + p, end - i - p);
            i = end;
        }
        if (whole.isEmpty() && decimals.isEmpty())
            return std::nullopt;
        number += (whole.isEmpty() ? QStringLiteral("0") : whole).toStdString() + "." + decimals.toStdString();
        if (const qsizetype e = MarkAt(t, i, exponents)) {
            i += e;
            number += "e";
            if (const qsizetype m = MarkAt(t, i, minus)) {
                number += "-";
                i += m;
            } else {
                i += MarkAt(t, i, plus);
            }
            end = LatinDigitsFrom(t, i);
            if (end == i)
                return std::nullopt;
            number += t.mid(i, end - i).toStdString();
            i = end;
        }
        if (i != t.size())
            return std::nullopt;
        return CDouble(number.c_str());
    }
};

// The program's home convention: "." as the decimal point, "," between thousands. The locale's
// exponent sign is one with "e" and "E" here too: "1,000\u00d710^3" under Swedish settings may
// be the program's 1E6.
const Writing &HomeWriting()
{
    static const Writing home{{QStringLiteral(".")}, {QStringLiteral(",")},
                              {QStringLiteral("e"), QStringLiteral("E"), Bare(QLocale().exponential())},
                              {QStringLiteral("-"), QStringLiteral("\u2212")}, {QStringLiteral("+")}, 3, 3};
    return home;
}

// The user's settings, from what QLocale writes: its marks, and its group sizes from the last
// groups of a long number. A blank where it groups with a blank of another kind, "'" for "’",
// and the Arabic separators, where they are not its own, as its own of the same meaning.
const Writing &UsersWriting()
{
    static const Writing users = [] {
        QLocale locale;
        locale.setNumberOptions(QLocale::DefaultNumberOptions);
        const QString point = Bare(locale.decimalPoint()), group = Bare(locale.groupSeparator());
        Writing w;
        w.points << point;
        w.groups << group;
        if (group.size() == 1 && group[0].isSpace())
            w.groups << QStringLiteral(" ");
        if (group == u"\u2019")
            w.groups << QStringLiteral("'");
        if (point != ArabicDecimalSeparator && group != ArabicDecimalSeparator)
            w.points << ArabicDecimalSeparator;
        if (point != ArabicThousandsSeparator && group != ArabicThousandsSeparator)
            w.groups << ArabicThousandsSeparator;
        w.exponents << Bare(locale.exponential()) << QStringLiteral("e") << QStringLiteral("E");
        w.minus << Bare(locale.negativeSign()) << QStringLiteral("-") << QStringLiteral("\u2212");
        w.plus << Bare(locale.positiveSign()) << QStringLiteral("+");
        const QStringList groups = Bare(locale.toString(1234567890123456789LL)).split(group);
        if (!group.isEmpty() && groups.size() >= 3) {
            w.last = int(groups.back().size());
            w.higher = int(groups[groups.size() - 2].size());
        }
        return w;
    }();
    return users;
}

// The numbers that people may mean by a text, each from a reading apart from the program: the
// program's home convention; the user's settings (the Arabic separators as its own marks of
// the same meaning); and a "." or "," that is neither of the locale's marks as its decimal
// point, or before three digits as a group separator. A "." or a decimal point, the locale's or
// the Arabic one, straight after a digit at the end says nothing. This may say more numbers
// than people mean, never fewer: a text of one number here is one number.
QList<double> ReadingsOf(const QString &text)
{
    const Writing &users = UsersWriting(), &home = HomeWriting();
    const QString t = Bare(text).trimmed();
    QList<double> readings;
    auto add = [&readings](const std::optional<double> &v) {
        if (v && !readings.contains(*v))
            readings << *v;
    };
    auto readAll = [&](const QString &s) {
        add(home.Read(s));
        add(users.Read(s));
        for (const QString &foreign : {QStringLiteral("."), QStringLiteral(",")}) {
            if (users.points.contains(foreign) || users.groups.contains(foreign) || !s.contains(foreign))
                continue;
            add(users.Read(QString(s).replace(foreign, users.points.front())));
            if (!ZeroLed(s))
                add(users.Read(WithoutGroupSeparators(s, foreign)));
        }
    };
    readAll(t);
    for (const QString &mark : {QStringLiteral("."), users.points.front(), QString(ArabicDecimalSeparator)})
        if (t.size() > mark.size() && t.endsWith(mark) && t[t.size() - mark.size() - 1].isDigit())
            readAll(t.chopped(mark.size()));
    return readings;
}

// Only what a number is written with: digits of any script, signs, the program's and the
// locale's marks, the Arabic separators, blanks, "'" and exponent signs; invisible
// characters aside. No currency, no words: such a text read whole is one of its ReadingsOf.
bool NumberOnly(const QString &text)
{
    static const QString marks = [] {
        const QLocale locale;
        return QStringLiteral("0123456789+-\u2212.,' eE") + ArabicDecimalSeparator + ArabicThousandsSeparator
            + Bare(locale.decimalPoint() + locale.groupSeparator() + locale.negativeSign()
                   + locale.positiveSign() + locale.exponential());
    }();
    const QString bare = Bare(text);
    return std::all_of(bare.begin(), bare.end(), [](QChar c) { return marks.contains(c); });
}

std::string Described(const Amount &a)
{
    switch (a.reading) {
    case Amount::Reading::Whole: return "whole " + Shown(a.value);
    case Amount::Reading::Leading: return "leading " + Shown(a.value);
    case Amount::Reading::Refused: return "refused";
    }
    return "?";
}

// Not refused, and not the 0 of a text with no number at its start ("EUR 35\u066c0" under
// Italian settings, where "EUR 35.0" is the program's 35).
bool SaysANumber(const Amount &a)
{
    return a.reading == Amount::Reading::Whole || (a.reading == Amount::Reading::Leading && a.value != 0.0);
}

bool SameOutcome(const Amount &a, const Amount &b)
{
    return a.reading == b.reading && (a.reading == Amount::Reading::Refused || SameBits(a.value, b.value));
}

// The text as other keyboards type it, or a paste brings it, each twin where it differs from
// the text: its digits full-width, direction marks around it, a no-break space for each blank,
// U+2212 for each "-", and an invisible word joiner between every two of its characters.
QStringList TwinsOf(const QString &text)
{
    QString wide = text, spaced = text, minus = text, joined;
    for (QChar &c : wide)
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(0xff10 + (c.unicode() - u'0')));
    spaced.replace(u' ', u'\u00a0');
    minus.replace(u'-', u'\u2212');
    for (qsizetype i = 0; i < text.size(); ++i) {
        joined += text[i];
        if (i + 1 < text.size() && !(text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()))
            joined += u'\u2060';
    }
    QStringList twins{u'\u200e' + text + u'\u200f'};
    for (const QString &t : {wide, spaced, minus, joined})
        if (t != text)
            twins << t;
    return twins;
}

// The text with the locale's own decimal point and group separator as the Arabic ones of the
// same meaning, and the Arabic ones as the locale's own; none where the locale's are those.
// A mark where the number ends stays (before the end of the text, a blank, words or a sign):
// there "." says nothing, whatever it means elsewhere ("5." is 5 under German settings); so
// does a group separator before an exponent sign.
QStringList ArabicTwinsOf(const QString &text)
{
    const QLocale locale;
    const QString point = locale.decimalPoint(), group = locale.groupSeparator();
    QStringList twins;
    for (const QString &own : {point, group})
        if (own == ArabicDecimalSeparator || own == ArabicThousandsSeparator)
            return twins;
    const QString exponent = locale.exponential();
    const auto at = [&text](qsizetype i, const QString &mark) {
        return QStringView(text).sliced(i).startsWith(mark);
    };
    // What follows a mark, invisible characters aside.
    const auto next = [&text](qsizetype i) {
        while (i < text.size() && text[i].category() == QChar::Other_Format)
            ++i;
        return i;
    };
    // A group before an exponent means nothing as a group; the program's convention reads a "."
    // there as its point ("1.E3" is 1000 under German settings too).
    const auto beforeExponent = [&](qsizetype i) {
        i = next(i);
        return i < text.size()
            && (text[i] == u'e' || text[i] == u'E' || text[i] == u'\uff45' || text[i] == u'\uff25' || at(i, exponent));
    };
    // The number goes on after i: a digit, a mark, or an exponent sign with a digit after it.
    // Where it ends, a mark says nothing ("5." is 5 under German settings, whatever "." means
    // there) or parts nothing: it stays.
    const auto goesOn = [&](qsizetype i) {
        i = next(i);
        if (i == text.size())
            return false;
        if (text[i].isDigit() || QStringLiteral(".,'").contains(text[i]) || text[i] == ArabicDecimalSeparator
            || text[i] == ArabicThousandsSeparator || at(i, point) || (!group.isEmpty() && at(i, group)))
            return true;
        if (!beforeExponent(i))
            return false;
        qsizetype j = next(at(i, exponent) ? i + exponent.size() : i + 1);
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-' || text[j] == u'\u2212'))
            j = next(j + 1);
        return j < text.size() && text[j].isDigit();
    };
    QString arabic, owns;
    for (qsizetype i = 0; i < text.size();) {
        if (at(i, point) && goesOn(i + point.size())) {
            arabic += ArabicDecimalSeparator;
            owns += point;
            i += point.size();
        } else if (text[i] == ArabicDecimalSeparator && goesOn(i + 1)) {
            arabic += ArabicDecimalSeparator;
            owns += point;
            ++i;
        } else if (!group.isEmpty() && at(i, group) && goesOn(i + group.size()) && !beforeExponent(i + group.size())) {
            arabic += ArabicThousandsSeparator;
            owns += group;
            i += group.size();
        } else if (text[i] == ArabicThousandsSeparator && goesOn(i + 1) && !beforeExponent(i + 1)) {
            arabic += ArabicThousandsSeparator;
            owns += group;
            ++i;
        } else {
            arabic += text[i];
            owns += text[i];
            ++i;
        }
    }
    for (const QString &t : {arabic, owns})
        if (t != text && !twins.contains(t))
            twins << t;
    return twins;
}

bool IsNumberCharacter(char32_t u)
{
    const QChar::Category category = QChar::category(u);
    return category == QChar::Number_DecimalDigit || category == QChar::Number_Letter
        || category == QChar::Number_Other;
}

// What follows the number at the head of a text: where its words begin, in the text as typed,
// or an exponent that goes on, which no words may cut from its number.
struct AfterTheNumber
{
    bool exponentGoesOn = false;
    qsizetype words = 0;
};

// Words begin at the first letter, of any script, or the first exponent sign that stands after
// no number, which is a letter whatever it is written with ("\u00d710^" under Swedish settings
// too). An exponent sign straight after a number, before its digits, is the number's own, and so
// are the digits "10" of the locale's sign. One that stands after a number otherwise, or a
// power of ten typed with an "x" or a "\u00d7", goes on with its number where a digit comes
// before a letter ("1e 003", "1.5 x 10^3"), and begins words where a letter or the end of the
// text comes first ("5e cubits", "12\u00d710^").
AfterTheNumber ReadAfterTheNumber(const QString &text)
{
    const PlainText plain(text);
    const QString &t = plain.text;
    for (qsizetype i = 0, n = 0; i < t.size(); i += n) {
        const char32_t u = CodePointAt(t, i, &n);
        const qsizetype sign = ExponentSignAt(t, i), power = PowerOfTenAt(t, i);
        if ((sign > 0 || power > 0) && AfterNumber(t, i)) {
            if (const qsizetype end = ExponentEnd(t, i + sign); sign > 0 && StraightAfterNumber(t, i) && end > i + sign) {
                n = end - i;
                continue;
            }
            for (qsizetype j = i + std::max(sign, power), m = 0; j < t.size(); j += m) {
                const char32_t after = CodePointAt(t, j, &m);
                if (ExponentSignAt(t, j) > 0 || QChar::isLetter(after))
                    break;
                if (IsNumberCharacter(after))
                    return {true, plain.TypedAt(i, text)};
            }
            return {false, plain.TypedAt(i, text)};
        }
        if (sign > 0 || QChar::isLetter(u))
            return {false, plain.TypedAt(i, text)};
    }
    return {false, text.size()};
}

// The text before its words, without the signs and marks at its end that go on no number: what
// words after a number leave ("2,000 cubits" "2,000 ", "3.5%" "3.5", "2," "2,"). Empty where
// no digit comes before them.
QString BeforeWords(const QString &text, qsizetype words)
{
    const QString t = text.left(words);
    const PlainText plain(t);
    static const QString marks = QStringLiteral(".,' ") + ArabicDecimalSeparator + ArabicThousandsSeparator;
    qsizetype end = plain.text.size();
    while (end > 0 && !IsLatin(plain.text[end - 1]) && !marks.contains(plain.text[end - 1]))
        --end;
    if (std::none_of(plain.text.begin(), plain.text.begin() + end, IsLatin))
        return QString();
    return t.left(plain.TypedAt(end, t));
}

// The text up to its last digit.
QString WithoutMarksAtTheEnd(const QString &t)
{
    const PlainText plain(t);
    qsizetype end = plain.text.size();
    while (end > 0 && !IsLatin(plain.text[end - 1]))
        --end;
    return t.left(end > 0 ? plain.to[end - 1] : 0);
}

void CheckAmount(const QString &text)
{
    const Amount amount = AmountNumber(text);
    const std::string about = "text " + Shown(text) + " gives " + Described(amount);
    if (std::isnan(amount.value))
        Fail("AmountNumber gives no NaN", about);
    for (const QString &twin : TwinsOf(text))
        if (const Amount other = AmountNumber(twin); !SameOutcome(amount, other))
            Fail("a text and its keyboard twin give one outcome",
                 about + ", its twin " + Shown(twin) + " gives " + Described(other));
    for (const QString &twin : ExponentTwinsOf(text))
        if (const Amount other = AmountNumber(twin); !SameOutcome(amount, other))
            Fail("\"e\", \"E\" and the locale's exponent sign are one sign",
                 about + ", its twin " + Shown(twin) + " gives " + Described(other));
    // The Arabic separators say what the locale's own of the same meaning say. Only the program's
    // convention, which writes neither, reads one of the two texts and not the other: where it
    // does, the other may still read as a number with words after it ("1,002.EUR" is the
    // program's 1002 under German settings, "1\u066b002.EUR" 1.002 before a word). Two texts
    // read the same way say one number.
    for (const QString &twin : ArabicTwinsOf(text))
        if (const Amount other = AmountNumber(twin); SaysANumber(amount) && other.reading == amount.reading
            && !SameBits(amount.value, other.value))
            Fail("a text and its twin in the Arabic separators say no two numbers",
                 about + ", its twin " + Shown(twin) + " gives " + Described(other));
    if (amount.reading == Amount::Reading::Refused)
        return;
    if (amount.reading == Amount::Reading::Whole) {
        // A text of a number alone has all its meanings in ReadingsOf; one with a currency may
        // read as none of them.
        const QList<double> readings = ReadingsOf(text);
        if (NumberOnly(text) ? !readings.contains(amount.value)
                             : !readings.isEmpty() && !readings.contains(amount.value))
            Fail("a whole amount is a number that people may mean by it", about);
        return;
    }
    const QString trimmed = text.trimmed();
    const AfterTheNumber after = ReadAfterTheNumber(trimmed);
    if (after.exponentGoesOn)
        Fail("an exponent after a number is read with it or refused, never cut off by words", about);
    // Words after a number change nothing: the number before them reads so alone.
    const QString number = BeforeWords(trimmed, after.words);
    if (number.isEmpty()) {
        if (amount.value != 0.0)
            Fail("a text without a number before its words reads as 0", about);
        return;
    }
    const Amount alone = AmountNumber(number);
    if (alone.reading == Amount::Reading::Refused || !SameBits(alone.value, amount.value))
        Fail("a number with words after it reads as it does alone",
             about + ", the number before its words " + Shown(number) + " gives " + Described(alone));
    // And that is one number, perhaps with separators after it: no number is cut short where no
    // words begin ("1/2", "- 4").
    const QString bare = WithoutMarksAtTheEnd(number);
    if (alone.reading != Amount::Reading::Whole && AmountNumber(bare).reading != Amount::Reading::Whole)
        Fail("a number is cut only where words begin",
             about + ", the number before its words " + Shown(number) + " is not one number alone");
}

// The text's integer digits, those of its first run, grouped as the locale groups: every
// group at its place, however short the leading one.
QString GroupedAsTheLocale(const QString &text)
{
    const Writing &users = UsersWriting();
    if (users.last <= 0)
        return text;
    qsizetype begin = 0;
    while (begin < text.size() && !text[begin].isDigit())
        ++begin;
    qsizetype end = begin;
    while (end < text.size() && text[end].isDigit())
        ++end;
    QString out = text.left(begin);
    for (qsizetype k = begin; k < end; ++k) {
        const qsizetype right = end - k;
        if (k > begin && right >= users.last && (right - users.last) % users.higher == 0)
            out += QLocale().groupSeparator();
        out += text[k];
    }
    return out + text.mid(end);
}

// The locale's decimal point and group separator in the text as the Arabic ones.
QString WithArabicMarks(const QString &text)
{
    const QLocale locale;
    return QString(text)
        .replace(locale.decimalPoint(), ArabicDecimalSeparator)
        .replace(locale.groupSeparator(), ArabicThousandsSeparator);
}

// The text's digits, of whatever script, in the script whose zero is given.
QString InScript(const QString &text, char32_t zero)
{
    std::u32string out;
    for (const char32_t u : text.toUcs4())
        out += QChar::category(u) == QChar::Number_DecimalDigit ? char32_t(zero + QChar::digitValue(u)) : u;
    return QString::fromStdU32String(out);
}

// x as people write it: as the locale writes it, ungrouped and grouped at its places; as the
// program's home convention does ("1,234.5"); the locale's with the Arabic separators for its
// marks, grouped and not; and the grouped ones in another script's digits, picked by x.
QStringList WrittenForms(double x)
{
    QLocale ungrouped;
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale program = QLocale::c();
    program.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString own = ungrouped.toString(x, 'g', 15), grouped = GroupedAsTheLocale(own);
    QStringList forms{own, program.toString(x, 'g', 15)};
    const QString arabic = WithArabicMarks(grouped);
    forms << grouped << WithArabicMarks(own) << arabic;
    // Latin, Arabic-Indic, Persian, Devanagari, Bengali, Thai, full-width, mathematical bold.
    static const char32_t zeros[] = {U'0',      U'\u0660', U'\u06f0', U'\u0966',
                                     U'\u09e6', U'\u0e50', U'\uff10', U'\U0001d7ce'};
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char32_t zero = zeros[(bits ^ (bits >> 17) ^ (bits >> 41)) % std::size(zeros)];
    if (zero == QLocale().zeroDigit().toUcs4().value(0))
        zero = zero == U'0' ? U'\u0966' : U'0';
    forms << InScript(grouped, zero) << InScript(arabic, zero);
    forms.removeDuplicates();
    return forms;
}

// x as people write it, alone and with words after it. Where people can mean only x by the
// text, it reads as x; where they may mean another number, it reads as x or is refused.
void CheckWrittenAmount(double x, const Held &held)
{
    const auto isX = [&](double v) { return x == 0.0 ? v == 0.0 : held.Matches(v); };
    // After the forms, each with its exponent written "e", "E" or as the locale writes its own,
    // where it has one: that reads as the form itself does.
    QStringList forms = WrittenForms(x);
    QList<qsizetype> twinOf(forms.size(), -1);
    for (qsizetype k = 0, written = forms.size(); k < written; ++k)
        for (const QString &twin : ExponentTwinsOf(forms[k]))
            if (!forms.contains(twin)) {
                forms << twin;
                twinOf << k;
            }
    QList<Amount> read;
    for (qsizetype k = 0; k < forms.size(); ++k) {
        const QString &number = forms[k];
        const Amount alone = AmountNumber(number);
        read << alone;
        if (twinOf[k] >= 0 && !SameOutcome(alone, read[twinOf[k]]))
            Fail("a number written with \"e\", \"E\" or the locale's exponent sign reads as the locale's form does",
                 "x " + Shown(x) + ", text " + Shown(number) + " gives " + Described(alone) + ", "
                     + Shown(forms[twinOf[k]]) + " gives " + Described(read[twinOf[k]]));
        const QList<double> readings = ReadingsOf(number);
        const bool onlyX = std::all_of(readings.begin(), readings.end(), isX);
        const std::string about = "x " + Shown(x) + ", text " + Shown(number) + " gives " + Described(alone);
        if (onlyX ? !(alone.reading == Amount::Reading::Whole && isX(alone.value))
                  : !(alone.reading == Amount::Reading::Refused || (alone.reading == Amount::Reading::Whole && isX(alone.value))))
            Fail(onlyX ? "a number written as people write it, which means x alone, is x held to 15 digits"
                       : "a number written as people write it is x held to 15 digits, or refused",
                 about + ", expected " + held.Shown());
        // Words after it: a blank or none before them, and a script written the other way; the
        // locale's and the program's plain forms with each, the others with one in turn.
        static const QString words[] = {QStringLiteral(" cubits"), QStringLiteral("cubits"),
                                        QStringLiteral(" \u0630\u0631\u0627\u0639")};
        for (qsizetype w = 0; w < 3; ++w) {
            if (k >= 2 && w != k % 3)
                continue;
            const Amount withWords = AmountNumber(number + words[w]);
            const bool same = alone.reading == Amount::Reading::Refused
                ? withWords.reading == Amount::Reading::Refused
                : withWords.reading == Amount::Reading::Leading && SameBits(withWords.value, alone.value);
            if (!same)
                Fail("a number with words after it reads as it would alone",
                     about + ", with " + Shown(words[w]) + " after it " + Described(withWords));
        }
    }
}

void CheckText(const QString &text)
{
    const auto v = LocaleNumber(text);
    for (const QString &twin : ExponentTwinsOf(text))
        if (const auto other = LocaleNumber(twin); v.has_value() != other.has_value() || (v && !SameBits(*v, *other)))
            Fail("a price reads alike with \"e\", \"E\" or the locale's exponent sign",
                 "text " + Shown(text) + " gives " + (v ? Shown(*v) : "none") + ", its twin " + Shown(twin)
                     + " gives " + (other ? Shown(*other) : "none"));
    if (v && (std::isnan(*v) || (std::isinf(*v) && !MayLieBeyondADouble(text))))
        Fail("LocaleNumber gives a finite number, none, or an infinity for a number beyond a double",
             "text " + Shown(text) + " gives " + Shown(*v));
    // A run of nines beyond a double's digits rounds up to one.
    if (v && std::fabs(*v) > 1 && ZeroBeforeItsFirstSeparator(text) && !MayLieBeyondADouble(text))
        Fail("a number whose only digit before its first separator is a zero is below one, or no number",
             "text " + Shown(text) + " gives " + Shown(*v));
    // Prices as the amount: a number alone is one that people may mean by it, and its twin in
    // the Arabic separators reads as no other number.
    if (v && NumberOnly(text) && !ReadingsOf(text).contains(*v))
        Fail("a price of a number alone is a number that people may mean by it",
             "text " + Shown(text) + " gives " + Shown(*v));
    for (const QString &twin : ArabicTwinsOf(text))
        if (const auto other = LocaleNumber(twin); v && other && !SameBits(*v, *other))
            Fail("a price and its twin in the Arabic separators say no two numbers",
                 "text " + Shown(text) + " gives " + Shown(*v) + ", its twin " + Shown(twin) + " gives "
                     + Shown(*other));
    CheckAmount(text);
}

void CheckValue(double x)
{
    if (!std::isfinite(x))
        return;
    const Held held = HeldTo15(x);
    if (!std::isfinite(held.nearest) || !std::isfinite(held.other))
        return;

    CheckWrittenAmount(x, held);

    QLocale ungrouped;
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    const QString plain = ungrouped.toString(x, 'g', 15);
    const auto plainBack = LocaleNumber(plain);
    const std::string aboutPlain = "x " + Shown(x) + ", text " + Shown(plain);
    if (!plainBack)
        Fail("LocaleNumber reads the locale's own 15-digit text", aboutPlain);
    // A zero is a zero whichever its sign.
    if (!(x == 0.0 ? *plainBack == 0.0 : held.Matches(*plainBack)))
        Fail("LocaleNumber of the locale's 15-digit text is x held to 15 digits",
             aboutPlain + ", read back " + Shown(*plainBack) + ", expected " + held.Shown());
    for (const QString &twin : ExponentTwinsOf(plain))
        if (const auto back = LocaleNumber(twin); !back || !SameBits(*back, *plainBack))
            Fail("LocaleNumber reads the locale's 15-digit text with \"e\" or \"E\" for its exponent sign as x",
                 aboutPlain + ", its twin " + Shown(twin) + " read back " + (back ? Shown(*back) : "none"));

    const QString currency = CurrencyText(x);
    const auto money = LocaleNumber(currency);
    const std::string aboutMoney = "x " + Shown(x) + ", currency text " + Shown(currency);
    if (!money)
        Fail("LocaleNumber reads CurrencyText", aboutMoney);
    const std::string aboutBack = aboutMoney + ", read back " + Shown(*money);
    if (!Near(*money, x, 0.01))
        Fail("CurrencyText reads back within half a cent", aboutBack);
    if (std::fabs(x) < 1e15) {
        char b[400];
        std::snprintf(b, sizeof b, "%.2f", *money);
        if (!SameBits(CDouble(b), *money))
            Fail("CurrencyText reads back as a whole number of cents", aboutBack);
    } else if (!held.Matches(*money)) {
        Fail("CurrencyText from 1E15 up reads back as x held to 15 digits", aboutBack + ", expected " + held.Shown());
    }
    if (std::fabs(x) < 1e12) {
        const Held cents{CentsHalfAway(held.nearest), CentsHalfAway(held.other)};
        if (!cents.Matches(*money))
            Fail("CurrencyText rounds x's 15-digit value half away from zero to cents",
                 aboutBack + ", expected " + cents.Shown());
    }

    const QString masked = MaskText(x, QString::fromLatin1(ResultMask));
    const auto maskedBack = LocaleNumber(masked);
    const std::string aboutMask = "x " + Shown(x) + ", mask text " + Shown(masked);
    if (!maskedBack)
        Fail("LocaleNumber reads MaskText", aboutMask);
    if (!Near(*maskedBack, x, 0.0001))
        Fail("MaskText reads back as x rounded to four decimals", aboutMask + ", read back " + Shown(*maskedBack));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *name = std::getenv("OSTREVAN_FUZZ_LOCALE");
    const QLocale locale(QString::fromLatin1(name && *name ? name : FUZZ_LOCALE));
    QLocale::setDefault(locale);
    std::fprintf(stderr, "locale %s\n", qPrintable(locale.name()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return CheckInput(data, size, CheckText, CheckValue);
}
