// The rows of a distributed document on their own, over a row storage, a host that keeps what it is
// told and a source that serves every row r with the text "r<r>" in column 0.
#include "model/sheet/DistributedRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Utf.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentExtensionView.h"

namespace tabra {
namespace {

// Format indexes of the host's formats.
constexpr uint64_t kPlainFormat = 0;
// Row 50 is given this format in the loadAll test, where it makes an ordinary batch pass over the
// row while loadAll still takes it.
constexpr uint64_t kHiddenFormat = 1;
// The one format here whose fetched values become typed values with their text made again through
// refreshRowValueText.
constexpr uint64_t kValueFormat = 2;

std::u16string rowText(int32_t row) { return u"r" + core::utf8_to_utf16(std::to_string(row)); }

std::vector<int32_t> rowsFrom(int32_t first, int32_t last)
{
    std::vector<int32_t> rows;
    for (int32_t row = first; row <= last; ++row) rows.push_back(row);
    return rows;
}

// A view that shows a window of windowRows rows (none for 0) and records the fetches it is told of.
class FakeView : public core::ObjectRoot, public IDocumentExtensionView {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentExtensionView>(this, iid); }
    void attachDocument(ITabraDocument*) override {}
    void documentClosing(const std::u16string&) override {}
    void beginRowLoading() override { calls.push_back("begin"); }
    void endRowLoading() override { calls.push_back("end"); }
    // The row count is written even when the answer is false, so the return value alone tells
    // whether there is a window. A windowRows of 0 stands for a view that is attached but shows
    // nothing yet.
    bool getViewWindow(ViewWindow& out) override
    {
        out.rowCount = windowRows;
        return windowRows != 0;
    }
    void documentCleared() override {}
    void refreshView() override {}

    int32_t windowRows = 0;
    std::vector<std::string> calls;
};

// Source and provider are one object: getRowProvider hands out the source itself, so the batches
// that fetchRows records can be read through the same pointer the fixture keeps.
class FakeSource : public core::ObjectRoot, public IRowSource, public IRowProvider {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IRowSource, IRowProvider>(this, iid); }
    core::ComPtr<IRowProvider> getRowProvider() override { return core::ComPtr<IRowProvider>(this); }
    bool isActive() override { return false; }
    // Answers one entry for each asked row, in the order asked. The key is ignored, so what a test
    // sets as key has no influence on what is served.
    std::vector<FetchedRow> fetchRows(const ByteString&, const std::vector<int32_t>& rows) override
    {
        // Recorded before anything can go wrong, so a fetch whose answer is later refused still
        // counts as a batch.
        batches.push_back(rows);
        if (duringFetch) duringFetch();
        std::vector<FetchedRow> result;
        for (int32_t row : rows) {
            // A special answer replaces the whole row: a row listed in answers does not get its
            // usual text in addition.
            if (const auto answer = answers.find(row); answer != answers.end()) {
                result.push_back(answer->second);
                continue;
            }
            RowCellEntry text;
            text.text = rowText(row);
            result.push_back({text});
        }
        // Leaves the last asked row unanswered. The batch must hold at least one row, since
        // pop_back needs a non-empty vector.
        if (dropOneRow) result.pop_back();
        return result;
    }

    std::vector<std::vector<int32_t>> batches;
    // The answers of rows that are not served the usual text.
    std::map<int32_t, FetchedRow> answers;
    bool dropOneRow = false;
    // Runs inside every fetch, as a source that reads or changes the document while serving it.
    std::function<void()> duringFetch;
};

// Keeps what the rows tell it; the document's main interface is never asked for here.
class FakeHost final : public RowSourceHost {
public:
    // The map already holds the three formats when this body runs, because member initializers
    // come first; the body only sets properties on two of them.
    FakeHost()
    {
        formats[kHiddenFormat].setProperty(kPropHidden, 1);
        formats[kValueFormat].setProperty(kPropContainsValue, 1);
    }

