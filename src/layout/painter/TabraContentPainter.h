#pragma once
// The content painter (layout/painter/ITabraContentPainter.h). Its lifecycle and plain operations
// are in TabraContentPainter.cpp, the paint pass in TabraContentPainterPaint.cpp, the cell texts
// of a row in TabraContentPainterTexts.cpp and the text of one cell in
// TabraContentPainterCellText.cpp.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Date.h"
#include "core/FormattedString.h"
#include "core/Line.h"
#include "layout/painter/HostPaintInterfaces.h"
#include "layout/painter/IPaintTarget.h"
#include "layout/painter/ITabraContentPainter.h"
#include "layout/painter/TextSizeCache.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

class CellFormat;
class DrawingItem;
class ContentRecord;
struct IMeasureContext;
struct IPaginator;
struct ITabraLayouter;

class TabraContentPainter : public core::ObjectRoot, public ITabraContentPainter {
public:
    static constexpr GUID kClassId = core::guid("{6661C244-AF74-4D3E-8464-3140A0BBC66B}");

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITabraContentPainter>(this, iid); }

    void attach(ITabraDocument* document, const ZoomScale& metrics, IPaintTarget* target,
                const ContentPainterOptions& options) override;
    void paint(const core::Rect& rect, int32_t hint1, int32_t hint2) override { paintPass(rect, hint1, hint2, false); }
    void paintDrawings(const core::Rect& rect) override;
    void paintPart(IDrawingObject* object, const core::Rect& rect, const core::Rect& clip, bool force) override;
    int32_t forwardToSource(const core::Rect& rect, int32_t flag) override;
    bool hasOverlay() override { return static_cast<bool>(overlay_); }
    void updateRegion(IDrawingObject* object, int32_t viewMode, bool pinned) override;
    void updateVisibleRegion(const core::Rect& rect, int32_t viewMode) override;
    void finishOverlay() override { overlay_.reset(); }
    core::Rect getViewRect() override { return viewRect_; }
    bool isOverlay(IDrawingObject* object) override { return object && overlay_.get() == object; }
    void paintPage(const PrintedSheetRequest& request, uint32_t& pageNumber, int32_t& copyNumber) override;
    void detach() override;
    void repaintLocked(int32_t lockState, const core::Rect& rect, IDrawingObject* stopObject) override;
    void setFlag(bool flag) override { pictureFlag_ = flag; }

    // Read by tests and by the steps of later passes.
    ITabraDocument* document() const { return document_.get(); }
    IPaintTarget* target() const { return target_.get(); }
    const ZoomScale& metrics() const { return metrics_; }
    const ContentPainterOptions& options() const { return options_; }
    bool pictureFlag() const { return pictureFlag_; }

    // ---- Cell texts ---------------------------------------------------------------------------
    // A text in the format's font, colour (color, or markColor for a marked negative number),
    // alignments, placement and orientation inside textRect; clip (or none) limits the drawing.
    void paintCellText(const std::u16string& text, const CellFormat& format, const core::Rect& textRect, bool wrap,
                       const core::Rect* clip, int32_t indent, uint32_t color);
    // Lays text out in rect in the target's current font and draws it unless measureOnly; answers
    // the rectangle it covers. Measurements of long texts are cached.
    core::Rect layoutText(std::u16string_view text, const core::Rect& rect, int32_t alignment, int32_t angle,
                          bool measureOnly, bool noWrap, const core::Rect* clip, int32_t indent);
    // The text a cell shows: the parameter name of a parameter cell, else its text in the
    // painter's language.
    std::u16string getCellText(const ContentRecord& content, const CellFormat& format);
    uint32_t resolveTextColor(const CellFormat& format);
    // The default font resolved against the format, turned by its text orientation.
    core::Font cellFont(const CellFormat& format);
    size_t cachedTextSizes() const noexcept { return textSizes_.size(); }

    // ---- Cell pictures ------------------------------------------------------------------------
    // The picture of the format in the cell, placed by its size mode and alignments.
    void paintCellPicture(const core::Rect& cellRect, const core::Font& font, const CellFormat& format,
                          const ContentRecord& content, bool autoHeight);
    // The text rectangle (and its clip) of a cell moved aside for the cell's picture.
    void placeTextBesidePicture(core::Rect& textRect, core::Rect& clip, const core::Rect& cellRect,
                                const CellFormat& format, const ContentRecord& content, bool autoHeight);

