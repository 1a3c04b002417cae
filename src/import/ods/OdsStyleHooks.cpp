/*
 * Connects the package readers to the code that reads, converts and applies styles. Both section
 * readers run one shared loop that files definitions into the caller's tables. The other functions
 * look a style up by name there, or pass the name on to the appliers, so they find just what has
 * been filed by then. Nothing is kept here between calls.
 */
#include "import/ods/OdsStyleHooks.h"

#include "import/ods/OdsCellFormatState.h"
#include "import/ods/numbers/OdsFormatStrings.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/DrawingStyleApplication.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleErrors.h"
#include "import/ods/styles/StyleReader.h"
#include "import/ods/styles/StyleTables.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

// The definitions of the section, from its start to its end; other elements are passed over.
void readStyleSection(excel::XmlPartReader& part, OdsStyleTables& tables, ITabraDocument& document)
{
    // A copy, because the reader moves on while the section's end is still to be recognised by
    // this name.
    const std::u16string section(part.localName());
    StyleConversion conversion(document);
    while (part.next()) {
        if (part.isEnd(section)) return;
        // Skipping the whole element keeps its children from being read as definitions.
        if (part.isStart() && !readStyleElement(part, tables, conversion)) part.skip();
    }
}

}  // namespace

void readCommonStyles(excel::XmlPartReader& part, OdsStyleTables& tables, ITabraDocument& document)
{
    readStyleSection(part, tables, document);
}

void readAutomaticStyles(excel::XmlPartReader& part, OdsStyleTables& tables, ITabraDocument& document)
{
    readStyleSection(part, tables, document);
}

OdsTableStyle tableStyleOf(const OdsStyleTables& tables, std::u16string_view styleName)
{
    const OdsStyleRecord* style = tables.findStyleIfAny(styleName);
    if (!style) return {};
    // Has to throw, since the next line dereferences the table properties.
    if (!style->table) raiseWrongStyleKind(styleName, u"table style");
    return {isHiddenTable(*style->table), isRightToLeft(*style->table)};
}

OdsRowStyle rowStyleOf(const OdsStyleTables& tables, std::u16string_view styleName)
{
    const OdsStyleRecord* style = tables.findStyleIfAny(styleName);
    // Unlike in tableStyleOf, a style of another kind is no error here and gives the defaults.
    if (!style || !style->properties.row) return {};
    const OdsRowProperties& row = *style->properties.row;
    return {static_cast<uint32_t>(row.height), row.optimalHeight, row.pageBreak};
}

void applyCellStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view styleName,
                    std::u16string_view valueType, ITabraDocument&)
{
    CellStyleApplier(tables).applyCellStyle(styleName, valueType, state);
}

void applyDefaultStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view family,
                       std::u16string_view valueType, ITabraDocument&)
{
    CellStyleApplier(tables).applyDefaultStyle(family, valueType, state);
}

void applyTextStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view styleName, ITabraDocument&)
{
    // The three arguments select the overload of the style code, not this function.
    tabra::ods::applyTextStyle(tables, styleName, state);
}

bool formatStringForCell(std::u16string& formatString, std::u16string_view content, const OdsStyleTables& tables,
                         std::u16string_view valueType, std::u16string_view styleName, ITabraDocument&)
{
    const OdsStyleRecord* style = tables.findStyleIfAny(styleName);
    // Points into the record held by the tables; null when the style is missing or names no data
    // style.
    const std::u16string* dataStyleName = style && !style->dataStyleName.empty() ? &style->dataStyleName : nullptr;
    const OdsFormatCell cell{valueType, content, styleName, dataStyleName};
    return appendCellFormatString(tables.dataStyles(), cell, formatString);
}

}  // namespace tabra::ods
