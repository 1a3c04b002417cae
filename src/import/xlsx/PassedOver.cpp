/*
 * Turns the tallies of a sheet into at most one warning for each kind, with zero tallies staying
 * silent. The tallies are not reset, so the report belongs once at the end of the reading; a
 * second call would repeat the warnings.
 */
#include "import/xlsx/PassedOver.h"

#include "core/Warnings.h"

namespace tabra::xlsx {

void PassedOver::report(std::u16string_view where) const
{
    if (rows) core::report_warning(where, core::counted(rows, u"row", u"rows") + u" outside the sheet's grid passed over");
    if (cells) core::report_warning(where, core::counted(cells, u"cell", u"cells") + u" outside the sheet's grid passed over");
    if (merges) core::report_warning(where, core::counted(merges, u"merged area", u"merged areas") + u" passed over");
    if (cutMerges)
        core::report_warning(where, core::counted(cutMerges, u"merged area", u"merged areas") + u" cut to the largest one may span");
    if (breaks) core::report_warning(where, core::counted(breaks, u"page break", u"page breaks") + u" passed over");
}

}  // namespace tabra::xlsx
