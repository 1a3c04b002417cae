/*
 * Gathers the styles that a document's rows and cells need and enters them in the registry, which
 * gives them their classes. collect() builds the base style and the font table first, then a style
 * for each row that has a record, and goes on to the cells last, because a cell's draft starts as
 * a copy of its row's style. The draft methods then set the bits of attributes the cell must state
 * itself and clear those its row's class already states. Layered layouts also consult column and
 * default formats, the table layout just the cell's own.
 */
#include "export/html/css/StylePass.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatColors.h"
#include "export/html/css/FormatFonts.h"
#include "export/html/css/LineBorder.h"
#include "export/html/css/TextPaddings.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

using Style = HtmlCellStyle;

constexpr uint32_t kAlignLeft = 0;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignAutomatic = 5;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignMiddle = 24;
constexpr uint32_t kRightToLeftDocument = 1;
constexpr int32_t kDocumentUnitsPerInch = 28800;
constexpr uint32_t kCutPlacement = 1;
constexpr uint32_t kDetailsNever = 2;
constexpr int32_t kTopPadding = 1;

// A null format and a format without the property give the same answer, so callers may pass
// either.
std::optional<uint32_t> property(const CellFormat* format, int n)
{
    uint32_t value = 0;
    if (format && format->getProperty(n, value)) return value;
    return std::nullopt;
}

bool isSet(const CellFormat* format, int n) { return property(format, n).value_or(0) != 0; }

// Whether an orientation (tenths of a degree) turns the text.
bool turns(int32_t orientation) noexcept { return orientation / 10 % 360 != 0; }

// Ties a border property to its attribute bit and its style member, so that draftBorders() can
// treat the four sides in one loop.
struct BorderSide {
    int property;
    Style::Attribute bit;
    core::Y4Border Style::*line;
};

constexpr BorderSide kBorderSides[] = {
    {kPropTopBorder, Style::kTopBorder, &Style::topBorder},
    {kPropLeftBorder, Style::kLeftBorder, &Style::leftBorder},
    {kPropRightBorder, Style::kRightBorder, &Style::rightBorder},
    {kPropBottomBorder, Style::kBottomBorder, &Style::bottomBorder},
};

}  // namespace

// Spaces before and after the minus are skipped: " - 5" is negative, while "-" alone and "5-" are
// not. What follows the minus need not be a digit.
bool isNegativeText(std::u16string_view text) noexcept
{
    size_t at = 0;
    while (at < text.size() && core::is_space(text[at])) ++at;
    if (at >= text.size() || text[at] != u'-') return false;
    for (size_t i = at + 1; i < text.size(); ++i)
        if (!core::is_space(text[i])) return true;
    return false;
}

// Kind 6 counts just at width 1 or 2, yet a style item makes a line of any non-zero kind count.
// draftBorders() gives such lines the type -1 in the style.
bool isLineDrawnApart(const core::Y4Border& line) noexcept
{
    const auto kind = static_cast<int32_t>(line.type);
    return kind == 4 || kind == 5 || (kind == 6 && (line.width == 1 || line.width == 2)) ||
           (kind != 0 && line.styleItem.number != 0);
}

StylePass::StylePass(ITabraDocument& document, ITabraLayouter& layouter, const StylePassOptions& options,
                     const CellSpanMap& spans, CellStyleRegistry& registry, FormatFontCache& fonts)
    : document_(document), layouter_(layouter), options_(options), spans_(spans), registry_(registry), fonts_(fonts)
{
}

// Outside the web client layout the factor 1.0 leaves fonts and paddings at their size.
double StylePass::enlargement() const noexcept
{
    return options_.mode == kWebClientLayout ? enlargementFactor(options_.interfaceVariant, options_.noFontScaling)
                                             : 1.0;
}

// Layered layouts take the whole left text padding, the table layout just the effective indent of
// the document.
int32_t StylePass::indentPadding(const CellFormat& format, int32_t row)
{
    if (layered()) return cellTextPaddings(fonts_, format, row, enlargement()).left;
    return core::narrow<int32_t>(document_.getEffectiveIndent(format, row));
}

