// Splitting cells by rows and by columns: the inserted line (asked of insertion, which a stand-in
// records here), the whole-line merge and the unmerge entry of the split cells, merges, named
// areas and drawings that end on the split line, the shared sizes, a block that meets merged
// areas, and refused areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

// Inserting lines is the insertion part's; the stand-in records what it is asked. The fixtures
// keep everything that insertion would move away from the lines inserted.
class SplitTestDocument : public SheetDocument {
public:
    struct Insertion {
        AreaKind kind;
        int32_t first;
        int32_t last;
        bool vertical;
        bool adjustDependents;
        int32_t formatFrom;
        bool ownedByDefaultSet;
    };
    std::vector<Insertion> insertions;

    void insertArea(const AreaRef& area, bool vertical, bool adjustDependents, int32_t formatFrom) override
    {
        insertions.push_back({area.kind(), area.minIndex(), area.maxIndex(), vertical, adjustDependents, formatFrom,
                              area.getOwner() == AreaOwner(getDefaultColumnSet())});
    }
};

std::string describe(const MergeEntry& e)
{
    return std::to_string(e.kind) + ":" + std::to_string(e.rect.left) + "," + std::to_string(e.rect.top) + "-" +
           std::to_string(e.rect.right) + "," + std::to_string(e.rect.bottom);
}

class SheetDocumentSplittingTest : public testing::Test {
protected:
    SheetDocumentSplittingTest()
    {
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<SplitTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        reference_ = core::ComPtr<ITabraDocument>::adopt(main);
        doc = static_cast<SplitTestDocument*>(static_cast<SheetDocument*>(main));
    }

