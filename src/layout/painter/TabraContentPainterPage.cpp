// One printed sheet: its one or two pages placed inside the margins, each painted pane by pane
// with the repeated rows and columns, then the header and footer with their fields expanded; the
// caller's page and copy counters advance as the sheet is filled.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/Date.h"
#include "core/Line.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "core/Value.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/settings/PageSize.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/sheet/ColumnSet.h"
#include "model/text/HeaderFooterFields.h"

namespace tabra {

namespace {

// Placement alternations of even pages.
constexpr int32_t kMirrorSideTexts = 2;
constexpr int32_t kExchangeHeaderAndFooter = 3;
// The clip of a pane reaches three times four document units beyond it.
constexpr int32_t kPaneClipUnits = 4;
constexpr int32_t kPaneClipTimes = 3;
constexpr uint32_t kHeaderVertical = 8;  // bottom
constexpr uint32_t kFooterVertical = 0;  // top
constexpr std::array<uint32_t, 3> kPartAlignments{0, 6, 2};  // left, centre, right

// Only the results 2 and 3 have an effect on even pages below; 1 and 0 leave the header and footer
// where they are.
int32_t alternationOfDuplex(int32_t duplex)
{
    switch (duplex) {
    case 1:
    case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    default: return 0;
    }
}

// Millimetres to device units at the metrics' effective zoom, a fraction of one half rounded up,
// held within 32 bits (a margin may lie far beyond any paper; one that is no number counts as 0).
int32_t millimetres(double value, int32_t resolution, int32_t effectiveZoom)
{
    // 25.4 mm at resolution 96 and effective zoom 100 gives exactly 96 units, and 10 mm gives
    // 37.8, rounded to 38.
    const double units = double(resolution) * value * effectiveZoom / 2540;
    const double whole = std::trunc(units);
    // Negative values are cut toward zero, since their fraction is never 0.5 or more: -2.7 becomes
    // -2.
    return core::saturate<int32_t>(units - whole >= 0.5 ? whole + 1 : whole);
}

// A part of the page with its own scroll position: area says what is shown, offset where it starts
// within the data area.
struct Pane {
    core::Rect area;  // document units, edges inclusive; empty when right < left
    core::Point offset;
    // Inclusive edges need the extra one. The empty rectangle 0 to -1 gives exactly 0, which
    // paintPageBody uses to skip a pane.
    int32_t width() const { return area.right - area.left + 1; }
    int32_t height() const { return area.bottom - area.top + 1; }
};

}  // namespace

// pageNumber and copyNumber are read and written: they name the page to paint and come back ready
// for the next sheet. Without a target or document nothing happens and the counters stay as they
// are.
void TabraContentPainter::paintPage(const PrintedSheetRequest& request, uint32_t& pageNumber, int32_t& copyNumber)
{
    if (!target_ || !document_) return;
    ITabraLayouter* layouter = target_->getLayouter();
    IMeasureContext* measure = target_->getMeasureContext();
    IPaginator* paginator = target_->getPaginator();
    if (!layouter || !measure || !paginator)
        throw TabraException(TabraException::kFailure,
                             u"content painter: the paint target has no layouter, measuring context or paginator");
    const int32_t pagesPerSheet = paginator->getPagesPerSheet();
    // A page outside the grid is refused before the target is asked to begin anything.
    if (pagesPerSheet > 0) pageInGrid(*paginator, pageNumber);
    target_->beginPaintJob();
    target_->beginPageState();
    // An alternation given in the request wins; the duplex mode decides only when that is 0.
    const int32_t alternation =
        request.placementAlternation == 0 ? alternationOfDuplex(request.duplex) : request.placementAlternation;
    for (int32_t i = 0; i < pagesPerSheet; ++i) {
        const SheetPage sheet = placeSubPage(request, *measure, i, pagesPerSheet);
        paintPageBody(*layouter, *measure, *paginator, sheet, pageNumber);
        if (options_.marginGuides) {
            const core::Rect& s = sheet.sub;
            const core::Rect& d = sheet.data;
            for (const core::Rect& guide : {core::Rect{0, d.top, s.right, d.top}, core::Rect{d.left, 0, d.left, s.bottom},
                                            core::Rect{0, d.bottom, s.right, d.bottom}, core::Rect{d.right, 0, d.right, s.bottom}})
                drawGuide(guide);
        }
        const ZoomScale& z = measure->getZoomScale();
        const int32_t hh = millimetres(request.headerHeight, z.verticalResolution, z.effectiveScale);
        const int32_t fh = millimetres(request.footerHeight, z.verticalResolution, z.effectiveScale);
        const core::Rect& s = sheet.sub;
        const core::Rect& d = sheet.data;
        const bool exchanged = pageNumber % 2 == 0 && alternation == kExchangeHeaderAndFooter;
        // The header and footer grow outward from the data area and stop at the edge of the page.
        // The sums are in 64 bits because a height may already lie at the 32-bit limit.
        const auto below = [&](int32_t size) {
            return core::saturate<int32_t>(std::min<int64_t>(int64_t{d.bottom} + size, s.bottom));
        };
        const auto above = [&](int32_t size) {
            return core::saturate<int32_t>(std::max<int64_t>(int64_t{d.top} - size, s.top));
        };
        // On an exchanged even page the header takes the strip below the data and the footer the
        // strip above, each keeping its own height.
        const core::Rect header = exchanged ? core::Rect{d.left, d.bottom, d.right, below(hh)}
                                            : core::Rect{d.left, above(hh), d.right, d.top};
        const core::Rect footer = exchanged ? core::Rect{d.left, above(fh), d.right, d.top}
                                            : core::Rect{d.left, d.bottom, d.right, below(fh)};
        // Read once for each page, so that the header and footer show the same moment.
        const core::Date now = core::Date::getCurrentDate();
        paintHeaderOrFooter(false, header, request.pageRect, pageNumber, alternation, *paginator, now);
        paintHeaderOrFooter(true, footer, request.pageRect, pageNumber, alternation, *paginator, now);
        // With margin guides only one page is painted, and leaving here keeps both counters
        // unchanged.
        if (options_.marginGuides) break;
        // Without collation all copies of a page come before the next page; with it the whole
        // range is run through once for each copy.
        if (!request.collate) {
            if (++copyNumber > request.copies) {
                ++pageNumber;
                copyNumber = 1;
            }
            if (pageNumber > request.lastPage) break;
        } else {
            if (++pageNumber > request.lastPage) {
                pageNumber = request.firstPage;
                ++copyNumber;
            }
            if (copyNumber > request.copies) break;
        }
    }
    target_->endPageState();
    if (!options_.marginGuides) {
        // The loop leaves the next page to paint, and the caller gets one less, or lastPage when
        // the job is done. Without collation, page 3 after the first of two copies comes back as
        // 2. With collation, pages 1 to 5 and two copies, finishing the first copy gives 0 and
        // finishing the second gives 5.
        if (!request.collate)
            pageNumber = pageNumber > request.lastPage ? request.lastPage : pageNumber - 1;
        else
            pageNumber = copyNumber <= request.copies ? pageNumber - 1 : request.lastPage;
    }
    target_->endPaintJob();
}

TabraContentPainter::SheetPage TabraContentPainter::placeSubPage(const PrintedSheetRequest& request,
                                                                IMeasureContext& measure, int32_t index,
                                                                int32_t pagesPerSheet)
{
    const core::Rect& r = request.pageRect;
    SheetPage page;
    // The pages lie one under the other: a bottom of 1000 with top 0 and two pages gives 0 to 500
    // and 500 to 1000.
    const int32_t h = r.bottom / pagesPerSheet;
    const int32_t shift = (h - r.top) * index;
    page.sub = {r.left, r.top + shift, r.right, h + shift};
    // The margins do not follow the print scale: they are converted at zoom 100.
    ZoomScale& z = measure.getZoomScale();
    // z refers to the measuring context's own scale, so the zoom is remembered here and put back
    // before returning. Otherwise the page body would be painted at zoom 100.
    const int32_t zoom = z.zoom;
    const bool fullZoomMargins = compatibilityVersion_ >= kPageSizeAtFullZoomVersion;
    if (fullZoomMargins) {
        z.zoom = 100;
        // The conversions read effectiveScale, not zoom, so it has to be recomputed after each
        // change of the zoom.
        z.updateEffectiveScale();
    }
    // Rounded first, then tripled: at resolution 96 and effective scale 100 the 4 units become 1
    // pixel and the clip reaches 3 pixels further.
    page.extraX = kPaneClipTimes * MulDiv(kPaneClipUnits, z.horizontalResolution * z.effectiveScale, 28800);
    page.extraY = kPaneClipTimes * MulDiv(kPaneClipUnits, z.verticalResolution * z.effectiveScale, 28800);
    const core::Rect& s = page.sub;
    // In 64 bits: margins at the 32-bit limits push the sides past them.
    const auto x = [&](double mm) { return int64_t{millimetres(mm, z.horizontalResolution, z.effectiveScale)}; };
    const auto y = [&](double mm) { return int64_t{millimetres(mm, z.verticalResolution, z.effectiveScale)}; };
    // Margins count from the paper's edge but coordinates from the printable area, so the
    // unprintable strip is taken off: a margin of 96 with printableLeft 24 starts the data at 72.
    // A margin smaller than the strip is held to the page's edge.
    page.data.left =
        core::saturate<int32_t>(std::max<int64_t>(s.left, x(request.marginLeft) - request.printableLeft + s.left));
    page.data.right = core::saturate<int32_t>(
        std::min<int64_t>(s.right, int64_t{request.paperWidth} - request.printableLeft - x(request.marginRight)));
    page.data.top =
        core::saturate<int32_t>(std::max<int64_t>(s.top, y(request.marginTop) - request.printableTop + s.top));
    // The middle term is the unprintable strip at the foot of the paper. With paper height 1056,
    // page bottom 1008 and printableTop 24 it is 24, so a margin of 96 on a single page ends the
    // data at 1008 + 24 - 96 = 936.
    page.data.bottom = core::saturate<int32_t>(std::min<int64_t>(
        s.bottom, int64_t{s.bottom} + (int64_t{request.paperHeight} - r.bottom - request.printableTop) -
                      y(request.marginBottom)));
    if (fullZoomMargins) {
        z.zoom = zoom;
        z.updateEffectiveScale();
    }
    return page;
}

// Returns the page's part of the document with inclusive edges, or throws if there is no such
// page. paintPage calls it once just for that check.
core::Rect TabraContentPainter::pageInGrid(IPaginator& paginator, uint32_t pageNumber)
{
    const PageBreakPositions& columns = paginator.getColumnBreakPositions();
    const PageBreakPositions& rows = paginator.getRowBreakPositions();
    // Break positions include both ends, so n pages need n + 1 entries and fewer than two mean no
    // page.
    if (columns.size() < 2 || rows.size() < 2)
        throw TabraException(TabraException::kFailure, u"content painter: the document has no pages to paint");
    // Pages are numbered across, then down.
    const uint32_t k = pageNumber - 1;
    // With four column breaks there are three pages across, and page 5 (k = 4) is column 1, row 1.
    const size_t across = columns.size() - 1;
    const size_t column = k % across;
    const size_t row = k / across;
    // Page 0 needs its own test because k is unsigned and wraps to its largest value.
    if (pageNumber == 0 || row >= rows.size() - 1)
        throw TabraException(TabraException::kFailure, u"content painter: page " + core::string_ito(int64_t{pageNumber}) +
                                                           u" is not one of the document's pages");
    // The next break starts the next page, so this page ends one before it.
    return {columns[column], rows[row], columns[column + 1] - 1, rows[row + 1] - 1};
}

void TabraContentPainter::paintPageBody(ITabraLayouter& layouter, IMeasureContext& measure, IPaginator& paginator,
                                        const SheetPage& sheet, uint32_t pageNumber)
{
    const core::Rect page = pageInGrid(paginator, pageNumber);

    core::Rect repeated{0, 0, -1, -1};
    const int32_t rowsBegin = document_->getRepeatRowsBegin();
    const int32_t rowsEnd = document_->getRepeatRowsEnd();
    // The end row is exclusive, hence the minus one; equal begin and end mean that no rows repeat.
    if (rowsBegin != rowsEnd) layouter.rowRangeExtent(rowsBegin, rowsEnd - 1, &repeated.top, &repeated.bottom);
    const int32_t columnsBegin = document_->getRepeatColumnsBegin();
    const int32_t columnsEnd = document_->getRepeatColumnsEnd();
    if (columnsBegin != columnsEnd)
        layouter.columnRangeExtent(document_->getRepeatColumnsColumnSet().get(), columnsBegin, columnsEnd - 1,
                                   &repeated.left, &repeated.right);
    const int32_t repW = columnsBegin != columnsEnd ? repeated.right - repeated.left + 1 : 0;
    const int32_t repH = rowsBegin != rowsEnd ? repeated.bottom - repeated.top + 1 : 0;
    const core::Rect none{0, 0, -1, -1};
    // The body moves right and down to make room for the bands. The left band moves only down, the
    // top band only right, and the corner stays at the start.
    Pane body{page, {repW, repH}};
    Pane left{repW ? core::Rect{repeated.left, page.top, repeated.right, page.bottom} : none, {0, repH}};
    Pane top{repH ? core::Rect{page.left, repeated.top, page.right, repeated.bottom} : none, {repW, 0}};
    Pane corner{repW && repH ? repeated : none, {0, 0}};
    // A page that already shows the repeated columns or rows gets no band of them.
    if (repW && page.left < repeated.right) {
        // The corner belongs to both bands and goes with either of them. The panes that had made
        // room for the missing band move back to 0, or a gap would remain.
        corner.area = left.area = none;
        body.offset.x = top.offset.x = 0;
    }
    if (repH && page.top < repeated.bottom) {
        corner.area = top.area = none;
        body.offset.y = left.offset.y = 0;
    }
    for (const Pane& pane : {body, left, top, corner}) {
        const int32_t w = pane.width();
        const int32_t h = pane.height();
        if (w <= 0 || h <= 0) continue;
        // Scrolling to the pane's first corner lets each pane be painted from 0, 0, whatever part
        // of the document it shows.
        layouter.setScrollPosition({pane.area.left, pane.area.top});
        measure.clearFontCache();
        const core::Point origin{-(sheet.data.left + pane.offset.x), -(sheet.data.top + pane.offset.y)};
        // Only the clip is enlarged, so that lines on the pane's edge are not cut; the rectangle
        // to paint keeps the pane's size.
        const core::Rect clip{0, 0, w + sheet.extraX, h + sheet.extraY};
        const core::Rect painted{0, 0, w, h};
        target_->pushClip(&origin, &clip);
        paintPass(painted, 0, 0, true);
        // Comes after paintPass so that the drawings lie over what it painted.
        paintDrawings(painted);
        forwardToSource(painted, 1);
        target_->popClip();
    }
}

void TabraContentPainter::drawGuide(const core::Rect& line)
{
    target_->drawLine(line, core::Y4Line(1, 1, core::kUUIDNull), 0);
}

void TabraContentPainter::paintHeaderOrFooter(bool footer, const core::Rect& rect, const core::Rect& pageRect,
                                              uint32_t pageNumber, int32_t alternation, IPaginator& paginator,
                                              const core::Date& now)
{
    const bool even = pageNumber % 2 == 0;
    auto partAt = [&](bool ofFooter, uint64_t index) -> ContentRecord& {
        return ofFooter ? document_->getFooterPartAt(index) : document_->getHeaderPartAt(index);
    };
    // The settings of the header object live in the format of its part 0: the start page as the
    // width, the enabled flag as a height that is present and not negative.
    const bool exchanged = even && alternation == kExchangeHeaderAndFooter;
    // On an exchanged page the settings come from the other object: the header is then governed by
    // the footer's part 0 and the footer by the header's.
    const CellFormat* settings = document_->getFormat(partAt(footer != exchanged, 0).getFormatIndex());
    uint32_t value = 0;
    // A missing or zero width counts as page 1, and the sign is ignored, so -3 also means page 3.
    const uint32_t startPage =
        settings && settings->getProperty(kPropWidth, value) && value != 0 ? uint32_t(std::abs(int32_t(value))) : 1;
    const bool enabled = settings && settings->getProperty(kPropHeight, value) && int32_t(value) >= 0;
    // Compares the page's place in the document, not the number printed on it. Returning here also
    // leaves out the guide line below.
    if (pageNumber < startPage || !enabled) return;

    const bool mirrored = even && alternation == kMirrorSideTexts;
    for (uint64_t position = 0; position < kPartAlignments.size(); ++position) {
        // Mirroring swaps parts 0 and 2 and leaves the centre, so the text of the left side
        // appears on the right.
        const ContentRecord& part = partAt(footer, mirrored ? 2 - position : position);
        CellFormat format = document_->getDefaultFormatRecord();
        if (const CellFormat* own = document_->getFormat(part.getFormatIndex())) CellFormat::copyTo(*own, format, 0, false);
        // The position decides the alignment and overrides one stored in the part; all three parts
        // share the same rectangle and are told apart by this alone.
        format.setProperty(kPropHorizontalAlignment, kPartAlignments[position]);
        // A stored vertical alignment is respected. Without one the header sits at the bottom of
        // its strip and the footer at the top.
        if (!format.hasProperty(kPropVerticalAlignment))
            format.setProperty(kPropVerticalAlignment, footer ? kFooterVertical : kHeaderVertical);
        const core::FormattedString text = ContentRecord::getTextCompat(part, compatibilityVersion_);
        target_->pushClip(nullptr, &rect);
        paintHeaderFooterPart(text, format, rect, pageNumber, paginator, now);
        target_->popClip();
    }
    if (options_.marginGuides) {
        const int32_t y = footer ? rect.bottom : rect.top;
        drawGuide({0, y, pageRect.right, y});
    }
}

void TabraContentPainter::paintHeaderFooterPart(const core::FormattedString& formatted, const CellFormat& format,
                                                const core::Rect& rect, uint32_t pageNumber, IPaginator& paginator,
                                                const core::Date& now)
{
    if (formatted.empty()) return;
    std::u16string text;
    // If the document offers no text interface the text stays empty and nothing is painted.
    if (auto documentText = core::query<IDocumentText>(document_.get())) documentText->getFormattedText(text, formatted);
    if (text.empty()) return;
    core::Value firstPageSetting;
    document_->getPrintSetting(firstPageSetting, kPrintFirstPageNumber);
    core::Numeric firstPage;
    // Numbering starts at 1 unless the print settings hold a number.
    const int32_t first = firstPageSetting.getNumeric(firstPage) ? firstPage.toInt() : 1;
    const auto pages = static_cast<int64_t>(paginator.getColumnBreakPositions().size() - 1) *
                       static_cast<int64_t>(paginator.getRowBreakPositions().size() - 1);
    // The printed number counts on from the first one: with a first number of 5, page 3 shows 5 -
    // 1 + 3 = 7. The total is the full grid, pages across times pages down, whatever range is
    // printed.
    expandHeaderFooterFields(text, core::saturate<int32_t>(int64_t{first} - 1 + pageNumber),
                             static_cast<int32_t>(std::min<int64_t>(pages, INT32_MAX)), now);
    // Text without formatting goes the way of cell text, unwrapped and without indent.
    if (!formatted.getFormatted()) {
        paintCellText(text, format, rect, false, nullptr, 0, resolveTextColor(format));
        return;
    }
    core::FontMetrics m;
    target_->getFontMetrics(cellFont(format), m);
    // With height 20 and internal leading 4, th1 is 16 * 4 / 3, rounded to 21. The top then moves
    // by 0 and the bottom by 1, while each side gives up half an average character.
    const int32_t th1 = MulDiv(m.height - m.internalLeading, 4, 3);
    const core::Rect inner{rect.left + m.averageCharWidth / 2, rect.top + (th1 - m.height) / 2,
                           rect.right - m.averageCharWidth / 2, rect.bottom - (th1 + 1 - m.height) / 2};
    target_->drawTextInRect(text, format, inner);
}

}  // namespace tabra
