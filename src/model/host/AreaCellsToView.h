#pragma once
// The cells of an area sent to the host's view: the existing cells of a rectangle area's rows of
// its column set, a merged area once as its top-left cell.
#include "model/area/AreaRef.h"
#include "model/host/DocumentViews.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct ITabraDocument;

// True when the view took any. Other kinds, and a document without the host's view, answer false;
// an area of more than kMaxCellsPerEdit cells is refused (core::IllegalArgumentException).
bool sendAreaCellsToView(const DocumentViews& views, ITabraDocument& document, const SheetColumnSets& sets,
                         const AreaRef& area);

}  // namespace tabra
