// Table-style elements as area-format records, and their painting order.
#include "model/excel/AreaFormatRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabra {
namespace {

// Looks up each table-style element name and checks the kind and argument of the record made for
// it. The argument tells apart elements that share a kind: firstRowStripe and secondRowStripe are
// both RowStripe, with 1 and 2. Stripes, columns and rows count from 1, while the four corner
// cells count from 0.
TEST(AreaFormatRecords, NameTheirKindAndArgumentByElementType)
{
    struct Case {
        std::u16string_view type;
        AreaFormatKind kind;
        uint32_t argument;
    };
    const Case cases[] = {
        {u"wholeTable", AreaFormatKind::WholeTable, 0},        {u"firstColumnStripe", AreaFormatKind::ColumnStripe, 1},
        {u"secondColumnStripe", AreaFormatKind::ColumnStripe, 2}, {u"firstRowStripe", AreaFormatKind::RowStripe, 1},
        {u"secondRowStripe", AreaFormatKind::RowStripe, 2},    {u"firstColumn", AreaFormatKind::FirstLastColumn, 1},
        {u"lastColumn", AreaFormatKind::FirstLastColumn, 2},   {u"headerRow", AreaFormatKind::HeaderTotalRow, 1},
        {u"totalRow", AreaFormatKind::HeaderTotalRow, 2},      {u"firstTotalCell", AreaFormatKind::CornerCell, 0},
        {u"lastTotalCell", AreaFormatKind::CornerCell, 1},     {u"firstHeaderCell", AreaFormatKind::CornerCell, 2},
        {u"lastHeaderCell", AreaFormatKind::CornerCell, 3},
    };
    for (const Case& c : cases) {
        const std::optional<AreaFormatRecord> record = areaFormatRecordForElement(c.type);
        // An unknown name gives an empty optional, so the test has to stop here before the record
        // is dereferenced below.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->kind, c.kind);
        EXPECT_EQ(record->argument, c.argument);
        EXPECT_EQ(record->formatIndex, 0u);
        // An empty mask means that the new record's format has no property set yet.
        EXPECT_EQ(record->format.mask(), 0u);
    }
    EXPECT_FALSE(areaFormatRecordForElement(u"pageFieldLabels"));
    // Names are matched by exact case: headerRow is found above, HeaderRow is not.
    EXPECT_FALSE(areaFormatRecordForElement(u"HeaderRow"));
    EXPECT_EQ(AreaFormatRecord::makeCornerCell(3).kind, AreaFormatKind::CornerCell);
    EXPECT_EQ(AreaFormatRecord::makeRowStripe(2).argument, 2u);
    EXPECT_EQ(AreaFormatRecord::makeColumnStripe(1).kind, AreaFormatKind::ColumnStripe);
    EXPECT_EQ(AreaFormatRecord::makeColumnStripe(1).argument, 1u);
    EXPECT_EQ(AreaFormatRecord::makeFirstLastColumn(2).kind, AreaFormatKind::FirstLastColumn);
    EXPECT_EQ(AreaFormatRecord::makeFirstLastColumn(2).argument, 2u);
    EXPECT_EQ(AreaFormatRecord::makeHeaderTotalRow(1).kind, AreaFormatKind::HeaderTotalRow);
    EXPECT_EQ(AreaFormatRecord::makeHeaderTotalRow(1).argument, 1u);
}

// The input mixes kinds, and its two row stripes stand in the order 2, 1. After sorting they must
// still be 2, 1, so the argument must not serve as a second sort key; a sort that is not stable
// could swap them as well.
TEST(AreaFormatRecords, SortIntoPaintingOrderKeepingTheOrderWithinAKind)
{
    std::vector<AreaFormatRecord> records;
    for (std::u16string_view type : {u"headerRow", u"secondRowStripe", u"lastHeaderCell", u"wholeTable", u"firstRowStripe",
                                     u"firstColumn", u"totalRow"})
        records.push_back(*areaFormatRecordForElement(type));
    sortAreaFormatRecords(records);
    std::vector<std::pair<AreaFormatKind, uint32_t>> order;
    for (const AreaFormatRecord& r : records) order.emplace_back(r.kind, r.argument);
    const std::vector<std::pair<AreaFormatKind, uint32_t>> expected{
        {AreaFormatKind::WholeTable, 0},     {AreaFormatKind::RowStripe, 2},      {AreaFormatKind::RowStripe, 1},
        {AreaFormatKind::FirstLastColumn, 1}, {AreaFormatKind::HeaderTotalRow, 1}, {AreaFormatKind::HeaderTotalRow, 2},
        {AreaFormatKind::CornerCell, 3}};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace tabra
