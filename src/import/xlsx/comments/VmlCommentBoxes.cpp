/*
 * Reads a worksheet's VML drawing and gives the notes already in the document their box, colours,
 * outline and alignment. importVmlCommentBoxes finds the part, closes its loose line breaks so
 * that it parses as XML, and walks its shapes. readShape gathers one into a NoteShape, and
 * applyShape puts that on the note object of the cell it names. The notes must exist by then,
 * since a shape whose cell has no note object is dropped. Positions need a layouter; without one
 * only the format changes.
 */
#include "import/xlsx/comments/VmlCommentBoxes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/Line.h"
#include "core/Narrow.h"
#include "core/Numeric.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "import/xlsx/MeasuringLayouter.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxPackage.h"
#include "import/xlsx/XlsxStyles.h"
#include "import/xlsx/comments/SheetPartLookup.h"
#include "model/content/NoteObject.h"
#include "model/drawing/DrawingItem.h"
#include "model/excel/DrawingLineDash.h"
#include "model/excel/DrawingOutline.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/RecordDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::xlsx {

namespace {

constexpr std::u16string_view kVmlDrawingType = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing";
// The boxes are measured as the spreadsheet program drew them: 96 pixels to the inch, unzoomed,
// each pixel 288 / 96 document units.
constexpr int64_t kUnitsPerInch = 288;

// Folds ASCII letters only, which covers the keywords, units and hex digits compared here.
char16_t lower(char16_t c) noexcept { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

std::u16string lowered(std::u16string_view text)
{
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

std::u16string trimmed(std::u16string_view text)
{
    const size_t begin = text.find_first_not_of(u" \t\r\n");
    if (begin == std::u16string_view::npos) return {};
    return std::u16string(text.substr(begin, text.find_last_not_of(u" \t\r\n") - begin + 1));
}

// The whole trimmed text must be a number: "12px" is none because characters are left over.
// from_chars also accepts "inf" and "nan", hence the test for a finite value.
std::optional<double> numberOf(std::u16string_view text)
{
    const std::string ascii = core::utf16_to_utf8(trimmed(text));
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A number held within 32 bits, none for no number.
std::optional<int32_t> wholeNumberOf(std::u16string_view text)
{
    const std::optional<double> value = numberOf(text);
    if (!value) return std::nullopt;
    // The clamp comes before the cast because converting a double outside the range of int32_t is
    // undefined. Fractions are cut towards zero: "-2.7" gives -2.
    return static_cast<int32_t>(std::clamp(std::trunc(*value), double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

int hexValue(char16_t c) noexcept
{
    c = lower(c);
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// 0xRRGGBB of "#rrggbb" at the text's start.
std::optional<uint32_t> hexColor(std::u16string_view text)
{
    // Text after the seventh character is ignored, so "#ffffe1 [80]" gives 0xFFFFE1.
    if (text.size() < 7 || text[0] != u'#') return std::nullopt;
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<uint32_t>(digit);
    }
    return rgb;
}

// What one note shape says of its box.
struct NoteShape {
    uint32_t lineType = 1;   // solid
    uint32_t lineWidth = 1;  // points
    std::optional<uint32_t> fill, stroke;  // 0xRRGGBB
    // Set only by a ClientData element of ObjectType "Note"; other shapes are read but not
    // applied.
    bool isNote = false;
    uint32_t horizontalAlignment = 0, verticalAlignment = 0;
    // The note's cell, counted from 0 within the sheet. An absent or unreadable value leaves 0,
    // the first row or column.
    int32_t row = 0, column = 0;
    // Four pairs of a cell index and a pixel offset into that cell: left column, top row, right
    // column, bottom row.
    std::optional<std::array<int32_t, 8>> anchor;
};

// The reader on the start of "ClientData"; returns on its end.
void readClientData(excel::XmlPartReader& part, NoteShape& shape)
{
    shape.isNote = true;
    while (part.next() && !part.isEnd(u"ClientData")) {
        if (!part.isStart()) continue;
        // The name is taken before readText, which moves the reader on from the element's start.
        const std::u16string name(part.localName());
        const std::u16string text = part.readText();
        if (name == u"TextHAlign") shape.horizontalAlignment = vmlHorizontalAlignment(trimmed(text));
        else if (name == u"TextVAlign") shape.verticalAlignment = vmlVerticalAlignment(trimmed(text));
        else if (name == u"Row") shape.row = wholeNumberOf(text).value_or(0);
        else if (name == u"Column") shape.column = wholeNumberOf(text).value_or(0);
        else if (name == u"Anchor") shape.anchor = parseVmlAnchor(text);
    }
}

// The reader on the start of "shape"; returns on its end.
NoteShape readShape(excel::XmlPartReader& part, const excel::WorkbookColors& colors)
{
    NoteShape shape;
    shape.fill = parseVmlColor(part.attribute(u"fillcolor"), colors);
    shape.stroke = parseVmlColor(part.attribute(u"strokecolor"), colors);
    // The bound of 1000 keeps the cast in range, and the cast drops the fraction: "2.5pt" gives 2.
    // An unreadable or negative weight keeps the default of 1.
    if (const std::optional<double> points = parseVmlLength(part.attribute(u"strokeweight")); points && *points >= 0)
        shape.lineWidth = static_cast<uint32_t>(std::min(*points, 1000.0));
    // Other child elements are entered rather than skipped, so stroke and ClientData are found at
    // whatever depth they lie inside the shape.
    while (part.next() && !part.isEnd(u"shape")) {
        if (part.isStart(u"stroke")) {
            shape.lineType = excel::drawingLineKindFromDash(part.attribute(u"dashstyle"));
            part.skip();
        } else if (part.isStart(u"ClientData") && part.attribute(u"ObjectType") == u"Note") {
            readClientData(part, shape);
        }
    }
    return shape;
}

// Sums of file values are made in 64 bits and narrowed here, so an extreme anchor ends at the
// limit of 32 bits instead of wrapping.
int32_t held(int64_t value) noexcept { return core::saturate<int32_t>(value); }

// Pixels in document units, rounded to the nearest.
int32_t unitsOfPixels(int32_t pixels) noexcept
{
    const int64_t scaled = int64_t{pixels} * kUnitsPerInch;
    // Integer division cuts towards zero, so half the divisor is added in the direction of the
    // sign. At 96 pixels to the inch, 10 pixels give (2880 + 48) / 96 = 30 and -10 give -30.
    return held(scaled >= 0 ? (scaled + kImportPixelsPerInch / 2) / kImportPixelsPerInch : (scaled - kImportPixelsPerInch / 2) / kImportPixelsPerInch);
}

// None where the process measures nothing (no layouter class or no graphics): the boxes then keep
// their places.
int32_t rowTop(ITabraLayouter& layouter, int32_t row)
{
    int32_t top = 0;
    layouter.rowRangeExtent(row, row, &top, nullptr);
    return top;
}

int32_t columnLeft(ITabraLayouter& layouter, ColumnSet* set, int32_t column)
{
    // The same column index can lie at different places in different column sets, so the caller
    // passes the set of the row it means.
    int32_t left = 0;
    layouter.columnRangeExtent(set, column, column, &left, nullptr);
    return left;
}

// The box beside the note's cell (row, column in document rows): its first corner counts from the
// cell's bottom-right corner, its second is its size. The anchor's rows are document rows.
CellArea boxArea(ITabraDocument& document, ITabraLayouter& layouter, int32_t row, int32_t column, const std::array<int32_t, 8>& anchor,
                 int32_t rowOffset)
{
    // Only the rows move by rowOffset; the anchor's columns are already document columns.
    const int32_t leftColumn = anchor[0], topRow = held(int64_t{anchor[2]} + rowOffset), rightColumn = anchor[4],
                  bottomRow = held(int64_t{anchor[6]} + rowOffset);
    const int32_t leftOffset = unitsOfPixels(anchor[1]), topOffset = unitsOfPixels(anchor[3]), rightOffset = unitsOfPixels(anchor[5]),
                  bottomOffset = unitsOfPixels(anchor[7]);
    // The box can start in a row with another column set than the note's row, so each horizontal
    // position is measured in its own row's set.
    const core::ComPtr<ColumnSet> topSet = document.getColumnSetOfRow(topRow), noteSet = document.getColumnSetOfRow(row);
    // The top of the next row serves as the lower edge of the note's row. A box top at 120 with
    // that edge at 150 gives dy = -30, a box starting above the edge; dx works the same way with
    // the next column's left.
    const int64_t dy = int64_t{rowTop(layouter, topRow)} + topOffset - rowTop(layouter, held(int64_t{row} + 1));
    const int64_t dx = int64_t{columnLeft(layouter, topSet.get(), leftColumn)} + leftOffset -
                       columnLeft(layouter, noteSet.get(), held(int64_t{column} + 1));
    int32_t top = 0, bottom = 0, left = 0, right = 0;
    // The bottom row only holds the box's lower edge, so the whole rows counted end one before it.
    // The max keeps the range from running backwards when both edges lie in one row.
    layouter.rowRangeExtent(topRow, std::max(topRow, bottomRow - 1), &top, &bottom);
    // With both edges in one row no whole row counts: bottom + 1 - top becomes 0 and the height is
    // the difference of the offsets. Offsets of 3 and 33 pixels, 9 and 99 units, give 90.
    if (bottomRow <= topRow) bottom = top - 1;
    layouter.columnRangeExtent(topSet.get(), leftColumn, std::max(leftColumn, rightColumn - 1), &left, &right);
    if (rightColumn <= leftColumn) right = left - 1;
    // The extents include their last unit, hence the + 1. Rows from 100 to 159 are 60 units high;
    // with a top offset of 6 and a bottom offset of 30 the box is 60 + 30 - 6 = 84 high.
    const int64_t height = int64_t{bottom} + 1 - top + bottomOffset - topOffset;
    const int64_t width = int64_t{right} + 1 - left + rightOffset - leftOffset;
    return CellArea{{1, 1, held(dx), held(dy)}, {0, 0, held(width), held(height)}};
}

core::Color colorOf(uint32_t rgb) noexcept
{
    // Each cast keeps the low eight bits of its shift: 0xFF8000 becomes 255, 128, 0.
    return core::Color(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

// The fill, outline and alignment of the box laid over the drawing's format.
CellFormat boxFormat(ITabraDocument& document, RecordDocument& records, DrawingItem& item, const NoteShape& shape)
{
    // Starting from the drawing's present format keeps what the shape does not state, such as the
    // font and text colour set when the note was made.
    const CellFormat* current = records.getFormat(item.getContent().getFormatIndex());
    CellFormat format = current ? *current : CellFormat();
    format.setProperty(kPropHorizontalAlignment, shape.horizontalAlignment);
    format.setProperty(kPropVerticalAlignment, shape.verticalAlignment);
    // A colour that could not be read leaves the present one. The property holds the index that
    // addColor returns, not the RGB value.
    if (shape.fill) format.setProperty(kPropBackColor, static_cast<uint32_t>(document.addColor(colorOf(*shape.fill))));
    if (shape.stroke) format.setProperty(kPropBorderColor, static_cast<uint32_t>(document.addColor(colorOf(*shape.stroke))));
    // Set for each shape, so one without a stroke element or weight gets the NoteShape defaults, a
    // solid line of 1 point.
    excel::setDrawingOutline(format, document,
                             core::Y4Line(shape.lineType, shape.lineWidth, core::kDrawingLineStyleClass));
    return format;
}

void applyShape(const WorkbookContext& workbook, ITabraLayouter* layouter, const NoteShape& shape, int32_t rowOffset)
{
    // The negative tests come first so that the casts to unsigned compare true values. The limits
    // also hold the row down before rowOffset is added to it.
    if (!shape.isNote || shape.row < 0 || shape.column < 0 || static_cast<uint32_t>(shape.row) >= kMaxSheetRows ||
        static_cast<uint32_t>(shape.column) >= kMaxSheetColumns)
        return;
    ITabraDocument& document = *workbook.document;
    const int32_t row = rowOffset + shape.row;
    // One cell object has to answer in two roles: as the note, which takes the anchor and format,
    // and as the drawing item, whose content gives the present format.
    const core::ComPtr<IUnknown> object = document.getCellObject(row, shape.column);
    const core::ComPtr<INoteObject> note = core::query<INoteObject>(object.get());
    const core::ComPtr<DrawingItem> item = DrawingItem::from(object.get());
    RecordDocument* records = dynamic_cast<RecordDocument*>(&document);
    if (!note || !item || !records) return;
    // Without a layouter or a complete anchor the note keeps its place but still takes the format
    // below.
    if (layouter && shape.anchor) note->setAnchor(boxArea(document, *layouter, row, shape.column, *shape.anchor, rowOffset));
    records->applyNoteFormat(*note, boxFormat(document, *records, *item, shape));
}

}  // namespace

// Case does not matter. "left", an empty word and an unknown one all give 0, which is also the
// value of a shape without the element.
uint32_t vmlHorizontalAlignment(std::u16string_view word)
{
    const std::u16string key = lowered(word);
    if (key == u"right") return 2;
    if (key == u"justify") return 4;
    if (key == u"general" || key == u"distributed") return 5;
    if (key == u"center") return 6;
    return 0;
}

uint32_t vmlVerticalAlignment(std::u16string_view word)
{
    const std::u16string key = lowered(word);
    if (key == u"bottom") return 8;
    if (key == u"center") return 24;
    return 0;
}

// The result is in points: "2px" gives 1.5 and "25.4mm" gives 72. The last two characters must be
// a known unit, so a bare "100" is read as "1" with the unit "00" and gives none.
std::optional<double> parseVmlLength(std::u16string_view text)
{
    const std::u16string value = trimmed(text);
    // Guards the subtractions of 2 below, which would wrap on a shorter text.
    if (value.size() < 2) return std::nullopt;
    const std::optional<double> number = numberOf(std::u16string_view(value).substr(0, value.size() - 2));
    if (!number) return std::nullopt;
    const std::u16string unit = lowered(std::u16string_view(value).substr(value.size() - 2));
    if (unit == u"pt") return *number;
    if (unit == u"px") return *number * 0.75;
    if (unit == u"pc") return *number * 12;
    if (unit == u"in") return *number * 72;
    if (unit == u"mm") return *number / 25.4 * 72;
    if (unit == u"cm") return *number / 25.4 * 72 * 10;
    return std::nullopt;
}

// A leading "#rrggbb" wins; otherwise the number in brackets is looked up in the workbook's
// indexed colours, so "infoBackground [80]" asks for entry 80. A colour name alone gives none.
std::optional<uint32_t> parseVmlColor(std::u16string_view text, const excel::WorkbookColors& colors)
{
    if (const std::optional<uint32_t> rgb = hexColor(trimmed(text))) return rgb;
    const size_t open = text.find(u'['), close = text.find(u']');
    // With the closing bracket after the opening one, the length taken below cannot wrap.
    if (open == std::u16string_view::npos || close == std::u16string_view::npos || close < open) return std::nullopt;
    const std::optional<int32_t> index = wholeNumberOf(text.substr(open + 1, close - open - 1));
    if (!index || *index < 0 || *index >= static_cast<int32_t>(excel::kIndexedColorCount)) return std::nullopt;
    return colors.rgbOf(excel::StyleColor{excel::StyleColor::Kind::Indexed, static_cast<uint32_t>(*index)});
}

std::optional<std::array<int32_t, 8>> parseVmlAnchor(std::u16string_view text)
{
    std::array<int32_t, 8> fields{};
    size_t at = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t comma = text.find(u',', at);
        // A comma must follow each of the first seven fields and none may follow the eighth, so a
        // text with fewer or more than eight fields is refused as a whole.
        if ((comma == std::u16string_view::npos) != (i + 1 == fields.size())) return std::nullopt;
        const std::optional<int32_t> field = wholeNumberOf(text.substr(at, comma == std::u16string_view::npos ? text.npos : comma - at));
        if (!field) return std::nullopt;
        fields[i] = *field;
        // After the eighth field comma is npos and this wraps to 0, which is harmless because the
        // loop ends there.
        at = comma + 1;
    }
    return fields;
}

// Turns the HTML break "<br>", which would leave an element open in XML, into "<br/>". The letters
// keep their case, so "<BR>" becomes "<BR/>" and still matches itself; "<br/>" does not fit the
// pattern and passes unchanged.
std::vector<uint8_t> closedBreaks(std::vector<uint8_t> bytes)
{
    std::vector<uint8_t> out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(bytes[i]);
        if (bytes[i] == '<' && i + 3 < bytes.size() && (bytes[i + 1] | 0x20) == 'b' && (bytes[i + 2] | 0x20) == 'r' && bytes[i + 3] == '>') {
            out.insert(out.end(), {bytes[i + 1], bytes[i + 2], '/'});
            // Skips the two letters just copied; the loop's own step then lands on ">", which the
            // next round copies after the inserted slash.
            i += 2;
        }
    }
    return out;
}

void importVmlCommentBoxes(const WorkbookContext& workbook, std::u16string_view sheetPart, std::u16string_view vmlDrawingId, int32_t rowOffset)
{
    if (!workbook.package || !workbook.document) return;
    const XlsxPackage& package = *workbook.package;
    const std::vector<ooxml::Relationship> relationships = relationshipsOf(package, sheetPart);
    // The type is searched only when the sheet gives no id. An id that leads to no part ends the
    // import of boxes rather than falling back to the type.
    const std::optional<std::u16string> name = vmlDrawingId.empty() ? sheetPartOfType(package, sheetPart, relationships, kVmlDrawingType)
                                                                     : sheetPartOfId(package, sheetPart, relationships, vmlDrawingId);
    if (!name) return;
    const core::ComPtr<core::IByteStream> stream = package.openPart(*name);
    if (!stream) return;
    // The part is read whole, up to kMaxPartSize, because its bytes must be changed before the
    // reader parses them.
    excel::XmlPartReader part(closedBreaks(core::read_all(*stream, kMaxPartSize)));
    // Declared outside the loop because colors may refer to it for as long as shapes are read.
    const excel::WorkbookColors fallback;
    const excel::WorkbookColors& colors = workbook.styles ? workbook.styles->colors() : fallback;
    core::ComPtr<ITabraLayouter> layouter;
    bool measured = false;
    while (part.next()) {
        if (!part.isStart(u"shape")) continue;
        const NoteShape shape = readShape(part, colors);
        // The layouter is made at the first note shape, so a drawing without notes costs none. The
        // flag, not the pointer, records the attempt, so a null result is not tried again for each
        // shape.
        if (shape.isNote && !measured) {
            layouter = measuringLayouter(*workbook.document);
            measured = true;
        }
        applyShape(workbook, layouter.get(), shape, rowOffset);
    }
}

}  // namespace tabra::xlsx
