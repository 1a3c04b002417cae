/*
 * Turns a date into text under the settings of a format string. formatDate takes an explicit
 * pattern first and a named local form second. A pattern is cut by piecesOf into runs of one field
 * letter and stretches of literal text, and formatDatePattern then writes the pieces in order,
 * with month, weekday and other names taken from a DateFormat. A local form follows the same
 * pattern route when no locale is set, and goes to DateFormat's own styles when one is.
 */
#include "DatePresentation.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/DateFormat.h"
#include "core/FormatTerms.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace core {

namespace {

enum class Field { Literal, Day, Month, Year, Hour, Hour24, Minute, Second, Quarter, DayHalf };

struct Letter {
    const Term* term;
    Field field;
};
// fieldOf returns the first row that matches, so if two terms had the same letter in a language,
// the earlier row would win.
constexpr Letter kLetters[] = {
    {&kDateLetterDay, Field::Day},       {&kDateLetterMonth, Field::Month},   {&kDateLetterYear, Field::Year},
    {&kDateLetterHour, Field::Hour},     {&kDateLetterHour24, Field::Hour24}, {&kDateLetterMinute, Field::Minute},
    {&kDateLetterSecond, Field::Second}, {&kDateLetterQuarter, Field::Quarter}, {&kDateLetterAmPm, Field::DayHalf},
};

// The AM/PM marker of the English patterns that earlier imports stored, ICU's letter.
constexpr char16_t kStoredAmPm = u'a';

Field fieldOf(char16_t c, int language)
{
    // Only the first character of each term counts, and the comparison is exact, so the same
    // letter in the other case is another field or literal text.
    for (const Letter& letter : kLetters)
        if (term_string(*letter.term, language)[0] == c) return letter.field;
    if (language == kLanguageEnglish && c == kStoredAmPm) return Field::DayHalf;
    return Field::Literal;
}

// A run of one letter, or literal text.
struct Piece {
    Field field = Field::Literal;
    // Length of the run, at least 1 for a field; a literal leaves it at 0 and uses text instead.
    size_t count = 0;
    std::u16string text;
};

void appendLiteral(std::vector<Piece>& pieces, std::u16string_view text)
{
    // Neighbouring literals are joined, so plain characters, quoted text and doubled quotes in a
    // row end up as one piece.
    if (pieces.empty() || pieces.back().field != Field::Literal) pieces.push_back({});
    pieces.back().text += text;
}

// Letters run by run; text in single quotes is literal, and a doubled quote stands for one
// (inside quotes or outside). An unclosed quote takes the rest of the pattern.
std::vector<Piece> piecesOf(std::u16string_view pattern, int language)
{
    std::vector<Piece> pieces;
    size_t i = 0;
    while (i < pattern.size()) {
        const char16_t c = pattern[i];
        if (c == u'\'') {
            // The doubled quote has to be tested before a quote is taken as an opening one, or it
            // would start a quoted text and swallow the letters after it.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                appendLiteral(pieces, u"'");
                i += 2;
                continue;
            }
            std::u16string quoted;
            // Reads up to the closing quote: 'o''clock' in the pattern gives o'clock, because the
            // inner pair adds one quote and reading goes on.
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != u'\'') {
                    quoted += pattern[i];
                } else if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                    quoted += u'\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            appendLiteral(pieces, quoted);
            continue;
        }
        const Field field = fieldOf(c, language);
        if (field == Field::Literal) {
            appendLiteral(pieces, std::u16string_view(&pattern[i], 1));
            ++i;
            continue;
        }
        // The run ends at the first different character: yyyy-MM-dd with the English letters gives
        // Year 4, a literal dash, Month 2, a dash and Day 2.
        size_t end = i;
        while (end < pattern.size() && pattern[end] == c) ++end;
        pieces.push_back({field, end - i, {}});
        i = end;
    }
    return pieces;
}

// The number with at least width digits.
void appendNumber(std::u16string& out, int value, size_t width)
{
    // The width only pads and never cuts: 5 at width 2 gives 05, while 123 at width 2 stays 123.
    const std::u16string digits = utf8_to_utf16(std::to_string(value));
    if (digits.size() < width) out.append(width - digits.size(), u'0');
    out += digits;
}

using Width = DateFormat::Width;

Width nameWidth(size_t count, size_t full) { return count >= full ? Width::Full : Width::Short; }

