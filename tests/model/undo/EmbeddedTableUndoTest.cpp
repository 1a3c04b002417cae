// Undo steps over embedded tables: a table made, added or unplaced inside an open step is unplaced
// or placed again by undo and redo, keeping its number; the name scripts see comes back; a view
// whose current object is a table activates it again; and the records survive the undo history's
// list-stream form, also into a document that does not hold the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/DocumentTestSupport.h"
#include "model/EmbeddedTableFakes.h"
#include "model/RecordingAttachedView.h"
#include "model/interface/AttachedView.h"
#include "model/undo/EmbeddedTableChangeRecords.h"
#include "model/undo/UndoStepTestSupport.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

using test::FakeTable;
using test::FakeTableContent;
using test::fakeOf;

// Runs steps that create, remove or rename tables and checks the document after undo and redo.
// Tests place fake tables with create, open a step with beginStep, change the document and compare
// its state. Where placement matters, placements turns it into text lines that expectUndoAndRedo
// can compare as a whole. Other tests send the history through its stream form first, or count the
// calls an attached view receives. What a test does before beginStep is the state undo must come
// back to.
class EmbeddedTableUndoTest : public testing::Test {
protected:
    AreaRef cell(int32_t row, int32_t column) { return AreaRef::makeRect(row, column, row, column, document->getDefaultColumnSet()); }
    core::ComPtr<EmbeddedTable> create(int32_t row, int32_t column)
    {
        return document->createEmbeddedTable(FakeTableContent::kClassId, cell(row, column));
    }
    // The result may be dropped: several tests ignore it and go straight to undo or
    // saveUndoHistory without calling endRecording. Tests that look at the records or add their
    // own keep it.
    core::ComPtr<IChangeLog> beginStep()
    {
        const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
        step->begin(1, nullptr);
        return step;
    }
    // Where each placed table of the document is placed: its number and cell.
    std::vector<std::string> placements()
    {
        std::vector<std::string> out;
        for (const core::ComPtr<EmbeddedTable>& table : document->getEmbeddedTables()) {
            NamedAreaRef entry;
            // A table that is not placed has no area under its name, so it is skipped. A removed
            // table therefore shows up as a missing line, even if the document still holds the
            // table.
            if (!document->findNamedArea(table->getAreaName(), entry)) continue;
            const core::Rect r = entry.area.normalizedRect();
            // A table made with create(5, 1) and named Carried gives "Carried #1 flag 1 at 5,1",
            // row before column.
            out.push_back(core::utf16_to_utf8(table->getName()) + " #" + std::to_string(entry.id) + " flag " +
                          std::to_string(entry.flag) + " at " + std::to_string(r.top) + "," + std::to_string(r.left));
        }
        return out;
    }
    // Undo gives the placements before the step, redo those after it.
    void expectUndoAndRedo(const std::vector<std::string>& before)
    {
        const std::vector<std::string> after = placements();
        // Without a difference here, the comparisons below would pass even if undo did nothing.
        EXPECT_NE(after, before);
        document->undo(nullptr);
        EXPECT_EQ(placements(), before) << "after undo";
        document->redo(nullptr);
        EXPECT_EQ(placements(), after) << "after redo";
        // The second undo shows that redo left the step in a state from which it can be undone
        // again.
        document->undo(nullptr);
        EXPECT_EQ(placements(), before) << "after a second undo";
    }