    // Every merge entry, as "kind:left,top-right,bottom", sorted.
    std::vector<std::string> merges()
    {
        MergeList all;
        doc->getMergedRectangles(all);
        std::vector<std::string> out;
        for (const MergeEntry& e : all) out.push_back(describe(e));
        std::sort(out.begin(), out.end());
        return out;
    }
    void splitCell(int32_t column, int32_t row, bool byRows) { doc->splitCells(AreaRef::makeRect(row, column, row, column, nullptr), byRows); }
    ColumnSet* defaultSet() { return doc->getDefaultColumnSet().get(); }
    void setColumnEntry(int32_t column, int property, uint32_t value)
    {
        CellFormat format;
        doc->getColumnFormat(column, defaultSet(), format);
        format.setProperty(property, value);
        doc->setColumnFormat(column, defaultSet(), format);
    }
    uint32_t columnProperty(int32_t column, int property)
    {
        CellFormat format;
        doc->getColumnFormat(column, defaultSet(), format);
        uint32_t value = 0;
        EXPECT_TRUE(format.getProperty(property, value)) << "column " << column << " property " << property;
        return value;
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> reference_;
    SplitTestDocument* doc = nullptr;
};

TEST_F(SheetDocumentSplittingTest, OneCellByRowsIsExemptedFromTheNewWholeRowMerge)
{
    splitCell(2, 4, true);
    ASSERT_EQ(doc->insertions.size(), 1u);
    const SplitTestDocument::Insertion& inserted = doc->insertions[0];
    EXPECT_EQ(inserted.kind, AreaKind::Rows);
    EXPECT_EQ(inserted.first, 5);
    EXPECT_EQ(inserted.last, 5);
    EXPECT_TRUE(inserted.vertical);
    EXPECT_TRUE(inserted.adjustDependents);
    EXPECT_EQ(inserted.formatFrom, 0);
    EXPECT_TRUE(inserted.ownedByDefaultSet);

    EXPECT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,5", "1:2,4-2,5"}));
    core::Rect area;
    EXPECT_TRUE(doc->findMergedAreaAtCell(4, 0, area)) << "another column shows one cell";
    EXPECT_EQ(area.top, 4);
    EXPECT_EQ(area.bottom, 5);
    EXPECT_FALSE(doc->findMergedAreaAtCell(4, 2, area)) << "the split column shows two";
    EXPECT_FALSE(doc->findMergedAreaAtCell(5, 2, area));
    EXPECT_GE(doc->getUsedRowCount(), 6);
    EXPECT_GE(doc->getColumnCountOfRow(4), 3u);
    EXPECT_EQ(doc->getChangeState(), static_cast<uint32_t>(kChangedEverything));
}

TEST_F(SheetDocumentSplittingTest, OneCellByColumnsIsExemptedFromTheNewWholeColumnMerge)
{
    doc->setAreaColumnWidth(AreaRef::makeColumns(2, 2, nullptr), false, 9);
    splitCell(2, 4, false);
    ASSERT_EQ(doc->insertions.size(), 1u);
    EXPECT_EQ(doc->insertions[0].kind, AreaKind::Columns);
    EXPECT_EQ(doc->insertions[0].first, 3);
    EXPECT_FALSE(doc->insertions[0].vertical);
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:2,-1-3,-1", "2:2,4-3,4"}));
    EXPECT_EQ(doc->getColumnWidth(2, defaultSet()), 4);
    EXPECT_EQ(doc->getColumnWidth(3, defaultSet()), 5);
    EXPECT_GE(doc->getColumnCountOfRow(0), 4u);
    EXPECT_GE(doc->getUsedRowCount(), 5);
}

TEST_F(SheetDocumentSplittingTest, TheRowHeightIsShared)
{
    doc->setAreaRowHeight(AreaRef(4, 4, nullptr), false, 25, false);
    splitCell(2, 4, true);
    EXPECT_EQ(doc->getRowHeight(4), 12);
    EXPECT_EQ(doc->getRowHeight(5), 13);
}

struct FactorCase {
    const char* name;
    uint32_t factor;
    uint32_t halves;
    uint32_t otherColumn;
};

class SheetDocumentSplittingFactorTest : public SheetDocumentSplittingTest, public testing::WithParamInterface<FactorCase> {};

TEST_P(SheetDocumentSplittingFactorTest, AutomaticWidthKeepsTheProportions)
{
    // Columns 0 and 1 have automatic width; column 1 is split.
    setColumnEntry(0, kPropAutoWidthCalculation, 1);
    setColumnEntry(0, kPropWidthWeightFactor, 5);
    setColumnEntry(1, kPropAutoWidthCalculation, 1);
    setColumnEntry(1, kPropWidthWeightFactor, GetParam().factor);
    splitCell(1, 0, false);
    EXPECT_EQ(columnProperty(1, kPropWidthWeightFactor), GetParam().halves);
    EXPECT_EQ(columnProperty(2, kPropWidthWeightFactor), GetParam().halves);
    EXPECT_EQ(columnProperty(2, kPropAutoWidthCalculation), 1u);
    EXPECT_EQ(columnProperty(0, kPropWidthWeightFactor), GetParam().otherColumn);
}

INSTANTIATE_TEST_SUITE_P(Factors, SheetDocumentSplittingFactorTest,
                         testing::Values(FactorCase{"Odd", 3, 3, 10}, FactorCase{"Even", 4, 2, 5}),
                         [](const testing::TestParamInfo<FactorCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentSplittingTest, AFactorThatCannotBeDoubledIsRefusedBeforeAnyChange)
{
    setColumnEntry(0, kPropAutoWidthCalculation, 1);
    setColumnEntry(0, kPropWidthWeightFactor, UINT32_MAX / 2 + 1);
    setColumnEntry(1, kPropAutoWidthCalculation, 1);
    setColumnEntry(1, kPropWidthWeightFactor, 3);
    const uint32_t state = doc->getChangeState();
    EXPECT_THROW(splitCell(1, 0, false), core::IllegalArgumentException);
    EXPECT_TRUE(doc->insertions.empty());
    EXPECT_EQ(doc->getChangeState(), state);
    EXPECT_TRUE(merges().empty());
}

TEST_F(SheetDocumentSplittingTest, ASecondSplitInTheMergedRowsGrowsTheMergeAndTheUnmergeEntries)
{
    splitCell(2, 4, true);
    splitCell(2, 5, true);
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,6", "1:2,4-2,6"}));
    EXPECT_EQ(doc->maxMergedWidth(), 2) << "the largest whole-row merge height follows";
}

TEST_F(SheetDocumentSplittingTest, CellsKeptOutOfTheMergeAreJoinedToTheirNewNeighbours)
{
    doc->splitCells(AreaRef::makeRect(4, 2, 4, 4, nullptr), true);
    ASSERT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,5", "1:2,4-2,5", "1:3,4-3,5", "1:4,4-4,5"}));
    // Only the middle cell of row 5 is split again: its neighbours stay one cell over rows 5 and 6.
    splitCell(3, 5, true);
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,6", "0:2,5-2,6", "0:4,5-4,6", "1:2,4-2,6", "1:3,4-3,6",
                                                  "1:4,4-4,6"}));
}

