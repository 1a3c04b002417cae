#pragma once
// The records of the Excel style model as an XLSX styles part writes them: colours, fonts, fills,
// borders and differential formats; values stay as the part gives them and are converted where
// they are used.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tabra::excel {

// Indexed colours the table holds (64 defaults and two system colours); the themes' colour slots.
inline constexpr uint32_t kIndexedColorCount = 66;
inline constexpr uint32_t kThemeColorCount = 12;

struct StyleColor {
    // None: a colour element whose texts name no colour (a short hexadecimal text, a theme
    // outside 0 to 11, a negative index or one past the indexed table).
    enum class Kind { Automatic, Argb, Theme, Indexed, None };
    Kind kind = Kind::Automatic;
    uint32_t value = 0;  // the ARGB value, the theme number or the index
    double tint = 0;
    friend bool operator==(const StyleColor&, const StyleColor&) = default;
};

struct DifferentialFont {
    std::u16string name;           // the face name; empty when not given
    std::optional<double> size;    // points
    bool bold = false;
    bool italic = false;
    bool strike = false;
    std::u16string underline;  // the underline kind ("single", "double"); empty for none
    std::optional<StyleColor> color;
    std::optional<uint8_t> charset;  // the character set number
    std::optional<uint8_t> family;   // 0 none, 1 roman, 2 swiss, 3 modern, 4 script, 5 decorative
};

struct DifferentialFill {
    std::u16string patternType;  // empty when the fill names none
    std::optional<StyleColor> foreground;
    std::optional<StyleColor> background;
    // The colour of the first stop of a gradient fill: cell formats have no gradients, so such a
    // fill is solid in that colour.
    std::optional<StyleColor> gradientStart;
};

// One edge of a border: its line style ("thin", "medium") and colour.
struct BorderEdge {
    std::u16string style;
    std::optional<StyleColor> color;
};

// The edges a differential border sets, by their element names ("left", "top", "horizontal").
using DifferentialBorder = std::map<std::u16string, BorderEdge, std::less<>>;

// The number format of a differential format, its id and code as the numFmt element gives them.
struct DifferentialNumberFormat {
    std::u16string id;
    std::u16string code;
};

// A differential format: the parts of a cell format that a table-style element or a conditional
// format's rule lays over the cell.
struct DifferentialFormat {
    std::optional<DifferentialFont> font;
    std::optional<DifferentialFill> fill;
    std::optional<DifferentialBorder> border;
    std::optional<DifferentialNumberFormat> numberFormat;
};

}  // namespace tabra::excel
