#pragma once
// The workers that paint the pages of one document of a PDF export ahead of the export's painter.
// Each worker has a copy of the export's layouter with what it measured in paginating, and a
// measuring context, content painter and page painter of its own on the document, and paints pages apart, in ascending order of the pages it takes; the export
// takes the pages strictly in page order and adopts them (or paints a given-up page itself), so
// the file is the same whatever the timing. At most kPagesAheadPerWorker pages per worker are
// painted and not yet taken.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "core/TaskService.h"
#include "export/pdf/PdfDetachedPage.h"
#include "layout/painter/ITabraContentPainter.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

class PDFPagePainter;
class TabraLayouter;

// What the workers paint with: the document and its layout objects as the export painted them so
// far (read only while the workers run) and the settings of the export's painter.
struct PageWorkerSetup {
    ITabraDocument* document = nullptr;
    TabraLayouter* layouter = nullptr;  // each worker lays out with a copy
    IPaginator* paginator = nullptr;  // paginated
    ZoomScale metrics;                // those the export's content painter was attached with
    ContentPainterOptions painting;
    PrintedSheetRequest request;  // one copy, one page per sheet
    int32_t documentIndex = 0;
    int32_t pdfaLevel = 0;
    bool blackAndWhite = false;
    bool rightToLeft = false;
    int32_t resolution = 0;
};

class PdfPageWorkers {
public:
    static constexpr uint32_t kPagesAheadPerWorker = 4;

    // Starts threads workers on pages 1 to setup.request.lastPage. Raises what making a worker's
    // layout objects raises, before any worker starts.
    PdfPageWorkers(const PageWorkerSetup& setup, int32_t threads);
    // Stops the workers after the page each is painting.
    ~PdfPageWorkers();
    PdfPageWorkers(const PdfPageWorkers&) = delete;
    PdfPageWorkers& operator=(const PdfPageWorkers&) = delete;

    // The page painted apart, waiting for it; none when the export's painter has to paint it
    // itself. Pages are taken in ascending order, each once.
    std::optional<pdf::DetachedPage> take(uint32_t page);

private:
    struct Worker {
        core::ComPtr<IMeasureContext> measure;
        core::ComPtr<ITabraLayouter> layouter;
        core::ComPtr<IPaintTarget> target;
        PDFPagePainter* painter = nullptr;  // the object of target
        core::ComPtr<ITabraContentPainter> content;
    };
    static std::unique_ptr<Worker> makeWorker(const PageWorkerSetup& setup);
    void run(Worker& worker);
    std::optional<pdf::DetachedPage> paint(Worker& worker, uint32_t page);
    // Lets the workers finish the page each is painting and joins them.
    void stop() noexcept;

    PageWorkerSetup setup_;
    std::vector<std::unique_ptr<Worker>> workers_;
    uint32_t window_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    uint32_t nextPage_ = 1;   // the next page a worker takes
    uint32_t takenPage_ = 0;  // the last page the export took
    bool stopping_ = false;
    bool handOverFailed_ = false;
    // Pages painted and not yet taken; none for a page given up.
    std::map<uint32_t, std::optional<pdf::DetachedPage>> painted_;

    core::ComPtr<core::ITaskService> threads_;
};

}  // namespace tabra
