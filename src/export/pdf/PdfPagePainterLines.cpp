// Cell fills, lines, polylines, ellipse drawings, frames and cell borders as path operators.
#include <algorithm>
#include <cmath>

#include "core/Environment.h"
#include "core/LineWidth.h"
#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfPagePainter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

// Line kinds of the platform's line record.
constexpr uint32_t kNoLine = 0;
constexpr uint32_t kDoubleLine = 3;
// The pattern property's value for "no fill".
constexpr uint32_t kNoFillPattern = 255;
// A plain fill's lower edge is lowered by this many points.
constexpr double kFillDrop = 0.375;
// One minus the circle constant: how far a Bezier control point sits from the box's corner.
constexpr double kEllipseControl = 0.44771525017;
// Above this compatibility version frames take their width in device units and sit inside.
constexpr int32_t kFrameInsideVersion = 80310;
// The inset of a shortened border, in document units.
constexpr int32_t kBorderInsetUnits = 6;
// Fallbacks for colours that resolve to no RGB value.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;

// Gives the operands of the d operator, an array of on and off lengths and a phase of 0: kind 5
// draws 3 units and skips 1. The lengths are fixed, so they do not grow with the line's width or
// the zoom. A double line has no case here and gets the solid array, as drawBorderLine makes it
// from two solid strokes.
const char* dashArray(int32_t kind) noexcept
{
    switch (kind) {
    case 2: return "[1] 0";
    case 4: return "[2 2] 0";
    case 5: return "[3 1] 0";
    case 6: return "[6 2] 0";
    default: return "[] 0";
    }
}

// Accepts 1 to 254: 0 is a plain fill and 255 no fill, so neither names a tile to look up.
bool isHatchIndex(uint32_t pattern) noexcept { return pattern >= 1 && pattern < kNoFillPattern; }

void appendComponents(std::string& out, uint32_t color)
{
    // The lowest byte is red and the third blue, so 0x0080FF is written as 1, about 0.502 and 0.
    pdf::appendNumbers(out, {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0});
}

}  // namespace

uint32_t PDFPagePainter::resolveColor(core::Color color, uint32_t fallback)
{
    // The colour is a by-value copy, so resolving it leaves the caller's colour alone. Without an
    // environment it stays as it came, and the fallback is taken unless it already is a set RGB
    // value.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, document_ ? document_->getStyleDesign().get() : nullptr,
                                       core::kInvalidY4StyleEntryId);
    return color.isRgb() && color.isSet() ? color.rgb() : fallback;
}

uint32_t PDFPagePainter::formatColor(const CellFormat& format, int property, bool defaultIsBackground)
{
    const uint32_t fallback = defaultIsBackground ? kWhite : kBlack;
    if (!document_) return fallback;
    uint32_t index = 0;
    // The property holds an index into the document's colours, not a colour. In black and white
    // the format's own choice is passed over, and the document's default back or pattern colour is
    // used as for a format without the property.
    if (!blackAndWhite_ && format.getProperty(property, index))
        return resolveColor(document_->getColor(static_cast<int32_t>(index)), fallback);
    core::Color standard;
    if (defaultIsBackground)
        document_->getDefaultBackColor(standard);
    else
        document_->getDefaultPatternColor(standard);
    return resolveColor(standard, fallback);
}

double PDFPagePainter::lineWidthOf(const core::Y4Line& line)
{
    // Gives points: a bounded width of 2 is 1.5 at zoom 100 and 0.75 at zoom 50. The factor 0.75
    // comes before the division, so the whole product is computed in floating point.
    return core::boundedLineWidth(line.width) * 0.75 * effectiveZoom() / 100;
}

// kind is a line type's word as signed bits: one to one, and the kinds without a dash draw solid.
void PDFPagePainter::setPen(double width, int32_t kind)
{
    // lineWidth_ and dashKind_ mirror what the content stream has in force, and an operator is
    // written just for a change. Code that writes w or d itself, or restores an earlier graphics
    // state around a setPen call, would leave them out of step with the stream.
    std::string& content = currentPage().content;
    if (width != lineWidth_) {
        pdf::appendNumber(content, width);
        content += " w ";
        lineWidth_ = width;
    }
    if (kind != dashKind_) {
        content += dashArray(kind);
        content += " d ";
        dashKind_ = kind;
    }
}

void PDFPagePainter::writeSegment(double x1, double y1, double x2, double y2)
{
    // Colour and pen have to be set before this call, since no such operator may stand between m
    // and S. The path is stroked at once and nothing stays open for the next caller.
    std::string& content = currentPage().content;
    pdf::appendNumbers(content, {x1, y1});
    content += " m ";
    pdf::appendNumbers(content, {x2, y2});
    content += " l S\n";
}

