/*
 * Turns the cell formats of the documents into indexes in shared tables of fonts, fills, borders
 * and cell formats, and writes those tables and the shared strings as XML parts. Each sheet plans
 * through its own SheetStyles, which caches answers for one document and forwards misses to the
 * common XlsxStyleSheet, so equal formats from different documents end in one entry. An index is a
 * position in a table, and cells refer to it, so entries are only added and never moved. The two
 * write functions must run after every sheet has been planned, or later entries would be missing
 * from the parts.
 */
#include "export/excel/xlsx/XlsxStyleSheet.h"

#include "core/Font.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/palette/XlsColorIndex.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/workbook/CellFormatIndexCache.h"
#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"

namespace tabra::xlsx {

namespace {

// Weights run up to 900 with 400 as normal; a semi-bold 600 is therefore written as not bold.
constexpr int32_t kBoldWeight = 700;
// A double, so that half points survive the division: 210 twips give 10.5 points.
constexpr double kTwipsPerPoint = 20;

// The SpreadsheetML names of the line styles, fill patterns and alignments, by their codes.
constexpr std::u16string_view kBorderStyles[] = {u"none",       u"thin",          u"medium",     u"dashed",
                                                 u"dotted",     u"thick",         u"double",     u"hair",
                                                 u"mediumDashed", u"dashDot",     u"mediumDashDot", u"dashDotDot",
                                                 u"mediumDashDotDot", u"slantDashDot"};
// The position in the table is the code, so names must not be reordered: code 1 is "solid" and
// code 17 is "gray125", the value of kGray125.
constexpr std::u16string_view kFillPatterns[] = {
    u"none",        u"solid",          u"mediumGray",   u"darkGray",     u"lightGray",  u"darkHorizontal",
    u"darkVertical", u"darkDown",      u"darkUp",       u"darkGrid",     u"darkTrellis", u"lightHorizontal",
    u"lightVertical", u"lightDown",    u"lightUp",      u"lightGrid",    u"lightTrellis", u"gray125",
    u"gray0625"};
constexpr std::u16string_view kHorizontal[] = {u"general", u"left",    u"center",          u"right",
                                               u"fill",    u"justify", u"centerContinuous"};
constexpr std::u16string_view kVertical[] = {u"top", u"center", u"bottom"};
// The pattern "gray125" that every style sheet holds as its second fill.
constexpr uint8_t kGray125 = 17;

// N comes from the table itself, so the bound follows when names are added. A code past the end
// takes the first name: code 7 in kVertical, which has three names, gives "top".
template <size_t N>
std::u16string_view nameOf(const std::u16string_view (&names)[N], uint8_t code)
{
    return names[code < N ? code : 0];
}

// An absent colour stays absent, which the writers treat as automatic or replace by a system
// colour index.
std::optional<uint32_t> rgbOf(ITabraDocument& document, const std::optional<core::Color>& color)
{
    return color ? resolvedRgbOf(document, *color) : std::nullopt;
}

// "FFRRGGBB" of a 0x00BBGGRR value.
std::u16string argbText(uint32_t rgb)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    // Swaps red and blue and sets full opacity: 0x00332211 has red 11, green 22 and blue 33, and
    // becomes 0xFF112233, written as "FF112233".
    const uint32_t argb = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    std::u16string text(8, u'0');
    // The highest four bits come first, so i = 7 fills position 0. The text is eight digits long
    // for any value, leading zeros included.
    for (int i = 7; i >= 0; --i) text[static_cast<size_t>(7 - i)] = kHex[argb >> (i * 4) & 0xF];
    return text;
}

// The view of the style sheet that one sheet's planning uses. The cache belongs to one document
// because the numbers in a CellFormat, such as colour indexes, mean something only within their
// document.
class SheetStyles final : public SheetPlanStyles {
public:
    // The callback keeps references to the style sheet and the document, so both must outlive this
    // object.
    SheetStyles(XlsxStyleSheet& sheet, ITabraDocument& document)
        : sheet_(sheet),
          cache_([&sheet, &document](const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) {
              return sheet.cellFormatOf(document, format, numberFormat, options);
          })
    {
    }

