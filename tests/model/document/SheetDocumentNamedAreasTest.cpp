// Named areas of the document: names and row-column addresses, the modes of a name clash, what
// adding a name widens, changing and removing names, the search by area and by position, and
// named areas following rows that change their column sets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/AreaTestSupport.h"
#include "model/DocumentTestSupport.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

class SheetDocumentNamedAreasTest : public testing::Test {
protected:
    void SetUp() override
    {
        defaultSet = document->getDefaultColumnSet();
        resetChanges();
    }

    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    // A new column set given to rows first..last.
    core::ComPtr<ColumnSet> setOfRows(int32_t first, int32_t last)
    {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        for (int32_t row = first; row <= last; ++row) document->setColumnSetOfRow(row, set);
        return set;
    }
    void add(const char16_t* name, const AreaRef& area)
    {
        ASSERT_TRUE(document->addNamedArea(name, NamedAreaRef(area), 0, nullptr));
    }
    std::optional<AreaRef> areaOf(const char16_t* name)
    {
        NamedAreaRef found;
        if (!document->findNamedArea(name, found)) return std::nullopt;
        return found.area;
    }
    std::vector<std::u16string> names()
    {
        std::vector<std::u16string> out;
        for (const auto& [name, ref] : document->getNamedAreas()) out.push_back(name);
        return out;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<ColumnSet> defaultSet;
};

TEST_F(SheetDocumentNamedAreasTest, AddressesGetTheColumnSetsOfTheirRows)
{
    const core::ComPtr<ColumnSet> lower = setOfRows(4, 9);
    struct Case {
        const char16_t* text;
        AreaRef area;
    };
    const Case cases[] = {
        {u"T", [&] {
             AreaRef table;
             table.setOwner(defaultSet);
             return table;
         }()},
        {u"C2:C3", AreaRef::makeColumns(1, 2, defaultSet)},
        {u"R5", AreaRef(4, 4, lower)},
        {u"R9:R2", AreaRef(1, 8, defaultSet)},
        {u"R10:R6", AreaRef(5, 9, lower)},
        {u"R5C1:R6C3", AreaRef::makeRect(4, 0, 5, 2, lower)},
        {u"r7c2", AreaRef::makeRect(6, 1, 6, 1, lower)},
    };
    for (const Case& c : cases) {
        NamedAreaRef parsed;
        ASSERT_TRUE(document->parseAreaAddress(c.text, parsed)) << core::utf16_to_utf8(c.text);
        EXPECT_EQ(parsed.kind, NamedAreaRef::kArea);
        EXPECT_TRUE(AreaRef::equals(parsed.area, c.area)) << core::utf16_to_utf8(c.text);
        EXPECT_EQ(parsed.area.getOwner(), c.area.getOwner()) << core::utf16_to_utf8(c.text);
        NamedAreaRef resolved;
        ASSERT_TRUE(document->resolveAreaName(c.text, resolved));
        EXPECT_EQ(resolved.area.getOwner(), c.area.getOwner());
    }
    // A drawing address parses, but names no cells.
    NamedAreaRef drawing;
    ASSERT_TRUE(document->parseAreaAddress(u"D7 ", drawing));
    EXPECT_EQ(drawing.kind, NamedAreaRef::kDrawing);
    EXPECT_EQ(drawing.id, 7u);
    EXPECT_FALSE(document->resolveAreaName(u"D7", drawing));
    EXPECT_FALSE(document->resolveAreaName(u"T1", drawing));
}

TEST_F(SheetDocumentNamedAreasTest, ANameComesBeforeTheAddressItSpells)
{
    add(u"r2", AreaRef(10, 12, nullptr));
    NamedAreaRef found;
    ASSERT_TRUE(document->resolveAreaName(u"R2", found));
    EXPECT_EQ(found.area.top(), 10);
    // A number beyond the sheet is refused once no name answers, and never read as an open side.
    EXPECT_THROW(document->resolveAreaName(u"R4294967296", found), core::IllegalArgumentException);
    EXPECT_THROW(document->parseAreaAddress(u"R1C1:R2C2147483648", found), core::IllegalArgumentException);
    add(u"R4294967296", AreaRef(3, 3, nullptr));
    ASSERT_TRUE(document->resolveAreaName(u"r4294967296", found));
    EXPECT_EQ(found.area.top(), 3);
}

TEST_F(SheetDocumentNamedAreasTest, TheModeDecidesAClashOfNamesInAnyCase)
{
    add(u"Header", AreaRef(0, 1, nullptr));
    resetChanges();
    std::u16string actual;
    // 3: nothing changes, and nothing is registered.
    EXPECT_FALSE(document->addNamedArea(u"HEADER", NamedAreaRef(AreaRef(5, 5, nullptr)), 3, &actual));
    EXPECT_EQ(areaOf(u"header")->top(), 0);
    EXPECT_TRUE(actual.empty());
    EXPECT_EQ(document->getChangeState(), 1u);
    // 2: the new area goes under a unique name.
    EXPECT_TRUE(document->addNamedArea(u"header", NamedAreaRef(AreaRef(5, 5, nullptr)), 2, &actual));
    EXPECT_EQ(actual, u"header1");
    EXPECT_EQ(areaOf(u"Header")->top(), 0);
    EXPECT_EQ(areaOf(u"header1")->top(), 5);
    // 1: the old area moves to a unique name, the name takes the new one.
    EXPECT_TRUE(document->addNamedArea(u"HEADER", NamedAreaRef(AreaRef(7, 8, nullptr)), 1, &actual));
    EXPECT_EQ(actual, u"Header");
    EXPECT_EQ(areaOf(u"header")->top(), 7);
    EXPECT_EQ(areaOf(u"header2")->top(), 0);
    // 0, and any other mode: the name takes the new area.
    EXPECT_TRUE(document->addNamedArea(u"HeAdEr", NamedAreaRef(AreaRef(9, 9, nullptr)), 0, &actual));
    EXPECT_EQ(areaOf(u"Header")->top(), 9);
    EXPECT_TRUE(document->addNamedArea(u"header", NamedAreaRef(AreaRef(11, 11, nullptr)), 17, nullptr));
    EXPECT_EQ(areaOf(u"Header")->top(), 11);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Header", u"header1", u"HEADER2"}));
}

TEST_F(SheetDocumentNamedAreasTest, AddingANameWidensWhatItNeeds)
{
    const core::ComPtr<ColumnSet> lower = setOfRows(20, 30);
    document->setUsedRowCount(3);
    add(u"rows", AreaRef(12, 8, nullptr));
    EXPECT_EQ(document->getUsedRowCount(), 13);
    add(u"columns", AreaRef::makeColumns(6, 2, lower));
    EXPECT_EQ(defaultSet->getColumnCount(), 7u);
    EXPECT_EQ(lower->getColumnCount(), 0u);
    add(u"block", AreaRef::makeRect(40, 9, 21, 3, lower));
    EXPECT_EQ(lower->getColumnCount(), 10u);
    EXPECT_EQ(document->getUsedRowCount(), 41);
    // Nothing shrinks, and the last column number gives the largest count.
    add(u"small", AreaRef::makeColumns(0, 0, nullptr));
    EXPECT_EQ(defaultSet->getColumnCount(), 7u);
    add(u"far", AreaRef::makeColumns(0, INT32_MAX, nullptr));
    EXPECT_EQ(defaultSet->getColumnCount(), static_cast<uint32_t>(INT32_MAX));
    // Areas are stored with ordered bounds.
    EXPECT_EQ(areaOf(u"rows")->top(), 8);
}

TEST_F(SheetDocumentNamedAreasTest, ChangingKeepsTheKindOfItem)
{
    NamedAreaRef table(AreaRef(2, 3, nullptr));
    table.flag = NamedAreaRef::kEmbeddedTableArea;
    table.id = 4;
    ASSERT_TRUE(document->addNamedArea(u"Table", table, 0, nullptr));
    document->changeNamedArea(u"TABLE", NamedAreaRef(AreaRef::makeRect(5, 1, 3, 2, defaultSet)));
    NamedAreaRef found;
    ASSERT_TRUE(document->findNamedArea(u"table", found));
    EXPECT_EQ(found.flag, NamedAreaRef::kEmbeddedTableArea);
    EXPECT_EQ(found.id, 4u);
    EXPECT_TRUE(AreaRef::equals(found.area, AreaRef::makeRect(3, 1, 5, 2, defaultSet)));
    EXPECT_EQ(found.area.top(), 3);
    // The index follows the new area.
    EXPECT_NE(document->getNamedAreas().findByItem(found), document->getNamedAreas().end());

    // A drawing's name takes the new record as it is.
    NamedAreaRef drawing;
    drawing.kind = NamedAreaRef::kDrawing;
    drawing.id = 7;
    ASSERT_TRUE(document->addNamedArea(u"Picture", drawing, 0, nullptr));
    drawing.id = 8;
    document->changeNamedArea(u"picture", drawing);
    ASSERT_TRUE(document->findNamedArea(u"Picture", found));
    EXPECT_EQ(found.id, 8u);
    // An unknown name changes nothing but the change state.
    resetChanges();
    document->changeNamedArea(u"nothing", drawing);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Picture", u"Table"}));
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentNamedAreasTest, RemovingFindsTheNameInAnyCase)
{
    add(u"Итог", AreaRef(1, 1, nullptr));
    EXPECT_FALSE(document->removeNamedArea(u"other"));
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_TRUE(document->removeNamedArea(u"ИТОГ"));
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(document->getNamedAreas().index().empty());
}

TEST_F(SheetDocumentNamedAreasTest, TheSearchByAreaFiltersFlagsAndPartialAreas)
{
    add(u"inside", AreaRef::makeRect(2, 1, 3, 2, defaultSet));
    add(u"across", AreaRef(4, 9, nullptr));
    add(u"apart", AreaRef(20, 22, nullptr));
    NamedAreaRef table(AreaRef(5, 5, nullptr));
    table.flag = NamedAreaRef::kEmbeddedTableArea;
    ASSERT_TRUE(document->addNamedArea(u"table", table, 0, nullptr));
    const AreaRef rows(0, 5, nullptr);
    const auto tops = [](const NamedAreaRefList& list) {
        std::vector<int32_t> out;
        for (const NamedAreaRef& ref : list) out.push_back(ref.area.normalizedRect().top);
        return out;
    };
    NamedAreaRefList found;
    EXPECT_TRUE(document->findNamedAreasInArea(rows, found, 0, false));
    EXPECT_EQ(tops(found), (std::vector<int32_t>{4, 2, 5}));  // name order: across, inside, table
    found.clear();
    EXPECT_TRUE(document->findNamedAreasInArea(rows, found, 0, true));
    EXPECT_EQ(tops(found), (std::vector<int32_t>{4}));
    found.clear();
    EXPECT_TRUE(document->findNamedAreasInArea(rows, found, 1u << NamedAreaRef::kEmbeddedTableArea, false));
    EXPECT_EQ(tops(found), (std::vector<int32_t>{5}));
    found.clear();
    EXPECT_FALSE(document->findNamedAreasInArea(rows, found, 1u << NamedAreaRef::kBoundRangeArea, false));
    // Entries held before count for the answer.
    found.push_back(table);
    EXPECT_TRUE(document->findNamedAreasInArea(AreaRef(30, 31, nullptr), found, 0, false));
}

TEST_F(SheetDocumentNamedAreasTest, RemovingInRowsTakesWhatLiesWhollyInsideButNoColumns)
{
    add(u"block", AreaRef::makeRect(2, 0, 4, 3, defaultSet));
    add(u"rows", AreaRef(3, 5, nullptr));
    add(u"longer", AreaRef(3, 12, nullptr));
    add(u"columns", AreaRef::makeColumns(0, 1, defaultSet));
    NamedAreaRef drawing;
    drawing.kind = NamedAreaRef::kDrawing;
    ASSERT_TRUE(document->addNamedArea(u"drawing", drawing, 0, nullptr));
    document->removeNamedAreasInArea(AreaRef(1, 6, nullptr));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"columns", u"drawing", u"longer"}));
    // Columns go with columns of their own set, or with the whole table.
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->removeNamedAreasInArea(AreaRef::makeColumns(0, 5, other));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"columns", u"drawing", u"longer"}));
    document->removeNamedAreasInArea(AreaRef::makeColumns(0, 5, defaultSet));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"drawing", u"longer"}));
    AreaRef table;
    table.setOwner(defaultSet);
    document->removeNamedAreasInArea(table);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"drawing"}));
}

