/*
 * Turns cell formats into named table-cell styles and writes each distinct one once. A request
 * first looks in byFormat_, keyed by the raw property values, and on a miss resolves the format
 * into attributes and looks in byKey_, keyed by those attributes. Formats that differ in their
 * values but resolve alike thus share a style. Both maps hold positions in styles_, so its entries
 * must not be removed or reordered.
 */
#include "export/ods/content/OdsCellStyles.h"

#include <functional>

#include "core/Font.h"
#include "core/Line.h"
#include "core/String.h"
#include "export/ods/content/OdsCellValues.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/shapes/ShapeColors.h"
#include "model/export/CellTextHeight.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {

// Indexes the property groups of a style, and kElements when they are written.
enum Group { kCellGroup = 0, kParagraphGroup = 1, kTextGroup = 2 };

// The properties that make a cell's look.
constexpr int kLookProperties[] = {kPropFont,          kPropLeftBorder,      kPropTopBorder,   kPropRightBorder,
                                   kPropBottomBorder,  kPropBorderColor,     kPropHorizontalAlignment,
                                   kPropVerticalAlignment, kPropTextColor,   kPropBackColor,   kPropTextPlacement,
                                   kPropTextOrientation, kPropIndent};

// Line kinds of the cell line pool.
enum : uint32_t { kSolid = 1, kDotted = 2, kDouble = 3, kThinDashed = 4, kThickDashed = 5, kLargeDashed = 6 };
constexpr uint32_t kWrapPlacement = 3;

// "0.26pt solid #000000": the width in points (a pixel of 1/96 inch is 0.75 pt).
std::u16string borderText(const core::Y4Line& line, const std::u16string& colour)
{
    const char16_t* style = u"solid";
    switch (line.type) {
    case kDotted: style = u"dotted"; break;
    case kDouble: style = u"double"; break;
    case kThinDashed:
    case kThickDashed:
    case kLargeDashed: style = u"dashed"; break;
    default: break;
    }
    // A width of 0 counts as 1, so a line that is present never vanishes. A double line gets three
    // times the width, room for two strokes and the gap between them: width 2 becomes 6 pixels, or
    // 4.5 pt.
    const uint32_t width = std::max<uint32_t>(line.width, 1) * (line.type == kDouble ? 3 : 1);
    return decimalText(width * 0.75) + u"pt " + style + u" " + colour;
}

// Null for any other code, which makes the caller leave the alignment out.
const char16_t* horizontalAlignment(uint32_t code)
{
    switch (static_cast<int32_t>(code)) {
    case kAlignLeft: return u"start";
    case kAlignRight: return u"end";
    case kAlignCenter: return u"center";
    case kAlignJustify: return u"justify";
    default: return nullptr;
    }
}

}  // namespace

// Only spreads the keys over buckets; equal hashes of different keys are still told apart by the
// key comparison.
size_t OdsCellStyles::FormatKeyHash::operator()(const FormatKey& key) const noexcept
{
    return std::hash<std::u16string>()(key.properties) ^ (std::hash<const void*>()(key.document) << 1);
}

OdsCellStyles::Style OdsCellStyles::resolve(ITabraDocument& document, const ZoomScale& metrics, const CellFormat& format,
                                            bool wrap)
{
    Style style;
    auto& cell = style.properties[kCellGroup];
    auto& paragraph = style.properties[kParagraphGroup];
    auto& text = style.properties[kTextGroup];

    // One colour serves all four sides, with black as the fallback.
    const std::u16string borderColour = colorText(
        document, colorProperty(document, &format, kPropBorderColor, core::Color(0, 0, 0)));
    const std::pair<int, const char16_t*> sides[] = {{kPropLeftBorder, u"fo:border-left"},
                                                      {kPropTopBorder, u"fo:border-top"},
                                                      {kPropRightBorder, u"fo:border-right"},
                                                      {kPropBottomBorder, u"fo:border-bottom"}};
    for (const auto& [property, attribute] : sides) {
        uint32_t index = 0;
        // A side without the property, or whose pool line has type 0, gets no attribute.
        if (!format.getProperty(property, index)) continue;
        const core::Y4Line line = document.getLine(static_cast<int32_t>(index));
        if (line.type != 0) cell.emplace_back(attribute, borderText(line, borderColour));
    }
    // Reused by the checks below, so it may hold an earlier property's value; it counts only after
    // a getProperty that returned true.
    uint32_t value = 0;
    if (format.getProperty(kPropBackColor, value))
        cell.emplace_back(u"fo:background-color", colorText(document, document.getColor(static_cast<int32_t>(value))));
    if (wrap || (format.getProperty(kPropTextPlacement, value) && value == kWrapPlacement))
        cell.emplace_back(u"fo:wrap-option", u"wrap");
    // Any code other than top and middle becomes bottom.
    if (format.getProperty(kPropVerticalAlignment, value))
        cell.emplace_back(u"style:vertical-align", value == kAlignTop ? u"top" : value == kAlignMiddle ? u"middle" : u"bottom");
    // Whole turns drop out: 360 writes nothing, 450 writes 90.
    if (format.getProperty(kPropTextOrientation, value) && value % 360 != 0)
        cell.emplace_back(u"style:rotation-angle", core::string_ito(int64_t{value % 360}));

    if (format.getProperty(kPropHorizontalAlignment, value)) {
        if (const char16_t* align = horizontalAlignment(value)) {
            // Without "fix" a reader aligns by the type of the value and ignores the paragraph's
            // alignment, so the two attributes go together although they land in different groups.
            cell.emplace_back(u"style:text-align-source", u"fix");
            paragraph.emplace_back(u"fo:text-align", align);
        }
    }
    // The indent counts characters, each as wide as a column unit's eight.
    if (format.getProperty(kPropIndent, value) && value != 0)
        paragraph.emplace_back(u"fo:margin-left", millimetresText(columnUnitsToMillimetres(int64_t{value} * 8, metrics)));

    const core::Font font = exportCellFont(document, format);
    const core::Y4LogFont& face = font.logFont();
    text.emplace_back(u"fo:font-family", font.faceName());
    // The size is in tenths of a point: 105 gives "10.5pt" and 120 gives "12pt". Zero or a
    // negative size falls back to the default.
    const int32_t tenths = font.size() > 0 ? font.size() : core::kDefaultFontSize;
    std::u16string size = core::string_ito(int64_t{tenths / 10});
    if (tenths % 10 != 0) size += u"." + core::string_ito(int64_t{tenths % 10});
    text.emplace_back(u"fo:font-size", size + u"pt");
    if (face.weight >= core::kBoldFontWeight) text.emplace_back(u"fo:font-weight", u"bold");
    if (face.italic) text.emplace_back(u"fo:font-style", u"italic");
    if (face.underline) {
        text.emplace_back(u"style:text-underline-style", u"solid");
        text.emplace_back(u"style:text-underline-width", u"auto");
        text.emplace_back(u"style:text-underline-color", u"font-color");
    }
    if (face.strikeOut) text.emplace_back(u"style:text-line-through-style", u"solid");
    if (format.getProperty(kPropTextColor, value))
        text.emplace_back(u"fo:color", colorText(document, document.getColor(static_cast<int32_t>(value))));
    return style;
}

