// The record view of a range: counts of records and fields, navigation and fractions (clamped to
// the records that exist), the identity and orphaning of record objects, and the fields'
// titles, names and types.
#include <gtest/gtest.h>

#include "component/range/RangeFixture.h"
#include "core/LocalWString.h"
#include "core/TypeIds.h"
#include "model/interface/IDocumentText.h"

namespace {

using tabra::AreaRef;
using tabra::IRangeRecord;
using tabra::IRangeRecordHandle;

// When the query yields no interface, the result is the largest uint64_t, a value no test expects
// as an index, so an absent record shows as a mismatch instead of passing for record 0.
uint64_t indexOf(const core::ComPtr<IRangeRecordHandle>& handle)
{
    const core::ComPtr<IRangeRecord> record = core::query<IRangeRecord>(handle.get());
    return record ? record->getIndex() : ~uint64_t{0};
}

// The fixture keeps the factory of the range under test alive, so that the reference a test gets
// from view() stays usable from one statement to the next.
class RangeRecordViewTest : public tabra::testing::RangeFixture {
protected:
    void setText(int32_t row, int32_t column, const char16_t* value)
    {
        // A single cell is given as the area whose two corners coincide.
        document->setAreaValue(rect(row, column, row, column), core::GenericValue(value));
    }
    tabra::SpreadsheetDocumentRange& view(const AreaRef& area)
    {
        // The factory held before is replaced, so a reference from an earlier call must not be
        // used once view() is called again.
        factory = bound(area);
        return factory->range();
    }
    void TearDown() override
    {
        // The factory goes before the base class takes down its own state, the document included.
        factory.reset();
        RangeFixture::TearDown();
    }

