/*
 * Builds the format of a table column and supplies default values for properties it lacks.
 * columnFormat takes the column's default cell style and lays visibility, width and page break
 * over it. ColumnDefaults puts its font, line and colours into the document once, on construction,
 * and complete then hands out the stored values, so its indexes belong to that document alone.
 */
#include "import/ods/styles/ColumnFormats.h"

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleTables.h"
#include "model/format/AlignmentCodes.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {

constexpr int64_t kHugeSpanStart = 1020;
constexpr int64_t kHugeSpanLength = 700;
constexpr uint32_t kNoPattern = 255;
constexpr uint32_t kStretchPicture = 2;
constexpr uint32_t kAutomaticTextPosition = 5;

// The number is a style colour item, not an RGB value; it is wrapped as a CompositeID and the
// result is the index of the added colour.
uint32_t styleColor(StyleConversion& conversion, int32_t styleItem)
{
    return static_cast<uint32_t>(conversion.document().addColor(core::Color(core::CompositeID(styleItem))));
}

}  // namespace

// The cell style's format is assigned whole, so it must come before the hidden mark and the width,
// which it would otherwise wipe out. The cell style is applied as for a "string" cell, and
// "Default" is treated like no name.
OdsColumnFormat columnFormat(const OdsStyleTables& tables, CellStyleApplier& applier, const OdsColumnDescription& column)
{
    OdsColumnFormat result;
    if (!column.defaultCellStyleName.empty() && column.defaultCellStyleName != u"Default") {
        OdsCellFormatState state;
        applier.applyCellStyle(column.defaultCellStyleName, u"string", state);
        result.format = state.format;
    }
    if (column.visibility == u"collapse") result.format.setProperty(kPropHidden, 1);
    if (const OdsStyleRecord* style = tables.findStyle(column.styleName); style && style->properties.column) {
        // A width of 0 leaves the property unset, so complete can still fill in the default width.
        if (style->properties.column->width != 0) result.format.setProperty(kPropWidth, static_cast<uint32_t>(style->properties.column->width));
        result.pageBreak = style->properties.column->pageBreak;
    }
    return result;
}

// Both limits are exclusive. Columns 0 to 1023 count as huge (1023 > 1020 and 1023 > 700); 400 to
// 1023 do not, as the difference is 623, nor do 0 to 1020.
bool isHugeColumnSpan(int64_t firstColumn, int64_t lastColumn) noexcept
{
    return lastColumn > kHugeSpanStart && lastColumn - firstColumn > kHugeSpanLength;
}

ColumnDefaults::ColumnDefaults(StyleConversion& conversion, int32_t defaultWidth)
{
    core::Y4LogFont font;
    font.setFaceName(u"Arial");
    font.height = core::kDefaultFontSize;
    values_[kPropFont] = static_cast<uint32_t>(conversion.document().addFont(core::Font(font)));
    // One pool line serves all four sides, so they share a single index.
    const uint32_t line = static_cast<uint32_t>(conversion.addLine(0, 1, core::kDefaultLineStyleClass));
    for (const int side : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder})
        values_[static_cast<size_t>(side)] = line;
    values_[kPropBorderColor] = styleColor(conversion, core::kStyleColorNoteText);
    values_[kPropHeight] = kDefaultRowHeight;
    values_[kPropWidth] = static_cast<uint32_t>(defaultWidth);
    values_[kPropHorizontalAlignment] = kAbsentHorizontalAlignment;
    values_[kPropVerticalAlignment] = kAbsentVerticalAlignment;
    values_[kPropTextColor] = styleColor(conversion, core::kStyleColorText);
    values_[kPropBackColor] = styleColor(conversion, core::kStyleColorBack);
    values_[kPropPattern] = kNoPattern;
    // Reuses the index stored above, so the border colour has to be set first.
    values_[kPropPatternColor] = values_[kPropBorderColor];
    values_[kPropProtection] = 1;
    values_[kPropPicHorizontalAlignment] = kAbsentHorizontalAlignment;
    values_[kPropPicVerticalAlignment] = kAbsentVerticalAlignment;
    values_[kPropPictureSizeMode] = kStretchPicture;
    values_[kPropTextPosition] = kAutomaticTextPosition;
    // Zero is a real default here: complete writes it, whereas a property with no value is passed
    // over.
    for (const int zero : {kPropTextPlacement, kPropFillType, kPropHidden, kPropTextOrientation, kPropDetailsUse, kPropBySelectedColumns,
                           kPropMarkNegatives, kPropContainsValue, kPropHyperLink, kPropQuickDrag, kPropAutoMarkIncomplete,
                           kPropMarkIncomplete, kPropIndent, kPropAutoIndent, kPropEditFormat, kPropColumnSizeChange, kPropMask,
                           kPropPicIndex})
        values_[static_cast<size_t>(zero)] = 0;
}

// Fills a property when the reference has it and the format does not. With a default width of 100,
// a format with width 80 keeps 80, one without gets 100, and if the reference has no width it
// stays unset. A default that fitsProperty rejects is skipped without an error.
void ColumnDefaults::complete(CellFormat& format, const CellFormat& reference) const
{
    for (int property = 0; property < kCellFormatPropertyCount; ++property) {
        const std::optional<uint32_t>& value = values_[static_cast<size_t>(property)];
        if (value && reference.hasProperty(property) && !format.hasProperty(property) &&
            CellFormat::fitsProperty(property, *value))
            format.setProperty(property, *value);
    }
}

}  // namespace tabra::ods
