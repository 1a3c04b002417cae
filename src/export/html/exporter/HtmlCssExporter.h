#pragma once
// The CSS writer object: the exporter interface over the writer base and its state. Its
// document walk writes an HTML 4.0 table page (mode 0), a page of positioned row layers per
// printed page (mode 1) or the web client's form (mode 2). The walk lives in several files, each
// named for what it writes: the page (CssDocumentWalk), a row's cell entries (CssRowEntries), one
// cell (CssCellWriter) and the web-client furniture (CssWebClientForm).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "export/html/css/CellStyleRegistry.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/FontMetricsCache.h"
#include "export/html/drawings/DrawingMarkup.h"
#include "export/html/exporter/HtmlCssWriterState.h"
#include "export/html/page/HtmlCellEntry.h"
#include "export/html/writer/HtmlWriterBase.h"
#include "model/interface/IHtmlExporter.h"

namespace tabra {

class ColumnSet;
class DrawingItem;
struct CssPage;
struct CssRowBuffer;
struct LayeredRowState;
namespace html {
struct ExportArea;
struct GroupingLook;
struct TextSpanInput;
}

class HtmlCssExporter : public core::ObjectRoot, public HtmlWriterBase, public IHtmlTextOutput {
public:
    static constexpr GUID kClassId = kHtmlCssExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IHtmlExporter, IHtmlTextOutput>(this, iid);
    }

    const HtmlCssWriterState& state() const noexcept { return state_; }

    bool writeDocument(HtmlPageOffsets* offsets) override;
    void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream, bool inlineStyles,
                         bool noFillerColumn) override;
    void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path, bool inlineStyles,
                       bool noFillerColumn) override;
    void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, bool inlineStyles,
                      bool noFillerColumn) override;
    void setOutputText(ITabraDocument* document, ITabraLayouter* layouter, std::u16string* text, uint64_t maxUtf8Bytes,
                       bool inlineStyles, bool noFillerColumn) override;
    void setSeanceId(const GUID& id) override { state_.seanceId = id; }
    void setMode(uint32_t mode) override;
    void setWebViewParameters(const HtmlWebViewParameters& parameters) override;
    void setPictureOptions(bool convertPictures, bool imagesInFilesFolder) override;
    void setImageUrlPrefix(const std::u16string& prefix) override { state_.imageUrlPrefix = prefix; }
    void setPictureProviderId(const GUID& id) override { state_.pictureProviderId = id; }
    void setPictureUrlProvider(IPictureUrlProvider* provider) override { state_.pictureUrlProvider = provider; }
    void getSavedPictures(std::vector<core::Y4Picture>& out) override;
    void setCompactOutput(bool compact) override { HtmlWriterBase::setCompactOutput(compact); }
    void setKeepSvgPictures(bool keep) override { state_.keepSvgPictures = keep; }
    bool getKeepSvgPictures() override { return state_.keepSvgPictures; }
    void getWebViewResults(HtmlWebViewResults& out) override;
    void setBaseUrlSuffix(const std::u16string& suffix) override { state_.baseUrlSuffix = suffix; }
    uint32_t getRenderedHeight() override { return state_.renderedHeight; }
    void setPageSizeLimit(int32_t maxWidth, int32_t maxHeight) override;
    core::Size getPageSize() override { return {state_.pageWidth, state_.pageHeight}; }
    void setVisibleWidth(int32_t width, int32_t x, bool withRowGroups, bool withGroupArea, bool withRowHeaders) override;
    void setFileName(const std::u16string& name) override { state_.fileName = name; }
    void setFolderPath(const std::u16string& path) override { state_.folderPath = path; }
    void setImageCounter(int64_t next) override { state_.images.nextNumber = next; }
    int64_t getImageCounter() override { return state_.images.nextNumber; }
    void setBlackAndWhite(bool blackAndWhite) override;

    // The size of one grouping level's button in pixels: 20, or 15 in the enlarged interface
    // variants (8, 16, 32), there 19 unless font scaling is off.
    int32_t groupButtonSize();

