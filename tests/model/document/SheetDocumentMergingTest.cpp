// Merged areas of the document: storing and querying entries, merging, unmerging and re-fitting.
// The area operations that other parts of the document carry out (clearing, formatting and
// outlining areas, cell objects, named areas) are stand-ins that do the plain thing and record
// what they were asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/ColumnSetTestDocument.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra::test {
namespace {

// In a core::Rect, which lists left, top, right, bottom, this value in left and right makes a
// merge of whole rows, and in top and bottom a merge of whole columns.
constexpr int32_t kAll = MergeEntry::kAllLines;

// The overrides keep the calls in the order they arrive, so tests can check both what the merging
// code asked for and the cells it left behind.
class MergingTestDocument : public ColumnSetTestDocument {
public:
    std::vector<core::Rect> cleared;
    std::vector<core::Rect> formatted;
    // Runs parallel to formatted: the mask at position i belongs to the rectangle at position i.
    std::vector<uint64_t> formattedMasks;
    std::vector<std::pair<core::Rect, CellFormat>> outlined;
    // Filled by changeNamedArea alone; names that are removed, or never touched, do not show up
    // here.
    std::vector<std::u16string> movedNames;

    void clearArea(const AreaRef& area, uint64_t, bool) override
    {
        const core::Rect rect = area.normalizedRect();
        cleared.push_back(rect);
        // Every cell of the area goes, its top left one included, so a merge that wants to keep
        // its first cell has to put it back after clearing.
        forCells(rect, [&](int32_t row, int32_t column) { removeCell(row, column); });
    }
    void applyFormatToArea(const AreaRef& area, const FormatPairView& source, uint64_t mask, bool, bool) override
    {
        const core::Rect rect = area.normalizedRect();
        formatted.push_back(rect);
        formattedMasks.push_back(mask);
        forCells(rect, [&](int32_t row, int32_t column) {
            CellFormatRef handle(nullptr, nullptr);
            // A missing cell is created here, so after formatting an area each of its cells
            // exists, with empty text where there was none.
            getOrAddCell(handle, row, column);
            applyCellProperties(source, handle, mask, false);
            applyRecordFormat(handle);
        });
    }
    // The borders are recorded but not written to the cells. A test therefore finds them in
    // outlined, while the cells themselves show no border.
    void outlineArea(const AreaRef& area, const CellFormat& borders, bool, bool) override
    {
        outlined.emplace_back(area.normalizedRect(), borders);
    }
    void indexCellObjects(const AreaRef&) override {}
    bool removeNamedArea(std::u16string_view name) override { return getNamedAreas().erase(name); }
    void changeNamedArea(std::u16string_view name, const NamedAreaRef& entry) override
    {
        movedNames.emplace_back(name);
        // Replace lets an existing name take the new area instead of being refused as a duplicate.
        getNamedAreas().set(std::u16string(name), entry, NamePolicy::Replace, nullptr);
    }

private:
    template <class Visit>
    static void forCells(const core::Rect& rect, Visit visit)
    {
        // Both ends are inclusive, so a rectangle of one cell is visited once. Visiting goes row
        // by row.
        for (int32_t row = rect.top; row <= rect.bottom; ++row)
            for (int32_t column = rect.left; column <= rect.right; ++column) visit(row, column);
    }
};

class MergingTest : public testing::Test {
protected:
    MergingTest()
    {
        // Print settings are registered with the process before the document is created, so they
        // are in place for anything the document's construction needs.
        core::register_print_settings(process_.process());
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<MergingTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        // The pointer from create_plain already carries a reference, which the smart pointer takes
        // over.
        document = core::ComPtr<ITabraDocument>::adopt(main);
        // The cast goes down through SheetDocument to the test class, giving access to the
        // recorded calls. self owns nothing and is valid as long as document holds the object.
        self = static_cast<MergingTestDocument*>(static_cast<SheetDocument*>(main));
        defaultSet = document->getDefaultColumnSet();
        // Tests that do not change this count rely on it, for example when one formatting strip is
        // expected per column.
        defaultSet->setColumnCount(5);
    }

