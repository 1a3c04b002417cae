#include "export/docx/DocxShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/String.h"
#include "export/docx/DocxCellCodes.h"
#include "export/docx/DocxCellPictures.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxTextBoxes.h"
#include "layout/render/FormatPatternTile.h"
#include "layout/render/IDrawingPainter.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr uint32_t kNoLine = 0;
constexpr int32_t kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;
// Anchor offsets are layout units of 1/288 inch.
constexpr double kLayoutUnitsPerInch = 288;
// The z-index of a picture drawing whose picture cannot be shown: behind the text.
constexpr int64_t kBehindTextZIndex = -251657728;
constexpr char16_t kWordVmlNamespace[] = u"urn:schemas-microsoft-com:office:word";
// Up to this platform compatibility version a rectangle takes its fill colour from the pattern
// colour and its pattern's second colour from the back colour, and leaves absent colours to the
// reader.
constexpr int32_t kLastVersionWithLegacyRectColours = 80302;

bool usesLegacyRectColours()
{
    const int32_t version = getCompatibilityVersion();
    return version > 0 && version <= kLastVersionWithLegacyRectColours;
}

std::u16string dashStyle(uint32_t lineType)
{
    switch (lineType) {
    case 2: return u"dash";
    case 3: return u"dot";
    case 4: return u"dashdot";
    case 5: return u"shortdashdot";
    case 6: return u"shortdashdotdot";
    default: return u"solid";
    }
}

// Drawings whose content is painted into a picture that fills their rectangle.
bool isPaintedKind(uint32_t type)
{
    return type == kObjectDrawing || type == kControlDrawing || type == kEmbeddedObjectDrawing;
}

bool isRectangleKind(uint32_t type)
{
    switch (type) {
    case kRectangleDrawing:
    case kTextDrawing:
    case kObjectDrawing:
    case kPictureDrawing:
    case kControlDrawing:
    case kEmbeddedObjectDrawing: return true;
    default: return false;
    }
}

bool hasShapeWriter(uint32_t type)
{
    return type == kLineDrawing || type == kEllipseDrawing || type == kGroupDrawing || isRectangleKind(type);
}

// A shape's rectangle from the origin in a unit of length ("pt" or "mm").
struct ShapeBox {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
    const char* unit = "pt";
};

// The drawing painter of the section, made on first use for the section's document and layouter.
IDrawingPainter* drawingPainter(DocxSection& section)
{
    WordSectionRecord& record = section.record;
    if (!record.drawingPainter) {
        const core::ComPtr<IUnknown> renderer = createDrawingRenderer();
        const core::ComPtr<IDrawingRenderer> target = core::query<IDrawingRenderer>(renderer.get());
        if (!target) return nullptr;
        target->setTarget(&section.document, &section.metrics, section.layouter.getMeasureContext(), &section.layouter);
        record.drawingPainter = core::query<IDrawingPainter>(renderer.get());
    }
    return record.drawingPainter.get();
}

class ShapeWriter {
public:
    ShapeWriter(DocxSection& section, DocxCellPictures& pictures, std::map<FormatPatternTile, std::u16string>& patternTiles)
        : section_(section), pictures_(pictures), patternTiles_(patternTiles)
    {
    }

