/*
 * Translates a cell format into the paragraph and run properties of WordprocessingML. Colours and
 * fonts are first resolved against the document's style design, then written as elements.
 * writeParagraphProperties wraps the layout and the run properties in one "w:pPr", while
 * writeRunFontAndColor and writeParagraphLayout fill an element that the caller has opened and
 * must close. Since the schema fixes the order of child elements, the order of the calls matters.
 */
#include "export/docx/DocxRunProperties.h"

#include "core/Environment.h"
#include "core/Geometry.h"
#include "export/docx/DocxCellCodes.h"
#include "export/docx/DocxXmlPart.h"
#include "model/export/CellTextHeight.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr uint32_t kRightToLeftDocument = 1;
// Weights above this are written as bold: 700 is, 500 is not.
constexpr int32_t kBoldAbove = 500;

std::optional<int32_t> orientationOf(const CellFormat& format)
{
    if (const auto value = format.findProperty(kPropTextOrientation)) return static_cast<int32_t>(*value);
    return std::nullopt;
}

}  // namespace

std::optional<std::u16string> resolvedColorHex(ITabraDocument& document, const core::Color& color)
{
    // Works on a copy, so the caller's colour stays as it was. Without an environment nothing is
    // resolved, and a colour that is not already RGB gives none.
    core::Color resolved = color;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (!resolved.isRgb() || !resolved.isSet()) return std::nullopt;
    return docxColorHex(resolved.rgb());
}

std::optional<std::u16string> formatColorHex(ITabraDocument& document, const CellFormat& format, int property)
{
    uint32_t index = 0;
    if (!format.getProperty(property, index)) return std::nullopt;
    return resolvedColorHex(document, document.getColor(static_cast<int32_t>(index)));
}

core::Font docxRunFont(ITabraDocument& document, const CellFormat& format)
{
    return docxAbsoluteFont(document, exportCellFont(document, format));
}

core::Font docxAbsoluteFont(ITabraDocument& document, core::Font font)
{
    // Style references are resolved before the font is made absolute; the font came by value, so
    // the caller's is untouched.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(font, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    resolveFont(font, font);
    return font;
}

int32_t docxFontPoints(int32_t height)
{
    constexpr int32_t kTenthsPerPoint = 10;
    // A height of 110 gives 11 points, and -16 pixels give 16 * 72 / 96 = 12. Zero gives 0, which
    // makes writeRunFontAndColor leave out the size.
    return height > 0 ? height / kTenthsPerPoint : MulDiv(-height, 72, 96);
}

void writeRunFontAndColor(DocxXmlPart& part, const core::Font& font, const std::optional<std::u16string>& color,
                          const std::optional<std::u16string>& shading, bool rightToLeft)
{
    const core::Y4LogFont& log = font.logFont();
    part.start(u"w:rFonts");
    part.attribute(u"w:ascii", font.faceName());
    part.attribute(u"w:hAnsi", font.faceName());
    part.end();
    if (log.weight > kBoldAbove) part.empty(u"w:b");
    if (log.italic) part.empty(u"w:i");
    if (log.strikeOut) part.empty(u"w:strike");
    if (color) part.empty(u"w:color", u"w:val", *color);
    const int32_t points = docxFontPoints(log.height);
    if (points > 0) {
        // "w:sz" counts half points, so 11 points are written as 22; "w:szCs" repeats the size for
        // complex scripts.
        part.empty(u"w:sz", u"w:val", int64_t{2} * points);
        part.empty(u"w:szCs", u"w:val", int64_t{2} * points);
    }
    if (log.underline) part.empty(u"w:u", u"w:val", u"single");
    if (shading) {
        part.start(u"w:shd");
        part.attribute(u"w:val", u"clear");
        part.attribute(u"w:color", u"auto");
        part.attribute(u"w:fill", *shading);
        part.end();
    }
    if (rightToLeft) part.empty(u"w:rtl");
}

void writeRunProperties(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format, bool rightToLeft)
{
    part.start(u"w:rPr");
    writeRunFontAndColor(part, docxRunFont(document, format), formatColorHex(document, format, kPropTextColor), std::nullopt,
                         rightToLeft);
    part.end();
}

// Adds nothing for a property the format lacks, so the paragraph's style or Word's default decides
// there.
void writeParagraphLayout(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format)
{
    if (const auto placement = format.findProperty(kPropTextPlacement))
        part.empty(u"w:wordWrap", u"w:val", *placement == kPlacementWrap ? u"1" : u"0");
    std::u16string_view leftName = u"left";
    std::u16string_view rightName = u"right";
    // In a "w:bidi" paragraph Word takes "left" as the leading edge, which is the right side.
    // Swapping the names keeps the format's sides: right alignment is written as "left" and still
    // shows at the right.
    if (document.getTextDirection() == kRightToLeftDocument) {
        part.empty(u"w:bidi");
        std::swap(leftName, rightName);
    }
    if (const auto horizontal = format.findProperty(kPropHorizontalAlignment)) {
        const auto vertical = format.findProperty(kPropVerticalAlignment);
        std::u16string_view jc = leftName;
        // For turned text the line runs vertically, so the cell's vertical alignment decides the
        // place along it. The horizontal one then only decides whether "w:jc" is written at all.
        switch (docxTextDirection(orientationOf(format))) {
        case DocxTextDirection::LeftToRightTopToBottom:
            if (*horizontal == kAlignRight) jc = rightName;
            else if (*horizontal == kAlignJustify) jc = u"both";
            else if (*horizontal == kAlignCenter) jc = u"center";
            else if (*horizontal == kAlignLeft || *horizontal == kAlignAutomatic) jc = leftName;
            break;
        // The line starts at the bottom, so top alignment is its end; bottom or no vertical
        // alignment keeps the start.
        case DocxTextDirection::BottomToTopLeftToRight:
            if (vertical && *vertical == kAlignTop) jc = rightName;
            else if (vertical && *vertical == kAlignMiddle) jc = u"center";
            break;
        // Here the line starts at the top, so top alignment is the start, and a missing vertical
        // alignment falls to the end.
        case DocxTextDirection::TopToBottomRightToLeft:
            jc = rightName;
            if (vertical && *vertical == kAlignTop) jc = leftName;
            else if (vertical && *vertical == kAlignMiddle) jc = u"center";
            else if (vertical && *vertical == kAlignBottom) jc = rightName;
            break;
        }
        part.empty(u"w:jc", u"w:val", jc);
    }
}

void writeParagraphProperties(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format, std::u16string_view styleId)
{
    part.start(u"w:pPr");
    if (!styleId.empty()) part.empty(u"w:pStyle", u"w:val", styleId);
    writeParagraphLayout(part, document, format);
    // Within "w:pPr" the run properties format the paragraph mark and must follow the layout
    // elements.
    writeRunProperties(part, document, format, false);
    part.end();
}

}  // namespace tabra
