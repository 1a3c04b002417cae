/*
 * Builds the markup that shows named areas on a page: labels in a band beside the rows or above
 * the columns, and frames over the cells. The row and column functions clip each area to the
 * written range, ask the layouter for its extent, return the label DIVs and append the bracket
 * lines to the caller's segment list, which has to be written separately. The cell function
 * returns whole frames and adds no segments. All labels and frames take their id from the same
 * name encoding.
 */
#include "export/html/page/NamedAreaIndicators.h"

#include <algorithm>
#include <set>

#include "core/String.h"
#include "export/html/writer/HtmlEscaping.h"
#include "model/area/NamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::html {

namespace {

// The underscore is left out on purpose, since it introduces an escape in the id; letting it
// through would allow two different names to share one id.
bool isIdCharacter(char16_t c) noexcept
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.';
}

std::u16string startSide(const CssContext& context) { return context.rightToLeft ? u"right: " : u"left: "; }

constexpr uint32_t kBracketRgb = 0x0000FF;
constexpr int32_t kCutBandExtension = 10;

HtmlLineSegment bracket(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool horizontal)
{
    HtmlLineSegment s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.line.type = 1;
    s.line.width = 1;
    s.color = core::Color::fromRgb(kBracketRgb);
    s.horizontal = horizontal;
    return s;
}

}  // namespace

std::u16string namedAreaId(std::u16string_view name)
{
    std::u16string id;
    id.reserve(name.size());
    for (const char16_t c : name) {
        if (isIdCharacter(c))
            id += c;
        else
            id += core::string_printf("_%04x", static_cast<unsigned>(c));
    }
    return id;
}

std::u16string areaLabelHtml(const CssContext& context, std::u16string_view name, const core::Rect& r)
{
    // The name goes in twice with different encodings, as an id and as escaped text. The clamps
    // keep a label narrower than 6 pixels or lower than 2 from getting a negative size.
    return u"<DIV class=\"tbr_nib\" style=\"" + startSide(context) +
           core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\" id=\"", r.left, r.top,
                               std::max(0, r.width() - 6), std::max(0, r.height() - 2)) +
           namedAreaId(name) + u"\">" + escapedText(name) + u"</DIV>";
}

std::u16string areaFrameHtml(const CssContext& context, std::u16string_view name, const core::Rect& r)
{
    // The height is also used as the line height below, which centres a one-line name vertically
    // in the frame.
    const int32_t h = std::max(0, r.height() - 4);
    return u"<DIV class=\"tbr_nic\" style=\"" + startSide(context) +
           core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\" id=\"", r.left, r.top,
                               std::max(0, r.width() - 4), h) +
           namedAreaId(name) + u"\"><DIV class=\"tbr_nici fullSize\"></DIV>" +
           core::string_printf("<DIV class=\"tbr_nict fullSize\" style=\"line-height: %dpx;\">", h) +
           escapedText(name) + u"</DIV></DIV>";
}

std::vector<std::u16string> rowAreaIndicators(const CssContext& context, ITabraDocument& document,
                                              ITabraLayouter& layouter, const NameBandGeometry& g,
                                              HtmlLineSegmentList& segments)
{
    std::vector<std::u16string> out;
    std::set<int32_t> drawn;
    for (const NamedAreas::IndexEntry& item : document.getNamedAreas().rowItems()) {
        const AreaRef& area = item.ref.area;
        // The corners may be stored in either order, so they are sorted before the range is
        // clipped.
        const int32_t areaFirst = std::min(area.top(), area.bottom());
        const int32_t areaLast = std::max(area.top(), area.bottom());
        const int32_t first = std::max(areaFirst, g.first);
        const int32_t last = std::min(areaLast, g.last);
        if (first > last) continue;
        int32_t top = 0, bottom = 0;
        layouter.rowRangeExtentInView(first, last, &top, &bottom);
        top -= g.origin;
        bottom -= g.origin;
        // The bottom is the last pixel included, so a top of 50 with a bottom of 49 is an empty
        // extent and gets neither label nor bracket.
        if (bottom + 1 <= top) continue;
        // An area that goes on past the written rows runs its band on by kCutBandExtension
        // pixels on that side (not above the page) and has no bracket there: it does not end.
        const bool cutAbove = areaFirst < g.first;
        const bool cutBelow = areaLast > g.last;
        // The lower limit makes the label's top come out at 0 at the least. With yOffset 5 and top
        // 2, the extended top would be -8; the limit gives -4, and -4 + 5 - 1 is 0.
        const int32_t bandTop = cutAbove ? std::max(top - kCutBandExtension, 1 - g.yOffset) : top;
        const int32_t bandBottom = cutBelow ? bottom + kCutBandExtension : bottom;
        // Each level moves the left edge further in while the right edge stays fixed, so deeper
        // areas get narrower labels.
        const int32_t left = g.groupingExtent + 3 + g.levelIndent * static_cast<int32_t>(item.ref.level);
        out.push_back(areaLabelHtml(context, item.name,
                                    {left + g.xOffset, bandTop + g.yOffset - 1,
                                     g.xOffset + 1 + g.bandExtent + g.groupingExtent, bandBottom + g.yOffset + 1}));
        const auto edge = [&](int32_t y) {
            // Adjoining areas share one bracket line. An area ending at pixel 99 and one starting
            // at 100 both give 99 + yOffset, and the second is skipped. Since the set already
            // removes duplicates, the segment is appended without a merge.
            if (!drawn.insert(y).second) return;
            const core::Point at{g.xOffset + g.segmentOrigin.x, y + g.segmentOrigin.y};
            segments.append(bracket(at.x, at.y, at.x + g.visibleExtent, at.y + 1, true));
        };
        if (!cutAbove) edge(top + g.yOffset - 1);
        if (!cutBelow) edge(bottom + 1 + g.yOffset - 1);
    }
    return out;
}