    // A drawing of its own (group null) by its anchor, or a member of a group drawn over the
    // group's rectangle by its place in the group.
    void write(DrawingItem& drawing, core::Point origin, const core::Rect* group)
    {
        const uint32_t type = drawing.getDrawingType();
        if (!hasShapeWriter(type)) return;
        const bool topLevel = group == nullptr;
        DocxXmlPart& body = section_.body;
        if (topLevel) {
            body.start(u"w:r");
            body.start(u"w:pict");
        }
        CellAnchorPair anchor = anchorsOf(drawing.getAnchor());
        const CellAnchorPair given = anchor;
        getDrawingRectOrdered(section_.layouter, anchor);
        // A member's place keeps the direction it is drawn in, as a line's ends do.
        const core::Rect drawn = topLevel ? section_.layouter.anchorRectToViewRect(anchor, false) : groupMemberRect(*group, drawing);
        const core::Rect rect = core::normalized(drawn);
        const ShapeBox box = boxOf(rect, origin);
        const CellFormat* format = section_.document.getFormat(drawing.getContent().getFormatIndex());
        const CellFormat empty;
        const CellFormat& shapeFormat = format ? *format : empty;
        if (type == kLineDrawing && topLevel) writeLine(drawing, lineInMillimetres(given, origin), shapeFormat);
        else if (type == kLineDrawing)
            writeLine(drawing, lineInPoints({drawn.left, drawn.top}, {drawn.right, drawn.bottom}, origin), shapeFormat);
        else if (type == kEllipseDrawing) writeClosedShape(u"v:oval", drawing, anchor, box, shapeFormat, false);
        else if (type == kGroupDrawing) writeGroup(drawing, box, rect, origin);
        else if (topLevel) writeClosedShape(u"v:rect", drawing, anchor, rectInMillimetres(anchor, origin), shapeFormat, true);
        else writeClosedShape(u"v:rect", drawing, anchor, box, shapeFormat, false);
        if (topLevel) {
            body.end();
            body.end();
        }
    }

private:
    int64_t points(int64_t device, int32_t resolution, bool horizontal) const
    {
        const double scaled =
            horizontal ? static_cast<double>(device) * section_.record.tableScale : static_cast<double>(device);
        return static_cast<int64_t>(scaled * kPointsPerInch / std::max(1, resolution));
    }
    // Device units of the layouter at its zoom in whole millimetres; horizontal ones scaled as
    // the table is.
    int64_t millimetres(int64_t device, bool horizontal) const
    {
        const double scaled = horizontal ? std::trunc(static_cast<double>(device) * section_.record.tableScale)
                                         : static_cast<double>(device);
        const int32_t resolution = horizontal ? section_.metrics.horizontalResolution : section_.metrics.verticalResolution;
        const double dotsAtZoom = static_cast<double>(std::max(1, resolution)) * std::max(1, section_.metrics.zoom);
        return static_cast<int64_t>(scaled * kMillimetresPerInch * 100 / dotsAtZoom);
    }
    // An anchor's offset inside its cell (layout units, nudged by the given amount) in whole
    // millimetres.
    int64_t offsetMillimetres(int32_t offset, int32_t nudge, bool horizontal) const
    {
        const double units = horizontal ? std::trunc((offset + nudge) * static_cast<double>(section_.record.tableScale))
                                        : static_cast<double>(offset + nudge);
        return static_cast<int64_t>(units * kMillimetresPerInch / kLayoutUnitsPerInch);
    }
    // How far the anchor's cell lies right of and below the origin, in whole millimetres: nothing
    // for a shape in the cell whose paragraph holds it.
    std::pair<int64_t, int64_t> cellDistance(const CellAnchor& anchor, core::Point origin) const
    {
        core::Rect cell;
        section_.layouter.cellRectInView(anchor.row, anchor.column, cell);
        return {millimetres(cell.left - origin.x, true), millimetres(cell.top - origin.y, false)};
    }
    ShapeBox boxOf(const core::Rect& rect, core::Point origin) const
    {
        const int32_t x = section_.metrics.horizontalResolution;
        const int32_t y = section_.metrics.verticalResolution;
        return {points(rect.left - origin.x, x, true), points(rect.top - origin.y, y, false),
                points(std::max(1, rect.right - rect.left), x, true), points(std::max(1, rect.bottom - rect.top), y, false)};
    }
    // A rectangle in millimetres: placed by its anchor's offsets inside its first cell (and that
    // cell's distance from the origin), sized by its rectangle in the layout less the line.
    ShapeBox rectInMillimetres(const CellAnchorPair& anchor, core::Point origin) const
    {
        const core::Rect rect = section_.layouter.anchorRectToViewRect(anchor, false);
        const auto [cellLeft, cellTop] = cellDistance(anchor.first, origin);
        ShapeBox box;
        box.unit = "mm";
        box.left = cellLeft + offsetMillimetres(anchor.first.dx, 1, true);
        box.top = cellTop + offsetMillimetres(anchor.first.dy, -1, false);
        box.width = std::max<int64_t>(0, millimetres(std::abs(rect.right - rect.left) - 2, true));
        box.height = millimetres(std::abs(rect.bottom - rect.top) - 2, false);
        if (box.height < 0) {
            box.top += box.height;
            box.height = -box.height;
        }
        return box;
    }
    std::u16string style(const ShapeBox& box, int64_t zIndex) const
    {
        return core::string_printf("position:absolute;margin-left:%lld%s;margin-top:%lld%s;width:%lld%s;height:%lld%s;z-index:%lld",
                                   static_cast<long long>(box.left), box.unit, static_cast<long long>(box.top), box.unit,
                                   static_cast<long long>(box.width), box.unit, static_cast<long long>(box.height), box.unit,
                                   static_cast<long long>(zIndex));
    }
    // A rectangle of its own is placed against the margins, which Word takes as the cell's edges
    // for a shape inside a table cell.
    std::u16string marginAreaStyle(const ShapeBox& box, int64_t zIndex, const CellFormat& format) const
    {
        std::u16string text = style(box, zIndex) +
                              u";mso-position-horizontal-relative:left-margin-area;mso-position-vertical-relative:top-margin-area";
        uint32_t alignment = 0;
        if (format.getProperty(kPropVerticalAlignment, alignment)) {
            if (alignment == kAlignTop) text += u";v-text-anchor:top";
            else if (alignment == kAlignBottom) text += u";v-text-anchor:bottom";
            else if (alignment == kAlignMiddle) text += u";v-text-anchor:middle";
        }
        return text;
    }
    // The z-index of a rectangle of its own: 0, a picture drawing's z-order when its picture shows.
    int64_t rectZIndex(DrawingItem& drawing, bool pictureShows) const
    {
        if (drawing.getDrawingType() != kPictureDrawing || !section_.document.getPicture(drawing.getPictureId())) return 0;
        return pictureShows ? static_cast<int64_t>(drawing.getZOrder()) : kBehindTextZIndex;
    }
    // strokecolor and, for the format's line of no type, stroked="false".
    void writeStroke(const CellFormat& format)
    {
        section_.body.attribute(u"strokecolor", u"#" + formatColorHex(section_.document, format, kPropBorderColor).value_or(u"000000"));
        writeNoStroke(format);
    }
    void writeNoStroke(const CellFormat& format)
    {
        DocxXmlPart& body = section_.body;
        uint32_t line = 0;
        if (!format.getProperty(kPropLeftBorder, line)) return;
        const core::Y4Line resolved = section_.document.getLine(static_cast<int32_t>(line));
        if (resolved.type == kNoLine) body.attribute(u"stroked", u"false");
    }
    void writeDash(const CellFormat& format)
    {
        uint32_t line = 0;
        if (!format.getProperty(kPropLeftBorder, line)) return;
        const core::Y4Line resolved = section_.document.getLine(static_cast<int32_t>(line));
        if (resolved.type != kNoLine) section_.body.empty(u"v:stroke", u"dashstyle", dashStyle(resolved.type));
    }

