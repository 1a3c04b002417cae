#pragma once
// The layouter: heights, widths and positions of the rows, columns and cells of one document on
// the device of one measuring context, the view mapping with its frozen pane, and the placement of
// cell pictures. Lengths are 32-bit device units (document units, 1/288 inch, for rows and
// MulDiv(width, widthBasis, 8) for columns while unscaled); rectangles of cells have inclusive
// right and bottom edges. A cell area is a rectangle of cells {left column, top row, right
// column, bottom row}. Column sets are passed without a reference. The operations keep their
// table order.
#include <cstdint>
#include <map>
#include <vector>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "model/interface/CellArea.h"

namespace tabra {

class CellFormat;
class ColumnSet;
struct IMeasureContext;
struct ITabraDocument;
struct PageBreak;
struct ZoomScale;

// A cell and an offset from its top-left corner in document units.
struct CellAnchor {
    int32_t column = 0;
    int32_t row = 0;
    int32_t dx = 0;
    int32_t dy = 0;
    friend bool operator==(const CellAnchor&, const CellAnchor&) = default;
};

// The top-left and bottom-right corners of a placement.
struct CellAnchorPair {
    CellAnchor first;
    CellAnchor second;
    friend bool operator==(const CellAnchorPair&, const CellAnchorPair&) = default;
};

// A drawing's cell area as the layouter's placement, and back.
inline CellAnchorPair anchorsOf(const CellArea& area) noexcept
{
    return {{area.first.column, area.first.row, area.first.columnOffset, area.first.rowOffset},
            {area.second.column, area.second.row, area.second.columnOffset, area.second.rowOffset}};
}
inline CellArea cellAreaOf(const CellAnchorPair& anchors) noexcept
{
    return {{anchors.first.column, anchors.first.row, anchors.first.dx, anchors.first.dy},
            {anchors.second.column, anchors.second.row, anchors.second.dx, anchors.second.dy}};
}

// Manual page breaks by their edge in document space: the position of a break is the column (or
// row) that begins a page.
using ManualBreakMap = std::map<int32_t, PageBreak>;
using RowBreakList = std::vector<PageBreak>;

// The layouter class of the layout layer.
inline constexpr GUID kTabraLayouterClassId = core::guid("{20453C69-A2F9-4C82-BEB9-94C888EE99D3}");

struct ITabraLayouter : IUnknown {
    static constexpr GUID iid = core::guid("{7C843676-CA7A-48C1-AE57-DA492C284529}");

    // The document is not counted; the measuring context is.
    virtual void setDocument(ITabraDocument* document) = 0;
    virtual void setMeasureContext(IMeasureContext* context) = 0;
    virtual IMeasureContext* getMeasureContext() = 0;
    virtual void setUnscaled(bool unscaled) = 0;
    virtual void setShowHiddenRows(bool show) = 0;
    virtual bool getShowHiddenRows() = 0;
    // The measuring context's record, read in place; null before setMeasureContext.
    virtual const ZoomScale* getMetrics() = 0;

    virtual void setShowHeaders(bool show) = 0;
    virtual bool getShowHeaders() = 0;
    virtual void setShowRowGroups(bool show) = 0;
    virtual bool getShowRowGroups() = 0;
    virtual void setRowGroupButtonScaled(bool scaled) = 0;
    virtual bool getRowGroupButtonScaled() = 0;
    virtual void setShowColumnGroups(bool show) = 0;
    virtual bool getShowColumnGroups() = 0;
    virtual void setColumnGroupButtonScaled(bool scaled) = 0;
    virtual bool getColumnGroupButtonScaled() = 0;
    virtual void setRowGroupAreaRowCount(int32_t count) = 0;
    virtual int32_t getRowGroupAreaRowCount() = 0;
    virtual void setRowGroupLevelCount(int32_t count) = 0;
    virtual int32_t getRowGroupLevelCount() = 0;
    virtual void setColumnGroupAreaColumnCount(int32_t count) = 0;
    virtual int32_t getColumnGroupAreaColumnCount() = 0;
    virtual void setColumnGroupLevelCount(int32_t count) = 0;
    virtual int32_t getColumnGroupLevelCount() = 0;