    // The arguments run top, left, bottom, right, while core::Rect runs left, top, right, bottom:
    // rect(1, 1, 2, 3) is the stored {1, 1, 3, 2}. The owner is the column set of the top row,
    // even if lower rows use another one.
    AreaRef rect(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, core::query<IUnknown>(document->getColumnSetOfRow(top).get()));
    }
    // Binds the entry to the default column set; entries for another set are built directly with
    // MergeEntry.
    MergeEntry entry(core::Rect rect, int32_t kind = MergeEntry::kMerge) { return MergeEntry(rect, kind, defaultSet); }
    // Just the rectangles are returned, so kind and column set need their own checks. The expected
    // lists rely on the order of getMergedRectangles: rectangles by top row, then whole-row
    // merges, then whole-column merges.
    std::vector<core::Rect> stored()
    {
        MergeList all;
        document->getMergedRectangles(all);
        std::vector<core::Rect> out;
        for (const MergeEntry& e : all) out.push_back(e.rect);
        return out;
    }
    void setText(int32_t row, int32_t column, const std::u16string& text, const CellFormat& format = {})
    {
        ContentRecord content;
        content.setTextString(text);
        // A cell refers to its format by pool index, so the format has to be added to the pool
        // before the content is stored.
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, column, content);
    }
    bool hasCell(int32_t row, int32_t column)
    {
        FormatPairView cell;
        return document->findCell(row, column, cell);
    }
    std::u16string textOf(int32_t row, int32_t column)
    {
        FormatPairView cell;
        // The marker keeps a missing cell apart from an existing cell with empty text.
        return document->findCell(row, column, cell) ? cell.first()->getTextString() : u"<none>";
    }
    // Answers -2 when there is no cell, -1 when the cell lacks the property, and otherwise its
    // value. The wider return type keeps every 32-bit value clear of those two.
    int64_t propertyOf(int32_t row, int32_t column, int property)
    {
        FormatPairView cell;
        uint32_t value = 0;
        if (!document->findCell(row, column, cell)) return -2;
        return cell.second()->getProperty(property, value) ? int64_t{value} : -1;
    }
    // Gives the merged area the cell belongs to, or the cell alone as {column, row, column, row}.
    core::Rect cellArea(int32_t row, int32_t column)
    {
        core::Rect out;
        return document->getCellArea(out, row, column);
    }

    // Declared before the document so that it is built first and destroyed last; members are
    // destroyed in reverse order of declaration.
    CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    MergingTestDocument* self = nullptr;
    core::ComPtr<ColumnSet> defaultSet;
};

// ---- Storing, removing and the extents ---------------------------------------------------------

TEST_F(MergingTest, StoringMarksChangedAndAnyEntryIsKept)
{
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->mergeArea(entry({1, 1, 2, 2}));
    EXPECT_EQ(document->getChangeState(), kChangedBeyondCells);
    // mergeArea and its alias just store. Duplicates and overlapping entries are kept, unlike
    // mergeCells, which undoes the merges it meets.
    document->mergeAreaAlias(entry({1, 1, 2, 2}));
    document->mergeArea(entry({0, 1, 3, 2}, MergeEntry::kVerticalUnmerge));
    // The map is keyed by top row. The third entry starts at column 0 but also at row 1, so all
    // three share one key.
    EXPECT_EQ(document->getMergedCells().at(1).size(), 3u);
}

TEST_F(MergingTest, RemovingTheTallestGivesTheNextTallest)
{
    document->mergeArea(entry({0, 0, 0, 9}));
    document->mergeArea(entry({2, 0, 2, 4}));
    document->mergeArea(entry({kAll, 20, kAll, 27}));
    // The height is bottom minus top, one less than the number of rows: rows 0 to 9 give 9. The
    // entry for whole rows 20 to 27 is counted separately and gives 7 below.
    EXPECT_EQ(document->maxMergedHeight(), 9);
    // The largest whole-row merge height, not a width.
    EXPECT_EQ(document->maxMergedWidth(), 7);
    // Taking out the tallest entry means the maximum has to be found anew; rows 0 to 4 of the
    // remaining rectangle give 4.
    document->removeMergedRect(entry({0, 0, 0, 9}));
    EXPECT_EQ(document->maxMergedHeight(), 4);
    // An entry that is not stored changes nothing.
    document->removeMergedRect(entry({2, 0, 2, 4}, MergeEntry::kHorizontalUnmerge));
    // The last removal named a stored rectangle but another kind, so the kind is part of what
    // identifies an entry.
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{2, 0, 2, 4}, {kAll, 20, kAll, 27}}));
}

TEST_F(MergingTest, SetMergesReplacesEverything)
{
    document->mergeArea(entry({0, 0, 5, 5}));
    document->setMerges({});
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(document->maxMergedHeight(), 0);
    EXPECT_EQ(document->maxMergedWidth(), 0);
    // The whole-row merge is passed first but read back last, since each kind of entry has its own
    // store.
    document->setMerges({entry({kAll, 1, kAll, 3}), entry({1, 1, 1, 2})});
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{1, 1, 1, 2}, {kAll, 1, kAll, 3}}));
    // The stores' own copy as the list.
    MergeList all;
    document->getMergedRectangles(all);
    document->setMerges(all);
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(MergingTest, StoresFilledDirectlyAreSearchedOnceTheExtentsAreStale)
{
    document->setMerges({});
    // Writing into the map directly bypasses mergeArea, so the extents still describe empty stores
    // and the lookup at row 6 misses an entry that starts at row 2.
    document->getMergedRows().emplace(2, entry({kAll, 2, kAll, 8}));
    core::Rect out;
    EXPECT_FALSE(document->findRowMergeRect(6, out));
    self->markMergeExtentsStale();
    ASSERT_TRUE(document->findRowMergeRect(6, out));
    EXPECT_EQ(out, (core::Rect{kAll, 2, kAll, 8}));
    // A whole-row merge joins the rows separately in each column, so the cell at row 6, column 3
    // gets rows 2 to 8 of column 3 alone.
    EXPECT_EQ(cellArea(6, 3), (core::Rect{3, 2, 3, 8}));
}

