// The page layout's printed pages. Each band sheet is planned in the walk's order: its runs of rows
// of one column set with their columns, and for each copy whether a page break goes before it. A
// page's rows depend on no other page (the boxes of the row above and the segments start afresh
// at each page), so the rows of the pages after the first are written on the layout worker
// threads, a page per job, each with a copy of the layouter and fonts of its own; here the pages
// are written in order with their page breaks and drawings, a page's text once for all its
// copies. A page whose rows a worker cannot write is written here in its place.
#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Settings.h"
#include "export/html/css/FontMetricsCache.h"
#include "export/html/css/FormatFontCache.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/exporter/LayeredRowState.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/common/OrderedWorkers.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ImportMeasureContext.h"

namespace tabra {

namespace {

// Pages in flight per worker; each page's text goes to the output as one piece.
constexpr size_t kPagesPerWorker = 2;

GUID columnSetIdOfRow(ITabraDocument& document, int32_t row)
{
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(row);
    return set ? set->getUuid() : GUID{};
}

}  // namespace

class HtmlCssExporter::PrintedPages {
public:
    PrintedPages(HtmlCssExporter& writer, CssPage& page);
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    void add(PrintedPage printed);
    // Writes the pages still in flight.
    void finish();

private:
    struct Job {
        PrintedPage printed;
        bool left = false;
    };
    // What one worker asks instead of the writer's own layouter and fonts.
    struct WorkerTools {
        core::ComPtr<IMeasureContext> context;
        core::ComPtr<ITabraLayouter> layouter;
        html::FontMetricsCache metrics;
        std::optional<html::FormatFontCache> fonts;
    };
    void startWorkers(TabraLayouter& layouter, IMeasureContext& measure);
    void writeOnWorker(Job& job, const OrderedWorkers::PieceOut& out);
    void writeOldest();

