/*
 * Writes converted style records into a cell format, a font and the flag words of an
 * OdsCellFormatState. Callers go from the most specific style to the most general, and where the
 * first record to give a property is to win, a flag closes the property to later ones. Cell,
 * paragraph and text records have flag words of their own, so a background from a cell record does
 * not stop a paragraph record from setting it again. A paragraph record can also leave an
 * alignment due, which applyValueTypeAlignment settles after the chain.
 */
#include "import/ods/styles/StylePropertyMappers.h"

#include <cmath>

#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/GraphicProperties.h"
#include "import/ods/styles/ParagraphProperties.h"
#include "import/ods/styles/StyleValues.h"
#include "import/ods/styles/TextProperties.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::ods {

namespace {

// Sets a property whose value its field holds; a pool index beyond a narrow field is left out.
void setProperty(CellFormat& format, int property, int32_t value)
{
    // Callers rule out kNoIndex first, because -1 would turn into 4294967295 here.
    const uint32_t stored = static_cast<uint32_t>(value);
    if (CellFormat::fitsProperty(property, stored)) format.setProperty(property, stored);
}

// Sets the property when its mark is clear, then the mark.
bool decide(uint32_t& flags, uint32_t flag)
{
    // In a condition with other tests decide must stand last: a record that does not give the
    // property then leaves the flag clear for its parents.
    if (flags & flag) return false;
    flags |= flag;
    return true;
}

void setBorderLines(CellFormat& format, int32_t line)
{
    for (const int side : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) setProperty(format, side, line);
}

// The sides one by one while the lines are undecided, then the colour of the first side that
// has one (left, top, right, bottom) while the colour is undecided.
void applySideLines(const OdsBorderSides& borders, CellFormat& format, uint32_t& flags, uint32_t linesFlag, uint32_t colorFlag)
{
    if (!(flags & linesFlag)) {
        bool set = false;
        const struct {
            const OdsSideLine& side;
            int property;
        } sides[] = {{borders.bottom, kPropBottomBorder}, {borders.left, kPropLeftBorder}, {borders.right, kPropRightBorder},
                     {borders.top, kPropTopBorder}};
        for (const auto& side : sides)
            if (side.side.line != kNoIndex) {
                setProperty(format, side.property, side.side.line);
                set = true;
            }
        // One side is enough to close all four: after a style with only a left border, a parent's
        // bottom border is not taken.
        if (set) flags |= linesFlag;
    }
    // The colour has its own flag, so a parent can still give it when the sides here have lines
    // but no colour. The format has one border colour for all sides: a red left and a blue top
    // give red.
    if (flags & colorFlag) return;
    for (const OdsSideLine* side : {&borders.left, &borders.top, &borders.right, &borders.bottom})
        if (side->color != kNoIndex) {
            setProperty(format, kPropBorderColor, side->color);
            flags |= colorFlag;
            return;
        }
}

// The format and the font count in tenths: an angle of 45 becomes 450, a font size of 10.5 becomes
// 105.
int32_t tenths(const core::Numeric& value) { return clampedInt((value * 10).toDouble()); }

uint32_t horizontalAlignmentOf(OdsTextAlign align)
{
    // End is taken as right, and Start, through the default, as left, whatever the direction of
    // the text.
    switch (align) {
    case OdsTextAlign::End:
    case OdsTextAlign::Right:
        return kAlignRight;
    case OdsTextAlign::Center:
        return kAlignCenter;
    case OdsTextAlign::Justify:
        return kAlignJustify;
    default:
        return kAlignLeft;
    }
}

}  // namespace

