#pragma once
// The formats that cells take from their styles, kept by the names of those styles: cells of the
// same styles share one working out and one document format. A format is kept only when no map
// condition compared the cell's content on the way to it, for it then holds for every content.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/format/CellFormat.h"

namespace tabra::ods {

// The names of what a cell's format comes from: its value type, its own style (or else the row's
// and the column's default cell styles) and the styles of its first paragraph and first span.
struct OdsCellStyleNames {
    std::u16string_view valueType;
    std::u16string_view cellStyle;
    std::u16string_view rowStyle;
    std::u16string_view columnStyle;
    bool paragraphs = false;  // the cell has paragraphs: the first one's style counts
    std::u16string_view paragraphStyle;
    bool spans = false;  // the first paragraph has spans: the first one's style counts
    std::u16string_view spanStyle;
};

// The format of cells of one set of style names, its font added to the document.
struct OdsStyledFormat {
    CellFormat format;
    int32_t formatIndex = -1;  // in the document once added; -1 before
};

class OdsCellFormatCache {
public:
    // The format kept for the names, or null.
    OdsStyledFormat* find(const OdsCellStyleNames& names);
    // Keeps the format for the names last given to find; null when the cache is full, and the
    // cell then works its format out alone.
    OdsStyledFormat* keep(const CellFormat& format);
    // Forgets every format (the styles change).
    void clear();

private:
    std::u16string key_;  // of the names last found
    std::unordered_map<std::u16string, OdsStyledFormat> formats_;
};

}  // namespace tabra::ods