    // Throwing turns an unexpected request for the document into a test failure instead of a
    // silent wrong path. takeOverBaseStructure does the same.
    ITabraDocument& rowSourceDocument() override { throw std::logic_error("the document is not needed here"); }
    IDocumentExtensionView* rowSourceView() override { return view.get(); }
    bool isEverythingChanged() override { return everythingChanged; }
    // An index other than the three listed makes at() throw std::out_of_range, so a wrongly passed
    // format index cannot go unnoticed.
    const CellFormat& rowCellFormat(uint64_t index) override { return formats.at(index); }
    core::TypeDomain rowValueDomain(const CellFormat&) override { return {}; }
    // The position comes as column first, row second, and is turned round here so that refreshed
    // holds (row, column) like noteObjects. The fixed text lets a test tell a remade text from a
    // fetched one; it is stored under the neutral language and still found when textAt asks for
    // "en".
    void refreshRowValueText(ContentRecord& record, const CellFormat&, const int32_t* position) override
    {
        record.setText(core::LocalWString(core::kNeutralLanguageKey, u"shown"));
        refreshed.emplace_back(position[1], position[0]);
    }
    void makeRowNoteObject(int32_t row, int32_t column) override { noteObjects.emplace_back(row, column); }
    void takeOverBaseStructure(ITabraDocument&) override { throw std::logic_error("no base document here"); }

    core::ComPtr<FakeView> view;
    bool everythingChanged = false;
    std::map<uint64_t, CellFormat> formats{{kPlainFormat, {}}, {kHiddenFormat, {}}, {kValueFormat, {}}};
    // (row, column) of the cells whose text was made again, and of the cells given note objects.
    std::vector<std::pair<int32_t, int32_t>> refreshed;
    std::vector<std::pair<int32_t, int32_t>> noteObjects;
};

// Puts the rows between a fake host and a fake source. A test calls makeDistributed first, since
// until then source is null and the rows have no source attached.
class DistributedRowsTest : public testing::Test {
protected:
    // Rows 0 .. count - 1 exist at the source, none in memory.
    void makeDistributed(int32_t count)
    {
        // The rows are entered in the storage without cells, so findCells gives null for them
        // until a fetch fills them in.
        for (int32_t row = 0; row < count; ++row) {
            bool created = false;
            storage.getOrAddRow(row, created);
        }
        storage.setUsedRowCount(count);
        core::ComPtr<IRowSource> object;
        // A failed ASSERT leaves only this helper, not the test that called it; source would then
        // keep its former value.
        ASSERT_EQ(core::create_plain<FakeSource>(IRowSource::iid, object.putVoid()), S_OK);
        sourceObject = object;
        // The cast is valid because the object was just created as a FakeSource; it reaches the
        // recording members that the interface does not show.
        source = static_cast<FakeSource*>(object.get());
        rows.attach(object.get());
        // The key has to be non-empty for the rows to count as distributed: once it is emptied,
        // rowsAtSource is false.
        rows.setKey({1, 2, 3});
    }
    void showWindow(int32_t windowRows)
    {
        // Each call makes a new view, so its list of calls starts empty.
        host.view = core::ComPtr<FakeView>(new core::Object<FakeView>());
        host.view->windowRows = windowRows;
    }
    std::u16string textAt(int32_t row, int32_t column)
    {
        const CellVector* cells = storage.findCells(row);
        const CellRecord* record = cells ? cells->find(column) : nullptr;
        return record ? record->properties.getLocalString().getString(u"en") : u"<none>";
    }
    // The detail of the error asking for the row raises.
    std::u16string errorAsking(int32_t row)
    {
        try {
            rows.cells(row);
        } catch (const TabraException& e) {
            EXPECT_EQ(e.code(), TabraException::kFailure);
            return e.detail();
        }
        return u"<no error>";
    }

    FakeHost host;
    RowStorage storage;
    // Declared after host and storage because it is constructed from them, and therefore destroyed
    // before them.
    DistributedRows rows{host, storage};
    // Holds the reference that keeps the raw pointer source valid for the whole test.
    core::ComPtr<IRowSource> sourceObject;
    FakeSource* source = nullptr;
};

