#pragma once
// The labels and frames the web-client form shows for named areas: a labelled band beside the
// headers for areas of whole rows or columns, a labelled frame over a named rectangle of cells.
// A name is shown as escaped text and identifies its element; in the id only ASCII letters,
// digits, "-" and "." are kept, every other UTF-16 unit becomes "_" and its four hexadecimal
// digits, so that a name can neither end the attribute nor share another name's id.
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "export/html/css/CssContext.h"
#include "export/html/page/LineSegments.h"

namespace tabra {
class ColumnSet;
struct ITabraDocument;
struct ITabraLayouter;
}

namespace tabra::html {

// The id text of a name.
std::u16string namedAreaId(std::u16string_view name);

// "<DIV class=\"tbr_nib\" ...>name</DIV>" over the rectangle (view pixels).
std::u16string areaLabelHtml(const CssContext& context, std::u16string_view name, const core::Rect& r);

// "<DIV class=\"tbr_nic\" ...>" with its inner frame and the name centred in it.
std::u16string areaFrameHtml(const CssContext& context, std::u16string_view name, const core::Rect& r);

// What the band of labels beside the rows (above the columns) needs of the layout.
struct NameBandGeometry {
    // The view rows or columns of the written area, first to last (both included).
    int32_t first = 0;
    int32_t last = -1;
    // Where the band starts: the grouping area's extent across it, one level's indent, and the
    // band's own extent (view pixels).
    int32_t groupingExtent = 0;
    int32_t levelIndent = 0;
    int32_t bandExtent = 0;
    // The view position of the written area's first row (column), and the page position of the
    // band (x for rows, y for columns) and of the rows (y) or columns (x).
    int32_t origin = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    // The visible width (rows) or height (columns) the brackets run across.
    int32_t visibleExtent = 0;
    // Added to a page position to give the position in the segment list.
    core::Point segmentOrigin{};
};

// A label per named area of whole rows beside the rows; the bracket lines above and below each
// area go into segments (device units of the list), each once. An area that goes on past the
// written rows gets a band ten pixels longer on that side and no bracket there.
std::vector<std::u16string> rowAreaIndicators(const CssContext& context, ITabraDocument& document,
                                              ITabraLayouter& layouter, const NameBandGeometry& geometry,
                                              HtmlLineSegmentList& segments);

// The same for the named areas of whole columns of the column set, above the columns.
std::vector<std::u16string> columnAreaIndicators(const CssContext& context, ITabraDocument& document,
                                                 ITabraLayouter& layouter, ColumnSet* set,
                                                 const NameBandGeometry& geometry, HtmlLineSegmentList& segments);

// The frames of every named rectangle of cells, moved by the origin (view pixels).
std::vector<std::u16string> cellAreaIndicators(const CssContext& context, ITabraDocument& document,
                                               ITabraLayouter& layouter, core::Point origin);

}  // namespace tabra::html