    uint32_t cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) override
    {
        return cache_.indexOf(format, numberFormat, options);
    }
    uint32_t stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                const XfOptions& options) override
    {
        return cache_.indexOfStable(format, numberFormat, options);
    }
    // Number format ids are shared by the whole workbook. An empty result is passed on, and
    // cellFormatOf then writes id 0 without the apply flag.
    std::optional<uint16_t> numberFormatOf(std::u16string_view code) override { return sheet_.numberFormats().idOf(code); }
    uint32_t sharedStringOf(std::u16string_view text) override
    {
        // Counts a reference on each call, even when the text is already in the table, because the
        // part reports uses and distinct strings separately.
        sheet_.countReferences(1);
        return static_cast<uint32_t>(sheet_.sharedStrings().add(text));
    }
    // For a text that many cells share: one call records all its uses. Calling sharedStringOf for
    // the same cells as well would count them twice.
    uint32_t sharedStringReferred(std::u16string_view text, uint64_t references) override
    {
        sheet_.countReferences(references);
        return static_cast<uint32_t>(sheet_.sharedStrings().add(text));
    }

private:
    XlsxStyleSheet& sheet_;
    CellFormatIndexCache cache_;
};

}  // namespace

// Seeds each table so that index 0 is the default entry, which a plain XlsxCellFormat refers to
// with its zeros. The order of the calls decides the indexes, so nothing may be added before these
// entries.
XlsxStyleSheet::XlsxStyleSheet()
{
    IComponentServices* environment = getTabraEnvironment();
    // Without an environment the base font is that of a default core::Font.
    const core::Font font = environment ? environment->getDefaultFont() : core::Font();
    XlsxFont base;
    base.name = font.faceName();
    base.points = fontHeightInTwips(font.logFont().height) / kTwipsPerPoint;
    fonts_.add(base);
    fills_.add(XlsxFill{});
    // Excel reserves the first two fills for "none" and "gray125" whatever the file says there, so
    // the first fill of a document's own must land at index 2.
    XlsxFill gray;
    gray.pattern = kGray125;
    fills_.add(gray);
    borders_.add(XlsxBorder{});
    // A format with no font, fill, border, number format or alignment of its own compares equal to
    // this entry and gets index 0.
    cellFormats_.add(XlsxCellFormat{});
}

std::unique_ptr<SheetPlanStyles> XlsxStyleSheet::sheetStyles(ITabraDocument& document)
{
    return std::make_unique<SheetStyles>(*this, document);
}

// Row and column -1 ask for the document's default format. This goes past the sheet caches, but
// the tables return the same index when it is called again.
uint32_t XlsxStyleSheet::defaultCellFormat(ITabraDocument& document)
{
    CellFormat defaultFormat;
    document.getEffectiveCellFormat(-1, -1, defaultFormat, false, false);
    return cellFormatOf(document, defaultFormat, std::nullopt, XfOptions{});
}

// Builds a font entry free of document references, so that fonts from different documents can
// compare equal.
XlsxFont XlsxStyleSheet::fontOf(ITabraDocument& document, const CellFormat& format) const
{
    const core::Font font = absoluteFontOf(document, fontOfFormat(document, format));
    const core::Y4LogFont& log = font.logFont();
    XlsxFont entry;
    entry.name = font.faceName();
    entry.points = fontHeightInTwips(log.height) / kTwipsPerPoint;
    entry.bold = log.weight >= kBoldWeight;
    entry.italic = log.italic != 0;
    entry.underline = log.underline != 0;
    entry.strike = log.strikeOut != 0;
    // The property holds an index into the document's colours, hence the lookup before resolving
    // it to RGB. Without the property rgb stays empty and the font keeps the automatic colour.
    uint32_t colorIndex = 0;
    if (format.getProperty(kPropTextColor, colorIndex))
        entry.rgb = resolvedRgbOf(document, document.getColor(static_cast<int32_t>(colorIndex)));
    return entry;
}

