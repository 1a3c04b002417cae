#pragma once
// The layouter of one document on one measuring context (model/interface/ITabraLayouter.h). Heights
// and positions are measured lazily and kept until a change invalidates them. Its operations are
// spread over files by concept: settings and zoom (TabraLayouter.cpp), rows, columns, the view
// mapping, anchors, manual page breaks, row content and pictures (TabraLayouter<Concept>.cpp).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Com.h"
#include "layout/layouter/ColumnSetKey.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraLayouter.h"
#include "model/settings/PageBreak.h"

namespace tabra {

class ContentRecord;
class RowFontHeights;

class TabraLayouter : public core::ObjectRoot, public ITabraLayouter {
public:
    static constexpr GUID kClassId = kTabraLayouterClassId;

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    TabraLayouter();

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITabraLayouter>(this, iid); }

    // A new layouter of the same document with this one's settings and everything it has measured
    // so far, measuring with context: one of the same resolution, zoom and scale, for laying the
    // document out on another thread (TabraLayouterCopy.cpp).
    core::ComPtr<ITabraLayouter> copyMeasuringWith(IMeasureContext& context) const;

    void setDocument(ITabraDocument* document) override;
    void setMeasureContext(IMeasureContext* context) override;
    IMeasureContext* getMeasureContext() override { return measureContext_.get(); }
    void setUnscaled(bool unscaled) override;
    void setShowHiddenRows(bool show) override { showHiddenRows_ = show; }
    bool getShowHiddenRows() override { return showHiddenRows_; }
    const ZoomScale* getMetrics() override { return metrics_; }

    void setShowHeaders(bool show) override { showHeaders_ = show; }
    bool getShowHeaders() override { return showHeaders_; }
    void setShowRowGroups(bool show) override { showRowGroups_ = show; }
    bool getShowRowGroups() override { return showRowGroups_; }
    void setRowGroupButtonScaled(bool scaled) override { rowGroupButtonScaled_ = scaled; }
    bool getRowGroupButtonScaled() override { return rowGroupButtonScaled_; }
    void setShowColumnGroups(bool show) override { showColumnGroups_ = show; }
    bool getShowColumnGroups() override { return showColumnGroups_; }
    void setColumnGroupButtonScaled(bool scaled) override { columnGroupButtonScaled_ = scaled; }
    bool getColumnGroupButtonScaled() override { return columnGroupButtonScaled_; }
    void setRowGroupAreaRowCount(int32_t count) override { rowGroupAreaRowCount_ = count; }
    int32_t getRowGroupAreaRowCount() override { return rowGroupAreaRowCount_; }
    void setRowGroupLevelCount(int32_t count) override { rowGroupLevelCount_ = count; }
    int32_t getRowGroupLevelCount() override { return rowGroupLevelCount_; }
    void setColumnGroupAreaColumnCount(int32_t count) override { columnGroupAreaColumnCount_ = count; }
    int32_t getColumnGroupAreaColumnCount() override { return columnGroupAreaColumnCount_; }
    void setColumnGroupLevelCount(int32_t count) override { columnGroupLevelCount_ = count; }
    int32_t getColumnGroupLevelCount() override { return columnGroupLevelCount_; }

    void setZoom(int32_t percent) override;
    int32_t getZoom() override;
    void setScaleFactor(int32_t percent) override;
    int32_t getScaleFactor() override;
    int32_t getEffectiveZoom() override;
    void setEnlargedScale(bool enlarged) override;

    void rebuildObjects() override;
    void resetAndRebuild() override;
    const ManualBreakMap& getManualColumnBreaks() override { return manualColumnBreaks_; }
    const ManualBreakMap& getManualRowBreaks() override { return manualRowBreaks_; }
    const RowBreakList& getRowBreakList() override { return rowBreakList_; }

    int32_t rowHeightDevice(int32_t row) override;
    int32_t rowHeight(int32_t row) override;
    int32_t columnWidthOfRow(int32_t row, int32_t column) override;
    int32_t columnWidthDevice(int32_t column, ColumnSet* set) override;
    int32_t naturalRowHeight(int32_t row) override;
    void invalidateRows(int32_t firstRow, int32_t lastRow, bool keepLaterRows) override;
    void clearColumnCaches() override;
    void setVisibleExtent(int32_t width) override;
    int32_t getVisibleExtent() override { return visibleWidth_; }

    core::Point getDataAreaOrigin() override;
    core::Size getHeaderSize() override;
    core::Size getRowGroupAreaSize() override;
    core::Size getRowGroupButtonSize() override;
    core::Size getColumnGroupButtonSize() override;
    core::Size getColumnGroupAreaSize() override;