    // The media name of the tile of the format's fill pattern, made once per pattern and colours;
    // empty for no pattern, a pattern Word shades as clear, or a tile the painter does not draw.
    std::u16string patternTile(const CellFormat& format)
    {
        const std::optional<FormatPatternTile> tile = formatPatternTile(format);
        if (!tile || docxShadingPattern(tile->pattern) == u"clear") return {};
        return storedTile(*tile);
    }
    // The older form tiles every pattern the format names, clear and 0 included.
    std::u16string legacyPatternTile(const CellFormat& format)
    {
        FormatPatternTile tile;
        if (!format.getProperty(kPropPattern, tile.pattern)) return {};
        uint32_t index = 0;
        if (format.getProperty(kPropPatternColor, index)) tile.patternColor = index;
        if (format.getProperty(kPropBackColor, index)) tile.backColor = index;
        return storedTile(tile);
    }
    std::u16string storedTile(const FormatPatternTile& tile)
    {
        if (const auto known = patternTiles_.find(tile); known != patternTiles_.end()) return known->second;
        IDrawingPainter* painter = drawingPainter(section_);
        std::vector<uint8_t> png = painter ? renderFormatPatternTile(*painter, section_.document, tile) : std::vector<uint8_t>();
        std::u16string name = png.empty() ? std::u16string() : pictures_.storeMedia(section_, std::move(png));
        patternTiles_.emplace(tile, name);
        return name;
    }
    // The media name of the drawing painted into a picture of its rectangle; empty for a drawing
    // without area or a painter that gives no picture.
    std::u16string paintedPicture(DrawingItem& drawing, const CellAnchorPair& anchor)
    {
        const core::Rect rect = section_.layouter.anchorRectToViewRect(anchor, false);
        IDrawingPainter* painter = drawingPainter(section_);
        if (!painter || rect.right == rect.left || rect.bottom == rect.top) return {};
        core::Y4Picture picture;
        painter->renderDrawingToPicture(picture, drawing, rect, true, rect, nullptr, 0);
        if (!picture.hasBytes() || picture.bytes().empty()) return {};
        return pictures_.storeMedia(section_, picture.bytes());
    }
    // The format's pattern colour, else the default pattern colour.
    std::u16string patternColor(const CellFormat& format) const
    {
        std::optional<std::u16string> hex = formatColorHex(section_.document, format, kPropPatternColor);
        if (!hex) hex = resolvedColorHex(section_.document, core::Color(core::CompositeID(core::kStyleColorText)));
        return u"#" + hex.value_or(u"000000");
    }
    // A "v:fill" with the picture: the pattern tile repeated with its second colour, or a
    // painted drawing stretched over the shape.
    void writePictureFill(const std::u16string& name, const char16_t* type, const std::optional<std::u16string>& color2)
    {
        if (name.empty()) return;
        DocxXmlPart& body = section_.body;
        body.start(u"v:fill");
        body.attribute(u"r:id", name);
        body.attribute(u"type", type);
        if (color2) body.attribute(u"color2", *color2);
        body.end();
    }
    // The colours of the older form of a rectangle: each only when the format has it.
    void writeLegacyRectColours(const CellFormat& format, const std::u16string& tile)
    {
        DocxXmlPart& body = section_.body;
        const auto hex = [&](int property) -> std::optional<std::u16string> {
            const std::optional<std::u16string> value = formatColorHex(section_.document, format, property);
            return value ? std::optional<std::u16string>(u"#" + *value) : std::nullopt;
        };
        if (const auto fill = hex(kPropPatternColor)) body.attribute(u"fillcolor", *fill);
        if (const auto stroke = hex(kPropBorderColor)) body.attribute(u"strokecolor", *stroke);
        writeNoStroke(format);
        writeDash(format);
        writePictureFill(tile, u"tile", hex(kPropBackColor));
    }

