// Embedded tables carried by template output and by copies of areas: each placed table of the
// source whose area the output or copy takes is copied, moved with its area and added to the
// other document; a table that refuses copying stays behind with its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DocumentTestSupport.h"
#include "model/EmbeddedTableFakes.h"
#include "model/area/PutAreaOptions.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

using test::FakeTableContent;
using test::fakeOf;

// Source holds a single table, "Prices", placed at row 1, column 2, and target starts empty. The
// tests move areas from one to the other and then compare where placedTables finds the copies.
class EmbeddedTableOutputTest : public testing::Test {
protected:
    EmbeddedTableOutputTest()
    {
        // makeRect takes row before column, while core::Rect puts the column first. The cell given
        // here as 1, 2 therefore shows up as {2, 1, 2, 1} in the checks.
        table = source->createEmbeddedTable(FakeTableContent::kClassId,
                                            AreaRef::makeRect(1, 2, 1, 2, source->getDefaultColumnSet()));
        table->setName(u"Prices");
        fakeOf(table.get()).contentObject()->text = u"price list";
    }

    static AreaRef rows(const core::ComPtr<ITabraDocument>& in, int32_t first, int32_t last)
    {
        return AreaRef(first, last, in->getDefaultColumnSet());
    }
    // An area that has an owner but no rows or columns given stands for the whole document.
    static AreaRef whole(const core::ComPtr<ITabraDocument>& in)
    {
        AreaRef area;
        area.setOwner(in->getDefaultColumnSet());
        return area;
    }
    void put(const AreaRef& area, int32_t atRow, int32_t mode = 0)
    {
        // The point holds the column first, so output starts in column 0 of atRow. A whole
        // document is put without a position, and atRow then has no effect.
        const core::Point position{0, atRow};
        target->putAreaFromDocument(source.get(), area, area.kind() == AreaKind::Table ? nullptr : &position,
                                    PutAreaOptions{}, true, mode, false, nullptr);
    }
    // The placed tables of the document with the cells they are placed at.
    struct Placed {
        core::ComPtr<EmbeddedTable> table;
        NamedAreaRef entry;
    };
    // Joins the document's tables to its named areas by area name. A table without an entry is
    // passed over, so the size of the result is the number of placed tables, in the order in which
    // the document lists them.
    static std::vector<Placed> placedTables(const core::ComPtr<ITabraDocument>& in)
    {
        std::vector<Placed> out;
        for (const core::ComPtr<EmbeddedTable>& each : in->getEmbeddedTables()) {
            NamedAreaRef entry;
            if (in->findNamedArea(each->getAreaName(), entry)) out.push_back({each, entry});
        }
        return out;
    }

    // Declared before the documents so that it is constructed first and destroyed last. The table
    // is created in the constructor body, when both documents exist.
    test::EmbeddedTableProcess process;
    core::ComPtr<ITabraDocument> source = test::newDocument();
    core::ComPtr<ITabraDocument> target = test::newDocument();
    core::ComPtr<EmbeddedTable> table;
};

TEST_F(EmbeddedTableOutputTest, OutputOfRowsCarriesACopyOfTheTableMovedWithTheRows)
{
    put(rows(source, 0, 2), 10);
    const std::vector<Placed> placed = placedTables(target);
    ASSERT_EQ(placed.size(), 1u);
    EmbeddedTable& copy = *placed[0].table;
    // The copy is a separate object with a separate content object, yet with the same name and
    // text, and it is attached to the target.
    EXPECT_NE(&copy, table.get());
    EXPECT_EQ(copy.getName(), u"Prices");
    EXPECT_EQ(fakeOf(&copy).contentObject()->text, u"price list");
    EXPECT_NE(fakeOf(&copy).contentObject(), fakeOf(table.get()).contentObject());
    EXPECT_EQ(fakeOf(&copy).document, target.get());
    EXPECT_EQ(placed[0].entry.flag, NamedAreaRef::kEmbeddedTableArea);
    // The target had no table before, so the copy gets id 1.
    EXPECT_EQ(placed[0].entry.id, 1u);
    // The rows went from 0 to 10, so the table moves from row 1 to row 11 and stays in column 2.
    EXPECT_EQ(placed[0].entry.area.normalizedRect(), (core::Rect{2, 11, 2, 11}));
    // The entry must belong to a column set of the target. The owner is held as a plain IUnknown,
    // hence the cast before the pointers are compared.
    EXPECT_EQ(placed[0].entry.area.getOwner().get(), static_cast<IUnknown*>(target->getDefaultColumnSet().get()));
    // The source keeps its own table where it was.
    ASSERT_EQ(placedTables(source).size(), 1u);
    EXPECT_EQ(placedTables(source)[0].entry.area.normalizedRect(), (core::Rect{2, 1, 2, 1}));
}