// Null when the row has no record; callers treat that as a row without a format.
const CellFormat* StylePass::rowFormatOf(int32_t row) const
{
    int64_t* record = nullptr;
    return document_.findRow(row, record) && record ? document_.getFormat(static_cast<uint64_t>(*record)) : nullptr;
}

// Styles a layered row that has no cells. It is entered under the column kRowDefaultCell, apart
// from the row's own style at kRowItself.
void StylePass::collectDefaultCell(int32_t row)
{
    const CellFormat* rowFormat = rowFormatOf(row);
    const CellFormat& format = rowFormat ? *rowFormat : document_.getDefaultFormatRecord();
    Style style = base_;
    style.paddingTop = kTopPadding;
    style.set(Style::kPaddingTop);
    const TextPaddings paddings = cellTextPaddings(fonts_, format, row, enlargement());
    // A padding of 2 leaves its bit unset: with 2 on the left and 5 on the right, just the right
    // one is marked.
    if (paddings.left != 2) {
        style.paddingLeft = paddings.left;
        style.set(Style::kPaddingLeft);
    }
    if (paddings.right != 2) {
        style.paddingRight = paddings.right;
        style.set(Style::kPaddingRight);
    }
    registry_.findOrAddCellStyle(style, kRowDefaultCell, row);
}

// Prepares a font once for the many cells that share it. In layered layouts the height is replaced
// by one in pixels, and the comparison with the default font is made after that change.
StylePass::PoolFont StylePass::makePoolFont(uint64_t index) const
{
    PoolFont made;
    made.font = document_.getFont(index);
    makeAbsolute(document_, made.font);
    if (layered()) {
        const FontPixelHeight pixels = fontPixelHeight(made.font.logFont().height, enlargement(), options_.zoomPercent);
        made.font.logFont().height = pixels.height;
        made.size = pixels.size;
    }
    made.isDefault = made.font == core::Font();
    return made;
}

// Indexes beyond the prepared table are built into spare. The returned reference may point into
// it, so the caller's spare has to outlive the use of the font.
const StylePass::PoolFont& StylePass::poolFont(uint64_t index, std::optional<PoolFont>& spare) const
{
    if (index < poolFonts_.size()) return poolFonts_[index];
    return spare.emplace(makePoolFont(index));
}

// Without a size, as in the table layout, the style keeps the fontSize it had.
void StylePass::PoolFont::applyTo(Style& style) const
{
    style.font = font;
    if (size) style.fontSize = *size;
}

// Swaps 0 and 2 in a right-to-left export; centre, automatic and other values pass unchanged.
uint32_t StylePass::mirrored(uint32_t alignment) const noexcept
{
    if (!options_.rightToLeft) return alignment;
    if (alignment == kAlignLeft) return kAlignRight;
    if (alignment == kAlignRight) return kAlignLeft;
    return alignment;
}

// Must run before the rows and cells: they copy base_ and read poolFonts_.
void StylePass::collectBase()
{
    IComponentServices* services = getTabraEnvironment();
    base_.font = services ? services->getDefaultFont() : core::Font();
    const CellFormat& defaults = document_.getDefaultFormatRecord();
    document_.resolveCellFont(defaults, base_.font);
    // The colours the default format sets; what it leaves open is the page's.
    const FormatColors colors(document_, options_.blackAndWhite);
    base_.textColor = colors.textColor(&defaults, core::kStyleColorText);
    if (defaults.hasProperty(kPropTextColor)) base_.set(Style::kTextColor);
    base_.backColor = colors.backColor(&defaults, core::kStyleColorBack);
    if (defaults.hasProperty(kPropBackColor)) base_.set(Style::kBackColor);
    registry_.findOrAddCellStyle(base_, kRowItself, kRowItself);
    // The fonts a format can name.
    const size_t fontCount = document_.getFonts().size();
    // Fonts are added from index 0 without gaps, so the position in poolFonts_ is the pool index
    // that poolFont() looks up. The loop ends at the first index the font property cannot hold.
    for (uint32_t index = 0; index < fontCount && CellFormat::fitsProperty(kPropFont, index); ++index)
        poolFonts_.push_back(makePoolFont(index));
}

