/*
 * Works out the typed value of a cell from the text it shows. A one-line text is tried as a
 * boolean, then as a date, then as a number; an attempt that cannot account for the text returns
 * nothing and the next one runs, until a plain string without a data style is left. Each
 * successful attempt pairs the value with a style request shaped by the shown text, so that the
 * typed value looks as the document showed it. The separators and compatibility version are taken
 * once, in the constructor, and are only read afterwards.
 */
#include "export/ods/content/OdsCellValues.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/Date.h"
#include "core/String.h"
#include "core/TypedValue.h"
#include "model/content/FormatPairView.h"
#include "model/excel/ShownNumberFormat.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {

// ASCII digits only: digits of other scripts count as text between the fields of a date.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string twoDigits(int value)
{
    // 7 becomes "07"; a value that already has two digits or more stays as it is.
    std::u16string text = core::string_ito(int64_t{value});
    if (text.size() < 2) text.insert(0, 1, u'0');
    return text;
}

// "2024-02-01T00:00:00", with the milliseconds when there are any.
std::u16string isoDateText(const core::Date& date)
{
    // The ISO form needs four digits of year, so 987 becomes "0987".
    std::u16string year = core::string_ito(int64_t{date.getYear()});
    while (year.size() < 4) year.insert(0, 1, u'0');
    std::u16string text = year + u"-" + twoDigits(date.getMonth()) + u"-" + twoDigits(date.getMonthDay()) + u"T" +
                          twoDigits(date.getHour()) + u":" + twoDigits(date.getMinute()) + u":" + twoDigits(date.getSecond());
    if (const int ms = date.getMillisecond(); ms != 0) {
        // The zeros matter, since these digits are a decimal fraction: 7 ms is ".007", while ".7"
        // would read as 700 ms.
        std::u16string fraction = core::string_ito(int64_t{ms});
        while (fraction.size() < 3) fraction.insert(0, 1, u'0');
        text += u"." + fraction;
    }
    return text;
}

}  // namespace

std::u16string decimalText(double value)
{
    // Infinity and NaN would come out as words, which are no decimal text, so they become "0".
    if (!std::isfinite(value)) return u"0";
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // and it ignores the locale: 0.1 gives "0.1". Very large or small values may come out with an
    // exponent, as "1e+22".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return u"0";
    return std::u16string(buffer, end);
}

std::optional<std::vector<DateStylePart>> dateStyleOfText(const core::Date& date, std::u16string_view text)
{
    using Field = DateStylePart::Field;
    struct Candidate {
        Field field;
        int value;
        bool used;
    };
    // The order settles ties: a run of digits goes to the first unused field that fits. In
    // "01.01.2024" the first "01" is taken as the day, which leaves the second to the month.
    std::array<Candidate, 6> fields{{{Field::Day, date.getMonthDay(), false},
                                     {Field::Month, date.getMonth(), false},
                                     {Field::Year, date.getYear(), false},
                                     {Field::Hours, date.getHour(), false},
                                     {Field::Minutes, date.getMinute(), false},
                                     {Field::Seconds, date.getSecond(), false}}};
    std::vector<DateStylePart> parts;
    bool anyField = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        const bool digits = isDigit(text[i]);
        while (i < text.size() && isDigit(text[i]) == digits) ++i;
        const std::u16string_view run = text.substr(start, i - start);
        if (!digits) {
            parts.push_back({Field::Text, false, std::u16string(run)});
            continue;
        }
        // No field is shown with more than four digits, and the limit keeps the value well inside
        // an int.
        if (run.size() > 4) return std::nullopt;
        const int value = static_cast<int>(core::string_tol(std::u16string(run)));
        bool matched = false;
        for (Candidate& candidate : fields) {
            if (candidate.used) continue;
            bool fits = false;
            bool longForm = run.size() == 2;
            if (candidate.field == Field::Year) {
                // The year 2024 is matched by "2024", the long form, or by "24", the short one.
                fits = (run.size() == 4 && value == candidate.value) || (run.size() == 2 && value == candidate.value % 100);
                longForm = run.size() == 4;
            } else {
                // Two digits show a value below 10 with its leading zero, one digit without.
                fits = value == candidate.value && run.size() <= 2 && (run.size() == 1 ? value < 10 : true);
            }
            if (!fits) continue;
            candidate.used = true;
            parts.push_back({candidate.field, longForm, {}});
            matched = anyField = true;
            break;
        }
        // One run without a field rejects the whole text, because a style could not reproduce it.
        // In "12:30:45.123" the "123" fits nothing, as three digits suit no field.
        if (!matched) return std::nullopt;
    }
    // A text without digits would make a style that shows the same words for whatever date.
    if (!anyField) return std::nullopt;
    return parts;
}

