#include "export/excel/cellformats/XlsCellFormats.h"

#include <algorithm>

#include "core/Line.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/palette/XlsColorIndex.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/format/AlignmentCodes.h"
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
constexpr uint16_t kWindowColors = XlsPalette::kWindowTextIndex | XlsPalette::kWindowBackIndex << 7;

// Horizontal alignments of the XF.
constexpr uint8_t kGeneral = 0;
constexpr uint8_t kLeft = 1;
constexpr uint8_t kCentre = 2;
constexpr uint8_t kRight = 3;
constexpr uint8_t kJustify = 5;
constexpr uint8_t kCentreAcross = 6;
constexpr uint8_t kWrapBit = 0x08;

// Vertical alignments of the XF.
constexpr uint8_t kTop = 0;
constexpr uint8_t kMiddle = 1;
constexpr uint8_t kBottom = 2;

constexpr uint32_t kPlacementWrap = 3;
constexpr uint32_t kRightToLeft = 1;
constexpr int32_t kMaxOutlineLevel = 7;

// Document line kinds.
enum : uint32_t { kSolid = 1, kDotted = 2, kDouble = 3, kThinDashed = 4, kThickDashed = 5, kLargeDashed = 6 };

// BIFF border styles.
constexpr uint8_t kThin = 1, kMedium = 2, kDashed = 3, kDottedStyle = 4, kThick = 5, kDoubleStyle = 6, kHair = 7, kMediumDashed = 8;
constexpr uint8_t kSolidFill = 1;

bool flagSet(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

void setHorizontal(XfBody& xf, uint8_t horizontal)
{
    xf[kAlignmentOffset] = static_cast<uint8_t>((xf[kAlignmentOffset] & ~0x07u) | horizontal);
}

uint8_t horizontalOfAlignment(uint32_t alignment, bool rightToLeft, bool hasNumberFormat)
{
    switch (static_cast<int32_t>(alignment)) {
    case kAlignLeft: return rightToLeft ? kRight : kLeft;
    case kAlignRight: return rightToLeft ? kLeft : kRight;
    case kAlignJustify: return kJustify;
    case kAlignAutomatic: return hasNumberFormat || rightToLeft ? kRight : kLeft;
    case kAlignCenter: return kCentre;
    default: return kLeft;
    }
}

uint8_t horizontalWithoutAlignment(const CellFormat& format, bool rightToLeft, bool hasNumberFormat)
{
    if (!hasNumberFormat) return rightToLeft ? kRight : kGeneral;
    return flagSet(format, kPropContainsValue) || rightToLeft ? kRight : kLeft;
}

uint8_t verticalOfAlignment(uint32_t alignment)
{
    if (alignment == kAlignTop) return kTop;
    if (alignment == kAlignMiddle) return kMiddle;
    return kBottom;
}

uint16_t colorIndexOf(ITabraDocument& document, XlsPalette& palette, const CellFormat& format, int property, uint16_t absent)
{
    uint32_t index = 0;
    if (!format.getProperty(property, index)) return absent;
    return paletteIndexOfColor(document, palette, document.getColor(static_cast<int32_t>(index)), absent);
}

void buildBorders(ITabraDocument& document, const CellFormat& format, XfBody& xf, XlsPalette& palette)
{
    const uint16_t color = colorIndexOf(document, palette, format, kPropBorderColor, XlsPalette::kWindowTextIndex);
    // Left, right, top, bottom: style and colour index of each side with a line.
    const int sides[] = {kPropLeftBorder, kPropRightBorder, kPropTopBorder, kPropBottomBorder};
    uint8_t styles[4] = {};
    uint16_t colors[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        uint32_t line = 0;
        if (!format.getProperty(sides[i], line)) continue;
        const core::Y4Line resolved = document.getLine(static_cast<int32_t>(line));
        styles[i] = xfBorderStyle(resolved.type, resolved.width);
        colors[i] = color;
    }
    const uint32_t borders = uint32_t{styles[0]} | uint32_t{styles[1]} << 4 | uint32_t{styles[2]} << 8 | uint32_t{styles[3]} << 12 |
                             uint32_t(colors[0] & 0x7F) << 16 | uint32_t(colors[1] & 0x7F) << 23;
    storeU32(xf.data() + kBorderOffset, borders);
    const uint32_t below = loadU32(xf.data() + kBorderColorOffset) & ~0x3FFFu;
    storeU32(xf.data() + kBorderColorOffset, below | uint32_t(colors[2] & 0x7F) | uint32_t(colors[3] & 0x7F) << 7);
}

void buildFill(ITabraDocument& document, const CellFormat& format, XfBody& xf, XlsPalette& palette)
{
    const uint16_t back = colorIndexOf(document, palette, format, kPropBackColor, XlsPalette::kWindowBackIndex);
    const uint16_t patternColor = colorIndexOf(document, palette, format, kPropPatternColor, XlsPalette::kWindowTextIndex);
    uint32_t pattern = 0;
    format.getProperty(kPropPattern, pattern);
    const uint8_t fill = xfFillPattern(pattern);
    const uint16_t foreground = fill == kSolidFill ? back : patternColor;
    const uint16_t background = fill == kSolidFill ? patternColor : back;
    const uint32_t word = loadU32(xf.data() + kBorderColorOffset) & ~(0x3Fu << 26);
    storeU32(xf.data() + kBorderColorOffset, word | uint32_t{fill} << 26);
    storeU16(xf.data() + kFillColorOffset, static_cast<uint16_t>((foreground & 0x7F) | (background & 0x7F) << 7));
}

// The indent level: the automatic indent times the row's outline level, and the format's own.
uint32_t indentLevel(const CellFormat& format, const XfOptions& options)
{
    int64_t level = 0;
    uint32_t value = 0;
    if (options.rowOutlineLevel && *options.rowOutlineLevel >= 0 && format.getProperty(kPropAutoIndent, value))
        level = int64_t{static_cast<int32_t>(value)} * std::min(*options.rowOutlineLevel, kMaxOutlineLevel);
    if (format.getProperty(kPropIndent, value)) level += static_cast<int32_t>(value);
    return static_cast<uint32_t>(std::clamp<int64_t>(level, 0, kMaxXfIndent));
}

}  // namespace

