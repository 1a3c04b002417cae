#pragma once
// The appearance a cell takes from its styles: a named style with its maps, its data style's
// text properties and its parents; a family's default style; a data style's text properties.
// Styles are applied from the most specific to the most general, the first to set a property
// winning. The alignment the value type implies comes after the whole parent chain, so that a
// parent's alignment reaches the cell.
#include <string_view>

#include "import/ods/styles/StyleChain.h"

namespace tabra::ods {

class OdsStyleTables;
struct OdsCellFormatState;

class CellStyleApplier {
public:
    explicit CellStyleApplier(const OdsStyleTables& tables) noexcept : tables_(tables) {}

    // valueType: the cell's office:value-type; the maps' conditions test the state's content. A
    // name that is not there changes nothing; one that finds a data style is the wrong-format error.
    void applyCellStyle(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state);
    void applyDefaultStyle(std::u16string_view family, std::u16string_view valueType, OdsCellFormatState& state);
    // The text properties of the data style that shows the content (its map followed).
    void applyDataStyleTextProperties(std::u16string_view name, OdsCellFormatState& state) const;

private:
    bool applyStyleChain(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state, int mapDepth);

    const OdsStyleTables& tables_;
    VisitedStyles visited_;
};

}  // namespace tabra::ods