protected:
    // Writer operations a derived writer replaces.
    virtual void writeSheetStart(const std::u16string& tableStyle, int32_t width, int32_t height);
    virtual void writeSheetEnd();
    // The row and cell operations write into the buffer of the rows being written.
    virtual void openRowElement(CssPage& page, CssRowBuffer& buffer, int32_t row, int32_t top, int32_t height);
    // The content of one cell: its picture and text areas, then the text.
    virtual void writeCellPicture(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry, bool writeAlways,
                                  bool bottomBorder, bool noExplicitHeight);
    virtual void writeCellText(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry, int32_t maximumWidth,
                               bool bottomBorder);
    // The style that turns a rotated text (its opening DIV in the HTML 5 page), with whether it
    // turns it and, for an opening element, the text that closes it.
    struct PositionedText {
        bool rotated = false;
        std::u16string style;
        std::u16string closing;
    };
    virtual PositionedText writePositionedText(CssPage& page, const html::HtmlCellEntry& entry, bool bottomBorder);

    // Gives one write another layout mode than the option says, and puts the option back after.
    class ModeScope {
    public:
        ModeScope(uint32_t& mode, uint32_t written) : mode_(mode), saved_(mode) { mode_ = written; }
        ~ModeScope() { mode_ = saved_; }
        ModeScope(const ModeScope&) = delete;
        ModeScope& operator=(const ModeScope&) = delete;

    private:
        uint32_t& mode_;
        uint32_t saved_;
    };

    // The state of one write that the pieces share, made for the page's mode.
    std::unique_ptr<CssPage> preparePage(HtmlPageOffsets* offsets, bool html5);
    html::CssContext makeCssContext();
    // The CSS text of the body's default font (a cell style with only its font).
    std::u16string bodyFontCss(CssPage& page, bool defaultFontAtEight);
    core::Color defaultFormatColor(int property, int32_t styleColor, bool& fromStyle);
    bool needsFillerCell(ColumnSet* widest, int32_t row);
    // The filler cell that ends a row, as high as the row (an empty one without height), followed
    // by the line end.
    void writeFillerCell(const CssPage& page, CssRowBuffer& buffer, int32_t rowHeight, bool hasContent,
                         std::u16string_view lineEnd);
    int32_t rowHeightOf(ITabraLayouter& layouter, int32_t row);

    // Writes the table layout's rows first to end - 1, each through writeRow, to the output: those
    // of a tall table range by range on the layout worker threads, each range into a buffer of its
    // own, the texts taken in row order (CssRowRuns); others, and the rest of a range a worker
    // leaves, here through the page's buffer. The page is the same whatever the thread count.
    using RowWriter = std::function<void(CssRowBuffer& buffer, int32_t row)>;
    void writeRowRun(CssPage& page, int32_t first, int32_t end, const RowWriter& writeRow);
    // Hands the text of the page's row buffer to the output.
    void flushRowBuffer(CssPage& page);

    // A row's cell entries over the columns [first, end) of the band, and the cell elements.
    struct RowWalk {
        int32_t row = 0;
        int32_t firstColumn = 0;
        int32_t endColumn = 0;
        int32_t bandFirstRow = 0;
        int32_t bandEndRow = 0;
        int32_t rowHeight = 0;
        const CellFormat* rowFormat = nullptr;
        core::Point origin{};
        bool noTopBorder = false;
        int32_t horizontalOffset = 0;
        int32_t verticalOffset = 0;
        int32_t noStartBorderColumn = -1;
    };
    void buildRowCellEntries(CssPage& page, CssRowBuffer& buffer, const RowWalk& walk, html::HtmlRowOutput& out);
    void writeCell(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry, bool noTopBorder, bool bottomBorder,
                   bool noExplicitHeight);
    void writeCellOpen(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry, const CellFormat* format,
                       bool noTopBorder, bool topLeft, bool areaFlag);
    void writeDrawingCell(CssPage& page, CssRowBuffer& buffer, const core::Rect& span);
    // What the drawing markup needs of the writer and the page.
    html::DrawingMarkupContext drawingMarkupContext(CssPage& page);
    // Appends the IMG of one drawing, moved by margin inside a table cell.
    void appendDrawingImage(CssPage& page, DrawingItem& drawing, core::Point margin, std::u16string& out);
    // How far a drawing starts from the top-left corner of its drawing cell, in points.
    core::Point drawingCellMargin(CssPage& page, DrawingItem& drawing, const core::Rect& span);
    // The positioned layers of the drawings over the cells (with clip: only those meeting them),
    // their view origin landing at pageAt.
    void writeDrawingLayers(CssPage& page, const core::Rect& cells, core::Point origin, core::Point pageAt, bool clip,
                            int32_t horizontalShift);
    // The comment boxes and leader lines of the noted cells among the cells.
    void writeCommentLayers(CssPage& page, const core::Rect& cells, core::Point origin, int32_t pageX);
    // The columns of a table section from the first column: its end column, and the widths of
    // the table layout's columns (device units).
    int32_t computeSectionColumns(CssPage& page, int32_t row, int32_t firstColumn, int32_t minimumColumnCount,
                                  int32_t columnBand, std::vector<int32_t>* widths);
    std::u16string imagesFolderPath() const;
    // The web-client form's zoom, percent; one beyond 32 signed bits is taken as the largest they hold.
    int32_t zoomPercent() const noexcept
    {
        const uint32_t zoom = state_.webView.zoomPercent;
        return zoom > 0 ? static_cast<int32_t>(std::min<uint32_t>(zoom, INT32_MAX)) : 100;
    }

    HtmlCssWriterState state_;
    html::CellStyleRegistry registry_;
    html::FontMetricsCache fontMetrics_;