    // Zoom and scale in percent; a change empties the caches and rescales the scroll positions.
    virtual void setZoom(int32_t percent) = 0;
    virtual int32_t getZoom() = 0;
    virtual void setScaleFactor(int32_t percent) = 0;
    virtual int32_t getScaleFactor() = 0;
    virtual int32_t getEffectiveZoom() = 0;
    virtual void setEnlargedScale(bool enlarged) = 0;

    virtual void rebuildObjects() = 0;
    virtual void resetAndRebuild() = 0;
    virtual const ManualBreakMap& getManualColumnBreaks() = 0;
    virtual const ManualBreakMap& getManualRowBreaks() = 0;
    virtual const RowBreakList& getRowBreakList() = 0;

    virtual int32_t rowHeightDevice(int32_t row) = 0;
    virtual int32_t rowHeight(int32_t row) = 0;
    virtual int32_t columnWidthOfRow(int32_t row, int32_t column) = 0;
    virtual int32_t columnWidthDevice(int32_t column, ColumnSet* set) = 0;
    virtual int32_t naturalRowHeight(int32_t row) = 0;
    virtual void invalidateRows(int32_t firstRow, int32_t lastRow, bool keepLaterRows) = 0;
    virtual void clearColumnCaches() = 0;
    virtual void setVisibleExtent(int32_t width) = 0;
    virtual int32_t getVisibleExtent() = 0;

    virtual core::Point getDataAreaOrigin() = 0;
    virtual core::Size getHeaderSize() = 0;
    virtual core::Size getRowGroupAreaSize() = 0;
    virtual core::Size getRowGroupButtonSize() = 0;
    virtual core::Size getColumnGroupButtonSize() = 0;
    virtual core::Size getColumnGroupAreaSize() = 0;

    virtual void setViewModeBits(int32_t bits) = 0;
    virtual int32_t getViewModeBits() = 0;
    virtual void setScrollPosition(core::Point point) = 0;
    virtual void setScrollPositionByRow(int32_t row, int32_t x) = 0;
    virtual core::Point getScrollPosition() = 0;
    virtual int32_t getScrollX() = 0;
    virtual int32_t getScrollY() = 0;
    virtual int32_t getScrollRow() = 0;
    virtual bool isScrollByRow() = 0;

    virtual void setFrozenArea(core::Size size, int32_t rowCount, int32_t columnCount) = 0;
    virtual void setFrozenAreaByIndex(int32_t rowCount, int32_t columnCount, int32_t width, int32_t columnSetRow) = 0;
    virtual core::Size getFrozenSize() = 0;
    virtual int32_t getFrozenWidth() = 0;
    virtual int32_t getFrozenHeight() = 0;
    virtual bool isFrozenPaneScrolledX() = 0;
    virtual bool isFrozenPaneScrolledY() = 0;
    virtual int32_t getFrozenRowCount() = 0;
    virtual int32_t getFrozenColumnCount() = 0;
    virtual int32_t getFrozenColumnSetRow() = 0;
    virtual bool hasFrozenColumns() = 0;
    virtual bool hasFrozenRows() = 0;
    virtual bool isFrozenByIndex() = 0;
    virtual void setFrozenScroll(core::Point point) = 0;
    virtual void setFrozenScrollByRow(int32_t row, int32_t x) = 0;
    virtual core::Point getFrozenScroll() = 0;
    virtual int32_t getFrozenScrollX() = 0;
    virtual int32_t getFrozenScrollY() = 0;
    virtual int32_t getFrozenScrollRow() = 0;
    virtual int32_t getFrozenScrollColumn() = 0;
    virtual bool isFrozenScrollByRow() = 0;
    virtual core::Size getVisibleFrozenSize(bool keepSwitches) = 0;
    virtual void setFrozenColumnsOff(bool off) = 0;
    virtual bool getFrozenColumnsOff() = 0;
    virtual void setFrozenRowsOff(bool off) = 0;
    virtual bool getFrozenRowsOff() = 0;
    virtual void recalculate() = 0;

