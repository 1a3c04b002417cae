/*
 * Turns the tallies of one worksheet's import into warnings, each made of a counted noun and a
 * phrase that says what became of it. report takes the tallies in a fixed order and hands each to
 * tell, which stays silent on a count of zero, so a sheet with nothing tallied gives no warning.
 * Nothing is reset, so a second call would warn again.
 */
#include "import/xls/SheetPassedOver.h"

#include <string>

#include "core/Warnings.h"

namespace tabra::xls {

namespace {

constexpr std::u16string_view kOutside = u" outside the document's grid passed over";
constexpr std::u16string_view kCut = u" cut at the edge of the document's grid";
constexpr std::u16string_view kPassedOver = u" passed over";
constexpr std::u16string_view kBeforeRanges = u" before any range passed over";
constexpr std::u16string_view kPastLimit = u" past the most a sheet keeps passed over";

void tell(std::u16string_view where, uint64_t count, std::u16string_view one, std::u16string_view several, std::u16string_view fate)
{
    // The fate is joined on with nothing between, so a phrase has to bring its own leading space
    // or, as for numbers that are not finite, its comma.
    if (count) core::report_warning(where, core::counted(count, one, several) + std::u16string(fate));
}

}  // namespace

void SheetPassedOver::report(std::u16string_view where) const
{
    tell(where, cells, u"cell", u"cells", kOutside);
    // Column ranges, merged areas and page breaks are only said to be passed over, since their
    // tallies also take in ones that are backwards or off the sheet, not just those outside the
    // grid.
    tell(where, columns, u"column range", u"column ranges", kPassedOver);
    tell(where, merges, u"merged area", u"merged areas", kPassedOver);
    tell(where, cutMerges, u"merged area", u"merged areas", u" cut to the largest one may span");
    tell(where, breaks, u"page break", u"page breaks", kPassedOver);
    tell(where, strayValues, u"value past a record's last column", u"values past a record's last column", kPassedOver);
    tell(where, missingStrings, u"cell", u"cells", u" naming a shared string the workbook lacks, left empty");
    tell(where, unknownResults, u"formula cell", u"formula cells", u" with a result of no known kind passed over");
    tell(where, nonFinite, u"number that is not finite", u"numbers that are not finite", u", left blank");
    tell(where, formatRanges, u"conditional-format range", u"conditional-format ranges", kOutside);
    tell(where, cutFormatRanges, u"conditional-format range", u"conditional-format ranges", kCut);
    tell(where, formatParts, u"conditional-format part", u"conditional-format parts", kPastLimit);
    tell(where, loneRules, u"conditional-format rule", u"conditional-format rules", kBeforeRanges);
    tell(where, tables, u"table", u"tables", kOutside);
    tell(where, cutTables, u"table", u"tables", kCut);
    tell(where, unpaintedTables, u"table", u"tables", u" past the most a sheet keeps or paints left unpainted");
    tell(where, drawings, u"drawing", u"drawings", kOutside);
    tell(where, notes, u"note", u"notes", kOutside);
}

}  // namespace tabra::xls
