// The width of a column's content, for automatic column widths (model/measure/ContentWidth.h),
// measured at screen resolution.
#include "model/document/SheetDocument.h"
#include "model/measure/ContentWidth.h"

namespace tabra {

int32_t SheetDocument::measureColumnContentWidth(int32_t row, int32_t column)
{
    return tabra::measureColumnContentWidth(*this, *this, *createMeasureContextForDocument(), row, column);
}

int32_t SheetDocument::measureCellContentWidth(int32_t row, int32_t column, IMeasureContext& context)
{
    return tabra::measureCellContentWidth(*this, *this, context, row, column);
}

}  // namespace tabra
