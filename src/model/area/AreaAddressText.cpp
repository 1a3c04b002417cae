/*
 * Writes an area or a drawing as comma separated items and reads such text back. The first item
 * tells the sort of target: 1 an area, 2 a drawing, 0 anything else. areaAddressText and readArea
 * must agree on the items of each area kind, so a change to one needs the same change in the
 * other. Text that cannot be read yields a target whose kind is left at its default.
 */
#include "model/area/AreaAddressText.h"

#include <limits>
#include <vector>

#include "core/String.h"

namespace tabra {

namespace {

constexpr char16_t kItemSeparator = u',';
constexpr int64_t kAreaItem = 1;
constexpr int64_t kDrawingItem = 2;

std::u16string number(int64_t value) { return core::string_ito(value); }

// The whole item as a decimal number within [low, high]; none for anything else.
std::optional<int64_t> readNumber(std::u16string_view item, int64_t low, int64_t high)
{
    // Only a leading minus is skipped. An empty item or a lone minus has no digits and is refused;
    // a plus sign or a blank fails the digit test.
    const size_t digitsFrom = !item.empty() && item.front() == u'-' ? 1 : 0;
    if (item.size() == digitsFrom) return std::nullopt;
    for (size_t i = digitsFrom; i < item.size(); ++i)
        if (!core::is_digit(item[i])) return std::nullopt;
    size_t end = 0;
    const int64_t value = core::string_tol(item, &end);
    // string_tol clamps: a clamped value lies outside every range asked for here.
    if (end != item.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int32_t> readBound(std::u16string_view item)
{
    const auto value = readNumber(item, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// The bounds of items first..first + count - 1, each read as an area bound; false when one is not.
bool readBounds(const std::vector<std::u16string>& items, size_t first, size_t count, int32_t* out)
{
    if (items.size() < first + count) return false;
    for (size_t i = 0; i < count; ++i) {
        const auto bound = readBound(items[first + i]);
        if (!bound) return false;
        out[i] = *bound;
    }
    return true;
}

// The target's kind is set last, after all bounds have been read, so the caller can judge success
// by it alone. Surplus items at the end are ignored.
AddressTarget readArea(const std::vector<std::u16string>& items)
{
    AddressTarget target;
    if (items.size() < 2) return target;
    const auto kind = readNumber(items[1], 0, 3);
    if (!kind) return target;
    int32_t b[4] = {};
    switch (static_cast<AreaKind>(*kind)) {
    case AreaKind::Table:
        target.area = AreaRef();
        break;
    case AreaKind::Rows:
        if (!readBounds(items, 2, 2, b)) return target;
        target.area = AreaRef(b[0], b[1], nullptr);
        break;
    case AreaKind::Columns:
        if (!readBounds(items, 2, 2, b) || items.size() < 5) return target;
        target.area = AreaRef::makeColumns(b[0], b[1], nullptr);
        // The fifth item must be present, but one that is no GUID only leaves columnSetId unset;
        // the columns are still accepted.
        if (GUID id; core::parse_guid(items[4], id)) target.columnSetId = id;
        break;
    case AreaKind::Rectangle:
        if (!readBounds(items, 2, 4, b)) return target;
        // The text runs left, top, right, bottom, while makeRect takes top, left, bottom, right.
        // Bounds 2,5,4,9 mean columns 2 to 4 and rows 5 to 9, passed as 5, 2, 9, 4.
        target.area = AreaRef::makeRect(b[1], b[0], b[3], b[2], nullptr);
        break;
    }
    target.kind = AddressTarget::Kind::Area;
    return target;
}

}  // namespace

// columnSetId is written for column areas only; for the other kinds it is ignored.
std::u16string areaAddressText(const AreaRef& area, const GUID& columnSetId)
{
    std::u16string text = number(kAreaItem) + kItemSeparator + number(static_cast<int64_t>(area.kind()));
    const auto add = [&text](const std::u16string& item) { text += kItemSeparator + item; };
    switch (area.kind()) {
    case AreaKind::Table:
        break;
    case AreaKind::Rows:
        add(number(area.top()));
        add(number(area.bottom()));
        break;
    case AreaKind::Columns:
        add(number(area.left()));
        add(number(area.right()));
        add(core::to_string(columnSetId));
        break;
    case AreaKind::Rectangle:
        add(number(area.left()));
        add(number(area.top()));
        add(number(area.right()));
        add(number(area.bottom()));
        break;
    }
    return text;
}

std::u16string drawingAddressText(uint32_t drawingId) { return number(kDrawingItem) + kItemSeparator + number(drawingId); }

// 0 lies outside the 1 to 2 that parseAddressText accepts, so this text reads back as an empty
// target.
std::u16string otherAddressText() { return number(0); }

AddressTarget parseAddressText(std::u16string_view text)
{
    const std::vector<std::u16string> items = core::string_tokenize(text, std::u16string_view(&kItemSeparator, 1));
    if (items.empty()) return {};
    const auto what = readNumber(items[0], kAreaItem, kDrawingItem);
    if (!what) return {};
    if (*what == kAreaItem) return readArea(items);
    AddressTarget target;
    if (items.size() < 2) return target;
    // Read as 64 bits because ids run up to 4294967295, beyond int32_t; the range check makes the
    // later cast lossless.
    const auto id = readNumber(items[1], 0, std::numeric_limits<uint32_t>::max());
    if (!id) return target;
    target.kind = AddressTarget::Kind::Drawing;
    target.drawingId = static_cast<uint32_t>(*id);
    return target;
}

}  // namespace tabra
