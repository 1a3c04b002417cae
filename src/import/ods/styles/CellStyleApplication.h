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

// The tests of style:map conditions on a cell's content.
class OdsStyleConditions {
public:
    virtual ~OdsStyleConditions() = default;
    // The condition of a cell style's map ("cell-content()<0" and the like).
    virtual bool cellContentHolds(std::u16string_view condition, std::u16string_view content) const = 0;
    // The condition of a data style's map ("value()>=0" and the like).
    virtual bool valueHolds(std::u16string_view condition, std::u16string_view content) const = 0;
};

class CellStyleApplier {
public:
    CellStyleApplier(const OdsStyleTables& tables, const OdsStyleConditions& conditions) noexcept
        : tables_(tables), conditions_(conditions) {}

    // valueType: the cell's office:value-type. A name that is not there changes nothing; one that
    // finds a data style is the wrong-format error.
    void applyCellStyle(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state);
    void applyDefaultStyle(std::u16string_view family, std::u16string_view valueType, OdsCellFormatState& state);
    void applyDataStyleTextProperties(std::u16string_view name, OdsCellFormatState& state);

private:
    bool applyStyleChain(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state, int mapDepth);
    void applyDataStyleChain(std::u16string_view name, OdsCellFormatState& state);

    const OdsStyleTables& tables_;
    const OdsStyleConditions& conditions_;
    VisitedStyles visited_;
};

}  // namespace tabra::ods