// Looks up the facts of the format, adds the font, fill and border it needs, and then adds the
// entry that holds their indexes. Parts that the facts do not report stay at index 0 with their
// apply flag off.
uint32_t XlsxStyleSheet::cellFormatOf(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                                      const XfOptions& options)
{
    const CellStyleFacts facts = cellStyleFacts(document, format, numberFormat, options);
    XlsxCellFormat entry;
    // Id 0 is the built-in General format. The flag separates a cell that asked for id 0 from one
    // that has no number format, so the two become different entries.
    entry.numberFormat = numberFormat.value_or(0);
    entry.applyNumberFormat = numberFormat.has_value();
    if (facts.font) {
        entry.font = fonts_.add(fontOf(document, format));
        entry.applyFont = true;
    }
    if (facts.fill) {
        XlsxFill fill;
        fill.pattern = facts.fillPattern;
        const std::optional<uint32_t> back = rgbOf(document, facts.backColor);
        const std::optional<uint32_t> pattern = rgbOf(document, facts.patternColor);
        // SpreadsheetML paints a solid fill with the foreground colour, so the cell's back colour
        // goes there: a solid yellow cell has yellow as foreground. In other patterns the
        // foreground is the colour of the pattern's lines or dots and the back colour stays the
        // background. The fallback indexes swap along with the colours, so that a missing back
        // colour still shows as the window background.
        const bool solid = facts.fillPattern == kSolidCellFill;
        fill.foreground = solid ? back : pattern;
        fill.background = solid ? pattern : back;
        fill.foregroundIndex = solid ? XlsPalette::kWindowBackIndex : XlsPalette::kWindowTextIndex;
        fill.backgroundIndex = solid ? XlsPalette::kWindowTextIndex : XlsPalette::kWindowBackIndex;
        entry.fill = fills_.add(fill);
        entry.applyFill = true;
    }
    if (facts.borders) {
        XlsxBorder border;
        border.styles = facts.borderStyles;
        // One colour serves all four sides; the entry has no place for a colour per side.
        border.rgb = rgbOf(document, facts.borderColor);
        entry.border = borders_.add(border);
        entry.applyBorder = true;
    }
    entry.horizontal = facts.horizontal;
    entry.vertical = facts.vertical;
    entry.wrap = facts.wrap;
    entry.rotation = facts.rotation;
    entry.indent = facts.indent;
    // The alignment values above are copied even when this is false, and they count when entries
    // are compared.
    entry.applyAlignment = facts.alignmentUsed;
    return cellFormats_.add(entry);
}

