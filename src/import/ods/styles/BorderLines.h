#pragma once
// The borders of cell and paragraph properties: fo:border and its four sides, each parsed from
// "WIDTH STYLE COLOUR" into a line of the document's line pool and a colour of its colour pool.
#include <cstdint>
#include <string>
#include <string_view>

#include "import/ods/styles/StyleConversion.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

// The kinds of cell border lines.
enum CellLineKind : int32_t {
    kCellLineNone = 0,
    kCellLineSolid = 1,
    kCellLineDotted = 2,
    kCellLineDouble = 3,
    kCellLineThinDashed = 4,
    kCellLineThickDashed = 5,
    kCellLineLargeDashed = 6,
};

// One parsed border value.
struct OdsBorderLine {
    int32_t kind = -1;    // a CellLineKind; -1 when the style word is not known
    uint32_t width = 0;   // points
    int32_t color = kNoIndex;
};

struct OdsBorderAttributes {
    std::u16string all;     // fo:border
    std::u16string bottom;  // fo:border-bottom
    std::u16string left;    // fo:border-left
    std::u16string right;   // fo:border-right
    std::u16string top;     // fo:border-top
};

// A side's line and colour as pool indexes, kNoIndex when not given.
struct OdsSideLine {
    int32_t line = kNoIndex;
    int32_t color = kNoIndex;
};

struct OdsBorderSides {
    OdsSideLine top;
    OdsSideLine bottom;
    OdsSideLine left;
    OdsSideLine right;
    OdsSideLine all;  // fo:border
};

OdsBorderAttributes readBorderAttributes(excel::XmlPartReader& part);
// "none" is a line of no kind; otherwise the width before the first blank, the style word after
// it and the colour after the second blank (or a value of one word, which is the colour). The
// colour goes into the pool also when the style word is not known.
OdsBorderLine parseBorderLine(std::u16string_view text, StyleConversion& conversion);
// Each side given becomes a line of the line pool when its style word is known.
OdsBorderSides convertBorders(const OdsBorderAttributes& attributes, StyleConversion& conversion);

}  // namespace tabra::ods
