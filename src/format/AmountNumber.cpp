#include "format/Numbers.h"

// The amount and the money multiples: a number as the user's settings or the program's home
// convention write it, read whole, or with words after it as it would read alone, a mark at its
// end dropped in either case; a number mistyped or meaning two things refused rather than cut
// short in silence.

#include <algorithm>

#include "format/LocaleNumbers.h"
#include "format/PointNumbers.h"
#include "format/TypedText.h"

namespace {

// Where the number at the head of the trimmed plain text ends: its sign, then digits,
// separators and an exponent, up to the first character that cannot go on a number
// ("2,000 cubits" ends after "2,000 ", "12abc" after "12", "abc" at once).
qsizetype HeadEnd(const QString &t, const TypedMarks &marks)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    while (i < t.size()) {
        if (IsLatinDigit(t[i])) {
            ++i;
            continue;
        }
        if (const qsizetype sign = marks.ExponentSignAt(t, i); sign > 0 && marks.ExponentMayFollow(t, i))
            if (const qsizetype end = ExponentDigitsEnd(t, i + sign); end > i + sign) {
                i = end;
                continue;
            }
        if (const qsizetype separator = marks.SeparatorAt(t, i)) {
            i += separator;
            continue;
        }
        break;
    }
    return i;
}

// Whether words begin at i, where a number ends: a letter comes before the next digit, of any
// script, or the next of Unicode's other number characters ("½", "²"). Where the text ends
// first, it has none. An exponent sign or a power of ten after the number, straight after it or
// after blanks, is no word: what follows it decides ("5e cubits" and "12E" end before words,
// "1E 003", "1.5 x 10^3" and "1,5 E3" go on with a digit). Elsewhere the letters of a sign are
// letters, and the user's own sign is one whatever it is written with: "1٬×10^3" under Persian
// settings ends before words as "1٬E3" does, and "- E3" has none before them.
bool WordsBeginAt(const QString &t, qsizetype i, const TypedMarks &marks)
{
    while (i < t.size()) {
        const qsizetype exponent = marks.ExponentSignAt(t, i);
        if (const qsizetype sign = std::max(exponent, TypedMarks::PowerOfTenAt(t, i)); sign > 0 && marks.AfterNumber(t, i)) {
            i += sign;
            continue;
        }
        if (exponent > 0)
            return true; // a sign after no number: a letter
        const bool pair = t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate();
        const char32_t u = pair ? QChar::surrogateToUcs4(t[i], t[i + 1]) : char32_t(t[i].unicode());
        if (QChar::isLetter(u))
            return true;
        if (QChar::isDigit(u) || QChar::category(u) == QChar::Number_Letter
            || QChar::category(u) == QChar::Number_Other)
            return false;
        i += pair ? 2 : 1;
    }
    return true;
}

// What a number standing alone says: one number, or two that it may mean.
struct NumberSaid
{
    bool twoNumbers;
    double value = 0;
};

// A trimmed plain text by the user's reading and the program's, without a mark at its end;
// none where neither reads it.
std::optional<NumberSaid> ReadAlone(const QString &text, const TypedMarks &marks)
{
    const QString t = marks.WithoutEndMark(text);
    const UsersReading users = ReadAsTheUserWrites(t);
    if (users.twoWays)
        return NumberSaid{true};
    const std::optional<double> own = ProgramNumber(t);
    if (users.value && own)
        return *users.value == *own ? NumberSaid{false, *own} : NumberSaid{true};
    if (users.value || own)
        return NumberSaid{false, users.value ? *users.value : *own};
    return std::nullopt;
}

Amount AmountOf(const NumberSaid &said, Amount::Reading reading)
{
    return said.twoNumbers ? Amount{Amount::Reading::Refused} : Amount{reading, said.value};
}

} // namespace

Amount AmountNumber(const QString &text)
{
    using enum Amount::Reading;
    const TypedMarks marks = UsersTypedMarks();
    const QString t = marks.WithExponentsAsE(PlainForm(text).trimmed());
    if (const auto whole = ReadAlone(t, marks))
        return AmountOf(*whole, Whole);
    const qsizetype headEnd = HeadEnd(t, marks);
    const QString head = t.left(headEnd).trimmed();
    if (head.size() < t.size())
        if (const auto alone = ReadAlone(head, marks))
            return WordsBeginAt(t, headEnd, marks) ? AmountOf(*alone, Leading) : Amount{Refused};
    // The leading-number rule's number lies within the head, and says alone what it says here:
    // "2.000' Ellen" under German settings is no 2. The Arabic decimal separator stands for the
    // user's own here too: where that is ".", the rule reads through it ("15٫e22٬" is 1.5E23
    // under U.S. settings, as "15.e22٬" is), and elsewhere it ends the number, as theirs does.
    const QString pointed = marks.decimalPoint == u"." ? ArabicAsOwn(t, marks.decimalPoint, marks.groupSeparator) : t;
    const LeadingSpan leading = LeadingNumberSpan(pointed);
    if (!WordsBeginAt(t, leading.end, marks))
        return {Refused};
    if (const auto alone = ReadAlone(t.first(leading.end), marks); alone && alone->twoNumbers)
        return {Refused};
    return {Leading, LeadingNumber(pointed)};
}