TEST_F(SheetDocumentSplittingTest, OnlyTheCellsOfAnUnmergeEntryAreJoined)
{
    splitCell(2, 4, true);
    splitCell(6, 4, true);
    ASSERT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,5", "1:2,4-2,5", "1:6,4-6,5"}));
    // The entry of column 2 lies before the split cell: only its own cell is joined, not the
    // columns up to the split cell, which the whole-row merge holds.
    splitCell(6, 5, true);
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,6", "0:2,5-2,6", "1:2,4-2,6", "1:6,4-6,6"}));
}

TEST_F(SheetDocumentSplittingTest, MergesNamedAreasAndDrawingsEndingOnTheLineGrowOverTheNewOne)
{
    doc->mergeArea(MergeEntry({1, 2, 3, 4}, MergeEntry::kMerge, nullptr));
    doc->getNamedAreas().set(u"Block", NamedAreaRef(AreaRef::makeRect(1, 0, 4, 3, doc->getDefaultColumnSet())), NamePolicy::Replace,
                             nullptr);
    doc->getNamedAreas().set(u"Rows", NamedAreaRef(AreaRef(4, 3, doc->getDefaultColumnSet())), NamePolicy::Replace, nullptr);
    doc->getNamedAreas().set(u"Above", NamedAreaRef(AreaRef(0, 3, doc->getDefaultColumnSet())), NamePolicy::Replace, nullptr);
    core::ComPtr<DrawingItem> fixed = DrawingItem::create();
    fixed->initialize(nullptr, 1);
    fixed->setAnchor({{0, 1, 0, 0}, {2, 4, 0, 0}});
    doc->insertDrawing(fixed.get(), nullptr, false);
    core::ComPtr<DrawingItem> sized = DrawingItem::create();
    sized->initialize(nullptr, 1);
    sized->setAnchor({{0, 1, 0, 0}, {2, 4, 0, 0}});
    sized->setAutoSize(true);
    doc->insertDrawing(sized.get(), nullptr, false);

    splitCell(5, 4, true);
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:-1,4--1,5", "0:1,2-3,5", "1:5,4-5,5"}));
    NamedAreaRef found;
    ASSERT_TRUE(doc->findNamedArea(u"Block", found));
    EXPECT_EQ(found.area.normalizedRect(), (core::Rect{0, 1, 3, 5}));
    ASSERT_TRUE(doc->findNamedArea(u"Rows", found));
    EXPECT_EQ(found.area.kind(), AreaKind::Rows);
    EXPECT_EQ(found.area.minIndex(), 3);
    EXPECT_EQ(found.area.maxIndex(), 5);
    ASSERT_TRUE(doc->findNamedArea(u"Above", found));
    EXPECT_EQ(found.area.maxIndex(), 3) << "ends before the line";
    EXPECT_EQ(fixed->getAnchor().second.row, 5);
    EXPECT_EQ(sized->getAnchor().second.row, 4) << "a drawing of automatic size keeps its area";
}