TEST_F(EmbeddedTableOutputTest, EveryOutputAddsATableUnderNamesOfItsOwn)
{
    put(rows(source, 0, 2), 0);
    // The second output starts right below the first, which filled rows 0 to 2, and puts its table
    // on row 3 + 1 = 4.
    put(rows(source, 0, 2), 3);
    const std::vector<Placed> placed = placedTables(target);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].table->getName(), u"Prices");
    EXPECT_EQ(placed[1].table->getName(), u"Prices1");
    // Area names must differ as well, since a table finds its place through its area name; with a
    // shared name both would lead to one entry.
    EXPECT_NE(placed[0].table->getAreaName(), placed[1].table->getAreaName());
    EXPECT_EQ(placed[1].entry.area.normalizedRect(), (core::Rect{2, 4, 2, 4}));
}

TEST_F(EmbeddedTableOutputTest, ATableOnARowWithAColumnSetOfItsOwnFollowsTheRowsNewSet)
{
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    own->setColumnCount(5);
    // Row 1, where the table sits, leaves the default set while the rows around it stay in it.
    source->setColumnSetOfRow(1, own);
    put(rows(source, 0, 2), 6);
    const std::vector<Placed> placed = placedTables(target);
    ASSERT_EQ(placed.size(), 1u);
    // Source row 1 lands on row 6 + 1 = 7. That row must have received a set other than the
    // target's default, and the table's entry must be owned by this same set.
    const core::ComPtr<ColumnSet> rowSet = target->getColumnSetOfRow(7);
    EXPECT_NE(rowSet.get(), target->getDefaultColumnSet().get());
    EXPECT_EQ(placed[0].entry.area.getOwner().get(), static_cast<IUnknown*>(rowSet.get()));
}

TEST_F(EmbeddedTableOutputTest, WholeDocumentOutputReplacesTheTargetsPlacedTables)
{
    // The target's own table takes id 1 before the output. The reference held here keeps the
    // object alive so that it can be asked about afterwards.
    const core::ComPtr<EmbeddedTable> own =
        target->createEmbeddedTable(FakeTableContent::kClassId, AreaRef::makeRect(0, 0, 0, 0, target->getDefaultColumnSet()));
    put(whole(source), 0);
    EXPECT_FALSE(target->isEmbeddedTablePlaced(own.get()));
    const std::vector<Placed> placed = placedTables(target);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].table->getName(), u"Prices");
    // Output of the whole document shifts nothing, so the table stays on row 1, column 2.
    EXPECT_EQ(placed[0].entry.area.normalizedRect(), (core::Rect{2, 1, 2, 1}));
    // The id of the replaced table is not given out again.
    EXPECT_EQ(placed[0].entry.id, 2u);
}