TEST_F(SheetDocumentNamedAreasTest, NamedAreasFollowRowsPutOnAnotherColumnSet)
{
    add(u"block", AreaRef::makeRect(2, 0, 9, 3, defaultSet));
    add(u"twin", AreaRef::makeRect(12, 0, 15, 3, defaultSet));
    add(u"short", AreaRef::makeRect(12, 0, 13, 3, defaultSet));
    add(u"rows", AreaRef(4, 6, nullptr));
    add(u"columns", AreaRef::makeColumns(0, 1, defaultSet));
    add(u"orphan columns", AreaRef::makeColumns(0, 1, ColumnSet::create()));

    // Rows 6..20 are put out on another column set.
    const core::ComPtr<ColumnSet> first = setOfRows(6, 20);
    document->rebindNamedAreasToRows(AreaRef(20, 6, nullptr));
    // A rectangle reaching into them is clipped before the first of them.
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"block"), AreaRef::makeRect(2, 0, 5, 3, defaultSet)));
    // Rectangles that lie in them take their set and keep their rows.
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"twin"), AreaRef::makeRect(12, 0, 15, 3, first)));
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"short"), AreaRef::makeRect(12, 0, 13, 3, first)));
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"rows"), AreaRef(4, 6, nullptr)));
    // Columns of a set that no row has any more go; the default set's stay.
    EXPECT_FALSE(areaOf(u"orphan columns"));
    EXPECT_TRUE(areaOf(u"columns"));

    // Rows 14..20 move on: "twin" would be clipped to exactly what "short" names, so it goes.
    setOfRows(14, 20);
    document->rebindNamedAreasToRows(AreaRef(14, 20, nullptr));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"block", u"columns", u"rows", u"short"}));
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"short"), AreaRef::makeRect(12, 0, 13, 3, first)));
}