TEST_F(MergingTest, ClearingTheDocumentEmptiesTheStores)
{
    document->mergeArea(entry({0, 0, 1, 1}));
    document->clearContent();
    EXPECT_TRUE(stored().empty());
    core::Rect out;
    EXPECT_FALSE(document->findMergedAreaAtCell(0, 0, out));
}

TEST_F(MergingTest, TheWholeTableHasEveryMerge)
{
    document->mergeArea(entry({kAll, 5, kAll, 6}));
    document->mergeArea(entry({0, 0, 1, 1}));
    // The list starts with a leftover entry. Two results instead of three show that the call
    // replaces the contents and does not append.
    MergeList out{entry({9, 9, 9, 9})};
    document->getMergedAreasInArea(out, AreaRef(), true, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].columnSet, defaultSet);
}

// ---- The span of a cell's content ---------------------------------------------------------------

TEST_F(MergingTest, ASpanRunsFromTheTextCellToTheNextContent)
{
    const CellFormat runs = formatWith({{kPropBySelectedColumns, 1}});
    document->setRowFormat(0, runs);
    setText(0, 1, u"text");
    setText(0, 4, u"next");
    core::Rect out;
    // Asked at the empty column 2, the span starts at the text in column 1 and ends at 3, just
    // before the content in column 4.
    EXPECT_EQ(document->getCellSpanArea(out, 0, 2), (core::Rect{1, 0, 3, 0}));
    // Without the property the cell is its own span.
    EXPECT_EQ(document->getCellSpanArea(out, 1, 2), (core::Rect{2, 1, 2, 1}));
    // A negative row gives the rectangle of the first cell instead of an exception.
    EXPECT_EQ(document->getCellSpanArea(out, -1, 2), (core::Rect{0, 0, 0, 0}));
    document->mergeArea(entry({2, 0, 3, 0}));
    // Column 3 now lies in the merge of columns 2 and 3, and that merge is the answer although
    // text stands further left.
    EXPECT_EQ(document->getCellSpanArea(out, 0, 3), (core::Rect{2, 0, 3, 0}));
    // A merged area on the way is passed over whole.
    EXPECT_EQ(document->getCellSpanArea(out, 0, 1), (core::Rect{1, 0, 3, 0}));
}

TEST_F(MergingTest, ASpanOverTheWholeWidthOfAHugeRowIsQuick)
{
    document->setRowFormat(0, formatWith({{kPropBySelectedColumns, 1}}));
    setText(0, 4, u"text");
    // The last column is now INT32_MAX - 1. Visiting columns one by one would take about two
    // billion steps, so the search has to go by the cells that exist.
    defaultSet->setColumnCount(INT32_MAX);
    core::Rect out;
    EXPECT_EQ(document->getCellSpanArea(out, 0, 5), (core::Rect{4, 0, INT32_MAX - 1, 0}));
    // Asked at the far end, the search has to find the text in column 4 across the whole empty
    // stretch to its left.
    EXPECT_EQ(document->getCellSpanArea(out, 0, INT32_MAX - 1), (core::Rect{4, 0, INT32_MAX - 1, 0}));
    // There is no text to the left of column 3, so the span starts at column 0 and ends before the
    // text in column 4.
    EXPECT_EQ(document->getCellSpanArea(out, 0, 3), (core::Rect{0, 0, 3, 0}));
}

// ---- Merging -------------------------------------------------------------------------------------

