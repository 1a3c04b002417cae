#include "import/xls/SheetPassedOver.h"

#include <string>

#include "core/Warnings.h"

namespace tabra::xls {

namespace {

constexpr std::u16string_view kOutside = u" outside the document's grid passed over";
constexpr std::u16string_view kCut = u" cut at the edge of the document's grid";

void tell(std::u16string_view where, uint64_t count, std::u16string_view one, std::u16string_view several, std::u16string_view fate)
{
    if (count) core::report_warning(where, core::counted(count, one, several) + std::u16string(fate));
}

}  // namespace

void SheetPassedOver::report(std::u16string_view where) const
{
    tell(where, formatRanges, u"conditional-format range", u"conditional-format ranges", kOutside);
    tell(where, cutFormatRanges, u"conditional-format range", u"conditional-format ranges", kCut);
    tell(where, tables, u"table", u"tables", kOutside);
    tell(where, cutTables, u"table", u"tables", kCut);
    tell(where, drawings, u"drawing", u"drawings", kOutside);
    tell(where, notes, u"note", u"notes", kOutside);
}

}  // namespace tabra::xls