// The local date forms: ICU's styles of a given locale; without a locale these patterns with the
// process language's names.
struct LocalForm {
    const Term* name;
    DateFormat::Style date, time;
    std::u16string_view pattern;
};
constexpr LocalForm kLocalForms[] = {
    {&kDateFormShort, DateFormat::Style::Short, DateFormat::Style::None, u"yyyy-MM-dd"},
    {&kDateFormLong, DateFormat::Style::Long, DateFormat::Style::None, u"d MMMM yyyy"},
    {&kDateFormTime, DateFormat::Style::None, DateFormat::Style::Medium, u"HH:mm:ss"},
    {&kDateFormDateTime, DateFormat::Style::Short, DateFormat::Style::Medium, u"yyyy-MM-dd HH:mm:ss"},
};

const LocalForm* localForm(std::u16string_view name)
{
    // Either language's name is accepted whatever the process language is, but it must match
    // exactly, case included.
    for (const LocalForm& form : kLocalForms)
        if (name == form.name->english || name == form.name->russian) return &form;
    return nullptr;
}

// The date by a pattern of the letters of the language (core/FormatTerms.h), with the names of
// the locale.
std::u16string formatDatePattern(const Date& date, std::u16string_view pattern, int language, const DateFormat& names)
{
    const std::vector<Piece> pieces = piecesOf(pattern, language);
    const auto has = [&pieces](auto&& test) { return std::any_of(pieces.begin(), pieces.end(), test); };
    // The whole pattern is searched before anything is written, since the marker may stand after
    // the hour it affects.
    const bool twelveHours = has([](const Piece& p) { return p.field == Field::DayHalf; });
    // A month name beside the number of the day takes the form it has inside a date.
    const bool monthStandsAlone = !has([](const Piece& p) { return p.field == Field::Day && p.count <= 2; });
    const int hour = date.getHour();
    std::u16string out;
    for (const Piece& piece : pieces) {
        const size_t n = piece.count;
        switch (piece.field) {
        case Field::Literal: out += piece.text; break;
        case Field::Day:
            // One or two letters give the day of the month, three the short weekday name, four or
            // more the full one.
            if (n <= 2) appendNumber(out, date.getMonthDay(), n);
            else out += names.weekdayName(date.getWeekDay(), nameWidth(n, 4));
            break;
        case Field::Month:
            // A d MMMM yyyy pattern has a day number, so monthStandsAlone is false there; a
            // weekday name alone does not count as one.
            if (n <= 2) appendNumber(out, date.getMonth(), n);
            else out += names.monthName(date.getMonth(), nameWidth(n, 4), monthStandsAlone);
            break;
        case Field::Year:
            // For 2005 one letter gives 5 and two give 05; three or more give the whole year with
            // at least four digits, so 987 becomes 0987.
            if (n <= 2) appendNumber(out, date.getYear() % 100, n);
            else appendNumber(out, date.getYear(), 4);
            break;
        // With a day-half marker the hours run 12, 1 to 11: 0 and 12 both give 12, and 13 gives 1.
        // Without it the hour stays as it is. Longer runs still pad to two digits at most.
        case Field::Hour: appendNumber(out, twelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour, std::min<size_t>(n, 2)); break;
        case Field::Hour24: appendNumber(out, hour, std::min<size_t>(n, 2)); break;
        case Field::Minute: appendNumber(out, date.getMinute(), std::min<size_t>(n, 2)); break;
        case Field::Second: appendNumber(out, date.getSecond(), std::min<size_t>(n, 2)); break;
        case Field::Quarter: {
            // Months count from 1: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2 and month 12
            // gives 14 / 3 = 4.
            const int quarter = (date.getMonth() + 2) / 3;
            if (n == 1) appendNumber(out, quarter, 1);
            else out += names.quarterName(quarter);
            break;
        }
        case Field::DayHalf: out += names.dayHalfName(hour >= 12); break;
        }
    }
    return out;
}

}  // namespace

std::optional<std::u16string> formatDate(const Date& date, const FormatSettings& settings)
{
    const std::u16string* locale = settings.value(kLocaleName);
    const std::string localeName = locale ? utf16_to_utf8(*locale) : std::string();
    // The letters are read in the language the pattern was found under, while the names follow the
    // locale setting, so the two may differ.
    if (const std::optional<FormatSettings::Found> pattern = settings.find(kDateFormat))
        return formatDatePattern(date, pattern->value, pattern->language, DateFormat(localeName));
    const std::u16string* name = settings.value(kDateLocalFormat);
    const LocalForm* form = name ? localForm(*name) : nullptr;
    // An unknown form name ends like a missing setting: the caller gets no text and has to present
    // the date some other way.
    if (!form) return std::nullopt;
    // The built-in patterns are spelled with English letters, so the language is fixed here and
    // must not follow the process language.
    if (localeName.empty()) return formatDatePattern(date, form->pattern, kLanguageEnglish, DateFormat());
    return DateFormat(localeName).formatInStyle(date, form->date, form->time);
}

}  // namespace core