namespace {

using namespace schema;

// An RGB value wins over the index. With neither, no element is written, which leaves the colour
// automatic.
void writeColor(XmlElementWriter& xml, uint16_t child, const std::optional<uint32_t>& rgb, std::optional<uint16_t> index)
{
    if (rgb)
        xml.emptyChild(child, color::attr::rgb, argbText(*rgb));
    else if (index)
        xml.emptyChild(child, color::attr::indexed, int64_t{*index});
}

void writeNumberFormats(XmlElementWriter& xml, const XlsNumberFormats& formats)
{
    const auto& custom = formats.customFormats();
    // The schema requires at least one numFmt inside numFmts, so the element is left out when
    // there are no custom formats.
    if (custom.empty()) return;
    xml.startChild(styleSheet::child::numFmts);
    xml.attribute(numFmts::attr::count, static_cast<int64_t>(custom.size()));
    for (const XlsNumberFormats::CustomFormat& format : custom) {
        xml.startChild(numFmts::child::numFmt);
        xml.attribute(numFmt::attr::numFmtId, int64_t{format.id});
        xml.attribute(numFmt::attr::formatCode, format.code);
        xml.endElement();
    }
    xml.endElement();
}

void writeFonts(XmlElementWriter& xml, const std::vector<XlsxFont>& fonts)
{
    xml.startChild(styleSheet::child::fonts);
    xml.attribute(fonts::attr::count, static_cast<int64_t>(fonts.size()));
    for (const XlsxFont& entry : fonts) {
        xml.startChild(fonts::child::font);
        // Flags are written only when set, since a missing element means off.
        if (entry.bold) xml.emptyChild(font::child::b, val::attr::val, true);
        if (entry.italic) xml.emptyChild(font::child::i, val::attr::val, true);
        if (entry.strike) xml.emptyChild(font::child::strike, val::attr::val, true);
        if (entry.underline) xml.emptyChild(font::child::u, val::attr::val, std::u16string_view(u"single"));
        xml.emptyChild(font::child::sz, val::attr::val, entry.points);
        writeColor(xml, font::child::color, entry.rgb, std::nullopt);
        xml.emptyChild(font::child::name, val::attr::val, std::u16string_view(entry.name));
        xml.endElement();
    }
    xml.endElement();
}

void writeFills(XmlElementWriter& xml, const std::vector<XlsxFill>& fills)
{
    xml.startChild(styleSheet::child::fills);
    xml.attribute(fills::attr::count, static_cast<int64_t>(fills.size()));
    for (const XlsxFill& entry : fills) {
        xml.startChild(fills::child::fill);
        xml.startChild(fill::child::patternFill);
        xml.attribute(patternFill::attr::patternType, nameOf(kFillPatterns, entry.pattern));
        // Code 0 has nothing to colour, and the reserved gray125 fill is written bare, although
        // both entries carry fallback colour indexes.
        if (entry.pattern != 0 && entry.pattern != kGray125) {
            writeColor(xml, patternFill::child::fgColor, entry.foreground, entry.foregroundIndex);
            writeColor(xml, patternFill::child::bgColor, entry.background, entry.backgroundIndex);
        }
        xml.endElement();
        xml.endElement();
    }
    xml.endElement();
}

void writeBorders(XmlElementWriter& xml, const std::vector<XlsxBorder>& borders)
{
    xml.startChild(styleSheet::child::borders);
    xml.attribute(borders::attr::count, static_cast<int64_t>(borders.size()));
    // Must match the order of XlsxBorder::styles, as the same i indexes both; it is also the order
    // the schema fixes for the elements.
    const uint16_t sides[] = {border::child::left, border::child::right, border::child::top, border::child::bottom};
    for (const XlsxBorder& entry : borders) {
        xml.startChild(borders::child::border);
        for (size_t i = 0; i < 4; ++i) {
            xml.startChild(sides[i]);
            // A side without a line is still written, as an empty element. A side with a line but
            // no RGB value takes the window text colour.
            if (entry.styles[i] != 0) {
                xml.attribute(borderSide::attr::style, nameOf(kBorderStyles, entry.styles[i]));
                writeColor(xml, borderSide::child::color, entry.rgb, XlsPalette::kWindowTextIndex);
            }
            xml.endElement();
        }
        xml.startChild(border::child::diagonal);
        xml.endElement();
        xml.endElement();
    }
    xml.endElement();
}

void writeAlignment(XmlElementWriter& xml, const XlsxCellFormat& entry)
{
    // General and bottom are what a reader assumes when the attributes are missing, so an
    // alignment made of defaults needs no element, even if applyAlignment is set.
    if (entry.horizontal == kCellGeneral && entry.vertical == kCellBottom && !entry.wrap && entry.rotation == 0 && entry.indent == 0)
        return;
    xml.startChild(xf::child::alignment);
    if (entry.horizontal != kCellGeneral) xml.attribute(alignment::attr::horizontal, nameOf(kHorizontal, entry.horizontal));
    if (entry.vertical != kCellBottom) xml.attribute(alignment::attr::vertical, nameOf(kVertical, entry.vertical));
    if (entry.wrap) xml.attribute(alignment::attr::wrapText, true);
    // The code goes out unconverted, so facts.rotation must already follow the textRotation
    // coding, in which 1 to 90 turn the text upwards and 255 stacks the letters.
    if (entry.rotation != 0) xml.attribute(alignment::attr::textRotation, int64_t{entry.rotation});
    if (entry.indent != 0) xml.attribute(alignment::attr::indent, int64_t{entry.indent});
    xml.endElement();
}

// Writes three linked lists in the order the schema asks for. The single cellStyleXfs record is
// the base that every cellXfs record names with xfId 0, and the "Normal" style names the same
// record.
void writeCellFormats(XmlElementWriter& xml, const std::vector<XlsxCellFormat>& formats)
{
    xml.startChild(styleSheet::child::cellStyleXfs);
    xml.attribute(cellStyleXfs::attr::count, int64_t{1});
    xml.startChild(cellStyleXfs::child::xf);
    xml.attribute(xf::attr::numFmtId, int64_t{0});
    xml.attribute(xf::attr::fontId, int64_t{0});
    xml.attribute(xf::attr::fillId, int64_t{0});
    xml.attribute(xf::attr::borderId, int64_t{0});
    xml.endElement();
    xml.endElement();

    // The position of a record here is the index that cellFormatOf returned, so the table is
    // written whole and in order.
    xml.startChild(styleSheet::child::cellXfs);
    xml.attribute(cellXfs::attr::count, static_cast<int64_t>(formats.size()));
    for (const XlsxCellFormat& entry : formats) {
        xml.startChild(cellXfs::child::xf);
        xml.attribute(xf::attr::numFmtId, int64_t{entry.numberFormat});
        xml.attribute(xf::attr::fontId, int64_t{entry.font});
        xml.attribute(xf::attr::fillId, int64_t{entry.fill});
        xml.attribute(xf::attr::borderId, int64_t{entry.border});
        xml.attribute(xf::attr::xfId, int64_t{0});
        // A flag tells the reader to use the record's own value in place of that of the base
        // style; an unset flag is left out.
        if (entry.applyNumberFormat) xml.attribute(xf::attr::applyNumberFormat, true);
        if (entry.applyFont) xml.attribute(xf::attr::applyFont, true);
        if (entry.applyFill) xml.attribute(xf::attr::applyFill, true);
        if (entry.applyBorder) xml.attribute(xf::attr::applyBorder, true);
        if (entry.applyAlignment) xml.attribute(xf::attr::applyAlignment, true);
        writeAlignment(xml, entry);
        xml.endElement();
    }
    xml.endElement();

    xml.startChild(styleSheet::child::cellStyles);
    xml.attribute(cellStyles::attr::count, int64_t{1});
    xml.startChild(cellStyles::child::cellStyle);
    xml.attribute(cellStyle::attr::name, std::u16string_view(u"Normal"));
    xml.attribute(cellStyle::attr::xfId, int64_t{0});
    xml.attribute(cellStyle::attr::builtinId, int64_t{0});
    xml.endElement();
    xml.endElement();
}

}  // namespace

