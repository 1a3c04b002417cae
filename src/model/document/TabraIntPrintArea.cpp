// The print area and the rows and columns repeated on every page, kept by the print setup; each
// setter marks the document changed and invalidates the views.
#include "model/document/TabraInt.h"

namespace tabra {

void TabraInt::getPrintArea(AreaRef& out) { out = printSetup_.printArea(); }

void TabraInt::setPrintArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    printSetup_.printArea() = area;
    invalidateViews();
}

void TabraInt::setRepeatedLine(int32_t& bound, int32_t value)
{
    bound = value;
    markChanged(kMarkChanged);
    invalidateViews();
}

void TabraInt::setRepeatRowsBegin(int32_t row) { setRepeatedLine(printSetup_.repeatedRows().begin, row); }
void TabraInt::setRepeatRowsEnd(int32_t row) { setRepeatedLine(printSetup_.repeatedRows().end, row); }
void TabraInt::setRepeatColumnsBegin(int32_t column) { setRepeatedLine(printSetup_.repeatedColumns().begin, column); }
void TabraInt::setRepeatColumnsEnd(int32_t column) { setRepeatedLine(printSetup_.repeatedColumns().end, column); }

}  // namespace tabra
