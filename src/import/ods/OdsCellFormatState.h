#pragma once
// The working record of one cell's (or one drawing text's) appearance while its styles are laid
// over it: the format and font being built and, per group of properties, the marks of what is
// decided already. The first style that sets a property wins; later, more general styles only
// fill what is still open.
#include <cstdint>
#include <string>

#include "core/Font.h"
#include "model/format/CellFormat.h"

namespace tabra::ods {

// Decided parts of the table-cell properties.
enum CellPropertyFlag : uint32_t {
    kCellBorderLines = 0x1,
    kCellBorderColor = 0x2,
    kCellRotationAlignment = 0x4,
    kCellTextOrientation = 0x8,
    kCellWrap = 0x10,
    kCellShrinkToFit = 0x20,
    kCellVerticalAlignment = 0x40,
    kCellBackColor = 0x80,
    kCellTextAlignSource = 0x100,
};

// Decided parts of the paragraph properties.
enum ParagraphPropertyFlag : uint32_t {
    kParagraphHorizontalAlignment = 0x1,
    kParagraphBorderLines = 0x2,
    kParagraphBackColor = 0x4,
    kParagraphBorderColor = 0x8,
    kParagraphIndent = 0x10,
};

// Decided parts of the text properties.
enum TextPropertyFlag : uint32_t {
    kTextBackColor = 0x1,
    kTextColor = 0x2,
    kTextUnderline = 0x4,
    kTextStrikeOut = 0x8,
    kTextFaceName = 0x10,
    kTextFontHeight = 0x20,
    kTextFontWeight = 0x40,
    kTextOrientation = 0x80,
    kTextItalic = 0x100,
    kTextIndent = 0x200,
};

// Decided parts of the graphic properties.
enum GraphicPropertyFlag : uint32_t {
    kGraphicFillColor = 0x1,
    kGraphicPatternColor = 0x2,
    kGraphicPattern = 0x4,
    kGraphicLine = 0x8,
    kGraphicLineColor = 0x10,
    kGraphicTextVerticalAlignment = 0x40,
};

struct OdsCellFormatState {
    // The font "Arial" 10 pt until a style says otherwise; nothing decided.
    OdsCellFormatState();

    CellFormat format;
    core::Y4LogFont logFont;  // "Arial" 10 pt until a style says otherwise
    bool fontSet = false;     // a style set a property of the font
    uint32_t cellFlags = 0;
    uint32_t paragraphFlags = 0;
    uint32_t textFlags = 0;
    uint32_t graphicFlags = 0;
    // The cell's value as a text, by its value type, which the map conditions compare.
    std::u16string content;
    // A style on the way had a map whose condition may have compared the content: the format
    // holds for this content only.
    bool contentCompared = false;
    // A style's paragraph properties asked for the alignment the value type implies; it is set,
    // if nothing else decides the alignment, once the style and its parents are applied.
    bool valueTypeAlignmentDue = false;
};

}  // namespace tabra::ods