    // A rectangle or an oval over the ordered anchor, placed by the box: against the margins
    // (marginArea) or in the frame that holds it.
    void writeClosedShape(const char16_t* element, DrawingItem& drawing, const CellAnchorPair& anchor, const ShapeBox& box,
                          const CellFormat& format, bool marginArea)
    {
        DocxXmlPart& body = section_.body;
        const uint32_t type = drawing.getDrawingType();
        std::u16string image;
        if (type == kPictureDrawing) image = pictures_.mediaName(section_, drawing.getPictureId());
        const std::u16string painted = isPaintedKind(type) ? paintedPicture(drawing, anchor) : std::u16string();
        const bool legacyColours = std::u16string_view(element) == u"v:rect" && usesLegacyRectColours();
        // A painted drawing shows its own fill.
        std::u16string tile;
        if (painted.empty()) tile = legacyColours ? legacyPatternTile(format) : patternTile(format);
        body.start(element);
        const int64_t zIndex = marginArea ? rectZIndex(drawing, !image.empty()) : static_cast<int64_t>(drawing.getZOrder());
        body.attribute(u"style", marginArea ? marginAreaStyle(box, zIndex, format) : style(box, zIndex));
        if (legacyColours) {
            writeLegacyRectColours(format, tile);
        } else {
            writeCurrentColours(format, tile, painted.empty());
        }
        writePictureFill(painted, u"frame", std::nullopt);
        if (!image.empty()) {
            body.start(u"v:imagedata");
            body.attribute(u"r:id", image);
            body.attribute(u"o:title", u"");
            body.end();
        }
        if (type == kTextDrawing) writeTextBox(drawing, format);
        if (marginArea) writeMarginWrap();
        body.end();
    }
    // Stroke and fill of the current form; a shape without back colour, pattern or painting is
    // not filled.
    void writeCurrentColours(const CellFormat& format, const std::u16string& tile, bool unpainted)
    {
        DocxXmlPart& body = section_.body;
        writeStroke(format);
        if (const auto back = formatColorHex(section_.document, format, kPropBackColor)) {
            body.attribute(u"fillcolor", u"#" + *back);
        } else if (tile.empty() && unpainted) {
            body.attribute(u"filled", u"false");
        }
        writeDash(format);
        writePictureFill(tile, u"tile", patternColor(format));
    }
    void writeMarginWrap()
    {
        DocxXmlPart& body = section_.body;
        body.start(u"w10:wrap");
        body.attribute(u"xmlns:w10", kWordVmlNamespace);
        body.attribute(u"anchorx", u"margin");
        body.attribute(u"anchory", u"margin");
        body.end();
    }