TEST_F(EmbeddedTableOutputTest, ATableThatRefusesCopyingStaysBehindWithItsName)
{
    fakeOf(table.get()).contentObject()->copyable = false;
    put(rows(source, 0, 2), 0);
    EXPECT_TRUE(target->getEmbeddedTables().empty());
    // The named area must stay behind too, or the target would have an entry that leads to no
    // table.
    EXPECT_TRUE(target->getNamedAreas().empty());
    // The refusal has to hold for direct copies as well, both when the target fetches the area and
    // when the source hands it over.
    target->copyAreaFromDocument(source.get(), rows(target, 4, 6), PutAreaOptions{});
    source->copyAreaToDocument(target.get(), AreaRef::makeRect(0, 0, 3, 3, source->getDefaultColumnSet()));
    EXPECT_TRUE(target->getEmbeddedTables().empty());
    EXPECT_TRUE(target->getNamedAreas().empty());
}

TEST_F(EmbeddedTableOutputTest, AnUnplacedTableIsNotCarried)
{
    // Takes the table out of the source by its content object. The fixture still holds a reference
    // to it, so it exists without being placed.
    source->removeEmbeddedTable(fakeOf(table.get()).content.get());
    put(rows(source, 0, 2), 0);
    EXPECT_TRUE(target->getEmbeddedTables().empty());
}

TEST_F(EmbeddedTableOutputTest, ACopiedAreaTakesTheTablesInsideItMovedToTheTargetsOrigin)
{
    struct Case {
        const char* what;
        AreaRef area;
        bool carried;
        core::Rect at;
    };
    const core::ComPtr<ColumnSet> set = source->getDefaultColumnSet();
    AreaRef whole;
    whole.setOwner(set);
    // The table moves by the origin of the area. A rectangle from row 1, column 1 puts it at row
    // 0, column 1; whole rows from row 1 move it up by one and keep column 2. The last rectangle
    // covers columns 3 and 4 and misses it.
    const Case cases[] = {
        {"rectangle around it", AreaRef::makeRect(1, 1, 3, 4, set), true, {1, 0, 1, 0}},
        {"rows around it", AreaRef(1, 2, set), true, {2, 0, 2, 0}},
        {"the whole document", whole, true, {2, 1, 2, 1}},
        {"rectangle beside it", AreaRef::makeRect(0, 3, 3, 4, set), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case, as a second copy into the same document would be renamed and
        // would add to the count.
        const core::ComPtr<ITabraDocument> copyTarget = test::newDocument();
        source->copyAreaToDocument(copyTarget.get(), c.area);
        const std::vector<Placed> placed = placedTables(copyTarget);
        // Stops here on a wrong count, so that placed[0] below is not read from an empty list.
        ASSERT_EQ(placed.size(), c.carried ? 1u : 0u);
        if (!c.carried) continue;
        EXPECT_NE(placed[0].table.get(), table.get());
        EXPECT_EQ(placed[0].table->getName(), u"Prices");
        EXPECT_EQ(fakeOf(placed[0].table.get()).contentObject()->text, u"price list");
        EXPECT_EQ(placed[0].entry.area.normalizedRect(), c.at);
        EXPECT_EQ(placed[0].entry.area.getOwner().get(), static_cast<IUnknown*>(copyTarget->getDefaultColumnSet().get()));
    }
}

TEST_F(EmbeddedTableOutputTest, AnEntryNamingATableTheDocumentLacksIsLeftOut)
{
    // The stray entry lies inside the copied area, so its position is no reason to leave it out;
    // the missing table is.
    NamedAreaRef stray(AreaRef::makeRect(0, 0, 0, 0, source->getDefaultColumnSet()));
    stray.flag = NamedAreaRef::kEmbeddedTableArea;
    stray.id = 9;
    source->getNamedAreas().set(u"Stray", stray, NamePolicy::Replace, nullptr);
    source->copyAreaToDocument(target.get(), AreaRef::makeRect(0, 0, 3, 3, source->getDefaultColumnSet()));
    EXPECT_EQ(target->getNamedAreas().find(u"Stray"), target->getNamedAreas().end());
    // The entry without a table does not keep the real one from being copied.
    EXPECT_EQ(placedTables(target).size(), 1u);
}

}  // namespace
}  // namespace tabra