TEST_F(MergingTest, MergingKeepsTheFirstCellWithTheLastCellsOuterBorders)
{
    setText(1, 1, u"first", formatWith({{kPropRightBorder, 2}, {kPropTextColor, 7}}));
    setText(2, 3, u"last", formatWith({{kPropBottomBorder, 3}}));
    setText(1, 2, u"other");
    // The cell at row 1, column 1 keeps its text and text color, but its outer borders come from
    // the cell at row 2, column 3. That one has a bottom border of 3 and no right border, so the
    // first cell gains the 3 and loses its own right border of 2.
    document->mergeCells(rect(1, 1, 2, 3));
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{1, 1, 3, 2}}));
    EXPECT_EQ(textOf(1, 1), u"first");
    EXPECT_EQ(propertyOf(1, 1, kPropBottomBorder), 3);
    EXPECT_EQ(propertyOf(1, 1, kPropRightBorder), -1);
    EXPECT_EQ(propertyOf(1, 1, kPropTextColor), 7);
    EXPECT_FALSE(hasCell(1, 2));
    EXPECT_FALSE(hasCell(2, 3));
    // The cleared area includes the first cell, so its text survives only because the merge puts
    // it back.
    EXPECT_EQ(self->cleared, (std::vector<core::Rect>{{1, 1, 3, 2}}));
    EXPECT_EQ(cellArea(2, 2), (core::Rect{1, 1, 3, 2}));
}

TEST_F(MergingTest, AMergeStopsBeforeARowOfAnotherColumnSet)
{
    document->setColumnSetOfRow(8, ColumnSet::create());
    // Row 8 has a column set of its own, so the requested rows 5 to 9 shrink to 5 to 7. The used
    // row count then becomes 8, one past the last merged row.
    document->mergeCells(rect(5, 0, 9, 1));
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{0, 5, 1, 7}}));
    EXPECT_EQ(document->getUsedRowCount(), 8);
}

TEST_F(MergingTest, MergingWholeRowsGathersEveryColumnIntoTheFirstRow)
{
    defaultSet->setColumnCount(3);
    setText(3, 0, u"a");
    setText(4, 1, u"b", formatWith({{kPropBottomBorder, 1}}));
    // The rows are given in reverse, 4 and 3, and are put in order. With three columns the area is
    // cleared in three strips, one per column.
    document->mergeCells(AreaRef(4, 3, nullptr));
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{kAll, 3, kAll, 4}}));
    EXPECT_EQ(self->cleared, (std::vector<core::Rect>{{0, 3, 0, 4}, {1, 3, 1, 4}, {2, 3, 2, 4}}));
    EXPECT_EQ(textOf(3, 0), u"a");
    EXPECT_FALSE(hasCell(4, 1));
    // The cell at row 3, column 1 did not exist before. It now carries the bottom border that
    // stood on row 4, the last row of the merge.
    EXPECT_EQ(propertyOf(3, 1, kPropBottomBorder), 1);
    EXPECT_EQ(cellArea(4, 2), (core::Rect{2, 3, 2, 4}));
}

TEST_F(MergingTest, MergingWholeColumnsRaisesTheOwnersColumnCount)
{
    document->setUsedRowCount(2);
    // Columns given as 6 and 4 are ordered to 4 to 6. The set has 5 columns, so it grows to 7 to
    // include column 6, and the clearing covers the two used rows one by one.
    document->mergeCells(AreaRef::makeColumns(6, 4, core::query<IUnknown>(defaultSet.get())));
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{4, kAll, 6, kAll}}));
    EXPECT_EQ(defaultSet->getColumnCount(), 7);
    EXPECT_EQ(self->cleared, (std::vector<core::Rect>{{4, 0, 6, 0}, {4, 1, 6, 1}}));
}

TEST_F(MergingTest, NothingToMergeLeavesTheDocumentAlone)
{
    // The whole table, a single whole row and a single whole column are ignored, whereas the
    // one-cell rectangle further down is stored as an entry.
    document->mergeCells(AreaRef());
    document->mergeCells(AreaRef(3, 3, nullptr));
    document->mergeCells(AreaRef::makeColumns(2, 2, nullptr));
    EXPECT_TRUE(stored().empty());
    document->mergeCells(rect(4, 4, 4, 4));
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{4, 4, 4, 4}}));
}

TEST_F(MergingTest, CellsOutsideTheSheetAreRefused)
{
    EXPECT_THROW(document->mergeCells(AreaRef::makeRect(-2, 0, 1, 1, nullptr)), core::IllegalArgumentException);
    // A right column of INT32_MAX would need a column count one higher, which does not fit in 32
    // bits.
    EXPECT_THROW(document->mergeCells(AreaRef::makeRect(0, 0, 1, INT32_MAX, nullptr)), core::IllegalArgumentException);
    defaultSet->setColumnCount(INT32_MAX);
    // Rows 0 and 1 are valid in themselves. They are refused because merging whole rows works
    // column by column and the set has INT32_MAX columns.
    EXPECT_THROW(document->mergeCells(AreaRef(0, 1, nullptr)), core::IllegalArgumentException);
    // The checks come before any change, so the refused calls leave no entry behind.
    EXPECT_TRUE(stored().empty());
}

// What merging an area does to the rectangle entries that meet it.
struct OverlapCase {
    const char* name;
    // Built with a null column set, because the cases exist before a fixture has a default set;
    // the test fills it in.
    std::vector<MergeEntry> before;
    core::Rect merged;
    std::vector<core::Rect> after;
    // The areas over which the look of an undone entry is spread again, in the order of the calls;
    // empty when no entry is undone.
    std::vector<core::Rect> spread;
};

