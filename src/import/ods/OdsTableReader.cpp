#include "import/ods/OdsTableReader.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "import/ods/OdsColumns.h"
#include "import/ods/OdsParallelRows.h"
#include "import/ods/OdsRows.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/drawings/OdsTableDrawings.h"
#include "model/area/AreaRef.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

// Queued formats of rows that lie inside the table's used rows are written; a queue wholly below
// them holds only trailing empty rows, which are dropped.
void writeTrailingRowFormats(OdsTableState& state)
{
    if (state.pendingRowFormats.empty()) return;
    if (state.pendingRowFormats.front().firstRow < state.rowOffset + state.usedRowCount)
        writeQueuedRowFormats(state, true);
    else
        state.pendingRowFormats.clear();
}

// The rows [first, last] of the document that the table's rows take; with a source range those
// of the range.
std::pair<int32_t, int32_t> tableRows(const OdsTableState& state)
{
    const OdsImportContext& context = state.context;
    if (context.hasSourceRange) return {state.rowOffset, state.rowOffset + (context.sourceRange.last.row - context.sourceRange.first.row)};
    return {state.rowOffset, state.rowOffset + state.usedRowCount - 1};
}

void writeDefaultRowHeights(OdsTableState& state)
{
    CellFormat format;
    format.setProperty(kPropHeight, kDefaultRowHeight);
    const int32_t first = state.context.hasSourceRange ? state.rowOffset : state.rowPosition + state.rowOffset;
    const int32_t last = tableRows(state).second;
    for (int32_t r = std::max(first, 0); r <= last; ++r) state.context.document->setRowFormat(r, format);
}

// The table's rows get a column set of their own, or the document's default one when the package
// has one table with content.
void assignColumnSet(OdsTableState& state)
{
    ITabraDocument& document = *state.context.document;
    const auto [first, last] = tableRows(state);
    const int32_t columns = state.context.hasSourceRange
                                ? state.context.sourceRange.last.column - state.context.sourceRange.first.column + 1
                                : state.usedColumnCount;
    const bool own = state.context.tablesWithContent > 1 && !state.context.pasteMode;
    core::ComPtr<ColumnSet> set = own ? ColumnSet::create() : document.getDefaultColumnSet();
    set->ensureColumnCount(columns);
    if (own) {
        set->setDefaultFormat(uint64_t(document.addFormat(state.defaultColumnFormat)));
        if (first <= last) document.assignColumnSetToRows(set.get(), AreaRef(first, last, ownerOf(set.get())));
    } else if (!state.context.pasteMode) {
        CellFormat format;
        document.getDefaultFormat(format);
        CellFormat::copyTo(state.defaultColumnFormat, format, 0, false);
        document.setDefaultFormat(format);
    }
    state.columnSet = set;
}

// The table's content from where the reader stands to its end (or to the end of a piece of it).
void readTableContent(OdsTableState& state, excel::XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"table")) {
        if (part.isStart(u"table-header-rows") || part.isEnd(u"table-header-rows") || part.isStart(u"table-header-columns") ||
            part.isEnd(u"table-header-columns"))
            continue;
        if (part.isStart(u"table-row"))
            readTableRow(state, part);
        else if (part.isStart(u"table-column"))
            readTableColumn(state, part);
        else if (part.isStart(u"table-row-group"))
            readRowGroup(state, part);
        else if (part.isStart(u"table-column-group"))
            readColumnGroup(state, part);
        else if (part.isStart(u"shapes"))
            readTableShapes(state, part);
        else if (part.isStart())
            part.skip();
    }
}

// Bytes of the table's content per piece read on a worker: the pieces in flight hold this much
// input and the rows made of it.
constexpr size_t kTablePieceSize = 64 * 1024;

// Hands the pieces of a table's content to workers, which read their rows apart, and writes the
// rows in order. A piece read on the table's own thread (the first, and every one from a piece
// the workers could not read on) is read as the table reads its content, straight into the
// document: the pieces before it are all written by then. The records of written rows go back to
// the workers, which free them before their next piece, so that the table's thread only writes.
class TablePieces final : public xml2::XmlPieceReader {
public:
    explicit TablePieces(OdsTableState& state) : state_(state), tableThread_(std::this_thread::get_id()) {}

    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        excel::XmlPartReader part(piece);
        if (std::this_thread::get_id() == tableThread_) {
            readTableContent(state_, part);
            return nullptr;
        }
        freeWritten();
        auto rows = std::make_unique<OdsParsedRows>();
        readRowsApart(part, state_.context.valueMode, *rows);
        return rows;
    }
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override
    {
        if (!result) return;
        writeParsedRows(state_, static_cast<const OdsParsedRows&>(*result));
        const std::lock_guard<std::mutex> lock(mutex_);
        written_.push_back(std::move(result));
    }

private:
    void freeWritten()
    {
        std::vector<std::unique_ptr<xml2::XmlPieceResult>> written;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            written.swap(written_);
        }
    }

    OdsTableState& state_;
    const std::thread::id tableThread_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<xml2::XmlPieceResult>> written_;  // rows written, not yet freed
};

}  // namespace

void readTable(OdsTableState& state, excel::XmlPartReader& part)
{
    TablePieces pieces(state);
    xml2::XmlPieceOptions options;
    options.cutAfter = "table-row";
    options.pieceSize = kTablePieceSize;
    if (!part.readContentInPieces(pieces, options)) readTableContent(state, part);
    writeTrailingRowFormats(state);
    addRowsForDrawings(state);
    if (!state.isEmpty) {
        defaultColumnFormatOf(state);
        writeDefaultRowHeights(state);
        assignColumnSet(state);
        if (state.tableIndex != 0) writeColumns(state);
    }
    applyPageBreaks(state);
}

void applyPageBreaks(OdsTableState& state)
{
    ITabraDocument& document = *state.context.document;
    for (const OdsPageBreak& pageBreak : state.pageBreaks)
        for (int32_t r = std::max(pageBreak.first, 1); r <= pageBreak.last; ++r) {
            const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(r - 1);
            document.setPageBottom(AreaRef(r - 1, r - 1, ownerOf(set.get())), true);
        }
}

}  // namespace tabra::ods
