#pragma once
// The overlays of the web-client form above its cells: cell comments (a box with the comment's
// text and a leader line, as inline SVG, to the top-right corner of the commented cell, both
// hidden unless comments are shown) and the page-break markers (blue SVG lines between columns
// and rows, solid or dashed).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IHtmlExporter.h"

namespace tabra {
class ColumnSet;
struct ITabraDocument;
struct ITabraLayouter;
}  // namespace tabra

namespace tabra::html {

struct CommentMarkupContext {
    ITabraDocument* document = nullptr;
    ITabraLayouter* layouter = nullptr;
    bool rightToLeft = false;
    bool showComments = false;
    // The layouter's resolutions (dots per inch) and effective zoom (percent).
    int32_t horizontalResolution = 96;
    int32_t verticalResolution = 96;
    int32_t effectiveZoomPercent = 100;
    // The style class of a comment's box (the comment classes of the writer's style pass); none
    // for a comment that sets no look of its own.
    std::function<std::optional<std::u16string>(const DrawingItem&)> commentClass;
};

// Where the data area lands on the page: the view position of its origin and the page x it
// starts at. A view point (x, y) lands at (x + pageX - originX, y - originY).
struct OverlayPlacement {
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t pageX = 0;
};

struct CommentMarkup {
    std::u16string leaderLine;
    std::u16string box;
};

// The comment's box in view pixels: beside the top-right corner of its cell by the anchor's first
// offsets, as large as its second offsets or, auto-sized, as its text.
core::Rect commentBoxRect(CommentMarkupContext& context, DrawingItem& comment);
CommentMarkup buildComment(CommentMarkupContext& context, DrawingItem& comment, const OverlayPlacement& placement);
// Every leader line, then every box, so that each box lies above every line.
void writeComments(CommentMarkupContext& context, const std::vector<core::ComPtr<DrawingItem>>& comments,
                   const OverlayPlacement& placement, std::u16string& out);

// One break marker at (x, y) across the rectangle's width (horizontal) or down its height.
std::u16string buildMarkerLine(bool rightToLeft, int32_t x, int32_t y, bool horizontal, bool solid,
                               const core::Rect& rect);
// A marker per column break (each column once, none before column 1) up to lastColumn, in the
// column set of row; solid for the first and the last break.
void buildVerticalBreakLines(CommentMarkupContext& context, const std::vector<HtmlPageBreak>& breaks, int32_t row,
                             int32_t lastColumn, const OverlayPlacement& placement, int32_t yOffset,
                             const core::Rect& rect, std::vector<std::u16string>& out);
// A marker per row break up to lastRow that lands below the top of the page.
void buildHorizontalBreakLines(CommentMarkupContext& context, const std::vector<HtmlPageBreak>& breaks,
                               int32_t lastRow, int32_t x, const OverlayPlacement& placement, int32_t yOffset,
                               const core::Rect& rect, std::vector<std::u16string>& out);

}  // namespace tabra::html
