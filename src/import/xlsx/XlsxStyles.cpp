/*
 * Loads the styles part into plain record lists and converts them to document formats only when a
 * cell asks. The position of a record in its list is its id, by which the other records and the
 * cells refer to it. A cell record may defer to the style record it names, which chosen() settles
 * property by property. Fonts and cell formats are cached after conversion, and the cached indexes
 * belong to the document they were added to, so one object serves one document. Theme and indexed
 * colours must be loaded before the first conversion.
 */
#include "import/xlsx/XlsxStyles.h"

#include <string_view>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelStyleNames.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

// Keeps an absent id apart from id 0, which is a valid position; chosen() depends on the
// difference.
std::optional<uint32_t> idAttribute(excel::XmlPartReader& part, std::u16string_view name)
{
    return excel::parsedStyleNumber<uint32_t>(excel::styleAttribute(part.reader(), name));
}

// Three outcomes: absent, true and false. Absence must survive, because an absent apply flag is
// later taken as true, not as false.
std::optional<bool> flagAttribute(excel::XmlPartReader& part, std::u16string_view name)
{
    const std::optional<std::u16string> text = excel::styleAttribute(part.reader(), name);
    if (!text) return std::nullopt;
    return excel::styleFlag(part.reader(), name, false);
}

// Call before adding: a list may hold 65536 records, and the attempt to add one more raises.
template <class Record>
void checkCount(const excel::XmlPartReader& part, std::u16string_view element, const std::vector<Record>& list)
{
    if (list.size() >= kMaxStyleRecords) raiseTooMany(part, element, kMaxStyleRecords);
}

XfRecord readXf(excel::XmlPartReader& part)
{
    XfRecord xf;
    // All attributes are read before the children are visited, since the reader then moves off the
    // xf element.
    xf.numFmtId = idAttribute(part, u"numFmtId");
    xf.fontId = idAttribute(part, u"fontId");
    xf.fillId = idAttribute(part, u"fillId");
    xf.borderId = idAttribute(part, u"borderId");
    xf.xfId = idAttribute(part, u"xfId");
    xf.applyNumberFormat = flagAttribute(part, u"applyNumberFormat");
    xf.applyFont = flagAttribute(part, u"applyFont");
    xf.applyFill = flagAttribute(part, u"applyFill");
    xf.applyBorder = flagAttribute(part, u"applyBorder");
    xf.applyAlignment = flagAttribute(part, u"applyAlignment");
    xf.applyProtection = flagAttribute(part, u"applyProtection");
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name == u"alignment") {
            xf.horizontal = part.attribute(u"horizontal");
            xf.vertical = part.attribute(u"vertical");
            xf.wrapText = excel::styleFlag(part.reader(), u"wrapText", false);
            xf.textRotation = excel::parsedStyleNumber<int32_t>(excel::styleAttribute(part.reader(), u"textRotation"));
            xf.indent = excel::parsedStyleNumber<int32_t>(excel::styleAttribute(part.reader(), u"indent"));
        } else if (name == u"protection") {
            xf.locked = flagAttribute(part, u"locked");
        }
        // Every callback of forEachChild has to move past its element, whether or not it used it.
        part.skip();
    });
    return xf;
}

// Each xf adds a record, even one with no attributes, because leaving one out would shift the ids
// of all that follow.
void readXfList(excel::XmlPartReader& part, std::vector<XfRecord>& list)
{
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"xf") return part.skip();
        checkCount(part, u"xf", list);
        list.push_back(readXf(part));
    });
}

// The id given by the cell record, else by its style record (an apply flag of "0" defers to the
// style record).
std::optional<uint32_t> chosen(const XfRecord& cell, const XfRecord* style, std::optional<uint32_t> XfRecord::*id,
                               std::optional<bool> XfRecord::*apply)
{
    // With fontId 3 in the cell and 1 in the style, a missing or true applyFont gives 3 and a
    // false one gives 1. Without a style record the cell's id stands whatever the flag says. If
    // the style has no id the result is none, and the cell's id is not used as a substitute.
    const bool fromCell = (cell.*id).has_value() && (cell.*apply).value_or(true);
    if (fromCell || !style) return cell.*id;
    return style->*id;
}

}  // namespace

