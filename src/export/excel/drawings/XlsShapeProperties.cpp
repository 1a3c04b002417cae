/*
 * Turns a drawing and its format into the bytes and properties of one shape. buildShapeProperties
 * picks the types by kind and then runs a chain of setters: the comment setter calls the text
 * setter, the text and picture setters call the line and fill setter, and that one starts with
 * buildShapeAnchor. Later steps set some values again, so the order of the chain decides the
 * outcome. Anchors come from getDrawingExportAnchor, go from document cells to grid cells in
 * gridShapeAnchor and are written as fractions of a column or row. The records must arrive with
 * their bodies sized, as bytes are stored in place.
 */
#include "export/excel/drawings/XlsShapeProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Environment.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/drawings/XlsDrawingPictures.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/grid/SheetGridCellTexts.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"

namespace tabra {
namespace {

constexpr uint16_t kCommonFlags = 0x6011;
constexpr uint32_t kFspHaveAnchorAndType = 0x00000A00;
constexpr size_t kCommonTypeOffset = 0;
constexpr size_t kCommonFlagsOffset = 4;

// EMU per unit of a document line width.
constexpr uint32_t kEmuPerLineWidth = 9525;
// The two values differ in the bit 0x8 alone, which is set when the line is drawn.
constexpr uint32_t kLineOn = 0x0008000E;
constexpr uint32_t kLineOff = 0x00080006;
// Stored when the shape has no line; lineDashing itself yields 0 to 4.
constexpr uint32_t kNoLineDashing = 5;
constexpr uint32_t kFlatEndCap = 2;
constexpr uint32_t kAllSides = 15;
// Preset for a format that names no sides. Its low four bits are all set (255 & 15 = 15), so such
// a drawing counts as fully outlined.
constexpr uint32_t kAbsentSides = 255;
// A format must name this value to get no fill; a missing pattern still fills the shape.
constexpr uint32_t kNoPattern = 255;
// The platform style colour of a window's background.
constexpr int32_t kWindowBackStyleColor = -10;

// Document line kinds.
enum : uint32_t { kNoLine = 0, kSolidLine = 1, kDashedLine = 2, kDottedLine = 3, kDashDotLine = 4, kDashDotDotLine = 5 };
// Picture size modes.
enum : uint32_t { kModeOriginal = 0, kModeStretched = 1, kModeFitted = 2, kModeTiled = 3, kModeShrunk = 4, kModeFontHeight = 7 };

// TXO options: horizontal alignment in bits 1-3, vertical in bits 4-6.
constexpr size_t kTxoOptionsOffset = 0;
constexpr size_t kTxoRotationOffset = 2;
enum : uint16_t { kTxoLeft = 1, kTxoCentre = 2, kTxoRight = 3, kTxoJustify = 4 };
enum : uint16_t { kTxoTop = 1, kTxoMiddle = 2, kTxoBottom = 3 };
enum : uint16_t { kTxoUpright = 0, kTxoCounterClockwise = 2, kTxoClockwise = 3 };

// Text margins in EMU.
constexpr uint32_t kTextMarginX = 36000;
// A millimetre is 36000 EMU, so text keeps 1 mm at the sides and 0.5 mm above and below.
constexpr uint32_t kTextMarginY = 18000;

// The result can be null, so users either go through property(), which accepts null, or test it
// first.
const CellFormat* formatOf(const XlsShapeSheet& sheet, const DrawingItem& drawing)
{
    return sheet.document.getFormat(drawing.getContent().getFormatIndex());
}

// A null format counts as one without the property and leaves out as it was. Callers preset out
// with their default and may ignore the result, as is done for the sides of an outline.
bool property(const CellFormat* format, int number, uint32_t& out)
{
    return format && format->getProperty(number, out);
}

// 0x00BBGGRR of a colour resolved against the document's style design; fallback when it names none.
uint32_t colorRefOf(ITabraDocument& document, const core::Color& color, uint32_t fallback)
{
    // Resolving changes the colour in place, hence the copy. Without a platform environment a
    // style colour stays unresolved and ends in the fallback below.
    core::Color resolved = color;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (!resolved.isRgb() || resolved.rgb() == core::Color::kUnsetRgb) return fallback;
    return resolved.rgb() & 0x00FFFFFF;
}

// The property holds an index into the document's colours, not a colour. The fallback serves both
// a missing property and a colour that does not resolve to RGB.
uint32_t colorPropertyOf(const XlsShapeSheet& sheet, const CellFormat* format, int number, uint32_t fallback)
{
    uint32_t index = 0;
    if (!property(format, number, index)) return fallback;
    return colorRefOf(sheet.document, sheet.document.getColor(static_cast<int32_t>(index)), fallback);
}

// Replaces the whole flags word, so all flags of a shape have to be passed in one call. A body too
// short for the field is left alone.
void setFlags(OfficeArtBytesRecord& fsp, uint32_t flags)
{
    if (fsp.body.size() >= kFspFlagsOffset + 4) storeU32(fsp.body.data() + kFspFlagsOffset, flags);
}

// A grid column or row in a 16-bit anchor field: a shape past the last one the field can name
// stays on that one instead of wrapping to a column or row near the start.
uint16_t anchorIndex(int32_t g) { return static_cast<uint16_t>(std::clamp(g, 0, 0xFFFF)); }

// Q(a, b): a / b truncated, 0 for a width or height of 0 or less.
uint16_t fraction(int64_t a, int64_t b)
{
    // The test also guards the division: a column or row of no size has no inside, and its offset
    // becomes 0.
    return static_cast<uint16_t>(b > 0 ? a / b : 0);
}

// Horizontal anchor offsets are document units on the device's vertical scale; the grid
// measures columns in eighths of a character.
int32_t offsetToDevice(const ZoomScale& metrics, int32_t offset)
{
    // 28800 is 288 units per inch times a scale of 100. At a resolution of 96 and a scale of 100,
    // an offset of 288 becomes 288 × 9600 / 28800 = 96 pixels.
    return core::MulDiv(offset, metrics.horizontalResolution * metrics.effectiveScale, 28800);
}

// The way back from offsetToDevice, though not exact for small values: at 96 and 100 an offset of
// 1 is a third of a pixel, becomes 0 and returns as 0.
int32_t deviceToOffset(const ZoomScale& metrics, int32_t pixels)
{
    return core::MulDiv(pixels, 28800, metrics.horizontalResolution * metrics.effectiveScale);
}

// One anchor corner from document cells to grid cells.
CellAnchor toGridCorner(const XlsShapeSheet& sheet, const ZoomScale& metrics, const CellAnchor& corner)
{
    // The horizontal offset goes from anchor units to pixels to the grid's column units, is split
    // into a grid column and a rest, and the rest takes the same way back. The vertical offset
    // needs no such conversion: gridRowOf takes dy and returns its rest in the same units as the
    // grid's row lines.
    const int32_t x = UnitScale::fromDevice(metrics, offsetToDevice(metrics, corner.dx));
    int32_t inColumn = 0;
    const int32_t column = sheet.grid.gridColumnOf(corner.row, corner.column, x, inColumn);
    int32_t inRow = 0;
    const int32_t row = sheet.grid.gridRowOf(corner.row, corner.dy, inRow);
    return {column, row, deviceToOffset(metrics, UnitScale::toDevice(metrics, inColumn)), inRow};
}

// The width of grid column g in anchor offset units.
int32_t gridColumnWidth(const XlsShapeSheet& sheet, const ZoomScale& metrics, int32_t g)
{
    // Uses the same conversion as the rest in toGridCorner, so that an offset divided by this
    // width gives a true share of the column.
    const int32_t units = sheet.grid.gridLineX(g + 1) - sheet.grid.gridLineX(g);
    return deviceToOffset(metrics, UnitScale::toDevice(metrics, units));
}

// The box of a comment beside its cell: the second corner names the cell, the first corner's
// offsets place the box right of the cell's top-right corner, the second's give its size.
void placeComment(const XlsShapeSheet& sheet, CellAnchorPair& anchor)
{
    const ZoomScale* metrics = sheet.cellLayouter.getMetrics();
    // Without metrics the anchor stays as stored, with its second corner still naming the cell.
    if (!metrics) return;
    // All four offsets are read before the corners are overwritten below, since the second
    // corner's offsets are the box's size and its row and column name the cell.
    const int32_t dx1 = offsetToDevice(*metrics, anchor.first.dx);
    const int32_t dx2 = offsetToDevice(*metrics, anchor.second.dx);
    const int32_t dy1 = UnitScale::mulDiv28800(*metrics, anchor.first.dy);
    const int32_t dy2 = UnitScale::mulDiv28800(*metrics, anchor.second.dy);
    core::Rect area;
    // The cell can belong to a larger area, so the box hangs on the area's top right cell, not on
    // the cell named by the anchor.
    sheet.document.getCellArea(area, anchor.second.row, anchor.second.column);
    const core::Rect cell = sheet.cellLayouter.getCellRectInView(area.top, area.right);
    const int32_t left = cell.right + dx1;
    const int32_t top = cell.top + dy1;
    anchor.first = sheet.cellLayouter.viewPointToAnchor({left, top});
    anchor.second = sheet.cellLayouter.viewPointToAnchor({left + dx2, top + dy2});
    // A box that would start above the first row is mirrored to below the sheet's top edge. With
    // dy = -5 both corners move down by 10: the box starts at 5 and keeps its height.
    if (anchor.first.row == 0 && anchor.first.dy < 0) {
        const int32_t move = 2 * std::abs(anchor.first.dy);
        anchor.first.dy += move;
        anchor.second.dy += move;
    }
}

}  // namespace

GridShapeAnchor gridShapeAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing)
{
    CellAnchorPair anchor = getDrawingExportAnchor(sheet, drawing);
    bool flipH = false;
    bool flipV = false;
    const uint32_t kind = drawing.getDrawingType();
    const ZoomScale* metrics = sheet.rowLayouter.getMetrics();
    if (kind == kRectangleDrawing) {
        // Offsets decide only when both corners lie in the same column; otherwise the columns
        // alone tell whether the rectangle runs from right to left.
        const bool reversed = anchor.first.column > anchor.second.column ||
                              (anchor.first.column == anchor.second.column && anchor.first.dx > anchor.second.dx);
        const ZoomScale* cellMetrics = sheet.cellLayouter.getMetrics();
        if (reversed && cellMetrics) {
            const double width = static_cast<double>(sheet.document.getColumnWidthOfRow(anchor.first.row, anchor.first.column)) *
                                 cellMetrics->charWidth;
            // Caps the offset of the right-hand corner at the column's width, rounded to the
            // nearest whole number: a width of 59.5 gives a cap of 60. This has to happen before
            // the corners are ordered, while the first corner is still the right-hand one.
            anchor.first.dx = std::min(anchor.first.dx, static_cast<int32_t>(std::floor(width + 0.5)));
        }
    }
    if (kind == kCommentDrawing) {
        // Has to come before the step to grid cells, because it works with document cells and
        // gives the corners their usual meaning.
        placeComment(sheet, anchor);
    } else {
        if (kind == kLineDrawing) {
            // The flips are read from the unordered corners. Once getDrawingRectOrdered has run,
            // the direction in which the line was drawn is lost.
            const core::Rect rect = sheet.rowLayouter.anchorRectToViewRect(anchor, false);
            flipH = rect.left > rect.right;
            flipV = rect.top > rect.bottom;
        }
        getDrawingRectOrdered(sheet.rowLayouter, anchor);
    }
    // Without metrics the corners keep document rows and columns; buildShapeAnchor then writes
    // horizontal offsets of 0.
    if (metrics) {
        anchor.first = toGridCorner(sheet, *metrics, anchor.first);
        anchor.second = toGridCorner(sheet, *metrics, anchor.second);
    }
    return {anchor, flipH, flipV};
}

void buildShapeAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    // A first value for every kind; the comment setter clears it again afterwards.
    storeU16(records.common.body.data() + kCommonFlagsOffset, kCommonFlags);
    const GridShapeAnchor placed = gridShapeAnchor(sheet, drawing);
    const CellAnchorPair& anchor = placed.anchor;
    const bool flipH = placed.flipH;
    const bool flipV = placed.flipV;
    const ZoomScale* metrics = sheet.rowLayouter.getMetrics();
    uint8_t* body = records.anchor.body.data();
    // Each corner is measured against its own column and row, as the two can differ in size. A
    // width of 0 makes fraction() return 0.
    const int32_t widthLeft = metrics ? gridColumnWidth(sheet, *metrics, anchor.first.column) : 0;
    const int32_t widthRight = metrics ? gridColumnWidth(sheet, *metrics, anchor.second.column) : 0;
    const int32_t heightTop = sheet.grid.gridLineY(anchor.first.row + 1) - sheet.grid.gridLineY(anchor.first.row);
    const int32_t heightBottom = sheet.grid.gridLineY(anchor.second.row + 1) - sheet.grid.gridLineY(anchor.second.row);
    // The first two bytes of the body are not touched here and stay as handed in.
    storeU16(body + 2, anchorIndex(anchor.first.column));
    // Columns are divided into 1024 parts and rows into 256. An offset of 25 in a column of 100
    // gives 25 × 1024 / 100 = 256, a quarter; a dy of 10 in a row of 40 gives 64. The products are
    // formed in 64 bits so that large offsets cannot overflow.
    storeU16(body + 4, fraction(int64_t{anchor.first.dx} * 1024, widthLeft));
    storeU16(body + 6, anchorIndex(anchor.first.row));
    storeU16(body + 8, fraction(int64_t{anchor.first.dy} * 256, heightTop));
    storeU16(body + 10, anchorIndex(anchor.second.column));
    storeU16(body + 12, fraction(int64_t{anchor.second.dx} * 1024, widthRight));
    storeU16(body + 14, anchorIndex(anchor.second.row));
    storeU16(body + 16, fraction(int64_t{anchor.second.dy} * 256, heightBottom));
    setFlags(records.fsp, kFspHaveAnchorAndType | (flipV ? shape::kFlipVerticalFlag : 0) | (flipH ? shape::kFlipHorizontalFlag : 0));
}

