// The change records of cells, row formats, column sets, print settings and the colours of
// groups and headers: applying a record exchanges its state with the document's, so applying it
// twice leaves the document as it was; and each record's list-stream form.
#include <gtest/gtest.h>

#include <vector>

#include "core/Numeric.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/undo/AreaContentChangeRecord.h"
#include "model/undo/ChangeRecordFactory.h"
#include "model/undo/ColumnSetsChangeRecord.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/PageBreaksChangeRecord.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/RowFormatChangeRecord.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

using test::formatWith;

// Makes a change record from a fresh document, changes the document afterwards and applies the
// record, so that the state captured at construction has to come back. Most tests go through two
// helpers: expectExchange compares the whole document state after one and after two applications,
// and roundTrip sends a record through a list stream and returns the new record read from it. Both
// work on the document member. The order matters in every test: the record has to be built before
// the change it is meant to take back.
class ChangeRecordsTest : public testing::Test {
protected:
    // Documents made after the platform services have their print settings.
    ChangeRecordsTest()
    {
        services::register_platform_services(process.process());
        document = test::newDocument();
    }

    // A record written and read back into an empty record of its type (ids as the stream has them).
    ChangeRecordRef roundTrip(const ChangeRecord& record)
    {
        core::ListOutStream out;
        const RefPtr<ListOutputStorage> output = makeRef<ListOutputStorage>(out);
        core::ComPtr<StreamContext> writer = createStreamContext();
        writer->attachOutput(output, &test::streamDocumentOf(*document), false);
        record.serialize(*writer);
        // The bytes stay in a local up to the return, because the input stream below is made from
        // a bare pointer and a length.
        const std::vector<uint8_t> bytes = out.take();
        core::ListInStream in(bytes.data(), bytes.size());
        const RefPtr<ListInputStorage> input = makeRef<ListInputStorage>(in);
        core::ComPtr<StreamContext> reader = createStreamContext();
        reader->attachInput(input, &test::streamDocumentOf(*document));
        // The class is chosen from the type of the record that was written. The kind is passed as
        // 0, so tests that look at kind() afterwards rely on deserialize to set it.
        ChangeRecordRef read = createEmptyChangeRecord(record.type(), 0);
        read->deserialize(*reader);
        // Reading must use up exactly what serialize wrote. A rest would shift whatever follows
        // this record in a longer stream.
        EXPECT_TRUE(in.atEnd());
        return read;
    }
    // Applies the record twice: the document goes to the record's state and back.
    void expectExchange(ChangeRecord& record, const test::DocumentState& recorded)
    {
        // Taken before the first apply, which overwrites this state. The second apply is then
        // measured against it.
        const test::DocumentState changed = test::stateOf(*document);
        record.apply(*document);
        EXPECT_EQ(test::stateOf(*document), recorded);
        record.apply(*document);
        EXPECT_EQ(test::stateOf(*document), changed);
    }

    // Declared before document, so it is constructed first and destroyed last. The constructor
    // body needs it before the document exists.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

// ---- Cells -------------------------------------------------------------------------------------

TEST_F(ChangeRecordsTest, ACellRecordExchangesTheCellWithItsFormat)
{
    // The format goes in first because the cell refers to it by the number addFormat returns. The
    // later content "after" is set without this format, so the exchange has to move the format
    // along with the text.
    const uint64_t indented = static_cast<uint64_t>(document->addFormat(formatWith(kPropIndent, 4)));
    document->setCellContent(1, 1, test::textRecord(u"before", indented));
    const test::DocumentState recorded = test::stateOf(*document);
    // Built while the cell still holds "before". Made after the next line, it would capture
    // "after" and the exchange would show nothing.
    ChangeRecordRef record = makeRecord<AreaContentChangeRecord>(kChangeCells, *document,
                                                                 AreaRef::makeRect(1, 1, 1, 1, document->getDefaultColumnSet()), 1, 0);
    document->setCellContent(1, 1, test::textRecord(u"after"));
    expectExchange(*record, recorded);
    EXPECT_EQ(record->firstAffectedIndex(), 1u);
}

// Both records cover cells that do not exist yet. Row 0 already has a cell in column 0, while row
// 6 only comes into being with its new cell, so undoing must remove one cell from a row that stays
// and one together with its row.
TEST_F(ChangeRecordsTest, AMissingCellIsRemovedAndItsNewRowToo)
{
    document->setCellContent(0, 0, test::textRecord(u"stays"));
    const test::DocumentState recorded = test::stateOf(*document);
    ChangeRecordRef newRow = makeRecord<AreaContentChangeRecord>(kChangeCells, *document,
                                                                 AreaRef::makeRect(6, 2, 6, 2, document->getDefaultColumnSet()), 1, 0);
    ChangeRecordRef oldRow = makeRecord<AreaContentChangeRecord>(kChangeCells, *document,
                                                                 AreaRef::makeRect(0, 3, 0, 3, document->getDefaultColumnSet()), 1, 0);
    document->setCellContent(6, 2, test::textRecord(u"new row"));
    document->setCellContent(0, 3, test::textRecord(u"old row"));
    // The records are applied in the reverse order of the changes, newest first, as undoing a step
    // would do.
    oldRow->apply(*document);
    newRow->apply(*document);
    int64_t* format = nullptr;
    EXPECT_FALSE(document->findRow(6, format));
    EXPECT_TRUE(document->findRow(0, format));
    // Only the cells and the rows are compared here, not the whole document state.
    EXPECT_EQ(test::stateOf(*document).cells, recorded.cells);
    EXPECT_EQ(test::stateOf(*document).rows, recorded.rows);
}

TEST_F(ChangeRecordsTest, ACellRecordReadBackHoldsTheCell)
{
    document->setCellContent(2, 4, test::textRecord(u"kept", 0));
    AreaContentChangeRecord record(kChangeCells, *document, AreaRef::makeRect(2, 4, 2, 4, document->getDefaultColumnSet()), 1, 0);
    ChangeRecordRef read = roundTrip(record);
    EXPECT_TRUE(AreaRef::equals(static_cast<AreaContentChangeRecord&>(*read).area(), record.area()));
    // With the cell gone from the document, the text found below can only come from the record
    // that was read back.
    document->removeCell(2, 4);
    read->apply(*document);
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(2, 4, cell));
    EXPECT_EQ(cell.first()->getLocalString().getString(core::kNeutralLanguageKey), u"kept");
}

