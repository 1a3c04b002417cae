/*
 * Turns a workbook's FONT and XF records into document fonts, colours, lines and cell formats. The
 * constructor adds all fonts first, because convert takes its font and text colour from that list.
 * cellFormat and numberFormat convert on first demand and keep the results in maps, so later cells
 * with the same key get the stored one. Throughout, a colour of -1 means none was found, which
 * lets the next source be tried. The globals and the document are held by reference and must
 * outlive the object.
 */
#include "import/xls/XfFormats.h"

#include <string_view>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "import/xls/BiffStyleCodes.h"
#include "import/xls/WorkbookGlobals.h"
#include "import/xls/XlsErrors.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelStyleNames.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xls {

namespace {

// BIFF has no FONT record 4: indexes from 4 on count one less.
constexpr uint32_t kMissingFont = 4;
constexpr uint16_t kItalic = 0x02, kStrikeOut = 0x08;
constexpr uint16_t kBoldWeight = 600;
constexpr uint8_t kDoubleUnderline = 2, kDoubleAccountingUnderline = 0x22;
constexpr uint8_t kWrap = 0x08, kShrinkToFit = 0x10;
constexpr uint8_t kHorizontalJustify = 5;
constexpr uint32_t kPlacementShrink = 1, kPlacementWrap = 3;
// The palette's 64 colours, and the indexes past them that name the system's window colours.
constexpr uint32_t kPaletteSize = 64;
constexpr uint32_t kSystemWindow = 64, kSystemWindowText = 65;

// Takes count bits from bit first upward: bits(0x1234, 4, 4) is 3. The count must stay below 32
// for the shift to be defined.
uint32_t bits(uint32_t word, int first, int count) { return (word >> first) & ((1u << count) - 1); }

excel::DifferentialFont styleFontOf(const FontRecord& record)
{
    excel::DifferentialFont font;
    font.name = record.name;
    // The height is in twentieths of a point, and the division keeps fractions: 220 gives 11 and
    // 210 gives 10.5.
    font.size = record.height / 20.0;
    font.bold = record.weight >= kBoldWeight;
    font.italic = record.flags & kItalic;
    font.strike = record.flags & kStrikeOut;
    if (record.underline != 0)
        font.underline = record.underline == kDoubleUnderline || record.underline == kDoubleAccountingUnderline ? u"double" : u"single";
    font.charset = record.charset;
    font.family = record.family;
    return font;
}

}  // namespace

// Keeps one entry for each FONT record, in record order, so that an index lowered past the missing
// record 4 finds its font directly.
XfFormats::XfFormats(const WorkbookGlobals& globals, ITabraDocument& document) : globals_(globals), document_(document)
{
    fonts_.reserve(globals.fonts.size());
    for (const FontRecord& record : globals.fonts) {
        Font font;
        font.index = document.addFont(core::Font(excel::logFontOf(styleFontOf(record))));
        // Black fonts carry no colour of their own; the system colours from 64 on are automatic.
        if (record.color < kPaletteSize) {
            const std::optional<uint32_t> rgb = globals.colors.rgbOf({excel::StyleColor::Kind::Indexed, record.color});
            // The packed colour is split from its high byte down: 0xFF8000 gives 0xFF, 0x80 and
            // 0x00.
            if (rgb && *rgb != 0) font.color = document.addColor(core::Color(uint8_t(*rgb >> 16), uint8_t(*rgb >> 8), uint8_t(*rgb)));
        }
        fonts_.push_back(font);
    }
}

size_t XfFormats::count() const noexcept { return globals_.xfs.size(); }

std::optional<int32_t> XfFormats::firstFont() const
{
    if (fonts_.empty()) return std::nullopt;
    return fonts_.front().index;
}

std::optional<int32_t> XfFormats::firstFontColor() const
{
    if (fonts_.empty() || fonts_.front().color < 0) return std::nullopt;
    return fonts_.front().color;
}

std::optional<int32_t> XfFormats::documentFont(uint32_t fontIndex) const
{
    // Indexes 0 to 3 stand as they are and 5 becomes 4. A stored 4 lands on 3, the same font as
    // index 3.
    if (fontIndex >= kMissingFont) --fontIndex;
    if (fontIndex >= fonts_.size()) return std::nullopt;
    return fonts_[fontIndex].index;
}

int32_t XfFormats::documentFontColor(uint32_t fontIndex) const
{
    if (fontIndex >= kMissingFont) --fontIndex;
    return fontIndex < fonts_.size() ? fonts_[fontIndex].color : -1;
}

const XfRecord& XfFormats::record(uint16_t xf) const
{
    if (xf >= globals_.xfs.size()) raiseWrongFormat(kLineBadXfIndex, u"a cell names an XF record that the workbook lacks");
    return globals_.xfs[xf];
}