void WorkbookStyles::read(excel::XmlPartReader& part)
{
    // Another root leaves all lists empty; lookups then give defaults.
    if (!part.next() || !part.isStart(u"styleSheet")) return;
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name == u"numFmts") {
            excel::forEachChild(part.reader(), [&](const std::u16string& child) {
                if (child == u"numFmt") {
                    // A repeated id replaces the earlier code; an entry without a readable id is
                    // ignored.
                    if (const auto id = idAttribute(part, u"numFmtId")) numberFormats_[*id] = part.attribute(u"formatCode");
                    // Tested after the insertion and with ">", unlike checkCount, because a
                    // repeated id does not make the map grow.
                    if (numberFormats_.size() > kMaxStyleRecords) raiseTooMany(part, u"numFmt", kMaxStyleRecords);
                }
                part.skip();
            });
        } else if (name == u"fonts") {
            excel::forEachChild(part.reader(), [&](const std::u16string& child) {
                if (child != u"font") return part.skip();
                checkCount(part, u"font", fonts_);
                fonts_.push_back(excel::readFont(part.reader()));
            });
        } else if (name == u"fills") {
            excel::forEachChild(part.reader(), [&](const std::u16string& child) {
                if (child != u"fill") return part.skip();
                checkCount(part, u"fill", fills_);
                fills_.push_back(excel::readFill(part.reader()));
            });
        } else if (name == u"borders") {
            excel::forEachChild(part.reader(), [&](const std::u16string& child) {
                if (child != u"border") return part.skip();
                checkCount(part, u"border", borders_);
                borders_.push_back(excel::readBorder(part.reader()));
            });
        } else if (name == u"cellStyleXfs") {
            readXfList(part, styleXfs_);
        } else if (name == u"cellXfs") {
            readXfList(part, cellXfs_);
        } else if (name == u"dxfs") {
            differentialFormats_.readFormats(part);
        } else if (name == u"tableStyles") {
            differentialFormats_.readTableStyles(part);
        } else if (name == u"colors") {
            excel::forEachChild(part.reader(), [&](const std::u16string& child) {
                if (child != u"indexedColors") return part.skip();
                uint32_t index = 0;
                excel::forEachChild(part.reader(), [&](const std::u16string& entry) {
                    if (entry == u"rgbColor") {
                        const auto argb = excel::parsedStyleNumber<uint32_t>(excel::styleAttribute(part.reader(), u"rgb"), 16);
                        if (argb) colors_.setIndexedColor(index, *argb);
                        // Counts unreadable entries too, so the colours behind them keep their
                        // places: if the second of three cannot be parsed, the third still sets
                        // index 2.
                        ++index;
                    }
                    part.skip();
                });
            });
        } else {
            part.skip();
        }
    });
}

// Null for an index beyond the list; each caller supplies its own default for that.
const XfRecord* WorkbookStyles::xf(uint32_t index) const { return index < cellXfs_.size() ? &cellXfs_[index] : nullptr; }

const XfRecord* WorkbookStyles::styleXf(const XfRecord& record) const
{
    // A record without an xfId belongs to style record 0. The result is null when the list does
    // not reach that far.
    const uint32_t index = record.xfId.value_or(0);
    return index < styleXfs_.size() ? &styleXfs_[index] : nullptr;
}

uint32_t WorkbookStyles::numberFormatId(uint32_t xfIndex) const
{
    const XfRecord* record = xf(xfIndex);
    // An unknown record and a record with no number format both give format 0.
    if (!record) return 0;
    return chosen(*record, styleXf(*record), &XfRecord::numFmtId, &XfRecord::applyNumberFormat).value_or(0);
}

std::u16string WorkbookStyles::numberFormatCode(uint32_t id) const
{
    // Codes defined in the workbook win over the built-in code of the same id.
    const auto own = numberFormats_.find(id);
    if (own != numberFormats_.end()) return own->second;
    return std::u16string(excel::builtinFormatCode(id));
}