namespace {

// Solid lines and unknown kinds give 0. So does kNoLine, but its caller then replaces the value
// with kNoLineDashing.
uint32_t lineDashing(uint32_t kind)
{
    switch (kind) {
    case kDashedLine: return 1;
    case kDottedLine: return 2;
    case kDashDotLine: return 3;
    case kDashDotDotLine: return 4;
    default: return 0;
    }
}

void setShapeLineAndFill(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    // Fills the anchor, the flags and the common record first; the rest of this method touches the
    // property table alone.
    buildShapeAnchor(sheet, drawing, records);
    const CellFormat* format = formatOf(sheet, drawing);
    uint32_t lineColor = shape::kForegroundColor;
    uint32_t fillColor = shape::kForegroundColor;
    uint32_t dashing = 0;
    uint32_t lineWidth = kEmuPerLineWidth;
    uint32_t lineFlags = kLineOn;

    const uint32_t kind = drawing.getDrawingType();
    uint32_t sides = kAbsentSides;
    // This property is read as a set of side bits, while kPropLeftBorder below is an index into
    // the document's lines. A value of 7 lacks one side: 7 & 15 = 7, so a rectangle or text box
    // gets no outline of its own.
    property(format, kPropRightBorder, sides);
    // A partly outlined rectangle or text box has its sides written as separate lines.
    const bool outline = (kind != kRectangleDrawing && kind != kTextDrawing) || (sides & kAllSides) == kAllSides;
    lineColor = colorPropertyOf(sheet, format, kPropBorderColor, lineColor);
    bool hasLine = outline;
    uint32_t lineIndex = 0;
    if (property(format, kPropLeftBorder, lineIndex)) {
        const core::Y4Line line = sheet.document.getLine(static_cast<int32_t>(lineIndex));
        // A line of width 2 becomes 2 × 9525 = 19050 EMU. Without a line property the preset of
        // one unit stays.
        lineWidth = line.width * kEmuPerLineWidth;
        dashing = lineDashing(line.type);
        if (line.type == kNoLine) hasLine = false;
    }
    // Comes after colour and line have been read, so that it overrides both. The width is still
    // written as read.
    if (!hasLine) {
        lineFlags = kLineOff;
        dashing = kNoLineDashing;
        lineColor = shape::kBackgroundColor;
    }

    uint32_t pattern = 0;
    const bool hasPattern = property(format, kPropPattern, pattern);
    uint32_t opacity = 0;
    // The pattern stays 0 when the format has none, which means a plain fill. An explicit
    // kNoPattern skips the block, leaving the opacity at 0 and the fill type unset at this point.
    if (!(hasPattern && pattern == kNoPattern)) {
        uint32_t back = 0;
        fillColor = property(format, kPropBackColor, back)
                        ? colorRefOf(sheet.document, sheet.document.getColor(static_cast<int32_t>(back)), fillColor)
                        : colorRefOf(sheet.document, core::Color(core::CompositeID(kWindowBackStyleColor, core::kUUIDNull, true)),
                                     fillColor);
        opacity = shape::kOpaque;
        const auto tile = sheet.pictureMaps.patternTiles.find(drawing.getId());
        // A pattern without a stored tile falls back to a solid fill in the background colour.
        if (pattern != 0 && tile != sheet.pictureMaps.patternTiles.end()) {
            records.fopt.setProperty(shape::kFillType, shape::kTextureFill);
            // Store entries count from 0 and blip numbers from 1, so entry 0 is written as 1.
            records.fopt.setProperty(shape::kFillBlip, tile->second + 1);
        } else {
            records.fopt.setProperty(shape::kFillType, shape::kSolidFill);
        }
    }
    records.fopt.setProperty(shape::kFillColor, fillColor);
    records.fopt.setProperty(shape::kFillOpacity, opacity);
    records.fopt.setProperty(shape::kLineColor, lineColor);
    records.fopt.setProperty(shape::kLineWidth, lineWidth);
    records.fopt.setProperty(shape::kLineDashing, dashing);
    records.fopt.setProperty(shape::kLineEndCapStyle, kFlatEndCap);
    records.fopt.setProperty(shape::kLineStyleBooleans, lineFlags);
    if (sheet.isCellTextBox(drawing)) {
        const int64_t orientation = format ? format->textOrientation() : 0;
        // The orientation is in tenths of a degree and the property in 16.16 fixed point with the
        // opposite sign: 900 becomes -90 × 65536 = -5898240, stored as its 32-bit two's
        // complement. Dividing first drops tenths, so 905 also gives -90 degrees.
        records.fopt.setProperty(shape::kRotation, static_cast<uint32_t>(-orientation / 10 * 65536));
    }
}

// n × a / b rounded half away from zero; b > 0.
int64_t scaled(int64_t n, int64_t a, int64_t b)
{
    // Half of b is added away from zero before the truncating division: 5 × 3 / 2 gives (15 + 1) /
    // 2 = 8, and -5 × 3 / 2 gives -8.
    const int64_t product = n * a;
    return (product + (product >= 0 ? b / 2 : -b / 2)) / b;
}

// Centres the picture by cropping both opposite sides alike, in 65536ths of its size. A picture
// 200 wide in a shape 100 wide loses 100 / 400 × 65536 = 16384, a quarter, at each side. A picture
// smaller than the shape gets negative crops, which leave a margin.
void setCrops(OfficeArtFoptRecord& fopt, double w, double h, double shapeWidth, double shapeHeight)
{
    const auto crop = [](double size, double shown) {
        // The step through int32_t matters for negative crops: converting a negative double
        // straight to an unsigned type is undefined. A size of 0 gives no crop instead of a
        // division by zero.
        return size > 0 ? static_cast<uint32_t>(static_cast<int32_t>(std::trunc((size - shown) / (2 * size) * 65536))) : 0u;
    };
    const uint32_t x = crop(w, shapeWidth);
    const uint32_t y = crop(h, shapeHeight);
    fopt.setProperty(shape::kCropFromLeft, x);
    fopt.setProperty(shape::kCropFromRight, x);
    fopt.setProperty(shape::kCropFromTop, y);
    fopt.setProperty(shape::kCropFromBottom, y);
}

void setPictureShapeProperties(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    setShapeLineAndFill(sheet, drawing, records);
    const CellFormat* format = formatOf(sheet, drawing);
    // Has to follow the line and fill step, which gives a shape without a background colour the
    // window's colour at full opacity. A picture without one gets a transparent background.
    if (!format || !format->hasProperty(kPropBackColor)) records.fopt.setProperty(shape::kFillOpacity, 0);
    records.fopt.setProperty(shape::kProtectionBooleans, 0x00800080);
    // Also replaces a texture fill that the line and fill step may have chosen for a pattern.
    records.fopt.setProperty(shape::kFillType, shape::kSolidFill);
    // A drawing whose picture is not in the store (an object without one) names no picture: the
    // first entry would be another drawing's.
    const auto entry = sheet.pictureMaps.pictures.find(drawing.getId());
    if (entry == sheet.pictureMaps.pictures.end()) return;
    records.fopt.setProperty(shape::kPictureBlip, 1 + entry->second);

    const uint32_t kind = drawing.getDrawingType();
    const bool object = kind != kPictureDrawing;
    const core::ComPtr<image::IPictureImage> picture =
        object ? getObjectPicture(sheet.document, drawing) : getDrawingPicture(sheet.document, drawing);
    // The blip is already named, so a picture that cannot be decoded here merely goes without
    // crops.
    if (!picture) return;
    const core::Size size = picture->size();
    const int64_t pw = size.cx;
    const int64_t ph = size.cy;

    CellAnchorPair anchor = getDrawingExportAnchor(sheet, drawing);
    // Columns and rows are ordered separately, each with its offset, so the first corner ends up
    // top left whichever way the drawing was drawn.
    if (anchor.second.column < anchor.first.column ||
        (anchor.second.column == anchor.first.column && anchor.second.dx < anchor.first.dx)) {
        std::swap(anchor.first.column, anchor.second.column);
        std::swap(anchor.first.dx, anchor.second.dx);
    }
    if (anchor.second.row < anchor.first.row || (anchor.second.row == anchor.first.row && anchor.second.dy < anchor.first.dy)) {
        std::swap(anchor.first.row, anchor.second.row);
        std::swap(anchor.first.dy, anchor.second.dy);
    }
    const core::Rect rect = sheet.rowLayouter.anchorRectToViewRect(anchor, false);
    const int64_t dw = std::abs(int64_t{rect.right} - rect.left);
    const int64_t dh = std::abs(int64_t{rect.bottom} - rect.top);

    uint32_t mode = getDrawingPictureSizeMode(drawing);
    // Shrinking matters when the picture exceeds the shape in at least one direction; a picture
    // that fits keeps its own size.
    if (mode == kModeShrunk) mode = (dw < pw || dh < ph) ? kModeFitted : kModeOriginal;
    if (mode == kModeStretched) return;
    // The picture's own size holds for objects in every mode but stretched, and for pictures in
    // modes without a branch below.
    int64_t w = pw;
    int64_t h = ph;
    if (!object && mode == kModeFitted) {
        // A picture without width or height has no proportions to fit by.
        if (pw <= 0 || ph <= 0) return;
        // Compares the proportions by cross-multiplying, without division. A 400 × 200 picture in
        // a 100 × 100 shape gives 20000 <= 40000, so the width limits: w = 100 and h = 100 × 200 /
        // 400 = 50. The vertical crops then become (50 - 100) / 100 × 65536 = -32768, a margin
        // above and below.
        if (dw * ph <= dh * pw) {
            w = dw;
            h = scaled(dw, ph, pw);
        } else {
            h = dh;
            w = scaled(dh, pw, ph);
        }
    } else if (!object && (mode == 5 || mode == 6 || mode == kModeTiled)) {
        // Legacy modes and tiled pictures show the whole picture.
        setCrops(records.fopt, 1, 1, 1, 1);
        return;
    }
    setCrops(records.fopt, static_cast<double>(w), static_cast<double>(h), static_cast<double>(dw), static_cast<double>(dh));
}

// Maps the document's alignment codes to those of the text record; a missing or unlisted code
// means left.
uint16_t horizontalTextAlignment(const CellFormat* format)
{
    uint32_t value = 0;
    if (!property(format, kPropHorizontalAlignment, value)) return kTxoLeft;
    switch (value) {
    case 2: return kTxoRight;
    case 4: return kTxoJustify;
    case 6: return kTxoCentre;
    default: return kTxoLeft;
    }
}

uint16_t verticalTextAlignment(const CellFormat* format)
{
    uint32_t value = 0;
    if (!property(format, kPropVerticalAlignment, value)) return kTxoTop;
    switch (value) {
    case 8: return kTxoBottom;
    case 24: return kTxoMiddle;
    default: return kTxoTop;
    }
}

uint16_t textRotation(const CellFormat* format)
{
    if (!format || !format->hasProperty(kPropTextOrientation)) return kTxoUpright;
    // Brings tenths of a degree into 0 to 359: -900 becomes -90, then 270, and so clockwise. The
    // text record is given just three directions here, so angles within 44 degrees of 90 or 270
    // take the quarter turn and all others, 180 included, stay upright.
    int32_t degrees = (format->textOrientation() / 10) % 360;
    if (degrees < 0) degrees += 360;
    if (degrees >= 46 && degrees <= 134) return kTxoCounterClockwise;
    if (degrees >= 226 && degrees <= 314) return kTxoClockwise;
    return kTxoUpright;
}

void setTextShapeProperties(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    setShapeLineAndFill(sheet, drawing, records);
    const CellFormat* format = formatOf(sheet, drawing);
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&sheet.document))
        texts->getLocalText(text, drawing.getContent().getLocalString());
    sheet.texts.prepareText(text);
    // Tested after prepareText, so the prepared text decides. With empty text the record's text
    // and font index stay as handed in.
    if (!text.empty()) {
        records.txo.setText(std::move(text));
        // Font index 0 serves a drawing without a format and a sheet that supplies no fontIndexOf,
        // as calling an empty std::function would throw.
        records.txo.fontIndex = format && sheet.fontIndexOf ? sheet.fontIndexOf(*format) : 0;
    }
    const bool cellTextBox = sheet.isCellTextBox(drawing);
    uint8_t* body = records.txo.body.data();
    // The mask 0x7E clears bits 1 to 6, both alignment fields, and keeps the other options. Centre
    // and middle then add 2 << 1 | 2 << 4 = 0x24.
    const uint16_t options = static_cast<uint16_t>(loadU16(body + kTxoOptionsOffset) & ~0x7Eu);
    storeU16(body + kTxoOptionsOffset, static_cast<uint16_t>(options | horizontalTextAlignment(format) << 1 |
                                                             verticalTextAlignment(format) << 4));
    // A cell text box is already turned as a whole by the shape's rotation property; turning its
    // text here too would apply the angle twice.
    storeU16(body + kTxoRotationOffset, cellTextBox ? uint16_t{kTxoUpright} : textRotation(format));

    uint32_t placement = 0;
    property(format, kPropTextPlacement, placement);
    records.fopt.setProperty(shape::kWrapText, placement == 1 || placement == 2 ? 2 : 0);
    records.fopt.setProperty(shape::kAnchorText, 1);
    records.fopt.setProperty(shape::kTextDirection, 2);
    records.fopt.setProperty(shape::kTextBooleans, 0x00040004);
    records.fopt.setProperty(shape::kGeoTextBooleans, 0x00080008);
    records.fopt.setProperty(shape::kTextLeft, cellTextBox ? 0 : kTextMarginX);
    records.fopt.setProperty(shape::kTextTop, cellTextBox ? 0 : kTextMarginY);
    records.fopt.setProperty(shape::kTextRight, cellTextBox ? 0 : kTextMarginX);
    records.fopt.setProperty(shape::kTextBottom, cellTextBox ? 0 : kTextMarginY);
}