private:
    // The data area of one page of a printed sheet, and how far the clip of its panes reaches.
    struct SheetPage {
        core::Rect sub;
        core::Rect data;
        int32_t extraX = 0;
        int32_t extraY = 0;
    };

    // What one paint pass works on; built at its start.
    struct PaintPass {
        core::Rect rect;
        ITabraLayouter* layouter = nullptr;
        bool outputMode = false;
        // A printed page: only the rows and columns whose top and left edges lie inside rect
        // (half-open) are painted, and no text comes in from cells outside it.
        bool pageCells = false;
        // On a printed page, a cell whose left edge lies at or right of rect's right edge belongs
        // to the next page.
        bool pastPage(const core::Rect& cell) const { return pageCells && cell.left >= rect.right; }
        int32_t firstRow = 0;
        int32_t lastRow = 0;
        int32_t firstRowTop = 0;
        // Per row from firstRow: its first painted column and that column's cell box.
        std::vector<int32_t> firstColumns;
        std::vector<core::Rect> firstBoxes;
        // Areas of several cells whose pictures are painted after the single cells, each once.
        std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> deferredAreas;
        // Per row from firstRow, on a printed page: a row without a record, cells or merged area
        // whose columns paint nothing, passed over without a look at its cells.
        std::vector<bool> blankRows;
        bool isBlank(int32_t row) const
        {
            const auto index = static_cast<size_t>(row - firstRow);
            return index < blankRows.size() && blankRows[index];
        }
    };

    bool paintDrawingsUpTo(const core::Rect& rect, IDrawingObject* stopObject);
    // The paint pass; pageCells as in PaintPass.
    void paintPass(const core::Rect& rect, int32_t hint1, int32_t hint2, bool pageCells);
    // Printed sheets.
    SheetPage placeSubPage(const PrintedSheetRequest& request, IMeasureContext& measure, int32_t index,
                           int32_t pagesPerSheet);
    // The page's rectangle in the paginator's grid; refused when the grid has no such page.
    static core::Rect pageInGrid(IPaginator& paginator, uint32_t pageNumber);
    void paintPageBody(ITabraLayouter& layouter, IMeasureContext& measure, IPaginator& paginator, const SheetPage& sheet,
                       uint32_t pageNumber);
    void paintHeaderOrFooter(bool footer, const core::Rect& rect, const core::Rect& pageRect, uint32_t pageNumber,
                             int32_t alternation, IPaginator& paginator, const core::Date& now);
    void paintHeaderFooterPart(const core::FormattedString& text, const CellFormat& format, const core::Rect& rect,
                               uint32_t pageNumber, IPaginator& paginator, const core::Date& now);
    void drawGuide(const core::Rect& line);
    // Drawings.
    int32_t deviceLineWidth(const core::Y4Line& line) const;
    core::Y4Line outlineOf(const CellFormat& format);
    const CellFormat& formatOfDrawing(const DrawingItem& drawing);
    core::Rect commentCellRect(const DrawingItem& comment);
    core::Rect drawingViewRect(const DrawingItem& drawing, bool withOutline);
    // The view rectangle with the outline, for a comment reaching to its cell's top-right corner.
    core::Rect drawingExtent(const DrawingItem& drawing);
    // depth: how deep in groups the drawing lies.
    void paintDrawing(DrawingItem& drawing, const core::Rect& rect, const core::Rect& clip, bool force, int depth = 0);
    void paintPointerLine(const DrawingItem& comment, const core::Rect& rect, uint32_t color);
    void paintDrawingText(DrawingItem& drawing, const CellFormat& format, const core::Rect& rect);
    // The colour property of the format in RGB, or absent in black-and-white mode or without it.
    uint32_t formatColor(const CellFormat& format, int property, uint32_t absent);
    uint32_t rgbOfColor(core::Color color, uint32_t absent);
    // Cell pictures: where the picture of the format goes in the cell; none without a picture
    // that becomes an image.
    struct CellPicturePlace {
        core::Rect rect;
        int32_t margin = 0;
        core::ComPtr<IUnknown> image;
    };
    std::optional<CellPicturePlace> placeCellPicture(const core::Rect& cellRect, const core::Font& font,
                                                     const CellFormat& format, const ContentRecord& content,
                                                     bool autoHeight);
    void paintBackgroundPicture(PaintPass& pass);
    // Overlays: each shows the drawing and answers the view rectangle it covers.
    core::Rect paneRect(ITabraLayouter& layouter, int32_t viewMode) const;
    core::Rect showOverlay(DrawingItem& drawing, int32_t viewMode, bool pinned);
    core::Rect showOverlayInPanes(DrawingItem& drawing, ITabraLayouter& layouter);
    core::Rect showOverlayBesideCell(DrawingItem& drawing, ITabraLayouter& layouter, int32_t viewMode, bool pinned);
    bool pageBreakHooksApply(IPaginator* paginator, bool outputMode);
    void findRows(PaintPass& pass);
    void findBlankRows(PaintPass& pass);
    // Whether the cells of a row without a record or cells paint nothing on the pass's rectangle
    // in the column set: neither the default format nor a column format there has a fill, a
    // border or a picture.
    bool bareCellsPaintNothing(PaintPass& pass, ColumnSet* set);
    void paintBackground(PaintPass& pass);
    void paintCellLayer(PaintPass& pass);
    void paintCellLayerOfRow(PaintPass& pass, int32_t row, int32_t rowTop);
    void paintGridLines(PaintPass& pass, int32_t row, int32_t column, const core::Rect& box, const core::Rect& area);
    void paintOrDeferCellPicture(PaintPass& pass, int32_t row, int32_t column, core::Rect area);
    void paintDeferredPictures(PaintPass& pass);
    bool incompleteMarkShown(const CellFormat& anchorFormat, const core::Rect& area);
    // Whether the cell exists and holds a note.
    bool hasNote(int32_t row, int32_t column);
    void paintBordersAndNotes(PaintPass& pass, int32_t row, int32_t rowIndex);
    // Cell texts of a row with their overflow into empty neighbours and over spans.
    void paintRowTexts(PaintPass& pass, int32_t row, int32_t rowIndex);
    bool isOccupied(int32_t row, int32_t column);
    bool isColumnHidden(int32_t row, int32_t column);
    core::Rect overflowClip(PaintPass& pass, int32_t row, int32_t column, const core::Rect& cellRect, int32_t left);
    // False when the cell has no text to paint.
    bool paintTextOfCell(int32_t row, int32_t column, const core::Rect& cellRect, const core::Rect& clip);

    core::ComPtr<ITabraDocument> document_;
    ZoomScale metrics_;
    ContentPainterOptions options_;
    // The platform's compatibility version, read once when the painter is attached (a service
    // lookup under the process's lock is too dear per cell); constant while it paints.
    int32_t compatibilityVersion_ = 0;
    core::ComPtr<IPaintTarget> target_;
    core::ComPtr<IHostCellHooks> cellHooks_;
    core::ComPtr<IHostPageBreakHooks> pageBreakHooks_;
    core::ComPtr<IHostBackgroundHooks> backgroundHooks_;
    core::ComPtr<IDrawingObject> overlay_;
    core::Rect viewRect_;
    bool overlayPinned_ = false;
    bool pictureFlag_ = false;
    TextSizeCache textSizes_;
};

}  // namespace tabra
