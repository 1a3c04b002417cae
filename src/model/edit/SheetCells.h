#pragma once
// The rows and cells of the document as its interface reaches them: rows and cells found and made
// (positions outside the sheet refused), whole rows of cells moved in, rows cleared, and a cell's
// content set or the cell removed, its cell object and control let go, its change recorded and
// the live ranges told.
//
// It owns no state of its own: it works on the document's parts given at construction and reaches
// the document through its CellStoreHost. Holding references only, it is made by the document for
// each operation.
#include <cstdint>
#include <vector>

#include "model/control/DocumentControls.h"
#include "model/edit/CellStoreHost.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/DistributedRows.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/DocumentChanges.h"

namespace tabra {

class CellFormatRef;
class FormatPairView;

// The parts rows and cells are kept in.
struct CellStoreParts {
    RowStorage& rows;
    DistributedRows& distributedRows;
    DocumentChanges& changes;
    CellObjectMap& cellObjects;
    DocumentControls& controls;
};

class SheetCells {
public:
    SheetCells(CellStoreHost& host, const CellStoreParts& parts) noexcept : host_(host), parts_(parts) {}
    SheetCells(const SheetCells&) = delete;
    SheetCells& operator=(const SheetCells&) = delete;

    // The row's format index, the row made (and kept in memory at a row source) when missing.
    int64_t* getOrAddRow(int32_t row);
    bool findCell(int32_t row, int32_t column, FormatPairView& out);
    CellFormatRef& getOrAddCell(CellFormatRef& out, int32_t row, int32_t column);
    // The row's cells become the records, sorted by column, in a row without cells.
    void adoptRowCells(int32_t row, std::vector<CellRecord>&& records);
    // The row goes, its cells recorded as changed.
    void clearRow(int32_t row);
    void setCellContent(int32_t row, int32_t column, const ContentRecord& properties);
    bool removeCell(int32_t row, int32_t column);

private:
    ITabraDocument& doc() { return host_.cellDocument(); }
    // What a changed cell lets go and tells.
    void releaseChangedCell(int32_t row, int32_t column);

    CellStoreHost& host_;
    const CellStoreParts parts_;
};

}  // namespace tabra