TEST_F(SheetDocumentNamedAreasTest, ARectangleWhoseRowsKeepItsSetStaysWhateverRowsBeyondItHave)
{
    add(u"block", AreaRef::makeRect(2, 0, 5, 3, defaultSet));
    // Rows 0..5 take a new set; the rows said to have changed reach further, where the default
    // set stays. The rectangle's own rows all have its new set: it is neither clipped nor lost.
    const core::ComPtr<ColumnSet> set = setOfRows(0, 5);
    document->rebindNamedAreasToRows(AreaRef(0, 10, nullptr));
    ASSERT_TRUE(areaOf(u"block"));
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"block"), AreaRef::makeRect(2, 0, 5, 3, set)));
    // Other areas than rows change nothing.
    document->rebindNamedAreasToRows(AreaRef::makeColumns(0, 10, defaultSet));
    EXPECT_TRUE(AreaRef::equals(*areaOf(u"block"), AreaRef::makeRect(2, 0, 5, 3, set)));
}

TEST_F(SheetDocumentNamedAreasTest, ThePositionSearchGoesLevelByLevel)
{
    const core::ComPtr<ColumnSet> other = setOfRows(3, 3);
    add(u"outer", AreaRef(0, 9, nullptr));
    add(u"inner", AreaRef(2, 3, nullptr));
    add(u"next", AreaRef(12, 15, nullptr));
    add(u"block", AreaRef::makeRect(0, 0, 20, 20, defaultSet));
    add(u"all columns", AreaRef::makeColumns(0, 5, other));
    add(u"two columns", AreaRef::makeColumns(1, 2, other));
    struct Case {
        int32_t axis, index, maxLevel;
        ColumnSet* set;
        std::optional<int32_t> first;  // the found area's smaller end
        uint32_t level;
    };
    const Case cases[] = {
        {0, 2, 0, nullptr, 0, 0}, {0, 2, 1, nullptr, 0, 0}, {0, 13, 0, nullptr, 12, 0},
        {0, 10, 5, nullptr, std::nullopt, 0}, {0, 2, -1, nullptr, std::nullopt, 0},
        {1, 1, 0, other.get(), 0, 0}, {1, 6, 3, other.get(), std::nullopt, 0},
        {1, 1, 0, defaultSet.get(), std::nullopt, 0}, {1, 1, 0, nullptr, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        NamedAreaRef found;
        const bool hit = document->findNamedAreaAtIndex(c.axis, c.index, c.maxLevel, c.set, found);
        ASSERT_EQ(hit, c.first.has_value()) << c.axis << " " << c.index << " " << c.maxLevel;
        if (hit) {
            EXPECT_EQ(found.area.minIndex(), *c.first);
            EXPECT_EQ(found.level, c.level);
        }
    }
    // Only the levels up to the given one are searched, in list order.
    document->removeNamedArea(u"outer");
    NamedAreaRef found;
    ASSERT_TRUE(document->findNamedAreaAtIndex(0, 2, 0, nullptr, found));
    EXPECT_EQ(found.area.minIndex(), 2);
}

TEST_F(SheetDocumentNamedAreasTest, AReferenceIsBoundToTheSetOfTheSameIdentifier)
{
    const core::ComPtr<ColumnSet> mine = setOfRows(1, 1);
    mine->newUuid();
    core::ComPtr<ColumnSet> foreign = ColumnSet::create();
    foreign->setUuid(mine->getUuid());
    NamedAreaRef entry(AreaRef::makeRect(3, 4, 1, 2, foreign));
    document->resolveAreaReference(entry);
    EXPECT_EQ(entry.area.getOwner(), AreaOwner(mine));
    EXPECT_EQ(entry.area.top(), 1);
    NamedAreaRef unknown(AreaRef::makeColumns(1, 2, ColumnSet::create()));
    document->resolveAreaReference(unknown);
    EXPECT_EQ(unknown.area.getOwner(), AreaOwner(defaultSet));
}

}  // namespace
}  // namespace tabra
