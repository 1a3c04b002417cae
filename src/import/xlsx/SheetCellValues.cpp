/*
 * Interprets the raw type and text of a worksheet cell. The number readers take the whole text or
 * nothing: trailing characters make the result none and not a partial number. Exact decimals are
 * preferred, with the double as the fallback.
 */
#include "import/xlsx/SheetCellValues.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Utf.h"
#include "import/xlsx/SharedStrings.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

CellType cellType(std::u16string_view type) noexcept
{
    if (type == u"s") return CellType::SharedString;
    if (type == u"str" || type == u"inlineStr") return CellType::Text;
    if (type == u"e") return CellType::Error;
    if (type == u"b") return CellType::Boolean;
    if (type == u"d") return CellType::Date;
    // An absent type, "n" and an unknown type all end here.
    return CellType::Number;
}

std::optional<double> doubleOf(std::u16string_view text)
{
    const std::string ascii = core::utf16_to_utf8(text);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // "1.5x" stops before the end, "1e999" is out of range, and "inf" parses but is not finite;
    // all three give none.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<uint32_t> wholeOf(std::u16string_view text) noexcept
{
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - u'0');
        // Checking after each digit keeps the 64-bit sum from overflowing, however long the text:
        // "4294967295" passes, "4294967296" does not.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<core::Numeric> numericOf(std::u16string_view text)
{
    core::Numeric decimal;
    // The decimal comes first because a double would already have rounded a value such as 0.1 to
    // binary.
    if (core::Numeric::parse(text, decimal)) return decimal;
    if (const std::optional<double> number = doubleOf(text)) return core::Numeric::fromDouble(*number);
    return std::nullopt;
}

bool readCellValue(excel::XmlPartReader& part, std::u16string& value)
{
    bool hasValue = false;
    while (part.next() && !part.isEnd(u"c")) {
        if (part.isStart(u"v")) {
            part.readText(value);
            hasValue = true;
        } else if (part.isStart(u"is")) {
            value = readStringItem(part).text;
            hasValue = true;
        } else if (part.isStart()) {
            part.skip();
        }
    }
    // Without a "v" or "is" the string still holds what the caller passed in, perhaps the previous
    // cell's text, so the result must be checked before it is used.
    return hasValue;
}

}  // namespace tabra::xlsx
