#pragma once
// A sheet read from a storage that a host hands over (a copied range): its first used cell lands
// at column 0 of the sheet's first document row, and a single sheet gives the document the size
// of the host's target area.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Geometry.h"

namespace tabra {
struct ITabraDocument;
struct IDocumentText;
struct IXlsCellTexts;
}

namespace tabra::xls {

class BiffReader;

struct SheetAnchor {
    core::Rect target{-1, -1, -1, -1};  // -1 where a bound is not given
    IXlsCellTexts* texts = nullptr;     // completes texts cut to 255 characters; may be null
};

// The first selected range of a SELECTION record.
struct SelectedRange {
    uint32_t firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
};
std::optional<SelectedRange> readSelection(BiffReader& reader);

// The whole text of a document cell whose text the workbook holds cut to 255 characters, from
// the anchor's cell texts; the text unchanged where they give no longer one.
void completeCutText(const SheetAnchor& anchor, IDocumentText* documentTexts, int32_t row, int32_t column, std::u16string& text);

// Gives the document of a one-sheet import the rows and columns of the target area, or of the
// sheet's used area along a side the target leaves open.
void sizeToTarget(ITabraDocument& document, const core::Rect& target, int32_t usedRows, int32_t usedColumns);

}  // namespace tabra::xls
