#pragma once
// The differential format of a conditional-format rule (a DXFN, in newer rules wrapped with a
// list of extension properties) as the record gives it, and the cell format it lays over the cells
// that meet the rule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/excel/ConditionalFormats.h"
#include "model/excel/ExcelStyleRecords.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xls {

class BiffReader;

struct DxfnFont {
    std::u16string name;    // empty when the name block gives none
    int32_t height = -1;    // twips; negative when not given
    uint32_t style = 0;     // bit 1 italic, bit 7 strike-out
    uint16_t weight = 0;
    uint8_t underline = 0;
    uint32_t color = 0xFFFFFFFF;  // palette index
    uint32_t styleNotGiven = 0;   // the style bits that the rule does not set
    uint32_t underlineNotGiven = 0;
    uint32_t weightNotGiven = 0;
};

struct DxfnAlignment {
    uint8_t alignment = 0;  // bits 0-2 horizontal, bit 3 wrap, bits 4-6 vertical, bit 7 justify last line
    uint8_t rotation = 0;
    uint16_t indent = 0;    // bits 0-3 the level
};

// A colour of the extension properties: the property type (4, 5 cell colours; 7 to 11 border
// colours; 13 text colour; 0 and 1 the cell colours as raw values) and the colour.
struct DxfnExtensionColor {
    uint16_t type = 0;
    std::optional<excel::StyleColor> color;
};

struct Dxfn {
    uint32_t flags = 0;  // the parts present and the attributes not given
    uint16_t flags2 = 0;
    std::optional<excel::DifferentialNumberFormat> numberFormat;
    std::optional<DxfnFont> font;
    std::optional<DxfnAlignment> alignment;
    std::optional<uint64_t> border;    // the two border words, the first in the low half
    std::optional<uint32_t> pattern;   // the two pattern words, the first in the low half
    std::vector<DxfnExtensionColor> extensions;
};

// A DXFN; a part that the record cuts short raises the wrong-format error.
Dxfn readDxfn(BiffReader& reader);
// A DXFN12: its size, the DXFN and the extension properties that fill the size.
Dxfn readDxfn12(BiffReader& reader);
// A DXFN with its extension properties when more than trailingBytes are left after it.
Dxfn readDxfnWithExtensions(BiffReader& reader, size_t trailingBytes);


// The format the rule lays over its cells: borders, alignment, font and text colour, fill, the
// colours of the extension properties and the number format.
excel::CfFormat cfFormatOfDxfn(const Dxfn& dxfn, const excel::WorkbookColors& colors, ITabraDocument& document);

}  // namespace tabra::xls
