/*
 * Runs DocumentComparator on small grids and checks the codes, masks and translated areas it
 * answers. A test builds a reference and a compared document, attaches them in that order, calls
 * compare and then asks by positions of the compared document. Cell answers exist only after
 * compare and until clearResults, while the document settings are asked straight after attaching.
 * The helpers at the top wrap the pointer-taking calls so that the tests can pass a row and a
 * column.
 */
#include "compare/DocumentComparator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "compare/ComparedDocuments.h"
#include "model/area/AreaRef.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

using test::Grid;

// Uses EXPECT_EQ because ASSERT_EQ returns without a value and so does not compile in a function
// that returns one.
core::ComPtr<IDocumentComparator> newComparator()
{
    core::ComPtr<IDocumentComparator> comparator;
    EXPECT_EQ(core::create_plain<DocumentComparator>(IDocumentComparator::iid, comparator.putVoid()), S_OK);
    return comparator;
}

// The position is a named local since cellChange takes its address, which a temporary does not
// have.
uint32_t change(IDocumentComparator& comparator, int32_t row, int32_t column)
{
    const ComparedPosition p{row, column};
    return comparator.cellChange(&p);
}

// A mask of 0 does not prove equality: a position that was never compared answers 0 as well, so
// the change code has to be asked too.
uint64_t mask(IDocumentComparator& comparator, int32_t row, int32_t column)
{
    const ComparedPosition p{row, column};
    return comparator.cellChangeMask(&p);
}

// kOnlyInCompared marks a cell whose row has no counterpart in the reference. kNotCovered marks a
// position without a result: before compare, after clearResults, or outside the grid.
constexpr uint32_t kEqual = 0, kDifferent = 1, kOnlyInCompared = 2, kNotCovered = 3;

// No text occurs twice, so a row can be matched by content only with its own copy.
const Grid kBase = {{u"code", u"name", u"sum"}, {u"1", u"apples", u"10"}, {u"2", u"pears", u"20"}, {u"3", u"plums", u"30"}};

// The expected code of each stored cell of the compared document, by row (one code for the
// whole row), for documents built from two grids and changed by the case.
struct Case {
    // Printed with a failed expectation, since all cases run in one test.
    const char* name;
    Grid reference;
    Grid compared;
    // Runs after both grids are built and before they are attached; may be empty.
    std::function<void(ITabraDocument& reference, ITabraDocument& compared)> change;
    // A row left out is not checked, as row 3 is in the case with the area Extra.
    std::map<int32_t, uint32_t> rowCodes;
};

