#pragma once
// The parts of a document that the edits of its areas work on: inserting and deleting areas
// (SheetAreaEdits), clearing them (SheetAreaClearing) and splitting cells (SheetCellSplits).
#include "model/drawing/PlacedDrawings.h"
#include "model/group/SheetOutlineGroups.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/merge/SheetMerges.h"
#include "model/print/PrintSetup.h"
#include "model/range/SheetNamedAreas.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct AreaEditParts {
    SheetColumnSets& sets;
    RowStorage& rows;
    CellObjectMap& cellObjects;
    SheetMerges& merges;
    SheetNamedAreas& namedAreas;
    SheetOutlineGroups& groups;
    PlacedDrawings& drawings;
    PrintSetup& printSetup;
};

}  // namespace tabra
