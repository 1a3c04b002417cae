// Embedded tables of the document: made and placed at a cell, added from outside, numbered,
// found, named uniquely among the placed tables, renamed, copied and unplaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/EmbeddedTableFakes.h"
#include "model/RecordingAttachedView.h"
#include "model/common/TabraException.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeLog.h"

namespace tabra {
namespace {

using test::FakeTable;
using test::FakeTableContent;
using test::fakeOf;

// The undo steps of the tests: they keep the embedded-table kinds recorded, and can refuse them.
class TableRecordingLog : public ChangeLog {
public:
    // The log is made through a class registration and reaches the tests as an IChangeLog, so what
    // it records is kept in static members that a test can read without holding the object.
    static inline std::vector<int32_t> kinds;
    static inline bool refuse = false;
    // The refusal comes before the push, so a refused kind leaves no entry in kinds.
    void recordKind53(int32_t kind, EmbeddedTable*) override
    {
        if (refuse) throw TabraException(TabraException::kFailure, u"refused");
        kinds.push_back(kind);
    }
};

// The fixture registers the recording log and the fake table content, makes a document, and offers
// two ways to get a table into it: create lets the document make the table, while loose and add
// make one outside and hand it over. placementOf then reads back the named area that ties a table
// to its cell.
class SheetDocumentEmbeddedTablesTest : public testing::Test {
protected:
    SheetDocumentEmbeddedTablesTest()
    {
        // Statics outlive a test, so both are set back here; otherwise the kinds of one test, or a
        // refusal left switched on, would reach the next test in the same process.
        TableRecordingLog::kinds.clear();
        TableRecordingLog::refuse = false;
        // The members are initialized before this body runs, so document already exists; the
        // registered class serves the undo steps begun later.
        tables.process().registerClass({.clsid = kChangeLogClassId, .creator = core::creator_plain_only<TableRecordingLog>});
    }

    // The fixture's document was made before the view class was registered, so a second document
    // replaces it. Call this first in a test, because tables placed before it belong to the
    // replaced document.
    void withView()
    {
        tables.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                        .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                        .categories = {kDocumentExtensionCategory}});
        document = test::newDocument();
    }
    // Called after the set-up of a test, so that a later getChangeState tells of the calls under
    // test alone.
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    // Asks the document for a table with fake content; the result is null when the document could
    // not make the content.
    core::ComPtr<EmbeddedTable> create(const AreaRef& area) { return document->createEmbeddedTable(FakeTableContent::kClassId, area); }
    // A rectangle of a single cell. makeRect takes row before column for both corners, while the
    // core::Rect values compared in the tests have the column first.
    AreaRef cell(int32_t row, int32_t column) { return AreaRef::makeRect(row, column, row, column, document->getDefaultColumnSet()); }
    // A table made outside the document, named name, with an area name of its own.
    core::ComPtr<EmbeddedTable> loose(const std::u16string& name, const std::u16string& areaName)
    {
        // held takes the table before anything is called on it, so the table has an owner during
        // the set-up and is handed out by the same pointer.
        auto* table = new core::Object<FakeTable>();
        core::ComPtr<EmbeddedTable> held(static_cast<EmbeddedTable*>(table));
        auto* content = new core::Object<FakeTableContent>();
        // The null argument leaves the table without a document; the test of added tables checks
        // that addEmbeddedTable supplies one.
        table->initialize(nullptr, static_cast<test::ITableContent*>(content));
        table->name = name;
        table->areaName = areaName;
        return held;
    }
    // Places the table in column 0 of the given row. Left at the default, several tables may share
    // cell (0,0).
    void add(const core::ComPtr<EmbeddedTable>& table, int32_t row = 0)
    {
        document->addEmbeddedTable(NamedAreaRef(cell(row, 0)), table.get());
    }
    // Finds the placement by the table's area name. If there is none, the expectation fails but
    // the test goes on with a default entry.
    NamedAreaRef placementOf(EmbeddedTable& table)
    {
        NamedAreaRef entry;
        EXPECT_TRUE(document->findNamedArea(table.getAreaName(), entry));
        return entry;
    }

