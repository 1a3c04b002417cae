/*
 * Holds the width arithmetic and the recursive walks of the column group tree.
 */
#include "layout/compact/ColumnsTreeItem.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"

namespace tabra {

int32_t saturatedWidthSum(int32_t a, int32_t b) noexcept
{
    // Added in 64 bits, so the sum cannot overflow before it is cut: 2000000000 twice gives
    // 2147483647.
    const int64_t sum = int64_t{a} + b;
    return core::saturate<int32_t>(sum);
}

int32_t ColumnsTreeItem::width() const noexcept
{
    return std::max(ownWidth.value_or(0), childrenWidth.value_or(0));
}

ColumnsTreeItem::Ptr ColumnsTreeItem::clone(ColumnsTreeItem* newParent) const
{
    auto copy = std::make_shared<ColumnsTreeItem>();
    copy->first = first;
    copy->last = last;
    copy->ownWidth = ownWidth;
    copy->childrenWidth = childrenWidth;
    copy->hasDrawings = hasDrawings;
    copy->staggered = staggered;
    copy->newLine = newLine;
    copy->parent = newParent;
    copy->columnWidths = columnWidths;
    copy->children.reserve(children.size());
    // Each child is linked to the new copy rather than to the old parent; that link is a bare
    // pointer, while ownership runs downwards.
    for (const Ptr& child : children) copy->children.push_back(child->clone(copy.get()));
    return copy;
}

bool ColumnsTreeItem::hasMarkedDescendant() const noexcept
{
    return std::any_of(children.begin(), children.end(),
                       [](const Ptr& child) { return child->newLine || child->hasMarkedDescendant(); });
}

}  // namespace tabra
