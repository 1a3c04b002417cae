// The view settings record: its defaults, its list-stream forms (the current one in every
// version, the older one), the area items of the selection, and the document's copy of it.
#include "model/settings/ViewSettings.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/DocumentTestSupport.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

// Every field, compared as the record's contents.
bool sameRecord(const ViewSettings& a, const ViewSettings& b)
{
    // The lengths are compared first so that the index loop cannot run past the end of a shorter
    // selection in b. The owner is asked for besides the area itself, so two areas with the same
    // corners on different column sets make the records unequal.
    if (a.selection.size() != b.selection.size()) return false;
    for (size_t i = 0; i < a.selection.size(); ++i)
        if (!AreaRef::equals(a.selection[i], b.selection[i]) || !a.selection[i].hasSameOwner(b.selection[i])) return false;
    // A field added to the record has to be added here and in everythingSet as well. Otherwise a
    // writer or reader that drops it goes unnoticed by the round trip.
    return a.currentColumn == b.currentColumn && a.currentRow == b.currentRow && a.fixedColumn == b.fixedColumn &&
           a.fixedColumnRow == b.fixedColumnRow && a.fixedRow == b.fixedRow && a.fixationPointColumn == b.fixationPointColumn &&
           a.fixationPointRow == b.fixationPointRow && a.topFixationPointColumn == b.topFixationPointColumn &&
           a.topFixationPointRow == b.topFixationPointRow && a.screenBeginPointColumn == b.screenBeginPointColumn &&
           a.screenBeginPointRow == b.screenBeginPointRow && a.scale == b.scale && a.showGrid == b.showGrid &&
           a.showHeaders == b.showHeaders && a.showNames == b.showNames &&
           a.showNamedRowsAndColumns == b.showNamedRowsAndColumns &&
           a.showNamedRowsAndColumnsText == b.showNamedRowsAndColumnsText && a.showGroups == b.showGroups &&
           a.showGroupsText == b.showGroupsText && a.showPageBreaks == b.showPageBreaks && a.blackAndWhite == b.blackAndWhite &&
           a.currentLanguage == b.currentLanguage && a.showComments == b.showComments && a.selectedDrawing == b.selectedDrawing &&
           a.furtherFlags == b.furtherFlags;
}

// A record with no field at its default.
ViewSettings everythingSet(ColumnSet* owner)
{
    // The result serves in two roles: as a record to write, where a lost field shows up as a
    // default, and as the target of a read, where a field the reader skips keeps its old value.
    // Both work only as long as each value here differs from the default.
    ViewSettings s;
    s.currentColumn = 3;
    s.currentRow = 4;
    s.fixedColumn = 2;
    s.fixedColumnRow = 9;
    s.fixedRow = 1;
    s.fixationPointColumn = 5;
    s.fixationPointRow = 6;
    s.topFixationPointColumn = 7;
    s.topFixationPointRow = 8;
    // The pair covers the range of a stored position: -1 needs its sign kept, and 100000 does not
    // fit into 16 bits.
    s.screenBeginPointColumn = -1;
    s.screenBeginPointRow = 100000;
    s.scale = 150;
    s.showGrid = false;
    s.showHeaders = false;
    s.showNames = true;
    s.showNamedRowsAndColumns = true;
    s.showNamedRowsAndColumnsText = true;
    s.showGroups = false;
    s.showGroupsText = false;
    s.showPageBreaks = true;
    s.blackAndWhite = true;
    s.currentLanguage = u"ru";
    s.showComments = true;
    s.selection = {AreaRef::makeRect(1, 2, 3, 4, AreaOwner(owner)), AreaRef(5, 6, AreaOwner(owner))};
    // The second id is the largest 32-bit value, so it survives only if ids are written and read
    // as unsigned.
    s.selectedDrawing = {7, 0xFFFFFFFF};
    s.furtherFlags = {true, false, true};
    return s;
}