// A row that is skipped here gets no entry in rows_, and rowClassOf() then answers with the base
// style and an empty prefix.
void StylePass::collectRow(int32_t row)
{
    if (layered() && document_.isRowHidden(row)) return;
    int64_t* record = nullptr;
    if (!document_.findRow(row, record) || !record) return;
    const CellFormat* format = document_.getFormat(static_cast<uint64_t>(*record));
    Style style = base_;
    const FormatColors colors(document_, options_.blackAndWhite);
    // A font index is an unsigned pool index: read as stored, not sign-extended.
    if (format && format->hasProperty(kPropFont)) {
        std::optional<PoolFont> spare;
        poolFont(format->storedValue(kPropFont), spare).applyTo(style);
        style.set(Style::kFont);
    }
    if (format && format->hasProperty(kPropTextColor)) {
        style.textColor = colors.textColor(format, core::kStyleColorText);
        style.set(Style::kTextColor);
    }
    // Where spans_ covers the row, the row's style keeps the base background and its bit is not
    // set here.
    if (format && format->hasProperty(kPropBackColor) && !spans_.coversRow(row)) {
        style.backColor = colors.backColor(format, core::kStyleColorBack);
        style.set(Style::kBackColor);
    }
    const int32_t vres = options_.verticalResolution;
    int32_t height = layouter_.rowHeightDevice(row);
    // The stored height stands in when the layouter reports 0: 7200 units at resolution 96 and
    // zoom 100 give 7200 * 96 / 28800 = 24.
    if (height == 0)
        height = core::MulDiv(static_cast<int32_t>(property(format, kPropHeight).value_or(0)),
                              vres * options_.effectiveZoomPercent / 100, kDocumentUnitsPerInch);
    if (options_.mode == kPageLayout) {
        int32_t top = 0;
        int32_t bottom = 0;
        int32_t nextTop = 0;
        layouter_.rowRangeExtentInView(row, row, &top, &bottom);
        layouter_.rowRangeExtentInView(row + 1, row + 1, &nextTop, &bottom);
        // Tops and height are converted to pixels separately, so rounding can part them. Tops at
        // 16 and 33 leave 17 pixels for a row whose height converts to 16; the row then grows by
        // one CSS pixel in device units and is noted in rowsRoundedUp_.
        if (core::MulDiv(nextTop, 96, vres) - core::MulDiv(top, 96, vres) != core::MulDiv(height, 96, vres)) {
            height += core::MulDiv(1, vres, 96);
            rowsRoundedUp_.insert(row);
        }
    }
    style.height = height;
    style.set(Style::kHeight);
    // An automatic alignment stays automatic in the row's style; draftAlignment() resolves it for
    // each cell, since it depends on the content.
    if (const auto alignment = property(format, kPropHorizontalAlignment)) {
        style.horizontalAlignment = mirrored(*alignment);
        style.set(Style::kHorizontalAlignment);
    }
    // A row format that has a text orientation gets no indent padding, even if it names an indent.
    if (format && (format->hasProperty(kPropIndent) || format->hasProperty(kPropAutoIndent)) &&
        !format->hasProperty(kPropTextOrientation)) {
        style.paddingLeft = indentPadding(*format, row);
        style.set(Style::kPaddingLeft);
    }
    if (const auto placement = property(format, kPropTextPlacement)) {
        style.textPlacement = static_cast<int32_t>(*placement);
        style.isCut = *placement == kCutPlacement;
        style.set(Style::kTextPlacement);
    }
    if (const auto pattern = property(format, kPropPattern)) {
        style.pattern = static_cast<int32_t>(*pattern);
        style.set(Style::kPattern);
    }
    if (format && format->hasProperty(kPropPatternColor)) {
        style.patternColor = colors.patternColor(format);
        style.set(Style::kPatternColor);
    }
    const HtmlStyleEntry& entry = registry_.findOrAddCellStyle(style, kRowItself, row);
    RowClass& rowClass = rows_[row];
    rowClass.style = style;
    // A style that is just the sheet's default leaves the prefix empty, which the cells read as a
    // row without a class. Otherwise a class r3 gives "tr.r3 " in the table layout and "r3 " in
    // the layered ones.
    if (entry.styleClass.kind != kSheetDefaultStyle)
        rowClass.prefix = (layered() ? u"" : u"tr.") + entry.styleClass.name + u" ";
}

