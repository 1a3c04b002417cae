#include "export/docx/DocxShapes.h"

#include <algorithm>
#include <string>

#include "core/String.h"
#include "export/docx/DocxCellPictures.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxTextBoxes.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"

namespace tabra {

namespace {

constexpr uint32_t kNoLine = 0;
constexpr int32_t kPointsPerInch = 72;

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

// A shape's rectangle in points from the origin (device units of the layouter).
struct ShapeBox {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

class ShapeWriter {
public:
    ShapeWriter(DocxSection& section, DocxCellPictures& pictures) : section_(section), pictures_(pictures) {}

    void write(DrawingItem& drawing, core::Point origin, bool topLevel)
    {
        const uint32_t type = drawing.getDrawingType();
        if (!hasShapeWriter(type)) return;
        DocxXmlPart& body = section_.body;
        if (topLevel) {
            body.start(u"w:r");
            body.start(u"w:pict");
        }
        CellAnchorPair anchor = anchorsOf(drawing.getAnchor());
        const CellAnchorPair given = anchor;
        getDrawingRectOrdered(section_.layouter, anchor);
        const core::Rect rect = section_.layouter.anchorRectToViewRect(anchor, false);
        const ShapeBox box = boxOf(rect, origin);
        const CellFormat* format = section_.document.getFormat(drawing.getContent().getFormatIndex());
        const CellFormat empty;
        const CellFormat& shapeFormat = format ? *format : empty;
        if (type == kLineDrawing) writeLine(drawing, given, origin, shapeFormat);
        else if (type == kEllipseDrawing) writeClosedShape(u"v:oval", drawing, box, shapeFormat);
        else if (type == kGroupDrawing) writeGroup(drawing, box, origin);
        else writeClosedShape(u"v:rect", drawing, box, shapeFormat);
        if (topLevel) {
            body.end();
            body.end();
        }
    }

private:
    int64_t points(int64_t device, int32_t resolution, bool horizontal) const
    {
        const double scaled = horizontal ? device * static_cast<double>(section_.record.tableScale) : static_cast<double>(device);
        return static_cast<int64_t>(scaled * kPointsPerInch / std::max(1, resolution));
    }
    ShapeBox boxOf(const core::Rect& rect, core::Point origin) const
    {
        const int32_t x = section_.metrics.horizontalResolution;
        const int32_t y = section_.metrics.verticalResolution;
        return {points(rect.left - origin.x, x, true), points(rect.top - origin.y, y, false),
                points(std::max(1, rect.right - rect.left), x, true), points(std::max(1, rect.bottom - rect.top), y, false)};
    }
    std::u16string style(const ShapeBox& box, uint64_t zOrder) const
    {
        return core::string_printf("position:absolute;margin-left:%lldpt;margin-top:%lldpt;width:%lldpt;height:%lldpt;z-index:%lld",
                                   static_cast<long long>(box.left), static_cast<long long>(box.top),
                                   static_cast<long long>(box.width), static_cast<long long>(box.height),
                                   static_cast<long long>(zOrder));
    }
    // strokecolor and either stroked="false" or the dash style of the format's line.
    void writeStroke(const CellFormat& format)
    {
        DocxXmlPart& body = section_.body;
        body.attribute(u"strokecolor", u"#" + formatColorHex(section_.document, format, kPropBorderColor).value_or(u"000000"));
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

    void writeClosedShape(const char16_t* element, DrawingItem& drawing, const ShapeBox& box, const CellFormat& format)
    {
        DocxXmlPart& body = section_.body;
        const uint32_t type = drawing.getDrawingType();
        std::u16string image;
        if (type == kPictureDrawing) image = pictures_.mediaName(section_, drawing.getPictureId());
        body.start(element);
        body.attribute(u"style", style(box, drawing.getZOrder()));
        writeStroke(format);
        if (const auto back = formatColorHex(section_.document, format, kPropBackColor)) {
            body.attribute(u"fillcolor", u"#" + *back);
        } else {
            body.attribute(u"filled", u"false");
        }
        writeDash(format);
        if (!image.empty()) {
            body.start(u"v:imagedata");
            body.attribute(u"r:id", image);
            body.attribute(u"o:title", u"");
            body.end();
        }
        if (type == kTextDrawing) writeTextBox(drawing, format);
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

    void writeLine(DrawingItem& drawing, const CellAnchorPair& anchor, core::Point origin, const CellFormat& format)
    {
        const core::Point from = section_.layouter.anchorToViewPoint(anchor.first, false);
        const core::Point to = section_.layouter.anchorToViewPoint(anchor.second, false);
        const int32_t x = section_.metrics.horizontalResolution;
        const int32_t y = section_.metrics.verticalResolution;
        const auto point = [&](core::Point p) {
            return core::string_printf("%lldpt,%lldpt", static_cast<long long>(points(p.x - origin.x, x, true)),
                                       static_cast<long long>(points(p.y - origin.y, y, false)));
        };
        DocxXmlPart& body = section_.body;
        body.start(u"v:line");
        body.attribute(u"style", core::string_printf("position:absolute;z-index:%lld", static_cast<long long>(drawing.getZOrder())));
        body.attribute(u"from", point(from));
        body.attribute(u"to", point(to));
        writeStroke(format);
        writeDash(format);
        body.end();
    }

    // The members are placed in the group's own coordinates, which are the points of the frame
    // the group is placed in.
    void writeGroup(DrawingItem& drawing, const ShapeBox& box, core::Point origin)
    {
        DocxXmlPart& body = section_.body;
        body.start(u"v:group");
        body.attribute(u"style", style(box, drawing.getZOrder()));
        body.attribute(u"coordorigin", core::string_printf("%lld,%lld", static_cast<long long>(box.left), static_cast<long long>(box.top)));
        body.attribute(u"coordsize", core::string_printf("%lld,%lld", static_cast<long long>(std::max<int64_t>(1, box.width)),
                                                         static_cast<long long>(std::max<int64_t>(1, box.height))));
        for (const auto& member : drawing.getChildren())
            if (member) write(*member, origin, false);
        body.end();
    }

    DocxSection& section_;
    DocxCellPictures& pictures_;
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

void DocxShapes::writeCellShapes(DocxSection& section, const core::Rect& area, DocxCellPictures& pictures)
{
    if (byCell_.empty()) return;
    core::Rect cell;
    section.layouter.cellRectInView(area.top, area.left, cell);
    const core::Point origin{cell.left, cell.top};
    ShapeWriter writer(section, pictures);
    for (int32_t row = area.top; row <= area.bottom; ++row)
        for (int32_t column = area.left; column <= area.right; ++column) {
            const auto found = byCell_.find({row, column});
            if (found == byCell_.end()) continue;
            for (const core::ComPtr<DrawingItem>& drawing : found->second) writer.write(*drawing, origin, true);
        }
}

}  // namespace tabra
