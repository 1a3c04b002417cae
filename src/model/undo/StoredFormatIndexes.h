#pragma once
// Every format index a document stores, in the order that compaction numbers them anew: the
// default format, the header and footer parts, the rows' formats and their cells (with the
// drawings of their notes), the column sets' default and column formats, the drawings with their
// group members, and the formats the undo history holds.
#include <cstdint>
#include <functional>

#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class PrintSetup;
class UndoHistory;
struct ITabraDocument;

// The parts that hold format indexes beside the rows, cells and column sets, which are read
// through the document (its rows' cells fetched as they are reached).
struct StoredFormatIndexParts {
    int32_t& defaultIndex;
    PrintSetup& printSetup;
    DrawingList& drawings;
    UndoHistory& history;
};

// Hands every stored index to visit and stores the result back. An index of a wider type beyond
// the 32-bit range is beyond every pool and is handed on as such.
void forEachStoredFormatIndex(ITabraDocument& document, const StoredFormatIndexParts& parts,
                              const std::function<void(int32_t& index)>& visit);

}  // namespace tabra