// ---- Row formats -------------------------------------------------------------------------------

TEST_F(ChangeRecordsTest, UndoingTheFormatOfANewRowRemovesTheRow)
{
    document->setUsedRowCount(2);
    const test::DocumentState recorded = test::stateOf(*document);
    // With two used rows, row 5 has no entry yet, so the record holds a format with mask 0. The
    // first apply has to take the row away again, and the second has to bring it back with its
    // height of 80.
    RowFormatChangeRecord record(*document, 5);
    EXPECT_EQ(record.format().mask(), 0u);
    document->setRowFormat(5, formatWith(kPropHeight, 80));
    expectExchange(record, recorded);
    EXPECT_EQ(record.firstAffectedIndex(), 5u);
}

TEST_F(ChangeRecordsTest, ARowWithCellsKeepsItsEntryWhenItsFormatIsUndone)
{
    document->setCellContent(3, 0, test::textRecord(u"x"));
    const test::DocumentState recorded = test::stateOf(*document);
    // The recorded format of row 3 is that of a row which exists only because of its cell.
    // Applying the record takes the hidden property back but must not remove the row, or the cell
    // would lose its entry.
    RowFormatChangeRecord record(*document, 3);
    document->setRowFormat(3, formatWith(kPropHidden, 1));
    expectExchange(record, recorded);
}

TEST_F(ChangeRecordsTest, TheDefaultFormatRecordLeavesTheUsedRowsAlone)
{
    document->setUsedRowCount(4);
    const test::DocumentState recorded = test::stateOf(*document);
    // kDefaultFormatRow in place of a row number makes the record hold the document's default
    // format.
    RowFormatChangeRecord record(*document, kDefaultFormatRow);
    document->setDefaultFormat(formatWith(kPropHeight, 50));
    // Raised from 4 to 9 after the record was made. The record must leave it at 9, which is why
    // only the default format is compared with the recorded state and expectExchange is not used.
    document->setUsedRowCount(9);
    record.apply(*document);
    EXPECT_EQ(test::formatState(*document, document->getDefaultFormatRecord()), recorded.defaultFormat);
    EXPECT_EQ(document->getUsedRowCount(), 9);
    EXPECT_EQ(record.firstAffectedIndex(), kNoAffectedRow);
}

TEST_F(ChangeRecordsTest, ARowFormatRecordReadBackHoldsTheFormat)
{
    document->setRowFormat(2, formatWith(kPropHeight, 66));
    RowFormatChangeRecord record(*document, 2);
    ChangeRecordRef read = roundTrip(record);
    const auto& back = static_cast<const RowFormatChangeRecord&>(*read);
    EXPECT_EQ(back.row(), 2u);
    EXPECT_EQ(back.format(), record.format());
}

// ---- Column sets -------------------------------------------------------------------------------