    // A text box always holds a paragraph, empty or not.
    void writeTextBox(DrawingItem& drawing, const CellFormat& format)
    {
        DocxXmlPart& body = section_.body;
        body.start(u"v:textbox");
        body.start(u"w:txbxContent");
        std::u16string text;
        if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&section_.document)) {
            const ContentRecord& content = drawing.getContent();
            if (content.hasProperty(ContentRecord::kText)) texts->getText(text, content);
        }
        writeTextBoxParagraph(section_, text, format);
        body.end();
        body.end();
    }

    // A line's ends as VML "from" and "to" values: in points from the origin inside a group,
    // whose coordinates are points.
    std::pair<std::u16string, std::u16string> lineInPoints(core::Point from, core::Point to, core::Point origin) const
    {
        const int32_t x = section_.metrics.horizontalResolution;
        const int32_t y = section_.metrics.verticalResolution;
        const auto point = [&](core::Point p) {
            return core::string_printf("%lldpt,%lldpt", static_cast<long long>(points(p.x - origin.x, x, true)),
                                       static_cast<long long>(points(p.y - origin.y, y, false)));
        };
        return {point(from), point(to)};
    }
    // A line of its own in millimetres: each end by its offsets inside its cell and that cell's
    // distance from the origin, the ends kept as they are so that the line keeps its direction.
    std::pair<std::u16string, std::u16string> lineInMillimetres(const CellAnchorPair& anchor, core::Point origin) const
    {
        const auto point = [&](const CellAnchor& end) {
            const auto [cellLeft, cellTop] = cellDistance(end, origin);
            return core::string_printf("%lldmm,%lldmm", static_cast<long long>(cellLeft + offsetMillimetres(end.dx, -1, true)),
                                       static_cast<long long>(cellTop + offsetMillimetres(end.dy, -1, false)));
        };
        return {point(anchor.first), point(anchor.second)};
    }
    void writeLine(DrawingItem& drawing, const std::pair<std::u16string, std::u16string>& ends, const CellFormat& format)
    {
        DocxXmlPart& body = section_.body;
        body.start(u"v:line");
        body.attribute(u"style", core::string_printf("position:absolute;z-index:%lld", static_cast<long long>(drawing.getZOrder())));
        body.attribute(u"from", ends.first);
        body.attribute(u"to", ends.second);
        writeStroke(format);
        writeDash(format);
        body.end();
    }

    // The members are placed in the group's own coordinates, which are the points of the frame
    // the group is placed in: each over the group's rectangle by its share of it.
    void writeGroup(DrawingItem& drawing, const ShapeBox& box, const core::Rect& rect, core::Point origin)
    {
        DocxXmlPart& body = section_.body;
        body.start(u"v:group");
        body.attribute(u"style", style(box, static_cast<int64_t>(drawing.getZOrder())));
        body.attribute(u"coordorigin", core::string_printf("%lld,%lld", static_cast<long long>(box.left), static_cast<long long>(box.top)));
        body.attribute(u"coordsize", core::string_printf("%lld,%lld", static_cast<long long>(std::max<int64_t>(1, box.width)),
                                                         static_cast<long long>(std::max<int64_t>(1, box.height))));
        for (const auto& member : drawing.getChildren())
            if (member) write(*member, origin, &rect);
        body.end();
    }

    DocxSection& section_;
    DocxCellPictures& pictures_;
    std::map<FormatPatternTile, std::u16string>& patternTiles_;
};

}  // namespace