    // Hit tests answer the column; rect may be null.
    virtual int32_t cellFromViewPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect) = 0;
    virtual core::Rect getCellRectInView(int32_t row, int32_t column) = 0;
    virtual int32_t columnAtX(ColumnSet* set, int32_t x) = 0;
    virtual int32_t columnAtXInRow(int32_t row, int32_t x) = 0;
    // Either out pointer may be null.
    virtual void columnRangeExtent(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right) = 0;
    virtual int32_t columnAtViewX(ColumnSet* set, int32_t x) = 0;
    virtual int32_t columnAtViewXForRow(int32_t row, int32_t x) = 0;
    virtual void columnRangeExtentInView(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right) = 0;
    virtual int32_t viewToDocumentX(int32_t x) = 0;
    virtual int32_t documentToViewX(int32_t x) = 0;
    virtual int32_t cellFromPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect) = 0;
    virtual int32_t viewToDocumentY(int32_t y) = 0;
    virtual int32_t documentToViewY(int32_t y) = 0;
    virtual core::Rect viewToDocumentRect(const core::Rect& rect) = 0;
    virtual core::Point viewToDocumentPoint(core::Point point) = 0;
    virtual core::Rect documentToViewRect(const core::Rect& rect) = 0;
    virtual core::Point documentToViewPoint(core::Point point) = 0;
    virtual void areaRectInDocument(const core::Rect& area, core::Rect& out) = 0;
    virtual void cellRectInDocument(int32_t row, int32_t column, core::Rect& out) = 0;
    virtual void areaRectInView(const core::Rect& area, core::Rect& out) = 0;
    virtual void cellRectInView(int32_t row, int32_t column, core::Rect& out) = 0;
    virtual int32_t rowAtY(int32_t y) = 0;
    virtual int32_t rowAtViewY(int32_t y) = 0;
    // Either out pointer may be null.
    virtual void rowRangeExtent(int32_t first, int32_t last, int32_t* top, int32_t* bottom) = 0;
    virtual void rowRangeExtentInView(int32_t first, int32_t last, int32_t* top, int32_t* bottom) = 0;

    virtual core::Rect anchorRectToViewRect(const CellAnchorPair& anchors, bool clamp) = 0;
    virtual core::Point anchorToViewPoint(const CellAnchor& anchor, bool clamp) = 0;
    virtual CellAnchorPair viewRectToAnchorRect(const core::Rect& rect) = 0;
    virtual CellAnchor viewPointToAnchor(core::Point point) = 0;
    virtual core::Size anchorRectSize(const CellAnchorPair& anchors) = 0;

    // Width units of the visible width left over by the set's fixed columns.
    virtual int32_t getRemainingStretchWidth(ColumnSet* set) = 0;
    // The size of the format's picture in a cell of the available size; also stored in out.
    virtual core::Size placePicture(core::Size& out, const CellFormat& format, core::Size available) = 0;
    virtual int32_t getTextLineInnerHeight(const core::Font& font) = 0;
    virtual int32_t getFrameWidth(uint32_t sizeMode) = 0;
    virtual uint32_t getPictureVerticalAlignment(const CellFormat& format) = 0;
    virtual uint32_t getPictureHorizontalAlignment(const CellFormat& format) = 0;
    virtual uint32_t getTextPosition(const CellFormat& format) = 0;
    virtual bool isTextOnPictureSide(const CellFormat& format) = 0;
    virtual uint32_t getPictureSizeMode(const CellFormat& format) = 0;

    // The export flag: set on the layouter of the HTML savers and on the second layouter of the
    // spreadsheet exporters; the layouter keeps it for the exporter that reads it.
    virtual void setLayoutFlag(bool flag) = 0;
    virtual bool getLayoutFlag() = 0;

protected:
    ~ITabraLayouter() = default;
};

}  // namespace tabra