class MergeOverlapTest : public MergingTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(MergeOverlapTest, EntriesMetByTheMerge)
{
    // Each entry is copied because the parameter is constant and the column set has to be put in
    // before storing.
    for (MergeEntry e : GetParam().before) {
        e.columnSet = defaultSet;
        document->mergeArea(e);
    }
    const core::Rect m = GetParam().merged;
    document->mergeCells(rect(m.top, m.left, m.bottom, m.right));
    EXPECT_EQ(stored(), GetParam().after);
    EXPECT_EQ(self->formatted, GetParam().spread);
}

// A merge (kind 0) is undone as soon as it shares one cell with the new area, and its whole old
// rectangle is spread, not just the shared part. An unmerge entry (kinds 1 and 2) goes only when
// it lies fully inside: {1, 3, 4, 3} reaches column 4, beyond 2, and stays. In the wide case the
// entry starts at column 0 but reaches column 30, so it meets columns 29 to 31. Whole-row merges
// are left in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOverlapTest,
    testing::Values(
        OverlapCase{"CrossingMergeIsUndone", {MergeEntry({2, 2, 4, 4}, 0, nullptr)}, {3, 3, 5, 5}, {{3, 3, 5, 5}}, {{2, 2, 4, 4}}},
        OverlapCase{"TouchingMergeAtACornerIsUndone", {MergeEntry({0, 0, 1, 1}, 0, nullptr)}, {1, 1, 2, 2}, {{1, 1, 2, 2}}, {{0, 0, 1, 1}}},
        OverlapCase{"MergeInsideIsUndone", {MergeEntry({2, 2, 2, 3}, 0, nullptr)}, {1, 1, 4, 4}, {{1, 1, 4, 4}}, {{2, 2, 2, 3}}},
        OverlapCase{"DisjointMergeStays", {MergeEntry({7, 7, 8, 8}, 0, nullptr)}, {0, 0, 2, 2}, {{0, 0, 2, 2}, {7, 7, 8, 8}}, {}},
        OverlapCase{"UnmergeInsideGoes", {MergeEntry({1, 3, 1, 3}, 1, nullptr)}, {0, 0, 2, 4}, {{0, 0, 2, 4}}, {{1, 3, 1, 3}}},
        OverlapCase{"CrossingUnmergeStays", {MergeEntry({1, 3, 4, 3}, 2, nullptr)}, {0, 0, 2, 4}, {{0, 0, 2, 4}, {1, 3, 4, 3}}, {}},
        OverlapCase{"WideMergeFarToTheLeftIsFound",
                    {MergeEntry({0, 0, 0, 0}, 0, nullptr), MergeEntry({0, 1, 30, 1}, 0, nullptr)}, {29, 0, 31, 2},
                    {{0, 0, 0, 0}, {29, 0, 31, 2}}, {{0, 1, 30, 1}}},
        OverlapCase{"WholeLineMergesAreNotTouched", {MergeEntry({kAll, 0, kAll, 9}, 0, nullptr)}, {1, 1, 2, 2},
                    {{1, 1, 2, 2}, {kAll, 0, kAll, 9}}, {}}),
    [](const testing::TestParamInfo<OverlapCase>& c) { return std::string(c.param.name); });

// ---- Named areas on merging ------------------------------------------------------------------

class MergingNamedAreasTest : public MergingTest {
protected:
    void name(const std::u16string& text, int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        document->getNamedAreas().set(text, NamedAreaRef(rect(top, left, bottom, right)), NamePolicy::Replace, nullptr);
    }
    std::vector<std::u16string> names()
    {
        std::vector<std::u16string> out;
        for (const auto& [text, ref] : document->getNamedAreas()) out.push_back(text);
        return out;
    }
    // For names known to be stored, because the result of find is used without a check.
    core::Rect areaOf(const std::u16string& text) { return document->getNamedAreas().find(text)->second.area.normalizedRect(); }
};

TEST_F(MergingNamedAreasTest, TheLargerOfTwoAtTheFirstCellDesignatesTheMerge)
{
    name(u"Small", 1, 1, 1, 2);
    name(u"Big", 1, 1, 2, 2);
    name(u"Holds", 0, 0, 5, 5);
    name(u"Crosses", 2, 3, 4, 5);
    // Small and Big both start at the merge's first cell; Big covers four cells against two, so it
    // grows to the merged area and Small goes. Holds surrounds the merge and is left as it is.
    // Crosses overlaps it only in part and is removed.
    document->mergeCells(rect(1, 1, 3, 3));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Big", u"Holds"}));
    EXPECT_EQ(areaOf(u"Big"), (core::Rect{1, 1, 3, 3}));
    EXPECT_EQ(areaOf(u"Holds"), (core::Rect{0, 0, 5, 5}));
    EXPECT_EQ(self->movedNames, (std::vector<std::u16string>{u"Big"}));
}