TEST(DocumentComparatorTest, AnswersEveryStoredCellOfTheComparedDocument)
{
    // With figs inserted as row 2, pears and plums move to rows 3 and 4 and must still answer 0,
    // which a comparison by row number would fail. In the deleted-row case the missing row has no
    // cell on the compared side, so only its neighbours can be checked.
    const std::vector<Case> cases = {
        {"identical", kBase, kBase, nullptr, {{0, kEqual}, {1, kEqual}, {2, kEqual}, {3, kEqual}}},
        {"a row inserted into the compared document",
         kBase,
         {kBase[0], kBase[1], {u"9", u"figs", u"90"}, kBase[2], kBase[3]},
         nullptr,
         {{0, kEqual}, {1, kEqual}, {2, kOnlyInCompared}, {3, kEqual}, {4, kEqual}}},
        {"a row deleted", kBase, {kBase[0], kBase[2], kBase[3]}, nullptr, {{0, kEqual}, {1, kEqual}, {2, kEqual}}},
        {"a named row area only in the compared document",
         kBase,
         kBase,
         [](ITabraDocument&, ITabraDocument& compared) { test::addNamedRows(compared, u"Extra", 1, 2); },
         {{0, kEqual}, {1, kOnlyInCompared}, {2, kOnlyInCompared}}},
        {"names X, Y against X, Z, Y: the gap has no counterpart",
         {{u"h"}, {u"x"}, {u"g"}, {u"z"}, {u"g2"}, {u"y"}},
         {{u"h"}, {u"x"}, {u"g"}, {u"y"}},
         [](ITabraDocument& reference, ITabraDocument& compared) {
             // The reference has two gaps, row 2 between X and Z and row 4 between Z and Y; the
             // compared document has one, row 2 between X and Y. Its text g is expected as only in
             // the compared document although the reference holds g in row 2 too, so the named
             // areas around a gap count before its content.
             test::addNamedRows(reference, u"X", 1, 1);
             test::addNamedRows(reference, u"Z", 3, 3);
             test::addNamedRows(reference, u"Y", 5, 5);
             test::addNamedRows(compared, u"X", 1, 1);
             test::addNamedRows(compared, u"Y", 3, 3);
         },
         {{0, kEqual}, {1, kEqual}, {2, kOnlyInCompared}, {3, kEqual}}},
    };
    for (const Case& c : cases) {
        auto reference = test::gridDocument(c.reference);
        auto compared = test::gridDocument(c.compared);
        // Calling an empty std::function throws, and several cases carry nullptr here.
        if (c.change) c.change(*reference, *compared);
        auto comparator = newComparator();
        comparator->attachDocumentPair(reference.get(), compared.get());
        comparator->compare();
        for (const ComparedPosition& p : test::storedCells(*compared)) {
            const auto expected = c.rowCodes.find(p.row);
            if (expected == c.rowCodes.end()) continue;
            EXPECT_EQ(change(*comparator, p.row, p.column), expected->second) << c.name << " at " << p.row << "," << p.column;
            // Only equal cells have a mask expectation; for a row without a counterpart none is
            // stated.
            if (expected->second == kEqual) {
                EXPECT_EQ(mask(*comparator, p.row, p.column), 0u) << c.name;
            }
        }
    }
}

TEST(DocumentComparatorTest, AChangedFontIsFormatBitZeroAlone)
{
    auto reference = test::gridDocument(kBase);
    auto compared = test::gridDocument(kBase);
    // The text stays pears, so the format is the only difference in cell (2, 1).
    test::setCellFont(*compared, 2, 1, test::largeFont());
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();
    EXPECT_EQ(change(*comparator, 2, 1), kDifferent);
    EXPECT_EQ(mask(*comparator, 2, 1), 1u);
    // The neighbour in the same row stays equal: a changed format neither breaks the row's match
    // nor spreads to other cells.
    EXPECT_EQ(change(*comparator, 2, 0), kEqual);
    // Row 7 lies beyond the four rows of the grid.
    EXPECT_EQ(change(*comparator, 7, 0), kNotCovered);
}

TEST(DocumentComparatorTest, AMergedAreaTakesItsTopLeftCellsMask)
{
    auto reference = test::gridDocument(kBase);
    auto compared = test::gridDocument(kBase);
    // Only the compared document gets the merge, over columns 0 to 2 of row 1. The mask expected
    // below is exactly 1, so the merge itself must add no bit.
    compared->mergeCells(AreaRef::makeRect(1, 0, 1, 2, nullptr));
    test::setCellFont(*compared, 1, 0, test::largeFont());
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();
    // The font was set on column 0 alone, yet all three columns must answer its mask.
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_EQ(change(*comparator, 1, column), kDifferent) << column;
        EXPECT_EQ(mask(*comparator, 1, column), 1u) << column;
    }
    EXPECT_EQ(change(*comparator, 2, 0), kEqual);
}

