/*
 * Turns a value cell's type, styles and content into a run of key=value items appended to the
 * caller's string. appendCellFormatString picks a builder by value type; the builder resolves the
 * data style, whose maps may lead to another style for this content, and walks its parts in order.
 * Number parts take their digit counts from the content, date parts add letters to one pattern,
 * and boolean parts give two fixed texts. Separators come from core::Thread's numeric format and
 * pattern letters from the settings' language, so the result depends on both. The return value
 * does not tell whether anything was appended: false may come with items already added.
 */
#include "import/ods/numbers/OdsFormatStrings.h"

#include <algorithm>

#include "core/FormatTerms.h"
#include "core/Numeric.h"
#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "import/ods/OdsErrors.h"
#include "model/common/ResourceText.h"
#include "model/excel/ExcelFormatCodeParser.h"
#include "model/excel/ExcelFormatKeys.h"

namespace tabra::ods {

namespace {

// The wrong-format error of a value cell whose style name finds a data style.
constexpr int kLineValueCellStyle = 2150;

using excel::formatKey;
using excel::integerText;

// The value of an item in single quotes, a quote doubled.
std::u16string quoted(std::u16string_view value)
{
    std::u16string out = u"'";
    for (char16_t c : value) {
        if (c == u'\'') out += u'\'';
        out += c;
    }
    return out + u'\'';
}

// Ends each item with a semicolon, so a value of free text has to go through quoted first; plain
// digit counts are passed as they are.
void appendItem(std::u16string& out, const core::Term& key, std::u16string_view value)
{
    out += formatKey(key) + u"=" + std::u16string(value) + u";";
}

// The digits of the content (length and precision); a text that is no number counts as 0.
core::NumericDigits digitsOf(std::u16string_view content)
{
    // A text that does not parse is replaced by a fresh zero rather than reported. When all digits
    // follow the separator, as with length 2 and precision 2, the length goes up to 3 for the
    // leading zero.
    core::Numeric value;
    if (!core::Numeric::parse(content, value)) value = core::Numeric();
    core::NumericDigits digits = value.lengthAndPrecision();
    // A number below one still shows its zero before the separator.
    if (digits.length == digits.precision) ++digits.length;
    return digits;
}

// Both counts and the zero mask are written from the same digits, so they agree with each other.
void appendDigits(std::u16string& out, const core::NumericDigits& digits)
{
    appendItem(out, core::kNumDigits, integerText(digits.length));
    appendItem(out, core::kNumFractDigits, integerText(digits.precision));
    excel::zeroMask(out, digits.length, digits.precision, false);
}

void appendDecimalSeparator(std::u16string& out)
{
    appendItem(out, core::kNumDecSeparator, quoted(core::Thread::getNumericFormat().getDecimalSeparator()));
}

void appendGrouping(std::u16string& out, bool grouping)
{
    appendItem(out, core::kNumGroupSeparator, quoted(core::Thread::getNumericFormat().getGroupingSeparator()));
    appendItem(out, core::kNumGrouping, grouping ? u"3,0" : u"0,0");
}

// The content's digits with the decimals a part asks for (none when it asks for none).
core::NumericDigits withDecimals(std::u16string_view content, int32_t decimals)
{
    core::NumericDigits digits = digitsOf(content);
    // A negative count keeps the content's own digits. Otherwise only the number of digits before
    // the separator is taken from the content: length 5 and precision 3 with 2 decimals asked for
    // become 5 - 3 + 2 = 4 and 2.
    if (decimals >= 0) {
        digits.length = digits.length - digits.precision + decimals;
        digits.precision = decimals;
    }
    return digits;
}

// A number shown with the content's own digits.
void appendDefaultNumberFormat(std::u16string& out, std::u16string_view content)
{
    appendDecimalSeparator(out);
    const core::NumericDigits digits = digitsOf(content);
    appendItem(out, core::kNumDigits, integerText(digits.length));
    appendItem(out, core::kNumFractDigits, integerText(digits.precision));
    appendGrouping(out, false);
    excel::zeroMask(out, digits.length, digits.precision, false);
}

// Number, percentage and currency styles (only number styles have fraction and scientific parts).
bool appendNumberFormat(const OdsDataStyleTable& table, std::u16string_view name, OdsDataStyleKind kind, std::u16string_view content,
                        std::u16string& out)
{
    // An empty name still yields a format, built from the content alone, but the answer is false
    // because no data style's part made it.
    if (name.empty()) {
        appendDefaultNumberFormat(out, content);
        return false;
    }
    // Nothing has been appended yet, so a missing style or one of another kind leaves the string
    // as it was.
    const OdsDataStyleRecord* style = table.resolve(name, content, kind);
    if (!style) return false;
    appendDecimalSeparator(out);
    // Items follow the order of the style's parts. A part that is none of the three kinds adds
    // nothing, and a style without parts still answers true.
    for (const OdsDataStylePart& part : style->parts) {
        if (const OdsNumberPart* number = part.number()) {
            appendGrouping(out, number->grouping);
            appendDigits(out, withDecimals(content, number->decimalPlaces));
        } else if (const OdsFractionPart* fraction = part.fraction()) {
            appendDecimalSeparator(out);
            appendDigits(out, withDecimals(content, fraction->denominatorValue));
        } else if (const OdsScientificPart* scientific = part.scientific()) {
            appendDecimalSeparator(out);
            appendDigits(out, withDecimals(content, scientific->decimalPlaces));
        }
    }
    return true;
}

// A literal text of a date pattern: quoted when it holds a letter (of any script), a quote or the
// item separator, so that it never reads as pattern letters.
std::u16string patternLiteral(std::u16string_view text)
{
    // Only ASCII from the blank up, without letters, quotes or semicolons, stays bare: a slash
    // goes in as it is, while h becomes 'h'.
    const bool plain = std::all_of(text.begin(), text.end(), [](char16_t c) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        return c >= u' ' && c < 0x80 && !letter && c != u'\'' && c != u';';
    });
    return plain ? std::u16string(text) : quoted(text);
}

// The letter is the term's text in the settings' language, so one data style can give different
// patterns under different languages.
void repeatLetter(std::u16string& pattern, const core::Term& letter, int count)
{
    const std::u16string_view text = core::term_string(letter, core::settings().language());
    for (int i = 0; i < count; ++i) pattern += text;
}

// Adds one part's letters or literal text to the pattern. A part without calendar details counts
// as neither long nor textual and gets the shortest form of its letter; kinds without a case here
// add nothing.
void appendDatePart(std::u16string& pattern, const OdsDataStylePart& part)
{
    const OdsCalendarPart* calendar = part.calendar();
    const bool isLong = calendar && calendar->isLong();
    switch (part.kind) {
    case OdsDataStylePartKind::Day: repeatLetter(pattern, core::kDateLetterDay, isLong ? 2 : 1); break;
    case OdsDataStylePartKind::Month:
        // A numeric month takes 1 letter, or 2 when long; a textual one takes 3, or 3 + 1 = 4 when
        // long.
        repeatLetter(pattern, core::kDateLetterMonth, (calendar && calendar->textual ? 3 : 1) + (isLong ? 1 : 0));
        break;
    // A long year gives three letters, a short one two, and a year that is neither gets one.
    case OdsDataStylePartKind::Year: repeatLetter(pattern, core::kDateLetterYear, isLong ? 3 : (calendar && calendar->isShort() ? 2 : 1)); break;
    case OdsDataStylePartKind::Hours: repeatLetter(pattern, core::kDateLetterHour, isLong ? 2 : 1); break;
    case OdsDataStylePartKind::Minutes: repeatLetter(pattern, core::kDateLetterMinute, isLong ? 2 : 1); break;
    case OdsDataStylePartKind::Seconds: repeatLetter(pattern, core::kDateLetterSecond, isLong ? 2 : 1); break;
    // The weekday shares its letter with the day of the month; only the count, 3 or 4 instead of 1
    // or 2, keeps the two apart.
    case OdsDataStylePartKind::DayOfWeek: repeatLetter(pattern, core::kDateLetterDay, isLong ? 4 : 3); break;
    case OdsDataStylePartKind::Quarter: repeatLetter(pattern, core::kDateLetterQuarter, isLong ? 2 : 1); break;
    case OdsDataStylePartKind::AmPm: repeatLetter(pattern, core::kDateLetterAmPm, 1); break;
    case OdsDataStylePartKind::Text: pattern += patternLiteral(part.text); break;
    default: break;
    }
}

bool appendDateTimeFormat(const OdsDataStyleTable& table, std::u16string_view name, OdsDataStyleKind kind, std::u16string_view content,
                          std::u16string& out)
{
    // Unlike a number, a date or time without a data style name gets no default format.
    if (name.empty()) return false;
    const OdsDataStyleRecord* style = table.resolve(name, content, kind);
    if (!style) return false;
    std::u16string pattern;
    for (const OdsDataStylePart& part : style->parts) appendDatePart(pattern, part);
    // The whole pattern is quoted once more, which doubles the quotes around its literals: with d
    // as the day letter, the pattern d'th' is written as 'd''th'''.
    appendItem(out, core::kDateFormat, quoted(pattern));
    return true;
}

// Returns nothing, since the caller answers false for a boolean whether or not items were added.
void appendBooleanFormat(const OdsDataStyleTable& table, std::u16string_view name, std::u16string_view content, std::u16string& out)
{
    if (name.empty()) return;
    const OdsDataStyleRecord* style = table.resolve(name, content, OdsDataStyleKind::Boolean);
    if (!style) return;
    for (const OdsDataStylePart& part : style->parts) {
        // Both texts are added whatever the content is; a style without a boolean part leaves the
        // string unchanged.
        if (part.kind != OdsDataStylePartKind::Boolean) continue;
        appendItem(out, core::kBoolTrue, quoted(loadResourceString("IDS_TABRA_TRUE_STATEMENT")));
        appendItem(out, core::kBoolFalse, quoted(loadResourceString("IDS_TABRA_FALSE_STATEMENT")));
    }
}

}  // namespace