    // Declared before document, so the process set-up exists when newDocument runs and is torn
    // down after the document is released.
    test::EmbeddedTableProcess tables;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

// Whatever kind of area is given, the placement shrinks to one cell: the smallest row and column,
// with 0 for a direction the area leaves open.
TEST_F(SheetDocumentEmbeddedTablesTest, ATableIsPlacedAtTheTopLeftCellOfTheArea)
{
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    struct Case {
        AreaRef area;
        int32_t column;
        int32_t row;
    };
    // The corners are given in reverse on purpose. Rows 5 to 3 start at row 3 and leave the column
    // at 0; columns 4 to 2 start at column 2 and leave the row at 0; the rectangle from row 6,
    // column 5 to row 2, column 1 gives column 1, row 2. An empty area gives cell (0,0).
    const Case cases[] = {
        {AreaRef(), 0, 0},
        {AreaRef(5, 3, set), 0, 3},
        {AreaRef::makeColumns(4, 2, set), 2, 0},
        {AreaRef::makeRect(6, 5, 2, 1, set), 1, 2},
    };
    // Tables are numbered from 1 in the order they are made, so this counter predicts both the id
    // in the placement and the argument of getEmbeddedTable.
    uint64_t number = 0;
    for (const Case& c : cases) {
        const core::ComPtr<EmbeddedTable> table = create(c.area);
        ASSERT_TRUE(table);
        ++number;
        const NamedAreaRef entry = placementOf(*table);
        EXPECT_EQ(entry.kind, NamedAreaRef::kArea);
        EXPECT_EQ(entry.flag, NamedAreaRef::kEmbeddedTableArea);
        EXPECT_EQ(entry.id, number);
        EXPECT_EQ(entry.area.kind(), AreaKind::Rectangle);
        EXPECT_EQ(entry.area.normalizedRect(), (core::Rect{c.column, c.row, c.column, c.row})) << "table " << number;
        EXPECT_EQ(document->getEmbeddedTable(number), table);
    }
    EXPECT_EQ(document->getEmbeddedTables().size(), 4u);
    // Numbers run from 1 to 4 here; 0 and the number after the last one answer null instead of
    // raising.
    EXPECT_FALSE(document->getEmbeddedTable(0));
    EXPECT_FALSE(document->getEmbeddedTable(5));
}

// Checks what createEmbeddedTable sets up besides the position: the link to the document, the
// content and its notice, a generated area name, and the column set of the placement.
TEST_F(SheetDocumentEmbeddedTablesTest, ANewTableHasItsContentAFreshAreaNameAndItsPlaceInTheRowsColumnSet)
{
    // Row 3 gets a column set of its own, while the area below is built with the default set. The
    // placement must carry the set of the row it starts in, not the one handed in.
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    document->setColumnSetOfRow(3, own);
    resetChanges();
    const core::ComPtr<EmbeddedTable> a = create(AreaRef(3, 4, document->getDefaultColumnSet()));
    const core::ComPtr<EmbeddedTable> b = create(cell(0, 0));
    // Two tables were made since the reset, yet the state is 1: it does not count the changes one
    // by one.
    EXPECT_EQ(document->getChangeState(), 1u);
    FakeTable& table = fakeOf(a.get());
    EXPECT_EQ(table.document, document.get());
    ASSERT_TRUE(table.contentObject());
    // A table the document makes gives its content a single notice of true; one added from outside
    // gives false, as the test of added tables shows.
    EXPECT_EQ(table.contentObject()->notices, std::vector<bool>{true});
    EXPECT_EQ(a->getAreaName().find(u'-'), std::u16string::npos);
    EXPECT_NE(a->getAreaName(), b->getAreaName());
    // The owner of the placed area is compared as IUnknown, the form in which getOwner hands it
    // out.
    EXPECT_EQ(placementOf(*a).area.getOwner().get(), static_cast<IUnknown*>(own.get()));
    EXPECT_TRUE(document->isEmbeddedTablePlaced(a.get()));
}

TEST_F(SheetDocumentEmbeddedTablesTest, AContentClassThatCannotBeMadeGivesNoTableAndOnlyMovesTheChangeState)
{
    resetChanges();
    // Nothing in this fixture registers a class under this id, so no content can be made. The
    // failure shows as a null table, not as an exception.
    EXPECT_FALSE(document->createEmbeddedTable(core::guid("{9D1E2F3A-4B5C-4D6E-8F70-8192A3B4C5D6}"), cell(0, 0)));
    EXPECT_TRUE(document->getEmbeddedTables().empty());
    EXPECT_TRUE(document->getNamedAreas().empty());
    // The change state moves although no table and no named area were stored.
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentEmbeddedTablesTest, AnAreaOutsideTheSheetIsRefusedBeforeAnyChange)
{
    // Row -3 lies outside the sheet. The exception must come before a table is numbered or an area
    // name is entered, or the two lists below would not be empty.
    EXPECT_THROW(create(AreaRef::makeRect(-3, 0, -3, 0, document->getDefaultColumnSet())), core::IllegalArgumentException);
    EXPECT_TRUE(document->getEmbeddedTables().empty());
    EXPECT_TRUE(document->getNamedAreas().empty());
}

TEST_F(SheetDocumentEmbeddedTablesTest, TheViewIsToldOfTablesInsertedAndAdded)
{
    withView();
    // last points at the view made along with the document in withView, so it may be read only
    // after that call.
    test::RecordingAttachedView& view = *test::RecordingAttachedView::last;
    // Drops what the view was told while the document was being made.
    view.calls.clear();
    const core::ComPtr<EmbeddedTable> inserted = document->insertEmbeddedTable(FakeTableContent::kClassId, cell(1, 1));
    ASSERT_TRUE(inserted);
    add(loose(u"Loose", u"LooseArea"));
    // Inserting tells the view twice, before and after the table is in; adding a finished table
    // tells it once, afterwards.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"embeddedTableInserting", "embeddedTableAdded", "embeddedTableAdded"}));
    // An assertion, because the next check indexes into the list.
    ASSERT_EQ(view.addedTables.size(), 2u);
    // Each table is given as its identity.
    EXPECT_EQ(view.addedTables[0].get(), static_cast<IUnknown*>(core::query<IEmbeddedTableIdentity>(inserted).get()));
}

TEST_F(SheetDocumentEmbeddedTablesTest, AnAddedTableIsNumberedOwnedAndPlacedUnderAFreeAreaName)
{
    // An ordinary named area takes the table's area name first, so the add has to find another
    // one.
    document->addNamedArea(u"Taken", NamedAreaRef(cell(9, 9)), 0, nullptr);
    const core::ComPtr<EmbeddedTable> table = loose(u"Table", u"Taken");
    // This table takes number 1, which makes 2 the number expected for the added one.
    create(cell(0, 0));
    NamedAreaRef entry(cell(4, 2));
    // An id the caller leaves in the entry must not survive; the document writes the table's own
    // number over it, so 77 becomes 2.
    entry.id = 77;
    document->addEmbeddedTable(entry, table.get());
    EXPECT_EQ(document->getEmbeddedTable(2), table);
    EXPECT_NE(table->getAreaName(), u"Taken");
    const NamedAreaRef placed = placementOf(*table);
    EXPECT_EQ(placed.flag, NamedAreaRef::kEmbeddedTableArea);
    EXPECT_EQ(placed.id, 2u);
    // Row 4, column 2 was asked for; the Rect has the column first, hence 2, 4, 2, 4.
    EXPECT_EQ(placed.area.normalizedRect(), (core::Rect{2, 4, 2, 4}));
    EXPECT_EQ(fakeOf(table.get()).document, document.get());
    EXPECT_EQ(fakeOf(table.get()).contentObject()->notices, std::vector<bool>{false});
    // The named area that had the name keeps it.
    NamedAreaRef other;
    ASSERT_TRUE(document->findNamedArea(u"Taken", other));
    EXPECT_EQ(other.flag, NamedAreaRef::kOrdinaryArea);
}

// On a clash, the added table loses its trailing digits and gets the first free number instead.
// Names are compared without regard to case, and only against tables that are placed.
TEST_F(SheetDocumentEmbeddedTablesTest, AnAddedTableTakesAFreeNameOnlyWhenAPlacedTableHasItsName)
{
    struct Case {
        std::vector<std::u16string> placed;
        std::u16string unplaced;
        std::u16string added;
        std::u16string expected;
    };
    // Table3 against Table3 falls back to the base Table, and 1 is free. Lower-case table3 also
    // clashes with Table3, finds 1 taken and becomes table2, keeping its own spelling. With 1 to 3
    // taken the result is Table4. Table7 clashes with nothing and stays. An unplaced Table3 does
    // not block the name. The name 7 has an empty base, so its free name is just 1.
    const Case cases[] = {
        {{u"Table3"}, u"", u"Table3", u"Table1"},
        {{u"Table3", u"Table1"}, u"", u"table3", u"table2"},
        {{u"Table1", u"Table2", u"Table3"}, u"", u"Table3", u"Table4"},
        {{u"Table3"}, u"", u"Table7", u"Table7"},
        {{u"Other"}, u"Table3", u"Table3", u"Table3"},
        {{u"7"}, u"", u"7", u"1"},
    };
    for (const Case& c : cases) {
        // A new document per case, so that names placed for one case cannot clash in the next.
        document = test::newDocument();
        int32_t row = 0;
        for (const std::u16string& name : c.placed) add(loose(name, u"area" + name), row++);
        if (!c.unplaced.empty()) {
            const core::ComPtr<EmbeddedTable> gone = loose(c.unplaced, u"gone");
            add(gone, row++);
            // Removal goes by the content object, not by the table. The table keeps its name but
            // is no longer placed, so the name is free.
            document->removeEmbeddedTable(fakeOf(gone.get()).content.get());
        }
        const core::ComPtr<EmbeddedTable> added = loose(c.added, u"added");
        add(added, row);
        EXPECT_EQ(added->getName(), c.expected) << core::utf16_to_utf8(c.added);
    }
}

TEST_F(SheetDocumentEmbeddedTablesTest, AUniqueNameIsTheBaseFollowedByTheFirstFreeNumber)
{
    const core::ComPtr<EmbeddedTable> table = create(cell(0, 0));
    resetChanges();
    // The table has no say in the name: the base is given, and numbering starts at 1 even though
    // nothing clashes.
    document->assignUniqueEmbeddedTableName(table.get(), u"Table");
    EXPECT_EQ(table->getName(), u"Table1");
    EXPECT_EQ(document->getChangeState(), 1u);

    const core::ComPtr<EmbeddedTable> second = create(cell(1, 0));
    const core::ComPtr<EmbeddedTable> unplaced = create(cell(2, 0));
    // TABLE2 would clash with table2 if its table were still placed; the removal on the next line
    // is what leaves the number 2 free.
    unplaced->setName(u"TABLE2");
    document->removeEmbeddedTable(fakeOf(unplaced.get()).content.get());
    document->assignUniqueEmbeddedTableName(second.get(), u"table");
    // Number 1 is taken, since Table1 matches table1 without regard to case, and the result keeps
    // the spelling of the base given.
    EXPECT_EQ(second->getName(), u"table2");
    // The base alone is never taken, even when it is free.
    document->assignUniqueEmbeddedTableName(table.get(), u"Free");
    EXPECT_EQ(table->getName(), u"Free1");
}

TEST_F(SheetDocumentEmbeddedTablesTest, RenamingTakesValidNamesThatNoOtherPlacedTableHas)
{
    const core::ComPtr<EmbeddedTable> a = create(cell(0, 0));
    const core::ComPtr<EmbeddedTable> b = create(cell(1, 0));
    const core::ComPtr<EmbeddedTable> c = create(cell(2, 0));
    // After this set-up b holds Sales and is placed, while c holds Archive but is about to be
    // unplaced, so just one of the two names can block a rename.
    ASSERT_TRUE(document->renameEmbeddedTable(b.get(), u"Sales"));
    ASSERT_TRUE(document->renameEmbeddedTable(c.get(), u"Archive"));
    document->removeEmbeddedTable(fakeOf(c.get()).content.get());
    resetChanges();
    struct Case {
        std::u16string name;
        bool renamed;
    };
    // An empty name, a leading digit and a space are invalid. SALES differs from the placed Sales
    // in case alone and is refused. Archive belongs to an unplaced table and is free. The last
    // name shows that a leading underscore, letters beyond ASCII and a later digit are accepted.
    const Case cases[] = {{u"", false}, {u"1st", false}, {u"two words", false}, {u"SALES", false},
                          {u"Archive", true}, {u"_Итоги2", true}};
    for (const Case& c2 : cases) {
        // Read anew in each round, because a successful rename changes what the next refusal must
        // leave in place.
        const std::u16string before = a->getName();
        EXPECT_EQ(document->renameEmbeddedTable(a.get(), c2.name), c2.renamed) << core::utf16_to_utf8(c2.name);
        EXPECT_EQ(a->getName(), c2.renamed ? c2.name : before);
    }
    EXPECT_EQ(document->getChangeState(), 1u);
    // A table does not clash with itself, so b may change the case of its own name.
    EXPECT_TRUE(document->renameEmbeddedTable(b.get(), u"sales"));
}

// Unplacing takes away the named area but leaves the table in the document's list, so its number
// and area name still lead to it.
TEST_F(SheetDocumentEmbeddedTablesTest, RemovingUnplacesTheTableAndKeepsItsNumber)
{
    const core::ComPtr<EmbeddedTable> a = create(cell(0, 0));
    const core::ComPtr<EmbeddedTable> b = create(cell(1, 0));
    document->addNamedArea(u"Plain", NamedAreaRef(cell(5, 5)), 0, nullptr);
    document->removeEmbeddedTable(fakeOf(a.get()).content.get());
    EXPECT_FALSE(document->isEmbeddedTablePlaced(a.get()));
    EXPECT_TRUE(document->isEmbeddedTablePlaced(b.get()));
    EXPECT_EQ(document->getEmbeddedTable(1), a);
    EXPECT_EQ(document->findEmbeddedTable(a->getAreaName()), 1u);

    // Removing by a content no table holds, or again, changes nothing but the change state.
    resetChanges();
    // A content object that was never given to a table, so no table can match it.
    const core::ComPtr<IUnknown> stranger(static_cast<test::ITableContent*>(new core::Object<FakeTableContent>()));
    document->removeEmbeddedTable(stranger.get());
    document->removeEmbeddedTable(fakeOf(a.get()).content.get());
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_TRUE(document->isEmbeddedTablePlaced(b.get()));

    // a is already unplaced, so b is the one table this still affects.
    document->removeAllEmbeddedTables();
    EXPECT_FALSE(document->isEmbeddedTablePlaced(b.get()));
    EXPECT_EQ(document->getEmbeddedTables().size(), 2u);
    NamedAreaRef plain;
    EXPECT_TRUE(document->findNamedArea(u"Plain", plain));
    // Plain is the one area left: the placements of both tables are gone, and an ordinary named
    // area is not touched.
    EXPECT_EQ(document->getNamedAreas().size(), 1u);
}

TEST_F(SheetDocumentEmbeddedTablesTest, FindingComparesTheAreaNameExactly)
{
    const core::ComPtr<EmbeddedTable> a = create(cell(0, 0));
    // The table's name and its area name differ, which shows below that the search looks at the
    // area name.
    add(loose(u"Loose", u"Report"));
    EXPECT_EQ(document->findEmbeddedTable(a->getAreaName()), 1u);
    EXPECT_EQ(document->findEmbeddedTable(u"Report"), 2u);
    // Since numbers start at 1, the result 0 can stand for not found. A different case, a mere
    // prefix and the table's own name all fail.
    EXPECT_EQ(document->findEmbeddedTable(u"report"), 0u);
    EXPECT_EQ(document->findEmbeddedTable(u"Repor"), 0u);
    EXPECT_EQ(document->findEmbeddedTable(u"Loose"), 0u);
}

TEST_F(SheetDocumentEmbeddedTablesTest, ACopyIsAnIndependentTableOutsideTheDocument)
{
    const core::ComPtr<EmbeddedTable> source = create(cell(2, 3));
    source->setName(u"Prices");
    // Gives the content something to recognize, so that the copy can be seen to carry it over into
    // a content object of its own.
    fakeOf(source.get()).contentObject()->text = u"rows of prices";
    core::ComPtr<EmbeddedTable> copy;
    ASSERT_TRUE(document->copyEmbeddedTable(source.get(), copy));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->getName(), u"Prices");
    // The copy shares the source's area name. That is no clash as long as it stays outside the
    // document; adding a table picks another area name when its own is taken.
    EXPECT_EQ(copy->getAreaName(), source->getAreaName());
    FakeTable& copied = fakeOf(copy.get());
    ASSERT_TRUE(copied.contentObject());
    EXPECT_NE(copied.contentObject(), fakeOf(source.get()).contentObject());
    EXPECT_EQ(copied.contentObject()->text, u"rows of prices");
    EXPECT_EQ(document->getEmbeddedTables().size(), 1u);

