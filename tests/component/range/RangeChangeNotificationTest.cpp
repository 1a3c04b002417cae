// What a range tells the sinks advised at its connection point: changed fields and records of its
// record view, and the change of its whole area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/range/IRangeEvents.h"
#include "component/range/RangeFixture.h"
#include "core/ConnectionPoint.h"
#include "model/interface/IDocumentOperations.h"

namespace {

using tabra::AreaRef;

// Writes down every event as text: "field <record> <field>", "record <record>", "area".
class RecordingSink : public core::ObjectRoot, public tabra::IRangeEvents {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::IRangeEvents>(this, iid); }

    void recordsInserted(IUnknown*) override { events.push_back("inserted"); }
    void recordsRemoved(IUnknown*) override { events.push_back("removed"); }
    void recordChanged(IUnknown* record) override { events.push_back("record " + indexOf(record)); }
    void fieldChanged(IUnknown* record, uint32_t field) override
    {
        events.push_back("field " + indexOf(record) + " " + std::to_string(field));
    }
    void areaChanged() override { events.push_back("area"); }

    std::vector<std::string> events;

private:
    static std::string indexOf(IUnknown* record)
    {
        // A record's index counts from the first row of the range, not of the sheet. An object
        // that is no range record gives "?", so the event still appears in the list and the
        // comparison fails visibly.
        const core::ComPtr<tabra::IRangeRecord> r = core::query<tabra::IRangeRecord>(record);
        return r ? std::to_string(r->getIndex()) : "?";
    }
};

// Each test watches a range through a sink whose event list it compares. The fixture owns the
// factory, but recorder is a plain pointer that stays valid only while the connection point holds
// the sink, so it must not be used once its range is gone.
class RangeChangeNotificationTest : public tabra::testing::RangeFixture {
protected:
    // A recording sink advised at the range's connection point, which keeps it.
    RecordingSink* advise(IUnknown* range)
    {
        const core::ComPtr<IConnectionPointContainer> container = core::query<IConnectionPointContainer>(range);
        EXPECT_TRUE(container);
        core::ComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(tabra::IRangeEvents::iid, point.put()), S_OK);
        core::ComPtr<tabra::IRangeEvents> made;
        EXPECT_EQ(core::create_plain<RecordingSink>(tabra::IRangeEvents::iid, made.putVoid()), S_OK);
        // The cookie is dropped because no test unadvises its sink.
        uint32_t cookie = 0;
        EXPECT_EQ(point->Advise(made.get(), &cookie), S_OK);
        // The local reference ends on return, leaving the one taken by Advise. The downcast is
        // valid because the object was created as a RecordingSink just above.
        return static_cast<RecordingSink*>(made.get());
    }
    // The range of a new factory over the area, with a recording sink advised.
    tabra::SpreadsheetDocumentRange& watched(const AreaRef& area)
    {
        // Assigning the factory lets go of the range of an earlier call, so each case of a loop
        // starts with a new sink and an empty event list.
        factory = bound(area);
        recorder = advise(factory.get());
        return factory->range();
    }

    void TearDown() override
    {
        // The range is released while the fixture, with its document, is still up.
        factory.reset();
        RangeFixture::TearDown();
    }

    core::ComPtr<tabra::RangeFactory> factory;
    RecordingSink* recorder = nullptr;
};

TEST_F(RangeChangeNotificationTest, WithoutSinksNothingIsMade)
{
    factory = bound(rect(5, 3, 9, 6));
    auto& range = factory->range();
    range.cellChanged(7, 4);
    range.clipArea(rows(0, 100));
    range.clipArea(AreaRef());
    // Records exist in order to be handed to sinks, so changes with nobody listening must leave
    // none behind.
    EXPECT_EQ(range.liveRecordCount(), 0u);
}