TEST_F(MergingNamedAreasTest, TheSmallerAtTheFirstCellGoesWhicheverNameComesFirst)
{
    // The larger area is added first here, while the test above adds the smaller one first; the
    // outcome has to follow the size and not the order.
    name(u"A", 1, 1, 3, 2);
    name(u"B", 1, 1, 1, 1);
    document->mergeCells(rect(1, 1, 3, 3));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"A"}));
    EXPECT_EQ(areaOf(u"A"), (core::Rect{1, 1, 3, 3}));
}

TEST_F(MergingNamedAreasTest, ANameOfTheMergedAreaStaysAndTheOthersInsideGo)
{
    name(u"A", 1, 1, 1, 1);
    name(u"Exact", 1, 1, 3, 3);
    name(u"Inner", 2, 2, 2, 2);
    // Exact already designates the merged area, so A is removed instead of being enlarged, even
    // though it starts at the first cell. Nothing has to be moved.
    document->mergeCells(rect(1, 1, 3, 3));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Exact"}));
    EXPECT_TRUE(self->movedNames.empty());
}

// ---- Unmerging -----------------------------------------------------------------------------------

TEST_F(MergingTest, UnmergingSpreadsTheFirstCellsLookAndOutlinesTheOldCell)
{
    setText(1, 1, u"first", formatWith({{kPropTopBorder, 2}, {kPropBackColor, 5}}));
    document->mergeArea(entry({1, 1, 2, 2}));
    document->unmergeCells(rect(1, 1, 2, 2), false);
    EXPECT_TRUE(stored().empty());
    ASSERT_EQ(self->formatted, (std::vector<core::Rect>{{1, 1, 2, 2}}));
    // The spreading covers all properties except the two bits of 0xC0.
    EXPECT_EQ(self->formattedMasks[0], ~uint64_t{0xC0});
    EXPECT_EQ(propertyOf(2, 2, kPropBackColor), 5);
    EXPECT_EQ(propertyOf(2, 2, kPropTopBorder), -1);
    EXPECT_EQ(textOf(1, 1), u"first");
    EXPECT_EQ(textOf(2, 2), u"");
    EXPECT_EQ(propertyOf(1, 1, kPropTopBorder), -1);
    ASSERT_EQ(self->outlined.size(), 1u);
    EXPECT_EQ(self->outlined[0].first, (core::Rect{1, 1, 2, 2}));
    uint32_t border = 0;
    EXPECT_TRUE(self->outlined[0].second.getProperty(kPropTopBorder, border));
    EXPECT_EQ(border, 2u);
}

TEST_F(MergingTest, InsideOnlyLeavesAMergeThatCrossesTheArea)
{
    document->mergeArea(entry({1, 1, 3, 3}));
    document->mergeArea(entry({5, 5, 5, 6}));
    // The area ends at column 2 while the merge reaches column 3. With true such a merge stays;
    // with false sharing a cell is enough to remove it. The merge at columns 5 to 5 and rows 5 to
    // 6 lies outside either way.
    document->unmergeCells(rect(0, 0, 6, 2), true);
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{1, 1, 3, 3}, {5, 5, 5, 6}}));
    document->unmergeCells(rect(0, 0, 6, 2), false);
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{5, 5, 5, 6}}));
}

TEST_F(MergingTest, UnmergingARectangleInAWholeRowMergeCancelsItForTheAreasColumns)
{
    document->mergeArea(entry({kAll, 3, kAll, 5}));
    document->unmergeCells(rect(3, 1, 4, 2), false);
    // The whole-row merge is kept and cancelled by one entry for each of columns 1 and 2. These
    // cover all its rows, 3 to 5, although only rows 3 and 4 were asked for.
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{1, 3, 1, 5}, {2, 3, 2, 5}, {kAll, 3, kAll, 5}}));
    // Column 1 is now split into single cells, while columns 0 and 3 on either side are still
    // merged.
    EXPECT_EQ(cellArea(4, 1), (core::Rect{1, 4, 1, 4}));
    EXPECT_EQ(cellArea(4, 0), (core::Rect{0, 3, 0, 5}));
    EXPECT_EQ(cellArea(4, 3), (core::Rect{3, 3, 3, 5}));
    // Unmerged columns are not cancelled again.
    document->unmergeCells(rect(3, 1, 4, 2), false);
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(MergingTest, UnmergingARectangleWithinTheLinesOfWholeLineMergesCancelsThem)
{
    document->mergeArea(entry({kAll, 0, kAll, 9}));
    document->mergeArea(entry({2, kAll, 3, kAll}));
    // Column 2 gets an entry over rows 0 to 9 that cancels the whole-row merge. Rows 3 and 4 each
    // get one over columns 2 to 3 that cancels the whole-column merge.
    document->unmergeCells(rect(3, 2, 4, 2), false);
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{2, 0, 2, 9}, {2, 3, 3, 3}, {2, 4, 3, 4}, {kAll, 0, kAll, 9},
                                                 {2, kAll, 3, kAll}}));
    core::Rect out;
    EXPECT_FALSE(document->findMergedAreaAtCell(3, 2, out));
    // Cancelling one kind lets the other show through. In row 6, column 2 the whole-column merge
    // is still in force; in row 3, column 3 that one is cancelled and the whole-row merge applies.
    EXPECT_EQ(cellArea(6, 2), (core::Rect{2, 6, 3, 6}));
    EXPECT_EQ(cellArea(3, 3), (core::Rect{3, 0, 3, 9}));
    EXPECT_EQ(cellArea(6, 4), (core::Rect{4, 0, 4, 9}));
}