// The schema fixes the order of these children: number formats, fonts, fills, borders and then the
// cell format lists. Excel reports a style sheet with another order as damaged.
std::vector<uint8_t> writeStylesPart(const XlsxStyleSheet& styles)
{
    XmlElementWriter xml(stylesPart::type);
    xml.startChild(stylesPart::child::styleSheet);
    writeNumberFormats(xml, styles.numberFormats());
    writeFonts(xml, styles.fonts());
    writeFills(xml, styles.fills());
    writeBorders(xml, styles.borders());
    writeCellFormats(xml, styles.cellFormats());
    xml.endElement();
    return xml.finish();
}

::ext::ZipDeflatedEntry writeSharedStringsPart(const XlsxStyleSheet& styles, int32_t deflateLevel)
{
    XmlElementWriter xml(sharedStringsPart::type, deflateLevel);
    xml.startChild(sharedStringsPart::child::sst);
    // For a text used in three cells and another used in one, count is 4 and uniqueCount is 2.
    // Both go before the first child because they are attributes of the root.
    xml.attribute(sst::attr::count, static_cast<int64_t>(styles.sharedStringReferences()));
    xml.attribute(sst::attr::uniqueCount, static_cast<int64_t>(styles.sharedStrings().size()));
    // Cells refer to a string by its position, so the table's order has to be kept.
    for (const std::u16string& text : styles.sharedStrings().strings()) {
        xml.startChild(sst::child::si);
        xml.startChild(si::child::t);
        // Spaces at the ends and line breaks are the text's own.
        xml.attribute(t::attr::xml_space, std::u16string_view(u"preserve"));
        xml.text(text);
        xml.endElement();
        xml.endElement();
    }
    xml.endElement();
    return xml.finishDeflated();
}

}  // namespace tabra::xlsx
