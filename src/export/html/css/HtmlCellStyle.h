#pragma once
// The look of a row, a cell or a comment box as the CSS writer writes it: one record per look,
// with a presence mask that says which attributes it sets, and the order that decides when two
// records are one style.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"

namespace tabra::html {

struct HtmlCellStyle {
    // Presence bits of the attributes.
    enum Attribute : int {
        kFont = 0,
        kTextColor = 1,
        kBackColor = 2,
        kHorizontalAlignment = 3,
        kVerticalAlignment = 4,
        kWidth = 5,
        kHeight = 6,
        kPaddingLeft = 7,
        kPaddingTop = 8,
        kPaddingRight = 9,
        kTopBorder = 10,
        kRightBorder = 11,
        kBottomBorder = 12,
        kLeftBorder = 13,
        kBorderColor = 14,
        kTextPlacement = 15,
        kPattern = 16,
        kPatternColor = 17,
        kTopBorderColor = 18,
        kRightBorderColor = 19,
        kBottomBorderColor = 20,
        kLeftBorderColor = 21,
    };
    // The pattern of a record that has none.
    static constexpr int32_t kNoPattern = 255;

    core::Font font;
    core::Color textColor;
    core::Color backColor;
    core::Color borderColor;
    core::Color leftBorderColor;
    core::Color topBorderColor;
    core::Color rightBorderColor;
    core::Color bottomBorderColor;
    // 2 right, 4 justify, 6 centre, else left.
    uint32_t horizontalAlignment = 0;
    // 0 top, 24 centre, else bottom.
    uint32_t verticalAlignment = 0;
    // Device units of the layout.
    int32_t width = 0;
    int32_t height = 0;
    int32_t paddingLeft = 0;
    int32_t paddingTop = 0;
    int32_t paddingRight = 0;
    // 0 auto, 1 cut, 2 block, 3 wrap.
    int32_t textPlacement = 0;
    core::Y4Border leftBorder;
    core::Y4Border topBorder;
    core::Y4Border rightBorder;
    core::Y4Border bottomBorder;
    // What a cell rule puts before its own selector: the selector of the row that holds it.
    std::u16string selectorPrefix;
    bool isCut = false;
    int32_t pattern = kNoPattern;
    core::Color patternColor;
    bool clipContent = false;
    // The font's pixel height at the writer's zoom, negative, possibly fractional.
    double fontSize = 0;
    // A click opens details (another mouse cursor in the web-client form).
    bool hasDetails = false;
    // One pixel was added to the width to make up for rounding.
    bool widthAdjusted = false;
    uint32_t mask = 0;

    bool has(Attribute bit) const noexcept { return (mask >> bit) & 1u; }
    void set(Attribute bit) noexcept { mask |= 1u << bit; }
    void clear(Attribute bit) noexcept { mask &= ~(1u << bit); }
};

// The strict order of records: by mask, then by the attributes the mask sets, then by the selector
// prefix. The flags, the font size and the log-font fields other than height, width, weight,
// italic, underline, strike-out, orientation and face take no part.
bool lessCellStyle(const HtmlCellStyle& a, const HtmlCellStyle& b) noexcept;
// Whether neither record orders before the other: one style.
bool sameCellStyle(const HtmlCellStyle& a, const HtmlCellStyle& b) noexcept;
// A hash of what the order compares: records that are one style hash alike.
size_t hashCellStyle(const HtmlCellStyle& style) noexcept;

}  // namespace tabra::html
