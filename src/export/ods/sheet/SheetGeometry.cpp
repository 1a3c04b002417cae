#include "export/ods/sheet/SheetGeometry.h"

#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/shapes/ShapeEntryBuilder.h"
#include "export/ods/spans/CellSpans.h"

namespace tabra::ods {

void prepareSheetGeometry(SheetData& sheet)
{
    collectSpans(sheet);
    buildSheetGrid(sheet);
    collectSheetShapes(sheet);
}

}  // namespace tabra::ods
