/*
 * Holds what an area contained before a change and swaps it with the document on apply, so one
 * record serves both undo and redo. The constructor reads the document at once, so the record has
 * to be made before the change. A rectangle of one cell lives in cell_, noCell_ and noRow_, a
 * larger area in content_, a document of its own. Deletions and insertions are replayed as
 * structural changes, the other kinds as an exchange of held and current cells. The stream methods
 * choose between the same two forms.
 */
#include "model/undo/AreaContentChangeRecord.h"

#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/area/PutAreaOptions.h"
#include "model/content/FormatPairView.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/ViewSettings.h"
#include "model/stream/StreamContext.h"
#include "model/undo/AreaCellsSource.h"
#include "model/undo/RowCells.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

AreaContentChangeRecord::AreaContentChangeRecord() noexcept : ChangeRecord(kChangeCells, kRecordAreaContent) {}

AreaContentChangeRecord::~AreaContentChangeRecord() = default;

AreaContentChangeRecord::AreaContentChangeRecord(int32_t kind, ITabraDocument& document, const AreaRef& area, uint32_t shift,
                                                 uint32_t formatFrom)
    : ChangeRecord(kind, kRecordAreaContent), area_(area), shift_(shift), formatFrom_(formatFrom)
{
    // For a larger area noCell_ keeps its default of true, which is what makes rebind and
    // visitFormatIndexes pass such a record by.
    if (!isSingleCell()) {
        content_ = contentOf(document);
        return;
    }
    noCell_ = !readCell(document, cell_);
    noRow_ = !rowExists(document);
}

namespace {

// The put options of the cells put back: everything but the named areas.
PutAreaOptions cellPutOptions()
{
    PutAreaOptions options;
    options.namedAreas = false;
    return options;
}

// The put options of a deleted area put back: its cells, rows and column sets. The deletion
// records the named areas, drawings, merged areas and groups it removes or moves itself, and
// their records bring them back (the drawings with their ids): put back here too they would be
// there twice.
PutAreaOptions deletedAreaPutOptions()
{
    PutAreaOptions options = cellPutOptions();
    options.drawings = false;
    options.merges = false;
    options.groupsAndPageBreaks = false;
    return options;
}

// Never returns null: the registered class is tried first, then the source document's own factory
// if it has one, and failing both it raises. The settings are copied while the new document is
// still without cells.
core::ComPtr<ITabraDocument> newDocumentLike(ITabraDocument& document)
{
    core::ComPtr<ITabraDocument> content = createByIds<ITabraDocument>(kTabraDocumentClassId, ITabraDocument::iid);
    auto* own = dynamic_cast<AreaCellsSource*>(&document);
    if (!content && own) content = own->newDocumentOfClass();
    if (!content) throw core::Exception(u"the document of an area's cells cannot be made");
    content->copySettingsFromDocument(&document);
    return content;
}

}  // namespace

core::ComPtr<ITabraDocument> AreaContentChangeRecord::contentOf(ITabraDocument& document) const
{
    core::ComPtr<ITabraDocument> content = newDocumentLike(document);
    if (kind() == kChangeAreaInserted) return content;
    // The cells as they are: as they show, a rectangle's cells would come back with the formats of
    // their rows and columns, and cells where there were none. A deleted area's other parts come
    // back through the records of its deletion.
    if (auto* own = dynamic_cast<AreaCellsSource*>(&document))
        own->copyAreaCellsToDocument(content.get(), area_);
    else
        document.copyAreaContentToDocument(content.get(), area_);
    return content;
}

// The order matters: the current cells are copied before clearArea wipes them, and content_ is
// replaced last because the put still reads from it. If the copy cannot be made, neither the
// document nor the record has changed.
void AreaContentChangeRecord::exchangeContent(ITabraDocument& document)
{
    core::ComPtr<ITabraDocument> current = contentOf(document);
    document.clearArea(area_, PutAreaOptions::kEverything, false);
    document.putAreaCellsFromDocument(content_.get(), area_, nullptr, cellPutOptions(), false, 0, false, nullptr);
    content_ = std::move(current);
}

bool AreaContentChangeRecord::isSingleCell() const noexcept
{
    // Normalized edges are inclusive, so left 2, right 2, top 5, bottom 5 is one cell. A rows or
    // columns area never counts as one, even when its edges coincide, because its row or column
    // data needs the document form.
    const core::Rect rect = area_.normalizedRect();
    return area_.kind() == AreaKind::Rectangle && rect.left == rect.right && rect.top == rect.bottom;
}

bool AreaContentChangeRecord::readCell(ITabraDocument& document, ContentRecord& out) const
{
    FormatPairView current;
    // A position that is found but has no content record counts as no cell, and out is emptied so
    // that no earlier content stays in it.
    if (!document.findCell(row(), column(), current) || !current.first()) {
        out = ContentRecord();
        return false;
    }
    out = *current.first();
    return true;
}

