#pragma once
// Where a cell's picture lies in its cell when a spreadsheet writer takes it out as a drawing of
// its own: the cell's (or its merged area's) device rectangle, the picture's export size, its
// inset from the cell's edges, its alignments and its top-left corner. Device units of the
// layouter.
#include <cstdint>

#include "core/Geometry.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;
struct ITabraLayouter;

struct CellPicturePlace {
    core::Rect cell;
    core::Size size;
    int32_t inset = 0;
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
    core::Point topLeft;
};

// One device unit, none around a stretched or tiled picture.
int32_t cellPictureInset(const CellFormat& format);
// The picture's left edge in the cell: right-aligned against the right edge less the inset,
// centred (halves truncated toward zero), else against the left edge plus the inset.
int32_t cellPictureLeft(const core::Rect& cell, uint32_t alignment, int32_t width, int32_t inset);
// The picture's top edge: at the top plus the inset, centred, else at the bottom less the inset.
int32_t cellPictureTop(const core::Rect& cell, uint32_t alignment, int32_t height, int32_t inset);

CellPicturePlace placeCellPicture(CellPosition cell, const CellFormat& format, ITabraDocument& document,
                                  ITabraLayouter& layouter);

}  // namespace tabra
