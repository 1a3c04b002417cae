/*
 * Translates header and footer text by cutting it into markers and literal stretches and coding
 * each part by itself. headerFooterCodes drives this: a part that headerFooterFieldCode recognises
 * becomes its code, and the rest goes through headerFooterLiteral. An empty code therefore means
 * that the part is no field.
 */
#include "model/export/HeaderFooterFieldCodes.h"

#include <algorithm>

#include "model/text/HeaderFooterFields.h"

namespace tabra {

namespace {

constexpr std::u16string_view kMarkerStart = u"[&";

const char16_t* fieldCode(HeaderFooterField field)
{
    switch (field) {
    case HeaderFooterField::PageNumber: return u"&P";
    case HeaderFooterField::PagesTotal: return u"&N";
    case HeaderFooterField::Date: return u"&D";
    case HeaderFooterField::Time: return u"&T";
    }
    return u"";
}

bool namesMarker(std::u16string_view part, std::u16string_view name)
{
    // The length is compared first, so that back() never meets an empty part.
    return part.size() == kMarkerStart.size() + name.size() + 1 && part.starts_with(kMarkerStart) &&
           part.substr(kMarkerStart.size(), name.size()) == name && part.back() == u']';
}

}  // namespace

std::vector<std::u16string> splitHeaderFooterFields(std::u16string_view text)
{
    std::vector<std::u16string> parts;
    while (!text.empty()) {
        size_t end = 0;
        if (text.starts_with(kMarkerStart)) {
            const size_t close = text.find(u']', kMarkerStart.size());
            end = close == std::u16string_view::npos ? text.size() : close + 1;
        } else {
            // The text doesn't start with a marker here, so end is at least 1 and the loop moves
            // on; without a later marker, min turns npos into the whole rest. "a[&X]b" is cut into
            // "a", "[&X]" and "b".
            end = std::min(text.find(kMarkerStart), text.size());
        }
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return parts;
}

std::u16string headerFooterFieldCode(std::u16string_view part)
{
    for (const HeaderFooterFieldName& entry : kHeaderFooterFields)
        if (namesMarker(part, entry.name.english) || namesMarker(part, entry.name.russian))
            return fieldCode(entry.field);
    return {};
}

std::u16string headerFooterLiteral(std::u16string_view text)
{
    std::u16string literal;
    literal.reserve(text.size());
    for (const char16_t c : text) {
        literal.push_back(c);
        if (c == u'&') literal.push_back(c);
    }
    return literal;
}

std::u16string headerFooterCodes(std::u16string_view text)
{
    std::u16string codes;
    for (const std::u16string& part : splitHeaderFooterFields(text)) {
        const std::u16string code = headerFooterFieldCode(part);
        // A marker with an unknown name is kept as text: if X names no field, "[&X]" comes out as
        // "[&&X]".
        codes += code.empty() ? headerFooterLiteral(part) : code;
    }
    return codes;
}

}  // namespace tabra