TEST_F(MergingTest, UnmergingRowsRemovesTheRowMergesEndingAmongThem)
{
    document->mergeArea(entry({kAll, 3, kAll, 5}));
    document->mergeArea(entry({kAll, 0, kAll, 9}));
    // The merge of rows 3 to 5 ends at row 5, inside rows 5 to 6, and goes. The merge of rows 0 to
    // 9 ends later and stays, although it covers both rows.
    document->unmergeCells(AreaRef(5, 6, nullptr), false);
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{kAll, 0, kAll, 9}}));
    EXPECT_EQ(self->formatted.size(), 5u);  // one strip per column
}

TEST_F(MergingTest, UnmergingColumnsRemovesTheColumnMergesOfTheirSet)
{
    document->setUsedRowCount(2);
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->mergeArea(entry({1, kAll, 2, kAll}));
    document->mergeArea(MergeEntry({1, kAll, 2, kAll}, 0, other));
    document->mergeArea(entry({0, kAll, 4, kAll}));
    // Of the default set's merges, the one ending at column 2 goes and the one ending at column 4
    // stays. The same columns in the other set are not affected. The look is spread in one strip
    // for each of the two used rows.
    document->unmergeCells(AreaRef::makeColumns(2, 3, core::query<IUnknown>(defaultSet.get())), false);
    MergeList all;
    document->getMergedRectangles(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].rect, (core::Rect{0, kAll, 4, kAll}));
    EXPECT_EQ(all[1].columnSet, other);
    EXPECT_EQ(self->formatted, (std::vector<core::Rect>{{1, 0, 2, 0}, {1, 1, 2, 1}}));
}

TEST_F(MergingTest, UnmergingTheWholeDocumentLeavesTheCells)
{
    setText(0, 0, u"kept");
    document->mergeArea(entry({0, 0, 1, 1}));
    document->mergeArea(entry({kAll, 4, kAll, 6}));
    document->mergeArea(entry({2, kAll, 3, kAll}));
    // The stores are emptied without spreading any formatting, so cells and their contents are not
    // touched.
    document->unmergeCells(AreaRef(), false);
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(self->formatted.empty());
    EXPECT_EQ(textOf(0, 0), u"kept");
    EXPECT_EQ(document->maxMergedHeight(), 0);
}

TEST_F(MergingTest, UnmergingOneCell)
{
    document->mergeArea(entry({kAll, 0, kAll, 2}));
    document->mergeArea(entry({1, 4, 3, 5, }, MergeEntry::kHorizontalUnmerge));
    document->mergeArea(entry({1, 4, 3, 5}));
    // This cell lies in a whole-row merge, which is not undone cell by cell; the next one lies in
    // no merge.
    EXPECT_FALSE(document->unmergeCellAt(1, 1));
    EXPECT_FALSE(document->unmergeCellAt(6, 1));
    // Row 5, column 3 is the last cell of the merge, so any cell of the area will do, not just the
    // first.
    EXPECT_TRUE(document->unmergeCellAt(5, 3));
    // One of the two entries with this rectangle is left. It is the unmerge entry, since the
    // repeated call below finds no merge there.
    EXPECT_EQ(stored(), (std::vector<core::Rect>{{1, 4, 3, 5}, {kAll, 0, kAll, 2}}));
    EXPECT_TRUE(self->formatted.empty());
    EXPECT_FALSE(document->unmergeCellAt(5, 3));
}

