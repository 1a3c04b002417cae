/*
 * Turns one data-style element into a record by a single forward pass over its children.
 * readDataStyle takes the style's name, then sends each child start tag to the map reader, the
 * text-properties reader or readPart, and passes over what the style's kind does not list. Two
 * tables translate local names into kinds, and a bit mask per kind decides which parts count.
 * Since the reader cannot go back, attributes are read before content, and each branch has to
 * consume its child up to the end tag.
 */
#include "import/ods/numbers/OdsDataStyleReader.h"

#include <array>

#include "core/Numeric.h"
#include "import/ods/numbers/OdsElementContent.h"

namespace tabra::ods {

namespace {

using Part = OdsDataStylePartKind;

struct NamedKind {
    std::u16string_view localName;
    OdsDataStyleKind kind;
};

// The size is written out and has to match the entries: a spare entry would hold an empty name and
// kind value 0, which is no data-style kind.
constexpr std::array<NamedKind, 7> kStyleElements{{{u"number-style", OdsDataStyleKind::Number},
                                                   {u"currency-style", OdsDataStyleKind::Currency},
                                                   {u"percentage-style", OdsDataStyleKind::Percentage},
                                                   {u"date-style", OdsDataStyleKind::Date},
                                                   {u"time-style", OdsDataStyleKind::Time},
                                                   {u"boolean-style", OdsDataStyleKind::Boolean},
                                                   {u"text-style", OdsDataStyleKind::Text}}};

struct NamedPart {
    std::u16string_view localName;
    Part kind;
};

// Covers the parts of all style kinds together; whether a style may hold a part is decided by
// partsOf. Names are compared without prefix or namespace.
constexpr std::array<NamedPart, 18> kPartElements{{{u"boolean", Part::Boolean},
                                                   {u"currency-symbol", Part::CurrencySymbol},
                                                   {u"text", Part::Text},
                                                   {u"text-content", Part::TextContent},
                                                   {u"number", Part::Number},
                                                   {u"am-pm", Part::AmPm},
                                                   {u"day", Part::Day},
                                                   {u"month", Part::Month},
                                                   {u"year", Part::Year},
                                                   {u"era", Part::Era},
                                                   {u"day-of-week", Part::DayOfWeek},
                                                   {u"week-of-year", Part::WeekOfYear},
                                                   {u"quarter", Part::Quarter},
                                                   {u"hours", Part::Hours},
                                                   {u"minutes", Part::Minutes},
                                                   {u"seconds", Part::Seconds},
                                                   {u"fraction", Part::Fraction},
                                                   {u"scientific-number", Part::ScientificNumber}}};

// Gives a part its own bit in a mask, so the enum values have to stay below 32; the highest now is
// 17. Text, with value 2, gives 4.
constexpr uint32_t bit(Part part) { return uint32_t{1} << static_cast<uint32_t>(part); }

// The parts each kind of data style reads.
uint32_t partsOf(OdsDataStyleKind kind)
{
    switch (kind) {
    case OdsDataStyleKind::Number: return bit(Part::Number) | bit(Part::Fraction) | bit(Part::ScientificNumber) | bit(Part::Text);
    // The mask is 4 + 16 + 2 = 22. A fraction has bit 65536, which shares nothing with 22, so
    // readDataStyle passes it over.
    case OdsDataStyleKind::Currency: return bit(Part::Text) | bit(Part::Number) | bit(Part::CurrencySymbol);
    case OdsDataStyleKind::Percentage: return bit(Part::Number) | bit(Part::Text);
    case OdsDataStyleKind::Date:
        return bit(Part::Day) | bit(Part::Month) | bit(Part::Year) | bit(Part::DayOfWeek) | bit(Part::WeekOfYear) | bit(Part::Quarter) |
               bit(Part::Seconds) | bit(Part::Minutes) | bit(Part::Hours) | bit(Part::AmPm) | bit(Part::Era) | bit(Part::Text);
    case OdsDataStyleKind::Time: return bit(Part::Seconds) | bit(Part::Minutes) | bit(Part::Hours) | bit(Part::AmPm) | bit(Part::Text);
    case OdsDataStyleKind::Boolean: return bit(Part::Boolean) | bit(Part::Text);
    case OdsDataStyleKind::Text: return bit(Part::Text) | bit(Part::TextContent);
    }
    // Reached for a value outside the enum; with no bits set, a style would keep no parts.
    return 0;
}

std::optional<Part> partKindOf(std::u16string_view localName)
{
    for (const NamedPart& part : kPartElements)
        if (part.localName == localName) return part.kind;
    return std::nullopt;
}

// "true" and "false" in any case set the flag; any other value leaves it.
void readFlag(xml2::IXmlReader& reader, std::u16string_view name, bool& flag)
{
    const std::u16string value = odsAttribute(reader, name);
    auto isWord = [&](std::u16string_view word) {
        // Equal lengths are required first, which keeps value[i] in range below and rules out
        // longer words that merely begin alike.
        if (value.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char16_t c = value[i];
            // Folds ASCII capitals only, and only in the value, so the word passed in has to be
            // lower case. "TRUE" matches, "1" does not.
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (isWord(u"true")) flag = true;
    else if (isWord(u"false")) flag = false;
}

// A count attribute: absent or not a number leaves the default; a negative one is -1 (not given);
// one above kMaxDataStyleDigits is that limit; a fraction is cut off.
void readCount(xml2::IXmlReader& reader, std::u16string_view name, int32_t& count)
{
    core::Numeric value;
    // On failure the caller's field keeps the default of its record, which is -1 for the decimal
    // places of a number part and 0 for the other counts.
    if (!core::Numeric::parse(odsAttribute(reader, name), value)) return;
    if (value.sign() < 0) count = -1;
    else if (value > core::Numeric(kMaxDataStyleDigits)) count = kMaxDataStyleDigits;
    else count = value.toInt();
}

OdsNumberPart numberAttributes(xml2::IXmlReader& reader)
{
    OdsNumberPart number;
    readCount(reader, u"number:decimal-places", number.decimalPlaces);
    // The replacement and the display factor are kept as written, without parsing or checking.
    number.decimalReplacement = odsAttribute(reader, u"number:decimal-replacement");
    number.displayFactor = odsAttribute(reader, u"number:display-factor");
    readFlag(reader, u"number:grouping", number.grouping);
    readCount(reader, u"number:min-integer-digits", number.minIntegerDigits);
    return number;
}

OdsFractionPart fractionAttributes(xml2::IXmlReader& reader)
{
    OdsFractionPart fraction;
    readCount(reader, u"number:denominator-value", fraction.denominatorValue);
    readFlag(reader, u"number:grouping", fraction.grouping);
    readCount(reader, u"number:min-denominator-digits", fraction.minDenominatorDigits);
    readCount(reader, u"number:min-integer-digits", fraction.minIntegerDigits);
    readCount(reader, u"number:min-numerator-digits", fraction.minNumeratorDigits);
    return fraction;
}

OdsScientificPart scientificAttributes(xml2::IXmlReader& reader)
{
    OdsScientificPart scientific;
    readCount(reader, u"number:decimal-places", scientific.decimalPlaces);
    readFlag(reader, u"number:grouping", scientific.grouping);
    readCount(reader, u"number:min-exponent-digits", scientific.minExponentDigits);
    readCount(reader, u"number:min-integer-digits", scientific.minIntegerDigits);
    return scientific;
}

OdsCalendarPart calendarAttributes(xml2::IXmlReader& reader, Part kind)
{
    OdsCalendarPart part;
    // Hours, minutes and seconds have no calendar attribute, so their calendar field stays empty.
    const bool clock = kind == Part::Hours || kind == Part::Minutes || kind == Part::Seconds;
    if (!clock) part.calendar = odsAttribute(reader, u"number:calendar");
    if (kind != Part::WeekOfYear) part.style = odsAttribute(reader, u"number:style");
    // Kept as text, so the limit that readCount applies to other counts is not applied here.
    if (kind == Part::Seconds) part.decimalPlaces = odsAttribute(reader, u"number:decimal-places");
    if (kind == Part::Month) {
        readFlag(reader, u"number:possessive-form", part.possessiveForm);
        readFlag(reader, u"number:textual", part.textual);
    }
    return part;
}

// The last run of character data of a text part.
std::u16string lastCharacterData(xml2::IXmlReader& reader)
{
    std::u16string text;
    OdsElementContent content(reader);
    while (content.next()) {
        // Assigns rather than appends: with "a", a child element and then "b", the result is "b".
        // Text inside the child is passed over and does not count.
        if (content.isCharacterData()) text = reader.value();
        else content.passOver();
    }
    return text;
}

OdsDataStylePart readPart(xml2::IXmlReader& reader, Part kind)
{
    OdsDataStylePart part;
    part.kind = kind;
    switch (kind) {
    case Part::CurrencySymbol:
    // Returns at once because lastCharacterData has already read the element to its end; the loop
    // after the switch would start on a reader that has moved on.
    case Part::Text: part.text = lastCharacterData(reader); return part;
    case Part::Number: part.fields = numberAttributes(reader); break;
    case Part::Fraction: part.fields = fractionAttributes(reader); break;
    case Part::ScientificNumber: part.fields = scientificAttributes(reader); break;
    case Part::Boolean:
    case Part::TextContent:
    // These parts carry no attributes, so fields stays monostate and the typed accessors of the
    // part return null.
    case Part::AmPm: break;
    // Takes the calendar parts from day to seconds. A new part kind without a case of its own
    // would also be read as a calendar part.
    default: part.fields = calendarAttributes(reader, kind); break;
    }
    // Runs after the attributes are taken and moves over any children, such as
    // number:embedded-text, so that the caller goes on with the next sibling.
    OdsElementContent content(reader);
    while (content.next()) content.passOver();
    return part;
}

}  // namespace

std::optional<OdsDataStyleKind> dataStyleKindOf(std::u16string_view localName)
{
    for (const NamedKind& style : kStyleElements)
        if (style.localName == localName) return style.kind;
    return std::nullopt;
}

OdsDataStyleRecord readDataStyle(xml2::IXmlReader& reader, OdsDataStyleKind kind, const OdsTextPropertiesReader& textProperties)
{
    OdsDataStyleRecord style;
    style.kind = kind;
    // Read while the reader still stands on the start tag; the loop below moves it away.
    style.name = odsAttribute(reader, u"style:name");
    const uint32_t known = partsOf(kind);
    OdsElementContent content(reader);
    while (content.next()) {
        // Text between the children, such as indentation, is ignored.
        if (!content.isStart()) continue;
        const std::u16string_view name = reader.localName();
        if (name == u"map") {
            // A later map replaces an earlier one; so does a later text-properties child below.
            style.map = readStyleMap(reader);
        } else if (name == u"text-properties" && textProperties) {
            style.textProperties = textProperties(reader);
        } else if (const std::optional<Part> part = partKindOf(name); part && (known & bit(*part))) {
            // Parts are appended in document order, and the same kind may occur several times, as
            // literal texts around a number do.
            style.parts.push_back(readPart(reader, *part));
        } else {
            // Passes over the whole element, so that its inner elements are not mistaken for parts
            // of this style.
            content.passOver();
        }
    }
    return style;
}

}  // namespace tabra::ods