// The current layout up to the last items that version has, written by hand.
void writeVersion(core::ListOutStream& out, int32_t version, const ViewSettings& s)
{
    // The version number comes first because the reader needs it to know which later items exist.
    // A version 2 list, for example, has the two named-row flags and the three further flags but
    // ends before fixedColumnRow.
    out.putBeginOfList();
    out.putInt(version);
    out.putLong(s.currentColumn);
    out.putLong(s.currentRow);
    out.putInt(s.scale);
    // The order of the items is the layout itself. The two flags for named rows and columns are
    // not among these seven; they come after the eight positions.
    for (bool flag : {s.showGrid, s.showHeaders, s.showNames, s.showGroups, s.showGroupsText, s.showPageBreaks, s.blackAndWhite})
        out.putBool(flag);
    for (int32_t value : {s.fixedColumn, s.fixedRow, s.fixationPointColumn, s.fixationPointRow, s.topFixationPointColumn,
                          s.topFixationPointRow, s.screenBeginPointColumn, s.screenBeginPointRow})
        out.putLong(value);
    // These two stand in the middle of the list, not at its end. In version 0 the language string
    // follows the positions directly, so a reader that ignored the version would take that string
    // for a flag.
    if (version >= 1) {
        out.putBool(s.showNamedRowsAndColumns);
        out.putBool(s.showNamedRowsAndColumnsText);
    }
    out.putString(s.currentLanguage);
    out.putBool(s.showComments);
    // The number of selected areas. It is zero whatever s.selection holds, so a record read from
    // this list has to end up with an empty selection.
    out.putInt(0);
    out.putInt(static_cast<int32_t>(s.selectedDrawing.size()));
    for (uint32_t id : s.selectedDrawing) out.putUInt(id);
    if (version >= 2)
        for (bool flag : s.furtherFlags) out.putBool(flag);
    if (version >= 3) out.putLong(s.fixedColumnRow);
    // Version 4 plays a newer writer: one more item after those the reader knows, to be passed
    // over up to the end of the list.
    if (version >= 4) out.putString(u"a later item");
    out.putEndOfList();
}

class ViewSettingsTest : public testing::Test {
protected:
    FakeStreamDocument document;
    // Initialised from document, so it has to stay declared after it: members are constructed in
    // the order of their declaration.
    StreamRoundTrip trip{document};
};

TEST_F(ViewSettingsTest, Defaults)
{
    const ViewSettings s;
    EXPECT_EQ(s.scale, 100);
    EXPECT_TRUE(s.showGrid && s.showHeaders && s.showGroups && s.showGroupsText);
    EXPECT_FALSE(s.showNames || s.showNamedRowsAndColumns || s.showNamedRowsAndColumnsText || s.showPageBreaks ||
                 s.blackAndWhite || s.showComments);
    EXPECT_EQ(s.currentColumn + s.currentRow + s.fixedColumn + s.fixedColumnRow + s.fixedRow, 0);
    EXPECT_TRUE(s.currentLanguage.empty());
    EXPECT_TRUE(s.selection.empty());
    EXPECT_TRUE(s.selectedDrawing.empty());
    EXPECT_EQ(s.furtherFlags, (std::array<bool, 3>{}));
}

TEST_F(ViewSettingsTest, RecordsComeBackAsWritten)
{
    // The selection lies on an added set, not on the default one. An owner that cannot be resolved
    // comes back as the default set, so areas on the default set would hide a lost owner.
    ColumnSet& set = document.addSet();
    // The two passes find different mistakes. Reading the default record over a full one shows
    // fields the reader fails to overwrite, such as a selection that is not emptied; reading the
    // full record shows values that were never stored.
    for (const ViewSettings& written : {ViewSettings(), everythingSet(&set)}) {
        trip.write([&](IStreamContext& context) { putSettingsRecord(context, written); });
        ViewSettings read = everythingSet(document.defaultSet.get());
        trip.read([&](IStreamContext& context) { getSettingsRecord(context, read); });
        EXPECT_TRUE(sameRecord(read, written));
    }
    // Runs after the loop, when the stream written last is that of the full record, so the cuts
    // also fall inside the areas, the drawing ids and the further flags.
    trip.expectEveryPrefixRaises([](IStreamContext& context) {
        ViewSettings read;
        getSettingsRecord(context, read);
    });
}

