#pragma once
// The data styles of an OpenDocument spreadsheet as read: number:number-style and its siblings,
// each a sequence of parts (the number, literal texts, the day, the month, ...), an optional map
// to another data style and optional text properties. Nothing is translated here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "import/ods/numbers/OdsStyleMap.h"

namespace tabra::ods {

// The converted style:text-properties of a style, as the style reader makes them.
struct OdsTextProperties;

// The kinds of the importer's style table that are data styles.
enum class OdsDataStyleKind : uint32_t {
    Boolean = 2,
    Currency = 3,
    Date = 4,
    Number = 5,
    Time = 6,
    Percentage = 7,
    Text = 8,
};

enum class OdsDataStylePartKind : uint32_t {
    Boolean = 0,         // number:boolean
    CurrencySymbol = 1,  // number:currency-symbol
    Text = 2,            // number:text
    TextContent = 3,     // number:text-content
    Number = 4,          // number:number
    AmPm = 5,            // number:am-pm
    Day = 6,
    Month = 7,
    Year = 8,
    Era = 9,
    DayOfWeek = 10,
    WeekOfYear = 11,
    Quarter = 12,
    Hours = 13,
    Minutes = 14,
    Seconds = 15,
    Fraction = 16,          // number:fraction
    ScientificNumber = 17,  // number:scientific-number
};

// The most digits a data style's attribute asks for; a larger count is taken as this one, so that
// no format string grows with a number written in the file.
inline constexpr int32_t kMaxDataStyleDigits = 255;

// number:number. Counts are clamped to kMaxDataStyleDigits; -1 stands for an absent count.
struct OdsNumberPart {
    int32_t decimalPlaces = -1;         // number:decimal-places
    std::u16string decimalReplacement;  // number:decimal-replacement
    std::u16string displayFactor;       // number:display-factor
    bool grouping = false;              // number:grouping
    int32_t minIntegerDigits = 0;       // number:min-integer-digits
};

// number:fraction; absent counts are 0.
struct OdsFractionPart {
    int32_t denominatorValue = 0;      // number:denominator-value
    bool grouping = false;             // number:grouping
    int32_t minDenominatorDigits = 0;  // number:min-denominator-digits
    int32_t minIntegerDigits = 0;      // number:min-integer-digits
    int32_t minNumeratorDigits = 0;    // number:min-numerator-digits
};

// number:scientific-number; absent counts are 0.
struct OdsScientificPart {
    int32_t decimalPlaces = 0;      // number:decimal-places
    bool grouping = false;          // number:grouping
    int32_t minExponentDigits = 0;  // number:min-exponent-digits
    int32_t minIntegerDigits = 0;   // number:min-integer-digits
};

// The parts of dates and times, each with the attributes its element has: number:calendar
// (not of hours, minutes, seconds), number:style ("long" or "short"; not of week-of-year), and
// for seconds number:decimal-places as written, for months number:possessive-form and
// number:textual.
struct OdsCalendarPart {
    std::u16string calendar;
    std::u16string style;
    std::u16string decimalPlaces;
    bool possessiveForm = false;
    bool textual = false;

    bool isLong() const { return style == u"long"; }
    bool isShort() const { return style == u"short"; }
};

struct OdsDataStylePart {
    OdsDataStylePartKind kind = OdsDataStylePartKind::Text;
    // The character data of currency-symbol and text parts (empty for the others).
    std::u16string text;
    std::variant<std::monostate, OdsNumberPart, OdsFractionPart, OdsScientificPart, OdsCalendarPart> fields;

    const OdsNumberPart* number() const { return std::get_if<OdsNumberPart>(&fields); }
    const OdsFractionPart* fraction() const { return std::get_if<OdsFractionPart>(&fields); }
    const OdsScientificPart* scientific() const { return std::get_if<OdsScientificPart>(&fields); }
    const OdsCalendarPart* calendar() const { return std::get_if<OdsCalendarPart>(&fields); }
};

struct OdsDataStyleRecord {
    OdsDataStyleKind kind = OdsDataStyleKind::Number;
    std::u16string name;                                     // style:name
    std::vector<OdsDataStylePart> parts;                     // the recognised parts, in document order
    std::shared_ptr<const OdsTextProperties> textProperties; // the style:text-properties child, null when none
    std::optional<OdsStyleMapRecord> map;                    // the last style:map child

    const OdsStyleMapRecord* mapOrNull() const { return map ? &*map : nullptr; }
};

}  // namespace tabra::ods