TEST_F(DistributedRowsTest, TheViewWindowSetsTheBatchSize)
{
    makeDistributed(20);
    struct Case {
        bool view;
        int32_t windowRows;
        size_t batch;
    };
    // Without a view, or with a view that has no window, the batch is 30 rows; otherwise it is the
    // window's row count. Asking for all rows gives the largest int32 in each case.
    for (const Case& c : {Case{false, 0, 30}, Case{true, 0, 30}, Case{true, 5, 5}, Case{true, 1, 1}}) {
        host.view.reset();
        if (c.view) showWindow(c.windowRows);
        EXPECT_EQ(rows.batchSize(false), c.batch) << c.view << " " << c.windowRows;
        EXPECT_EQ(rows.batchSize(true), 2147483647u);
    }
    // The batch is the asked row, those after it up to the window's rows, and the nearest before;
    // the view is told before and after.
    showWindow(5);
    ASSERT_NE(rows.cells(10), nullptr);
    EXPECT_EQ(source->batches, (std::vector<std::vector<int32_t>>{{10, 11, 12, 13, 14, 9}}));
    EXPECT_EQ(host.view->calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(textAt(9, 0), u"r9");
    EXPECT_EQ(textAt(15, 0), u"<none>");
}

TEST_F(DistributedRowsTest, LoadingAllTakesEveryRowNotInMemoryInOneBatch)
{
    makeDistributed(100);
    *storage.findRow(50) = static_cast<int64_t>(kHiddenFormat);
    // The batch counts 30 rows that are not hidden from row 40 on: 40 to 49 are 10, row 50 is
    // passed over, and 51 to 70 are the other 20. With row 39 as the nearest before, memory then
    // holds 39 to 70 except 50.
    ASSERT_NE(rows.cells(40), nullptr);
    ASSERT_EQ(source->batches.size(), 1u);
    // The result is the number of rows in the document, not of those just fetched, which is why
    // the second call also gives 100 without any fetch.
    EXPECT_EQ(rows.loadAll(), 100);
    ASSERT_EQ(source->batches.size(), 2u);
    // Hidden rows too, and none of those fetched before.
    std::vector<int32_t> expected = rowsFrom(0, 38);
    for (int32_t row : rowsFrom(71, 99)) expected.push_back(row);
    // Index 39 is just behind rows 0 to 38, so row 50 lands before 71 and the expected batch is in
    // ascending order.
    expected.insert(expected.begin() + 39, 50);
    EXPECT_EQ(source->batches[1], expected);
    EXPECT_EQ(textAt(99, 0), u"r99");
    // Nothing is left to fetch.
    EXPECT_EQ(rows.loadAll(), 100);
    EXPECT_EQ(source->batches.size(), 2u);
}

TEST_F(DistributedRowsTest, AColumnOutOfOrderOrRangeIsAnErrorOfTheRowSource)
{
    const auto cellAt = [](int32_t column) {
        RowCellEntry entry;
        entry.column = column;
        return entry;
    };
    struct Case {
        FetchedRow answer;
        const char16_t* detail;
    };
    // Columns must rise strictly within a row, so a smaller and a repeated column both fail, and
    // the message names the later one. A negative column and the largest int32 are out of range
    // even as the first cell.
    const Case cases[] = {
        {{cellAt(2), cellAt(1)}, u"row source: row 0: column 1 is out of order or range"},
        {{cellAt(2), cellAt(2)}, u"row source: row 0: column 2 is out of order or range"},
        {{cellAt(-1)}, u"row source: row 0: column -1 is out of order or range"},
        {{cellAt(2147483647)}, u"row source: row 0: column 2147483647 is out of order or range"},
    };
    for (const Case& c : cases) {
        // Moving an empty storage in drops the rows of the case before, while the object that rows
        // was built on stays the same.
        RowStorage fresh;
        storage = std::move(fresh);
        makeDistributed(3);
        // Set after makeDistributed, which creates a new source for each case.
        source->answers[0] = c.answer;
        EXPECT_EQ(errorAsking(0), c.detail);
    }
}

TEST_F(DistributedRowsTest, AnAnswerOfTooFewRowsIsRefusedAndChangesNoRow)
{
    makeDistributed(10);
    source->dropOneRow = true;
    // Only 10 rows exist, so the batch of up to 30 shrinks to 10. The count of the answer is
    // checked before a row is stored, so even the nine rows that were served stay out of memory.
    EXPECT_EQ(errorAsking(0), u"row source: asked for 10 rows, given 9");
    for (int32_t row = 0; row < 10; ++row) EXPECT_EQ(storage.findCells(row), nullptr) << row;
    // The fetch is over: the next ask goes to the source again.
    source->dropOneRow = false;
    ASSERT_NE(rows.cells(0), nullptr);
    EXPECT_EQ(source->batches.size(), 2u);
}

TEST_F(DistributedRowsTest, ARowRemovedWhileTheSourceServesStaysRemoved)
{
    makeDistributed(5);
    // The row disappears after the batch was put together but before its answer is stored. Row 3
    // is therefore still asked for, its answer is dropped, and row 4 must get its own text rather
    // than its neighbour's.
    source->duringFetch = [this] { storage.eraseRow(3); };
    ASSERT_NE(rows.cells(0), nullptr);
    EXPECT_EQ(source->batches, (std::vector<std::vector<int32_t>>{{0, 1, 2, 3, 4}}));
    EXPECT_EQ(storage.findRow(3), nullptr);
    EXPECT_EQ(textAt(4, 0), u"r4");
}

TEST_F(DistributedRowsTest, ASourceThatReadsTheRowsWhileServingGetsOnlyThoseInMemory)
{
    makeDistributed(100);
    // Starts as true so that the later check for false also proves that the hook ran.
    bool answered = true;
    // Row 90 is outside the batch being served, rows 0 to 29. Asking for it inside the fetch gives
    // null and starts no second fetch.
    source->duringFetch = [&] { answered = rows.cells(90) != nullptr; };
    ASSERT_NE(rows.cells(0), nullptr);
    EXPECT_FALSE(answered);
    EXPECT_EQ(source->batches.size(), 1u);
    source->duringFetch = nullptr;
    // The null given during the fetch is not remembered: asked again afterwards, the row is
    // fetched normally.
    ASSERT_NE(rows.cells(90), nullptr);
    EXPECT_EQ(source->batches.size(), 2u);
}

TEST_F(DistributedRowsTest, RowsLiveAtTheSourceOnlyWhileDistributedAndNotEverythingChanged)
{
    makeDistributed(5);
    EXPECT_TRUE(rows.rowsAtSource());
    EXPECT_TRUE(rows.comesFromSource(4));
    // Five rows are numbered 0 to 4, so 5 is the first one past the source's rows.
    EXPECT_FALSE(rows.comesFromSource(5));
    host.everythingChanged = true;
    EXPECT_FALSE(rows.rowsAtSource());
    // Null here means that the rows are not taken from the source at all; the empty batch list at
    // the end shows that it was never asked.
    EXPECT_EQ(rows.cells(0), nullptr);
    host.everythingChanged = false;
    rows.releaseUnlessLinked();
    EXPECT_TRUE(rows.key().empty());
    EXPECT_FALSE(rows.rowsAtSource());
    EXPECT_EQ(rows.cells(0), nullptr);
    EXPECT_TRUE(source->batches.empty());
}

TEST_F(DistributedRowsTest, ANewRowIsKeptInMemoryAndNeverFetched)
{
    makeDistributed(5);
    bool created = false;
    storage.getOrAddRow(7, created);
    storage.coverRow(7);
    // Row 7 lies beyond the five rows of the source. Once kept, it answers with an empty cell
    // vector instead of null, which is what separates a row without cells from a row not fetched
    // yet.
    rows.keepNewRow(7);
    const CellVector* cells = rows.cells(7);
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->empty());
    EXPECT_TRUE(source->batches.empty());
}

