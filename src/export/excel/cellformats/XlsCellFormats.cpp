/*
 * Packs a cell format into the 20-byte XF body and finds its index in the XF table.
 * xfIndexOfFormat runs the whole path: it starts from the cell template, gets the font index, lets
 * buildXf overlay the format and passes the record to the pool. buildXf takes its values from
 * cellStyleFacts, which in turn calls the rotation, border and pattern conversions defined here.
 * Several fields share bytes or words, so the encoders clear only their own bits.
 */
#include "export/excel/cellformats/XlsCellFormats.h"

#include <algorithm>

#include "core/Line.h"
#include "export/excel/cellformats/CellStyleFacts.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/palette/XlsColorIndex.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr uint16_t kXfRecordId = 0x00E0;

// Field offsets of the XF body.
constexpr size_t kFontOffset = 0;
constexpr size_t kNumberFormatOffset = 2;
constexpr size_t kTypeOffset = 4;
constexpr size_t kAlignmentOffset = 6;
constexpr size_t kRotationOffset = 7;
constexpr size_t kIndentOffset = 8;
constexpr size_t kUsedOffset = 9;
constexpr size_t kBorderOffset = 10;
constexpr size_t kBorderColorOffset = 14;
constexpr size_t kFillColorOffset = 18;

// Used-attribute flags.
constexpr uint8_t kUsedNumberFormat = 0x04;
constexpr uint8_t kUsedFont = 0x08;
constexpr uint8_t kUsedAlignment = 0x10;
constexpr uint8_t kUsedBorders = 0x20;
constexpr uint8_t kUsedFill = 0x40;

constexpr uint16_t kCellType = 0x0001;   // locked, parent style XF 0
constexpr uint16_t kStyleType = 0xFFF5;  // locked, style XF, no parent
constexpr uint8_t kLeftBottom = 0x21;
constexpr uint8_t kGeneralBottom = 0x20;
// The foreground index takes the low seven bits and the background the next seven, the same layout
// that encodeFill stores.
constexpr uint16_t kWindowColors = XlsPalette::kWindowTextIndex | XlsPalette::kWindowBackIndex << 7;

constexpr uint8_t kWrapBit = 0x08;

// BIFF border styles.
constexpr uint8_t kThin = 1, kMedium = 2, kDashed = 3, kDottedStyle = 4, kThick = 5, kDoubleStyle = 6, kHair = 7, kMediumDashed = 8;

// Document line kinds.
enum : uint32_t { kSolid = 1, kDotted = 2, kDouble = 3, kThinDashed = 4, kThickDashed = 5, kLargeDashed = 6 };

void setHorizontal(XfBody& xf, uint8_t horizontal)
{
    // The three horizontal bits are cleared first because the template already holds an alignment:
    // 0x21 with kCellCentre becomes 0x22.
    xf[kAlignmentOffset] = static_cast<uint8_t>((xf[kAlignmentOffset] & ~0x07u) | horizontal);
}

uint16_t colorIndexOf(ITabraDocument& document, XlsPalette& palette, const std::optional<core::Color>& color, uint16_t absent)
{
    return color ? paletteIndexOfColor(document, palette, *color, absent) : absent;
}

void encodeBorders(ITabraDocument& document, const CellStyleFacts& facts, XfBody& xf, XlsPalette& palette)
{
    const uint16_t color = colorIndexOf(document, palette, facts.borderColor, XlsPalette::kWindowTextIndex);
    // Left, right, top, bottom: style and colour index of each side with a line.
    uint16_t colors[4] = {};
    // One border colour serves all four sides; a side without a line keeps colour index 0.
    for (size_t i = 0; i < 4; ++i)
        if (facts.borderSides[i]) colors[i] = color;
    const std::array<uint8_t, 4>& styles = facts.borderStyles;
    // Each style takes four bits, followed by the left and right colours of seven bits each. Style
    // 1 on the left and bottom only gives 0x1001 in the low half.
    const uint32_t borders = uint32_t{styles[0]} | uint32_t{styles[1]} << 4 | uint32_t{styles[2]} << 8 | uint32_t{styles[3]} << 12 |
                             uint32_t(colors[0] & 0x7F) << 16 | uint32_t(colors[1] & 0x7F) << 23;
    storeU32(xf.data() + kBorderOffset, borders);
    // This word is shared with the fill: the low 14 bits hold the top and bottom colours and the
    // high six the fill pattern. Clearing only the low part lets borders and fill be encoded in
    // either order.
    const uint32_t below = loadU32(xf.data() + kBorderColorOffset) & ~0x3FFFu;
    storeU32(xf.data() + kBorderColorOffset, below | uint32_t(colors[2] & 0x7F) | uint32_t(colors[3] & 0x7F) << 7);
}

void encodeFill(ITabraDocument& document, const CellStyleFacts& facts, XfBody& xf, XlsPalette& palette)
{
    const uint16_t back = colorIndexOf(document, palette, facts.backColor, XlsPalette::kWindowBackIndex);
    const uint16_t patternColor = colorIndexOf(document, palette, facts.patternColor, XlsPalette::kWindowTextIndex);
    const uint8_t fill = facts.fillPattern;
    // A solid fill swaps the two colours. With back colour index 10 and no pattern colour, the
    // foreground is 10 and the background is the window text index; any other pattern would have
    // them the other way round.
    const uint16_t foreground = fill == kSolidCellFill ? back : patternColor;
    const uint16_t background = fill == kSolidCellFill ? patternColor : back;
    // Only the six pattern bits are cleared, which keeps the border colours stored by
    // encodeBorders.
    const uint32_t word = loadU32(xf.data() + kBorderColorOffset) & ~(0x3Fu << 26);
    storeU32(xf.data() + kBorderColorOffset, word | uint32_t{fill} << 26);
    storeU16(xf.data() + kFillColorOffset, static_cast<uint16_t>((foreground & 0x7F) | (background & 0x7F) << 7));
}

}  // namespace

