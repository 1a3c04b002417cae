/*
 * Reads differential formats, the partial cell formats of conditional rules, and turns them into
 * the document's cell format. The work has two stages: the read functions only collect raw fields
 * into a Dxfn, in the order of the bytes, and cfFormatOfDxfn() later applies them. Flag words
 * decide at both stages, first which parts are present in the record, then which attributes inside
 * a part count. Attributes not given stay unset in the result, and -1 stands for no colour
 * throughout. Extension colours are applied last and replace the palette colours.
 */
#include "import/xls/ConditionalDifferentialFormat.h"

#include "core/Font.h"
#include "core/Line.h"
#include "import/xls/BiffReader.h"
#include "import/xls/BiffStyleCodes.h"
#include "import/xls/FullColors.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelStyleNames.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xls {

namespace {

// The parts of a DXFN that its flags announce, and the attributes they say are not given.
constexpr uint32_t kNumberPart = 1u << 25, kFontPart = 1u << 26, kAlignmentPart = 1u << 27, kBorderPart = 1u << 28,
                   kPatternPart = 1u << 29, kProtectionPart = 1u << 30;
// These bits are negative: a set bit means that the rule says nothing about the attribute, and a
// clear bit means that its value counts.
constexpr uint32_t kHorizontalNotGiven = 1u << 0, kVerticalNotGiven = 1u << 1, kWrapNotGiven = 1u << 2, kRotationNotGiven = 1u << 3,
                   kJustifyLastNotGiven = 1u << 4, kIndentNotGiven = 1u << 5;
constexpr uint8_t kWrap = 0x08, kJustifyLast = 0x80;
constexpr uint32_t kPlacementWrap = 3;
constexpr uint32_t kLeftNotGiven = 1u << 10, kRightNotGiven = 1u << 11, kTopNotGiven = 1u << 12, kBottomNotGiven = 1u << 13;
constexpr uint32_t kPatternNotGiven = 1u << 16, kForegroundNotGiven = 1u << 17, kBackgroundNotGiven = 1u << 18;
constexpr uint16_t kUserNumberFormat = 0x0001;
constexpr uint32_t kItalic = 0x02, kStrikeOut = 0x80;
constexpr uint16_t kWeightNotGiven = 0xFFFF;
// The font part: the name block (count byte, width flags byte, characters), then the rest.
constexpr size_t kFontNameBlock = 64;
// The count and flag bytes take 2 of the 64, which leaves room for 62 compressed or 31 wide
// characters.
constexpr size_t kFontNameCharacterBytes = kFontNameBlock - 2;
constexpr size_t kFontPartTail = 14;
// Extension properties: cell colours as raw values, as full colours, border colours, text colour.
enum ExtensionType : uint16_t {
    kExtRawForeground = 0,
    kExtRawBackground = 1,
    kExtForeground = 4,
    kExtBackground = 5,
    kExtFirstBorder = 7,
    kExtLastBorder = 11,
    kExtTextColor = 13,
};
// The size field of a property counts this header too, so its data is size - 4 bytes long.
constexpr size_t kExtPropertyHeader = 4;
constexpr uint32_t kPaletteSize = 64;

// Takes count bits from bit first upward: bits(0x21, 4, 4) is 2. The count must stay below 32 for
// the shift to be defined.
uint32_t bits(uint32_t word, int first, int count) { return (word >> first) & ((1u << count) - 1); }

// Reads the font part, 118 bytes in all. Fields without a use here are still read, because the
// parts after the font have no offsets of their own and are found only by having consumed exactly
// this much.
DxfnFont readFont(BiffReader& reader)
{
    DxfnFont font;
    const std::span<const uint8_t> block = reader.bytes(kFontNameBlock);
    // The name stays inside its block whatever its count says.
    const bool wide = block[1] & 1;
    const size_t count = std::min<size_t>(block[0], kFontNameCharacterBytes / (wide ? 2 : 1));
    for (size_t i = 0; i < count; ++i)
        font.name.push_back(wide ? char16_t(block[2 + 2 * i] | block[3 + 2 * i] << 8) : char16_t(block[2 + i]));
    // The cast turns 0xFFFFFFFF into -1, and applyFont() takes a negative height as no size given.
    font.height = int32_t(reader.u32());
    font.style = reader.u32();
    font.weight = reader.u16();
    reader.u16();  // script
    font.underline = reader.u8();
    reader.bytes(3);  // family, character set, reserved
    font.color = reader.u32();
    reader.u32();
    font.styleNotGiven = reader.u32();
    reader.u32();  // script not given
    font.underlineNotGiven = reader.u32();
    font.weightNotGiven = reader.u32();
    reader.bytes(kFontPartTail);
    return font;
}

std::optional<excel::DifferentialNumberFormat> readNumberFormat(BiffReader& reader, uint16_t flags2)
{
    if (!(flags2 & kUserNumberFormat)) {
        // A built-in format takes two bytes, of which the second is the id. The id is kept as
        // decimal text beside the code looked up for it.
        reader.u8();
        const uint8_t id = reader.u8();
        std::u16string idText;
        for (const char c : std::to_string(id)) idText.push_back(char16_t(c));
        return excel::DifferentialNumberFormat{idText, std::u16string(excel::builtinFormatCode(id))};
    }
    // The byte count includes its own two bytes.
    const uint16_t size = reader.u16();
    const size_t before = reader.left();
    std::u16string code = reader.longString();
    const size_t used = before - reader.left();
    // Moves to the end the size announces: with a size of 12 and 8 bytes used by the string, 2 are
    // skipped. The test on size > 2 comes first to keep the unsigned subtraction from wrapping.
    if (size > 2 && size - 2u > used) reader.skip(size - 2u - used);
    return excel::DifferentialNumberFormat{u"", std::move(code)};
}

// The extension properties after a DXFN: their header and the properties, no further than the
// record holds.
void readExtensions(BiffReader& reader, Dxfn& dxfn)
{
    reader.bytes(6);
    const uint16_t count = reader.u16();
    for (uint16_t i = 0; i < count && reader.left() >= kExtPropertyHeader; ++i) {
        const uint16_t type = reader.u16();
        const uint16_t size = reader.u16();
        // A size below its own header or beyond the record ends the reading, and the properties
        // collected so far are kept.
        if (size < kExtPropertyHeader || reader.left() < size - kExtPropertyHeader) return;
        // The number of bytes that must be left once this property is done. With 30 left and a
        // size of 20, end is 14; a raw colour takes 4 bytes, and the skip below passes the other
        // 12. Unknown types are passed over the same way.
        const size_t end = reader.left() - (size - kExtPropertyHeader);
        const size_t data = size - kExtPropertyHeader;
        if ((type == kExtRawForeground || type == kExtRawBackground) && data >= 4)
            dxfn.extensions.push_back({type, rawColor(reader.u32())});
        else if ((type == kExtForeground || type == kExtBackground || type == kExtTextColor ||
                  (type >= kExtFirstBorder && type <= kExtLastBorder)) && data >= 8)
            dxfn.extensions.push_back({type, readFullColor(reader)});
        reader.skip(reader.left() - end);
    }
}

// A palette index of a DXFN: the palette's colours, the system's window colours as black or
// white; -1 for others.
int32_t paletteColor(uint32_t index, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    // Indexes below 64 depend on the workbook's palette, while the ones in the switch have a fixed
    // colour.
    if (index < kPaletteSize) return colors.resolve(document, excel::StyleColor{excel::StyleColor::Kind::Indexed, index});
    switch (index) {
    case 64: case 77: case 78: case 79: case 81: return document.addColor(core::Color(0, 0, 0));
    case 65: case 67: case 80: return document.addColor(core::Color(0xFF, 0xFF, 0xFF));
    default: return -1;
    }
}

void setColor(CellFormat& format, int property, int32_t color)
{
    // Leaves the property unset for -1, so the cell's own colour can remain.
    if (color >= 0) format.setProperty(property, static_cast<uint32_t>(color));
}

// Sets the line of each given side and returns one colour for all of them, since the format has a
// single border colour. The caller sets it later because an extension may still replace it.
int32_t applyBorders(uint64_t border, uint32_t flags, CellFormat& format, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    const uint32_t low = uint32_t(border), high = uint32_t(border >> 32);
    struct Side {
        uint32_t notGiven;
        int property;
        uint32_t style;
        uint32_t color;
    };
    // Styles take 4 bits each in the low word, colours 7 bits each across both words. A low word
    // of 0x00400021 gives left style 1 (thin), right style 2 (medium) and left colour 64, which is
    // black.
    const Side sides[] = {{kLeftNotGiven, kPropLeftBorder, bits(low, 0, 4), bits(low, 16, 7)},
                          {kRightNotGiven, kPropRightBorder, bits(low, 4, 4), bits(low, 23, 7)},
                          {kTopNotGiven, kPropTopBorder, bits(low, 8, 4), bits(high, 0, 7)},
                          {kBottomNotGiven, kPropBottomBorder, bits(low, 12, 4), bits(high, 7, 7)}};
    int32_t borderColor = -1;
    for (const Side& side : sides) {
        if (flags & side.notGiven) continue;
        const int32_t line = document.addLine(excel::lineOfStyle(biffLineStyle(side.style)));
        // A line number outside 0 to 255 is not stored, and the side then stays unset.
        if (line >= 0 && line <= 0xFF) format.setProperty(side.property, static_cast<uint32_t>(line));
        // The first given side whose colour resolves decides; later sides are then ignored.
        if (borderColor < 0) borderColor = paletteColor(side.color, colors, document);
    }
    return borderColor;
}

// The alignment the rule gives: a general horizontal alignment leaves the cell's own.
void applyAlignment(const DxfnAlignment& alignment, uint32_t flags, CellFormat& format)
{
    // An impossible alignment value that marks the general case, so that it can be told from a
    // real alignment.
    constexpr uint32_t kGeneral = 0xFFFFFFFF;
    if (!(flags & kHorizontalNotGiven)) {
        bool bySelection = false;
        // An alignment byte of 0x12 has 2 in its low three bits, centre, and 1 in bits 4 to 6,
        // middle.
        const uint32_t horizontal = biffHorizontalAlignment(bits(alignment.alignment, 0, 3), kGeneral, bySelection);
        if (horizontal != kGeneral) format.setProperty(kPropHorizontalAlignment, horizontal);
        if (bySelection) format.setProperty(kPropBySelectedColumns, 1);
    }
    if (!(flags & kVerticalNotGiven)) format.setProperty(kPropVerticalAlignment, biffVerticalAlignment(bits(alignment.alignment, 4, 3)));
    // Only a set wrap bit changes anything: a rule that gives wrapping as off leaves the placement
    // unset.
    if (!(flags & kWrapNotGiven) && (alignment.alignment & kWrap)) format.setProperty(kPropTextPlacement, kPlacementWrap);
    if (!(flags & kRotationNotGiven))
        if (const std::optional<uint32_t> orientation = biffTextOrientation(alignment.rotation))
            format.setProperty(kPropTextOrientation, *orientation);
    // Stands after the horizontal alignment on purpose of order: when the bit is set, justify
    // replaces what was stored above.
    if (!(flags & kJustifyLastNotGiven) && (alignment.alignment & kJustifyLast)) format.setProperty(kPropHorizontalAlignment, kAlignJustify);
    if (!(flags & kIndentNotGiven)) format.setProperty(kPropIndent, bits(alignment.indent, 0, 4));
}

void applyFont(const DxfnFont& font, CellFormat& format, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    excel::DifferentialFont face;
    face.name = font.name;
    // The height is in twentieths of a point: 240 gives 12.0.
    if (font.height >= 0) face.size = font.height / 20.0;
    core::Y4LogFont logFont = excel::logFontOf(face);
    if (!(font.styleNotGiven & kItalic)) logFont.italic = (font.style & kItalic) ? 1 : 0;
    if (!(font.styleNotGiven & kStrikeOut)) logFont.strikeOut = (font.style & kStrikeOut) ? 1 : 0;
    // The weight counts only strictly between 0 and 0xFFFF; otherwise the one from logFontOf()
    // stays.
    if (font.weightNotGiven == 0 && font.weight < kWeightNotGiven && font.weight > 0) logFont.weight = font.weight;
    // Every underline code other than 0 becomes the same simple underline.
    if (font.underlineNotGiven == 0 && font.underline != 0) logFont.underline = 1;
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(core::Font(logFont))));
    setColor(format, kPropTextColor, paletteColor(font.color, colors, document));
}

}  // namespace

