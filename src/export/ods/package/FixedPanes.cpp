/*
 * Answers false for a sheet without a document; otherwise a nonzero frozen row or column in its
 * view suffices.
 */
#include "export/ods/package/FixedPanes.h"

#include "export/ods/sheet/SheetData.h"
#include "model/settings/ViewSettings.h"

namespace tabra::ods {

bool hasFixedPanes(const SheetData& sheet)
{
    if (!sheet.document) return false;
    ViewSettings view;
    sheet.document->getViewSettings(view);
    return view.fixedRow != 0 || view.fixedColumn != 0;
}

}  // namespace tabra::ods