const CellFormat& XfFormats::cellFormat(uint16_t xf, uint32_t defaultAlignment, bool ownFill)
{
    // The key must tell apart all that convert depends on: XF 3 with its own fill and alignment 2
    // gives 3 << 9 | 1 << 8 | 2 = 1794. Only the low 8 bits of the alignment take part, so default
    // alignments must differ there.
    const uint32_t key = uint32_t(xf) << 9 | uint32_t(ownFill) << 8 | (defaultAlignment & 0xFF);
    const auto found = formats_.find(key);
    if (found != formats_.end()) return found->second;
    // Adding to a map does not move its entries, so references handed out earlier stay valid. An
    // XF index past the records raises the error before anything is stored.
    return formats_.emplace(key, convert(record(xf), defaultAlignment, ownFill)).first->second;
}

const excel::NumberFormatOfCell& XfFormats::numberFormat(uint16_t xf)
{
    // Kept by format id and not by XF, so XFs that share an id share the entry.
    const uint16_t id = record(xf).format;
    const auto found = numberFormats_.find(id);
    if (found != numberFormats_.end()) return found->second;
    const auto own = globals_.formats.find(id);
    std::u16string code = own != globals_.formats.end() ? own->second : std::u16string(excel::builtinFormatCode(id));
    return numberFormats_.emplace(id, excel::numberFormatOfCell(id, std::move(code))).first->second;
}

// Sets defaults first and then the values of the XF over them, so the order of the steps matters.
CellFormat XfFormats::convert(const XfRecord& xf, uint32_t defaultAlignment, bool ownFill) const
{
    CellFormat format;
    format.setProperty(kPropHorizontalAlignment, defaultAlignment);
    format.setProperty(kPropVerticalAlignment, kAlignBottom);
    format.setProperty(kPropTextPlacement, 0);
    // A cell XF holds all its attributes itself, whatever its used-attribute bits say of its
    // style XF: writers set those bits loosely.
    uint32_t fontIndex = xf.font >= kMissingFont ? xf.font - 1u : xf.font;
    // An index past the fonts falls back to the first font, where documentFont would give none.
    // Without fonts the format gets neither font nor font colour.
    if (fontIndex >= fonts_.size()) fontIndex = 0;
    if (fontIndex < fonts_.size()) {
        format.setProperty(kPropFont, static_cast<uint32_t>(fonts_[fontIndex].index));
        if (fonts_[fontIndex].color >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(fonts_[fontIndex].color));
    }

    // Comes after the font's colour so that a text colour of the XF itself, where it resolves,
    // takes its place.
    if (const int32_t color = globals_.colors.resolve(document_, xf.textColor); color >= 0)
        format.setProperty(kPropTextColor, static_cast<uint32_t>(color));

    const XfRecord& aligned = xf;
    bool bySelection = false;
    // Bits 0 to 2 hold the horizontal code, bit 3 the wrap flag and bits 4 to 6 the vertical code:
    // 0x1A means horizontal 2, wrapped, vertical 1.
    format.setProperty(kPropHorizontalAlignment, biffHorizontalAlignment(bits(aligned.alignment, 0, 3), defaultAlignment, bySelection));
    if (bySelection) format.setProperty(kPropBySelectedColumns, 1);
    format.setProperty(kPropVerticalAlignment, biffVerticalAlignment(bits(aligned.alignment, 4, 3)));
    // Wrapping wins over shrinking when both are set, and justified text wraps even without the
    // flag.
    if ((aligned.alignment & kWrap) || bits(aligned.alignment, 0, 3) == kHorizontalJustify)
        format.setProperty(kPropTextPlacement, kPlacementWrap);
    else if (aligned.indent & kShrinkToFit)
        format.setProperty(kPropTextPlacement, kPlacementShrink);
    // The low four bits are the indent and share their field with the shrink flag: 0x13 is an
    // indent of 3 with shrinking.
    if (const uint32_t indent = bits(aligned.indent, 0, 4); indent > 0) format.setProperty(kPropIndent, indent);
    // Text turned downward (91 to 180) is not shown turned: the document turns text upward only.
    if (const std::optional<uint32_t> orientation = biffTextOrientation(xf.rotation))
        format.setProperty(kPropTextOrientation, *orientation);

    applyBorders(xf, format);
    applyFill(xf, format, ownFill);
    return format;
}