// The parts follow each other without markers, so they must be read in this order and each only
// when its flag is set. One part read wrongly shifts all that come after it.
Dxfn readDxfn(BiffReader& reader)
{
    Dxfn dxfn;
    dxfn.flags = reader.u32();
    dxfn.flags2 = reader.u16();
    if (dxfn.flags & kNumberPart) dxfn.numberFormat = readNumberFormat(reader, dxfn.flags2);
    if (dxfn.flags & kFontPart) dxfn.font = readFont(reader);
    if (dxfn.flags & kAlignmentPart) {
        DxfnAlignment alignment;
        alignment.alignment = reader.u8();
        alignment.rotation = reader.u8();
        alignment.indent = reader.u16();
        reader.u32();
        dxfn.alignment = alignment;
    }
    if (dxfn.flags & kBorderPart) {
        const uint32_t first = reader.u32();
        // The low half comes first in the file, and applyBorders() splits the value into the same
        // halves again.
        dxfn.border = uint64_t(reader.u32()) << 32 | first;
    }
    if (dxfn.flags & kPatternPart) {
        const uint16_t first = reader.u16();
        dxfn.pattern = uint32_t(reader.u16()) << 16 | first;
    }
    // Protection is not kept; it is read to leave the reader behind the part.
    if (dxfn.flags & kProtectionPart) reader.u16();
    return dxfn;
}

