/*
 * Walks a style's parent chain, or takes one default style, and hands its records to the property
 * mappers. The flags in text remember what is already decided, so the calls for one drawing must
 * share that state.
 */
#include "import/ods/styles/DrawingStyleApplication.h"

#include "import/ods/OdsCellFormatState.h"
#include "import/ods/styles/StyleChain.h"
#include "import/ods/styles/StylePropertyMappers.h"

namespace tabra::ods {

void applyDrawingStyle(const OdsStyleTables& tables, std::u16string_view name, CellFormat& drawingFormat, OdsCellFormatState& text)
{
    VisitedStyles visited;
    forEachInParentChain(tables, name, visited, [&](const OdsStyleRecord& style) {
        applyGraphicProperties(recordOf(style.graphic), drawingFormat, text);
    });
}

void applyDefaultDrawingStyle(const OdsStyleTables& tables, std::u16string_view family, CellFormat& drawingFormat,
                              OdsCellFormatState& text)
{
    if (const OdsDefaultStyleRecord* style = tables.findDefaultStyle(family))
        applyGraphicProperties(recordOf(style->graphic), drawingFormat, text);
}

void applyTextStyle(const OdsStyleTables& tables, std::u16string_view name, OdsCellFormatState& text)
{
    VisitedStyles visited;
    // Cleared so that only a paragraph record met in this chain makes the alignment of a text
    // value due.
    text.valueTypeAlignmentDue = false;
    forEachInParentChain(tables, name, visited, [&](const OdsStyleRecord& style) {
        applyParagraphProperties(recordOf(style.properties.paragraph), text, false);
        applyTextProperties(recordOf(style.properties.text), text);
    });
    // Comes after the whole chain, so that a parent's fo:text-align is taken before left fills the
    // gap.
    applyValueTypeAlignment(u"string", text, false);
}

}  // namespace tabra::ods
