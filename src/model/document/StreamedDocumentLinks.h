#pragma once
// What a document list read leaves to the document that keeps its content: the cells whose note
// gets a cell object and the bound ranges with the drawing each feeds. Both are objects bound to
// one document, so a document read for another makes none of them itself.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct StreamedDocumentLinks {
    std::vector<CellPosition> notedCells;
    std::vector<std::pair<uint32_t, AreaRef>> boundRanges;  // drawing id, area
};

}  // namespace tabra
