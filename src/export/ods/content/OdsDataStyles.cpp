/*
 * Gives each distinct data style a name on demand and later writes all of them as OpenDocument
 * number, date and boolean styles. A request is turned into a key, and requests with equal keys
 * share one stored entry and its name. Only the first request of a key is kept, so the key has to
 * cover every fact that reaches the markup; a new fact must be added to the key as well. Writing
 * walks the entries as they stand at that moment, so a style has to be named before the write that
 * should include it.
 */
#include "export/ods/content/OdsDataStyles.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/Narrow.h"
#include "core/String.h"
#include "export/ods/exporter/XmlElementScope.h"

namespace tabra::ods {

namespace {

std::u16string numberText(uint32_t value) { return core::string_ito(int64_t{value}); }

void writeNumber(XmlWriterSlot& slot, const NumberStyleFacts& facts)
{
    XmlElementScope number(slot, u"number:number");
    // The same count goes into both attributes, so that trailing zeros are shown: with 2 places,
    // 1.5 appears as "1.50".
    number.writeAttribute(u"number:decimal-places", numberText(facts.decimalPlaces));
    number.writeAttribute(u"number:min-decimal-places", numberText(facts.decimalPlaces));
    number.writeAttribute(u"number:min-integer-digits", numberText(facts.minIntegerDigits));
    // Left out when false, which is the default in OpenDocument.
    if (facts.grouped) number.writeAttribute(u"number:grouping", u"true");
    number.end();
}

void writeText(XmlWriterSlot& slot, std::u16string_view text)
{
    // An empty suffix leaves no element behind.
    if (text.empty()) return;
    XmlElementScope element(slot, u"number:text");
    element.writeTextAndEnd(text);
}

bool allOf(std::u16string_view text, bool (*kind)(char16_t))
{
    return std::all_of(text.begin(), text.end(), kind);
}
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The language, script and country of a locale name ("ru_RU", "sr-Latn-RS", "de_DE@euro"); a
// name that starts with no language of two or three letters gives none.
void writeLocale(XmlElementScope& style, std::u16string_view locale)
{
    // The modifier is dropped: "de_DE@euro" becomes "de_DE". Without "@" the find gives npos and
    // the name stays whole.
    locale = locale.substr(0, locale.find(u'@'));
    std::vector<std::u16string_view> parts;
    // The bound is inclusive so that an empty name still yields one empty part, which the length
    // check below turns away. "sr-Latn-RS" yields "sr", "Latn" and "RS".
    for (size_t start = 0; start <= locale.size();) {
        const size_t end = std::min(locale.find_first_of(u"_-", start), locale.size());
        parts.push_back(locale.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !allOf(parts[0], isAsciiLetter)) return;
    style.writeAttribute(u"number:language", core::to_lower(std::u16string(parts[0])));
    size_t next = 1;
    // The script is optional, and the position moves on only when one is found: the country is
    // then the third part of "sr-Latn-RS" but the second of "ru_RU".
    if (next < parts.size() && parts[next].size() == 4 && allOf(parts[next], isAsciiLetter))
        style.writeAttribute(u"number:script", std::u16string(parts[next++]));
    // A country is two letters or a three-digit region, as in "es-419"; a part of another form is
    // ignored and the language stands alone.
    if (next < parts.size() && ((parts[next].size() == 2 && allOf(parts[next], isAsciiLetter)) ||
                                (parts[next].size() == 3 && allOf(parts[next], isAsciiDigit))))
        style.writeAttribute(u"number:country", core::to_upper(std::u16string(parts[next])));
}

void writeNumberStyle(XmlWriterSlot& slot, const std::u16string& name, const NumberStyleFacts& facts)
{
    // Red negatives: the style shows negatives in red with their sign, and maps the others to a
    // style of their own.
    const std::u16string positive = name + u"P0";
    // The companion style is written and closed before the main one is opened, as the two are
    // siblings: "N3" is preceded by "N3P0".
    if (facts.redNegatives) {
        XmlElementScope style(slot, u"number:number-style");
        style.writeAttribute(u"style:name", positive);
        // No cell gets this name from nameOf, so the style is marked volatile to ask readers to
        // keep it although it looks unused.
        style.writeAttribute(u"style:volatile", u"true");
        writeLocale(style, facts.locale);
        writeNumber(slot, facts);
        writeText(slot, facts.suffix);
        style.end();
    }
    XmlElementScope style(slot, u"number:number-style");
    style.writeAttribute(u"style:name", name);
    writeLocale(style, facts.locale);
    // The colour goes ahead of the content it applies to. The minus sign is literal text, so -5
    // with the suffix " kg" is shown in red as "-5 kg".
    if (facts.redNegatives) {
        XmlElementScope colour(slot, u"style:text-properties");
        colour.writeAttribute(u"fo:color", u"#ff0000");
        colour.end();
        writeText(slot, u"-");
    }
    writeNumber(slot, facts);
    writeText(slot, facts.suffix);
    if (facts.redNegatives) {
        // The map closes the style, after its content. Zero meets the condition too and is shown
        // by the companion style, without red.
        XmlElementScope map(slot, u"style:map");
        map.writeAttribute(u"style:condition", u"value()>=0");
        map.writeAttribute(u"style:apply-style-name", positive);
        map.end();
    }
    style.end();
}

// Text leaves the switch for the final return. writeDateStyle handles text parts before it asks
// here, so it uses only the six date elements.
const char16_t* fieldElement(DateStylePart::Field field)
{
    switch (field) {
    case DateStylePart::Field::Day: return u"number:day";
    case DateStylePart::Field::Month: return u"number:month";
    case DateStylePart::Field::Year: return u"number:year";
    case DateStylePart::Field::Hours: return u"number:hours";
    case DateStylePart::Field::Minutes: return u"number:minutes";
    case DateStylePart::Field::Seconds: return u"number:seconds";
    case DateStylePart::Field::Text: break;
    }
    return u"number:text";
}

void writeDateStyle(XmlWriterSlot& slot, const std::u16string& name, const std::vector<DateStylePart>& parts)
{
    XmlElementScope style(slot, u"number:date-style");
    style.writeAttribute(u"style:name", name);
    for (const DateStylePart& part : parts) {
        if (part.field == DateStylePart::Field::Text) {
            writeText(slot, part.text);
            continue;
        }
        // Parts are written in the order of the shown text. "05.3.2024" gives a long day, ".", a
        // short month, "." and a long year.
        XmlElementScope field(slot, fieldElement(part.field));
        field.writeAttribute(u"number:style", part.longForm ? u"long" : u"short");
        field.end();
    }
    style.end();
}

std::u16string keyOfNumber(const NumberStyleFacts& facts)
{
    // One decimal-safe line per style: 1 integer digit, 2 places, grouping, "ru_RU" and the suffix
    // " kg" give "n1.2g|5:ru_RU kg". The length before the locale marks where it ends, so that
    // locale and suffix cannot run together into the key of another pair.
    return u"n" + numberText(facts.minIntegerDigits) + u"." + numberText(facts.decimalPlaces) +
           (facts.grouped ? u"g" : u"") + (facts.redNegatives ? u"r" : u"") + u"|" +
           numberText(core::narrow<uint32_t>(facts.locale.size())) + u":" + facts.locale + facts.suffix;
}

std::u16string keyOfDate(const std::vector<DateStylePart>& parts)
{
    std::u16string key = u"d";
    for (const DateStylePart& part : parts) {
        // The field becomes one digit by its place in the enum, which works for up to ten fields.
        // A long day followed by "." gives "d1L0:0S1:."; the lengths keep digits and colons inside
        // a text from being read as the next part.
        key += static_cast<char16_t>(u'0' + static_cast<int>(part.field));
        key += part.longForm ? u'L' : u'S';
        key += numberText(core::narrow<uint32_t>(part.text.size())) + u":" + part.text;
    }
    return key;
}

}  // namespace

std::u16string OdsDataStyles::keyOf(const OdsDataStyleRequest& request)
{
    // The first letter keeps the kinds apart: "n" for numbers, "d" for dates, "b" for booleans.
    // Booleans carry no facts, so they all share one style.
    switch (request.kind) {
    case OdsDataStyleRequest::Kind::Number: return keyOfNumber(request.number);
    case OdsDataStyleRequest::Kind::Date: return keyOfDate(request.date);
    case OdsDataStyleRequest::Kind::Boolean: return u"b";
    case OdsDataStyleRequest::Kind::None: break;
    }
    return {};
}

std::u16string OdsDataStyles::nameOf(const OdsDataStyleRequest& request)
{
    if (request.kind == OdsDataStyleRequest::Kind::None) return {};
    std::u16string key = keyOf(request);
    // A known key returns the existing name and stores nothing.
    if (const auto found = byKey_.find(key); found != byKey_.end()) return styles_[found->second].name;
    std::u16string name = u"N" + numberText(core::narrow<uint32_t>(styles_.size() + 1));
    // The size before the push is the index of the new entry, so this has to come before
    // push_back. Entries are not removed or reordered, which keeps the stored indexes valid and
    // makes the first name "N1".
    byKey_.emplace(std::move(key), styles_.size());
    styles_.push_back({name, request});
    return name;
}

void OdsDataStyles::write(XmlWriterSlot& slot) const
{
    for (const Style& style : styles_) {
        switch (style.request.kind) {
        // nameOf returns before storing a request of this kind, so the case only completes the
        // switch.
        case OdsDataStyleRequest::Kind::None: break;
        case OdsDataStyleRequest::Kind::Number: writeNumberStyle(slot, style.name, style.request.number); break;
        case OdsDataStyleRequest::Kind::Date: writeDateStyle(slot, style.name, style.request.date); break;
        case OdsDataStyleRequest::Kind::Boolean: {
            XmlElementScope element(slot, u"number:boolean-style");
            element.writeAttribute(u"style:name", style.name);
            XmlElementScope boolean(slot, u"number:boolean");
            // The inner element is ended before the outer one, to keep the nesting right.
            boolean.end();
            element.end();
            break;
        }
        }
    }
}

}  // namespace tabra::ods