// Each side gets its own line, but the format has a single border colour. The first side with a
// known line style decides it, even if its colour turns out to be none; later sides are then not
// asked.
void XfFormats::applyBorders(const XfRecord& xf, CellFormat& format) const
{
    // The line styles lie in the low 16 bits of border as left, right, top, bottom, four bits
    // each: 0x2011 gives left 1, right 1, top 0 and bottom 2.
    struct Side {
        int property;
        uint32_t style;
        uint32_t color;
    };
    // In the order that picks the one border colour: left, top, right, bottom.
    const Side sides[] = {{kPropLeftBorder, bits(xf.border, 0, 4), bits(xf.border, 16, 7)},
                          {kPropTopBorder, bits(xf.border, 8, 4), bits(xf.borderAndPattern, 0, 7)},
                          {kPropRightBorder, bits(xf.border, 4, 4), bits(xf.border, 23, 7)},
                          {kPropBottomBorder, bits(xf.border, 12, 4), bits(xf.borderAndPattern, 7, 7)}};
    bool colored = false;
    for (const Side& side : sides) {
        const std::u16string_view style = biffLineStyle(side.style);
        if (side.style == 0 || style.empty()) continue;
        const int32_t line = document_.addLine(excel::lineOfStyle(style));
        // A line index outside 1 to 255 is not stored, yet the side still goes on to pick the
        // colour.
        if (line > 0 && line <= 0xFF) format.setProperty(side.property, static_cast<uint32_t>(line));
        if (colored) continue;
        colored = true;
        int32_t color = paletteColor(side.color);
        // paletteColor gives -1 from index 64 on, so the listed indexes get black or white here.
        // One on neither list, such as 66, stays without a colour unless the XF's own border
        // colour resolves below.
        if (side.color == 64 || side.color == 77 || side.color == 78 || side.color == 79 || side.color == 81)
            color = document_.addColor(core::Color(0, 0, 0));
        else if (side.color == 65 || side.color == 67 || side.color == 80)
            color = document_.addColor(core::Color(0xFF, 0xFF, 0xFF));
        if (const int32_t own = globals_.colors.resolve(document_, xf.borderColor); own >= 0) color = own;
        if (color >= 0) format.setProperty(kPropBorderColor, static_cast<uint32_t>(color));
    }
}

// A solid fill shows only its foreground, which therefore becomes the back colour. Any other
// pattern puts the foreground into the pattern colour and the background into the back colour.
void XfFormats::applyFill(const XfRecord& xf, CellFormat& format, bool ownFill) const
{
    // The pattern code is the top six bits: 0x04000000 gives 1. Code 0 or a code without a known
    // pattern leaves the format without a fill.
    const uint32_t fls = bits(xf.borderAndPattern, 26, 6);
    if (fls == 0 || biffFillPattern(fls).empty()) return;
    const uint32_t pattern = excel::patternOfName(biffFillPattern(fls));
    if (pattern == excel::kUnknownPattern || pattern == excel::kNoFillPattern) return;
    format.setProperty(kPropPattern, pattern);
    const bool solid = pattern == excel::kSolidPattern;
    const uint32_t fore = bits(xf.patternColors, 0, 7), back = bits(xf.patternColors, 7, 7);
    // The colours of the XF's extension stand for its palette colours. The system window
    // colours show white over a row or column filled of its own, and nothing elsewhere.
    int32_t foreground = globals_.colors.resolve(document_, xf.foregroundColor);
    if (foreground < 0) foreground = paletteColor(fore);
    if (foreground < 0 && ownFill && (fore == kSystemWindow || fore == kSystemWindowText)) foreground = white();
    if (foreground >= 0) format.setProperty(solid ? kPropBackColor : kPropPatternColor, uint32_t(foreground));
    int32_t background = globals_.colors.resolve(document_, xf.backgroundColor);
    if (background < 0) background = paletteColor(back);
    if (background < 0 && ownFill && back == kSystemWindow) background = white();
    // Unlike the steps above, these indexes replace a background already found, whether or not the
    // row or column has its own fill.
    if (back == 67 || back == 77 || back == 80) background = white();
    if (back == 78 || back == 79 || back == 81 || back == 127) background = document_.addColor(core::Color(0, 0, 0));
    if (background >= 0 && !solid) format.setProperty(kPropBackColor, uint32_t(background));
}

int32_t XfFormats::white() const { return document_.addColor(core::Color(0xFF, 0xFF, 0xFF)); }

// Gives -1 both for an index past the palette and for an entry without a colour. Black is returned
// as a colour here, while the constructor leaves it out for fonts.
int32_t XfFormats::paletteColor(uint32_t index) const
{
    if (index >= kPaletteSize) return -1;
    const std::optional<uint32_t> rgb = globals_.colors.rgbOf({excel::StyleColor::Kind::Indexed, index});
    if (!rgb) return -1;
    return document_.addColor(core::Color(uint8_t(*rgb >> 16), uint8_t(*rgb >> 8), uint8_t(*rgb)));
}

}  // namespace tabra::xls
