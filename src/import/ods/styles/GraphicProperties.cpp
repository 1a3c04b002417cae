/*
 * Turns the graphic attributes of a style into fill codes, alignment codes and pool indices. This
 * takes two steps: readGraphicProperties copies the texts from the element, and
 * convertGraphicProperties resolves them against the style tables and the document's pools.
 * Hatches, gradients and dashes are looked up by name in the second step, so their definitions
 * must be in the tables by then. A fill, colour or alignment that is not given keeps a marker
 * (kFillNotGiven, kNoIndex or -1), which applyGraphicProperties passes over.
 */
#include "import/ods/styles/GraphicProperties.h"

#include <optional>

#include "core/Line.h"
#include "core/Numeric.h"
#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/StyleErrors.h"
#include "import/ods/styles/StyleTables.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/AlignmentCodes.h"

namespace tabra::ods {

namespace {

// Hatch patterns of the cell format.
constexpr int32_t kVerticalHatch = 6;
constexpr int32_t kHorizontalHatch = 7;
constexpr int32_t kRisingHatch = 14;
constexpr int32_t kFallingHatch = 15;
constexpr int32_t kCrossHatch = 16;
constexpr int32_t kDiagonalCrossHatch = 17;


// "transparent" is kept out because it names no colour to pool; the colour index then stays
// kNoIndex.
bool isColorText(const std::u16string& text) { return !text.empty() && text != u"transparent"; }

// The pattern of single lines at a rotation in tenths of a degree.
int32_t singleHatchPattern(const std::u16string& rotation)
{
    // Tenths become degrees within one turn: 450 gives 45 and a rising hatch, 1350 gives 135 and a
    // falling one, 3600 gives 0 and a horizontal one. Opposite directions share a pattern, so 225
    // rises like 45.
    const core::Numeric angle = leadingNumber(rotation) / 10 % 360;
    if (angle.sign() < 0) return kFillNotGiven;
    if (angle == 0 || angle == 180) return kHorizontalHatch;
    if (angle == 90 || angle == 270) return kVerticalHatch;
    if (angle < 90 || (angle > 180 && angle < 270)) return kRisingHatch;
    return kFallingHatch;
}

void convertHatchFill(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables, StyleConversion& conversion,
                      OdsGraphicProperties& properties)
{
    // The colour behind the hatch comes from the style itself, not from the definition, so it is
    // set even when the hatch is not found.
    if (attributes.fillHatchSolid == u"true" && isColorText(attributes.fillColor))
        properties.fillColor = conversion.addColor(attributes.fillColor);
    const OdsHatchRecord* hatch = attributes.fillHatchName.empty() ? nullptr : tables.findHatch(attributes.fillHatchName);
    if (!hatch) return;
    if (isColorText(hatch->color)) properties.hatchColor = conversion.addColor(hatch->color);
    // Without a style the hatch colour is kept, but the pattern stays kFillNotGiven and is left to
    // a parent.
    if (hatch->style.empty()) return;
    if (hatch->style == u"double") properties.fill = kCrossHatch;
    else if (hatch->style == u"triple") properties.fill = kDiagonalCrossHatch;
    else if (hatch->style == u"single") properties.fill = singleHatchPattern(hatch->rotation);
    else raiseUnknownStyleValue(u"draw:style", hatch->style);
}

void convertGradientFill(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables, StyleConversion& conversion,
                         OdsGraphicProperties& properties)
{
    // The cell format gets one solid colour in place of the gradient. The fill is solid even when
    // the definition is missing; only the colour is then not given.
    properties.fill = kSolidFill;
    const OdsGradientRecord* gradient =
        attributes.fillGradientName.empty() ? nullptr : tables.findGradient(attributes.fillGradientName);
    if (!gradient) return;
    // A transparent start shows no colour of its own; only a missing one falls to the end colour.
    const std::u16string& color = gradient->startColor.empty() ? gradient->endColor : gradient->startColor;
    if (isColorText(color)) properties.fillColor = conversion.addColor(color);
}

void convertFill(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables, StyleConversion& conversion,
                 OdsGraphicProperties& properties)
{
    // An empty fill or one not listed here raises no error and leaves kFillNotGiven, so a parent
    // can still decide. "none" is different: kNoFill is a given value and closes the pattern to
    // the parents.
    if (attributes.fill == u"solid") {
        properties.fill = kSolidFill;
        if (isColorText(attributes.fillColor)) properties.fillColor = conversion.addColor(attributes.fillColor);
    } else if (attributes.fill == u"hatch") {
        convertHatchFill(attributes, tables, conversion, properties);
    } else if (attributes.fill == u"gradient") {
        convertGradientFill(attributes, tables, conversion, properties);
    } else if (attributes.fill == u"none") {
        properties.fill = kNoFill;
    }
}

DrawingLineKind dashKind(const OdsStrokeDashRecord& dash)
{
    core::Numeric dots1 = leadingNumber(dash.dots1);
    core::Numeric dots2 = leadingNumber(dash.dots2);
    // Dots without a length are dots; the group with a length gives the dashes.
    if (dash.dots1Length.empty()) {
        dots2 += dots1;
        dots1 = 0;
    } else if (dash.dots2Length.empty()) {
        dots1 += dots2;
        dots2 = 0;
    }
    // After the regrouping dots2 counts the dots and dots1 the dashes. With both lengths given,
    // one of each is dash-dotted, 1 and 2 is dash-dotted-dotted, and 2 and 0 is dashed. A dots1 of
    // 1 without a length beside a dots2 of 0 becomes 0 and 1, which is dotted.
    if (dots2 >= 2) return kDrawingLineDashDottedDotted;
    if (dots2 == 1) return dots1 > 0 ? kDrawingLineDashDotted : kDrawingLineDotted;
    return kDrawingLineDashed;
}

DrawingLineKind outlineKind(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables)
{
    if (attributes.stroke == u"none") return kDrawingLineNone;
    if (attributes.stroke == u"dash" && !attributes.strokeDash.empty())
        if (const OdsStrokeDashRecord* dash = tables.findStrokeDash(attributes.strokeDash)) return dashKind(*dash);
    // Also the result for a dash whose definition is not found, and for an empty stroke.
    return kDrawingLineSolid;
}

int32_t textAreaHorizontalAlign(const std::u16string& value)
{
    // -1 means not given; 0 cannot serve for that because it is the code for left.
    if (value.empty()) return -1;
    if (value == u"center" || value == u"justify") return kAlignCenter;
    if (value == u"left") return kAlignLeft;
    if (value == u"right") return kAlignRight;
    raiseUnknownStyleValue(u"draw:textarea-horizontal-align", value);
}

int32_t textAreaVerticalAlign(const std::u16string& value)
{
    // As for the horizontal alignment, -1 keeps a missing value apart from top, which is 0.
    if (value.empty()) return -1;
    if (value == u"bottom") return static_cast<int32_t>(kAlignBottom);
    if (value == u"justify" || value == u"middle") return static_cast<int32_t>(kAlignMiddle);
    if (value == u"top") return static_cast<int32_t>(kAlignTop);
    raiseUnknownStyleValue(u"draw:textarea-vertical-align", value);
}

}  // namespace

OdsGraphicPropertyAttributes readGraphicProperties(excel::XmlPartReader& part)
{
    OdsGraphicPropertyAttributes attributes;
    attributes.fill = part.attribute(u"draw:fill");
    attributes.fillColor = part.attribute(u"draw:fill-color");
    attributes.fillGradientName = part.attribute(u"draw:fill-gradient-name");
    attributes.stroke = part.attribute(u"draw:stroke");
    attributes.strokeDash = part.attribute(u"draw:stroke-dash");
    attributes.strokeWidth = part.attribute(u"svg:stroke-width");
    attributes.strokeColor = part.attribute(u"svg:stroke-color");
    attributes.fillHatchName = part.attribute(u"draw:fill-hatch-name");
    attributes.fillHatchSolid = part.attribute(u"draw:fill-hatch-solid");
    attributes.textAreaHorizontalAlign = part.attribute(u"draw:textarea-horizontal-align");
    attributes.textAreaVerticalAlign = part.attribute(u"draw:textarea-vertical-align");
    // The attributes belong to the start element, so they are all copied before skip moves the
    // reader on.
    part.skip();
    return attributes;
}

OdsGraphicProperties convertGraphicProperties(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables,
                                              StyleConversion& conversion)
{
    OdsGraphicProperties properties;
    convertFill(attributes, tables, conversion, properties);
    // The width stays 1 when the stroke width is missing or is not a length.
    uint32_t width = 1;
    if (const std::optional<core::Numeric> length = parseStyleLength(attributes.strokeWidth)) width = lineWidth(*length);
    // A stroke of "none" also makes a line, of kind 0. It thereby counts as given and keeps a
    // parent's outline away, which kNoIndex would not do.
    properties.line = conversion.addLine(outlineKind(attributes, tables), width, core::kDrawingLineStyleClass);
    // No check for "transparent" is made here: a text that is no colour comes back from addColor
    // as kNoIndex, the same as a missing one.
    if (!attributes.strokeColor.empty()) properties.lineColor = conversion.addColor(attributes.strokeColor);
    properties.textHorizontalAlign = textAreaHorizontalAlign(attributes.textAreaHorizontalAlign);
    properties.textVerticalAlign = textAreaVerticalAlign(attributes.textAreaVerticalAlign);
    return properties;
}

}  // namespace tabra::ods
