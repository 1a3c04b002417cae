#pragma once
// The content of a cell without text: in a row of explicit height (table layout and the print
// form) a frame of the row's height holding the picture; in a row without one the picture over
// the element, or an empty SPAN placed by the alignment or the incomplete mark.
#include <string>

#include "export/html/css/CellContent.h"

namespace tabra::html {

// A reference that is no safe URL is left out with its picture.
std::u16string blankCellContentHtml(const CellContentInput& input);

}  // namespace tabra::html