    void setViewModeBits(int32_t bits) override { viewModeBits_ = bits; }
    int32_t getViewModeBits() override { return viewModeBits_; }
    void setScrollPosition(core::Point point) override;
    void setScrollPositionByRow(int32_t row, int32_t x) override;
    core::Point getScrollPosition() override { return {scroll_.x, getScrollY()}; }
    int32_t getScrollX() override { return scroll_.x; }
    int32_t getScrollY() override;
    int32_t getScrollRow() override { return scroll_.row; }
    bool isScrollByRow() override { return scroll_.byRow; }

    void setFrozenArea(core::Size size, int32_t rowCount, int32_t columnCount) override;
    void setFrozenAreaByIndex(int32_t rowCount, int32_t columnCount, int32_t width, int32_t columnSetRow) override;
    core::Size getFrozenSize() override { return {getFrozenWidth(), getFrozenHeight()}; }
    int32_t getFrozenWidth() override;
    int32_t getFrozenHeight() override;
    bool isFrozenPaneScrolledX() override;
    bool isFrozenPaneScrolledY() override;
    int32_t getFrozenRowCount() override;
    int32_t getFrozenColumnCount() override;
    int32_t getFrozenColumnSetRow() override { return frozen_.columnSetRow; }
    bool hasFrozenColumns() override;
    bool hasFrozenRows() override;
    bool isFrozenByIndex() override;
    void setFrozenScroll(core::Point point) override;
    void setFrozenScrollByRow(int32_t row, int32_t x) override;
    core::Point getFrozenScroll() override { return {frozenScroll_.x, getFrozenScrollY()}; }
    int32_t getFrozenScrollX() override { return frozenScroll_.x; }
    int32_t getFrozenScrollY() override;
    int32_t getFrozenScrollRow() override { return frozenScroll_.row; }
    int32_t getFrozenScrollColumn() override;
    bool isFrozenScrollByRow() override { return frozenScroll_.byRow; }
    core::Size getVisibleFrozenSize(bool keepSwitches) override;
    void setFrozenColumnsOff(bool off) override { frozenColumnsOff_ = off; }
    bool getFrozenColumnsOff() override { return frozenColumnsOff_; }
    void setFrozenRowsOff(bool off) override { frozenRowsOff_ = off; }
    bool getFrozenRowsOff() override { return frozenRowsOff_; }
    void recalculate() override;

    int32_t cellFromViewPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect) override;
    core::Rect getCellRectInView(int32_t row, int32_t column) override;
    int32_t columnAtX(ColumnSet* set, int32_t x) override;
    int32_t columnAtXInRow(int32_t row, int32_t x) override;
    void columnRangeExtent(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right) override;
    int32_t columnAtViewX(ColumnSet* set, int32_t x) override;
    int32_t columnAtViewXForRow(int32_t row, int32_t x) override;
    void columnRangeExtentInView(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right) override;
    int32_t viewToDocumentX(int32_t x) override;
    int32_t documentToViewX(int32_t x) override;
    int32_t cellFromPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect) override;
    int32_t viewToDocumentY(int32_t y) override;
    int32_t documentToViewY(int32_t y) override;
    core::Rect viewToDocumentRect(const core::Rect& rect) override;
    core::Point viewToDocumentPoint(core::Point point) override;
    core::Rect documentToViewRect(const core::Rect& rect) override;
    core::Point documentToViewPoint(core::Point point) override;
    void areaRectInDocument(const core::Rect& area, core::Rect& out) override;
    void cellRectInDocument(int32_t row, int32_t column, core::Rect& out) override;
    void areaRectInView(const core::Rect& area, core::Rect& out) override;
    void cellRectInView(int32_t row, int32_t column, core::Rect& out) override;
    int32_t rowAtY(int32_t y) override;
    int32_t rowAtViewY(int32_t y) override;
    void rowRangeExtent(int32_t first, int32_t last, int32_t* top, int32_t* bottom) override;
    void rowRangeExtentInView(int32_t first, int32_t last, int32_t* top, int32_t* bottom) override;

    core::Rect anchorRectToViewRect(const CellAnchorPair& anchors, bool clamp) override;
    core::Point anchorToViewPoint(const CellAnchor& anchor, bool clamp) override;
    CellAnchorPair viewRectToAnchorRect(const core::Rect& rect) override;
    CellAnchor viewPointToAnchor(core::Point point) override;
    core::Size anchorRectSize(const CellAnchorPair& anchors) override;

    int32_t getRemainingStretchWidth(ColumnSet* set) override;
    core::Size placePicture(core::Size& out, const CellFormat& format, core::Size available) override;
    int32_t getTextLineInnerHeight(const core::Font& font) override;
    int32_t getFrameWidth(uint32_t sizeMode) override;
    uint32_t getPictureVerticalAlignment(const CellFormat& format) override;
    uint32_t getPictureHorizontalAlignment(const CellFormat& format) override;
    uint32_t getTextPosition(const CellFormat& format) override;
    bool isTextOnPictureSide(const CellFormat& format) override;
    uint32_t getPictureSizeMode(const CellFormat& format) override;
    void setLayoutFlag(bool flag) override { layoutFlag_ = flag; }
    bool getLayoutFlag() override { return layoutFlag_; }

    // The content height of a row in document units; autoHeight tells whether the row takes the
    // height of its content (no fixed height).
    int32_t rowContentHeight(int32_t row, bool& autoHeight, bool ignoreHidden);
    // Measures the heights of rows 0 to rowCount - 1 ahead of their use, range by range on worker
    // threads, each with a copy of this layouter and a measuring context like this one's; rowHeight
    // then answers what it would have measured row by row (TabraLayouterRowsAhead.cpp). Does
    // nothing for few rows, with one layout thread, or for a document that workers cannot read as
    // this thread does (pictures, rows fetched from a row source).
    void measureRowHeightsAhead(int32_t rowCount);
    // The picture of the format placed in the available size; heightFree lets it take its own
    // height.
    core::Size placePicture(const CellFormat& format, core::Size available, bool heightFree);