private:
    // The steps of a cell's text: whether a block text fits, the frame of a text of a larger
    // area (the elements that close it), and the cell's part of the text's SPAN.
    bool cellTextFits(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry,
                      std::u16string_view source);
    int32_t writeAreaFrameOpening(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry);
    void fillTextSpanGeometry(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry,
                              html::TextSpanInput& input);

    // The steps of preparing a page: the picture files and pattern tiles, the bands, the cell
    // styles, and the web-client form's comment styles.
    void setUpPageImages(CssPage& page);
    void computePageBands(CssPage& page, const html::ExportArea& area, bool html5);
    void collectPageStyles(CssPage& page, const html::ExportArea& area);
    void collectCommentStyles(CssPage& page);

    // The steps of a row's cell entries (CssRowEntries).
    struct RowPass;
    struct CellPlace;
    // Adds the entry of the cell at column, if one starts there; returns the column after it.
    int32_t addCellEntry(RowPass& pass, int32_t column);
    // Clips the cell's span to the band; false when the cell is covered by a span started elsewhere.
    bool placeInSpan(RowPass& pass, CellPlace& place);
    bool writeCellOverDrawings(RowPass& pass, const CellPlace& place);
    // Frame, spans and owner of a spanned cell, and the borders its edge cells give.
    void applySpan(RowPass& pass, CellPlace& place, html::HtmlCellEntry& entry);
    void readEntryContent(RowPass& pass, html::HtmlCellEntry& entry);
    // The layered layouts' cell box, the lines drawn apart, the cells looked at again, the text style.
    void layoutEntryBox(RowPass& pass, const CellPlace& place, html::HtmlCellEntry& entry);
    void addApartLineSegments(RowPass& pass, const CellPlace& place, const html::HtmlCellEntry& entry);
    void noteSpecialCell(RowPass& pass, const html::HtmlCellEntry& entry);
    void addLayeredTextStyle(RowPass& pass, html::HtmlCellEntry& entry);
    void placeEntryRects(RowPass& pass, const CellPlace& place, html::HtmlCellEntry& entry);

    // The border repair of a layered row (CssRowBorderRepair), given the band's state with the
    // boxes of the row written above it: texts clipped at their neighbours, borders a background would hide
    // moved into the cell's style or into segments, double lines continued, and the entries
    // whose text runs under empty neighbours moved to the front.
    struct BorderRepair;
    void repairRowBorders(CssPage& page, const RowWalk& walk, html::HtmlRowOutput& out, LayeredRowState& layered);
    void clipOverflowingText(BorderRepair& repair, size_t index, bool rotated);
    void repairUnderBackground(BorderRepair& repair, size_t index);
    void repairTopBorder(BorderRepair& repair, size_t index, const html::HtmlCellBox& box);
    // aboveIndex: the box above the cell that the walk is at, or null.
    void repairLeftBorders(BorderRepair& repair, size_t index, const size_t* aboveIndex);
    void continueDoubleLines(BorderRepair& repair, size_t index);
    // The border colour of the cell that owns a box.
    core::Color boxBorderColor(BorderRepair& repair, const html::HtmlCellBox& box);
    void addRepairSegment(BorderRepair& repair, const core::Rect& r, const core::Y4Border& line,
                          const core::Color& color, bool horizontal);
    // Takes right and bottom off the entry's content rectangle, in the entry and its box.
    void shrinkContent(BorderRepair& repair, html::HtmlCellEntry& e, int32_t right, int32_t bottom);

    void chooseOutput(bool inlineStyles, bool noFillerColumn);
    void setRendererBlackAndWhite(bool blackAndWhite);
    void writeHead(CssPage& page);
    // The head's steps: the doctype and HTML element, the metadata and style sheet link, the
    // body's style, and the table or layer rules that close the style sheet.
    void writeDocumentOpening(CssPage& page);
    void writeHeadMetadata(CssPage& page);
    void buildBodyStyle(CssPage& page);
    void writeSheetStyles(CssPage& page);
    void writeBodyOpening(CssPage& page);
    void writeBands(CssPage& page);
    void writePageEnd(CssPage& page);
    // The rows of one page of a band: the band's rows, and the view point its origin is at.
    struct BandPage {
        int32_t firstRow = 0;
        int32_t endRow = 0;
        core::Point origin{};
    };
    void writeBandRow(CssPage& page, CssRowBuffer& buffer, const BandPage& band, int32_t row, int32_t sectionFirst,
                      int32_t sectionEnd);
    class PrintedPages;
    // The walk over the bands' pages: the copies, whether anything is written yet, the printed
    // page count, and the printed pages' queue in the page layout.
    struct BandWalk {
        int32_t firstSectionRow = 0;
        int32_t outerCopies = 1;
        int32_t innerCopies = 1;
        bool anyWritten = false;
        int32_t pageNumber = 0;
        PrintedPages* printed = nullptr;
    };
    struct BandSheet {
        BandPage band;
        int32_t columnBand = 0;
        int32_t columnStart = 0;
        int32_t bandWidth = 0;
    };
    // The steps of the band walk: the bands of each copy, a column band of a row band, its page
    // (outside the page layout, whose pages are printed pages below), a printed page's break with
    // its sheet started again, and a section's opening with its columns (its end column;
    // sectionFirst takes its first).
    void walkBands(CssPage& page, BandWalk& walk);
    void writeColumnBand(CssPage& page, BandWalk& walk, const BandPage& rows, int32_t columnBand);
    void writeBandSheet(CssPage& page, BandWalk& walk, const BandSheet& sheet);
    void writePageBreak(CssPage& page, const BandSheet& sheet);
    int32_t openSection(CssPage& page, const BandSheet& sheet, int32_t row, const GUID& id, int32_t& sectionFirst);
    // The table layout's COL elements of a section (a width of 0 is the filler's), and what
    // closes the column group.
    void writeColumnList(const std::vector<int32_t>& widths, bool hasColumns);
    // The markup of the segments the rows written through the buffer collected, which it forgets.
    std::u16string layeredPageSegments(CssPage& page, CssRowBuffer& buffer, core::Point origin, int32_t firstRow,
                                       int32_t endRow);
    // The printed pages (CssPrintedPages): a band sheet planned in the walk's order, its runs of
    // rows of one column set with their columns and, for each copy, whether a page break goes
    // before its rows; the rows written on the layout worker threads page by page, each into a
    // buffer of its own, or here, and the pages written in order with their frames and drawings.
    struct PrintedSection {
        int32_t firstRow = 0;
        int32_t endRow = 0;
        int32_t sectionFirst = 0;
        int32_t sectionEnd = 0;
    };
    struct PrintedPage {
        BandSheet sheet;
        std::vector<PrintedSection> sections;
        std::vector<bool> breakBefore;
    };
    void writePrintedPages(CssPage& page, BandWalk& walk);
    PrintedPage planPrintedPage(CssPage& page, BandWalk& walk, const BandSheet& sheet);
    void queuePrintedPage(PrintedPages& pages, PrintedPage printed);
    // The page's rows and segments through the buffer; false when a row is left to the calling thread.
    bool writePrintedRows(CssPage& page, CssRowBuffer& buffer, const PrintedPage& printed);
    // Every copy of the page, rows and all, here.
    void writePrintedPageHere(CssPage& page, const PrintedPage& printed);
    // The drawings over a printed page, after its rows.
    void writePrintedDrawings(CssPage& page, const BandSheet& sheet);
    // The web-client form: the widened column count, the page size and its limit (false when
    // the page is too large), the HTML element and the closing furniture.
    bool prepareWebClientPage(CssPage& page);
    // Its steps: the area's extents, the grouping controls, the headers, the named-area indicators.
    struct WebClientFrame;
    void measureWebClientArea(CssPage& page, WebClientFrame& frame);
    void buildGroupingControls(CssPage& page, WebClientFrame& frame);
    void buildRowGroupStrip(CssPage& page, WebClientFrame& frame, const html::GroupingLook& look);
    void buildWebClientHeaders(CssPage& page, WebClientFrame& frame);
    void buildNameIndicators(CssPage& page, WebClientFrame& frame);
    void writeWebClientHtmlElement(CssPage& page);
    core::Point webClientBackgroundOffset(const WebClientFrame& frame);
    void writeWebClientBackground(CssPage& page, const core::Y4Picture& picture);
    // The web-client form's lines (CssWebClientLines): a written row joins the grid's run of its
    // column set; a run is closed by its right edge (height view units long); a row before a
    // page break of the layouter gets its line; a band ends with the grid's edges and the
    // page-break lines of its columns.
    void noteGridRunRow(CssPage& page, int32_t row, const core::ComPtr<ColumnSet>& set, bool hasColumns);
    void closeGridRun(CssPage& page, int32_t height);
    void addRowPageBreakLine(CssPage& page, int32_t row);
    int32_t pageBreakLineEnd(const CssPage& page) const;
    void finishWebClientBand(CssPage& page, const BandPage& band);
    void closeGridEdges(CssPage& page, const BandPage& band);
    void addPageBreakLines(CssPage& page, const BandPage& band);
    void writeWebClientPageEnd(CssPage& page);
};

}  // namespace tabra
