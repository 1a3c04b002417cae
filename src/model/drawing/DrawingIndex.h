#pragma once
// The drawings of a document ordered by where they start, for the painter's search by rows: each
// entry is a drawing's normalized area with the drawing. Entries are ordered by the first corner's
// row, column, row offset and column offset; an entry equal to others goes after them.
#include <cstdint>
#include <set>

#include "core/Com.h"
#include "model/interface/CellArea.h"

namespace tabra {

class DrawingItem;

class DrawingIndex {
public:
    struct Entry {
        CellArea area;
        core::ComPtr<DrawingItem> drawing;
    };
    struct Order {
        bool operator()(const Entry& a, const Entry& b) const noexcept;
    };
    using Entries = std::multiset<Entry, Order>;
    using const_iterator = Entries::const_iterator;

    bool empty() const noexcept { return entries_.empty(); }
    size_t size() const noexcept { return entries_.size(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    // The entries whose area starts at the first corner of area.
    std::pair<const_iterator, const_iterator> startingAt(const CellArea& area) const;
    // The entries whose area starts in the cell, whatever the offsets, in index order.
    std::pair<const_iterator, const_iterator> startingInCell(int32_t column, int32_t row) const;

    void add(const CellArea& normalizedArea, DrawingItem& drawing);
    // Removes the first entry of the drawing among those with that area; false when none.
    bool remove(const CellArea& normalizedArea, const DrawingItem& drawing);
    void clear() noexcept { entries_.clear(); }

private:
    Entries entries_;
};

}  // namespace tabra