    test::EmbeddedTableProcess tables;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(EmbeddedTableUndoTest, AMadeTableIsUnplacedByUndoAndPlacedAgainByRedo)
{
    // Made before the step, so it takes number 1 and must stay placed throughout; the table made
    // inside the step gets number 2.
    create(0, 0)->setName(u"First");
    const std::vector<std::string> before = placements();
    const core::ComPtr<IChangeLog> step = beginStep();
    const core::ComPtr<EmbeddedTable> made = create(3, 2);
    made->setName(u"Made");
    step->endRecording();
    // Creating the table is the single record; naming it inside the step adds none.
    ASSERT_EQ(test::logOf(step).records().size(), 1u);
    expectUndoAndRedo(before);
    // The table stays the document's, under its number.
    EXPECT_EQ(document->getEmbeddedTable(2), made);
    // expectUndoAndRedo ends on an undo, which is why the table is unplaced at this point.
    EXPECT_FALSE(document->isEmbeddedTablePlaced(made.get()));
}

TEST_F(EmbeddedTableUndoTest, UnplacedTablesArePlacedAgainByUndo)
{
    // Removing one table goes by its content object, not by the table, hence the detour through
    // fakeOf. That case unplaces only B, so A must keep its line in both lists; the other case
    // unplaces both.
    struct Case {
        const char* name;
        void (*unplace)(ITabraDocument&, EmbeddedTable&);
    };
    const Case cases[] = {
        {"one", [](ITabraDocument& d, EmbeddedTable& t) { d.removeEmbeddedTable(fakeOf(&t).content.get()); }},
        {"all", [](ITabraDocument& d, EmbeddedTable&) { d.removeAllEmbeddedTables(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that numbering starts at 1 again and the history holds
        // no step of the case before.
        document = test::newDocument();
        create(1, 1)->setName(u"A");
        const core::ComPtr<EmbeddedTable> b = create(4, 0);
        b->setName(u"B");
        const std::vector<std::string> before = placements();
        beginStep();
        c.unplace(*document, *b);
        expectUndoAndRedo(before);
    }
}

TEST_F(EmbeddedTableUndoTest, TheNameScriptsSeeComesBack)
{
    const core::ComPtr<EmbeddedTable> table = create(0, 0);
    table->setName(u"Before");
    const core::ComPtr<IChangeLog> step = beginStep();
    // Has to come before the rename, because the record takes the name the table has at this
    // moment. Taken afterwards it would hold "After", and undo would have no old name to give
    // back.
    step->recordKind53(kChangeEmbeddedTableName, table.get());
    ASSERT_TRUE(document->renameEmbeddedTable(table.get(), u"After"));
    step->endRecording();
    document->undo(nullptr);
    EXPECT_EQ(table->getName(), u"Before");
    document->redo(nullptr);
    EXPECT_EQ(table->getName(), u"After");
}

TEST_F(EmbeddedTableUndoTest, ANameRecordOfAnUnplacedTableChangesNothing)
{
    const core::ComPtr<EmbeddedTable> table = create(0, 0);
    table->setName(u"Kept");
    // Done before the step opens, so the removal is not part of it. Inside the step, undo would
    // place the table again and the name record would find it.
    document->removeAllEmbeddedTables();
    const core::ComPtr<IChangeLog> step = beginStep();
    step->recordKind53(kChangeEmbeddedTableName, table.get());
    table->setName(u"Changed");
    step->endRecording();
    document->undo(nullptr);
    EXPECT_EQ(table->getName(), u"Changed");
    // The record still counts as applied after undo, since it had no placed table whose name it
    // could exchange.
    EXPECT_TRUE(test::logOf(step).records()[0]->isApplied());
}

TEST_F(EmbeddedTableUndoTest, UnplacingWhileTheAreaNameIsTakenByAnotherTableOnlyPointsTheNameAtIt)
{
    const core::ComPtr<EmbeddedTable> table = create(2, 2);
    const std::u16string areaName = table->getAreaName();
    const core::ComPtr<IChangeLog> step = beginStep();
    document->removeAllEmbeddedTables();
    step->endRecording();
    // The held table is another object than the document's after the history's stream form.
    test::reloadUndoHistory(*document);
    document->undo(nullptr);
    // The document's own table is used again and the copy held by the record is not added beside
    // it, which would make two.
    EXPECT_EQ(document->getEmbeddedTables().size(), 1u);
    NamedAreaRef entry;
    ASSERT_TRUE(document->findNamedArea(areaName, entry));
    EXPECT_EQ(entry.flag, NamedAreaRef::kEmbeddedTableArea);
    EXPECT_EQ(entry.id, 1u);
    EXPECT_EQ(entry.area.normalizedRect(), (core::Rect{2, 2, 2, 2}));
}

TEST_F(EmbeddedTableUndoTest, TheHistoryPlacesItsTableInADocumentWithoutIt)
{
    const core::ComPtr<EmbeddedTable> table = create(5, 1);
    table->setName(u"Carried");
    // Content is set as well as the name, to show that the record carries the whole table and not
    // just its placement.
    fakeOf(table.get()).contentObject()->text = u"its content";
    beginStep();
    document->removeEmbeddedTable(fakeOf(table.get()).content.get());
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    document->saveUndoHistory(*stream);

    document = test::newDocument();
    // Saving leaves the stream at its end, so it must be rewound before the history is read.
    stream->seek(0, core::SeekOrigin::Begin);
    document->loadUndoHistory(*stream);
    ASSERT_TRUE(document->canUndo());
    document->undo(nullptr);
    ASSERT_EQ(document->getEmbeddedTables().size(), 1u);
    // Number 1 is free in the new document, so the table keeps the number it had in the old one.
    const core::ComPtr<EmbeddedTable> placed = document->getEmbeddedTable(1);
    EXPECT_TRUE(document->isEmbeddedTablePlaced(placed.get()));
    EXPECT_EQ(placed->getName(), u"Carried");
    EXPECT_EQ(fakeOf(placed.get()).contentObject()->text, u"its content");
    // The table read from the stream must belong to the document that undo placed it in.
    EXPECT_EQ(fakeOf(placed.get()).document, document.get());
    EXPECT_EQ(placements(), std::vector<std::string>{"Carried #1 flag 1 at 5,1"});
    document->redo(nullptr);
    EXPECT_TRUE(placements().empty());
    EXPECT_FALSE(document->isEmbeddedTablePlaced(placed.get()));
}

TEST_F(EmbeddedTableUndoTest, RecordsReadBackKeepTheirItems)
{
    const core::ComPtr<EmbeddedTable> table = create(1, 3);
    table->setName(u"Named");
    const core::ComPtr<IChangeLog> step = beginStep();
    // Recorded before the removal, which puts the name record at index 0 and the placement record
    // at index 1.
    step->recordKind53(kChangeEmbeddedTableName, table.get());
    document->removeAllEmbeddedTables();
    step->endRecording();
    const std::vector<uint8_t> bytes = test::serialized(*step, *document);
    const core::ComPtr<IChangeLog> read = test::deserialized(bytes, *document);
    const auto& records = test::logOf(read).records();
    ASSERT_EQ(records.size(), 2u);
    const auto* name = dynamic_cast<const EmbeddedTableNameChangeRecord*>(records[0].get());
    const auto* placement = dynamic_cast<const EmbeddedTableChangeRecord*>(records[1].get());
    ASSERT_TRUE(name && placement);
    EXPECT_EQ(name->areaName(), table->getAreaName());
    EXPECT_EQ(name->tableName(), u"Named");
    EXPECT_EQ(placement->kind(), kChangeEmbeddedTableRemoved);
    EXPECT_EQ(placement->areaName(), table->getAreaName());
    EXPECT_EQ(placement->entry().id, 1u);
    // The rectangle lists left before top, so the cell at row 1, column 3 reads 3, 1, 3, 1.
    EXPECT_EQ(placement->entry().area.normalizedRect(), (core::Rect{3, 1, 3, 1}));
    ASSERT_TRUE(placement->table());
    // Reading makes a new table object even though this document still holds the original; only
    // the contents match.
    EXPECT_NE(placement->table(), table);
    EXPECT_EQ(placement->table()->getName(), u"Named");
}

TEST_F(EmbeddedTableUndoTest, AStreamCutAnywhereIsRefused)
{
    create(0, 0);
    beginStep();
    // The removal record holds the table itself, so the bytes to be cut include a table's data as
    // well as the record's own items.
    document->removeAllEmbeddedTables();
    const std::vector<uint8_t> bytes = test::reloadUndoHistory(*document);
    test::expectEveryCutRefused(bytes, *document);
}

TEST_F(EmbeddedTableUndoTest, TheViewActivatesItsCurrentTableAgainWhileItIsPlaced)
{
    tables.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                    .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                    .categories = {kDocumentExtensionCategory}});
    // The fixture's document was made before the view class was registered, so a new one is needed
    // to get a view.
    document = test::newDocument();
    test::RecordingAttachedView& view = *test::RecordingAttachedView::last;
    const core::ComPtr<EmbeddedTable> table = create(0, 0);
    view.currentWhich = kCurrentEmbeddedTable;
    const auto activations = [&view] {
        return std::count(view.calls.begin(), view.calls.end(), std::string("activateEmbeddedTable"));
    };
    for (const std::u16string& name : {table->getAreaName(), std::u16string(u"NoSuchTable")}) {
        // Set before the step opens, because recordViewObject takes the view's current object into
        // it.
        view.currentName = name;
        const core::ComPtr<IChangeLog> step = beginStep();
        step->recordViewObject(nullptr);
        step->endRecording();
        // Drops the calls made while recording and those of the previous round, so that only undo
        // and redo are counted.
        view.calls.clear();
        document->undo(nullptr);
        document->redo(nullptr);
        // One activation from undo and one from redo make 2 for the placed table; a name that no
        // table has gives 0.
        EXPECT_EQ(activations(), name == table->getAreaName() ? 2 : 0) << core::utf16_to_utf8(name);
    }
}

}  // namespace
}  // namespace tabra