// The first format that has the property wins: the cell's own, then the column's, then the
// default. The table layout stops after the first. Callers compare the result with own to learn
// whether the cell itself asked for the value.
const CellFormat* StylePass::definingFormat(const CellFormat* own, const CellFormat* column, int n) const
{
    if (own && own->hasProperty(n)) return own;
    if (!layered()) return nullptr;
    if (column && column->hasProperty(n)) return column;
    const CellFormat& defaults = document_.getDefaultFormatRecord();
    return defaults.hasProperty(n) ? &defaults : nullptr;
}

// Finds the side for a cell whose alignment is automatic or not given. A format with a value type
// lets the document judge the content; with no such format the text direction decides.
uint32_t StylePass::automaticAlignment(const ContentRecord* content, const CellFormat* own, const CellFormat* column,
                                       const RowClass& rowClass)
{
    if (const CellFormat* defining = definingFormat(own, column, kPropValueType)) {
        const uint32_t result = document_.getEffectiveHorizontalAlignment(FormatPairView(content, defining), false);
        const Style& rowStyle = rowClass.style;
        const bool leftToRow = !rowClass.prefix.empty() && rowStyle.has(Style::kHorizontalAlignment) &&
                               (rowStyle.horizontalAlignment == result || defining != own);
        if (!leftToRow) return result;
    }
    return document_.getTextDirection() == kRightToLeftDocument ? kAlignRight : kAlignLeft;
}

// side must be the right or the bottom border bit. Any other bit would fill the bottom border but
// mark a different side, so draftBorders() tests for these two before it calls.
void StylePass::addGridLine(Style& style, int side) const
{
    const int32_t variant = options_.interfaceVariant;
    const core::Color color =
        isOneOf8_16_32(static_cast<uint32_t>(variant)) ? core::Color(0xE5, 0xE5, 0xE5) : core::Color(0xC0, 0xC0, 0xC0);
    if (side == Style::kRightBorder) {
        style.rightBorder = gridBorder();
        style.rightBorderColor = color;
        style.set(Style::kRightBorderColor);
    } else {
        style.bottomBorder = gridBorder();
        style.bottomBorderColor = color;
        style.set(Style::kBottomBorderColor);
    }
    style.set(static_cast<Style::Attribute>(side));
}

// One cell's style as collectCell builds it: the formats that define it, the record and whether
// it says anything beyond its row's class.
struct StylePass::CellDraft {
    // The draft holds references and plain pointers to the caller's objects and serves one
    // draftCell() call.
    const RowClass& rowClass;
    const ContentRecord* content;
    const CellFormat* own;
    const CellFormat* column;
    const CellFormat* rowFormat;
    Style& style;
    FormatColors colors;
    // Stays false while the cell merely repeats its row; draftCell() may then drop the cell.
    bool anySet = false;

    // Whether the cell states an attribute itself: its row has no class, the class leaves the
    // attribute open, or the cell's own format gives another value. equal (whether the value is
    // the class's) is asked only when it decides.
    template <class Equal>
    bool needsValue(Style::Attribute bit, Equal&& equal, const CellFormat* defining) const
    {
        // If the row's class sets grey, an own format with grey needs nothing and one with red
        // states it. A red from the column or default format does not override the row, as
        // defining differs from own.
        return rowClass.prefix.empty() || !rowClass.style.has(bit) || (defining == own && !equal());
    }
    // Sets the attribute the defining format gives, or clears what the row's class already says.
    template <class Equal>
    void decide(Style::Attribute bit, Equal&& equal, const CellFormat* defining)
    {
        // Callers store the value in style first, because equal() reads it there. The clear is
        // needed since style began as a copy of the row's style, bits included.
        if (needsValue(bit, equal, defining)) {
            style.set(bit);
            anySet = true;
        } else {
            style.clear(bit);
        }
    }
};