TEST_F(ChangeRecordsTest, AColumnSetsRecordGivesRowsBackTheirSetsAndFormats)
{
    // Column 1 gets a width of 30 before the record is made, so the record has a format to give
    // back and not just an absence of one.
    document->setColumnFormat(1, nullptr, formatWith(kPropWidth, 30));
    document->setCellContent(4, 2, test::textRecord(u"x"));
    const test::DocumentState recorded = test::stateOf(*document);
    ColumnSetsChangeRecord record(*document);
    core::ComPtr<ColumnSet> own = document->createColumnSetCopy(nullptr, nullptr, 0, false);
    // Gives the copy a uuid of its own, so that it can be told apart from the set it was copied
    // from.
    own->newUuid();
    // Row 4 has a cell while rows 3 and 5 have none, so the exchange is tried on both sorts of
    // row.
    for (int32_t row = 3; row <= 5; ++row) document->setColumnSetOfRow(row, own);
    // Changes the width recorded as 30 to 90. Giving the rows their former sets back would not be
    // enough; the formats inside the sets have to return as well.
    document->setColumnFormat(1, nullptr, formatWith(kPropWidth, 90));
    document->setColumnFormat(2, own.get(), formatWith(kPropWidth, 10));
    expectExchange(record, recorded);
    // The rows given a set start at 3, yet the record reports 0, because a column format reaches
    // rows from the top of the document.
    EXPECT_EQ(record.firstAffectedIndex(), 0u);
}

TEST_F(ChangeRecordsTest, AColumnSetsRecordReadBackSharesTheSetsOfItsRows)
{
    core::ComPtr<ColumnSet> own = document->createColumnSetCopy(nullptr, nullptr, 0, false);
    own->newUuid();
    document->setColumnSetOfRow(1, own);
    document->setColumnSetOfRow(2, own);
    ColumnSetsChangeRecord record(*document);
    ChangeRecordRef read = roundTrip(record);
    const auto& back = static_cast<const ColumnSetsChangeRecord&>(*read);
    ASSERT_EQ(back.rowSets().size(), 2u);
    // Compares the set objects themselves. If each row were read back with a set of its own, the
    // uuids could still match but this would fail, and a later change to the shared set would
    // reach only one of the rows.
    EXPECT_EQ(back.rowSets().at(1), back.rowSets().at(2));
    EXPECT_EQ(back.rowSets().at(1)->getUuid(), own->getUuid());
    EXPECT_EQ(back.copies().size(), 2u);
    EXPECT_EQ(back.defaultSet()->getUuid(), core::kUUIDNull);
}

// ---- Print settings ----------------------------------------------------------------------------

TEST_F(ChangeRecordsTest, APrintSettingsRecordAppliedTwiceLeavesEverySetting)
{
    const auto number = [](int32_t n) { return core::Value(core::Numeric(n)); };
    for (size_t slot = 0; slot < PrintSettingsChangeRecord::kSlotCount; ++slot) {
        // The setting number differs from the slot number, and a negative result marks a slot
        // without a setting, which is skipped.
        const int32_t setting = PrintSettingsChangeRecord::settingOfSlot(slot);
        // Each setting gets its own value, 100 plus its number, so setting 6 holds 106 and setting
        // 20 holds 120. A slot written to the wrong setting would show at once.
        if (setting >= 0) document->setPrintSetting(setting, number(100 + setting));
    }
    PrintSettingsChangeRecord record(*document);
    document->setPrintSetting(6, number(1));
    document->setPrintSetting(20, number(2));
    // The first apply puts 106 and 120 back and leaves 1 and 2 in the record, which the second
    // apply then returns to the document.
    record.apply(*document);
    core::Value value;
    EXPECT_TRUE(document->getPrintSetting(value, 6).equals(number(106)));
    EXPECT_TRUE(document->getPrintSetting(value, 20).equals(number(120)));
    record.apply(*document);
    EXPECT_TRUE(document->getPrintSetting(value, 6).equals(number(1)));
    EXPECT_TRUE(document->getPrintSetting(value, 20).equals(number(2)));
    // Setting 13 was not changed after the record was made, so both applications have to leave it
    // at 113.
    EXPECT_TRUE(document->getPrintSetting(value, 13).equals(number(113)));
}

TEST_F(ChangeRecordsTest, APrintSettingsRecordReadBackHasItsSlotsAndAnEmptySlot15)
{
    // Setting 15 sits in slot 14, as checked below, and gets a text here, so the stream form is
    // tried with a value that is not a number.
    document->setPrintSetting(15, core::Value(u"paper"));
    PrintSettingsChangeRecord record(*document);
    ChangeRecordRef read = roundTrip(record);
    const auto& back = static_cast<const PrintSettingsChangeRecord&>(*read);
    for (size_t slot = 0; slot < PrintSettingsChangeRecord::kSlotCount; ++slot)
        EXPECT_TRUE(back.slot(slot).equals(record.slot(slot))) << slot;
    EXPECT_EQ(PrintSettingsChangeRecord::settingOfSlot(14), 15);
    EXPECT_TRUE(back.slot(14).equals(core::Value(u"paper")));
    EXPECT_TRUE(back.slot(15).isUndefined());
}

