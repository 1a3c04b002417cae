#include "model/area/RowColumnNames.h"

#include "core/String.h"

namespace tabra {

namespace {

// The number of a row or column in a name, counted from 1.
int64_t nameNumber(int32_t index)
{
    return int64_t{index} + 1;
}

}  // namespace

std::u16string areaToRowColumnName(const AreaRef& area)
{
    const core::Rect r = area.normalizedRect();
    switch (area.kind()) {
    case AreaKind::Table:
        return u"T";
    case AreaKind::Rows:
        if (area.top() == area.bottom())
            return core::string_printf("R%d", nameNumber(r.top));
        return core::string_printf("R%d:R%d", nameNumber(r.top), nameNumber(r.bottom));
    case AreaKind::Columns:
        if (area.left() == area.right())
            return core::string_printf("C%d", nameNumber(r.left));
        return core::string_printf("C%d:C%d", nameNumber(r.left), nameNumber(r.right));
    case AreaKind::Rectangle:
        if (r.left == r.right && r.top == r.bottom)
            return core::string_printf("R%dC%d", nameNumber(r.top), nameNumber(r.left));
        return core::string_printf("R%dC%d:R%dC%d", nameNumber(r.top), nameNumber(r.left), nameNumber(r.bottom),
                                   nameNumber(r.right));
    }
    return {};
}

std::u16string drawingToRowColumnName(uint32_t drawingId)
{
    return core::string_printf("D%u", drawingId);
}

}  // namespace tabra
