// Column widths (auto-width columns stretched to the visible width), column positions and the
// column under an x, per column set.
#include <algorithm>
#include <vector>

#include "core/Narrow.h"
#include "layout/layouter/ColumnGeometryVersion.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Column caches grow this many entries beyond the column asked for, or by half their size.
constexpr size_t kColumnCacheReserve = 1000;
// Width units per width character.
constexpr int32_t kWidthUnitsPerCharacter = 8;

}  // namespace

// The returned pointer is kept alive by holder, so holder must outlive its use. Negative rows are
// answered with the set of row 0.
ColumnSet* TabraLayouter::columnSetOfRow(int32_t row, core::ComPtr<ColumnSet>& holder)
{
    holder = document().getColumnSetOfRow(std::max(row, 0));
    return holder.get();
}

// A set passed in comes back as it is and holder stays empty, so the caller's own reference has to
// keep it alive.
ColumnSet* TabraLayouter::setOrDefault(ColumnSet* set, core::ComPtr<ColumnSet>& holder)
{
    if (set) return set;
    holder = document().getDefaultColumnSet();
    return holder.get();
}

// The width is in width units, not pixels. The first request for an auto-width column stretches
// the whole set, because a column's share depends on the others; later requests read the cached
// map.
int32_t TabraLayouter::stretchedWidth(int32_t column, ColumnSet* set)
{
    // document() raises when no document is set, which is why document_ can be used directly
    // afterwards, here and in the methods below.
    if (!document().isColumnAutoWidth(column, set)) return document_->getColumnWidth(column, set);
    auto stretched = stretchedWidthsBySet_.find(set);
    if (stretched == stretchedWidthsBySet_.end() || stretched->second.empty()) {
        stretchColumnSet(set);
        stretched = stretchedWidthsBySet_.find(set);
    }
    return stretched->second[column];  // a column the stretching did not reach is 0 wide
}

// Shares out what the fixed columns leave of the visible width, by weight. With 1000 units
// visible, 400 fixed and weights 1 and 2, the first column gets 600 * 1 / 3 = 200 and the second
// 400 * 2 / 2 = 400.
void TabraLayouter::stretchColumnSet(ColumnSet* set)
{
    const auto count = core::narrow<int32_t>(document().getColumnCount(set));
    checkLaidOutLine(int64_t{count} - 1, u"column");
    std::vector<int32_t> autoColumns;
    int64_t fixed = 0;
    for (int32_t column = 0; column < count; ++column) {
        if (document_->isColumnAutoWidth(column, set))
            autoColumns.push_back(column);
        else
            fixed += document_->getColumnWidth(column, set);
    }
    std::vector<int64_t> weights;
    int64_t weightLeft = 0;
    for (const int32_t column : autoColumns) {
        weights.push_back(document_->getColumnWidthWeightFactor(column, set));
        weightLeft += weights.back();
    }
    // The entry is created even for a set without auto-width columns, since stretchedWidth looks
    // it up again right after this call and uses it unchecked.
    std::map<int32_t, int32_t>& widths = stretchedWidthsBySet_[core::ComPtr<ColumnSet>(set)];
    widths.clear();
    for (size_t i = 0; i < autoColumns.size(); ++i) {
        const int32_t column = autoColumns[i];
        const int32_t modelWidth = document_->getColumnWidth(column, set);
        // fixed grows with every share given out, so the remainder is recomputed per column.
        // Rounding, and the extra a column takes when its model width exceeds its share, thus come
        // out of the later columns.
        const int64_t remaining = visibleWidthUnits_ - fixed;
        int32_t width = modelWidth;
        // Once nothing remains, the columns still to come keep their model width, and the set
        // becomes wider than the visible extent.
        if (remaining >= 1) {
            width = std::max(wideMulDiv(remaining, weights[i], weightLeft), modelWidth);
            fixed += width;
        }
        // The weight is removed even when the column got no share, so that weightLeft stays the
        // sum over the columns still to come.
        weightLeft -= weights[i];
        widths[column] = width;
    }
}

