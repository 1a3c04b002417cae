/*
 * Folds OfficeArt properties, one after the other, into a small state of pattern, colours and
 * line, and turns that state into a cell format at the end. The group's defaults and the shape's
 * own properties run through the same switch, and a flag tells them apart where they count
 * differently. Because later properties overwrite earlier ones, the order of calls and the order
 * inside a table both decide the result. Colours enter the document's pool while properties are
 * applied, not when the format is built.
 */
#include "import/xls/drawing/ShapeLook.h"

#include <algorithm>
#include <cmath>

#include "core/Color.h"
#include "model/drawing/DrawingLineTypes.h"
#include "model/excel/DrawingOutline.h"
#include "model/excel/ExcelStyleNames.h"
#include "model/excel/OfficeArtShapeProperties.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xls {

namespace {

// OfficeArt colours: the flag byte, and in it the flag that makes the red byte a palette index.
constexpr uint32_t kSchemeIndexFlag = 0x08000000;
constexpr uint32_t kPaletteSize = 64;
constexpr double kEmuPerPoint = 12700.0;
// kLineStyleBooleans: the bit that says the line flag is given.
constexpr uint32_t kUseLineFlag = 0x00080000;

// The lowest byte is red, so the outer bytes change places and the flag byte falls away:
// 0x00332211 becomes 0x112233.
uint32_t rgbOfBytes(uint32_t value) noexcept { return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF); }

bool isWhiteSystemColor(uint32_t index) noexcept { return index == 65 || index == 67 || index == 77 || index == 80; }

}  // namespace

uint32_t officeArtColor(uint32_t value, const excel::WorkbookColors& colors)
{
    // Without the flag the low three bytes are the colour itself; with it, 0x08000009 means entry
    // 9 of the palette.
    if (!(value & kSchemeIndexFlag)) return rgbOfBytes(value);
    const uint32_t index = value & 0xFF;
    if (isWhiteSystemColor(index)) return 0xFFFFFF;
    if (index < kPaletteSize) return colors.rgbOf({excel::StyleColor::Kind::Indexed, index}).value_or(0);
    return 0;
}

ShapeLook::ShapeLook(ITabraDocument& document, const excel::WorkbookColors& colors, const DrawingGroup* group)
    : document_(document), colors_(colors), group_(group), lineKind_(kSolidDrawingLine)
{
}

void ShapeLook::applyDefaults(std::span<const ShapeProperty> properties)
{
    for (const ShapeProperty& property : properties) apply(property, true);
}

void ShapeLook::applyOwn(std::span<const ShapeProperty> properties)
{
    for (const ShapeProperty& property : properties) apply(property, false);
}

int32_t ShapeLook::colorIndex(uint32_t value) const
{
    const uint32_t rgb = officeArtColor(value, colors_);
    return document_.addColor(core::Color(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)));
}

uint32_t ShapeLook::storePattern(uint32_t reference) const
{
    // Without a drawing group, or with a reference the store lacks, the fill falls back to solid.
    const StoredPicture* picture = group_ ? group_->picture(reference) : nullptr;
    return picture ? picture->pattern : excel::kSolidPattern;
}

