#pragma once
// The natural size of the picture a cell format shows (property 35, an index into the document's
// picture pool), as the platform picture service renders it with the document's picture context.
#include "core/Geometry.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;

// (0, 0) when the format shows no picture, the pool has no such entry, there is no picture
// service or the picture cannot be decoded.
core::Size cellPictureImageSize(ITabraDocument& document, const CellFormat& format);

}  // namespace tabra
