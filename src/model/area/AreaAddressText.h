#pragma once
// The address text of an area or a drawing, as areas and drawings travel between the document and
// the host (selections, stored view states): items separated by "," in decimal, the same in every
// language and locale.
//   "1,0"                               the whole table
//   "1,1,top,bottom"                    rows
//   "1,2,left,right,{column set id}"    columns of the column set of that identifier
//   "1,3,left,top,right,bottom"         a rectangle
//   "2,id"                              the drawing of that id (0: an object without a drawing)
//   "0"                                 anything else
// The numbers are the fields of the area reference as stored, not ordered. Lists of address
// texts join them with ";".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Guid.h"
#include "model/area/AreaRef.h"

namespace tabra {

inline constexpr char16_t kAddressListSeparator = u';';

// The text of an area; columnSetId is written for a columns area only.
std::u16string areaAddressText(const AreaRef& area, const GUID& columnSetId);
std::u16string drawingAddressText(uint32_t drawingId);
// The text of an object that is neither an area nor a drawing.
std::u16string otherAddressText();

// What a text names. An area comes without an owner; a columns text names its column set by
// identifier (none when that item is not an identifier).
struct AddressTarget {
    enum class Kind { None, Area, Drawing };
    Kind kind = Kind::None;
    AreaRef area;
    std::optional<GUID> columnSetId;
    uint32_t drawingId = 0;
};

// Reads a text; an unusable one (empty, another first item, too few items, a kind other than
// 0 to 3, an item that is not a decimal number of the field's range) names nothing. Items beyond
// those a form needs are not read.
AddressTarget parseAddressText(std::u16string_view text);

}  // namespace tabra