// alignmentFixed is written only when this record decides the text-align source, so it must hold a
// value before the call.
void applyTableCellProperties(const OdsCellProperties* properties, OdsCellFormatState& state, bool& alignmentFixed)
{
    if (!properties) return;
    CellFormat& format = state.format;
    uint32_t& flags = state.cellFlags;
    if (properties->backColor != kNoIndex && decide(flags, kCellBackColor)) setProperty(format, kPropBackColor, properties->backColor);
    // A border for all sides goes before the single sides: when a record gives one, its side
    // entries are not looked at. Its colour is taken only together with its lines.
    if (properties->borders.all.line != kNoIndex) {
        if (decide(flags, kCellBorderLines)) {
            setBorderLines(format, properties->borders.all.line);
            if (properties->borders.all.color != kNoIndex) {
                setProperty(format, kPropBorderColor, properties->borders.all.color);
                flags |= kCellBorderColor;
            }
        }
    } else {
        applySideLines(properties->borders, format, flags, kCellBorderLines, kCellBorderColor);
    }
    // An angle of 0 counts as given, so a style can undo a parent's rotation: 0 closes the flag
    // before the parent's 90 is seen. A negative angle means none.
    if (properties->rotationAngle.sign() >= 0 && decide(flags, kCellTextOrientation))
        setProperty(format, kPropTextOrientation, tenths(properties->rotationAngle));
    if (properties->isProtected) setProperty(format, kPropProtection, 1);
    if (properties->verticalAlign >= 0 && decide(flags, kCellVerticalAlignment))
        setProperty(format, kPropVerticalAlignment, properties->verticalAlign);
    // This writes the same property as the vertical alignment above and must follow it, so that
    // within one record the rotation alignment prevails for turned text.
    if (properties->rotationAlignGiven && !properties->rotationAngle.isZero() && decide(flags, kCellRotationAlignment))
        setProperty(format, kPropVerticalAlignment, properties->rotationAlign);
    if (properties->shrinkToFit && decide(flags, kCellShrinkToFit)) setProperty(format, kPropTextPlacement, 1);
    if (properties->textAlignSource != OdsTextAlignSource::NotGiven && decide(flags, kCellTextAlignSource))
        alignmentFixed = properties->textAlignSource == OdsTextAlignSource::Fix;
    // Shrinking and wrapping share the text placement, so the order counts: a record that asks for
    // both ends with 3, wrapping.
    if (properties->wrap && !(flags & kCellWrap)) setProperty(format, kPropTextPlacement, 3);
    // Closed even when this record does not wrap, so only the first cell record applied has a say
    // on wrapping.
    flags |= kCellWrap;
}

void applyParagraphProperties(const OdsParagraphProperties* properties, OdsCellFormatState& state, bool alignmentFixed)
{
    if (!properties) return;
    CellFormat& format = state.format;
    uint32_t& flags = state.paragraphFlags;
    if (properties->backColor != kNoIndex && decide(flags, kParagraphBackColor))
        setProperty(format, kPropBackColor, properties->backColor);
    if (properties->borders.all.line != kNoIndex) {
        // The paragraph's own border overrides what came before it.
        setBorderLines(format, properties->borders.all.line);
        flags |= kParagraphBorderLines;
        if (properties->borders.all.color != kNoIndex) {
            setProperty(format, kPropBorderColor, properties->borders.all.color);
            flags |= kParagraphBorderColor;
        }
    } else {
        applySideLines(properties->borders, format, flags, kParagraphBorderLines, kParagraphBorderColor);
    }
    if (properties->textAlign != OdsTextAlign::NotGiven && decide(flags, kParagraphHorizontalAlignment))
        setProperty(format, kPropHorizontalAlignment, static_cast<int32_t>(horizontalAlignmentOf(properties->textAlign)));
    // Set even when this record gave an alignment. That does no harm, because
    // applyValueTypeAlignment also tests the flag of the horizontal alignment.
    if (!alignmentFixed) state.valueTypeAlignmentDue = true;
    // A record without margins has an indent of 0, which leaves the flag clear for a parent's
    // indent.
    if (properties->indent > 0 && decide(flags, kParagraphIndent)) setProperty(format, kPropIndent, clampedInt(properties->indent));
}

