// The row source of a distributed document: attaching it, and fetching rows from it in batches the
// first time they are asked for.
#include <string>
#include <utility>

#include "core/Utf.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

// Rows fetched at once when the view shows no window; with load-all every row at once.
constexpr size_t kDefaultFetchBatch = 30;
constexpr size_t kLoadAllFetchBatch = 2147483647;

std::u16string number(int64_t value)
{
    return core::utf8_to_utf16(std::to_string(value));
}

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

void SheetDocument::attachChangeSource(IUnknown* source)
{
    const bool hadLinkFactory = static_cast<bool>(rowSource_.linkFactory());
    rowSource_.attach(source);
    const core::ComPtr<ILinkFactory>& linkFactory = rowSource_.linkFactory();
    if (hadLinkFactory || !linkFactory || rowSource_.key().empty()) return;
    core::ComPtr<ITabraDocument> base = linkFactory->getBaseDocument(rowSource_.key());
    if (base && base.get() != static_cast<ITabraDocument*>(this)) takeOverBaseStructure(*base);
}

void SheetDocument::registerWithLinkFactory()
{
    if (const core::ComPtr<ILinkFactory>& linkFactory = rowSource_.linkFactory()) linkFactory->registerDocument(this);
}

bool SheetDocument::rowsComeFromSource(int32_t row) const
{
    return row < usedRowCount_ && rowSource_.isDistributed() && !changes_.isEverythingChanged();
}

size_t SheetDocument::fetchBatchSize(bool loadAll)
{
    if (loadAll) return kLoadAllFetchBatch;
    ViewWindow window;
    IDocumentExtensionView* view = hostLinks_.views().attachedView();
    if (view && view->getViewWindow(window) && window.rowCount >= 1)
        return static_cast<size_t>(window.rowCount);
    return kDefaultFetchBatch;
}

void SheetDocument::fetchRows(int32_t requestedRow, bool loadAll)
{
    RowLoadingNotice notice(hostLinks_.views().attachedView());
    const std::vector<int32_t> batch = rows_.collectFetchBatch(
        requestedRow, fetchBatchSize(loadAll), loadAll,
        [this](int64_t rowFormatIndex) { return getFormat(static_cast<uint64_t>(rowFormatIndex))->isHidden(); });
    if (batch.empty()) return;
    // Held for the call: the source may drop itself from the document while it serves it.
    const core::ComPtr<IRowProvider> source = rowSource_.provider();
    const ByteString key = rowSource_.key();
    const std::vector<FetchedRow> fetched = source->fetchRows(key, batch);
    if (fetched.size() != batch.size())
        badRowSource(u"asked for " + number(static_cast<int64_t>(batch.size())) + u" rows, given " +
                     number(static_cast<int64_t>(fetched.size())));
    std::vector<CellPosition> notes;
    for (size_t i = 0; i < batch.size(); ++i) applyFetchedRow(batch[i], fetched[i], notes);
    for (const CellPosition& note : notes) getCellObject(note.row, note.column);
}

void SheetDocument::applyFetchedRow(int32_t row, const FetchedRow& entries, std::vector<CellPosition>& notes)
{
    CellVector cells;
    cells.records().reserve(entries.size());
    for (const RowCellEntry& entry : entries) {
        if (entry.column < 0 || entry.column > kMaxColumnIndex ||
            (!cells.empty() && entry.column <= cells.records().back().column))
            badRowSource(u"row " + number(row) + u": column " + number(entry.column) + u" is out of order or range");
        ContentRecord& properties = cells.records().emplace_back(CellRecord{entry.column, {}}).properties;
        properties.setFormatIndex(static_cast<uint64_t>(entry.formatIndex));
        if (!entry.localText.empty())
            properties.setText(entry.localText);
        else if (!entry.text.empty())
            properties.setText(core::LocalWString(core::kNeutralLanguageKey, entry.text));
        if (!entry.value.isUndefined()) {
            const CellFormat& format = *getFormat(properties.getFormatIndex());
            uint32_t containsValue = 0;
            // A value of a cell that contains values becomes its typed value, whose display text
            // is computed again.
            if (format.getProperty(kPropContainsValue, containsValue) && containsValue) {
                const core::TypedValue typed(getValueDomain(format), entry.value);
                properties.expand();
                properties.setTypedValue(&typed);
                const int32_t position[2] = {entry.column, row};
                refreshCellValueText(properties, format, position);
            }
            properties.setValue(entry.value);
        }
        if (entry.hasNote) {
            properties.setNote(entry.note);
            notes.push_back(CellPosition{entry.column, row});
        }
    }
    // A row that the source removed while it served the fetch stays removed.
    if (const auto entry = rows_.rowMap().find(row); entry != rows_.rowMap().end()) entry->second.cells = std::move(cells);
}

}  // namespace tabra
