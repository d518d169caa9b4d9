/*
 * Turns typed text into one plain form and finds where a typed number's marks stand in it, for the
 * user's reading and the amount's. PlainForm runs first: every TypedMarks method and ProgramNumber
 * expect Latin digits and plain marks. TypedMarks holds the plain forms of the locale's decimal
 * point, group separator and exponent sign. Its scanners return the length of a mark at a
 * position, or 0, so callers can step over marks of any length. The Arabic separators are matched
 * in every locale, each only for its one meaning.
 */
#include "format/TypedText.h"

#include "format/LocaleFacts.h"
#include "format/Numbers.h"
#include "format/PointNumbers.h"

QString PlainForm(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Some scripts' digits, and some format characters, lie beyond the 16-bit range.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t u = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : char32_t(c.unicode());
        const QChar::Category category = QChar::category(u);
        if (category == QChar::Number_DecimalDigit) {
            // A decimal digit's digitValue is 0 to 9 in any script, so "١٢" becomes "12" and "२"
            // becomes "2".
            t += QChar(u'0' + QChar::digitValue(u));
            // Skips the low half already taken into u.
            i += pair ? 1 : 0;
        } else if (category == QChar::Other_Format) {
            // Unseen, and pasted with the number from web pages and right-to-left documents.
            i += pair ? 1 : 0;
        } else if (pair) {
            t += c;
            t += text[++i];
        } else if (c == u'\u2019') {
            t += u'\'';
        } else if (c == u'\u2212') {
            t += u'-';
        } else if (const auto tag = c.decompositionTag();
                   tag == QChar::Wide || tag == QChar::Narrow || tag == QChar::NoBreak) {
            // A no-break space decomposes to a plain space and a full-width "￥" to "¥"; full-width
            // digits never reach this branch, because the digit branch takes them first.
            t += c.decomposition();
        } else {
            t += c;
        }
    }
    return t;
}

bool LooksEmpty(const QString &text) { return PlainForm(text).isEmpty(); }

// A scan rather than a pattern, so that no length of text is too long for it: the groups
// checked, then the rest is the leading-number rule's number and nothing else.
std::optional<double> ProgramNumber(const QString &plain)
{
    const QString t = plain.trimmed();
    // A leading sign is skipped, so grouping is checked on the digits only.
    const qsizetype first = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    qsizetype i = LatinDigitsEnd(t, first);
    if (i < t.size() && t[i] == u',') {
        // Refuses a comma with no digits before it, a leading group of more than three digits, or
        // a leading zero ("0,750").
        if (i == first || i - first > 3 || t[first] == u'0')
            return std::nullopt;
        while (i < t.size() && t[i] == u',') {
            // Each comma needs exactly three digits after it, ending where the digit run ends.
            // "2,000" passes: the comma is at 1 and the digits end at 5. "1,,000" fails, since no
            // digit follows the first comma.
            if (LatinDigitsEnd(t, i + 1) != i + 4)
                return std::nullopt;
            i += 4;
        }
    }
    // Commas are taken out only before i, so a comma after the checked groups stays and makes the
    // whole-text check below fail.
    const QString ungrouped = t.left(i).remove(u',') + t.mid(i);
    // The leading number must be nonempty and reach the end of the text; otherwise words or a
    // second number follow it.
    if (const LeadingSpan span = LeadingNumberSpan(ungrouped); span.end == span.begin || span.end != ungrouped.size())
        return std::nullopt;
    return LeadingNumber(ungrouped);
}

bool IsDecimalPoint(QStringView mark, QStringView point)
{
    // An empty point matches nothing, so a call with {} asks only about the Arabic mark.
    return (!point.isEmpty() && mark == point) || mark == QStringView(&ArabicDecimalSeparator, 1);
}

bool IsGroupSeparator(QStringView mark, QStringView group)
{
    return (!group.isEmpty() && mark == group) || mark == QStringView(&ArabicThousandsSeparator, 1);
}

QString ArabicAsOwn(const QString &text, const QString &point, const QString &group)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QStringView mark(&c, 1);
        // The locale's own marks are checked first, so under ar_EG the Arabic separators stay as
        // they are.
        if (mark == point || mark == group)
            out += c; // the locale's own
        else if (IsDecimalPoint(mark, {}))
            out += point;
        else if (IsGroupSeparator(mark, {}))
            out += group;
        else
            out += c;
    }
    return out;
}

namespace {

// The length of the mark that starts at i, or 0.
qsizetype MarkAt(const QString &t, qsizetype i, const QString &mark)
{
    return !mark.isEmpty() && QStringView(t).sliced(i).startsWith(mark) ? mark.size() : 0;
}

// Every kind of space, as a separator between digits is one (a thin space, a line separator).
bool IsBlank(QChar c) { return c.isSpace(); }

// Superscript digits and signs, as a power of ten is written in print.
bool IsSuperscript(QChar c)
{
    return c == u'\u00b2' || c == u'\u00b3' || c == u'\u00b9' || c == u'\u2070'
        || (c >= u'\u2074' && c <= u'\u207b');
}

} // namespace

