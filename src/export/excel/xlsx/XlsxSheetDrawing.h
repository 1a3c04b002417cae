#pragma once
// The pictures of one sheet as an XLSX drawing part: every picture drawing of the document and
// every one the grid made for a cell picture, as a PNG picture anchored to its grid cells (from
// and to, offsets in EMU), moving with its top-left cell.
#include <cstdint>
#include <string>
#include <vector>

#include "model/interface/ITabraLayouter.h"

namespace tabra {
struct ITabraDocument;
struct XlsSheetPlan;
}  // namespace tabra

namespace tabra::xlsx {

struct XlsxPicture {
    CellAnchorPair anchor;  // grid cells; offsets in 1/288 inch
    std::vector<uint8_t> png;
};

// The plan's grid must be built; drawings without a picture are left out.
std::vector<XlsxPicture> sheetPictures(ITabraDocument& document, ITabraLayouter& cellLayouter, ITabraLayouter& rowLayouter,
                                       XlsSheetPlan& plan);

// The drawing part; relationships[i] is the id of picture i's image.
std::vector<uint8_t> writeDrawingPart(const std::vector<XlsxPicture>& pictures, const std::vector<std::u16string>& relationships);

}  // namespace tabra::xlsx