// The result is in width units and is negative when the fixed columns alone exceed the visible
// width. The model widths of auto-width columns are not subtracted.
int32_t TabraLayouter::getRemainingStretchWidth(ColumnSet* set)
{
    core::ComPtr<ColumnSet> holder;
    set = setOrDefault(set, holder);
    const auto count = core::narrow<int32_t>(document().getColumnCount(set));
    checkLaidOutLine(int64_t{count} - 1, u"column");
    int64_t fixed = 0;
    for (int32_t column = 0; column < count; ++column)
        if (!document_->isColumnAutoWidth(column, set)) fixed += document_->getColumnWidth(column, set);
    return heldInt32(visibleWidthUnits_ - fixed);
}

int64_t TabraLayouter::columnStep(ColumnSet* set, int32_t column)
{
    // The version decides the unit of the cached lefts: device lengths before
    // kColumnEdgesFromSumsVersion, width units from it on. columnWidthDevice reads columnLefts
    // only in the newer versions, so the two do not call each other in a circle.
    if (compatibilityVersion_ < kColumnEdgesFromSumsVersion) return columnWidthDevice(column, set);
    return stretchedWidth(column, set);
}

// Entry n is the sum of the steps of columns 0 to n - 1, extended on demand up to the column asked
// for. column must not be negative, as it becomes an index; callers raise it to 0 first. The
// reference holds until the set's cache entry is erased.
std::vector<int64_t>& TabraLayouter::columnLefts(ColumnSet* set, int32_t column)
{
    checkLaidOutLine(column, u"column");
    auto found = columnLeftsBySet_.find(set);
    if (found == columnLeftsBySet_.end()) found = columnLeftsBySet_.emplace(core::ComPtr<ColumnSet>(set), std::vector<int64_t>{}).first;
    std::vector<int64_t>& lefts = found->second;
    const auto index = static_cast<size_t>(column);
    if (index < lefts.size()) return lefts;
    // Asking for column 10 of an empty cache reserves 1010 entries; at a capacity of 4000, column
    // 4000 reserves 6000, so long walks do not reallocate at every step.
    if (index >= lefts.capacity()) lefts.reserve(std::max(index + kColumnCacheReserve, lefts.capacity() + lefts.capacity() / 2));
    if (lefts.empty()) lefts.push_back(0);
    while (lefts.size() <= index) {
        const auto previous = core::narrow<int32_t>(lefts.size()) - 1;
        lefts.push_back(lefts.back() + columnStep(set, previous));
    }
    return lefts;
}

// Up to kDeviceIndependentWidthVersion a scaled edge is converted from width units in one step.
// Later versions round to document units first and scale that result, so the two paths can round
// differently.
int32_t TabraLayouter::columnEdge(int64_t widthUnits, bool scaled)
{
    const ZoomScale& z = metrics();
    if (compatibilityVersion_ <= kDeviceIndependentWidthVersion) {
        if (scaled) return UnitScale::toDevice(z, heldInt32(widthUnits));
        return wideMulDiv(widthUnits, z.fixedCharWidth, kWidthUnitsPerCharacter);
    }
    const int32_t document = wideMulDiv(widthUnits, z.fixedCharWidth, kWidthUnitsPerCharacter);
    return scaled ? horizontalDevice(document) : document;
}

// Both ends are inclusive, and a column of width 0 has right = left - 1. In the newer versions
// both edges are rounded from running sums, so a column's right + 1 is exactly the next column's
// left, and its pixel width may vary with its position.
void TabraLayouter::columnExtent(ColumnSet* set, int32_t column, int64_t& left, int64_t& right)
{
    column = std::max(column, 0);
    const int64_t start = columnLefts(set, column)[static_cast<size_t>(column)];
    if (compatibilityVersion_ < kColumnEdgesFromSumsVersion) {
        left = start;
        right = start + columnWidthDevice(column, set) - 1;
        return;
    }
    const int32_t width = stretchedWidth(column, set);
    left = columnEdge(start, !unscaled_);
    right = int64_t{columnEdge(start + width, !unscaled_)} - 1;
}