OdsCellValues::OdsCellValues(ITabraDocument& document)
    : document_(document), separators_(excel::NumberTextSeparators::ofCallingThread()),
      compatibilityVersion_(getCompatibilityVersion())
{
}

std::optional<OdsCellValue> OdsCellValues::numberOf(const CellFormat& format, std::u16string_view text) const
{
    // An empty code ends the attempt before the text is parsed.
    const excel::ShownNumberFormat shown =
        excel::shownNumberFormat(document_, format, text, separators_, compatibilityVersion_);
    if (shown.code.empty()) return std::nullopt;
    const std::optional<excel::NumberText> number = excel::parseNumberText(text, true, separators_);
    if (!number) return std::nullopt;
    OdsDataStyleRequest style{OdsDataStyleRequest::Kind::Number, {}, {}};
    NumberStyleFacts& facts = style.number;
    facts.grouped = number->grouped;
    // Leading zeros are kept by asking for as many integer digits as the text has: with
    // leadingZero set and three integer digits the minimum is 3. A grouped number asks for 1, and
    // so does one without a leading zero.
    facts.minIntegerDigits = number->leadingZero && !number->grouped ? std::max<uint32_t>(number->integerDigits, 1) : 1;
    facts.decimalPlaces = number->hasFraction ? number->fractionDigits : 0;
    facts.suffix = number->suffix;
    facts.locale = shown.locale;
    // The property has to be present and non-zero; a format that lacks it asks for no red
    // negatives.
    uint32_t marks = 0;
    facts.redNegatives = format.getProperty(kPropMarkNegatives, marks) && marks != 0;
    // The value is the one that came with the format, while the parsed text supplies only the
    // form: grouping, digits and suffix.
    return OdsCellValue{OdsCellValue::Type::Float, decimalText(shown.value), std::move(style)};
}

std::optional<OdsCellValue> OdsCellValues::dateOf(const FormatPairView& cell, std::u16string_view text) const
{
    core::TypedValue typed;
    // The type of the stored value decides, not the text: a text that merely looks like a date
    // goes on to the number attempt.
    if (!document_.getCellValue(cell, typed) || !typed.value().isDate()) return std::nullopt;
    const core::Date date = typed.value().getDate();
    if (date.isEmpty()) return std::nullopt;
    std::optional<std::vector<DateStylePart>> parts = dateStyleOfText(date, text);
    if (!parts) return std::nullopt;
    return OdsCellValue{
        OdsCellValue::Type::Date, isoDateText(date), {OdsDataStyleRequest::Kind::Date, {}, std::move(*parts)}};
}

OdsCellValue OdsCellValues::of(const FormatPairView& cell, const CellFormat& format, std::u16string_view text) const
{
    // A text with a line feed skips all three attempts and stays a string.
    if (text.find(u'\n') == std::u16string_view::npos) {
        if (const std::optional<bool> truth = booleans_.of(document_, cell, text))
            return {
                OdsCellValue::Type::Boolean, *truth ? u"true" : u"false", {OdsDataStyleRequest::Kind::Boolean, {}, {}}};
        // Dates go before numbers because a date may be shown as bare digits: a date in 2024 shown
        // as "2024" becomes a date with a long year, where numberOf might take the same text for a
        // number.
        if (std::optional<OdsCellValue> date = dateOf(cell, text)) return std::move(*date);
        if (std::optional<OdsCellValue> number = numberOf(format, text)) return std::move(*number);
    }
    return {};
}

}  // namespace tabra::ods
