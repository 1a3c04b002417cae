// The print area and the rows and columns repeated on every page, kept by the print setup; each
// setter marks the document changed and invalidates the views.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::getPrintArea(AreaRef& out) { out = printSetup_.printArea(); }

void SheetDocument::setPrintArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    printSetup_.printArea() = area;
    invalidateViews();
}

void SheetDocument::setRepeatedLine(int32_t& bound, int32_t value)
{
    bound = value;
    markChanged(kMarkChanged);
    invalidateViews();
}

void SheetDocument::setRepeatRowsBegin(int32_t row) { setRepeatedLine(printSetup_.repeatedRows().begin, row); }
void SheetDocument::setRepeatRowsEnd(int32_t row) { setRepeatedLine(printSetup_.repeatedRows().end, row); }
void SheetDocument::setRepeatColumnsBegin(int32_t column) { setRepeatedLine(printSetup_.repeatedColumns().begin, column); }
void SheetDocument::setRepeatColumnsEnd(int32_t column) { setRepeatedLine(printSetup_.repeatedColumns().end, column); }

}  // namespace tabra