// ownerRow and ownerColumn come in as the cell's own place and are changed just when the span's
// owner exists as a cell, so that the style is then entered for the owner.
bool StylePass::showsMissingCell(int32_t row, int32_t column, const CellFormat* columnFormat, int32_t& ownerRow,
                                 int32_t& ownerColumn) const
{
    if (!layered()) return false;
    // A missing cell of the layered layouts is shown when its span's owner or its look asks.
    const int32_t number = spans_.lookup(row, column);
    const CellSpan* span = number >= 0 ? &spans_.spans()[static_cast<size_t>(number)] : nullptr;
    FormatPairView owner;
    const bool owned = span && !span->isSingleCell() && document_.findCell(span->ownerRow, span->ownerColumn, owner);
    if (owned) {
        ownerColumn = span->ownerColumn;
        ownerRow = span->ownerRow;
    }
    const auto framed = [](const CellFormat* format) {
        return format && (format->hasProperty(kPropBackColor) || format->hasProperty(kPropLeftBorder) ||
                          format->hasProperty(kPropTopBorder) || format->hasProperty(kPropRightBorder) ||
                          format->hasProperty(kPropBottomBorder) || format->hasProperty(kPropPattern));
    };
    // Asked for the place after the change above: a span whose owner already has a class is not
    // styled again by its missing cells.
    const bool unclassed = !registry_.classAt(ownerRow, ownerColumn);
    return (owned && unclassed) || (unclassed && (framed(columnFormat) || framed(&document_.getDefaultFormatRecord())));
}

// Tells whether it set the font bit, which draftOrientation() needs before it may clear it. With
// no defining format the bit copied from the row stays until then.
bool StylePass::draftFont(CellDraft& draft) const
{
    const CellFormat* defining = definingFormat(draft.own, draft.column, kPropFont);
    if (!defining) return false;
    Style& style = draft.style;
    std::optional<PoolFont> spare;
    const PoolFont& font = poolFont(defining->storedValue(kPropFont), spare);
    font.applyTo(style);
    // The default font is not stated: its bit ends up cleared even when needsValue() holds.
    if (draft.needsValue(
            Style::kFont, [&] { return style.font == draft.rowClass.style.font; }, defining) &&
        !font.isDefault) {
        style.set(Style::kFont);
        draft.anySet = true;
        return true;
    }
    style.clear(Style::kFont);
    return false;
}

void StylePass::draftColors(CellDraft& draft) const
{
    Style& style = draft.style;
    const Style& rowStyle = draft.rowClass.style;
    // Only a format that marks negatives asks for the text.
    const auto negativeText = [&] {
        std::u16string text;
        const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document_);
        if (draft.content && texts) texts->getText(text, *draft.content);
        return isNegativeText(text);
    };
    const CellFormat* own = draft.own;
    // The mark for negatives wins over any text colour, but applies just to the cell's own format
    // with fill type 0. A cell without content yields an empty text and so is not negative.
    if (own && isSet(own, kPropMarkNegatives) && property(own, kPropFillType).value_or(0) == 0 && negativeText()) {
        style.textColor = styleColor(core::kStyleColorMarks);
        style.set(Style::kTextColor);
        draft.anySet = true;
    } else if (const CellFormat* defining = definingFormat(own, draft.column, kPropTextColor)) {
        style.textColor = draft.colors.textColor(defining, core::kStyleColorText);
        draft.decide(
            Style::kTextColor, [&] { return style.textColor == rowStyle.textColor; }, defining);
    }
    if (const CellFormat* defining = definingFormat(own, draft.column, kPropBackColor)) {
        style.backColor = draft.colors.backColor(defining, core::kStyleColorBack);
        draft.decide(
            Style::kBackColor, [&] { return style.backColor == rowStyle.backColor; }, defining);
    }
}