bool appendCellFormatString(const OdsDataStyleTable& dataStyles, const OdsFormatCell& cell, std::u16string& formatString)
{
    const std::u16string_view type = cell.valueType;
    if (type == u"float") {
        if (cell.dataStyleName) return appendNumberFormat(dataStyles, *cell.dataStyleName, OdsDataStyleKind::Number, cell.content, formatString);
        // Without a data style name a float falls back to its own digits, unless the style name is
        // itself a data style's. Then nothing is added and no error is raised, unlike for the
        // types below.
        if (cell.styleName.empty() || !dataStyles.find(cell.styleName)) appendDefaultNumberFormat(formatString, cell.content);
        return false;
    }
    // Strings and unknown types leave here with nothing appended.
    if (type != u"boolean" && type != u"currency" && type != u"date" && type != u"percentage" && type != u"time") return false;
    if (!cell.dataStyleName) {
        if (!cell.styleName.empty() && dataStyles.find(cell.styleName))
            raiseWrongFormat(kLineValueCellStyle, u"the style \"" + std::u16string(cell.styleName) + u"\" of a value cell is a data style");
        return false;
    }
    // The pointer is known to be set from here on. The name behind it may still be empty, which
    // each builder handles itself.
    const std::u16string& name = *cell.dataStyleName;
    if (type == u"boolean") {
        appendBooleanFormat(dataStyles, name, cell.content, formatString);
        return false;
    }
    if (type == u"currency") return appendNumberFormat(dataStyles, name, OdsDataStyleKind::Currency, cell.content, formatString);
    if (type == u"percentage") return appendNumberFormat(dataStyles, name, OdsDataStyleKind::Percentage, cell.content, formatString);
    // Only date and time are left at this point, so a type that is not date must be time.
    return appendDateTimeFormat(dataStyles, name, type == u"date" ? OdsDataStyleKind::Date : OdsDataStyleKind::Time, cell.content, formatString);
}

}  // namespace tabra::ods
