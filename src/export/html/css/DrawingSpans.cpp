#include "export/html/css/DrawingSpans.h"

#include <algorithm>

#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergeEntry.h"

namespace tabra::html {

namespace {

// The whole cells a normalized area touches.
core::Rect touchedCells(const CellArea& area) noexcept
{
    return {area.first.column, area.first.row, area.second.column, area.second.row};
}

CellArea normalizedAnchor(DrawingItem& drawing)
{
    CellArea anchor = drawing.getAnchor();
    CellArea::normalize(anchor);
    return anchor;
}

bool rectsMeet(const core::Rect& a, const core::Rect& b) noexcept
{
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
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key.top < b.key.top; });
    std::vector<DrawingGroup> groups;
    while (!remaining.empty()) {
        // The first drawing and, transitively, every drawing that overlaps what is gathered.
        core::Rect area = remaining.front().key;
        std::vector<bool> taken(remaining.size(), false);
        taken[0] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 1; i < remaining.size(); ++i) {
                if (taken[i] || !rectsMeet(remaining[i].key, area)) continue;
                taken[i] = true;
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
        std::sort(numbers.begin(), numbers.end());
        DrawingGroup group;
        for (size_t number : numbers) {
            const CellArea anchor = normalizedAnchor(*drawings[number]);
            if (group.members.empty())
                group.area = anchor;
            else
                CellArea::unite(group.area, anchor, group.area);
            group.members.push_back(drawings[number]);
        }
        groups.push_back(std::move(group));
        remaining = std::move(rest);
    }
    return groups;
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
            break;
        }
    }
    if (area.second.rowOffset == 0 && cells.bottom > cells.top && cells.bottom == area.second.row) --cells.bottom;
    if (area.second.columnOffset == 0 && cells.right > cells.left && cells.right == area.second.column) --cells.right;
    return cells;
}

void registerDrawingSpans(ITabraDocument& document, const std::vector<DrawingGroup>& groups, CellSpanMap& map)
{
    for (const DrawingGroup& group : groups) {
        const core::Rect cells = drawingCells(document, group.area);
        map.registerAreaCells({cells.left, cells.top, cells.right, cells.bottom, cells.left, cells.top});
    }
}

}  // namespace tabra::html