    // A table that refuses to be copied leaves the output as it was.
    fakeOf(source.get()).contentObject()->copyable = false;
    // Starts out holding the earlier copy, so that a failed call that cleared or replaced the
    // output would be noticed.
    core::ComPtr<EmbeddedTable> kept = copy;
    EXPECT_FALSE(document->copyEmbeddedTable(source.get(), kept));
    EXPECT_EQ(kept, copy);
    // A null source answers false here, unlike the operations that raise on a null table.
    EXPECT_FALSE(document->copyEmbeddedTable(nullptr, kept));
}

TEST_F(SheetDocumentEmbeddedTablesTest, AnActiveUndoStepRecordsPlacementsAndRemovals)
{
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    // The step must be begun before the tables are touched for the placements to be recorded in
    // it.
    step->begin(1, nullptr);
    const core::ComPtr<EmbeddedTable> a = create(cell(0, 0));
    add(loose(u"Loose", u"LooseArea"));
    document->removeEmbeddedTable(fakeOf(a.get()).content.get());
    // The first table is already unplaced, so this records a single removal, for the loose one.
    // That makes four kinds in all: two placements and two removals.
    document->removeAllEmbeddedTables();
    EXPECT_EQ(TableRecordingLog::kinds, (std::vector<int32_t>{kChangeEmbeddedTableAdded, kChangeEmbeddedTableAdded,
                                                              kChangeEmbeddedTableRemoved, kChangeEmbeddedTableRemoved}));
}

