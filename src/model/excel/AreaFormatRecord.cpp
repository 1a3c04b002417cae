/*
 * Maps table-style element names to area format records and puts records into painting order. The
 * lookup fills only the kind and argument; the format and its index keep their defaults for the
 * caller to set.
 */
#include "model/excel/AreaFormatRecord.h"

#include <algorithm>
#include <array>

namespace tabra {

namespace {

struct ElementKind {
    std::u16string_view type;
    AreaFormatKind kind;
    uint32_t argument;
};

constexpr std::array<ElementKind, 13> kElementKinds{{
    {u"wholeTable", AreaFormatKind::WholeTable, 0},
    {u"firstColumnStripe", AreaFormatKind::ColumnStripe, 1},
    {u"secondColumnStripe", AreaFormatKind::ColumnStripe, 2},
    {u"firstRowStripe", AreaFormatKind::RowStripe, 1},
    {u"secondRowStripe", AreaFormatKind::RowStripe, 2},
    {u"firstColumn", AreaFormatKind::FirstLastColumn, 1},
    {u"lastColumn", AreaFormatKind::FirstLastColumn, 2},
    {u"headerRow", AreaFormatKind::HeaderTotalRow, 1},
    {u"totalRow", AreaFormatKind::HeaderTotalRow, 2},
    {u"firstTotalCell", AreaFormatKind::CornerCell, 0},
    {u"lastTotalCell", AreaFormatKind::CornerCell, 1},
    {u"firstHeaderCell", AreaFormatKind::CornerCell, 2},
    {u"lastHeaderCell", AreaFormatKind::CornerCell, 3},
}};

}  // namespace

std::optional<AreaFormatRecord> areaFormatRecordForElement(std::u16string_view elementType)
{
    // The comparison is exact, so a name in another case finds nothing.
    for (const ElementKind& element : kElementKinds)
        if (element.type == elementType) return AreaFormatRecord{element.kind, element.argument};
    return std::nullopt;
}

void sortAreaFormatRecords(std::vector<AreaFormatRecord>& records)
{
    // The comparison sees the kind alone, so two row-stripe records count as equal; an unstable
    // sort could swap them and change which one paints last.
    std::stable_sort(records.begin(), records.end(), recordIndexLess);
}

}  // namespace tabra