    HtmlCssExporter& writer_;
    CssPage& page_;
    size_t threads_ = 1;
    bool firstWritten_ = false;
    std::deque<Job> jobs_;
    std::vector<std::unique_ptr<WorkerTools>> tools_;
    std::vector<WorkerTools*> freeTools_;
    std::mutex toolsMutex_;
    // Last: the workers end before the jobs and tools they use go.
    std::optional<OrderedWorkers> workers_;
};

HtmlCssExporter::PrintedPages::PrintedPages(HtmlCssExporter& writer, CssPage& page) : writer_(writer), page_(page)
{
    // Inline styles number the pattern tiles as they are written: those pages are written here.
    if (!writer.state_.inlineStyles && !writer.document_->hasDistributedKey())
        threads_ = static_cast<size_t>(std::max(core::settings().effectiveLayoutThreads(), 1));
}

void HtmlCssExporter::PrintedPages::add(PrintedPage printed)
{
    // The first page is written here: it fills the lazy caches of the document, which the
    // workers then only read.
    auto* layouter = dynamic_cast<TabraLayouter*>(writer_.layouter_.get());
    IMeasureContext* measure = layouter ? layouter->getMeasureContext() : nullptr;
    if (threads_ <= 1 || !firstWritten_ || !measure) {
        firstWritten_ = true;
        writer_.writePrintedPageHere(page_, printed);
        return;
    }
    if (!workers_) startWorkers(*layouter, *measure);
    while (workers_->full()) writeOldest();
    jobs_.push_back({std::move(printed), false});
    workers_->start([this, &job = jobs_.back()](const OrderedWorkers::PieceOut& out) { writeOnWorker(job, out); });
}

void HtmlCssExporter::PrintedPages::finish()
{
    while (!jobs_.empty()) writeOldest();
}

void HtmlCssExporter::PrintedPages::startWorkers(TabraLayouter& layouter, IMeasureContext& measure)
{
    // Every row's height and top down to the area's end are measured here, so that the copies
    // of the layouter hold them all.
    int32_t top = 0;
    int32_t bottom = 0;
    layouter.rowRangeExtentInView(writer_.outputArea_.bottom, writer_.outputArea_.bottom, &top, &bottom);
    const core::ComPtr<IUnknown> styles = writer_.document_->getStyleDesign();
    for (size_t i = 0; i < threads_; ++i) {
        auto tools = std::make_unique<WorkerTools>();
        tools->context = createMeasureContextLike(measure, styles.get());
        tools->layouter = layouter.copyMeasuringWith(*tools->context);
        tools->metrics.measureGraphics();
        tools->fonts.emplace(*writer_.document_, tools->metrics);
        freeTools_.push_back(tools.get());
        tools_.push_back(std::move(tools));
    }
    workers_.emplace(threads_, threads_ * kPagesPerWorker);
}

void HtmlCssExporter::PrintedPages::writeOnWorker(Job& job, const OrderedWorkers::PieceOut& out)
{
    WorkerTools* tools = nullptr;
    {
        std::lock_guard lock(toolsMutex_);
        tools = freeTools_.back();
        freeTools_.pop_back();
    }
    struct GiveBack {
        PrintedPages& pages;
        WorkerTools* tools;
        ~GiveBack()
        {
            std::lock_guard lock(pages.toolsMutex_);
            pages.freeTools_.push_back(tools);
        }
    } giveBack{*this, tools};
    LayeredRowState layered;
    CssRowBuffer buffer(writer_.compactOutput_, true);
    buffer.layouter = tools->layouter.get();
    buffer.fonts = &*tools->fonts;
    buffer.layered = &layered;
    job.left = !writer_.writePrintedRows(page_, buffer, job.printed);
    if (!job.left) out(std::move(buffer.text));
}

void HtmlCssExporter::PrintedPages::writeOldest()
{
    Job& job = jobs_.front();
    std::u16string text;
    std::u16string piece;
    while (workers_->takeNext(piece)) {
        if (text.empty()) text.swap(piece);
        else text += piece;
    }
    if (job.left) {
        writer_.writePrintedPageHere(page_, job.printed);
    } else {
        const PrintedPage& printed = job.printed;
        for (size_t copy = 0; copy < printed.breakBefore.size(); ++copy) {
            if (printed.breakBefore[copy]) writer_.writePageBreak(page_, printed.sheet);
            // The page break goes out first, so that the page's text is taken, not copied, after it.
            writer_.flushText();
            std::u16string copyText = copy + 1 < printed.breakBefore.size() ? text : std::move(text);
            writer_.writeTextPiece(copyText);
            writer_.writePrintedDrawings(page_, printed.sheet);
        }
    }
    jobs_.pop_front();
}

void HtmlCssExporter::writePrintedPages(CssPage& page, BandWalk& walk)
{
    PrintedPages pages(*this, page);
    walk.printed = &pages;
    walkBands(page, walk);
    pages.finish();
}

void HtmlCssExporter::queuePrintedPage(PrintedPages& pages, PrintedPage printed) { pages.add(std::move(printed)); }

HtmlCssExporter::PrintedPage HtmlCssExporter::planPrintedPage(CssPage& page, BandWalk& walk, const BandSheet& sheet)
{
    PrintedPage printed;
    printed.sheet = sheet;
    const BandPage& band = sheet.band;
    GUID section{};
    // Each run of rows of one column set is a section of its own.
    for (int32_t row = band.firstRow; row < band.endRow; ++row) {
        const GUID id = columnSetIdOfRow(*document_, row);
        if (!printed.sections.empty() && id == section) {
            printed.sections.back().endRow = row + 1;
            continue;
        }
        section = id;
        PrintedSection run{row, row + 1, sheet.columnStart, sheet.columnStart};
        run.sectionEnd = openSection(page, sheet, row, id, run.sectionFirst);
        printed.sections.push_back(run);
    }
    // A sheet of pages starts with a page break once anything is written.
    const int32_t pagesPerSheet = std::max(page.bands.pagesPerSheet, 1);
    for (int32_t inner = 0; inner < walk.innerCopies; ++inner, ++walk.pageNumber) {
        const bool pageBreak = walk.anyWritten && walk.pageNumber % pagesPerSheet == 0;
        printed.breakBefore.push_back(pageBreak && !printed.sections.empty());
        if (!printed.sections.empty()) walk.anyWritten = true;
    }
    return printed;
}

bool HtmlCssExporter::writePrintedRows(CssPage& page, CssRowBuffer& buffer, const PrintedPage& printed)
{
    const BandPage& band = printed.sheet.band;
    buffer.layered->columnViews.clear();
    for (const PrintedSection& section : printed.sections)
        for (int32_t row = section.firstRow; row < section.endRow; ++row) {
            writeBandRow(page, buffer, band, row, section.sectionFirst, section.sectionEnd);
            if (buffer.leftToCallingThread) return false;
            if (!buffer.worker) flushRowBuffer(page);
        }
    buffer.write(layeredPageSegments(page, buffer, band.origin, band.firstRow, band.endRow));
    if (!buffer.worker) flushRowBuffer(page);
    return true;
}

void HtmlCssExporter::writePrintedPageHere(CssPage& page, const PrintedPage& printed)
{
    for (size_t copy = 0; copy < printed.breakBefore.size(); ++copy) {
        if (printed.breakBefore[copy]) writePageBreak(page, printed.sheet);
        writePrintedRows(page, page.rows, printed);
        writePrintedDrawings(page, printed.sheet);
    }
}

void HtmlCssExporter::writePrintedDrawings(CssPage& page, const BandSheet& sheet)
{
    const BandPage& band = sheet.band;
    writeDrawingLayers(page, {0, band.firstRow, page.columnCount, band.endRow - 1}, band.origin, {0, 0}, true, 0);
}

}  // namespace tabra
