// The area operations of the document: the computations of the area algebra with the document's
// used rows, column sets and default column set.
#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/area/AreaAlgebra.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

class SheetDocumentAreasTest : public testing::Test {
protected:
    void SetUp() override
    {
        defaultSet = document->getDefaultColumnSet();
        defaultSet->setColumnCount(6);
        document->setUsedRowCount(10);
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<ColumnSet> defaultSet;
};

TEST_F(SheetDocumentAreasTest, BoundsUseTheUsedRowsAndTheColumnCounts)
{
    core::Rect area, after, fromStart;
    document->getAreaBounds(AreaRef(2, 4, nullptr), true, area, after, fromStart);
    EXPECT_EQ(area, (core::Rect{0, 2, 6, 5}));
    EXPECT_EQ(after, (core::Rect{0, 5, 6, 10}));
    EXPECT_EQ(fromStart, (core::Rect{0, 2, 6, 10}));
    document->getAreaBounds(AreaRef(8, 9, nullptr), true, area, after, fromStart);
    EXPECT_EQ(after, core::Rect{});
    // Columns count in their owner: without one there is nothing after them.
    document->getAreaBounds(AreaRef::makeColumns(1, 2, defaultSet), true, area, after, fromStart);
    EXPECT_EQ(after, (core::Rect{3, 0, 6, 10}));
    document->getAreaBounds(AreaRef::makeColumns(1, 2, nullptr), true, area, after, fromStart);
    EXPECT_EQ(after, core::Rect{});
    EXPECT_EQ(fromStart, (core::Rect{1, 0, 0, 10}));
}

TEST_F(SheetDocumentAreasTest, RowsTakeTheDefaultColumnSet)
{
    const AreaOwner other = ColumnSet::create();
    AreaRef rows(1, 3, other);
    document->offsetArea(rows, 0, 2);
    EXPECT_EQ(rows.top(), 3);
    EXPECT_EQ(rows.getOwner(), AreaOwner(defaultSet));
    AreaRef out;
    document->unionAreas(out, AreaRef(1, 2, other), AreaRef::makeColumns(3, 4, other));
    EXPECT_EQ(out.kind(), AreaKind::Table);
    EXPECT_EQ(out.getOwner(), AreaOwner(defaultSet));
    ASSERT_TRUE(document->intersectAreas(out, AreaRef(1, 2, other), AreaRef::makeColumns(3, 4, other)));
    EXPECT_TRUE(AreaRef::equals(out, AreaRef::makeRect(1, 3, 2, 4, other)));
    EXPECT_FALSE(document->intersectAreas(out, AreaRef::makeRect(0, 0, 5, 5, other), AreaRef::makeRect(0, 0, 5, 5, defaultSet)));
}

TEST_F(SheetDocumentAreasTest, OnlyOneCellGrowsToASize)
{
    AreaRef cell = AreaRef::makeRect(2, 1, 2, 1, defaultSet);
    document->extendAreaToSize(cell, core::Size{3, 2}, kAreaTypeRectangle);
    EXPECT_TRUE(AreaRef::equals(cell, AreaRef::makeRect(2, 1, 3, 3, defaultSet)));
    // Two cells that are not one merged cell stay as they are.
    AreaRef twoCells = AreaRef::makeRect(2, 1, 2, 2, defaultSet);
    document->extendAreaToSizeLike(twoCells, core::Size{3, 2}, AreaRef::makeRect(0, 0, 0, 0, nullptr));
    EXPECT_TRUE(AreaRef::equals(twoCells, AreaRef::makeRect(2, 1, 2, 2, defaultSet)));
}

// Only named areas with a flag (embedded tables, bound ranges) can refuse a shift; a rectangle
// refuses when its edge would cut one of them apart.
TEST_F(SheetDocumentAreasTest, AShiftMayNotCutAnEmbeddedTable)
{
    EXPECT_TRUE(document->canShiftArea(AreaRef(), 1));
    const auto name = [&](const char16_t* text, AreaRef area, uint32_t flag) {
        NamedAreaRef ref(area);
        ref.flag = flag;
        document->getNamedAreas().set(text, ref, NamePolicy::Replace, nullptr);
    };
    name(u"Ordinary", AreaRef::makeRect(6, 0, 7, 5, defaultSet), NamedAreaRef::kOrdinaryArea);
    name(u"Table1", AreaRef::makeRect(6, 2, 7, 4, defaultSet), NamedAreaRef::kEmbeddedTableArea);
    struct Case {
        const char* name;
        AreaRef area;
        int32_t direction;
        bool result;
    };
    const Case cases[] = {
        {"rows above it", AreaRef(0, 1, defaultSet), 1, true},
        {"columns 0 to 3 over it, moving down: the right edge cuts it", AreaRef::makeRect(0, 0, 1, 3, defaultSet), 1, false},
        {"columns 0 to 5 over it, moving down", AreaRef::makeRect(0, 0, 1, 5, defaultSet), 1, true},
        {"columns 3 to 5 over it, moving down: the left edge cuts it", AreaRef::makeRect(0, 3, 1, 5, defaultSet), 1, false},
        {"beside it, moving right", AreaRef::makeRect(6, 0, 7, 1, defaultSet), 0, true},
        {"beside its first row, moving right: the bottom edge cuts it", AreaRef::makeRect(6, 0, 6, 1, defaultSet), 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(document->canShiftArea(c.area, c.direction), c.result) << c.name;

    // Rows from 5 on have other columns: rows 0 and 1 move down only as far as row 4, above the table.
    const core::ComPtr<ColumnSet> otherColumns = ColumnSet::create();
    for (int32_t row = 5; row < 10; ++row) document->setColumnSetOfRow(row, otherColumns);
    EXPECT_TRUE(document->canShiftArea(AreaRef::makeRect(0, 0, 1, 3, defaultSet), 1));
}

TEST_F(SheetDocumentAreasTest, TheUsedRectangleCoversTheCellsThatHoldSomething)
{
    core::Rect used;
    EXPECT_EQ(document->getUsedRect(used, AreaRef()), (core::Rect{-1, -1, -1, -1}));
    const auto setText = [&](int32_t row, int32_t column, std::u16string_view text) {
        ContentRecord content;
        content.setText(core::LocalWString(u"#", std::u16string(text)));
        document->setCellContent(row, column, content);
    };
    setText(1, 1, u"   ");  // only spaces: not used
    EXPECT_EQ(document->getUsedRect(used, AreaRef()), (core::Rect{-1, -1, -1, -1}));
    setText(3, 2, u" x ");
    ContentRecord value;
    value.setValue(core::Value(int32_t{5}));
    document->setCellContent(5, 4, value);
    EXPECT_EQ(document->getUsedRect(used, AreaRef()), (core::Rect{2, 3, 4, 5}));
    EXPECT_EQ(document->getUsedRect(used, AreaRef::makeRect(0, 0, 4, 3, defaultSet)), (core::Rect{2, 3, 2, 3}));
    // A border makes a cell used without content.
    CellFormat border;
    border.setProperty(kPropLeftBorder, 1);
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 5);
    cell.owner()->setFormatIndex(static_cast<uint64_t>(document->addFormat(border)));
    EXPECT_EQ(document->getUsedRect(used, AreaRef()), (core::Rect{2, 0, 5, 5}));
}

// A column whose format asks for automatic width counts in every row, also in rows far beyond
// the used ones; such an area is answered without visiting each of its rows.
TEST_F(SheetDocumentAreasTest, AColumnWithAutomaticWidthIsUsedInEveryRowOfTheArea)
{
    CellFormat automatic;
    automatic.setProperty(kPropAutoWidthCalculation, 1);
    document->setColumnFormat(3, defaultSet.get(), automatic);
    core::Rect used;
    EXPECT_EQ(document->getUsedRect(used, AreaRef(2, SheetDocument::kMaxRowIndex, nullptr)),
              (core::Rect{3, 2, 3, SheetDocument::kMaxRowIndex}));
    EXPECT_EQ(document->getUsedRect(used, AreaRef::makeColumns(0, 2, defaultSet)), (core::Rect{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace tabra