Dxfn readDxfn12(BiffReader& reader)
{
    const uint32_t size = reader.u32();
    // A size of 0 means no format at all, and two more bytes belong to this empty form.
    if (size == 0) {
        reader.u16();
        return {};
    }
    const size_t before = reader.left();
    Dxfn dxfn = readDxfn(reader);
    // The size does not count its own four bytes. Whatever the plain format leaves of it is read
    // as extensions, and a remainder after those is skipped so that the caller continues behind
    // the block.
    if (before - reader.left() < size) readExtensions(reader, dxfn);
    const size_t used = before - reader.left();
    if (used < size) reader.skip(size - used);
    return dxfn;
}

Dxfn readDxfnWithExtensions(BiffReader& reader, size_t trailingBytes)
{
    Dxfn dxfn = readDxfn(reader);
    // trailingBytes is what the caller still expects in the record after the format. With exactly
    // that many left there are no extensions.
    if (reader.left() > trailingBytes) readExtensions(reader, dxfn);
    return dxfn;
}

excel::CfFormat cfFormatOfDxfn(const Dxfn& dxfn, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    excel::CfFormat result;
    CellFormat& format = result.cell;
    int32_t borderColor = dxfn.border ? applyBorders(*dxfn.border, dxfn.flags, format, colors, document) : -1;
    if (dxfn.alignment) applyAlignment(*dxfn.alignment, dxfn.flags, format);
    if (dxfn.font) applyFont(*dxfn.font, format, colors, document);
    int32_t foreground = -1, background = -1;
    if (dxfn.pattern) {
        // The low half holds the pattern code in its top 6 bits: 0x0400 gives 1, solid. The high
        // half holds two 7-bit colours: 0x20C0 gives foreground 64, black, and background 65,
        // white.
        const uint32_t first = *dxfn.pattern & 0xFFFF, second = *dxfn.pattern >> 16;
        if (!(dxfn.flags & kPatternNotGiven)) {
            const uint32_t pattern = excel::patternOfName(biffFillPattern(bits(first, 10, 6)));
            if (pattern != excel::kUnknownPattern) format.setProperty(kPropPattern, pattern);
        }
        if (!(dxfn.flags & kForegroundNotGiven)) foreground = paletteColor(bits(second, 0, 7), colors, document);
        if (!(dxfn.flags & kBackgroundNotGiven)) background = paletteColor(bits(second, 7, 7), colors, document);
    }
    for (const DxfnExtensionColor& extension : dxfn.extensions) {
        const int32_t color = colors.resolve(document, extension.color);
        // An extension colour that does not resolve leaves the palette colour in force. Among
        // several that do, the last of a kind wins.
        if (color < 0) continue;
        if (extension.type == kExtRawForeground || extension.type == kExtForeground) foreground = color;
        if (extension.type == kExtRawBackground || extension.type == kExtBackground) background = color;
        if (extension.type >= kExtFirstBorder && extension.type <= kExtLastBorder) borderColor = color;
        // Replaces the text colour that applyFont() may have set, so this loop has to run after
        // it.
        if (extension.type == kExtTextColor) format.setProperty(kPropTextColor, static_cast<uint32_t>(color));
    }
    // Border and fill colours are stored only now, when palette and extensions have both had their
    // say.
    setColor(format, kPropBorderColor, borderColor);
    // A solid fill shows its background colour, as differential formats keep it.
    setColor(format, kPropPatternColor, foreground);
    setColor(format, kPropBackColor, background);
    if (dxfn.numberFormat) result.number = *dxfn.numberFormat;
    return result;
}

}  // namespace tabra::xls