TEST(DocumentComparatorTest, TranslatesRowsAndRectanglesThroughTheMatchedRows)
{
    // Compared rows 0, 1, 3 and 4 match reference rows 0, 1, 2 and 3; row 2 has no counterpart.
    // The expectations below follow from this table.
    auto reference = test::gridDocument(kBase);
    auto compared = test::gridDocument({kBase[0], kBase[1], {u"9", u"figs", u"90"}, kBase[2], kBase[3]});
    auto comparator = newComparator();
    AreaRef result;
    EXPECT_FALSE(comparator->translateArea(AreaRef(0, 1, nullptr), result)) << "before attach";
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();

    // Row 2 is unmatched, so the top comes from the next matched row: 3 becomes 2, and the bottom
    // 4 becomes 3.
    ASSERT_TRUE(comparator->translateArea(AreaRef(2, 4, nullptr), result));
    EXPECT_EQ(result.kind(), AreaKind::Rows);
    EXPECT_EQ(result.top(), 2);
    EXPECT_EQ(result.bottom(), 3);
    // The area went in without an owner and comes back owned by the reference document's column
    // set, not the compared one's.
    EXPECT_TRUE(result.hasSameOwner(AreaRef(0, 0, AreaOwner(reference->getColumnSetOfRow(2)))));

    EXPECT_FALSE(comparator->translateArea(AreaRef(2, 2, nullptr), result)) << "the inserted row has no counterpart";

    // Rows 3 to 4 become 2 to 3, while columns 1 to 2 stay as they are.
    ASSERT_TRUE(comparator->translateArea(AreaRef::makeRect(3, 1, 4, 2, nullptr), result));
    EXPECT_EQ(result.kind(), AreaKind::Rectangle);
    EXPECT_EQ(result.normalizedRect().top, 2);
    EXPECT_EQ(result.normalizedRect().bottom, 3);
    EXPECT_EQ(result.normalizedRect().left, 1);
    EXPECT_EQ(result.normalizedRect().right, 2);

    // False does not mean that result is untouched: the column area is still written to it.
    EXPECT_FALSE(comparator->translateArea(AreaRef::makeColumns(1, 2, nullptr), result));
    EXPECT_EQ(result.kind(), AreaKind::Columns);
    EXPECT_EQ(result.left(), 1);
    EXPECT_EQ(result.right(), 2);

    // A default AreaRef stands for the whole table and needs no row to be matched.
    ASSERT_TRUE(comparator->translateArea(AreaRef(), result));
    EXPECT_EQ(result.kind(), AreaKind::Table);
}

TEST(DocumentComparatorTest, FormatMasksOfAnUnmatchedRowAreZeroAndChangeNoTranslation)
{
    auto reference = test::gridDocument(kBase);
    auto compared = test::gridDocument({kBase[0], {u"9", u"figs", u"90"}, kBase[1]});
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();
    // Row 1 is the inserted one, so there is no reference format to compare with, and 0 is the
    // answer.
    EXPECT_EQ(comparator->rowFormatChangeMask(1), 0u);
    EXPECT_EQ(comparator->columnFormatChangeMask(1, 0), 0u);
    AreaRef result;
    // Asked after the two mask calls, so it would show if they had recorded a counterpart for row
    // 1.
    EXPECT_FALSE(comparator->translateArea(AreaRef(1, 1, nullptr), result));
}

TEST(DocumentComparatorTest, BeforeAttachNothingIsAnswered)
{
    auto comparator = newComparator();
    // Without documents compare must return quietly, and the answers below stay at their defaults.
    comparator->compare();
    EXPECT_EQ(change(*comparator, 0, 0), kNotCovered);
    EXPECT_EQ(mask(*comparator, 0, 0), 0u);
    EXPECT_EQ(comparator->rowFormatChangeMask(0), 0u);
    EXPECT_EQ(comparator->columnFormatChangeMask(0, 0), 0u);
    EXPECT_EQ(comparator->defaultFormatChangeMask(), 0u);
    EXPECT_EQ(comparator->drawingChangeMask(1), 0u);
    EXPECT_EQ(comparator->documentPropertyChanges(), 0u);
    // A document linked to no other leaves nothing to compare.
    auto single = test::gridDocument(kBase);
    comparator->attachDocuments(single.get());
    comparator->compare();
    EXPECT_EQ(change(*comparator, 0, 0), kNotCovered);
}