    core::ComPtr<tabra::RangeFactory> factory;
};

TEST_F(RangeRecordViewTest, CountsByKind)
{
    // Rows 0 to 5 get a text, so the table is six rows high, which settles the counts of the areas
    // without row limits.
    for (int32_t row = 0; row < 6; ++row) setText(row, 0, u"x");
    struct Case {
        const char* what;
        AreaRef area;
        uint64_t records;
    };
    // The first row of an area is no record: rows 5 to 9 are five rows and give 4 records, and a
    // single row gives 0. Rows 2 to 7 give 5 although the table ends at row 5. Areas without row
    // limits take the table's six rows, again 5 records.
    const Case cases[] = {
        {"rows 5 to 9", rows(5, 9), 4},
        {"rows reversed", rows(9, 5), 4},
        {"one row", rows(3, 3), 0},
        {"rectangle", rect(2, 1, 7, 3), 5},
        {"whole table", AreaRef(), 5},
        {"columns", columns(1, 2), 5},
    };
    for (const Case& c : cases) EXPECT_EQ(view(c.area).getRecordCount(), c.records) << c.what;
    EXPECT_EQ(view(rect(2, 1, 7, 3)).getFieldCount(), 3u);
    // Reversed bounds count like ordered ones: columns 4 to 2 are still three fields.
    EXPECT_EQ(view(columns(4, 2)).getFieldCount(), 3u);
}

TEST_F(RangeRecordViewTest, FractionsStayAmongTheRecords)
{
    auto& range = view(rows(5, 9));
    struct Case {
        double fraction;
        uint64_t index;
    };
    // The expected indices follow the whole part of the fraction times 4 records, less one, held
    // within 0 to 3: 0.5 gives 2 - 1 = 1, 0.49 gives 1 - 1 = 0, -3.0 is raised to 0 and 7.5 is
    // lowered to 3.
    const Case cases[] = {{1.0, 3}, {0.25, 0}, {0.5, 1}, {0.49, 0}, {0.0, 0}, {-3.0, 0}, {7.5, 3}};
    for (const Case& c : cases) EXPECT_EQ(indexOf(range.recordAtFraction(c.fraction)), c.index) << c.fraction;
    // NaN fails every comparison, so no clamping by bounds could place it; the answer is no
    // record.
    EXPECT_FALSE(range.recordAtFraction(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(range.fractionOfRecord(range.navigate(nullptr, 1).get()), 0.0);
    const auto third = range.recordAtFraction(0.75);
    ASSERT_EQ(indexOf(third), 2u);
    // The two directions are not inverses of each other: 0.75 finds record 2, but the fraction of
    // that record is its index over the last index, 2 / 3.
    EXPECT_DOUBLE_EQ(range.fractionOfRecord(third.get()), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(range.fractionOfRecord(nullptr), 0.0);

    // One row leaves no records, so even a fraction within 0 to 1 has nothing to be clamped to.
    auto& single = view(rows(4, 4));
    EXPECT_FALSE(single.recordAtFraction(0.5));
    EXPECT_FALSE(single.recordAtFraction(1.0));
}

TEST_F(RangeRecordViewTest, NavigationAndIdentity)
{
    auto& range = view(rows(5, 9));
    // The second argument picks the move. From null, 1 gives the first record and 2 the last; from
    // a record, 4 steps to the next one and 5 gives that record itself. Moves that do not fit
    // their start, and unknown numbers such as 0 and 9, give an empty handle.
    const auto first = range.navigate(nullptr, 1);
    const auto last = range.navigate(nullptr, 2);
    EXPECT_EQ(indexOf(first), 0u);
    EXPECT_EQ(indexOf(last), 3u);
    EXPECT_EQ(range.navigate(nullptr, 1).get(), first.get()) << "a live record is the same object";
    EXPECT_FALSE(range.navigate(first.get(), 1));
    EXPECT_FALSE(range.navigate(first.get(), 3));
    EXPECT_EQ(indexOf(range.navigate(first.get(), 4)), 1u);
    EXPECT_FALSE(range.navigate(last.get(), 4));
    EXPECT_EQ(range.navigate(last.get(), 5).get(), last.get());
    EXPECT_FALSE(range.navigate(nullptr, 3));
    EXPECT_FALSE(range.navigate(first.get(), 0));
    EXPECT_FALSE(range.navigate(first.get(), 9));
    // The record with index 1 was held by a temporary that ended with its statement, so just first
    // and last still count.
    EXPECT_EQ(range.liveRecordCount(), 2u);

    std::vector<core::ComPtr<IRangeRecordHandle>> span;
    // The ends are passed in reverse, last before first, yet the span comes out in ascending order
    // with both ends included.
    EXPECT_TRUE(range.collectRecords(last.get(), first.get(), span));
    ASSERT_EQ(span.size(), 4u);
    for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(indexOf(span[i]), i);
    span.clear();
    EXPECT_EQ(range.liveRecordCount(), 2u) << "records nobody holds leave the cache";
}

TEST_F(RangeRecordViewTest, RecordsOfAnotherRangeOrAGoneRangeAreNoRecords)
{
    auto& range = view(rows(5, 9));
    core::ComPtr<IRangeRecordHandle> record = range.navigate(nullptr, 2);
    // The second range covers the same rows, so a record is told apart by the range object it
    // belongs to, not by its area or index. Even move 5, which gives a record back unchanged, is
    // refused for a foreign one.
    const auto otherFactory = bound(rows(5, 9));
    auto& other = otherFactory->range();
    core::GenericValue value;
    EXPECT_FALSE(other.getCellText(record.get(), 0, value));
    EXPECT_FALSE(other.navigate(record.get(), 5));
    std::vector<core::ComPtr<IRangeRecordHandle>> span;
    EXPECT_FALSE(other.collectRecords(record.get(), record.get(), span));

    factory.reset();
    // The record lives on as an orphan that touches nothing.
    const core::ComPtr<IRangeRecord> orphan = core::query<IRangeRecord>(record.get());
    ASSERT_TRUE(orphan);
    // While its range lived this was the last record, with index 3; as an orphan it answers 0.
    EXPECT_EQ(orphan->getIndex(), 0u);
}

TEST_F(RangeRecordViewTest, CellTextsAndDetails)
{
    // In the area that starts at row 5 and column 1, row 6 is the first record and column 2 is
    // field 1.
    setText(6, 2, u"seven");
    auto& range = view(rect(5, 1, 9, 3));
    core::GenericValue value;
    EXPECT_TRUE(range.getCellText(range.navigate(nullptr, 1).get(), 1, value));
    EXPECT_EQ(value.getString(), u"seven");
    EXPECT_TRUE(range.getCellText(range.navigate(nullptr, 1).get(), 0, value));
    EXPECT_EQ(value.getString(), u"");
    // Text and value are separate: the cell that has just given "seven" as text has an undefined
    // value, and the call still succeeds.
    EXPECT_TRUE(range.getCellValue(range.navigate(nullptr, 1).get(), 1, value));
    EXPECT_TRUE(value.isUndefined());
    EXPECT_FALSE(range.getCellText(nullptr, 0, value));

    // The range is held through made and not through the factory, so it outlives the two resets
    // below. Without its document it must answer with zero counts and refusals.
    const core::ComPtr<IUnknown> made = documentRange(rect(5, 1, 9, 3));
    auto& uncounted = rangeBehind(made.get());
    const auto record = uncounted.navigate(nullptr, 1);
    factory.reset();
    document.reset();
    EXPECT_FALSE(uncounted.getCellText(record.get(), 1, value));
    EXPECT_EQ(uncounted.getRecordCount(), 0u);
    EXPECT_EQ(uncounted.getFieldCount(), 0u);
    EXPECT_FALSE(uncounted.recordAtFraction(0.5));
}

TEST_F(RangeRecordViewTest, FieldsTakeTitlesAndTypesFromTheirCells)
{
    setText(5, 2, u"Amount");
    // Column 2 holds texts of lengths 3 and 7 in one language and 9 in another.
    setText(6, 2, u"abc");
    setText(7, 2, u"abcdefg");
    const core::ComPtr<tabra::IDocumentText> texts = core::query<tabra::IDocumentText>(document.get());
    ASSERT_TRUE(texts);
    core::LocalWString multilingual;
    multilingual.setString(u"en", u"abcdefghi");
    multilingual.setString(u"ru", u"абв");
    tabra::CellAccessor cell;
    cell.content.setText(multilingual);
    // The mask has a single bit set, at 48 plus the number of the text content, so that is the one
    // part of the accessor named for row 8.
    document->applyFormatToArea(rect(8, 2, 8, 2), cell, uint64_t{1} << (48 + tabra::ContentRecord::kText),
                                false, false);
    auto& range = view(rect(5, 1, 8, 2));
    // Column 1 is empty from the title row down. The description still succeeds, with the string
    // type and a length of 1 rather than 0.
    tabra::RangeFieldDescription missing;
    ASSERT_TRUE(range.describeField(0, missing));
    EXPECT_EQ(missing.title, u"");
    EXPECT_EQ(missing.name, u"");
    EXPECT_EQ(missing.secondName, u"");
    EXPECT_EQ(missing.type, core::TypeDomainPattern(core::kStringTypeId));
    EXPECT_EQ(missing.stringLength, 1u);
    EXPECT_EQ(missing.flag, 1u);

    tabra::RangeFieldDescription titled;
    ASSERT_TRUE(range.describeField(1, titled));
    EXPECT_EQ(titled.title, u"Amount");
    EXPECT_EQ(titled.name, u"Amount");
    EXPECT_EQ(titled.secondName, u"Amount");
    EXPECT_EQ(titled.type, core::TypeDomainPattern(core::kStringTypeId));
    // The longest text in whichever language decides: 3 and 7 from the plain cells, 9 from the
    // English variant in row 8 and 3 from the Russian one give 9.
    EXPECT_EQ(titled.stringLength, 9u);
    EXPECT_EQ(titled.width, static_cast<uint32_t>(document->getColumnWidthOfRow(5, 2) * 4 / 8));
}

}  // namespace

namespace {

TEST_F(RangeRecordViewTest, AnAreaFarBeyondTheTableIsDescribedFromTheTable)
{
    setText(0, 0, u"Title");
    setText(1, 0, u"abcd");
    // Rows 0 to 2000000000 are 2000000001 rows, less the title row for the record count.
    // Describing a field has to stay with the cells the table has, as a walk over every addressed
    // row would take far too long.
    auto& range = view(rect(0, 0, 2000000000, 2000000000));
    EXPECT_EQ(range.getRecordCount(), 2000000000u);
    EXPECT_EQ(range.getFieldCount(), 2000000001u);
    tabra::RangeFieldDescription used;
    ASSERT_TRUE(range.describeField(0, used));
    EXPECT_EQ(used.title, u"Title");
    EXPECT_EQ(used.type, core::TypeDomainPattern(core::kStringTypeId));
    // The title does not count towards the length: "Title" has five characters, but the record
    // below it has four.
    EXPECT_EQ(used.stringLength, 4u);
    tabra::RangeFieldDescription far;
    // A field far to the right of the table is described like an empty column within it.
    ASSERT_TRUE(range.describeField(1999999999, far));
    EXPECT_EQ(far.type, core::TypeDomainPattern(core::kStringTypeId));
    EXPECT_EQ(far.stringLength, 1u);
    EXPECT_EQ(far.title, u"");
}

}  // namespace