XfBody cellXfTemplate()
{
    // The zero fill matters beyond the fields set here, since buildXf leaves the font, number
    // format and border bytes untouched when the format lacks them.
    XfBody xf{};
    storeU16(xf.data() + kTypeOffset, kCellType);
    xf[kAlignmentOffset] = kLeftBottom;
    storeU16(xf.data() + kFillColorOffset, kWindowColors);
    return xf;
}

XfBody styleXfTemplate()
{
    XfBody xf{};
    storeU16(xf.data() + kTypeOffset, kStyleType);
    xf[kAlignmentOffset] = kGeneralBottom;
    storeU16(xf.data() + kFillColorOffset, kWindowColors);
    return xf;
}

BiffBytesRecord xfRecord(const XfBody& body) { return BiffBytesRecord(kXfRecordId, std::vector<uint8_t>(body.begin(), body.end())); }

uint8_t xfRotation(int32_t orientation)
{
    // Tenths are cut to whole degrees, and the second remainder brings negative angles into 0 to
    // 359: -900 becomes -90, then 270.
    const int32_t degrees = ((orientation / 10) % 360 + 360) % 360;
    if (degrees < 90) return static_cast<uint8_t>(degrees);
    if (degrees < 180) return 90;
    if (degrees < 270) return 180;
    // Clockwise angles count up from 90, so 270 gives 180 and 359 gives 91.
    return static_cast<uint8_t>(450 - degrees);
}

uint8_t xfBorderStyle(uint32_t lineKind, uint32_t width)
{
    switch (lineKind) {
    // Width 0 counts as thin, like width 1, and widths from 3 up are thick.
    case kSolid: return width <= 1 ? kThin : width == 2 ? kMedium : kThick;
    case kDotted:
    case kThinDashed: return width <= 1 ? kHair : kDottedStyle;
    case kDouble: return kDoubleStyle;
    case kThickDashed:
    case kLargeDashed: return width <= 1 ? kDashed : kMediumDashed;
    default: return 0;
    }
}

uint8_t xfFillPattern(uint32_t pattern)
{
    // The mapping is not one-to-one: 8 and 12 share a code, as do 9 and 13. Values not listed, 0
    // among them, become a solid fill, so callers must decide beforehand whether there is a fill
    // at all.
    switch (pattern) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 4;
    case 4: return 15;
    case 5: return 16;
    case 6: return 6;
    case 7: return 5;
    case 8:
    case 12: return 8;
    case 9:
    case 13: return 7;
    case 10: return 9;
    case 11: return 11;
    case 14: return 14;
    case 15: return 13;
    default: return kSolidCellFill;
    }
}

void buildXf(ITabraDocument& document, const CellFormat& format, uint16_t fontIndex, std::optional<uint16_t> numberFormat,
             XfBody& xf, const XfOptions& options, XlsPalette& palette)
{
    const CellStyleFacts facts = cellStyleFacts(document, format, numberFormat, options);
    uint8_t used = 0;
    if (numberFormat) {
        storeU16(xf.data() + kNumberFormatOffset, *numberFormat);
        used |= kUsedNumberFormat;
    }
    // The given font index is stored only for a format with its own font or text colour; otherwise
    // the body keeps font 0 from the template.
    if (facts.font) {
        storeU16(xf.data() + kFontOffset, fontIndex);
        used |= kUsedFont;
    }
    setHorizontal(xf, facts.horizontal);
    xf[kRotationOffset] = facts.rotation;
    if (facts.wrap) xf[kAlignmentOffset] = static_cast<uint8_t>(xf[kAlignmentOffset] | kWrapBit);
    // The mask keeps the horizontal and wrap bits set just before and replaces the vertical ones.
    // From the template's 0x21, centred gives 0x22, wrap 0x2A and middle 0x1A.
    xf[kAlignmentOffset] = static_cast<uint8_t>((xf[kAlignmentOffset] & 0x8Fu) | facts.vertical << 4);
    // The alignment byte is written either way; the flag only tells whether a property or option
    // decided it.
    if (facts.alignmentUsed) used |= kUsedAlignment;
    if (facts.borders) {
        encodeBorders(document, facts, xf, palette);
        used |= kUsedBorders;
    }
    if (facts.fill) {
        encodeFill(document, facts, xf, palette);
        used |= kUsedFill;
    }
    // The indent has the low four bits of this byte, which is why it must not exceed kMaxXfIndent.
    xf[kIndentOffset] = static_cast<uint8_t>((xf[kIndentOffset] & 0xF0u) | facts.indent);
    xf[kUsedOffset] = used;
}

uint32_t xfIndexOfFormat(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                         const XfOptions& options, XlsPalette& palette, XlsRecordPool& fonts, XlsRecordPool& xfs)
{
    XfBody xf = cellXfTemplate();
    buildXf(document, format, fontIndexOfFormat(document, format, palette, fonts), numberFormat, xf, options, palette);
    return xfs.add(xfRecord(xf));
}

}  // namespace tabra