// The separators keep groups and attributes apart, so the same text in another group makes another
// key. The data style takes part, so equal looks with different number formats stay separate; the
// style's name does not.
std::u16string OdsCellStyles::keyOf(const Style& style)
{
    std::u16string key = style.dataStyle;
    for (const auto& group : style.properties) {
        key += u'\x1';
        for (const auto& [name, value] : group) key += name + u'=' + value + u'\x2';
    }
    return key;
}

// Each property adds its value as two units, low half first (0x00010002 gives 2, then 1), or a
// single U+FFFF when absent. A property that resolve newly reads must join kLookProperties too, or
// formats differing only in it would share the first one's style.
std::u16string OdsCellStyles::lookKeyOf(const CellFormat& format, bool wrap)
{
    std::u16string key(1, wrap ? u'w' : u'-');
    for (const int property : kLookProperties) {
        uint32_t value = 0;
        if (!format.getProperty(property, value)) {
            key += u'\xFFFF';
            continue;
        }
        key += static_cast<char16_t>(value & 0xFFFF);
        key += static_cast<char16_t>(value >> 16);
    }
    return key;
}

const std::u16string& OdsCellStyles::styleOf(ITabraDocument& document, const ZoomScale& metrics,
                                             const CellFormat& format, const std::u16string& dataStyle, bool wrap)
{
    // The document is part of the key because the values are indexes into its own pools: the same
    // index can mean another colour or line in another document.
    FormatKey key{&document, dataStyle + lookKeyOf(format, wrap)};
    if (const auto found = byFormat_.find(key); found != byFormat_.end()) return styles_[found->second].name;
    Style style = resolve(document, metrics, format, wrap);
    style.dataStyle = dataStyle;
    std::u16string look = keyOf(style);
    size_t index = 0;
    if (const auto found = byKey_.find(look); found != byKey_.end()) {
        index = found->second;
    } else {
        // The name follows the position, so the first style is "ce1". It must be set before the
        // style is moved into the list.
        index = styles_.size();
        style.name = u"ce" + core::string_ito(static_cast<int64_t>(index + 1));
        styles_.push_back(std::move(style));
        byKey_.emplace(std::move(look), index);
    }
    // Recorded for a shared look as well, so the next cell with this format is answered by the
    // first lookup.
    byFormat_.emplace(std::move(key), index);
    return styles_[index].name;
}

void OdsCellStyles::write(XmlWriterSlot& slot) const
{
    static constexpr const char16_t* kElements[] = {u"style:table-cell-properties", u"style:paragraph-properties",
                                                    u"style:text-properties"};
    for (const Style& style : styles_) {
        XmlElementScope element(slot, u"style:style");
        element.writeAttribute(u"style:name", style.name);
        element.writeAttribute(u"style:family", u"table-cell");
        // What resolve left out, such as a missing back colour, is taken from this parent.
        element.writeAttribute(u"style:parent-style-name", u"Default");
        if (!style.dataStyle.empty()) element.writeAttribute(u"style:data-style-name", style.dataStyle);
        for (int group = 0; group < 3; ++group) {
            // A group without attributes gets no element; the text group always has at least its
            // font family and size.
            if (style.properties[group].empty()) continue;
            XmlElementScope properties(slot, kElements[group]);
            for (const auto& [name, value] : style.properties[group]) properties.writeAttribute(name, value);
            properties.end();
        }
        element.end();
    }
}

}  // namespace tabra::ods
