#pragma once
// Areas named by scripting arguments: a section name (a named cell area or a row-and-column
// address, or two of them joined by "|" for where a row section and a column section cross), or
// one-based row and column numbers where 0 and Undefined leave a side open.
#include <string_view>

#include "core/Geometry.h"
#include "core/ScriptingInterfaces.h"
#include "model/area/AreaRef.h"

namespace tabra {

struct ITabraDocument;

// The area of the first four arguments of a call: top row, left column, bottom row and right
// column, or a section name alone in the first. A numeric argument that is neither Undefined nor
// a Number raises core::parameter_type_mismatch, a negative one or one beyond the sheet
// core::parameter_value_mismatch, both with the argument's zero-based index; an unknown section
// raises IDS_DISP_E_SECTION_NOT_FOUND.
AreaRef areaFromArguments(ITabraDocument& document, const core::ArgumentList& arguments);

// The area of a zero-based rectangle whose sides are -1 where not given, with the column set it
// counts its columns in. The bounds are taken as they come, not ordered.
AreaRef makeAreaRef(ITabraDocument& document, const core::Rect& rectangle);

// The cell area of a named area or a row-and-column address (not that of a drawing's name): true
// with the area in out. An address's area counts its columns in the column set of its first row
// (a columns area in the default set).
bool resolveCellArea(ITabraDocument& document, std::u16string_view text, AreaRef& out);

// The cell area of a section name, trimmed, or the crossing of two joined by "|": true with the
// area in out. A part that names no cell area, or two parts that do not cross, raise
// IDS_DISP_E_SECTION_NOT_FOUND naming the part (or the whole name as given).
bool resolveSectionName(ITabraDocument& document, std::u16string_view name, AreaRef& out);

}  // namespace tabra