TEST_F(ViewSettingsTest, OlderVersionsLeaveTheFieldsTheyLack)
{
    const ViewSettings stored = everythingSet(document.defaultSet.get());
    // Each flag tells whether the version stores that field. Where it is false, read has to keep
    // its default: for version 1 the named-row flag arrives as true, while the further flags stay
    // false and fixedColumnRow stays 0 instead of 9.
    struct Case {
        int32_t version;
        bool namesFlags;
        bool furtherFlags;
        bool fixedColumnRow;
    };
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, false},
                          Case{3, true, true, true}, Case{4, true, true, true}}) {
        trip.write([&](IStreamContext& context) { writeVersion(context.listOut(), c.version, stored); });
        ViewSettings read;
        // An area put in beforehand, so that the check for an empty selection proves that a stored
        // count of zero clears the list.
        read.selection.push_back(AreaRef());
        trip.read([&](IStreamContext& context) { getSettingsRecord(context, read); });
        EXPECT_EQ(read.currentRow, 4) << c.version;
        EXPECT_EQ(read.showComments, true) << c.version;
        EXPECT_TRUE(read.selection.empty()) << c.version;
        // The drawing ids follow the items that depend on the version, so they come out right only
        // if the reader took exactly as many items as that version has.
        EXPECT_EQ(read.selectedDrawing, stored.selectedDrawing) << c.version;
        EXPECT_EQ(read.showNamedRowsAndColumns, c.namesFlags) << c.version;
        EXPECT_EQ(read.furtherFlags, (c.furtherFlags ? stored.furtherFlags : std::array<bool, 3>{})) << c.version;
        EXPECT_EQ(read.fixedColumnRow, c.fixedColumnRow ? 9 : 0) << c.version;
    }
}

TEST_F(ViewSettingsTest, OlderLayoutIgnoresTheValueBeforeTheLanguage)
{
    ColumnSet& set = document.addSet();
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        // This layout has no version number in front; the list begins with the current column.
        // Nothing in the list tells the two layouts apart at that point, so the caller chooses the
        // reading function.
        out.putBeginOfList();
        out.putLong(11);
        out.putLong(12);
        out.putInt(75);
        // Only the seventh flag is set, which is blackAndWhite. The grid flag, true by default,
        // must come back false, so a shift by one item would be seen at either end.
        for (int i = 0; i < 7; ++i) out.putBool(i == 6);
        // Each position holds its own place in the row: fixedColumn, the first, must read 1 and
        // screenBeginPointRow, the last, 8.
        for (int32_t value = 1; value <= 8; ++value) out.putLong(value);
        // This number belongs to no field, but it must be consumed, or the language would be read
        // from the wrong item.
        out.putInt(-123);
        out.putString(u"de");
        out.putBool(true);
        out.putInt(1);
        // The area goes into the same list stream that out refers to, so it lands between its
        // count and the count of drawing ids.
        putSettingsItem(context, AreaRef::makeColumns(2, 4, AreaOwner(&set)));
        out.putInt(1);
        out.putUInt(42);
        out.putString(u"skipped");
        out.putEndOfList();
    });
    ViewSettings read;
    // The older layout does not store this field. The value set beforehand must still be there
    // after reading.
    read.fixedColumnRow = 77;
    trip.read([&](IStreamContext& context) { getSettingsRecordOld(context, read); });
    EXPECT_EQ(read.currentColumn, 11);
    EXPECT_EQ(read.scale, 75);
    EXPECT_TRUE(read.blackAndWhite);
    EXPECT_FALSE(read.showGrid);
    EXPECT_EQ(read.fixedColumn, 1);
    EXPECT_EQ(read.screenBeginPointRow, 8);
    EXPECT_EQ(read.currentLanguage, u"de");
    EXPECT_TRUE(read.showComments);
    ASSERT_EQ(read.selection.size(), 1u);
    EXPECT_EQ(ColumnSet::from(read.selection[0].getOwner().get()).get(), &set);
    EXPECT_EQ(read.selectedDrawing, std::vector<uint32_t>{42});
    EXPECT_EQ(read.fixedColumnRow, 77);
}

