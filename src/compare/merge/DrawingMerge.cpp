/*
 * Merges the drawings in three passes over the top-level drawings of the base, the third and the
 * second version. Drawings of the base that live on are merged or taken from the third version,
 * then the new ones of the two versions are added. Sets of ids, including those of group members,
 * carry from pass to pass what the base had and what has already been handled. Whatever enters the
 * result is an imported copy whose anchor is relocated through the cell landings, so the rows and
 * columns must be merged before.
 */
#include "compare/merge/DrawingMerge.h"

#include <vector>

#include "compare/merge/AreaMerge.h"
#include "compare/merge/ThreeWayRule.h"
#include "compare/tables/OpenTable.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/FormatTranslation.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

using IdSet = OpenTable<int32_t, NoValue>;

// Ids are narrowed to 32 bits here, and all matching and all sets use this form.
int32_t idOf(const DrawingItem& drawing) { return static_cast<int32_t>(drawing.getId()); }

// The drawing's id and those of its members at any depth.
std::vector<int32_t> idsOf(const DrawingItem& drawing)
{
    std::vector<int32_t> ids;
    // Walks with a stack of its own instead of recursion, so deep nesting costs no call depth. The
    // drawing itself comes first; the order of the others does not matter to the callers.
    std::vector<const DrawingItem*> stack{&drawing};
    while (!stack.empty()) {
        const DrawingItem* next = stack.back();
        stack.pop_back();
        ids.push_back(idOf(*next));
        for (const core::ComPtr<DrawingItem>& member : next->getChildren()) stack.push_back(member.get());
    }
    return ids;
}

void addIds(IdSet& set, const DrawingItem& drawing)
{
    for (int32_t id : idsOf(drawing)) set.insert(id);
}

// Members of groups are not searched: a drawing that a version moved into a group counts as
// missing from its top level.
DrawingItem* findTopLevel(const DrawingList& drawings, int32_t id)
{
    for (const core::ComPtr<DrawingItem>& drawing : drawings)
        if (idOf(*drawing) == id) return drawing.get();
    return nullptr;
}

// A copy of a version's drawing with its formats and pictures in the result's pools.
core::ComPtr<DrawingItem> importedCopy(MergeContext& context, Version version, DrawingItem& drawing)
{
    ITabraDocument& from = context.input(version);
    DrawingChange change;
    context.result().importDrawingFormatFromDocument(change, &from, &drawing, from.hasSingleLanguage(), kTranslateDrawingProperties);
    return core::ComPtr<DrawingItem>(change.drawing());
}

// The anchor moved to where the top-left of its cells landed, its size kept; unchanged when none
// of its cells reached the result (and for the base, whose cells have no map).
CellArea relocatedAnchor(MergeContext& context, Version version, const CellArea& anchor)
{
    if (version == Version::Base) return anchor;
    CellArea area = anchor;
    CellArea::normalize(area);
    // The rectangle is left, top, right, bottom, so column comes before row, the reverse of the
    // usual order of a cell position.
    const core::Rect cells{area.first.column, area.first.row, area.second.column, area.second.row};
    const std::optional<core::Rect> place = relocateCells(context, version, cells);
    if (!place) return anchor;
    CellArea moved = area;
    // Only the top-left corner follows the landings; the far corner is computed from the old
    // extent. An anchor over columns 2 to 4 and rows 5 to 6 whose cells landed from column 3 and
    // row 8 becomes columns 3 to 5 and rows 8 to 9, even if rows were inserted between its cells.
    moved.first.column = place->left;
    moved.first.row = place->top;
    moved.second.column = place->left + (area.second.column - area.first.column);
    moved.second.row = place->top + (area.second.row - area.first.row);
    return moved;
}

void insert(MergeContext& context, DrawingItem& drawing)
{
    context.result().insertDrawing(&drawing, nullptr, true);
    context.result().attachServicesToDrawing(&drawing);
}

void addDrawing(MergeContext& context, Version version, DrawingItem& source)
{
    const core::ComPtr<DrawingItem> copy = importedCopy(context, version, source);
    // The anchor is read from the source, whose coordinates are those of the version the cell map
    // belongs to.
    copy->setAnchor(relocatedAnchor(context, version, source.getAnchor()));
    insert(context, *copy);
}

// A drawing without a picture gives an empty picture, so two drawings without one compare as
// equal.
core::Y4Picture pictureOf(ITabraDocument& document, const DrawingItem& drawing)
{
    const core::ComPtr<PictureHolder> holder = document.getPicture(drawing.getPictureId());
    return holder && holder->picture() ? *holder->picture() : core::Y4Picture{};
}

// Which version's value stands, by the plain rule.
template <class Read, class Equal>
Version chosenVersion(const std::array<DrawingItem*, 3>& drawings, Read&& read, Equal&& equal)
{
    // The third version wins whenever it differs from the base. With base 1, second 2 and third 1
    // the second's 2 stands; with third 3 the 3 stands, whatever the second holds. The base is
    // never the answer: if nothing changed, the second version stands for the same value.
    return equal(read(Version::Third, *drawings[2]), read(Version::Base, *drawings[0])) ? Version::Second : Version::Third;
}

