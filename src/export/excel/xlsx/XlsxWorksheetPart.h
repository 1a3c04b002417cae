#pragma once
// The worksheet part of one planned sheet: its outline and page settings, extent, frozen panes,
// columns, rows with their cells, merged areas, margins, page setup, header and footer and page
// breaks, and the reference to its drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "ext/Zip.h"

namespace tabra {
struct XlsSheetPlan;
}

namespace tabra::xlsx {

struct XlsxWorksheetOptions {
    // The sheet shown and selected when the workbook opens.
    bool selected = false;
    bool rightToLeft = false;
    // The relationship id of the sheet's drawing; empty without one.
    std::u16string drawingRelationship;
};

// Deflated at the level as it is written: a sheet's part is the package's largest.
ext::ZipDeflatedEntry writeWorksheetPart(const XlsSheetPlan& plan, const XlsxWorksheetOptions& options, int32_t deflateLevel);

}  // namespace tabra::xlsx