TypedMarks TypedMarks::Of(const QLocale &locale)
{
    // Plain forms, so a locale whose group separator is a no-break space matches the blank a
    // keyboard types.
    return {PlainForm(locale.decimalPoint()), PlainForm(locale.groupSeparator()), ExponentSignOf(locale)};
}

qsizetype TypedMarks::DecimalPointAt(const QString &t, qsizetype i) const
{
    if (i >= t.size())
        return 0;
    if (const qsizetype own = MarkAt(t, i, decimalPoint))
        return own;
    return IsDecimalPoint(QStringView(t).sliced(i, 1), decimalPoint) ? 1 : 0;
}

qsizetype TypedMarks::SeparatorAt(const QString &t, qsizetype i) const
{
    if (i >= t.size())
        return 0;
    // A decimal point is tried first, so a multi-character own point counts at its full length.
    if (const qsizetype point = DecimalPointAt(t, i))
        return point;
    if (const qsizetype group = MarkAt(t, i, groupSeparator))
        return group;
    const QChar c = t[i];
    const bool mark = c.isSpace() || c == u',' || c == u'.' || c == u'\''
        || IsGroupSeparator(QStringView(t).sliced(i, 1), groupSeparator);
    return mark ? 1 : 0;
}

qsizetype TypedMarks::ExponentSignAt(const QString &t, qsizetype i) const
{
    if (i >= t.size())
        return 0;
    if (t[i] == u'e' || t[i] == u'E')
        return 1;
    return MarkAt(t, i, exponentSign);
}

qsizetype TypedMarks::PointBefore(const QString &t, qsizetype i) const
{
    if (i <= 0 || i > t.size())
        return 0;
    // A "." always counts as a point ending here, whatever the locale's own point.
    if (t[i - 1] == u'.')
        return 1;
    if (!decimalPoint.isEmpty() && QStringView(t).first(i).endsWith(decimalPoint))
        return decimalPoint.size();
    return IsDecimalPoint(QStringView(t).sliced(i - 1, 1), decimalPoint) ? 1 : 0;
}

bool TypedMarks::ExponentMayFollow(const QString &t, qsizetype i) const
{
    return i > 0 && i <= t.size() && (IsLatinDigit(t[i - 1]) || PointBefore(t, i) > 0);
}

qsizetype TypedMarks::PowerOfTenAt(const QString &t, qsizetype i)
{
    static const QString times = QStringLiteral("xX\u00d7\u00b7\u22c5*");
    if (i >= t.size() || !times.contains(t[i]))
        return 0;
    qsizetype j = i + 1;
    while (j < t.size() && IsBlank(t[j]))
        ++j;
    if (!QStringView(t).sliced(j).startsWith(u"10"))
        return 0;
    j += 2;
    // A superscript after "10" is left out of the length, so the exponent's digits still follow:
    // "× 10³" from the "×" gives 4. A "^" is counted in ("x10^" gives 4). "10" with neither gives
    // 0.
    if (j < t.size() && IsSuperscript(t[j]))
        return j - i;
    while (j < t.size() && IsBlank(t[j]))
        ++j;
    return j < t.size() && t[j] == u'^' ? j + 1 - i : 0;
}

bool TypedMarks::AfterNumber(const QString &t, qsizetype i) const
{
    while (i > 0 && IsBlank(t[i - 1]))
        --i;
    if (i > 0 && IsLatinDigit(t[i - 1]))
        return true;
    const qsizetype point = PointBefore(t, i);
    return point > 0 && i - point > 0 && IsLatinDigit(t[i - point - 1]);
}

QString TypedMarks::WithExponentsAsE(const QString &plain) const
{
    QString t;
    t.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size();) {
        const qsizetype sign = ExponentSignAt(plain, i);
        // A sign is replaced only after a digit or a point and before at least one exponent digit,
        // so an "e" in a word stays. Under sv_SE "1,5e3" becomes "1,5E3".
        if (sign > 0 && ExponentMayFollow(plain, i) && ExponentDigitsEnd(plain, i + sign) > i + sign) {
            t += u'E';
            i += sign;
        } else {
            // Copies one UTF-16 unit; only a matched sign is replaced as a whole.
            t += plain[i++];
        }
    }
    return t;
}

QString TypedMarks::WithoutEndMark(const QString &plain) const
{
    const qsizetype point = PointBefore(plain, plain.size());
    const qsizetype at = plain.size() - point;
    // Only one mark is dropped, and only straight after a digit. In "2,5.." the character before
    // the last "." is another ".", so the text stays as it is.
    return point > 0 && at > 0 && IsLatinDigit(plain[at - 1]) ? plain.first(at) : plain;
}