TEST(DocumentComparatorTest, ComparingTwiceGivesTheSameAnswers)
{
    auto reference = test::gridDocument(kBase);
    // Row 1 differs in its text and cell (3, 2) in its font, so the repeated run covers both kinds
    // of change.
    auto compared = test::gridDocument({kBase[0], {u"9", u"figs", u"90"}, kBase[2], kBase[3]});
    test::setCellFont(*compared, 3, 2, test::largeFont());
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();
    std::vector<std::pair<uint32_t, uint64_t>> first;
    for (const ComparedPosition& p : test::storedCells(*compared)) first.emplace_back(change(*comparator, p.row, p.column), mask(*comparator, p.row, p.column));
    // Runs on the same attached pair without clearing first; results added to the old ones instead
    // of replacing them would show here.
    comparator->compare();
    std::vector<std::pair<uint32_t, uint64_t>> second;
    for (const ComparedPosition& p : test::storedCells(*compared)) second.emplace_back(change(*comparator, p.row, p.column), mask(*comparator, p.row, p.column));
    EXPECT_EQ(first, second);
    comparator->clearResults();
    EXPECT_EQ(change(*comparator, 0, 0), kNotCovered);
}

TEST(DocumentComparatorTest, ReadingLeavesTheInputsAsTheyWere)
{
    // Rows with gaps between their cells and a wide column set: a lookup that added cells would
    // change the stored cells, the used size and the change state.
    auto reference = test::gridDocument({{u"a", u"", u"c"}, {u"", u"x"}, {u"q"}});
    auto compared = test::gridDocument({{u"a", u"", u"", u"d"}, {u"z"}, {u"", u"", u"q"}});
    compared->ensureColumnCountOfRow(2, 6);
    // Read after the grids and the extra columns are made, so that only changes caused by the
    // comparison can alter the numbers.
    const uint32_t stateA = compared->getChangeState();
    const uint32_t stateB = reference->getChangeState();
    const auto cellsA = test::storedCells(*compared);
    const auto cellsB = test::storedCells(*reference);
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    comparator->compare();
    // Visits positions without a stored cell too, such as (0, 1) and (2, 5), where a lookup that
    // creates cells would give itself away.
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 6; ++column) mask(*comparator, row, column);
    EXPECT_EQ(test::storedCells(*compared), cellsA);
    EXPECT_EQ(test::storedCells(*reference), cellsB);
    EXPECT_EQ(compared->getUsedRowCount(), 3);
    EXPECT_EQ(compared->getChangeState(), stateA);
    EXPECT_EQ(reference->getChangeState(), stateB);
}

TEST(DocumentComparatorTest, SettingsThatDifferAreTheirBits)
{
    auto reference = test::gridDocument(kBase);
    auto compared = test::gridDocument(kBase);
    auto comparator = newComparator();
    comparator->attachDocumentPair(reference.get(), compared.get());
    EXPECT_EQ(comparator->documentPropertyChanges(), 0u);
    // Both settings change after attaching and no compare is called, so the answer must be worked
    // out from the documents at the time of asking.
    compared->setTemplateMode(true);
    compared->setPrintArea(AreaRef::makeRect(0, 0, 2, 1, nullptr));
    // Bit 0 is the template mode and bit 6 the print area: 1 + 64 = 65.
    EXPECT_EQ(comparator->documentPropertyChanges(), (1u << 0) | (1u << 6));
    // Corners (2, 1) and (0, 0) span the same cells as (0, 0) and (2, 1), so bit 6 must go and bit
    // 0 stay.
    reference->setPrintArea(AreaRef::makeRect(2, 1, 0, 0, nullptr));
    EXPECT_EQ(comparator->documentPropertyChanges(), 1u << 0) << "the same print area, its corners given the other way";
}

}  // namespace
}  // namespace tabra