bool PDFPagePainter::hatchPatternReady(uint32_t index)
{
    if (!isHatchIndex(index) || givesUpApart()) return false;
    // A tile is made at its first use and kept under its index. A failure is not kept, so an index
    // without a usable picture is tried again the next time.
    return patterns_.count(index) != 0 || makeHatchPattern(index);
}

// Paints the given path with the tile in one colour. The caller must have had true from
// hatchPatternReady for the index, or patterns_.at throws, and the path must bring its own
// painting operator. The q and Q pair confines the colour space and colour, so the colour set
// before is in force again afterwards.
void PDFPagePainter::writePatternFill(uint32_t index, uint32_t color, const std::string& path)
{
    const ColorSpaceEntry& space = patternColorSpace();
    PDFPageResources& page = currentPage();
    // A pattern and a colour space can be named in the content only if the page's resources list
    // them, hence both are noted for this page.
    page.patternsUsed.insert(index);
    page.colorSpacesUsed.insert(kPatternColorSpaceId);
    std::string& content = page.content;
    content += "q\n/";
    content += pdf::escapeNameW(space.name);
    content += " cs\n";
    // The tile is uncoloured, so scn takes the colour components first and the pattern's name
    // last.
    appendComponents(content, color);
    content += " /";
    content += pdf::escapeNameW(patterns_.at(index).name);
    content += " scn\n";
    content += path;
    content += "Q\n";
}

void PDFPagePainter::fillRect(const core::Rect& rect, uint32_t patternColor, uint32_t backColor, uint32_t pattern)
{
    const PageRect r = pageRect(rect);
    const double w = std::fabs(r.x2 - r.x1);
    const double h = std::fabs(r.y1 - r.y2);
    // Settled before anything is written: an index whose tile cannot be made falls back to a plain
    // fill in the back colour.
    const bool patterned = pattern != 0 && hatchPatternReady(pattern);
    std::string& content = currentPage().content;
    setColor(backColor, true, content);
    setColor(backColor, false, content);
    if (!patterned) {
        // The height stays as it is, so the whole box moves down: with r.y2 = 100 and h = 20 it
        // covers 99.625 to 119.625. B also strokes the outline, which is why both colours were set
        // to the back colour.
        pdf::appendNumbers(content, {r.x1, r.y2 - kFillDrop, w, h});
        content += " re B\n";
        return;
    }
    std::string box;
    pdf::appendNumbers(box, {r.x1, r.y2, w, h});
    box += " re f\n";
    // The back colour goes down first, because the tile paints just its ink and lets the
    // background show between.
    content += box;
    writePatternFill(pattern, patternColor, box);
}

void PDFPagePainter::fillCellBackground(const CellFormat& format, const core::Rect& rect, bool skipPatternOnly)
{
    uint32_t pattern = 0;
    const bool hasPattern = format.getProperty(kPropPattern, pattern);
    if (skipPatternOnly && hasPattern && pattern == kNoFillPattern) return;
    // A format with neither a pattern nor a back colour paints nothing. With one of them, the
    // missing part comes from the document's defaults through formatColor.
    if (!hasPattern && !format.hasProperty(kPropBackColor)) return;
    const uint32_t patternColor = formatColor(format, kPropPatternColor, false);
    const uint32_t backColor = formatColor(format, kPropBackColor, true);
    // Without skipPatternOnly a "no fill" cell is still painted, as a plain box in the back
    // colour.
    if (pattern == kNoFillPattern) pattern = 0;
    fillRect(rect, patternColor, backColor, pattern);
}

void PDFPagePainter::drawLine(const core::Rect& rect, const core::Y4Line& line, uint32_t color)
{
    const double width = lineWidthOf(line);
    setColor(color, false, currentPage().content);
    setPen(width, static_cast<int32_t>(line.type));
    const PageRect r = pageRect(rect);
    // From the first corner to the opposite one, whatever the direction.
    writeSegment(pageX(rect.left), r.y1, pageX(rect.right), r.y2);
}

void PDFPagePainter::drawPolyline(const core::Point* points, uint32_t count)
{
    if (!points || count == 0) return;
    // The pen is one unit of 0.75 points at zoom 100. The stroke colour is not set here, so the
    // one in force applies.
    setPen(0.75 * effectiveZoom() / 100, kSolidDashKind);
    std::string& content = currentPage().content;
    for (uint32_t i = 0; i < count; ++i) {
        // Three points give one m and two l operators. The path is left open, so the last point is
        // not joined to the first.
        pdf::appendNumbers(content, {pageX(points[i].x), pageY(points[i].y)});
        content += i == 0 ? " m\n" : " l\n";
    }
    content += " S\n";
}

