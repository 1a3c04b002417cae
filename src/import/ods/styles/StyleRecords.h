#pragma once
// The records of the style table: a style (style:style) with its converted properties, its
// parent and data style names and its maps; a family's default style; and the common head of
// the data styles, which share the table with the styles.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/GraphicProperties.h"
#include "import/ods/styles/ParagraphProperties.h"
#include "import/ods/styles/TableLayoutProperties.h"
#include "import/ods/styles/TextProperties.h"

namespace tabra::ods {

enum class OdsStyleKind : uint32_t {
    Style = 0,         // style:style
    DefaultStyle = 1,  // style:default-style
    Boolean = 2,
    Currency = 3,
    Date = 4,
    Number = 5,
    Time = 6,
    Percentage = 7,
    Text = 8,
};

struct OdsStyleEntry {
    explicit OdsStyleEntry(OdsStyleKind entryKind) noexcept : kind(entryKind) {}
    virtual ~OdsStyleEntry() = default;
    OdsStyleKind kind;
};

// A style:map child: the style applied when the condition holds.
struct OdsStyleMapRecord {
    std::u16string applyStyleName;   // style:apply-style-name
    std::u16string baseCellAddress;  // style:base-cell-address
    std::u16string condition;        // style:condition
};

// The converted properties a style or a default style holds; each absent without its child.
struct OdsStyleProperties {
    std::optional<OdsColumnProperties> column;
    std::optional<OdsRowProperties> row;
    std::optional<OdsCellProperties> cell;
    std::optional<OdsParagraphProperties> paragraph;
    std::optional<OdsTextProperties> text;
};

struct OdsStyleRecord : OdsStyleEntry {
    OdsStyleRecord() noexcept : OdsStyleEntry(OdsStyleKind::Style) {}
    std::u16string name;             // style:name
    std::u16string dataStyleName;    // style:data-style-name
    std::u16string parentStyleName;  // style:parent-style-name
    OdsStyleProperties properties;
    std::optional<OdsGraphicProperties> graphic;
    std::optional<OdsTablePropertyAttributes> table;  // kept as written
    std::vector<OdsStyleMapRecord> maps;              // in document order
};

struct OdsDefaultStyleRecord : OdsStyleEntry {
    OdsDefaultStyleRecord() noexcept : OdsStyleEntry(OdsStyleKind::DefaultStyle) {}
    std::u16string family;  // style:family
    OdsStyleProperties properties;
    std::optional<OdsGraphicProperties> graphic;  // the family "graphic" gives drawings theirs
};

// What the cell styles use of a data style: its text properties and its map.
struct OdsDataStyleEntry : OdsStyleEntry {
    using OdsStyleEntry::OdsStyleEntry;
    std::optional<OdsTextProperties> textProperties;
    std::optional<OdsStyleMapRecord> map;
};

// The record of a property group, null when the style has none.
template <class Properties>
const Properties* recordOf(const std::optional<Properties>& properties) noexcept
{
    return properties ? &*properties : nullptr;
}

}  // namespace tabra::ods