int32_t TabraLayouter::columnWidthDevice(int32_t column, ColumnSet* set)
{
    core::ComPtr<ColumnSet> holder;
    set = setOrDefault(set, holder);
    column = std::max(column, 0);
    const ZoomScale& z = metrics();
    const int32_t width = stretchedWidth(column, set);
    const int32_t document = core::MulDiv(width, z.fixedCharWidth, kWidthUnitsPerCharacter);
    // The unscaled width is rounded for this column alone, not taken as a difference of edges.
    if (unscaled_) return document;
    if (compatibilityVersion_ < kColumnEdgesFromSumsVersion) {
        const int32_t device = horizontalDevice(document);
        // In the older versions a column that has a width keeps at least one pixel, however small
        // the zoom.
        return document != 0 && device == 0 ? 1 : device;
    }
    int64_t left = 0;
    int64_t right = 0;
    columnExtent(set, column, left, right);
    return heldInt32(right - left + 1);
}

int32_t TabraLayouter::columnWidthOfRow(int32_t row, int32_t column)
{
    core::ComPtr<ColumnSet> holder;
    return columnWidthDevice(column, columnSetOfRow(row, holder));
}

void TabraLayouter::checkColumnSpan(int32_t first, int32_t last) const
{
    // Orders the span as columnSpanDevice does, so that both judge the same last column.
    last = std::max(last, std::max(first, 0));
    // The unscaled span reads the left edge of the column after the last one.
    checkLaidOutLine(unscaled_ ? int64_t{last} + 1 : int64_t{last}, u"column");
}

// The result is in device units even while unscaled_ is set. columnExtent would then answer in
// document units, so the unscaled branches scale the widths themselves. A null set is not replaced
// by the default one here.
int32_t TabraLayouter::columnSpanDevice(ColumnSet* set, int32_t first, int32_t last)
{
    first = std::max(first, 0);
    last = std::max(last, first);
    if (!unscaled_) {
        int64_t left = 0;
        int64_t right = 0;
        int64_t ignored = 0;
        // One column (the common case) is measured once.
        if (first == last) {
            columnExtent(set, first, left, right);
        } else {
            columnExtent(set, first, left, ignored);
            columnExtent(set, last, ignored, right);
        }
        return heldInt32(right - left + 1);
    }
    const ZoomScale& z = metrics();
    // The cached lefts hold unscaled lengths in this case, so the device widths are summed afresh,
    // with the one pixel minimum of columnWidthDevice.
    if (compatibilityVersion_ < kColumnEdgesFromSumsVersion) {
        int64_t sum = 0;
        for (int32_t column = first; column <= last; ++column) {
            const int32_t document = core::MulDiv(stretchedWidth(column, set), z.fixedCharWidth, kWidthUnitsPerCharacter);
            const int32_t device = horizontalDevice(document);
            sum += document != 0 && device == 0 ? 1 : device;
        }
        return heldInt32(sum);
    }
    // The left edge of the column after last is the exclusive right edge of the span, so the
    // difference needs no + 1.
    const std::vector<int64_t>& lefts = columnLefts(set, last + 1);
    return heldInt32(int64_t{columnEdge(lefts[static_cast<size_t>(last) + 1], true)} -
                     columnEdge(lefts[static_cast<size_t>(first)], true));
}

void TabraLayouter::columnRangeExtent(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right)
{
    core::ComPtr<ColumnSet> holder;
    set = setOrDefault(set, holder);
    if (!left && !right) return;
    int64_t l = 0;
    int64_t r = 0;
    // left and right are independent: either may be null, and first and last are not put in order.
    if (left) {
        columnExtent(set, first, l, r);
        *left = heldInt32(l);
    }
    if (right) {
        columnExtent(set, last, l, r);
        *right = heldInt32(r);
    }
}