void applyTextProperties(const OdsTextProperties* properties, OdsCellFormatState& state)
{
    if (!properties) return;
    CellFormat& format = state.format;
    core::Y4LogFont& font = state.logFont;
    uint32_t& flags = state.textFlags;
    if (properties->backColor != kNoIndex && decide(flags, kTextBackColor)) setProperty(format, kPropBackColor, properties->backColor);
    if (properties->textColor != kNoIndex && decide(flags, kTextColor)) setProperty(format, kPropTextColor, properties->textColor);
    if (!(flags & kTextFaceName)) {
        // The font name goes before the family; when both are empty the face stays open for a
        // parent.
        const std::u16string& face = properties->fontName.empty() ? properties->fontFamily : properties->fontName;
        if (!face.empty()) {
            font.setFaceName(face);
            flags |= kTextFaceName;
            state.fontSet = true;
        }
    }
    // Taken after the colours and the face name, which sets fontSet itself, so that the comparison
    // below sees only height, weight, strike-out, underline and italic. Moving it up would let a
    // mere text colour count as a font.
    const uint32_t fontFlags = flags;
    if (!properties->fontSize.isZero() && decide(flags, kTextFontHeight)) font.height = tenths(properties->fontSize);
    if (!properties->fontWeight.isZero() && decide(flags, kTextFontWeight))
        font.weight = clampedInt(properties->fontWeight.toDouble());
    if (properties->strikeThrough && decide(flags, kTextStrikeOut)) font.strikeOut = 1;
    if (properties->underline && decide(flags, kTextUnderline)) font.underline = 1;
    if (properties->italic && decide(flags, kTextItalic)) font.italic = 1;
    if (flags != fontFlags) state.fontSet = true;
    // Stands after the comparison because the orientation goes to the format, not the font. Unlike
    // in a cell record, an angle of 0 means not given here.
    if (!properties->rotationAngle.isZero() && decide(flags, kTextOrientation))
        setProperty(format, kPropTextOrientation, tenths(properties->rotationAngle));
    if (properties->indent > 0 && decide(flags, kTextIndent)) setProperty(format, kPropIndent, clampedInt(properties->indent));
}

void applyGraphicProperties(const OdsGraphicProperties* properties, CellFormat& drawingFormat, OdsCellFormatState& text)
{
    if (!properties) return;
    // The flags lie in text although the look goes to drawingFormat, so each style of one drawing
    // must be applied with the same text.
    uint32_t& flags = text.graphicFlags;
    if (properties->fillColor != kNoIndex && decide(flags, kGraphicFillColor))
        setProperty(drawingFormat, kPropBackColor, properties->fillColor);
    if (properties->hatchColor != kNoIndex && decide(flags, kGraphicPatternColor))
        setProperty(drawingFormat, kPropPatternColor, properties->hatchColor);
    // No fill (-1) is the pattern 255.
    if (properties->fill != kFillNotGiven && decide(flags, kGraphicPattern))
        setProperty(drawingFormat, kPropPattern, properties->fill & 0xFF);
    // The outline is a single line, kept in the property of the left border.
    if (properties->line != kNoIndex && decide(flags, kGraphicLine)) setProperty(drawingFormat, kPropLeftBorder, properties->line);
    if (properties->lineColor != kNoIndex && decide(flags, kGraphicLineColor))
        setProperty(drawingFormat, kPropBorderColor, properties->lineColor);
    if (properties->textVerticalAlign >= 0) {
        setProperty(text.format, kPropVerticalAlignment, properties->textVerticalAlign);
        flags |= kGraphicTextVerticalAlignment;
    }
    if (properties->textHorizontalAlign >= 0) {
        setProperty(text.format, kPropHorizontalAlignment, properties->textHorizontalAlign);
        // Marked among the paragraph flags, so that neither a fo:text-align nor the value type's
        // alignment applied later replaces that of the text area.
        text.paragraphFlags |= kParagraphHorizontalAlignment;
    }
}

void applyValueTypeAlignment(std::u16string_view valueType, OdsCellFormatState& state, bool force)
{
    // force passes over the due mark only; a horizontal alignment already decided still stands.
    if (!force && !state.valueTypeAlignmentDue) return;
    if (!decide(state.paragraphFlags, kParagraphHorizontalAlignment)) return;
    // Every type but "string" goes to the right, "float" and an empty type alike.
    setProperty(state.format, kPropHorizontalAlignment, static_cast<int32_t>(valueType == u"string" ? kAlignLeft : kAlignRight));
}

}  // namespace tabra::ods