void StylePass::draftAlignment(CellDraft& draft)
{
    Style& style = draft.style;
    if (const CellFormat* defining = definingFormat(draft.own, draft.column, kPropHorizontalAlignment)) {
        const uint32_t value = defining->storedValue(kPropHorizontalAlignment);
        // Automatic is replaced by a definite side here, so the comparison with the row below
        // works on the resolved value.
        style.horizontalAlignment = value == kAlignAutomatic
                                        ? automaticAlignment(draft.content, draft.own, draft.column, draft.rowClass)
                                        : mirrored(value);
        draft.decide(
            Style::kHorizontalAlignment,
            [&] { return style.horizontalAlignment == draft.rowClass.style.horizontalAlignment; }, defining);
    } else {
        // With no format to name an alignment, the cell states the one worked out from its
        // content.
        style.horizontalAlignment = automaticAlignment(draft.content, draft.own, draft.column, draft.rowClass);
        style.set(Style::kHorizontalAlignment);
        draft.anySet = true;
    }
    // The row's style carries no vertical alignment from collectRow(), so the row's format is read
    // directly as the last resort and the value is set without a comparison.
    const CellFormat* verticalSource = definingFormat(draft.own, draft.column, kPropVerticalAlignment);
    if (!verticalSource && draft.rowFormat && draft.rowFormat->hasProperty(kPropVerticalAlignment))
        verticalSource = draft.rowFormat;
    if (verticalSource) {
        style.verticalAlignment = verticalSource->storedValue(kPropVerticalAlignment);
        style.set(Style::kVerticalAlignment);
        draft.anySet = true;
    }
}

// Has to follow draftFont() and draftAlignment(): applying a pool font replaces the orientation
// kept in it, and turned text in a table overrides the alignments chosen before.
int32_t StylePass::draftOrientation(CellDraft& draft, bool fontSet) const
{
    Style& style = draft.style;
    // The stored value is unsigned; the 16-bit cast restores the sign, so 65086 becomes -450, or
    // -45 degrees.
    const int32_t orientation = static_cast<int32_t>(static_cast<int16_t>(
        property(definingFormat(draft.own, draft.column, kPropTextOrientation), kPropTextOrientation).value_or(0)));
    if (!layered() && turns(orientation)) {
        style.horizontalAlignment = kAlignCentre;
        style.verticalAlignment = kAlignMiddle;
    }
    style.font.logFont().orientation = orientation;
    // The orientation is part of the font, so a difference from the row makes the cell state its
    // font and both alignments, even if draftFont() found nothing to set.
    if (draft.rowClass.prefix.empty() || draft.rowClass.style.font.logFont().orientation != orientation) {
        style.set(Style::kFont);
        style.set(Style::kHorizontalAlignment);
        style.set(Style::kVerticalAlignment);
        draft.anySet = true;
    } else if (!fontSet) {
        style.clear(Style::kFont);
    }
    return orientation;
}

void StylePass::draftPlacement(CellDraft& draft) const
{
    Style& style = draft.style;
    if (const CellFormat* defining = definingFormat(draft.own, draft.column, kPropTextPlacement)) {
        style.textPlacement = static_cast<int32_t>(defining->storedValue(kPropTextPlacement));
        // isCut follows the placement at once, or it would keep the value copied from the row.
        style.isCut = style.textPlacement == int32_t(kCutPlacement);
        draft.decide(
            Style::kTextPlacement, [&] { return style.textPlacement == draft.rowClass.style.textPlacement; }, defining);
    }
}

// Looks at the cell's own format alone; an indent of the column or default format is not
// considered here. In the table layout any orientation other than 0 keeps the padding from being
// set.
void StylePass::draftIndent(CellDraft& draft, int32_t row, int32_t orientation)
{
    const CellFormat* own = draft.own;
    if (!own || !(own->hasProperty(kPropIndent) || own->hasProperty(kPropAutoIndent))) return;
    Style& style = draft.style;
    style.paddingLeft = indentPadding(*own, row);
    if (draft.needsValue(
            Style::kPaddingLeft, [&] { return style.paddingLeft == draft.rowClass.style.paddingLeft; }, own) &&
        (layered() || orientation == 0)) {
        style.set(Style::kPaddingLeft);
        draft.anySet = true;
    }
}

