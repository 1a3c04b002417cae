/*
 * Turns painting into text: drawing, clip and job calls go through log, which appends an object
 * whose first key is op, and linesOf picks one operation's lines out again. Measuring is worked
 * out from a single constant set of metrics. Simple queries, the registrations of patterns,
 * gradients and groups, and two of the image calls give fixed answers and leave no line. Call bind
 * before painting starts, then read lines, which keeps the order of calls across operations.
 */
#pragma once
// A paint target that records every call as one JSON line, kept in memory, and hands out the
// layouter, measuring context and paginator it was given (none counted). Fonts measure as fixed
// metrics, so that text positions do not depend on the machine's fonts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Utf.h"
#include "layout/painter/IPaintTarget.h"
#include "model/format/CellFormat.h"

namespace tabra::test {

// Writes edges and not a size, as left, top, right, bottom: a rectangle at (10, 20), 30 wide and 5
// high, becomes [10,20,40,25].
inline std::string jsonRect(const core::Rect& r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

// A line holds selected arguments; parameters left unnamed in an override, such as flags and line
// styles, do not show. Expected texts depend on the exact keys and their order.
class RecordingPaintTarget : public core::ObjectRoot, public IPaintTarget {
public:
    // The metrics every font measures with.
    static constexpr core::FontMetrics kMetrics{.height = 12, .internalLeading = 3, .averageCharWidth = 6};

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPaintTarget>(this, iid); }

    // The pointers are borrowed, so the three objects must outlive their use here. Until bind is
    // called the getters return null, and a later call without a paginator sets it back to null.
    void bind(ITabraLayouter* layouter, IMeasureContext* measure, IPaginator* paginator = nullptr)
    {
        layouter_ = layouter;
        measure_ = measure;
        paginator_ = paginator;
    }

    // The lines of one operation, in call order.
    std::vector<std::string> linesOf(std::string_view op) const
    {
        std::vector<std::string> out;
        // The closing quote belongs to the prefix, so "drawText" does not also match
        // drawTextInRect. The match relies on log writing op first and without spaces.
        const std::string prefix = "{\"op\":\"" + std::string(op) + "\"";
        for (const auto& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }

    // beginPaint does not clear this, so a second paint adds to the lines of the first.
    std::vector<std::string> lines;
    // What selectFont answers: false stands for a text rectangle with no height inside the clip.
    bool fontFits = true;

    IPaginator* getPaginator() override { return paginator_; }
    ITabraLayouter* getLayouter() override { return layouter_; }
    IMeasureContext* getMeasureContext() override { return measure_; }
    void beginPaint(const core::Rect& rect, int32_t, int32_t) override { log("beginPaint", "\"rect\":" + jsonRect(rect)); }
    void reservedA() override { log("reservedA", ""); }
    void setTextJustification(int32_t extra, int32_t count) override
    {
        log("setTextJustification", "\"extra\":" + std::to_string(extra) + ",\"count\":" + std::to_string(count));
    }
    void beginDrawing() override { log("beginDrawing", ""); }
    void drawGridLine(int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        // Width and height become edges: x 10, y 20, w 30, h 1 is logged as [10,20,40,21].
        log("drawGridLine", "\"rect\":" + jsonRect({x, y, x + w, y + h}));
    }
    void fillRect(const core::Rect& rect, uint32_t patternColor, uint32_t backColor, uint32_t pattern) override
    {
        // Colours appear as decimal numbers, so 0xFF0000 is logged as 16711680.
        log("fillRect", "\"rect\":" + jsonRect(rect) + ",\"patternColor\":" + std::to_string(patternColor) +
                            ",\"backColor\":" + std::to_string(backColor) + ",\"pattern\":" + std::to_string(pattern));
    }
    void fillCellBackground(const CellFormat& format, const core::Rect& rect, bool) override
    {
        // Two formats with the same mask but different values give the same line.
        log("fillCellBackground", "\"rect\":" + jsonRect(rect) + ",\"mask\":" + std::to_string(format.mask()));
    }
    void drawMarkLine(int32_t x, int32_t y, int32_t length, uint32_t color, bool) override
    {
        log("drawMarkLine", "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"length\":" +
                                std::to_string(length) + ",\"color\":" + std::to_string(color));
    }
    void drawLine(const core::Rect& rect, const core::Y4Line&, uint32_t) override { log("drawLine", "\"rect\":" + jsonRect(rect)); }
    void drawPolyline(const core::Point* points, uint32_t count) override
    {
        std::string body = "\"points\":[";
        // A comma precedes each point but the first: (1, 2) and (3, 4) give [[1,2],[3,4]], and a
        // count of 0 gives [].
        for (uint32_t i = 0; i < count; ++i)
            body += (i ? ",[" : "[") + std::to_string(points[i].x) + "," + std::to_string(points[i].y) + "]";
        log("drawPolyline", body + "]");
    }
    void drawEllipse(const CellFormat&, const core::Rect& rect, const core::Y4Line&, uint32_t, uint32_t) override
    {
        log("drawEllipse", "\"rect\":" + jsonRect(rect));
    }
    void drawCellBorders(const CellFormat& format, const core::Rect& rect) override
    {
        log("drawCellBorders", "\"rect\":" + jsonRect(rect) + ",\"left\":" + std::to_string(format.leftBorder()) +
                                   ",\"top\":" + std::to_string(format.topBorder()) + ",\"right\":" +
                                   std::to_string(format.rightBorder()) + ",\"bottom\":" + std::to_string(format.bottomBorder()));
    }
    void drawImageDefault(IUnknown*, core::Point position, core::Size size, core::Point, core::Size) override
    {
        // Only the destination is logged, so a change in the source point or size does not show.
        log("drawImageDefault", "\"rect\":" + jsonRect({position.x, position.y, position.x + size.cx, position.y + size.cy}));
    }
    void drawPicture(IUnknown*, const CellFormat&, const core::Rect& rect, const core::Rect&, uint32_t) override
    {
        log("drawPicture", "\"rect\":" + jsonRect(rect));
    }
    void drawFrame(const core::Y4Line&, const core::Rect& rect, uint32_t sides, uint32_t) override
    {
        log("drawFrame", "\"rect\":" + jsonRect(rect) + ",\"sides\":" + std::to_string(sides));
    }
    void drawShape(const core::Rect& rect, uint32_t) override { log("drawShape", "\"rect\":" + jsonRect(rect)); }
    bool selectFont(const core::Font& font, uint32_t color, bool, const core::Rect*) override
    {
        // Logged before the fontFits test, so a refused selection leaves a line too.
        log("selectFont", "\"color\":" + std::to_string(color));
        // A refusal keeps font_ as it was: the last accepted font, or a default one if there was
        // none.
        if (!fontFits) return false;
        font_ = font;
        return true;
    }
    // Returns the caller's own object after copying into it, so later selections do not change it.
    core::Font& getCurrentFont(core::Font& out) override { return out = font_; }
    void drawText(const char16_t* text, uint32_t length, int32_t x, int32_t y, const core::Rect* clip) override
    {
        // Exactly length UTF-16 units are taken, so the text needs no terminator. A missing clip
        // is logged as a bare null.
        log("drawText", "\"text\":\"" + core::utf16_to_utf8(std::u16string(text, length)) + "\",\"x\":" + std::to_string(x) +
                            ",\"y\":" + std::to_string(y) + ",\"clip\":" + (clip ? jsonRect(*clip) : "null"));
    }
    void drawTextInRect(const std::u16string& text, const CellFormat&, const core::Rect& rect) override
    {
        log("drawTextInRect", "\"text\":\"" + core::utf16_to_utf8(text) + "\",\"rect\":" + jsonRect(rect));
    }
    // Metrics and measuring leave no line, so the record does not depend on how often a caller
    // measures.
    void getCurrentFontMetrics(core::FontMetrics& out) override { out = kMetrics; }
    void getFontMetrics(const core::Font&, core::FontMetrics& out) override { out = kMetrics; }
    void measureText(const char16_t*, uint32_t length, core::Size& out) override
    {
        // Each UTF-16 unit is 6 wide whatever the font or justification: 5 units measure 30 by 12,
        // and a surrogate pair counts as two.
        out = {static_cast<int32_t>(length) * kMetrics.averageCharWidth, kMetrics.height};
    }
    void setClipRect(const core::Rect& rect) override { log("setClipRect", "\"rect\":" + jsonRect(rect)); }
    void clearClipRect() override { log("clearClipRect", ""); }
    void pushClip(const core::Point* origin, const core::Rect* rect) override
    {
        // Origin and rect are tested separately, so either can be null without the other.
        log("pushClip", "\"origin\":" +
                            (origin ? "[" + std::to_string(origin->x) + "," + std::to_string(origin->y) + "]" : std::string("null")) +
                            ",\"rect\":" + (rect ? jsonRect(*rect) : std::string("null")));
    }
    // Pushes and pops are not matched up here; a test has to compare their lines to find an
    // imbalance.
    void popClip() override { log("popClip", ""); }
    void endCellText() override { log("endCellText", ""); }
    uint32_t mapTextColor(uint32_t color) override { return color; }
    void beginPaintJob() override { log("beginPaintJob", ""); }
    void endPaintJob() override { log("endPaintJob", ""); }
    int32_t hostExtras(const core::Rect& rect, int32_t flag) override
    {
        log("hostExtras", "\"rect\":" + jsonRect(rect) + ",\"flag\":" + std::to_string(flag));
        // The answer differs from the argument, 0 giving 1, so a caller that uses it can be told
        // from one that keeps its own flag.
        return flag + 1;
    }
    void beginPageState() override { log("beginPageState", ""); }
    void endPageState() override { log("endPageState", ""); }
    // The line shows that the call happened, not which prefix was set.
    void setResourceNamePrefix(const std::u16string&) override { log("setResourceNamePrefix", ""); }
    bool isRightToLeft() override { return false; }
    // Each pattern gets 0, so the answers do not tell patterns apart.
    uint32_t registerCustomPattern(const CustomPatternDesc&, bool) override { return 0; }
    // The strings passed by reference keep what the caller had in them.
    void registerGradient(const GradientDesc&, const PageBox&, std::string&, std::string&) override {}
    void registerGradientForPage(const GradientDesc&, std::string&, std::string&) override {}
    void registerGroup(const PDFPageResources&, std::string&) override {}
    PageBox getPageBox() override { return {}; }
    int32_t drawImageTransformed(IUnknown*, core::Point, core::Size, const AffineMatrix&, std::string&, bool, bool) override
    {
        // Nothing is logged and the string is left alone, so this call and drawImage below can be
        // noticed only by their -1.
        return -1;
    }
    int32_t drawImage(IUnknown*, core::Point, core::Size, core::Point, core::Size, std::string&, bool, bool) override
    {
        return -1;
    }

private:
    void log(const char* op, const std::string& body)
    {
        // The comma is added only when there is a body: popClip gives {"op":"popClip"}. The body
        // is pasted as it is, so it must already be written as JSON members.
        lines.push_back("{\"op\":\"" + std::string(op) + "\"" + (body.empty() ? "" : "," + body) + "}");
    }

    ITabraLayouter* layouter_ = nullptr;
    IMeasureContext* measure_ = nullptr;
    IPaginator* paginator_ = nullptr;
    core::Font font_;
};

}  // namespace tabra::test