// True only for a fill that exists and explicitly names the no-fill pattern. A missing or
// out-of-range fill id gives false, although convert() sets no fill properties in either case.
bool WorkbookStyles::fillsNothing(uint32_t xfIndex) const
{
    const XfRecord* record = xf(xfIndex);
    if (!record) return false;
    const std::optional<uint32_t> fill = chosen(*record, styleXf(*record), &XfRecord::fillId, &XfRecord::applyFill);
    return fill && *fill < fills_.size() && excel::patternOfName(fills_[*fill].patternType) == excel::kNoFillPattern;
}

// Returns the document's font index and passes the font's colour out through the last argument.
// The font id must lie within fonts_; both callers check this first. The cache makes sure each
// font is added to the document once, however many formats share it.
int32_t WorkbookStyles::fontIndex(ITabraDocument& document, uint32_t font, int32_t& color)
{
    const auto found = convertedFonts_.find(font);
    if (found != convertedFonts_.end()) {
        color = found->second.second;
        return found->second.first;
    }
    const excel::DifferentialFont& record = fonts_[font];
    const int32_t index = document.addFont(core::Font(excel::logFontOf(record)));
    color = colors_.resolve(document, record.color);
    convertedFonts_[font] = {index, color};
    return index;
}

std::optional<int32_t> WorkbookStyles::defaultFont(ITabraDocument& document)
{
    // The font at position 0 serves as the workbook's default; its colour is not used here.
    if (fonts_.empty()) return std::nullopt;
    int32_t color = excel::kNoColor;
    return fontIndex(document, 0, color);
}

const CellFormat& WorkbookStyles::cellFormat(ITabraDocument& document, uint32_t xfIndex)
{
    const XfRecord* record = xf(xfIndex);
    // All unknown indexes share one cached default format under UINT32_MAX, a key no real record
    // reaches because the lists are bounded at 65536.
    const uint32_t key = record ? xfIndex : UINT32_MAX;
    const auto found = converted_.find(key);
    if (found != converted_.end()) return found->second;
    return converted_.emplace(key, record ? convert(document, *record) : CellFormat()).first->second;
}

