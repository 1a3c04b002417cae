// What the document's formats and values ask of the document (model/pool/FormatStoreHost.h): the
// format pool's epoch of another document, the start of remap mode, and every format index the
// document stores, in the order that compaction numbers them anew.
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Environment.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Hands a stored index of a wider type to visit and stores the result back. An index beyond the
// 32-bit range is beyond every pool and is handed on as such.
template <class Index>
void visitStored(Index& stored, const std::function<void(int32_t& index)>& visit)
{
    constexpr int32_t kBeyond = std::numeric_limits<int32_t>::max();
    bool fits = false;
    if constexpr (std::is_signed_v<Index>) fits = stored >= 0 && stored <= kBeyond;
    else fits = stored <= static_cast<Index>(kBeyond);
    int32_t index = fits ? static_cast<int32_t>(stored) : kBeyond;
    visit(index);
    stored = static_cast<Index>(index);
}

}  // namespace

std::optional<uint64_t> SheetDocument::formatPoolEpochOf(ITabraDocument& document)
{
    if (const auto* other = dynamic_cast<const SheetDocument*>(&document)) return other->getFormatPoolEpoch();
    return std::nullopt;
}

void SheetDocument::enterStyleRemap()
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        presentation_.styleDesign = environment->getCurrentStyleDesign();
    if (core::ComPtr<IPictureContext> context = SheetPictures::defaultContext())
        pictures_.assignContext(std::move(context));
    presentation_.remapMode = true;
}

void SheetDocument::forEachFormatIndex(const std::function<void(int32_t& index)>& visit)
{
    const auto visitDrawing = [&visit](DrawingItem& drawing) {
        uint64_t index = drawing.getContent().getFormatIndex();
        visitStored(index, visit);
        drawing.getContent().setFormatIndex(index);
    };
    visit(areaFormats_.defaultIndex());
    print_.setup().forEachPart([&visit](ContentRecord& part) {
        uint64_t index = part.getFormatIndex();
        visitStored(index, visit);
        part.setFormatIndex(index);
    });
    for (auto& [row, entry] : rows_.rowMap()) {
        visitStored(entry.formatIndex, visit);
        CellVector* cells = nullptr;
        if (!getRowCells(row, cells)) continue;
        for (CellRecord& cell : cells->records()) {
            uint64_t index = cell.properties.getFormatIndex();
            visitStored(index, visit);
            cell.properties.setFormatIndex(index);
            INoteObject* note = ContentRecord::getObject(cell.properties);
            if (const core::ComPtr<DrawingItem> noteDrawing = DrawingItem::from(note)) visitDrawing(*noteDrawing);
        }
    }
    for (ColumnSet* set : getColumnSetSummary().sets) {
        uint64_t index = set->getDefaultFormat();
        visitStored(index, visit);
        set->setDefaultFormat(index);
        for (auto& [column, columnFormat] : *set) visitStored(columnFormat, visit);
    }
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        visitDrawing(*drawing);
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members) visitDrawing(*member);
    }
    // The undo history holds formats that the document may no longer use.
    changes_.history().visitFormatIndexes([&visit](uint64_t& index) { visitStored(index, visit); });
}

}  // namespace tabra