void PDFPagePainter::writeEllipsePath(const core::Rect& rect)
{
    const double left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    // Half axes in floating point, so an odd width keeps its half: 5 gives 2.5.
    const double a = (right - left) / 2, b = (bottom - top) / 2;
    const double ca = kEllipseControl * a, cb = kEllipseControl * b;
    std::string& content = currentPage().content;
    auto point = [&](double x, double y) { return std::pair{pageX(x), pageY(y)}; };
    auto curve = [&](std::pair<double, double> c1, std::pair<double, double> c2, std::pair<double, double> to) {
        pdf::appendNumbers(content, {c1.first, c1.second, c2.first, c2.second, to.first, to.second});
        content += " c\n";
    };
    const auto start = point(right, top + b);
    pdf::appendNumbers(content, {start.first, start.second});
    content += " m\n";
    // Four curves run from the middle of the right side over the top, left and bottom. In a box
    // 200 wide and 100 high at the origin, ca is 44.77 and cb 22.39, so the first goes from (200,
    // 50) by (200, 22.39) and (155.23, 0) to (100, 0). The caller adds the painting operator.
    curve(point(right, top + cb), point(right - ca, top), point(left + a, top));
    curve(point(left + ca, top), point(left, top + cb), point(left, top + b));
    curve(point(left, bottom - cb), point(left + ca, bottom), point(left + a, bottom));
    curve(point(right - ca, bottom), point(right, bottom - cb), start);
    content += " h ";
}

void PDFPagePainter::drawEllipse(const CellFormat& format, const core::Rect& rect, const core::Y4Line& line,
                                 uint32_t lineColor, uint32_t fillColor)
{
    const double width = lineWidthOf(line);
    std::string& content = currentPage().content;
    setColor(fillColor, true, content);
    // B strokes even when there is no line, so the outline then takes the fill colour and merges
    // with the fill.
    setColor(line.type != kNoLine ? lineColor : fillColor, false, content);
    setPen(width, static_cast<int32_t>(line.type));
    writeEllipsePath(rect);
    uint32_t pattern = 0;
    format.getProperty(kPropPattern, pattern);
    if (pattern == kNoFillPattern) {
        currentPage().content += "S\n";
        return;
    }
    currentPage().content += "B\n";
    if (pattern == 0 || !hatchPatternReady(pattern)) return;
    const uint32_t patternColor = formatColor(format, kPropPatternColor, false);
    // The path goes into the pattern fill as the painter writes it.
    std::string& pageContent = currentPage().content;
    // writeEllipsePath can only append to the page, so the path is written there, copied out and
    // cut off again. Nothing else may write to the page between these steps.
    const size_t pathStart = pageContent.size();
    writeEllipsePath(rect);
    std::string path = pageContent.substr(pathStart) + "B\n";
    pageContent.resize(pathStart);
    writePatternFill(pattern, patternColor, path);
}

void PDFPagePainter::drawFrame(const core::Y4Line& line, const core::Rect& rect, uint32_t sides, uint32_t color)
{
    const bool inside = getCompatibilityVersion() > kFrameInsideVersion;
    // MulDiv gives a whole number of device units: a bounded width of 1 at 600 units per inch and
    // zoom 100 is 240000 / 28800, so 8 units, which are then turned into points.
    const double w =
        inside ? core::MulDiv(core::boundedLineWidth(line.width) * 4, deviceResolutionX() * effectiveZoom(), 28800) /
                     pdf::kDeviceUnitsPerPoint
               : lineWidthOf(line);
    const double h = w / 2, q = h / 2;
    // Offsets for the bottom and right sides and the overrun at the right end. For w = 2 the
    // inside form puts the bottom stroke's centre 1 above the edge, so it fills 0 to 2 above it.
    // The other form has the centre at 0.5, reaching 0.5 below the edge, and runs 0.5 further
    // right.
    const double d = inside ? h : q, e = inside ? 0 : q;
    setColor(color, false, currentPage().content);
    setPen(w, static_cast<int32_t>(line.type));
    const PageRect r = pageRect(rect);
    if (sides & kFrameTop) writeSegment(r.x1, r.y1 - h, r.x2 + e, r.y1 - h);
    if (sides & kFrameBottom) writeSegment(r.x1, r.y2 + d, r.x2 + e, r.y2 + d);
    if (sides & kFrameLeft) writeSegment(r.x1 + h, r.y2, r.x1 + h, r.y1);
    if (sides & kFrameRight) writeSegment(r.x2 - d, r.y2, r.x2 - d, r.y1);
}