void ShapeLook::apply(const ShapeProperty& property, bool defaults)
{
    const uint32_t value = property.value;
    switch (shape::propertyNumber(property.id)) {
    case shape::kFillType:
        if (value == shape::kSolidFill || value == shape::kTextureFill) pattern_ = excel::kSolidPattern;
        if (value == shape::kPatternFill) {
            // The store's first picture stands in until a blip property names another; with an
            // empty store the pattern stays as it was.
            if (group_ && !group_->pictures.empty()) pattern_ = storePattern(1);
            if (!defaults) patternFillSeen_ = true;
        }
        if (value == shape::kPictureFill || value == shape::kBackgroundFill) pattern_ = kNoFillPattern;
        break;
    case shape::kFillColor:
        fillColor_ = colorIndex(value);
        // A colour given after a setting that emptied the fill makes it solid again.
        if (pattern_ == kNoFillPattern) pattern_ = excel::kSolidPattern;
        break;
    case shape::kFillOpacity:
    case shape::kFillBackOpacity:
        if (value == 0) pattern_ = kNoFillPattern;
        break;
    case shape::kFillBackColor: fillBackColor_ = colorIndex(value); break;
    case shape::propertyNumber(shape::kFillBlip):
        // Among a shape's own properties a blip counts after a pattern fill type has been seen;
        // otherwise it may belong to a picture or texture fill. A reference the store lacks
        // changes nothing.
        if ((defaults || patternFillSeen_) && group_ && group_->picture(value)) pattern_ = storePattern(value);
        break;
    case shape::kFillStyleBooleans:
        if (!defaults && !(value & shape::kFilled)) pattern_ = kNoFillPattern;
        break;
    case shape::kLineColor: lineColor_ = colorIndex(value); break;
    // Rounds to the nearest point: 9525 EMU is 0.75 and gives 1, 19050 EMU is 1.5 and gives 2.
    case shape::kLineWidth: lineWidth_ = uint32_t(std::floor(value / kEmuPerPoint + 0.5)); break;
    case shape::kLineDashing: applyLineDashing(value, defaults); break;
    case shape::kLineStyleBooleans:
        if (value & shape::kLined) {
            if (!defaults && lineKind_ == kNoDrawingLine) lineKind_ = kDashedDrawingLine;
        } else if (defaults || (value & kUseLineFlag)) {
            lineKind_ = kNoDrawingLine;
        }
        break;
    default: break;
    }
}

void ShapeLook::applyLineDashing(uint32_t dashing, bool defaults)
{
    // A dashing code without a case below leaves no line. For a known code the defaults set the
    // width to 1, while a shape's own dashing keeps a wider line and lifts 0 to 1.
    uint32_t kind = kNoDrawingLine;
    switch (dashing) {
    case 0: kind = kSolidDrawingLine; break;
    case 1: case 6: case 7: kind = kDashedDrawingLine; break;
    case 2: case 5: kind = kDottedDrawingLine; break;
    case 3: case 8: case 9: kind = kDashDottedDrawingLine; break;
    case 4: case 10: kind = kDashDottedDottedDrawingLine; break;
    default: break;
    }
    lineKind_ = kind;
    if (kind == kNoDrawingLine) {
        if (defaults) lineWidth_ = 0;
    } else {
        lineWidth_ = defaults ? 1 : std::max<uint32_t>(lineWidth_, 1);
    }
}

CellFormat ShapeLook::format() const
{
    CellFormat format;
    excel::setDrawingOutline(format, document_, core::Y4Line(lineKind_, lineWidth_, core::kDrawingLineStyleClass));
    // OfficeArt draws lines black and fills white where a shape names no colour.
    format.setProperty(kPropBorderColor, uint32_t(lineColor_.value_or(document_.addColor(core::Color(0, 0, 0)))));
    // The pattern is written when something chose one; an unset pattern still takes the solid
    // branch for its colours.
    if (pattern_) format.setProperty(kPropPattern, *pattern_);
    const uint32_t pattern = pattern_.value_or(excel::kSolidPattern);
    if (pattern == excel::kSolidPattern) {
        format.setProperty(kPropBackColor, uint32_t(fillColor_.value_or(document_.addColor(core::Color(0xFF, 0xFF, 0xFF)))));
    } else if (pattern != kNoFillPattern) {
        // Under a pattern the fill colour draws the pattern and the back colour lies behind it,
        // whereas a solid fill puts the fill colour in the back colour property.
        if (fillColor_) format.setProperty(kPropPatternColor, uint32_t(*fillColor_));
        if (fillBackColor_) format.setProperty(kPropBackColor, uint32_t(*fillBackColor_));
    }
    return format;
}

}  // namespace tabra::xls