void setCommentShapeProperties(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    // Must run first: the lines below replace the common flags and the text booleans that this
    // call sets.
    setTextShapeProperties(sheet, drawing, records);
    storeU16(records.common.body.data() + kCommonFlagsOffset, 0);
    records.fopt.setProperty(shape::kTextId, 0);
    records.fopt.setProperty(shape::kShadowOffset, 0);
    records.fopt.setProperty(shape::kFillStyleBooleans, 0x00100010);
    records.fopt.setProperty(shape::kGroupShapeBooleans, 0x000A0002);
    records.fopt.setProperty(shape::kTextBooleans, 0);
    records.fopt.setProperty(shape::kCommentTextBooleans, 0x00040004);
}

void setTypes(XlsShapeRecords& records, uint16_t shapeType, uint16_t objectType)
{
    // Rebuilds the record header with the shape type in its middle 12 bits, keeping the record
    // type in the upper 16 and the version in the lowest 4.
    records.fsp.id = officeArtHeaderWord(static_cast<uint16_t>(records.fsp.id >> 16), shapeType,
                                         static_cast<uint8_t>(records.fsp.id & 0x0F));
    storeU16(records.common.body.data() + kCommonTypeOffset, objectType);
}

}  // namespace

bool XlsShapeSheet::isCellTextBox(const DrawingItem& drawing) const
{
    // Asked before the set is built, so drawings of other kinds never cause the grid's boxes to be
    // gathered.
    if (drawing.getDrawingType() != kTextDrawing) return false;
    // The set is filled once and then reused, so the grid needs to have its text boxes before the
    // first question. Boxes are recognised by address, not by id: a copy of a box would not be
    // found.
    if (!cellTextBoxes) {
        cellTextBoxes.emplace();
        for (const core::ComPtr<DrawingItem>& box : grid.textBoxes()) cellTextBoxes->insert(box.get());
    }
    return cellTextBoxes->contains(&drawing);
}

