/*
 * Builds, orders, compares and streams area references. The public constructors and factories go
 * through one private constructor, which stores bounds as given, so ordering happens when
 * minIndex, maxIndex, normalizedRect or normalized is called. In the stream an owner is just an
 * identifier: the writer gets it from the caller, and the reader hands it back for the caller to
 * resolve and attach.
 */
#include "model/area/AreaRef.h"

#include <algorithm>
#include <utility>

#include "core/ListStream.h"
#include "core/String.h"

namespace tabra {

namespace {

// Upper limit for a kind read from a stream; it must stay the highest number of AreaKind.
constexpr int32_t kLastKind = static_cast<int32_t>(AreaKind::Rectangle);

}  // namespace

// Takes the bounds as left, top, right, bottom, unlike makeRect, which puts rows first. Nothing is
// checked or ordered here.
AreaRef::AreaRef(AreaKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom, AreaOwner owner) noexcept
    : kind_(kind), left_(left), top_(top), right_(right), bottom_(bottom), owner_(std::move(owner))
{
}

AreaRef::AreaRef(int32_t first, int32_t last, AreaOwner owner) noexcept
    : AreaRef(AreaKind::Rows, kOpenSide, first, kOpenSide, last, std::move(owner))
{
}

AreaRef AreaRef::makeColumns(int32_t first, int32_t last, AreaOwner owner) noexcept
{
    return {AreaKind::Columns, first, kOpenSide, last, kOpenSide, std::move(owner)};
}

AreaRef AreaRef::makeRect(int32_t top, int32_t left, int32_t bottom, int32_t right, AreaOwner owner) noexcept
{
    return {AreaKind::Rectangle, left, top, right, bottom, std::move(owner)};
}

AreaRef AreaRef::makeRectFrom(const core::Rect& rect, AreaOwner owner) noexcept
{
    return makeRect(rect.top, rect.left, rect.bottom, rect.right, std::move(owner));
}

void AreaRef::setEmptyRectangle() noexcept
{
    *this = makeRect(0, 0, 0, 0, nullptr);
}

// Kind and bounds are lost: rows 2 to 4 become the whole table. To keep them, use rebindOwner.
void AreaRef::setOwner(AreaOwner owner) noexcept
{
    *this = AreaRef(AreaKind::Table, kOpenSide, kOpenSide, kOpenSide, kOpenSide, std::move(owner));
}

void AreaRef::rebindOwner(AreaOwner owner) noexcept
{
    owner_ = std::move(owner);
}

int32_t AreaRef::firstIndex() const noexcept
{
    // A rectangle answers with its columns, and the whole table with -1.
    return kind_ == AreaKind::Rows ? top_ : left_;
}

int32_t AreaRef::lastIndex() const noexcept
{
    return kind_ == AreaKind::Rows ? bottom_ : right_;
}

int32_t AreaRef::minIndex() const noexcept
{
    return std::min(firstIndex(), lastIndex());
}

int32_t AreaRef::maxIndex() const noexcept
{
    return std::max(firstIndex(), lastIndex());
}

core::Rect AreaRef::normalizedRect() const noexcept
{
    // An open pair is -1 on both sides, so it stays -1. Stored bounds (5, 2, 1, 7) become (1, 2,
    // 5, 7).
    return {std::min(left_, right_), std::min(top_, bottom_), std::max(left_, right_), std::max(top_, bottom_)};
}

AreaRef AreaRef::normalized() const noexcept
{
    switch (kind_) {
    case AreaKind::Rows:
        return AreaRef(std::min(top_, bottom_), std::max(top_, bottom_), owner_);
    case AreaKind::Columns:
        return makeColumns(std::min(left_, right_), std::max(left_, right_), owner_);
    case AreaKind::Rectangle:
        return makeRectFrom(normalizedRect(), owner_);
    case AreaKind::Table:
        break;
    }
    return *this;
}

bool AreaRef::equals(const AreaRef& a, const AreaRef& b) noexcept
{
    if (a.kind_ != b.kind_)
        return false;
    // Owners count just where column numbers do, so rows 5 to 2 equal rows 2 to 5 under any owner,
    // and two whole tables are equal even with different owners.
    switch (a.kind_) {
    case AreaKind::Table:
        return true;
    case AreaKind::Rows:
        return a.minIndex() == b.minIndex() && a.maxIndex() == b.maxIndex();
    case AreaKind::Columns:
        return a.hasSameOwner(b) && a.minIndex() == b.minIndex() && a.maxIndex() == b.maxIndex();
    case AreaKind::Rectangle:
        return a.hasSameOwner(b) && a.normalizedRect() == b.normalizedRect();
    }
    return false;
}

void AreaRef::writeListItem(core::ListOutStream& out, const GUID& ownerId) const
{
    // The order of the items must match readListItem. Bounds go out as stored, so a reversed area
    // is still reversed after reading.
    out.putBeginOfList();
    out.putInt(static_cast<int32_t>(kind_));
    out.putLong(left_);
    out.putLong(top_);
    out.putLong(right_);
    out.putLong(bottom_);
    out.putGUID(ownerId);
    out.putEndOfList();
}

AreaRef AreaRef::readListItem(core::ListInStream& in, GUID& ownerId)
{
    in.getBeginOfList();
    // The position is taken before the kind is read, so that the error points at the kind and not
    // at the item after it.
    const uint64_t kindAt = in.offset();
    const int32_t kind = in.getInt();
    // Checked before the cast below, so that no AreaRef is made with a kind that the switches do
    // not know.
    if (kind < 0 || kind > kLastKind)
        core::throw_list_stream_error(core::string_printf("area kind %d out of range 0 to %d", kind, kLastKind),
                                      kindAt);
    const int32_t left = in.getLong();
    const int32_t top = in.getLong();
    const int32_t right = in.getLong();
    const int32_t bottom = in.getLong();
    ownerId = in.getGUID();
    // Passes over items that follow the identifier, so a longer item still ends at its own end of
    // list.
    in.skipListContent();
    in.getEndOfList();
    // The caller should attach the resolved owner with rebindOwner, since setOwner would discard
    // the bounds just read.
    return {static_cast<AreaKind>(kind), left, top, right, bottom, nullptr};
}

}  // namespace tabra
