#pragma once
// The records of the style tables: a style (style:style) with its converted properties, its
// parent and data style names and its maps, and a family's default style.
#include <optional>
#include <string>
#include <vector>

#include "import/ods/numbers/OdsStyleMap.h"
#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/GraphicProperties.h"
#include "import/ods/styles/ParagraphProperties.h"
#include "import/ods/styles/TableLayoutProperties.h"
#include "import/ods/styles/TextProperties.h"

namespace tabra::ods {

// The converted properties a style or a default style holds; each absent without its child.
struct OdsStyleProperties {
    std::optional<OdsColumnProperties> column;
    std::optional<OdsRowProperties> row;
    std::optional<OdsCellProperties> cell;
    std::optional<OdsParagraphProperties> paragraph;
    std::optional<OdsTextProperties> text;
};

struct OdsStyleRecord {
    std::u16string name;             // style:name
    std::u16string dataStyleName;    // style:data-style-name
    std::u16string parentStyleName;  // style:parent-style-name
    OdsStyleProperties properties;
    std::optional<OdsGraphicProperties> graphic;
    std::optional<OdsTablePropertyAttributes> table;  // kept as written
    std::vector<OdsStyleMapRecord> maps;              // in document order
};

struct OdsDefaultStyleRecord {
    std::u16string family;  // style:family
    OdsStyleProperties properties;
    std::optional<OdsGraphicProperties> graphic;  // the family "graphic" gives drawings theirs
};

// The record of a property group, null when the style has none.
template <class Properties>
const Properties* recordOf(const std::optional<Properties>& properties) noexcept
{
    return properties ? &*properties : nullptr;
}

}  // namespace tabra::ods