TEST_F(SheetDocumentSplittingTest, ByColumnsNamedColumnsOfTheLinesSetGrow)
{
    doc->getNamedAreas().set(u"Columns", NamedAreaRef(AreaRef::makeColumns(0, 2, doc->getDefaultColumnSet())), NamePolicy::Replace,
                             nullptr);
    doc->getNamedAreas().set(u"Rect", NamedAreaRef(AreaRef::makeRect(0, 1, 1, 2, doc->getDefaultColumnSet())), NamePolicy::Replace,
                             nullptr);
    splitCell(2, 4, false);
    NamedAreaRef found;
    ASSERT_TRUE(doc->findNamedArea(u"Columns", found));
    EXPECT_EQ(found.area.maxIndex(), 3);
    ASSERT_TRUE(doc->findNamedArea(u"Rect", found));
    EXPECT_EQ(found.area.normalizedRect(), (core::Rect{1, 0, 3, 1}));
}

TEST_F(SheetDocumentSplittingTest, ABlockThatMeetsMergedAreasIsOnlyUnmerged)
{
    doc->mergeArea(MergeEntry({1, 1, 2, 2}, MergeEntry::kMerge, nullptr));
    doc->mergeArea(MergeEntry({5, 1, 6, 2}, MergeEntry::kMerge, nullptr));
    doc->splitCells(AreaRef::makeRect(1, 1, 3, 5, nullptr), true);
    EXPECT_TRUE(doc->insertions.empty());
    EXPECT_EQ(merges(), (std::vector<std::string>{"0:5,1-6,2"})) << "the merge inside the block is gone, the one it meets stays";
}

TEST_F(SheetDocumentSplittingTest, ABlockIsSplitFromItsFarEnd)
{
    doc->splitCells(AreaRef::makeRect(7, 1, 5, 2, nullptr), true);
    std::vector<int32_t> rows;
    for (const auto& insertion : doc->insertions) rows.push_back(insertion.first);
    EXPECT_EQ(rows, (std::vector<int32_t>{8, 7, 6}));
    doc->insertions.clear();
    doc->splitCells(AreaRef::makeRect(20, 4, 20, 6, nullptr), false);
    std::vector<int32_t> columns;
    for (const auto& insertion : doc->insertions) columns.push_back(insertion.first);
    EXPECT_EQ(columns, (std::vector<int32_t>{7, 6, 5}));
}

TEST_F(SheetDocumentSplittingTest, AreasThatAreNoBlockOfCellsAreRefused)
{
    EXPECT_THROW(doc->splitCells(AreaRef(), true), core::IllegalArgumentException);
    EXPECT_THROW(doc->splitCells(AreaRef(1, 2, nullptr), true), core::IllegalArgumentException);
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(-1, 0, 2, 2, nullptr), true), core::IllegalArgumentException);
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(0, 0, SheetDocument::kMaxRowIndex, 0, nullptr), true),
                 core::IllegalArgumentException);
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(0, 0, 0, SheetDocument::kMaxColumnIndex, nullptr), false),
                 core::IllegalArgumentException);
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(0, 0, 1 << 21, 0, nullptr), true), core::IllegalArgumentException)
        << "more rows than one edit may make";
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(0, 0, 0, 1 << 21, nullptr), true), core::IllegalArgumentException)
        << "more columns than one unmerge entry per column may take";
    EXPECT_THROW(doc->splitCells(AreaRef::makeRect(0, 0, 0, INT32_MAX, nullptr), true), core::IllegalArgumentException);
    EXPECT_TRUE(doc->insertions.empty());
    EXPECT_TRUE(merges().empty());
}

}  // namespace
}  // namespace tabra