// ---- Colours of groups and headers -------------------------------------------------------------

TEST_F(ChangeRecordsTest, AColourRecordExchangesTheFourColours)
{
    const GroupHeaderColorsChangeRecord::Colors before = GroupHeaderColorsChangeRecord(*document).colors();
    GroupHeaderColorsChangeRecord record(*document);
    const core::Color red(core::Color::kRgbColor, core::CompositeID(0x0000FF));
    document->setGroupsBackColorValue(red);
    document->setHeadersColorValue(red);
    record.apply(*document);
    EXPECT_EQ(document->getGroupsBackColor(), before[0]);
    EXPECT_EQ(document->getHeadersColor(), before[3]);
    // The exchange leaves the replaced colour in the record, which is what makes the second apply
    // a redo. Index 0 holds the back colour of the groups and index 3 the colour of the headers.
    EXPECT_EQ(record.colors()[0], red);
    record.apply(*document);
    EXPECT_EQ(document->getGroupsBackColor(), red);
    ChangeRecordRef read = roundTrip(record);
    EXPECT_EQ(static_cast<const GroupHeaderColorsChangeRecord&>(*read).colors(), record.colors());
}

TEST_F(ChangeRecordsTest, AMarkerOnlyTogglesAndReadsBack)
{
    MarkerChangeRecord marker(kChangeMarkerLast);
    // A marker has no state to exchange, so apply only turns its applied flag over and returns the
    // new value. The flag and the kind both travel through the stream.
    EXPECT_TRUE(marker.apply(*document));
    ChangeRecordRef read = roundTrip(marker);
    EXPECT_EQ(read->kind(), kChangeMarkerLast);
    EXPECT_TRUE(read->isApplied());
    EXPECT_EQ(read->firstAffectedIndex(), kNoAffectedRow);
}

TEST_F(ChangeRecordsTest, PageBreaksOfTheirAxisAreExchangedAndReadBackAsAMarker)
{
    const auto positions = [](const PageBreakList& breaks) {
        std::vector<int32_t> out;
        for (const PageBreak& pageBreak : breaks) out.push_back(pageBreak.position);
        return out;
    };
    for (uint32_t axis : {0u, 1u}) {
        SCOPED_TRACE(axis);
        // Both lists are set again on each pass, because the pass for axis 0 leaves 5 and 9 in the
        // vertical breaks.
        document->setVerticalPageBreaks({PageBreak{2, nullptr}});
        document->setHorizontalPageBreaks({PageBreak{3, nullptr}});
        PageBreaksChangeRecord record(*document, axis);
        // A reference to the document's own list, so the assignment below changes the document and
        // the later checks see what apply did. Axis 1 stands for the horizontal breaks, axis 0 for
        // the vertical ones.
        PageBreakList& changed = axis == 1 ? document->getHorizontalPageBreaks() : document->getVerticalPageBreaks();
        PageBreakList& other = axis == 1 ? document->getVerticalPageBreaks() : document->getHorizontalPageBreaks();
        const std::vector<int32_t> before = positions(changed);
        changed = {PageBreak{5, nullptr}, PageBreak{9, nullptr}};
        EXPECT_TRUE(record.apply(*document));
        EXPECT_EQ(positions(changed), before);
        // The list of the other axis keeps its start value: the vertical break at 2 when axis is
        // 1, the horizontal one at 3 when axis is 0.
        EXPECT_EQ(positions(other), (std::vector<int32_t>{axis == 1 ? 2 : 3}));
        // The result is the applied flag after the call, so it is true after the first apply and
        // false after the second.
        EXPECT_FALSE(record.apply(*document));
        EXPECT_EQ(positions(changed), (std::vector<int32_t>{5, 9}));
        // The stream carries no breaks: read back, the record is a marker.
        ChangeRecordRef read = roundTrip(record);
        EXPECT_EQ(read->type(), kRecordMarker);
        EXPECT_EQ(read->kind(), kChangeMarkerLast);
        // The marker still turns its flag over, but the breaks stay at 5 and 9 because it has none
        // to exchange.
        EXPECT_TRUE(read->apply(*document));
        EXPECT_EQ(positions(changed), (std::vector<int32_t>{5, 9}));
    }
}

}  // namespace
}  // namespace tabra