TEST_F(RangeChangeNotificationTest, ACellIsAFieldOfARecord)
{
    struct Case {
        const char* what;
        AreaRef area;
        int32_t row, column;
        const char* event;
    };
    // The record is the row and the field the column, both relative to the area: cell (7, 4) in
    // rows 5 to 9 and columns 3 to 6 is record 2, field 1. Reversed corners count from the smaller
    // row and column, so (5, 6) is record 0, field 3. An open side counts from 0.
    const Case cases[] = {
        {"rectangle", rect(5, 3, 9, 6), 7, 4, "field 2 1"},
        {"rectangle reversed", rect(9, 6, 5, 3), 5, 6, "field 0 3"},
        {"rows count fields from column 0", rows(10, 14), 12, 7, "field 2 7"},
        {"columns count records from row 0", columns(2, 4), 3, 3, "field 3 1"},
    };
    for (const Case& c : cases) {
        auto& range = watched(c.area);
        range.cellChanged(c.row, c.column);
        EXPECT_EQ(recorder->events, std::vector<std::string>{c.event}) << c.what;
    }
}

TEST_F(RangeChangeNotificationTest, TheDocumentTellsOfCellsInsideTheArea)
{
    watched(rect(5, 3, 9, 6));
    // Row 7 lies inside the area and row 2 above it. The document is told of both, but just the
    // first may reach the sink.
    document->notifyRangeListeners(7, 4);
    document->notifyRangeListeners(2, 4);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"field 2 1"});
}

TEST_F(RangeChangeNotificationTest, ChangedAreasReportRecords)
{
    for (int32_t row = 0; row < 3; ++row)
        document->setAreaValue(rect(row, 0, row, 0), core::GenericValue(u"x"));
    auto& range = watched(rows(10, 14));
    // A single row inside the area, yet all five records of rows 10 to 14 are expected and not
    // just record 2.
    range.clipArea(rows(12, 12));
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"record 0", "record 1", "record 2", "record 3", "record 4"}));
    // The list is emptied between steps so that each comparison sees the events of its own step.
    recorder->events.clear();
    range.clipArea(AreaRef());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"record 0", "record 1", "record 2", "record 3"}));
    recorder->events.clear();
    // Both calls give the range a new area and differ in the flag, and a single areaChanged is
    // expected from the two.
    range.setArea(rows(1, 2), true);
    range.setArea(rows(3, 4), false);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"area"});
}

// InsertArea of one row into many: a range over those rows is told of them once, not once a copy.
TEST_F(RangeChangeNotificationTest, InsertingManyCopiesTellsEachRecordOnce)
{
    constexpr int32_t kRows = 60;
    for (int32_t row = 0; row < kRows; ++row) document->setAreaValue(rect(row, 0, row, 0), core::GenericValue(u"x"));
    watched(rows(0, kRows - 1));
    const core::ComPtr<tabra::IDocumentOperations> operations = core::query<tabra::IDocumentOperations>(document);
    ASSERT_TRUE(operations);
    constexpr int32_t kShiftVertical = 1;
    // Row 0 is the source and the 60 rows from 1 on are the destination, so the insertion works
    // through many copies while rows 0 to 59 are watched.
    ASSERT_TRUE(operations->insertArea(documentRange(rows(0, 0)).get(), documentRange(rows(1, kRows)).get(), kShiftVertical, false));
    size_t records = 0;
    for (const std::string& event : recorder->events) records += event.starts_with("record ");
    EXPECT_GT(records, 0u);
    // The limit is two events for each row, 120 in all. Telling every record again for each copy
    // would come to 60 times 60, or 3600.
    EXPECT_LE(records, size_t{2} * kRows);
}

TEST_F(RangeChangeNotificationTest, AGoneDocumentTellsNothing)
{
    // This reference keeps the range alive after the document is released, which is what makes the
    // later call possible.
    const core::ComPtr<IUnknown> made = documentRange(rect(5, 3, 9, 6));
    RecordingSink* sink = advise(made.get());
    auto& range = rangeBehind(made.get());
    range.cellChanged(7, 4);
    // The first event proves that the sink is connected; otherwise the unchanged count after the
    // reset would say nothing.
    EXPECT_EQ(sink->events.size(), 1u);
    document.reset();
    range.cellChanged(7, 4);
    EXPECT_EQ(sink->events.size(), 1u);
}

}  // namespace