std::vector<std::u16string> columnAreaIndicators(const CssContext& context, ITabraDocument& document,
                                                 ITabraLayouter& layouter, ColumnSet* set, const NameBandGeometry& g,
                                                 HtmlLineSegmentList& segments)
{
    std::vector<std::u16string> out;
    std::set<int32_t> drawn;
    // The lookup key comes from the set's IUnknown pointer, hence the cast: under multiple
    // inheritance a pointer to another base of the same object can have a different value.
    for (const NamedAreas::IndexEntry& item : document.getNamedAreas().itemsForKey(NamedAreas::keyOf(static_cast<IUnknown*>(set)))) {
        const AreaRef& area = item.ref.area;
        // Columns are clipped to the written range without the extension used for rows, and both
        // ends of the clipped range get a bracket.
        const int32_t first = std::max(std::min(area.left(), area.right()), g.first);
        const int32_t last = std::min(std::max(area.left(), area.right()), g.last);
        if (first > last) continue;
        int32_t left = 0, right = 0;
        layouter.columnRangeExtentInView(set, first, last, &left, &right);
        left -= g.origin;
        right -= g.origin;
        const int32_t top = g.groupingExtent + 3 + g.levelIndent * static_cast<int32_t>(item.ref.level);
        if (right + 1 <= left) continue;
        out.push_back(areaLabelHtml(context, item.name,
                                    {left + g.xOffset - 1, top + g.yOffset, right + g.xOffset + 1,
                                     g.yOffset + 1 + g.groupingExtent + g.bandExtent}));
        // The second coordinate is the pixel after the right edge moved back by one, so it meets
        // the first coordinate of an area that starts in the next column, and the set keeps just
        // one line there.
        for (const int32_t x : {left + g.xOffset - 1, right + 1 + g.xOffset - 1}) {
            if (!drawn.insert(x).second) continue;
            const core::Point at{x + g.segmentOrigin.x, g.yOffset + g.segmentOrigin.y};
            segments.append(bracket(at.x, at.y, at.x + 1, at.y + g.visibleExtent, false));
        }
    }
    return out;
}

std::vector<std::u16string> cellAreaIndicators(const CssContext& context, ITabraDocument& document,
                                               ITabraLayouter& layouter, core::Point origin)
{
    std::vector<std::u16string> out;
    for (const auto& [name, ref] : document.getNamedAreas()) {
        // Only ordinary areas get a frame, and the next test narrows them to rectangles, so
        // whole-row and whole-column areas are left to the band functions.
        if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) continue;
        const AreaRef& area = ref.area;
        if (area.kind() != AreaKind::Rectangle) continue;
        // The end corner names the cell after the last one: columns 2 to 4 and rows 1 to 1 end at
        // column 5, row 2, so the last column and row are covered in full.
        const CellAnchorPair anchors{{std::min(area.left(), area.right()), std::min(area.top(), area.bottom()), 0, 0},
                                     {std::max(area.left(), area.right()) + 1, std::max(area.top(), area.bottom()) + 1, 0, 0}};
        core::Rect rect = layouter.anchorRectToViewRect(anchors, false);
        rect.offset(-origin.x, -origin.y);
        out.push_back(areaFrameHtml(context, name, rect));
    }
    return out;
}

}  // namespace tabra::html