// Sets only the properties the records decide; the rest keep the defaults of CellFormat. Ids
// beyond their lists are ignored, so a bad reference costs one property group and not the whole
// format.
CellFormat WorkbookStyles::convert(ITabraDocument& document, const XfRecord& record)
{
    CellFormat format;
    const XfRecord* style = styleXf(record);
    // A negative colour means none could be determined, and the property then stays unset.
    const auto setColor = [&format](int property, int32_t color) {
        if (color >= 0) format.setProperty(property, static_cast<uint32_t>(color));
    };

    const std::optional<uint32_t> font = chosen(record, style, &XfRecord::fontId, &XfRecord::applyFont);
    if (font && *font < fonts_.size()) {
        int32_t color = excel::kNoColor;
        format.setProperty(kPropFont, static_cast<uint32_t>(fontIndex(document, *font, color)));
        setColor(kPropTextColor, color);
    }

    const std::optional<uint32_t> border = chosen(record, style, &XfRecord::borderId, &XfRecord::applyBorder);
    if (border && *border < borders_.size()) {
        struct Side {
            std::u16string_view name;
            int property;
        };
        constexpr Side kSides[] = {{u"left", kPropLeftBorder}, {u"right", kPropRightBorder}, {u"top", kPropTopBorder},
                                   {u"bottom", kPropBottomBorder}};
        // The format has one colour for all its borders. It comes from the first side, in the
        // order left, right, top, bottom, that has a visible line and a colour that resolves: a
        // blue left and a red top edge both become blue.
        int32_t borderColor = excel::kNoColor;
        for (const Side& side : kSides) {
            const auto edge = borders_[*border].find(side.name);
            if (edge == borders_[*border].end()) continue;
            const core::Y4Line line = excel::lineOfStyle(edge->second.style);
            const int32_t index = document.addLine(line);
            // Only line indexes from 0 to 255 are stored; for any other the side keeps its
            // default.
            if (index >= 0 && index <= 0xFF) format.setProperty(side.property, static_cast<uint32_t>(index));
            if (line.type != 0 && borderColor < 0) borderColor = colors_.resolve(document, edge->second.color);
        }
        setColor(kPropBorderColor, borderColor);
    }

    const std::optional<uint32_t> fill = chosen(record, style, &XfRecord::fillId, &XfRecord::applyFill);
    if (fill && *fill < fills_.size()) {
        const excel::DifferentialFill& f = fills_[*fill];
        const uint32_t pattern = excel::patternOfName(f.patternType);
        // A gradient has no pattern name and is reduced to a plain fill in its start colour. It is
        // tested first so that the empty name is not judged as a pattern.
        if (f.patternType.empty() && f.gradientStart) {
            setColor(kPropBackColor, colors_.resolve(document, f.gradientStart));
            format.setProperty(kPropPattern, 0);
        } else if (pattern == 0) {
            // For a solid fill the visible colour is the foreground, so it becomes the cell's
            // background. In the patterned case below the foreground colours the pattern and the
            // background lies behind it.
            setColor(kPropBackColor, colors_.resolve(document, f.foreground));
            format.setProperty(kPropPattern, 0);
        } else if (pattern != excel::kNoFillPattern && pattern != excel::kUnknownPattern) {
            setColor(kPropPatternColor, colors_.resolve(document, f.foreground));
            setColor(kPropBackColor, colors_.resolve(document, f.background));
            format.setProperty(kPropPattern, pattern);
        }
    }

    // Alignment is taken as a whole from one record, not value by value as with chosen(). If the
    // cell's record applies, a setting it lacks is not looked up in the style.
    const XfRecord& aligned = (record.applyAlignment.value_or(true) || !style) ? record : *style;
    struct Alignment {
        std::u16string_view name;
        uint32_t code;
    };
    // Several names share a code: "fill" and "distributed" are treated as "general",
    // "centerContinuous" as "center". A missing or unlisted name leaves the property unset.
    constexpr Alignment kHorizontal[] = {{u"left", 0},   {u"right", 2},       {u"justify", 4},          {u"general", 5},
                                         {u"distributed", 5}, {u"fill", 5}, {u"center", 6}, {u"centerContinuous", 6}};
    for (const Alignment& a : kHorizontal)
        if (a.name == aligned.horizontal) format.setProperty(kPropHorizontalAlignment, a.code);
    // "justify" and "distributed" have no code of their own and are placed like "top".
    constexpr Alignment kVertical[] = {{u"bottom", 8}, {u"center", 24}, {u"top", 0}, {u"justify", 0}, {u"distributed", 0}};
    for (const Alignment& a : kVertical)
        if (a.name == aligned.vertical) format.setProperty(kPropVerticalAlignment, a.code);
    if (aligned.wrapText) format.setProperty(kPropTextPlacement, 3);
    // Rotations from 1 to 90 are stored tenfold, so 45 becomes 450; 0 and values above 90 leave
    // the text unrotated.
    if (aligned.textRotation && *aligned.textRotation > 0 && *aligned.textRotation <= 90)
        format.setProperty(kPropTextOrientation, static_cast<uint32_t>(*aligned.textRotation * 10));
    // Indents outside 1 to 250 are ignored, not cut to the range.
    if (aligned.indent && *aligned.indent > 0 && *aligned.indent <= 250) format.setProperty(kPropIndent, static_cast<uint32_t>(*aligned.indent));
    // Adds to the centre code set above what sets this alignment apart from plain "center".
    if (aligned.horizontal == u"centerContinuous") format.setProperty(kPropBySelectedColumns, 1);

    // A stored 0 is protected; "locked" 0 unlocks the cell.
    const XfRecord& protectedBy = (record.applyProtection.value_or(true) || !style) ? record : *style;
    // Without a "locked" attribute nothing is stored and the default of CellFormat holds.
    if (protectedBy.locked) format.setProperty(kPropProtection, *protectedBy.locked ? 0 : 1);
    return format;
}

}  // namespace tabra::xlsx
