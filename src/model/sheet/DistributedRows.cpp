/*
 * Fetches the cells of rows from a row source in batches, when they are first asked for, and
 * stores them in the row map. While rows are at the source, a row in the map without a cell vector
 * is one still to be fetched, and an empty vector means loaded. Both cells and loadAll go through
 * fetchCells, which decides whether a fetch may start; fetch then asks the provider and cellsOf
 * turns the answer into cells. The source can change the document while it serves a fetch, so rows
 * are looked up again afterwards.
 */
#include "model/sheet/DistributedRows.h"

#include <string>
#include <utility>

#include "core/LocalWString.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// Rows fetched at once when the view shows no window; with load-all every row at once.
constexpr size_t kDefaultFetchBatch = 30;
constexpr size_t kLoadAllFetchBatch = 2147483647;

std::u16string number(int64_t value) { return core::utf8_to_utf16(std::to_string(value)); }

[[noreturn]] void badRowSource(const std::u16string& what)
{
    throw TabraException(TabraException::kFailure, u"row source: " + what);
}

// Tells the view that rows are being fetched, and that they were, on every exit.
class RowLoadingNotice {
public:
    explicit RowLoadingNotice(IDocumentExtensionView* view) : view_(view)
    {
        if (view_) view_->beginRowLoading();
    }
    // A copy would send endRowLoading a second time for a single beginRowLoading.
    RowLoadingNotice(const RowLoadingNotice&) = delete;
    RowLoadingNotice& operator=(const RowLoadingNotice&) = delete;
    ~RowLoadingNotice()
    {
        if (view_) view_->endRowLoading();
    }

private:
    IDocumentExtensionView* view_;
};

}  // namespace

void DistributedRows::attach(IUnknown* source)
{
    // Asked before link_.attach, which can change the answer: the base structure is taken over
    // only when a link factory appears where there was none, not at each later attach.
    const bool hadLinkFactory = static_cast<bool>(link_.linkFactory());
    link_.attach(source);
    const core::ComPtr<ILinkFactory>& linkFactory = link_.linkFactory();
    if (hadLinkFactory || !linkFactory || link_.key().empty()) return;
    core::ComPtr<ITabraDocument> base = linkFactory->getBaseDocument(link_.key());
    // When the base is this very document there is nothing to take over.
    if (base && base.get() != &host_.rowSourceDocument()) host_.takeOverBaseStructure(*base);
}

void DistributedRows::registerWithLinkFactory()
{
    if (const core::ComPtr<ILinkFactory>& linkFactory = link_.linkFactory())
        linkFactory->registerDocument(&host_.rowSourceDocument());
}

// Once the host reports everything as changed, no row counts as being at the source, which ends
// all fetching even though the link is still there.
bool DistributedRows::rowsAtSource() { return link_.isDistributed() && !host_.isEverythingChanged(); }

bool DistributedRows::comesFromSource(int32_t row) { return row < rows_.usedRowCount() && rowsAtSource(); }

void DistributedRows::keepNewRow(int32_t row)
{
    // The empty cell vector marks the row as loaded. Without it, cells could take a row made here
    // for one still to be fetched and ask the source for it.
    if (rowsAtSource() && !rows_.findCells(row)) rows_.addCells(row);
}

// Null means that the row is not in the map, or that its cells are missing and cannot be fetched
// now, as during a running fetch.
CellVector* DistributedRows::cells(int32_t row)
{
    if (!rows_.findRow(row)) return nullptr;
    if (CellVector* cells = rows_.findCells(row)) return cells;
    return fetchCells(row, false);
}

// Answers the used row count after loading, not the number of rows fetched.
int32_t DistributedRows::loadAll()
{
    int32_t count = rows_.usedRowCount();
    const RowMap& rowMap = rows_.rowMap();
    for (auto it = rowMap.begin(); it != rowMap.end() && it->first < count; count = rows_.usedRowCount()) {
        const int32_t row = it->first;
        if (!rows_.findCells(row)) fetchCells(row, true);
        if (row == INT32_MAX) break;
        // The iterator may not survive a fetch, in which the source can remove rows, so the walk
        // goes on from the row number: after row 7 comes the first row not below 8. The used row
        // count is read again for the same reason.
        it = rowMap.lower_bound(row + 1);
    }
    return count;
}

size_t DistributedRows::batchSize(bool loadAll)
{
    if (loadAll) return kLoadAllFetchBatch;
    ViewWindow window;
    IDocumentExtensionView* view = host_.rowSourceView();
    // A window of 45 rows gives a batch of 45; one with a row count of 0 falls through to the
    // default of 30.
    if (view && view->getViewWindow(window) && window.rowCount >= 1) return static_cast<size_t>(window.rowCount);
    return kDefaultFetchBatch;
}