private:
    // A scroll position: held as a point, or by the row at its top (its y is then that row's top).
    struct ScrollPoint {
        int32_t x = 0;
        int32_t y = 0;
        bool byRow = false;
        int32_t row = 0;
    };
    // The scroll position and the frozen pane's scroll position share these: set to a point (the
    // row at its top is found), set by row, and the y of either form.
    void scrollTo(ScrollPoint& scroll, core::Point point);
    void scrollToRow(ScrollPoint& scroll, int32_t row, int32_t x);
    int32_t scrollYOf(const ScrollPoint& scroll);
    struct FrozenArea {
        int32_t width = 0;
        int32_t height = 0;
        bool byIndex = false;
        int32_t rowCount = 0;
        int32_t columnCount = 0;
        int32_t columnSetRow = 0;
    };
    // Sizes of the headers and group buttons at 100 %, from the measuring context's metrics.
    struct HeaderBase {
        int32_t rowHeaderWidth = 0;
        int32_t columnHeaderHeight = 0;
        int32_t columnGroupButtonWidth = 0;
        int32_t columnGroupButtonHeight = 0;
        int32_t rowGroupButtonWidth = 0;
        int32_t rowGroupButtonHeight = 0;
    };
    // A row band's merged block: a merged rectangle of cells and the height its top-left cell's
    // content needs, device units.
    // Blocks are handled row by row: groupRow is the row whose height the block raises next.
    struct MergedBlock {
        core::Rect cells;
        int32_t groupRow = 0;
        int32_t contentHeight = 0;
    };

    // Reads the compatibility version that the geometry follows (see compatibilityVersion_); the
    // second form starts every cache over when the version changed since it was last read.
    void readCompatibilityVersion();
    void followCompatibilityVersion();

    // Settings and zoom; both raise core::Exception before they are set.
    ITabraDocument& document();
    const ZoomScale& metrics() const;
    void computeHeaderBase();
    void applyZoomChange(int32_t oldEffectiveZoom);
    int32_t scaledHeaderLength(int32_t base);
    int32_t horizontalDevice(int64_t documentLength);
    int32_t verticalDevice(int64_t documentLength);
    int32_t verticalDocument(int32_t deviceLength);
    int32_t horizontalDocument(int32_t deviceLength);

    // Rows.
    void storeRowHeight(int32_t row, int32_t height);
    int64_t rowTopIn(std::vector<int64_t>& tops, int32_t start, int32_t row);
    void rowExtent(int32_t row, int64_t& top, int64_t& bottom);
    int32_t walkRows(int32_t start, int32_t distance);

    // Columns.
    ColumnSet* columnSetOfRow(int32_t row, core::ComPtr<ColumnSet>& holder);
    // The set, or the document's default set for a null one.
    ColumnSet* setOrDefault(ColumnSet* set, core::ComPtr<ColumnSet>& holder);
    int32_t stretchedWidth(int32_t column, ColumnSet* set);
    void stretchColumnSet(ColumnSet* set);
    std::vector<int64_t>& columnLefts(ColumnSet* set, int32_t column);
    void columnExtent(ColumnSet* set, int32_t column, int64_t& left, int64_t& right);
    int32_t columnSpanDevice(ColumnSet* set, int32_t first, int32_t last);
    // Raises the error columnSpanDevice raises for a span that reaches beyond the last measured
    // column, without measuring the span.
    void checkColumnSpan(int32_t first, int32_t last) const;
    int32_t columnEdge(int64_t widthUnits, bool scaled);
    int64_t columnStep(ColumnSet* set, int32_t column);
    int32_t settleColumn(ColumnSet* set, int32_t x, int32_t column);

    // The view.
    int32_t visibleFrozenHeight();
    void rowExtentInView(int32_t row, int32_t& top, int32_t& bottom);
    // What documentToViewY adds to a document position.
    int64_t documentToViewShiftY();
    void clearScrolledRowTops();

    // Row content.
    void layoutRow(int32_t row);
    int32_t mergedBlockHeight(const core::Rect& cells);
    int32_t rowHeightWithLimit(int32_t row, bool& autoHeight, int32_t& maximum);
    int32_t measureRow(int32_t row, bool& autoHeight, int32_t& maximum, bool ignoreHidden);
    // The heights of rows first to end - 1, measured by this copy of a layouter on a worker thread.
    std::vector<int32_t> measureRangeAhead(int32_t first, int32_t end);
    int32_t cellContentHeight(int32_t row, int32_t column, ColumnSet* set, const ContentRecord& content,
                              int32_t currentHeight, RowFontHeights& fonts);
    // The text of the cell as measured, into out.
    void measuredCellText(const ContentRecord& content, std::u16string& out);
    int32_t fontLineHeight(const CellFormat& format);
    int32_t onePixelFrame();

    core::ComPtr<IMeasureContext> measureContext_;
    const ZoomScale* metrics_ = nullptr;
    // The platform's compatibility version, read when the layouter is made and whenever its
    // caches start over (a document, a measuring context, a zoom, a pagination), never per
    // measurement: the process's service is looked up under its lock. Constant while a laid-out
    // document is painted.
    int32_t compatibilityVersion_ = 0;
    ITabraDocument* document_ = nullptr;  // not counted
    bool showHiddenRows_ = false;
    HeaderBase headerBase_;
    bool showHeaders_ = false;
    bool showRowGroups_ = false;
    bool rowGroupButtonScaled_ = false;
    bool showColumnGroups_ = false;
    bool columnGroupButtonScaled_ = false;
    int32_t rowGroupLevelCount_ = 1;
    int32_t rowGroupAreaRowCount_ = 1;
    int32_t columnGroupAreaColumnCount_ = 0;
    int32_t columnGroupLevelCount_ = 0;
    int32_t viewModeBits_ = 0;

    std::vector<int32_t> rowHeights_;  // document units; kRowNotMeasured where not yet measured
    std::u16string cellText_;  // the text of the cell being measured; one buffer for cell after cell
    // The fonts met while a range of rows is measured ahead, kept from row to row since nothing
    // changes the document meanwhile; null otherwise.
    RowFontHeights* rangeFonts_ = nullptr;
    std::vector<bool> rowsLaidOut_;  // by row; rows beyond its end are not laid out
    std::vector<int64_t> rowTops_;
    std::vector<int64_t> frozenScrollRowTops_;  // from the frozen-pane scroll row
    std::vector<int64_t> scrollRowTops_;        // from the scroll row
    std::map<core::ComPtr<ColumnSet>, std::vector<int64_t>, ColumnSetKeyLess> columnLeftsBySet_;
    // The height of a row without a record of its own, by its column set: measured once, the
    // same for every such row, with the maximum its set's format gives.
    struct EmptyRowHeight {
        int32_t height = 0;
        int32_t maximum = 0;
    };
    std::map<core::ComPtr<ColumnSet>, EmptyRowHeight, ColumnSetKeyLess> emptyRowHeightBySet_;
    std::map<core::ComPtr<ColumnSet>, std::map<int32_t, int32_t>, ColumnSetKeyLess> stretchedWidthsBySet_;

    ScrollPoint scroll_;
    ScrollPoint frozenScroll_;
    FrozenArea frozen_;
    bool frozenColumnsOff_ = false;
    bool frozenRowsOff_ = false;
    bool unscaled_ = false;
    bool layoutFlag_ = false;

    ManualBreakMap manualColumnBreaks_;
    ManualBreakMap manualRowBreaks_;
    RowBreakList rowBreakList_;

    int32_t visibleWidthUnits_ = 0;
    int32_t visibleWidth_ = 0;
};

// TabraLayouter::measureRowHeightsAhead for a layouter of that class; any other layouter measures
// its rows as they are asked for.
void measureRowHeightsAhead(ITabraLayouter& layouter, int32_t rowCount);

}  // namespace tabra