XfBody cellXfTemplate()
{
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
    const int32_t degrees = ((orientation / 10) % 360 + 360) % 360;
    if (degrees < 90) return static_cast<uint8_t>(degrees);
    if (degrees < 180) return 90;
    if (degrees < 270) return 180;
    return static_cast<uint8_t>(450 - degrees);
}

uint8_t xfBorderStyle(uint32_t lineKind, uint32_t width)
{
    switch (lineKind) {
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
    default: return kSolidFill;
    }
}

void buildXf(ITabraDocument& document, const CellFormat& format, uint16_t fontIndex, std::optional<uint16_t> numberFormat,
             XfBody& xf, const XfOptions& options, XlsPalette& palette)
{
    uint8_t used = 0;
    const bool rightToLeft = document.getTextDirection() == kRightToLeft;
    if (numberFormat) {
        storeU16(xf.data() + kNumberFormatOffset, *numberFormat);
        used |= kUsedNumberFormat;
    }
    if (format.hasProperty(kPropFont) || format.hasProperty(kPropTextColor)) {
        storeU16(xf.data() + kFontOffset, fontIndex);
        used |= kUsedFont;
    }

    uint32_t value = 0;
    if (format.getProperty(kPropHorizontalAlignment, value)) {
        setHorizontal(xf, horizontalOfAlignment(value, rightToLeft, numberFormat.has_value()));
        used |= kUsedAlignment;
    } else {
        setHorizontal(xf, horizontalWithoutAlignment(format, rightToLeft, numberFormat.has_value()));
    }
    if (format.getProperty(kPropTextOrientation, value)) {
        xf[kRotationOffset] = xfRotation(static_cast<int32_t>(value));
        used |= kUsedAlignment;
    }
    if (options.centreAcross) {
        setHorizontal(xf, kCentreAcross);
        used |= kUsedAlignment;
    }
    const bool hasPlacement = format.getProperty(kPropTextPlacement, value);
    if (options.forceWrap || hasPlacement) {
        const bool wrap = options.forceWrap || value == kPlacementWrap;
        xf[kAlignmentOffset] = static_cast<uint8_t>(wrap ? xf[kAlignmentOffset] | kWrapBit : xf[kAlignmentOffset] & ~kWrapBit);
        used |= kUsedAlignment;
    }
    if (format.getProperty(kPropVerticalAlignment, value)) {
        xf[kAlignmentOffset] = static_cast<uint8_t>((xf[kAlignmentOffset] & 0x8Fu) | verticalOfAlignment(value) << 4);
        used |= kUsedAlignment;
    }
    if (format.hasProperty(kPropLeftBorder) || format.hasProperty(kPropTopBorder) || format.hasProperty(kPropRightBorder) ||
        format.hasProperty(kPropBottomBorder)) {
        buildBorders(document, format, xf, palette);
        used |= kUsedBorders;
    }
    if (format.hasProperty(kPropBackColor) || format.hasProperty(kPropPattern) || format.hasProperty(kPropPatternColor)) {
        buildFill(document, format, xf, palette);
        used |= kUsedFill;
    }
    if (const uint32_t indent = indentLevel(format, options); indent > 0) {
        xf[kIndentOffset] = static_cast<uint8_t>((xf[kIndentOffset] & 0xF0u) | indent);
        used |= kUsedAlignment;
    }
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