TEST_F(ViewSettingsTest, AreaItemsOfUnknownColumnSetsComeBackOnTheDefaultSet)
{
    // This set is never added to the document, so its identifier means nothing to the reader. Only
    // the owner is replaced by the default set; the kind and the corners of the area stay as
    // written.
    core::ComPtr<ColumnSet> foreign = ColumnSet::create();
    ColumnSet& known = document.addSet();
    trip.write([&](IStreamContext& context) {
        putSettingsItem(context, AreaRef::makeRect(1, 2, 3, 4, AreaOwner(foreign.get())));
        putSettingsItem(context, AreaRef::makeColumns(0, 9, AreaOwner(&known)));
        putSettingsItem(context, AreaRef());
    });
    std::vector<AreaRef> read(3);
    trip.read([&](IStreamContext& context) {
        // The items carry no index, so they have to be read in the order in which they were
        // written.
        for (AreaRef& area : read) getSettingsItem(context, area);
    });
    EXPECT_EQ(read[0].kind(), AreaKind::Rectangle);
    EXPECT_EQ(read[0].right(), 4);
    EXPECT_EQ(ColumnSet::from(read[0].getOwner().get()), document.defaultSet);
    EXPECT_EQ(ColumnSet::from(read[1].getOwner().get()).get(), &known);
    EXPECT_EQ(read[2].kind(), AreaKind::Table);
    EXPECT_EQ(ColumnSet::from(read[2].getOwner().get()), document.defaultSet);
}

TEST_F(ViewSettingsTest, NegativeCountsAreRefused)
{
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putInt(3);
        out.putLong(0);
        out.putLong(0);
        out.putInt(100);
        for (int i = 0; i < 7; ++i) out.putBool(false);
        for (int i = 0; i < 8; ++i) out.putLong(0);
        out.putBool(false);
        out.putBool(false);
        out.putString(u"");
        out.putBool(false);
        // The count of selected areas. The items before it follow the version 3 layout, including
        // the two named-row flags, so the reader gets as far as this number.
        out.putInt(-1);
        out.putEndOfList();
    });
    ViewSettings read;
    EXPECT_THROW(trip.read([&](IStreamContext& context) { getSettingsRecord(context, read); }), core::ListStreamException);
}

TEST(DocumentViewSettingsTest, OnlyFrozenRowsAndColumnsChangeTheDocument)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Sets the starting point: the change states checked below then result from the calls to
    // setViewSettings alone.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    ViewSettings s;
    document->getViewSettings(s);
    EXPECT_TRUE(sameRecord(s, ViewSettings()));
    // Scale and selected drawing are kept by the document, as the second read shows, yet the
    // change state stays 0.
    s.scale = 200;
    s.selectedDrawing = {3};
    document->setViewSettings(s);
    EXPECT_EQ(document->getChangeState(), 0u);
    ViewSettings read;
    document->getViewSettings(read);
    EXPECT_TRUE(sameRecord(read, s));
    // The rest of s equals what the document already holds, so the step of fixedRow from 0 to 2 is
    // the one difference that raises the state to 1.
    s.fixedRow = 2;
    document->setViewSettings(s);
    EXPECT_EQ(document->getChangeState(), 1u);
}

}  // namespace
}  // namespace tabra
