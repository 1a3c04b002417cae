#pragma once
// The working appearance of one cell while its styles are applied: the format built so far, the
// font, the text that map conditions compare and whether a data style gave the format string.
// Styles combine so that the first writer of a property wins.
#include <cstdint>
#include <string>

#include "core/Font.h"
#include "model/format/CellFormat.h"

namespace tabra::ods {

struct OdsCellFormatState {
    OdsCellFormatState();

    CellFormat format;
    core::Y4LogFont logFont;   // "Arial" 10 pt until a style says otherwise
    bool fontSet = false;      // a style set a property of the font
    uint32_t decided[4] = {};  // marks of the properties decided, for the style appliers
    std::u16string content;    // the cell's value as a text, by its value type
    bool dataStyleFormatUsed = false;
};

}  // namespace tabra::ods