// Returns true as soon as a format names a border or a border colour, even when no bit was set for
// it. draftCell() keeps such a cell.
bool StylePass::draftBorders(CellDraft& draft) const
{
    Style& style = draft.style;
    bool definesBorders = false;
    for (const BorderSide& side : kBorderSides) {
        const CellFormat* defining = definingFormat(draft.own, draft.column, side.property);
        const bool rightOrBottom = side.bit == Style::kRightBorder || side.bit == Style::kBottomBorder;
        // Reads the background bit, so draftColors() has to run first; a grid line is added just
        // where neither background nor pattern is marked.
        const bool blank = !style.has(Style::kBackColor) && !style.has(Style::kPattern);
        if (!defining) {
            if (options_.showGridLines && rightOrBottom && blank) addGridLine(style, side.bit);
            continue;
        }
        definesBorders = true;
        core::Y4Border line = lineBorder(document_.getLine(static_cast<int32_t>(defining->storedValue(side.property))));
        const bool override = draft.needsValue(
            side.bit, [&] { return line == draft.rowClass.style.*side.line; }, defining);
        // An empty line is written out just when grid lines are off. With them on, a blank cell
        // gets a grid line on its right or bottom side in place of the empty line.
        if (override && (line.type != 0 || !options_.showGridLines)) {
            // Changed after the comparison above, which needs the line's real type.
            if (isLineDrawnApart(line)) line.type = static_cast<uint32_t>(-1);
            style.*side.line = line;
            style.set(side.bit);
            draft.anySet = true;
        } else if (!override && !options_.showGridLines) {
            style.clear(side.bit);
        } else if (options_.showGridLines && rightOrBottom && blank) {
            addGridLine(style, side.bit);
        }
    }
    if (const CellFormat* defining = definingFormat(draft.own, draft.column, kPropBorderColor)) {
        definesBorders = true;
        style.borderColor = draft.colors.borderColor(defining, core::kStyleColorText);
        draft.decide(
            Style::kBorderColor, [&] { return style.borderColor == draft.rowClass.style.borderColor; }, defining);
    }
    return definesBorders;
}

// Pattern and pattern colour are decided separately, so a cell may state one and leave the other
// to its row.
void StylePass::draftPattern(CellDraft& draft) const
{
    Style& style = draft.style;
    const Style& rowStyle = draft.rowClass.style;
    if (const CellFormat* defining = definingFormat(draft.own, draft.column, kPropPattern)) {
        style.pattern = static_cast<int32_t>(defining->storedValue(kPropPattern));
        draft.decide(
            Style::kPattern, [&] { return style.pattern == rowStyle.pattern; }, defining);
    }
    if (const CellFormat* defining = definingFormat(draft.own, draft.column, kPropPatternColor)) {
        style.patternColor = draft.colors.patternColor(defining);
        draft.decide(
            Style::kPatternColor, [&] { return style.patternColor == rowStyle.patternColor; }, defining);
    }
}

// cellStyle_ is a work buffer that each call overwrites. The looks kept for the column are
// pointers into registry_, so its entries must stay at their addresses while cells are collected.
// A hit just places the known entry; a miss searches or adds one and remembers it.
void StylePass::collectCell(int32_t row, int32_t column, const RowClass& rowClass, const CellFormat* rowFormat)
{
    int32_t ownerColumn = column;
    int32_t ownerRow = row;
    if (!draftCell(row, column, rowClass, rowFormat, cellStyle_, ownerRow, ownerColumn)) return;
    RecentLooks<const HtmlStyleEntry*>& recent = recentLooksOf(recentLooksOfColumn_, column);
    if (const auto entry = recent.take([&](const HtmlStyleEntry* e) { return sameCellStyle(cellStyle_, e->style); }))
        registry_.placeCellStyle(**entry, ownerColumn, ownerRow);
    else recent.add(&registry_.findOrAddCellStyle(cellStyle_, ownerColumn, ownerRow));
}

