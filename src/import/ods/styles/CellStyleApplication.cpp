/*
 * Walks a style and its parents, filling one OdsCellFormatState from the most specific source to
 * the most general. For each style the matching maps come first, then the data style's text
 * properties, then the style's own properties. The visited styles are shared by the whole walk,
 * nested map walks included, so one applier serves one walk at a time.
 */
#include "import/ods/styles/CellStyleApplication.h"

#include "import/ods/numbers/OdsMapConditions.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/styles/StylePropertyMappers.h"

namespace tabra::ods {

namespace {

// Maps that apply styles whose maps apply styles: deeper ones are not followed.
constexpr int kMaxMapDepth = 8;

void applyStyleProperties(const OdsStyleProperties& properties, OdsCellFormatState& state)
{
    // Starts afresh for each style and is passed to the cell properties before the paragraph
    // properties, so these two calls must keep their order.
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
    // A family without a default style leaves the state wholly untouched, its
    // valueTypeAlignmentDue mark included.
    const OdsDefaultStyleRecord* style = tables_.findDefaultStyle(family);
    if (!style) return;
    state.valueTypeAlignmentDue = false;
    applyStyleProperties(style->properties, state);
    applyValueTypeAlignment(valueType, state, false);
}

void CellStyleApplier::applyDataStyleTextProperties(std::u16string_view name, OdsCellFormatState& state) const
{
    if (name.empty()) return;
    const OdsDataStyleTable& dataStyles = tables_.dataStyles();
    // The mark is set whenever the data style has a map, whichever style resolve then picks,
    // because the outcome depends on the content.
    if (const OdsDataStyleRecord* named = dataStyles.find(name); named && named->map) state.contentCompared = true;
    if (const OdsDataStyleRecord* dataStyle = dataStyles.resolve(name, state.content))
        applyTextProperties(dataStyle->textProperties.get(), state);
}

bool CellStyleApplier::applyStyleChain(std::u16string_view name, std::u16string_view valueType, OdsCellFormatState& state, int mapDepth)
{
    return forEachInParentChain(tables_, name, visited_, [&](const OdsStyleRecord& style) {
        if (!style.maps.empty()) state.contentCompared = true;
        // Depths 0 to 7 follow their maps; at depth 8 a style still applies its own properties and
        // parents, but not its maps.
        if (mapDepth < kMaxMapDepth)
            for (const OdsStyleMapRecord& map : style.maps)
                if (matchCellContentCondition(map.condition, state.content))
                    applyStyleChain(map.applyStyleName, valueType, state, mapDepth + 1);
        applyDataStyleTextProperties(style.dataStyleName, state);
        applyStyleProperties(style.properties, state);
    });
}

}  // namespace tabra::ods
