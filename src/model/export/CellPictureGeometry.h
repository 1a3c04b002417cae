#pragma once
// A cell picture as the spreadsheet writers export it: the size mode in force, where the cell's
// text goes beside it, and the size it is given in its cell. Lengths are the layouter's device
// units; the cell rectangle is the cell's (or its merged area's) device rectangle.
#include <cstdint>

#include "core/Geometry.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class CellFormat;
class DrawingItem;
struct ITabraDocument;
struct ITabraLayouter;

// A stored size mode as it reads under the platform's compatibility version: from the version
// that merged the legacy modes, 5 reads as 0 and 6 as 4.
uint32_t effectivePictureSizeMode(uint32_t mode);
// The format's size mode (fitted when absent) under the version rule.
uint32_t getEffectivePictureSizeMode(const CellFormat& format);
// A picture drawing's size mode under the version rule.
uint32_t getDrawingPictureSizeMode(const DrawingItem& drawing);

// The picture's stored alignments: horizontal left when absent (the automatic 5 reads as left),
// vertical bottom when absent.
uint32_t exportPictureHorizontalAlignment(const CellFormat& format);
uint32_t exportPictureVerticalAlignment(const CellFormat& format);

// The text position (kTextLeft to kTextOverPicture) of the format: over a stretched or tiled
// picture; else the stored position unless that asks for the alignments, which put the text on
// the picture's free side.
uint32_t getEffectiveTextPosition(const CellFormat& format);

// The picture's height and width in the cell: the rectangle less a margin around the picture
// (and, for a fitted picture with the text above or below it, less the text's height), cut to
// or fitted from the image by the size mode. 0 without a picture.
int32_t getCellPictureHeight(const core::Rect& cell, CellPosition position, const CellFormat& format,
                             ITabraDocument& document, ITabraLayouter& layouter);
int32_t getCellPictureWidth(const core::Rect& cell, CellPosition position, const CellFormat& format,
                            ITabraDocument& document, ITabraLayouter& layouter);
// The width and height the picture is exported with: a fitted picture keeps the image's
// proportions. An image without width or height has none to keep.
core::Size getDrawingExportSize(CellPosition position, const core::Rect& cell, const CellFormat& format,
                                ITabraDocument& document, ITabraLayouter& layouter);

}  // namespace tabra
