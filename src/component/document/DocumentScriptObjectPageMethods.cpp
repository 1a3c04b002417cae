// The page count of SpreadsheetDocument: the document paginated with its print settings, leaving
// no paginator behind.
#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Numeric.h"
#include "model/common/TabraException.h"
#include "model/interface/IPaginator.h"

namespace tabra {

// Counts the pages the document would print on, from the column and row breaks that pagination
// finds. Nothing is computed when the caller takes no result, and an empty table or a failed
// pagination gives 0. The views are invalidated before the paginator is asked for and again once
// the pages are counted. A missing paginator raises a script error, and layouter exceptions are
// passed on as context exceptions.
bool DocumentScriptObject::pageCount(int, core::GenericValue* result, const core::ArgumentList&)
{
    if (!result) return true;
    const auto [width, rows] = model().getTableSize();
    if (width == 0 || rows == 0) {
        *result = core::Value(core::Numeric(int32_t{0}));
        return true;
    }
    try {
        model().invalidateViews();
        core::ComPtr<IPaginator> paginator = model().getPaginator(true);
        if (!paginator) throw makeScriptError("IDS_TABRAERROR_PRINTINFOERROR", makePrintErrorCategories());
        if (!paginator->paginate(false, false)) {
            *result = core::Value(core::Numeric(int32_t{0}));
            return true;
        }
        const uint64_t pages = pageCountOf(paginator->getColumnBreakPositions(), paginator->getRowBreakPositions());
        *result = core::Value(core::Numeric(pages));
        model().invalidateViews();
    } catch (const TabraLayouterException& e) {
        throw makeContextException(e);
    }
    return true;
}

}  // namespace tabra