TEST_F(MergingTest, CancellingWholeRowMergesOverTooManyColumnsIsRefused)
{
    document->mergeArea(entry({kAll, 0, kAll, 1}));
    // One cancelling entry would be needed for each of INT32_MAX columns. The call is refused
    // before the first is stored, so the original merge is still the only entry.
    EXPECT_THROW(document->unmergeCells(AreaRef::makeRect(0, 0, 0, INT32_MAX - 1, nullptr), false),
                 core::IllegalArgumentException);
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(MergingTest, TrimmingAColumnSetKeepsItsMergedAreas)
{
    document->mergeArea(entry({2, 0, 6, 1}));
    document->mergeArea(entry({7, kAll, 8, kAll}));
    document->mergeArea(MergeEntry({0, 0, 20, 0}, 0, ColumnSet::create()));
    self->trimColumnSet(*defaultSet);
    // The whole-column merge ends at column 8 and so needs 9 columns. The merge reaching column 20
    // belongs to another set and does not count.
    EXPECT_EQ(defaultSet->getColumnCount(), 9);
}

// ---- Re-fitting to the rows' column sets ---------------------------------------------------------

TEST_F(MergingTest, MergesFollowRowsThatGetANewColumnSet)
{
    document->setUsedRowCount(12);
    const core::ComPtr<ColumnSet> unused = ColumnSet::create();
    document->mergeArea(entry({0, 2, 1, 8}));
    document->mergeArea(entry({3, 5, 4, 9}));
    document->mergeArea(MergeEntry({0, kAll, 1, kAll}, 0, unused));
    document->mergeArea(entry({0, kAll, 1, kAll}));
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    // Rows 4 to 6 move to the new set. The merge starting at row 2 stays with the default set and
    // is cut to end at row 3. The one starting at row 5 takes over the new set with its rectangle
    // unchanged.
    document->assignColumnSetToRows(set.get(), AreaRef(4, 6, nullptr));
    MergeList all;
    document->getMergedRectangles(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].rect, (core::Rect{0, 2, 1, 3}));
    EXPECT_EQ(all[0].columnSet, defaultSet);
    EXPECT_EQ(all[1].rect, (core::Rect{3, 5, 4, 9}));
    EXPECT_EQ(all[1].columnSet, set);
    // The whole-column merge of the set no row uses is gone; the default set's stays and has a
    // copy for the rows' new set.
    EXPECT_EQ(all[2].columnSet, defaultSet);
    EXPECT_EQ(all[3].rect, (core::Rect{0, kAll, 1, kAll}));
    EXPECT_EQ(all[3].columnSet, set);
}

TEST_F(MergingTest, AWholeRowMergeEndsBeforeTheFirstRowOfAnotherSet)
{
    document->setUsedRowCount(12);
    document->mergeArea(entry({kAll, 1, kAll, 9}));
    document->mergeArea(entry({kAll, 5, kAll, 7}));
    // Rows 5 and 6 get the new set, so the merge of rows 1 to 9 is cut to 1 to 4.
    document->assignColumnSetToRows(ColumnSet::create().get(), AreaRef(5, 6, nullptr));
    MergeList all;
    document->getMergedRectangles(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].rect, (core::Rect{kAll, 1, kAll, 4}));
    // Rebound to the set of its first row, it ends where that set ends.
    EXPECT_EQ(all[1].rect, (core::Rect{kAll, 5, kAll, 6}));
    EXPECT_EQ(all[1].columnSet, document->getColumnSetOfRow(5));
    // The extent is worked out again from the shortened merges: rows 1 to 4 give 3, rows 5 to 6
    // give 1.
    EXPECT_EQ(document->maxMergedWidth(), 3);
}

TEST_F(MergingTest, AnUnmergeEntryFollowsItsWholeColumnMergeToTheNewSet)
{
    document->setUsedRowCount(6);
    document->mergeArea(entry({1, kAll, 2, kAll}));
    // Cancels the whole-column merge of columns 1 and 2 in row 3, the row that is about to change
    // its set. The next entry sits in column 4, which has no such merge.
    document->mergeArea(entry({1, 3, 2, 3}, MergeEntry::kVerticalUnmerge));
    document->mergeArea(entry({4, 3, 4, 3}, MergeEntry::kVerticalUnmerge));
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    document->assignColumnSetToRows(set.get(), AreaRef(3, 3, nullptr));
    MergeList all;
    document->getMergedRectangles(all);
    // The entry without a whole-column merge in its columns is gone.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].rect, (core::Rect{1, 3, 2, 3}));
    EXPECT_EQ(all[0].columnSet, set);
    EXPECT_EQ(all[1].columnSet, defaultSet);
    EXPECT_EQ(all[2].columnSet, set);
    // The whole-column merge now exists for the new set as well, but the entry that cancels it has
    // moved along, so the cell in row 3 is still on its own.
    EXPECT_EQ(cellArea(3, 1), (core::Rect{1, 3, 1, 3}));
}

}  // namespace
}  // namespace tabra::test
