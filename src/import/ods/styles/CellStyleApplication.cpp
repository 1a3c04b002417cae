#include "import/ods/styles/CellStyleApplication.h"

#include "import/ods/styles/CellFormatState.h"
#include "import/ods/styles/StylePropertyMappers.h"

namespace tabra::ods {

namespace {

// Maps that apply styles whose maps apply styles: deeper ones are not followed.
constexpr int kMaxMapDepth = 8;

void applyStyleProperties(const OdsStyleProperties& properties, OdsCellFormatState& state)
{
    bool alignmentFixed = false;
    applyTableCellProperties(recordOf(properties.cell), state, alignmentFixed);
    applyParagraphProperties(recordOf(properties.paragraph), state, alignmentFixed);
    applyTextProperties(recordOf(properties.text), state);
}

}  // namespace

void CellStyleApplier::applyCellStyle(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state)
{
    visited_.clear();
    state.valueTypeAlignmentDue = false;
    if (applyStyleChain(name, valueType, state, 0)) applyValueTypeAlignment(valueType, state, true);
}

void CellStyleApplier::applyDefaultStyle(std::u16string_view family, std::u16string_view valueType, OdsCellFormatState& state)
{
    const OdsDefaultStyleRecord* style = tables_.findDefaultStyle(family);
    if (!style) return;
    state.valueTypeAlignmentDue = false;
    applyStyleProperties(style->properties, state);
    applyValueTypeAlignment(valueType, state, false);
}

void CellStyleApplier::applyDataStyleTextProperties(std::u16string_view name, OdsCellFormatState& state)
{
    visited_.clear();
    applyDataStyleChain(name, state);
}

bool CellStyleApplier::applyStyleChain(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state, int mapDepth)
{
    return forEachInParentChain(tables_, name, visited_, [&](const OdsStyleRecord& style) {
        if (mapDepth < kMaxMapDepth)
            for (const OdsStyleMapRecord& map : style.maps)
                if (conditions_.cellContentHolds(map.condition, state.content))
                    applyStyleChain(map.applyStyleName, valueType, state, mapDepth + 1);
        applyDataStyleChain(style.dataStyleName, state);
        applyStyleProperties(style.properties, state);
    });
}

void CellStyleApplier::applyDataStyleChain(std::u16string_view name, OdsCellFormatState& state)
{
    while (!name.empty()) {
        const auto* dataStyle = dynamic_cast<const OdsDataStyleEntry*>(tables_.findEntry(name));
        if (!dataStyle || !visited_.enter(dataStyle)) return;
        // A data style whose map holds shows the mapped style's text instead of its own.
        if (dataStyle->kind != OdsStyleKind::Text && dataStyle->map && conditions_.valueHolds(dataStyle->map->condition, state.content)) {
            name = dataStyle->map->applyStyleName;
            continue;
        }
        applyTextProperties(recordOf(dataStyle->textProperties), state);
        return;
    }
}

}  // namespace tabra::ods