// Starts from an imported copy of the base drawing and replaces format, content, anchor, size
// settings and picture one by one, so one version's move and the other's change of format can both
// survive.
void mergeDrawing(MergeContext& context, const std::array<DrawingItem*, 3>& drawings)
{
    const core::ComPtr<DrawingItem> merged = importedCopy(context, Version::Base, *drawings[0]);
    const auto recordOf = [&](Version version) {
        const DrawingItem& drawing = *drawings[static_cast<size_t>(version)];
        // Format indices count in each document's own pool, so the records are fetched and
        // converted to the result before they are merged.
        return context.resultRecord(version, *context.input(version).getFormat(drawing.getContent().getFormatIndex()),
                                    kTranslateDrawingProperties);
    };
    const CellFormat format = mergeFormatRecords(recordOf(Version::Base), recordOf(Version::Second), recordOf(Version::Third));
    ContentRecord content = mergeContentRecords(drawings[0]->getContent(), drawings[1]->getContent(), drawings[2]->getContent());
    // The index that came out of the content merge belongs to an input's pool; it is replaced by
    // the index of the merged format in the result's pool.
    content.setFormatIndex(static_cast<uint64_t>(context.result().addFormat(format)));
    ContentRecord::assign(content, merged->getContent(), ContentRecord::kAllProperties, false, true);
    // Set again on the drawing itself, so that it points at the merged format however the
    // assignment treated the index.
    merged->getContent().setFormatIndex(content.getFormatIndex());

    const auto anchorOf = [](Version, DrawingItem& d) { return d.getAnchor(); };
    const Version anchorFrom = chosenVersion(drawings, anchorOf, [](const CellArea& a, const CellArea& b) { return a == b; });
    // The anchor is relocated through the map of the version it was taken from, as the same cell
    // numbers mean different places in the other version.
    merged->setAnchor(relocatedAnchor(context, anchorFrom, drawings[static_cast<size_t>(anchorFrom)]->getAnchor()));
    const auto sizeOf = [](Version, DrawingItem& d) { return d.getAutoSize(); };
    merged->setAutoSize(drawings[static_cast<size_t>(chosenVersion(drawings, sizeOf, std::equal_to<>()))]->getAutoSize());
    const auto modeOf = [](Version, DrawingItem& d) { return d.getPictureSizeMode(); };
    merged->setPictureSizeMode(drawings[static_cast<size_t>(chosenVersion(drawings, modeOf, std::equal_to<>()))]->getPictureSizeMode());
    const auto picture = [&](Version version, DrawingItem& d) { return pictureOf(context.input(version), d); };
    const Version pictureFrom = chosenVersion(drawings, picture, std::equal_to<>());
    // Pictures are compared by content, since picture ids belong to one document each. The merged
    // copy already carries the base's picture; only for a different one is the chosen drawing
    // imported once more, to obtain a picture id valid in the result.
    if (!(pictureOf(context.input(pictureFrom), *drawings[static_cast<size_t>(pictureFrom)]) == picture(Version::Base, *drawings[0])))
        merged->setPictureId(importedCopy(context, pictureFrom, *drawings[static_cast<size_t>(pictureFrom)])->getPictureId());
    insert(context, *merged);
}

}  // namespace

void mergeDrawings(MergeContext& context)
{
    const DrawingList base = context.input(Version::Base).getDrawings();
    const DrawingList second = context.input(Version::Second).getDrawings();
    const DrawingList third = context.input(Version::Third).getDrawings();
    IdSet baseTopLevel;
    IdSet baseIds;
    IdSet handled;
    for (const core::ComPtr<DrawingItem>& drawing : base) {
        // Entered before the third version is checked, so a drawing that the third removed is
        // still known to the base and the second version's pass does not bring it back, even if
        // the second changed it.
        baseTopLevel.insert(idOf(*drawing));
        addIds(baseIds, *drawing);
        DrawingItem* inThird = findTopLevel(third, idOf(*drawing));
        if (!inThird) continue;
        if (DrawingItem* inSecond = findTopLevel(second, idOf(*drawing)))
            mergeDrawing(context, {drawing.get(), inSecond, inThird});
        else
            addDrawing(context, Version::Third, *inThird);
        // Only the ids of base drawings that live on are entered here, with those of their
        // members.
        addIds(handled, *drawing);
    }
    for (const core::ComPtr<DrawingItem>& drawing : third) {
        // These were settled by the first pass. A drawing that was a member of a base group and
        // now stands alone in the third version passes this test and is added.
        if (baseTopLevel.contains(idOf(*drawing))) continue;
        if (baseIds.contains(idOf(*drawing))) baseTopLevel.insert(idOf(*drawing));
        addDrawing(context, Version::Third, *drawing);
        addIds(handled, *drawing);
    }
    for (const core::ComPtr<DrawingItem>& drawing : second) {
        // Any id the base knew, at the top level or inside a group, is not new in the second
        // version. A member that only the second version took out of its group is therefore not
        // added as a drawing of its own.
        if (baseTopLevel.contains(idOf(*drawing)) || baseIds.contains(idOf(*drawing))) continue;
        // A group new in the second version stays out when the other passes put any of its
        // drawings into the result already; any other drawing is added even under a taken id.
        if (drawing->getDrawingType() == kGroupDrawing) {
            const std::vector<int32_t> ids = idsOf(*drawing);
            // If the third version's new group has the ids 12, 13 and 14, a new group 20 of the
            // second version with a member 13 stays out as a whole.
            if (std::any_of(ids.begin(), ids.end(), [&](int32_t id) { return handled.contains(id); })) continue;
        }
        addDrawing(context, Version::Second, *drawing);
    }
}

}  // namespace tabra