// A recorder that raises leaves the tables and names as they were.
TEST_F(SheetDocumentEmbeddedTablesTest, ARecordingThatRaisesLeavesTheDocumentAsItWas)
{
    // Made before the step begins and before recording is refused, so its own placement goes
    // through.
    const core::ComPtr<EmbeddedTable> kept = create(cell(5, 0));
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    // From here on each recorded kind raises, which makes the four calls below fail at the moment
    // they record.
    TableRecordingLog::refuse = true;
    EXPECT_THROW(create(cell(0, 0)), TabraException);
    EXPECT_THROW(add(loose(u"Loose", u"LooseArea")), TabraException);
    EXPECT_THROW(document->removeEmbeddedTable(fakeOf(kept.get()).content.get()), TabraException);
    EXPECT_THROW(document->removeAllEmbeddedTables(), TabraException);
    // One table and one area name are left, those of kept, so neither the failed placements nor
    // the failed removals left a trace.
    EXPECT_EQ(document->getEmbeddedTables().size(), 1u);
    EXPECT_EQ(document->getNamedAreas().size(), 1u);
    EXPECT_TRUE(document->isEmbeddedTablePlaced(kept.get()));
}

// Calls that would change a table raise on null, while the mere question whether it is placed
// answers false.
TEST_F(SheetDocumentEmbeddedTablesTest, OperationsOnNoTableAreRefused)
{
    EXPECT_THROW(document->addEmbeddedTable(NamedAreaRef(cell(0, 0)), nullptr), core::IllegalArgumentException);
    EXPECT_THROW(document->renameEmbeddedTable(nullptr, u"Name"), core::IllegalArgumentException);
    EXPECT_THROW(document->assignUniqueEmbeddedTableName(nullptr, u"Table"), core::IllegalArgumentException);
    EXPECT_FALSE(document->isEmbeddedTablePlaced(nullptr));
    EXPECT_TRUE(document->getEmbeddedTables().empty());
}

}  // namespace
}  // namespace tabra