TEST_F(DistributedRowsTest, FetchedValuesAndNotesGoThroughTheHost)
{
    makeDistributed(2);
    RowCellEntry value;
    value.column = 1;
    value.formatIndex = static_cast<int64_t>(kValueFormat);
    value.value = core::Value(u"v");
    // Same value in a neighbouring column, differing only in its format, so any difference in the
    // result comes from the format.
    RowCellEntry plainValue = value;
    plainValue.column = 2;
    plainValue.formatIndex = static_cast<int64_t>(kPlainFormat);
    RowCellEntry note;
    note.column = 3;
    note.hasNote = true;
    note.note = core::LocalWString(u"en", u"n");
    // The columns 1, 2 and 3 rise, as a row's answer must.
    source->answers[1] = {value, plainValue, note};
    ASSERT_NE(rows.cells(1), nullptr);
    // Only the cell whose format contains values gets its typed value and its text made again.
    EXPECT_EQ(host.refreshed, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_EQ(textAt(1, 1), u"shown");
    EXPECT_TRUE(storage.findCells(1)->find(1)->properties.hasProperty(ContentRecord::kTypedValue));
    EXPECT_FALSE(storage.findCells(1)->find(2)->properties.hasProperty(ContentRecord::kTypedValue));
    // A value under a format without the contains-value property is still kept, as an ordinary
    // value.
    EXPECT_TRUE(storage.findCells(1)->find(2)->properties.getValue().equals(core::Value(u"v")));
    // Note objects are made once the whole batch is in memory.
    EXPECT_EQ(host.noteObjects, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
    // Row 0 was not asked for by the test; it came along as the nearest row before row 1.
    EXPECT_EQ(textAt(0, 0), u"r0");
}

}  // namespace
}  // namespace tabra