void PDFPagePainter::drawCellBorders(const CellFormat& format, const core::Rect& rect)
{
    static constexpr int kSides[] = {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder};
    if (!document_ || std::none_of(std::begin(kSides), std::end(kSides), [&](int p) { return format.hasProperty(p); }))
        return;
    // The same scaling as for a frame's width: 6 units at 1200 per inch and zoom 100 give 720000 /
    // 28800 = 25.
    const int32_t inset = core::MulDiv(kBorderInsetUnits, deviceResolutionX() * effectiveZoom(), 28800);
    // All edges move by one unit alike, so this cell's right border and the left border of a
    // neighbour starting at rect.right fall on the same coordinate.
    const core::Rect cell{rect.left - 1, rect.top - 1, rect.right - 1, rect.bottom - 1};
    const uint32_t color = formatColor(format, kPropBorderColor, false);
    for (int side : kSides) {
        uint32_t index = 0;
        if (!format.getProperty(side, index)) continue;
        const core::Y4Line line = document_->getLine(static_cast<int32_t>(index));
        core::Rect segment;
        switch (side) {
        case kPropLeftBorder: segment = {cell.left, cell.top, cell.left, cell.bottom}; break;
        case kPropTopBorder: segment = {cell.left, cell.top, cell.right, cell.top}; break;
        case kPropRightBorder: segment = {cell.right, cell.top, cell.right, cell.bottom}; break;
        default: segment = {cell.left, cell.bottom, cell.right, cell.bottom}; break;
        }
        const bool vertical = segment.left == segment.right;
        // The line's inset serves as a flag here; the distance is the one computed above, taken
        // off both ends.
        if (line.inset != 0) {
            if (vertical) {
                segment.top += inset;
                segment.bottom -= inset;
            } else {
                segment.left += inset;
                segment.right -= inset;
            }
        }
        // Drops a border the inset has used up, such as one 40 long with 25 off each end. It also
        // ensures that a horizontal segment has two different x values, which is how
        // drawBorderLine tells the directions apart.
        if (vertical ? segment.top >= segment.bottom : segment.left >= segment.right) continue;
        drawBorderLine(segment, line, color, side == kPropRightBorder || side == kPropBottomBorder);
    }
}

void PDFPagePainter::drawBorderLine(const core::Rect& segment, const core::Y4Line& line, uint32_t color, bool farSide)
{
    if (line.type == kNoLine) return;
    const double w = lineWidthOf(line), h = w / 2;
    setColor(color, false, currentPage().content);
    setPen(w, static_cast<int32_t>(line.type));
    double x1 = pageX(segment.left), y1 = pageY(segment.top);
    double x2 = pageX(segment.right), y2 = pageY(segment.bottom);
    // Towards the inside of the cell on the page: right, or left when the page is mirrored.
    const double inward = rightToLeft_ ? -1 : 1;
    const bool horizontal = segment.left != segment.right;
    if (horizontal) {
        // Shifts the centre by half the width so that the stroke starts at the edge: for w = 2 and
        // an edge at 100 it covers 98 to 100.
        y1 -= h;
        y2 -= h;
    } else {
        x1 += inward * h;
        x2 += inward * h;
        // Runs the vertical stroke down through the thickness of a bottom border of the same
        // width, which closes the corner. A shortened border keeps its gap.
        if (line.inset == 0) y2 -= w;
    }
    if (line.type != kDoubleLine) {
        writeSegment(x1, y2, x2, y1);
        return;
    }
    if (horizontal) {
        // The stroke inside the cell reaches w further at both ends.
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        // The strokes lie w above and below the centre, leaving a gap of w. On a bottom border
        // with w = 1 from 10 to 50 the upper one runs from 9 to 51 and the lower one from 10 to
        // 50.
        const double upperGrow = farSide ? w : 0, lowerGrow = farSide ? 0 : w;
        writeSegment(lo - upperGrow, y1 + w, hi + upperGrow, y1 + w);
        writeSegment(lo - lowerGrow, y1 - w, hi + lowerGrow, y1 - w);
        return;
    }
    // The stroke inside the cell reaches w further at both ends: the second one for a near side.
    const double first = x1 - inward * w, second = x1 + inward * w;
    // Both strokes grow by w and the inner one by another w. For a near side with w = 1 between 20
    // and 60, the first runs from 19 to 61 and the second from 18 to 62.
    const double firstGrow = farSide ? 2 * w : w, secondGrow = farSide ? w : 2 * w;
    writeSegment(first, y2 - firstGrow, first, y1 + firstGrow);
    writeSegment(second, y2 - secondGrow, second, y1 + secondGrow);
}

}  // namespace tabra
