/*
 * Takes the place of a real drawing surface, so that a painter can run through its work with
 * nothing being drawn. The caller first hands over a layouter, a measuring context and a paginator
 * through bind, and the painter gets those same pointers back while it paints. Calls such as
 * drawLine, pushClip and beginPageState only raise public counters, which the caller reads
 * afterwards, while questions about fonts, colours or resources get fixed answers. Nothing here
 * resets the counters, so a fresh count needs a new object.
 */
#pragma once
// A paint target that only counts what it is asked to paint, handing out the layouter, measuring
// context and paginator it was given; fonts measure as fixed metrics so that painting costs the
// painter's work alone.
#include <cstdint>

#include "core/Com.h"
#include "layout/painter/IPaintTarget.h"

namespace bench {

class CountingPaintTarget : public core::ObjectRoot, public tabra::IPaintTarget {
public:
    static constexpr core::FontMetrics kMetrics{.height = 50, .internalLeading = 10, .averageCharWidth = 25};

    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::IPaintTarget>(this, iid); }
    // Stores plain pointers and takes no reference, so the caller must keep all three objects
    // alive for as long as the target is painted on. Until the first call the three getters return
    // null.
    void bind(tabra::ITabraLayouter* layouter, tabra::IMeasureContext* measure, tabra::IPaginator* paginator)
    {
        layouter_ = layouter;
        measure_ = measure;
        paginator_ = paginator;
    }

    // A drawText adds 1 here and 1 to texts; a beginPageState and endPageState pair adds 2 here
    // and 1 to sheets. The getters, the measuring calls, drawImage and drawImageTransformed leave
    // it unchanged.
    uint64_t calls = 0;  // every painting operation
    uint64_t texts = 0;  // drawText
    uint64_t sheets = 0;  // beginPageState

    tabra::IPaginator* getPaginator() override { return paginator_; }
    tabra::ITabraLayouter* getLayouter() override { return layouter_; }
    tabra::IMeasureContext* getMeasureContext() override { return measure_; }
    void beginPaint(const core::Rect&, int32_t, int32_t) override { ++calls; }
    void reservedA() override {}
    void setTextJustification(int32_t, int32_t) override { ++calls; }
    void beginDrawing() override { ++calls; }
    void drawGridLine(int32_t, int32_t, int32_t, int32_t) override { ++calls; }
    void fillRect(const core::Rect&, uint32_t, uint32_t, uint32_t) override { ++calls; }
    void fillCellBackground(const tabra::CellFormat&, const core::Rect&, bool) override { ++calls; }
    void drawMarkLine(int32_t, int32_t, int32_t, uint32_t, bool) override { ++calls; }
    void drawLine(const core::Rect&, const core::Y4Line&, uint32_t) override { ++calls; }
    void drawPolyline(const core::Point*, uint32_t) override { ++calls; }
    void drawEllipse(const tabra::CellFormat&, const core::Rect&, const core::Y4Line&, uint32_t, uint32_t) override { ++calls; }
    void drawCellBorders(const tabra::CellFormat&, const core::Rect&) override { ++calls; }
    void drawImageDefault(IUnknown*, core::Point, core::Size, core::Point, core::Size) override { ++calls; }
    void drawPicture(IUnknown*, const tabra::CellFormat&, const core::Rect&, const core::Rect&, uint32_t) override { ++calls; }
    void drawFrame(const core::Y4Line&, const core::Rect&, uint32_t, uint32_t) override { ++calls; }
    void drawShape(const core::Rect&, uint32_t) override { ++calls; }
    // Answers true for whatever font is passed and keeps nothing of it, so later measurements do
    // not depend on the selection.
    bool selectFont(const core::Font&, uint32_t, bool, const core::Rect*) override
    {
        ++calls;
        return true;
    }
    // Hands the caller's own object back unchanged, because no selected font is remembered.
    core::Font& getCurrentFont(core::Font& out) override { return out; }
    void drawText(const char16_t*, uint32_t, int32_t, int32_t, const core::Rect*) override
    {
        ++calls;
        ++texts;
    }
    // Raises calls alone, so texts does not include strings painted this way.
    void drawTextInRect(const std::u16string&, const tabra::CellFormat&, const core::Rect&) override { ++calls; }
    void getCurrentFontMetrics(core::FontMetrics& out) override { out = kMetrics; }
    void getFontMetrics(const core::Font&, core::FontMetrics& out) override { out = kMetrics; }
    // The width depends on the length alone and the characters are never read: a length of 4 gives
    // 100 by 50, and a length of 0 gives width 0 with the height still 50.
    void measureText(const char16_t*, uint32_t length, core::Size& out) override
    {
        out = {static_cast<int32_t>(length) * kMetrics.averageCharWidth, kMetrics.height};
    }
    void setClipRect(const core::Rect&) override { ++calls; }
    void clearClipRect() override { ++calls; }
    void pushClip(const core::Point*, const core::Rect*) override { ++calls; }
    void popClip() override { ++calls; }
    void endCellText() override { ++calls; }
    uint32_t mapTextColor(uint32_t color) override { return color; }
    void beginPaintJob() override { ++calls; }
    void endPaintJob() override { ++calls; }
    int32_t hostExtras(const core::Rect&, int32_t) override { return 0; }
    void beginPageState() override
    {
        ++calls;
        ++sheets;
    }
    void endPageState() override { ++calls; }
    void setResourceNamePrefix(const std::u16string&) override {}
    bool isRightToLeft() override { return false; }
    uint32_t registerCustomPattern(const tabra::CustomPatternDesc&, bool) override { return 0; }
    // Leaves both strings as the caller passed them, as the two registrations below also do with
    // theirs.
    void registerGradient(const tabra::GradientDesc&, const tabra::PageBox&, std::string&, std::string&) override {}
    void registerGradientForPage(const tabra::GradientDesc&, std::string&, std::string&) override {}
    void registerGroup(const tabra::PDFPageResources&, std::string&) override {}
    tabra::PageBox getPageBox() override { return {}; }
    // Answers -1 with the string argument untouched and no counter raised. drawImage does the
    // same, whereas drawImageDefault and drawPicture are counted.
    int32_t drawImageTransformed(IUnknown*, core::Point, core::Size, const tabra::AffineMatrix&, std::string&, bool,
                                 bool) override
    {
        return -1;
    }
    int32_t drawImage(IUnknown*, core::Point, core::Size, core::Point, core::Size, std::string&, bool, bool) override
    {
        return -1;
    }

private:
    tabra::ITabraLayouter* layouter_ = nullptr;
    tabra::IMeasureContext* measure_ = nullptr;
    tabra::IPaginator* paginator_ = nullptr;
};

}  // namespace bench
