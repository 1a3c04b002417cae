#pragma once
// The clearing of a document's areas by mask: the full mask removes the rows, column entries and
// cells of an area (for the whole table the document goes back to its empty state); any other
// mask removes the selected format and content properties of the rows, column entries and cells
// the area covers; with the options, the area's drawings go too.
//
// It owns no state of its own: it works on the document's rows and drawings, given at
// construction, and reaches the document through its AreaEditHost. Holding references only, it
// is made by the document for each clearing.
#include <cstdint>
#include <vector>

#include "model/area/AreaRef.h"
#include "model/area/PutAreaOptions.h"
#include "model/edit/AreaEditHost.h"
#include "model/edit/AreaEditParts.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class SheetAreaClearing {
public:
    SheetAreaClearing(AreaEditHost& host, const AreaEditParts& parts)
        : host_(host), sheetSets_(parts.sets), rows_(parts.rows), drawings_(parts.drawings)
    {
    }
    SheetAreaClearing(const SheetAreaClearing&) = delete;
    SheetAreaClearing& operator=(const SheetAreaClearing&) = delete;

    // The full mask removes the area's rows, column entries and cells (the whole document is
    // reset); any other mask removes the selected format and content properties.
    void clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas);
    // Also removes the drawings in the area when the options say so; controls stay.
    void clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options);

private:
    ITabraDocument& doc() { return host_.editDocument(); }

    // The steps of the full mask (the area's rows, column entries and cells removed) and of any
    // other (the selected properties removed from the rows and column entries, then from the
    // cells), the cell rows an area reaches, and the pool index of the indexed format without the
    // selected properties.
    struct ClearedArea;
    std::vector<int32_t> clearedCellRows(const ClearedArea& area);
    void removeAreaContent(const ClearedArea& area);
    int32_t withoutProperties(uint64_t index, uint64_t formatMask);
    void removeLineFormatProperties(const ClearedArea& area, uint64_t formatMask);
    void removeCellProperties(const ClearedArea& area, uint64_t formatMask, uint32_t contentMask);

    AreaEditHost& host_;
    const SheetColumnSets& sheetSets_;
    RowStorage& rows_;
    PlacedDrawings& drawings_;
};

}  // namespace tabra