int32_t TabraLayouter::columnAtX(ColumnSet* set, int32_t x)
{
    core::ComPtr<ColumnSet> holder;
    set = setOrDefault(set, holder);
    const ZoomScale& z = metrics();
    // The position must be in the unit of the cached lefts: x itself in the older versions, width
    // units in the newer ones.
    int64_t position = x;
    if (compatibilityVersion_ >= kColumnEdgesFromSumsVersion)
        position = unscaled_ ? core::MulDiv(x, kWidthUnitsPerCharacter, z.fixedCharWidth) : UnitScale::fromDevice(z, x);
    int32_t column = 0;
    int64_t sum = 0;
    const auto found = columnLeftsBySet_.find(set);
    if (found != columnLeftsBySet_.end() && !found->second.empty()) {
        const std::vector<int64_t>& lefts = found->second;
        // Finds the first left at or after position; unless it matches exactly, the column before
        // it holds the position. With lefts 0, 80, 80, 144, position 100 hits index 3 and gives
        // column 2. Position 80 gives column 1, which is 0 wide, and settleColumn moves on to
        // column 2.
        const auto hit = std::lower_bound(lefts.begin(), lefts.end(), position);
        if (hit != lefts.end()) {
            const auto index = core::narrow<int32_t>(hit - lefts.begin());
            return settleColumn(set, x, *hit == position ? index : index - 1);
        }
        // The position lies at or beyond the last cached left, so the walk starts there instead of
        // at column 0.
        column = core::narrow<int32_t>(lefts.size()) - 1;
        sum = lefts.back() + columnStep(set, column);
    } else {
        sum = columnStep(set, 0);
    }
    // sum is the exclusive right edge of column. Steps of 80 and position 170 go through 80 and
    // 160 to 240, which is column 2. An x beyond everything ends at kLastLaidOutLine.
    while (sum <= position && column < kLastLaidOutLine) {
        ++column;
        sum += columnStep(set, column);
    }
    return settleColumn(set, x, column);
}

int32_t TabraLayouter::settleColumn(ColumnSet* set, int32_t x, int32_t column)
{
    // x taken to width units is rounded, so near an edge the column found may be a neighbour of
    // the one whose extent holds x: the extents decide.
    if (column < 0) return column;
    int64_t left = 0;
    int64_t right = 0;
    columnExtent(set, column, left, right);
    while (column > 0 && x < left) columnExtent(set, --column, left, right);
    while (x > right && column < kLastLaidOutLine) columnExtent(set, ++column, left, right);
    return column;
}

int32_t TabraLayouter::columnAtXInRow(int32_t row, int32_t x)
{
    // An x left of the first column belongs to no column, which viewPointToAnchor and other
    // callers recognise by a negative index.
    if (x < 0) return -1;
    core::ComPtr<ColumnSet> holder;
    return columnAtX(columnSetOfRow(row, holder), x);
}

void TabraLayouter::clearColumnCaches()
{
    // The version is read again here because it decides the unit in which the lefts are refilled.
    // Both caches go together, as the lefts are summed from the stretched widths.
    readCompatibilityVersion();
    columnLeftsBySet_.clear();
    stretchedWidthsBySet_.clear();
}

void TabraLayouter::setVisibleExtent(int32_t width)
{
    visibleWidth_ = width;
    const ZoomScale& z = metrics();
    const int32_t document = horizontalDocument(width);
    // The width goes from device to document to width units: 700 document units at a character
    // width of 7 are 800. A character width of 0 gives 0 instead of a division by zero.
    visibleWidthUnits_ = z.fixedCharWidth == 0 ? 0 : heldInt32(int64_t{document} * kWidthUnitsPerCharacter / z.fixedCharWidth);
    bool stretchedSets = false;
    for (ColumnSet* set : document_ ? document_->getColumnSetSummary().sets : std::set<ColumnSet*>{}) {
        const auto count = core::narrow<int32_t>(document_->getColumnCount(set));
        bool hasAutoWidth = false;
        for (int32_t column = 0; column < std::min(count, kLastLaidOutLine + 1) && !hasAutoWidth; ++column)
            hasAutoWidth = document_->isColumnAutoWidth(column, set);
        // A set without auto-width columns does not depend on the visible width, so its cached
        // positions stay valid.
        if (!hasAutoWidth) continue;
        if (const auto widths = stretchedWidthsBySet_.find(set); widths != stretchedWidthsBySet_.end())
            stretchedWidthsBySet_.erase(widths);
        if (const auto lefts = columnLeftsBySet_.find(set); lefts != columnLeftsBySet_.end()) columnLeftsBySet_.erase(lefts);
        stretchedSets = true;
    }
    if (!stretchedSets) return;
    // Cell content is measured against the column widths, so row heights have to be dropped too.
    // This comes after the column caches are erased, so that new measurements see the new widths.
    invalidateRows(0, 0, false);
    recalculate();
}

}  // namespace tabra
