/*
 * Decides which column range speaks for the rest of a sheet and prepares the formats that follow
 * from it. A caller can find the range with lastRangeToEnd(), turn its format into the sheet
 * default, and then complete the formats of other columns with fillDefaultProperties(). Colours
 * and lines are added to the document on the way, and the format stores the numbers that come
 * back.
 */
#include "import/xls/ColumnDefaults.h"

#include "core/Color.h"
#include "core/Line.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xls {

namespace {

constexpr uint32_t kEdgeColumn = 253;
constexpr uint32_t kLeastColumnsToEnd = 100;
constexpr int kLastProperty = 41;
// Property defaults of a cell that sets nothing.
constexpr uint32_t kNoPattern = 255;
constexpr uint32_t kAlignBottomCode = 8;
constexpr uint32_t kProtected = 1;
constexpr uint32_t kPictureAlignAutomatic = 5, kPictureAlignBottom = 8, kPictureSizeDefault = 2, kTextBesidePictureDefault = 5;

// Bit n of the mask stands for property n, so property numbers must stay below 64.
bool wants(uint64_t mask, int property) { return (mask >> property) & 1u; }

}  // namespace

bool reachesSheetEnd(const ColumnRange& range) noexcept
{
    // Both limits are exclusive: 153 to 254 spans 101 and counts, 154 to 254 spans 100 and does
    // not.
    return range.last > kEdgeColumn && range.last - range.first > kLeastColumnsToEnd;
}

std::optional<size_t> lastRangeToEnd(const std::vector<ColumnRange>& ranges)
{
    // Searching from the back lets the last matching range win; the test before the decrement also
    // copes with an empty list.
    for (size_t i = ranges.size(); i-- > 0;)
        if (reachesSheetEnd(ranges[i])) return i;
    return std::nullopt;
}

CellFormat sheetDefaultFormat(CellFormat columnFormat)
{
    uint32_t width = 0;
    // A stored width of 0 would otherwise become the width of all columns that fall back on the
    // sheet default.
    if (columnFormat.getProperty(kPropWidth, width) && width == 0) columnFormat.resetProperty(kPropWidth);
    return columnFormat;
}

void fillDefaultProperties(CellFormat& format, uint64_t wanted, ITabraDocument& document, std::optional<int32_t> firstFont)
{
    // Called inside the switch, so a colour is added to the document only when a property needs
    // it.
    const auto styleColor = [&](int32_t item) { return uint32_t(document.addColor(core::Color(core::CompositeID(item)))); };
    for (int property = 0; property <= kLastProperty; ++property) {
        // Values the format already has are kept, and bits of wanted above kLastProperty have no
        // effect.
        if (!wants(wanted, property) || format.hasProperty(property)) continue;
        switch (property) {
        case kPropFont:
            // Without a first font the property stays unset rather than pointing at font 0.
            if (firstFont) format.setProperty(property, uint32_t(*firstFont));
            break;
        case kPropLeftBorder: case kPropTopBorder: case kPropRightBorder: case kPropBottomBorder:
            format.setProperty(property, uint32_t(document.addLine(core::Y4Line(0, 1, core::kDefaultLineStyleClass))));
            break;
        case kPropBorderColor: case kPropPatternColor: format.setProperty(property, styleColor(core::kStyleColorNoteText)); break;
        case kPropTextColor: format.setProperty(property, styleColor(core::kStyleColorText)); break;
        case kPropBackColor: format.setProperty(property, styleColor(core::kStyleColorBack)); break;
        case kPropPattern: format.setProperty(property, kNoPattern); break;
        case kPropVerticalAlignment: format.setProperty(property, kAlignBottomCode); break;
        case kPropProtection: format.setProperty(property, kProtected); break;
        case kPropPicHorizontalAlignment: format.setProperty(property, kPictureAlignAutomatic); break;
        case kPropPicVerticalAlignment: format.setProperty(property, kPictureAlignBottom); break;
        case kPropPictureSizeMode: format.setProperty(property, kPictureSizeDefault); break;
        case kPropTextPosition: format.setProperty(property, kTextBesidePictureDefault); break;
        case kPropHeight: case kPropWidth: case kPropAutoWidthCalculation: case kPropWidthWeightFactor: case kPropValueType:
        case kPropFormat: case kPropControlType:
            break;  // a column record sets its own width; the others have no default here
        // Wanted properties without a case of their own get 0, so a new property with another
        // default needs its own case above.
        default: format.setProperty(property, 0); break;
        }
    }
}

}  // namespace tabra::xls
