/*
 * Works out which cells drawings lie on and joins drawings that share cells. The overlap tests run
 * on inclusive cell rectangles: an anchor is copied, normalized and reduced to its cell numbers,
 * then compared with or widened by other rectangles. For spans, groupDrawings gathers groups with
 * united anchors, and registerDrawingSpans turns each area into cells through drawingCells and
 * enters them in the map. The two collect functions filter by visibility and a given rectangle
 * instead, and makeDrawingGroup builds one drawing from several.
 */
#include "export/html/css/DrawingSpans.h"

#include <algorithm>

#include "core/Narrow.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/merge/MergeEntry.h"

namespace tabra::html {

namespace {

// A group member's place: ten-thousandths of the group's rectangle.
constexpr int64_t kGroupShares = 10000;

// The whole cells a normalized area touches.
core::Rect touchedCells(const CellArea& area) noexcept
{
    // The offsets within the cells are dropped, so an anchor ending at offset 0 of a row still
    // counts that row here; drawingCells deals with that case itself.
    return {area.first.column, area.first.row, area.second.column, area.second.row};
}

// Normalizes a local copy, so the drawing keeps its anchor as it was.
CellArea normalizedAnchor(DrawingItem& drawing)
{
    CellArea anchor = drawing.getAnchor();
    CellArea::normalize(anchor);
    return anchor;
}

bool rectsMeet(const core::Rect& a, const core::Rect& b) noexcept
{
    // Edges are inclusive: on shared rows, columns 1 to 3 meet columns 3 to 5 but not columns 4 to
    // 5.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool rectContains(const core::Rect& outer, const core::Rect& inner) noexcept
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

core::Rect unitedRect(const core::Rect& a, const core::Rect& b) noexcept
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

MergeList mergedAreasIn(ITabraDocument& document, const core::Rect& cells)
{
    MergeList merged;
    document.getMergedAreasInArea(merged,
                                  AreaRef::makeRect(cells.top, cells.left, cells.bottom, cells.right,
                                                    core::query<IUnknown>(document.getDefaultColumnSet().get())),
                                  false, true);
    return merged;
}

// The anchor's cells widened once by the merged areas that lie in them.
core::Rect keyArea(ITabraDocument& document, DrawingItem& drawing)
{
    const core::Rect cells = touchedCells(normalizedAnchor(drawing));
    core::Rect key = cells;
    for (const MergeEntry& entry : mergedAreasIn(document, cells)) key = unitedRect(key, entry.rect);
    return key;
}

}  // namespace

std::vector<core::ComPtr<DrawingItem>> collectVisibleDrawings(ITabraDocument& document, const core::Rect& bounds)
{
    std::vector<core::ComPtr<DrawingItem>> out;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) {
        if (!drawing || document.isDrawingHidden(drawing.get())) continue;
        if (rectsMeet(touchedCells(normalizedAnchor(*drawing)), bounds)) out.push_back(drawing);
    }
    return out;
}

std::vector<core::ComPtr<DrawingItem>> collectCellObjects(ITabraDocument& document, const core::Rect& bounds)
{
    std::vector<core::ComPtr<DrawingItem>> out;
    for (const auto& [cell, object] : document.getCellObjectMap()) {
        if (!document.isCellVisible(cell.column, cell.row)) continue;
        FormatPairView record;
        // An entry in the object map is not enough: the cell must be found and its first record
        // must carry the note property.
        if (!document.findCell(cell.row, cell.column, record) || !record.first() ||
            !record.first()->hasProperty(ContentRecord::kNote))
            continue;
        core::ComPtr<DrawingItem> note = DrawingItem::from(object.get());
        if (!note || document.isDrawingHidden(note.get())) continue;
        if (rectsMeet(touchedCells(normalizedAnchor(*note)), bounds)) out.push_back(std::move(note));
    }
    return out;
}

std::vector<DrawingGroup> groupDrawings(ITabraDocument& document)
{
    struct Keyed {
        size_t number;
        core::Rect key;
    };
    const DrawingList& drawings = document.getDrawings();
    std::vector<Keyed> remaining;
    for (size_t i = 0; i < drawings.size(); ++i)
        if (drawings[i]) remaining.push_back({i, keyArea(document, *drawings[i])});
    // Puts the topmost remaining drawing at the front, from which each group starts; that is what
    // orders the groups by top row.
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key.top < b.key.top; });
    std::vector<DrawingGroup> groups;
    while (!remaining.empty()) {
        // The first drawing and, transitively, every drawing that overlaps what is gathered.
        core::Rect area = remaining.front().key;
        std::vector<bool> taken(remaining.size(), false);
        taken[0] = true;
        // A further pass is needed only if the area grew, since a drawing passed over before may
        // meet the larger area. With keys at columns 0 to 2, 5 to 6 and 2 to 5 on the same rows,
        // the first pass skips the second key and takes the third, growing to 0 to 5; the next
        // pass then takes the skipped one.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 1; i < remaining.size(); ++i) {
                if (taken[i] || !rectsMeet(remaining[i].key, area)) continue;
                taken[i] = true;
                // The area is one bounding rectangle, so a drawing that meets only an empty corner
                // of it joins the group too.
                const core::Rect united = unitedRect(area, remaining[i].key);
                if (!(united == area)) grew = true;
                area = united;
            }
        }
        std::vector<size_t> numbers;
        std::vector<Keyed> rest;
        for (size_t i = 0; i < remaining.size(); ++i) {
            if (taken[i])
                numbers.push_back(remaining[i].number);
            else
                rest.push_back(remaining[i]);
        }
        // The drawings were gathered by top row; sorting their list positions brings the members
        // back into z-order.
        std::sort(numbers.begin(), numbers.end());
        DrawingGroup group;
        for (size_t number : numbers) {
            // The group's area is built from the plain anchors, not from the widened keys used for
            // gathering.
            const CellArea anchor = normalizedAnchor(*drawings[number]);
            if (group.members.empty())
                group.area = anchor;
            else
                CellArea::unite(group.area, anchor, group.area);
            group.members.push_back(drawings[number]);
        }
        groups.push_back(std::move(group));
        // The front drawing is taken in each round, so the list shrinks and the loop ends.
        remaining = std::move(rest);
    }
    return groups;
}