CellVector* DistributedRows::fetchCells(int32_t row, bool loadAll)
{
    // The flag keeps a fetch from starting inside another: a call that comes back here while the
    // source is serving gets null.
    if (fetching_ || !comesFromSource(row)) return nullptr;
    fetching_ = true;
    // Resets the flag when fetch throws too; otherwise one failed fetch would block every later
    // one.
    struct Fetching {
        bool& flag;
        ~Fetching() { flag = false; }
    } fetching{fetching_};
    fetch(row, loadAll);
    // Looked up anew, since the source may have removed the row meanwhile; the answer is then
    // null.
    return rows_.findCells(row);
}

void DistributedRows::fetch(int32_t requestedRow, bool loadAll)
{
    // Stands before the batch is collected, so the view gets both calls even when there turns out
    // to be nothing to fetch.
    RowLoadingNotice notice(host_.rowSourceView());
    const std::vector<int32_t> batch =
        rows_.collectFetchBatch(requestedRow, batchSize(loadAll), loadAll, [this](int64_t rowFormatIndex) {
            return host_.rowCellFormat(static_cast<uint64_t>(rowFormatIndex)).isHidden();
        });
    if (batch.empty()) return;
    // Held for the call: the source may drop itself from the document while it serves it.
    const core::ComPtr<IRowProvider> source = link_.provider();
    const ByteString key = link_.key();
    const std::vector<FetchedRow> fetched = source->fetchRows(key, batch);
    // Answers are matched to rows by position alone, so a different number of them could not be
    // assigned.
    if (fetched.size() != batch.size())
        badRowSource(u"asked for " + number(static_cast<int64_t>(batch.size())) + u" rows, given " +
                     number(static_cast<int64_t>(fetched.size())));
    std::vector<CellPosition> notes;
    for (size_t i = 0; i < batch.size(); ++i) {
        CellVector cells = cellsOf(batch[i], fetched[i], notes);
        // A row that the source removed while it served the fetch stays removed.
        const auto entry = rows_.rowMap().find(batch[i]);
        if (entry != rows_.rowMap().end()) entry->second.cells = std::move(cells);
    }
    // cellsOf only notes the positions, because its cells are not in the map yet; the note objects
    // are made once the whole batch is stored.
    for (const CellPosition& note : notes) host_.makeRowNoteObject(note.row, note.column);
}

CellVector DistributedRows::cellsOf(int32_t row, const FetchedRow& entries, std::vector<CellPosition>& notes)
{
    CellVector cells;
    cells.records().reserve(entries.size());
    for (const RowCellEntry& entry : entries) {
        // Columns must rise strictly, which keeps the records sorted and free of duplicates: 2, 5,
        // 5 fails at the second 5.
        if (entry.column < 0 || entry.column > kMaxCellColumn ||
            (!cells.empty() && entry.column <= cells.records().back().column))
            badRowSource(u"row " + number(row) + u": column " + number(entry.column) + u" is out of order or range");
        ContentRecord& properties = cells.records().emplace_back(CellRecord{entry.column, {}}).properties;
        // Set before the value is handled, because the format lookup below reads the index back
        // from the record.
        properties.setFormatIndex(static_cast<uint64_t>(entry.formatIndex));
        // Localized text wins over plain text. Plain text goes under the neutral key, so that it
        // reads the same in every language.
        if (!entry.localText.empty()) properties.setText(entry.localText);
        else if (!entry.text.empty()) properties.setText(core::LocalWString(core::kNeutralLanguageKey, entry.text));
        if (!entry.value.isUndefined()) {
            const CellFormat& format = host_.rowCellFormat(properties.getFormatIndex());
            uint32_t containsValue = 0;
            // A value of a cell that contains values becomes its typed value, whose display text
            // is computed again.
            if (format.getProperty(kPropContainsValue, containsValue) && containsValue) {
                const core::TypedValue typed(host_.rowValueDomain(format), entry.value);
                properties.expand();
                properties.setTypedValue(&typed);
                // Column first, then row.
                const int32_t position[2] = {entry.column, row};
                host_.refreshRowValueText(properties, format, position);
            }
            properties.setValue(entry.value);
        }
        if (entry.hasNote) {
            properties.setNote(entry.note);
            notes.push_back(CellPosition{entry.column, row});
        }
    }
    return cells;
}

}  // namespace tabra
