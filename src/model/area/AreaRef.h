#pragma once
// A reference to cells of a document: the whole table, a range of rows, a range of columns or a
// rectangle, together with the column set in which its column numbers count (its owner).
//
// Bounds are inclusive and need not be ordered; a side that the kind leaves open is -1 (the
// columns of a rows area, the rows of a columns area). The owner is shared between copies.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Guid.h"

namespace core {
class ListOutStream;
class ListInStream;
}  // namespace core

namespace tabra {

// The kinds with their stored numbers. Table is the whole table, also used for "no particular area".
enum class AreaKind : uint32_t { Table = 0, Rows = 1, Columns = 2, Rectangle = 3 };

// The column set that owns an area, held as a counted interface pointer. Two areas have the same
// owner when they hold the same pointer, so owners are passed as their IUnknown identity.
using AreaOwner = core::ComPtr<IUnknown>;

class AreaRef {
public:
    static constexpr int32_t kOpenSide = -1;

    // The whole table: all bounds open, no owner.
    AreaRef() noexcept = default;
    // Rows first to last; the columns are open.
    AreaRef(int32_t first, int32_t last, AreaOwner owner) noexcept;
    // Columns first to last; the rows are open.
    static AreaRef makeColumns(int32_t first, int32_t last, AreaOwner owner) noexcept;
    // A rectangle; note the order of the arguments, rows before columns.
    static AreaRef makeRect(int32_t top, int32_t left, int32_t bottom, int32_t right, AreaOwner owner) noexcept;
    static AreaRef makeRectFrom(const core::Rect& rect, AreaOwner owner) noexcept;

    // A rectangle with all bounds 0 and no owner.
    void setEmptyRectangle() noexcept;
    // The whole table with all bounds open, owned by owner.
    void setOwner(AreaOwner owner) noexcept;
    // Another owner for the same kind and bounds (an area rebound to a document's column set).
    void rebindOwner(AreaOwner owner) noexcept;

    AreaKind kind() const noexcept { return kind_; }
    int32_t left() const noexcept { return left_; }
    int32_t top() const noexcept { return top_; }
    int32_t right() const noexcept { return right_; }
    int32_t bottom() const noexcept { return bottom_; }
    // The bounds as stored: (left, top, right, bottom).
    core::Rect bounds() const noexcept { return {left_, top_, right_, bottom_}; }
    // The owner with a new reference; null when there is none.
    AreaOwner getOwner() const noexcept { return owner_; }
    bool hasSameOwner(const AreaRef& other) const noexcept { return owner_ == other.owner_; }

    // Top and bottom for a rows area, left and right for every other kind, as stored.
    int32_t firstIndex() const noexcept;
    int32_t lastIndex() const noexcept;
    // The smaller and the greater of those two.
    int32_t minIndex() const noexcept;
    int32_t maxIndex() const noexcept;
    // The bounds ordered: (min(left, right), min(top, bottom), max(left, right), max(top, bottom)).
    core::Rect normalizedRect() const noexcept;
    // The same area with ordered bounds, sharing the owner; open sides stay open.
    AreaRef normalized() const noexcept;

    // Same kind and, by kind: the whole table always; rows the same rows in either order,
    // whatever the owners; columns and rectangles the same owner and the same ordered bounds.
    static bool equals(const AreaRef& a, const AreaRef& b) noexcept;

    // The list-stream item form: begin of list, int kind, long left, top, right, bottom, the GUID
    // of the owner (ownerId, the null GUID for none), end of list.
    void writeListItem(core::ListOutStream& out, const GUID& ownerId) const;
    // Reads that form: kind and bounds as stored, without an owner; ownerId receives the stored
    // identifier for the caller to resolve. Items after the identifier are skipped. A kind other
    // than those of AreaKind, like any fault of the stream, raises core::ListStreamException.
    static AreaRef readListItem(core::ListInStream& in, GUID& ownerId);

private:
    AreaRef(AreaKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom, AreaOwner owner) noexcept;

    AreaKind kind_ = AreaKind::Table;
    int32_t left_ = kOpenSide;
    int32_t top_ = kOpenSide;
    int32_t right_ = kOpenSide;
    int32_t bottom_ = kOpenSide;
    AreaOwner owner_;
};

}  // namespace tabra
