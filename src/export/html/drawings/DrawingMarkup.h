#pragma once
// The drawings of a sheet on a page of the CSS and HTML 5 writers: positioned layers (page and
// web-client layouts) holding an IMG of the drawing, or a chart's SVG inline; the IMG of one
// drawing (also the table layout's drawing cells); the drawing's SVG document; and the image
// maps of the web-client form, which tell the client which drawing or chart part was hit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "core/Value.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/ImageFiles.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/CellArea.h"
#include "model/interface/IHtmlExporter.h"
#include "model/services/IValueReferences.h"

namespace tabra {
struct IDrawingPainter;
struct ITabraDocument;
struct ITabraLayouter;
}  // namespace tabra

namespace tabra::html {

// What the drawing markup needs of the writer that calls it. The pointers are the writer's; the
// tables of the web-client form may be null in the other layouts.
struct DrawingMarkupContext {
    ITabraDocument* document = nullptr;
    ITabraLayouter* layouter = nullptr;
    IDrawingPainter* painter = nullptr;
    int32_t mode = kTableLayout;
    bool rightToLeft = false;
    bool keepSvgPictures = true;
    // The layouter's resolutions (dots per inch) and effective zoom (percent).
    int32_t horizontalResolution = 96;
    int32_t verticalResolution = 96;
    int32_t effectiveZoomPercent = 100;
    // Where rendered and stored pictures go (numbered files, memory images or URLs).
    ImageFiles* images = nullptr;
    PictureFileMap* pictureFiles = nullptr;
    ImageFileCounters* counters = nullptr;
    // Web-client form: the host's chart hot areas, the charts kept as SVG for the host, the
    // drawings that get image maps (in writing order) and the values the maps' links index.
    const HtmlChartHotAreas* chartHotAreas = nullptr;
    HtmlChartSvgs* chartSvgs = nullptr;
    std::vector<uint32_t>* imageMapIds = nullptr;
    std::vector<core::Value>* detailValues = nullptr;
};

// Where the output area lands on the page: view position of its origin, page position it starts
// at, the cells a page shows (none: all) and how far the drawings move left on such a page.
struct DrawingLayerPlacement {
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t pageX = 0;
    int32_t pageY = 0;
    std::optional<core::Rect> clipCells;
    int32_t horizontalShift = 0;
};

// A positioned DIV per drawing (those whose anchor cells meet the clip), then in the web-client
// form the image maps of the drawings written so far.
void writeDrawings(DrawingMarkupContext& context, const std::vector<core::ComPtr<DrawingItem>>& drawings,
                   const DrawingLayerPlacement& placement, std::u16string& out);

// The IMG of one drawing in rect (view pixels): a chart as SVG (kept for the host in the
// web-client form, which then writes nothing; else under the host's URL for it), or a picture
// rendered by the drawing renderer.
// marginHint moves the picture inside its cell in the table layout.
void writeDrawingImage(DrawingMarkupContext& context, DrawingItem& drawing, const core::Rect& rect,
                       const CellArea& anchor, core::Point marginHint, std::u16string& out);

// "<IMG SRC = \"...\"" of the picture and its attributes.
void writeDrawingPicture(DrawingMarkupContext& context, const core::Y4Picture& picture, DrawingItem& drawing,
                         const core::Rect& rect, const CellArea& anchor, core::Point margin, bool withMargin,
                         std::u16string& out);

// The drawing as an SVG document (no XML declaration, display block); bounds receives the view
// rectangle it covers.
std::u16string renderDrawingSvg(DrawingMarkupContext& context, DrawingItem& drawing, core::Rect& bounds);

// The MAP elements of the image-map ids: chart hot areas, else the drawing's (a group's members,
// last first) AREA tags.
void writeImageMaps(DrawingMarkupContext& context, const std::vector<core::ComPtr<DrawingItem>>& drawings,
                    std::u16string& out);

// The shape and coordinates of an AREA ("poly\" coords=\"..." or "rect\" coords=\"..."), relative
// to r's top-left corner: a line as a band 8 pixels wide, an ellipse as a polygon.
std::u16string areaShape(uint32_t kind, const core::Rect& r, core::Point p1, core::Point p2);

// The link part of an AREA: " nohref" without a value, else the href and "r=" with the reference
// the host's extension object gives the value, or "d=" with the value's index in the detail
// values, to which it is then added.
std::u16string areaLink(const core::Value& value, IValueReferences* references,
                        std::vector<core::Value>& detailValues);

}  // namespace tabra::html
