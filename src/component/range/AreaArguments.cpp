/*
 * Turns the arguments of a script call, or a textual name, into an AreaRef together with the
 * column set its columns are counted in. Numbers are checked, made zero-based and sorted by which
 * sides are given; names are resolved by the document and, when two are joined, intersected. Both
 * paths must end with an owner, because a column number has meaning only within a column set.
 */
#include "component/range/AreaArguments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/area/NamedAreas.h"
#include "model/area/RowColumnNames.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

constexpr int kCoordinateArguments = 4;
constexpr char16_t kSectionSeparator = u'|';
constexpr const char* kSectionNotFound = "IDS_DISP_E_SECTION_NOT_FOUND";
constexpr int32_t kOpen = AreaRef::kOpenSide;

// Gives null past the end of the list. Callers here dereference the result only after
// isArgumentUndefined has returned false for the same index.
const core::GenericValue* argumentAt(const core::ArgumentList& arguments, int n) noexcept
{
    return static_cast<size_t>(n) < arguments.size() ? arguments[static_cast<size_t>(n)] : nullptr;
}

// The zero-based coordinate of a one-based number: -1 for Undefined and for 0. A number below 0
// or above the last row or column number is refused: it names no side of the sheet and must not
// turn into an open side or wrap.
int32_t coordinateOf(const core::ArgumentList& arguments, int n)
{
    if (isArgumentUndefined(arguments, n)) return kOpen;
    const core::GenericValue& argument = *argumentAt(arguments, n);
    if (!argument.isNumber()) core::parameter_type_mismatch(n);
    const core::Numeric number = argument.getNumeric();
    // The range is checked on the Numeric, before toInt, so an oversized number is refused and
    // never converted. In the next step 1 becomes 0, and 0 becomes -1, the open side.
    if (number.sign() < 0 || number >= core::Numeric(kMaxRowColumnNumber + 1)) core::parameter_value_mismatch(n);
    return number.toInt() - 1;
}

AreaRef wholeTable(ITabraDocument& document)
{
    AreaRef area;
    area.setOwner(document.getDefaultColumnSet());
    return area;
}

}  // namespace

AreaRef areaFromArguments(ITabraDocument& document, const core::ArgumentList& arguments)
{
    AreaRef area;
    area.setEmptyRectangle();
    // A string counts as a section name only when the other three arguments are undefined. With a
    // string first and a column of 2, control goes on to coordinateOf, which raises a type
    // mismatch for argument 0.
    if (isArgumentUndefined(arguments, 1) && isArgumentUndefined(arguments, 2) && isArgumentUndefined(arguments, 3)) {
        if (isArgumentUndefined(arguments, 0)) return wholeTable(document);
        if (argumentAt(arguments, 0)->isString()) {
            resolveSectionName(document, argumentAt(arguments, 0)->getString(), area);
            return area;
        }
    }
    std::array<int32_t, kCoordinateArguments> coordinates{};
    for (int n = 0; n < kCoordinateArguments; ++n) coordinates[static_cast<size_t>(n)] = coordinateOf(arguments, n);
    // Arguments come as top, left, bottom, right, while the rectangle takes left, top, right,
    // bottom. A call with 2, 3, 5, 4 gives coordinates 1, 2, 4, 3 and so left 2, top 1, right 3,
    // bottom 4.
    const core::Rect rectangle{coordinates[1], coordinates[0], coordinates[3], coordinates[2]};
    return makeAreaRef(document, rectangle);
}

AreaRef makeAreaRef(ITabraDocument& document, const core::Rect& rectangle)
{
    const int32_t left = rectangle.left;
    const int32_t top = rectangle.top;
    const int32_t right = rectangle.right;
    const int32_t bottom = rectangle.bottom;
    const bool hasLeft = left != kOpen;
    const bool hasTop = top != kOpen;
    const bool hasRight = right != kOpen;
    const bool hasBottom = bottom != kOpen;

    if (!hasLeft && !hasTop && !hasRight && !hasBottom) return wholeTable(document);
    if (hasTop && !hasLeft && !hasRight && !hasBottom) return AreaRef(top, top, document.getColumnSetOfRow(top));
    if (hasLeft && !hasTop && !hasRight && !hasBottom)
        return AreaRef::makeColumns(left, left, document.getDefaultColumnSet());
    // A single cell takes its bounds from the document's getCellArea, not directly from top and
    // left.
    if (hasTop && hasLeft && !hasRight && !hasBottom) {
        core::Rect cell;
        document.getCellArea(cell, top, left);
        return AreaRef::makeRectFrom(cell, document.getColumnSetOfRow(top));
    }
    if (hasBottom && !hasLeft && !hasRight) {
        // With only a bottom given, the area is that one row: arguments 0, 0, 5, 0 give rows 4 to
        // 4.
        const int32_t first = hasTop ? top : bottom;
        return AreaRef(first, bottom, document.getColumnSetOfRow(first));
    }
    // Every case without a left or right side has returned by now, so at least one is set and
    // stands in for the other. Only a right side of 3 gives columns 3 to 3.
    const int32_t first = hasLeft ? left : right;
    const int32_t last = hasRight ? right : left;
    if (!hasTop) {
        // Without a top the result is whole columns. A given bottom does not bound them; it only
        // chooses the column set.
        AreaOwner owner = hasBottom ? AreaOwner(document.getColumnSetOfRow(bottom)) : document.getDefaultColumnSet();
        return AreaRef::makeColumns(first, last, std::move(owner));
    }
    // An open bottom falls back to the top row: top 1, left 2 and right 4 give row 1, columns 2 to
    // 4.
    return AreaRef::makeRect(top, first, hasBottom ? bottom : top, last, document.getColumnSetOfRow(top));
}

bool resolveCellArea(ITabraDocument& document, std::u16string_view text, AreaRef& out)
{
    NamedAreaRef found;
    // On failure out is left untouched.
    if (text.empty() || !document.resolveAreaName(text, found) || found.kind != NamedAreaRef::kArea) return false;
    out = found.area;
    // An area that already has an owner keeps it, since its columns are counted there; only an
    // ownerless one gets a column set below.
    if (out.getOwner()) return true;
    const bool byRows = out.kind() == AreaKind::Rows || out.kind() == AreaKind::Rectangle;
    // The bounds may come in reverse order, so the smaller one is the first row.
    out.rebindOwner(byRows ? AreaOwner(document.getColumnSetOfRow(std::min(out.top(), out.bottom())))
                           : AreaOwner(document.getDefaultColumnSet()));
    return true;
}

bool resolveSectionName(ITabraDocument& document, std::u16string_view name, AreaRef& out)
{
    const std::u16string trimmed = trimSpaces(name);
    const size_t bar = trimmed.find(kSectionSeparator);
    // Without a separator bar is npos and substr takes the whole text, so this line serves both
    // forms.
    const std::u16string first = trimSpaces(std::u16string_view(trimmed).substr(0, bar));
    AreaRef firstArea;
    if (!resolveCellArea(document, first, firstArea)) raiseScriptError(kSectionNotFound, first);
    if (bar == std::u16string::npos) {
        out = firstArea;
        return true;
    }
    // Only the first separator splits the name: "A|B|C" gives "A" and "B|C".
    const std::u16string second = trimSpaces(std::u16string_view(trimmed).substr(bar + 1));
    AreaRef secondArea;
    if (!resolveCellArea(document, second, secondArea)) raiseScriptError(kSectionNotFound, second);
    if (!document.intersectAreas(out, firstArea, secondArea)) raiseScriptError(kSectionNotFound, name);
    return true;
}

}  // namespace tabra