core::ComPtr<DrawingItem> makeDrawingGroup(ITabraDocument& document, ITabraLayouter& layouter,
                                           const std::vector<core::ComPtr<DrawingItem>>& members)
{
    std::vector<core::Rect> rects;
    rects.reserve(members.size());
    core::Rect bounds;
    for (const core::ComPtr<DrawingItem>& member : members) {
        core::Rect rect = layouter.anchorRectToViewRect(anchorsOf(member->getAnchor()), false);
        rect.normalize();
        // The first rectangle replaces the default bounds instead of being united with them, which
        // would pull the origin into the group.
        bounds = rects.empty() ? rect : core::Rect{std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                                                   std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
        // Stored for controls as well: they count towards the bounds though they are not copied,
        // and the index must match members in the loop below.
        rects.push_back(rect);
    }
    core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(&document, kGroupDrawing);
    group->setAnchor(cellAreaOf(layouter.viewRectToAnchorRect(bounds)));
    // Taken in 64 bits, as the difference of two 32-bit coordinates can overflow 32 bits.
    const int64_t width = int64_t{bounds.right} - bounds.left;
    const int64_t height = int64_t{bounds.bottom} - bounds.top;
    const auto share = [](int64_t offset, int64_t extent) {
        // A left edge 50 units into a group 200 wide becomes 50 * 10000 / 200 = 2500; the zero
        // test keeps a flat group from dividing by zero.
        return extent == 0 ? 0 : core::saturate<int32_t>(offset * kGroupShares / extent);
    };
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->getDrawingType() == kControlDrawing) continue;
        core::ComPtr<DrawingItem> copy = members[i]->cloneItem();
        const core::Rect& rect = rects[i];
        copy->setAnchor(CellArea{{share(rect.left - int64_t{bounds.left}, width), share(rect.top - int64_t{bounds.top}, height), 0, 0},
                                 {share(rect.right - int64_t{bounds.left}, width), share(rect.bottom - int64_t{bounds.top}, height), 0, 0}});
        group->addChild(*copy);
    }
    return group;
}

core::Rect drawingCells(ITabraDocument& document, const CellArea& given)
{
    CellArea area = given;
    CellArea::normalize(area);
    core::Rect cells = touchedCells(area);
    // Merged areas that stick out widen the area; each widening asks again.
    for (bool grew = true; grew;) {
        grew = false;
        for (const MergeEntry& entry : mergedAreasIn(document, cells)) {
            if (!rectsMeet(entry.rect, cells) || rectContains(cells, entry.rect)) continue;
            cells = unitedRect(cells, entry.rect);
            grew = true;
            // The list was fetched for the smaller rectangle, so it is dropped after one widening
            // and fetched again. The loop ends when each merged area that meets the cells lies
            // inside them.
            break;
        }
    }
    // An area from row 2 to offset 0 of row 5 covers nothing of row 5, so the cells end at row 4.
    // If a merged area pushed the bottom past row 5, the comparison fails and the bottom stays.
    if (area.second.rowOffset == 0 && cells.bottom > cells.top && cells.bottom == area.second.row) --cells.bottom;
    if (area.second.columnOffset == 0 && cells.right > cells.left && cells.right == area.second.column) --cells.right;
    return cells;
}

void registerDrawingSpans(ITabraDocument& document, const std::vector<DrawingGroup>& groups, CellSpanMap& map)
{
    for (const DrawingGroup& group : groups) {
        const core::Rect cells = drawingCells(document, group.area);
        // The last two values repeat the top-left cell, which names it as the owner of the span.
        map.registerAreaCells({cells.left, cells.top, cells.right, cells.bottom, cells.left, cells.top});
    }
}

}  // namespace tabra::html