DocxShapes::DocxShapes(DocxSection& section)
{
    for (const core::ComPtr<DrawingItem>& drawing : section.document.getDrawings()) {
        if (!drawing) continue;
        CellAnchorPair anchor = anchorsOf(drawing->getAnchor());
        getDrawingRectOrdered(section.layouter, anchor);
        byCell_[{anchor.first.row, anchor.first.column}].push_back(drawing);
        if (hasShapeWriter(drawing->getDrawingType())) rowsReached_ = std::max(rowsReached_, anchor.first.row + 1);
    }
}

void DocxShapes::writeCellShapes(DocxSection& section, const core::Rect& area, DocxCellPictures& pictures, bool endsRow)
{
    if (byCell_.empty()) return;
    core::Rect cell;
    section.layouter.cellRectInView(area.top, area.left, cell);
    const core::Point origin{cell.left, cell.top};
    ShapeWriter writer(section, pictures, patternTiles_);
    for (int32_t row = area.top; row <= area.bottom; ++row)
        for (int32_t column = area.left; column <= area.right; ++column) {
            const auto found = byCell_.find({row, column});
            if (found == byCell_.end()) continue;
            for (const core::ComPtr<DrawingItem>& drawing : found->second) writer.write(*drawing, origin, nullptr);
        }
    if (!endsRow) return;
    // A table has no cell right of a row's last column: a drawing that begins there is placed in
    // the last cell, at its place inside the cell it begins in.
    core::Rect last;
    section.layouter.cellRectInView(area.top, area.right, last);
    for (int32_t row = area.top; row <= area.bottom; ++row)
        for (auto it = byCell_.upper_bound({row, area.right}); it != byCell_.end() && it->first.first == row; ++it) {
            section.layouter.cellRectInView(row, it->first.second, cell);
            const core::Point shifted{origin.x + (cell.left - last.left), origin.y};
            for (const core::ComPtr<DrawingItem>& drawing : it->second) writer.write(*drawing, shifted, nullptr);
        }
}

}  // namespace tabra