bool AreaContentChangeRecord::rowExists(ITabraDocument& document) const
{
    // findRow needs somewhere to put the format; only its result matters here.
    int64_t* format = nullptr;
    return document.findRow(row(), format);
}

void AreaContentChangeRecord::putCell(ITabraDocument& document) const
{
    if (!noCell_) {
        document.setCellContent(row(), column(), cell_);
        return;
    }
    // The row goes only if it was missing before and is now bare. Say a step sets two cells in a
    // new row 9: the first record has noRow_ true, the second false. Undone backwards, the second
    // removes its cell and leaves the row, then the first removes its cell and the row with it.
    document.removeCell(row(), column());
    int64_t* format = nullptr;
    if (noRow_ && document.findRow(row(), format) && *format == 0 && rowHasNoCells(document, row()))
        document.clearRow(row());
}

bool AreaContentChangeRecord::apply(ITabraDocument& document)
{
    const bool vertical = shift_ != 0;
    switch (kind()) {
    case kChangeAreaDeleted:
        // While isApplied() is false the deletion is undone: the area is inserted again and then
        // filled. The next apply deletes it again. The held cells are not exchanged, so they
        // remain for a later undo.
        if (isApplied()) {
            document.deleteArea(area_, vertical, false);
        } else {
            document.insertArea(area_, vertical, false, 0);
            if (content_)
                document.putAreaFromDocument(content_.get(), area_, nullptr, deletedAreaPutOptions(), false, 0, false, nullptr);
            else if (!noCell_)
                document.setCellContent(row(), column(), cell_);
        }
        break;
    case kChangeAreaInserted:
        // The reverse of a deletion: the first branch repeats the insertion with formatFrom_, the
        // other takes the area out again. No cells are put back in either direction.
        if (isApplied())
            document.insertArea(area_, vertical, false, static_cast<int32_t>(formatFrom_));
        else
            document.deleteArea(area_, vertical, false);
        break;
    default: {
        if (content_) {
            exchangeContent(document);
            break;
        }
        // The current state is read before putCell changes it and stored only afterwards, since
        // putCell works from the held fields. Undoing a first cell in a new row leaves the new
        // content held with noRow_ false; the redo puts it back and holds noCell_ and noRow_ true
        // again.
        ContentRecord current;
        const bool hadCell = readCell(document, current);
        const bool hadRow = rowExists(document);
        putCell(document);
        cell_ = std::move(current);
        noCell_ = !hadCell;
        noRow_ = !hadRow;
        break;
    }
    }
    toggleApplied();
    return isApplied();
}

uint32_t AreaContentChangeRecord::firstAffectedIndex() const noexcept
{
    // Areas of other kinds are taken to start at row 0, the lowest value there can be.
    if (area_.kind() != AreaKind::Rows && area_.kind() != AreaKind::Rectangle) return 0;
    return static_cast<uint32_t>(area_.normalizedRect().top);
}

void AreaContentChangeRecord::rebind(const UndoHistoryRemap& table)
{
    // Only the single cell refers to formats by an index of the document; with no cell there is no
    // index to translate.
    if (!noCell_) cell_.setFormatIndex(table.formatIndex(cell_.getFormatIndex()));
}

void AreaContentChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    if (noCell_) return;
    // The index passes through a local so that whatever visit leaves in it can be written back to
    // the cell.
    uint64_t index = cell_.getFormatIndex();
    visit(index);
    cell_.setFormatIndex(index);
}

void AreaContentChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    // The area goes first because the reader decides from it which of the two forms follows. That
    // works as long as content_ is set exactly when the area is not a single cell.
    putSettingsItem(context, area_);
    out.putInt(static_cast<int32_t>(shift_));
    if (content_) {
        content_->saveToListStream(out, false, nullptr);
        out.putInt(static_cast<int32_t>(formatFrom_));
        return;
    }
    out.putBool(noCell_);
    if (!noCell_) ContentRecord::writeListStream(context, cell_);
    out.putInt(static_cast<int32_t>(formatFrom_));
    out.putBool(noRow_);
}

void AreaContentChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    getSettingsItem(context, area_);
    shift_ = static_cast<uint32_t>(in.getInt());
    content_ = nullptr;
    noRow_ = false;
    if (!isSingleCell()) {
        auto* document = dynamic_cast<ITabraDocument*>(&context.document());
        if (!document) throw core::Exception(u"the cells of an area are read only into a document");
        content_ = newDocumentLike(*document);
        core::query<IListStreamPersist>(content_.get())->loadFromListStream(in);
        formatFrom_ = static_cast<uint32_t>(in.getInt());
        return;
    }
    noCell_ = in.getBool();
    cell_ = ContentRecord();
    if (!noCell_) ContentRecord::readListStream(context, cell_);
    formatFrom_ = static_cast<uint32_t>(in.getInt());
    // Without a further item getComma ends the expression, so getBool is not called and noRow_
    // becomes false.
    noRow_ = in.getComma() && in.getBool();
}

}  // namespace tabra
