/*
 * Hands the format indexes stored in a document to a callback one at a time and writes back
 * whatever the callback leaves in them. The helpers each cover one kind of holder and go through
 * visitStored or visitContent, which adapt wider index types to the 32-bit callback. The same
 * index can arrive many times, so a callback that renumbers must answer equal inputs equally: two
 * cells with format 7 both arrive as 7.
 */
#include "model/undo/StoredFormatIndexes.h"

#include <limits>
#include <type_traits>

#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/print/PrintSetup.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/UndoHistory.h"

namespace tabra {

namespace {

using Visit = std::function<void(int32_t& index)>;

// Hands a stored index of a wider type to visit and stores the result back.
template <class Index>
void visitStored(Index& stored, const Visit& visit)
{
    constexpr int32_t kBeyond = std::numeric_limits<int32_t>::max();
    bool fits = false;
    if constexpr (std::is_signed_v<Index>) fits = stored >= 0 && stored <= kBeyond;
    else fits = stored <= static_cast<Index>(kBeyond);
    // An index of 5000000000 or, in a signed type, -3 is handed on as 2147483647; its original
    // value is lost once the result is stored back.
    int32_t index = fits ? static_cast<int32_t>(stored) : kBeyond;
    visit(index);
    stored = static_cast<Index>(index);
}

void visitContent(ContentRecord& record, const Visit& visit)
{
    uint64_t index = record.getFormatIndex();
    visitStored(index, visit);
    record.setFormatIndex(index);
}

void visitRows(ITabraDocument& document, const Visit& visit)
{
    for (auto& [row, entry] : document.getRowMap()) {
        visitStored(entry.formatIndex, visit);
        CellVector* cells = nullptr;
        // The row's own format has been visited by now, so a row without cells still has its index
        // updated.
        if (!document.getRowCells(row, cells)) continue;
        for (CellRecord& cell : cells->records()) {
            visitContent(cell.properties, visit);
            INoteObject* note = ContentRecord::getObject(cell.properties);
            if (const core::ComPtr<DrawingItem> noteDrawing = DrawingItem::from(note))
                visitContent(noteDrawing->getContent(), visit);
        }
    }
}

void visitColumnSets(ITabraDocument& document, const Visit& visit)
{
    for (ColumnSet* set : document.getColumnSetSummary().sets) {
        uint64_t index = set->getDefaultFormat();
        visitStored(index, visit);
        set->setDefaultFormat(index);
        for (auto& [column, columnFormat] : *set) visitStored(columnFormat, visit);
    }
}

void visitDrawings(DrawingList& drawings, const Visit& visit)
{
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        visitContent(drawing->getContent(), visit);
        // Fresh for each drawing, so the members of one group are not visited again with the next
        // drawing.
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members) visitContent(member->getContent(), visit);
    }
}

}  // namespace

void forEachStoredFormatIndex(ITabraDocument& document, const StoredFormatIndexParts& parts, const Visit& visit)
{
    // Already 32 bits wide, so it needs no visitStored; being first, it gets the first number from
    // a callback that counts upwards.
    visit(parts.defaultIndex);
    parts.printSetup.forEachPart([&visit](ContentRecord& part) { visitContent(part, visit); });
    visitRows(document, visit);
    visitColumnSets(document, visit);
    visitDrawings(parts.drawings, visit);
    // The undo history holds formats that the document may no longer use.
    parts.history.visitFormatIndexes([&visit](uint64_t& index) { visitStored(index, visit); });
}

}  // namespace tabra
