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

namespace tabra {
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

// The frames of every named rectangle of cells, moved by the origin (view pixels).
std::vector<std::u16string> cellAreaIndicators(const CssContext& context, ITabraDocument& document,
                                               ITabraLayouter& layouter, core::Point origin);

}  // namespace tabra::html