// Fills style for one cell and returns false when there is nothing to enter. style may then hold a
// half-made draft, and the caller must not use it.
bool StylePass::draftCell(int32_t row, int32_t column, const RowClass& rowClass, const CellFormat* rowFormat,
                          Style& style, int32_t& ownerRow, int32_t& ownerColumn)
{
    const CellFormat* columnFormat = nullptr;
    if (!document_.findColumnFormatOfRow(row, column, columnFormat)) columnFormat = nullptr;
    FormatPairView cell;
    const bool exists = document_.findCell(row, column, cell);
    if (!exists && !showsMissingCell(row, column, columnFormat, ownerRow, ownerColumn)) return false;
    const CellFormat* own = exists ? cell.second() : nullptr;
    // Assigned, not made: the record's strings keep their storage from cell to cell.
    style = rowClass.style;
    CellDraft draft{rowClass,
                    exists ? cell.first() : nullptr,
                    own,
                    columnFormat,
                    rowFormat,
                    style,
                    FormatColors(document_, options_.blackAndWhite)};
    // The order matters: the orientation goes into the font and may replace the alignment, the
    // indent depends on the orientation, and the borders look at the background.
    const bool fontSet = draftFont(draft);
    draftColors(draft);
    draftAlignment(draft);
    const int32_t orientation = draftOrientation(draft, fontSet);
    draftPlacement(draft);
    draftIndent(draft, row, orientation);
    const bool definesBorders = draftBorders(draft);
    draftPattern(draft);
    // With grid lines on, no drafted cell is dropped, as the lines themselves belong to its look.
    if (!draft.anySet && !definesBorders && !options_.showGridLines) return false;
    // The copy of the row's style brought the row's height along; in a table that stays with the
    // row.
    if (!layered()) style.clear(Style::kHeight);
    if (layered()) {
        style.paddingTop = kTopPadding;
        style.set(Style::kPaddingTop);
        style.clipContent = style.textPlacement != 0;
        // A missing details property reads as 0, which differs from kDetailsNever, so a cell with
        // its own format and a value has details unless the format rules them out.
        style.hasDetails = own && property(own, kPropDetailsUse).value_or(0) != kDetailsNever && draft.content &&
                           draft.content->hasProperty(ContentRecord::kValue);
    }
    style.selectorPrefix = rowClass.prefix;
    return true;
}

// Returns a copy; an empty prefix makes needsValue() true for every attribute.
StylePass::RowClass StylePass::rowClassOf(int32_t row) const
{
    const auto found = rows_.find(row);
    return found != rows_.end() ? found->second : RowClass{base_, {}};
}

void StylePass::collectCells(int32_t row)
{
    if (layered() && document_.isRowHidden(row)) return;
    const RowClass rowClass = rowClassOf(row);
    const int64_t count = document_.getColumnCountOfRow(row);
    // A layered row without cells still gets a style for its empty area; the loop below then has
    // nothing to do.
    if (count == 0 && layered()) collectDefaultCell(row);
    const CellFormat* rowFormat = rowFormatOf(row);
    for (int64_t column = 0; column < count; ++column)
        collectCell(row, static_cast<int32_t>(column), rowClass, rowFormat);
}

void StylePass::collect()
{
    collectBase();
    const ExportArea& area = options_.area;
    const int32_t firstRow = std::max(area.firstRow, 0);
    // endRow is inclusive and a negative one means the last row: a table of 10 rows gives 9, an
    // empty one -1, which skips both steps.
    const int32_t endRow = area.endRow >= 0 ? area.endRow : document_.getTableSize().second - 1;
    // The counter is 64 bits wide, so stepping past the largest 32-bit row cannot overflow.
    for (int64_t row = firstRow; row <= endRow; ++row) collectRow(static_cast<int32_t>(row));
    // A web client export whose first and last column are equal ends with the base and row styles.
    if (options_.mode == kWebClientLayout && area.lastColumn == area.firstColumn) return;
    if (firstRow <= endRow) collectCellsOfRows(firstRow, endRow + 1);
}

}  // namespace tabra::html