CellAnchorPair getDrawingExportAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing)
{
    // Group members come first and are looked up by address, export anchors by drawing id. The
    // order matters for a member that has both, since its sheet anchor has to win.
    if (sheet.memberAnchors) {
        const auto entry = sheet.memberAnchors->find(&drawing);
        if (entry != sheet.memberAnchors->end()) return entry->second;
    }
    if (sheet.exportAnchors) {
        const auto entry = sheet.exportAnchors->find(drawing.getId());
        if (entry != sheet.exportAnchors->end()) return entry->second;
    }
    return anchorsOf(drawing.getAnchor());
}

bool shapeHasText(uint32_t drawingKind) noexcept
{
    return drawingKind == kTextDrawing || drawingKind == kCommentDrawing;
}

void buildShapeProperties(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records)
{
    switch (drawing.getDrawingType()) {
    case kLineDrawing:
        setTypes(records, shape::kLineShape, shape::kLineObject);
        setShapeLineAndFill(sheet, drawing, records);
        break;
    case kRectangleDrawing:
        setTypes(records, shape::kRectangleShape, shape::kRectangleObject);
        setShapeLineAndFill(sheet, drawing, records);
        break;
    case kTextDrawing:
        setTypes(records, shape::kRectangleShape, shape::kRectangleObject);
        setTextShapeProperties(sheet, drawing, records);
        break;
    case kObjectDrawing:
    case kEmbeddedObjectDrawing:
        setTypes(records, shape::kRectangleShape, shape::kRectangleObject);
        setPictureShapeProperties(sheet, drawing, records);
        break;
    case kPictureDrawing:
        setTypes(records, shape::kRectangleShape, shape::kRectangleObject);
        // A picture without a store entry is written as a plain rectangle with line and fill, so
        // it keeps a visible background. Objects without an entry go through the picture setter
        // instead and turn transparent unless they have a background colour.
        if (sheet.pictureMaps.pictures.contains(drawing.getId()))
            setPictureShapeProperties(sheet, drawing, records);
        else
            setShapeLineAndFill(sheet, drawing, records);
        break;
    case kCommentDrawing:
        setTypes(records, shape::kTextBoxShape, shape::kNoteObject);
        setCommentShapeProperties(sheet, drawing, records);
        break;
    case kEllipseDrawing: {
        setTypes(records, shape::kEllipseShape, shape::kOvalObject);
        setShapeLineAndFill(sheet, drawing, records);
        const CellFormat* format = formatOf(sheet, drawing);
        // Without a background colour an ellipse is made opaque even when its pattern is
        // kNoPattern, for which the line and fill step wrote 0. It therefore has to follow that
        // step.
        if (!format || !format->hasProperty(kPropBackColor)) records.fopt.setProperty(shape::kFillOpacity, shape::kOpaque);
        break;
    }
    default: break;
    }
}

}  // namespace tabra
