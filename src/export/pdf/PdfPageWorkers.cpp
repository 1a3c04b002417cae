/*
 * Paints pages on several threads and hands them over in page order. Workers draw page numbers
 * from one counter, paint without holding the lock and leave the result in a map, from which take
 * removes it. The mutex guards the counters, flags and map, and one condition variable serves both
 * sides: workers wait for room in the window, the export waits for its page.
 */
#include "export/pdf/PdfPageWorkers.h"

#include <new>

#include "export/pdf/PdfPagePainter.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

std::unique_ptr<PdfPageWorkers::Worker> PdfPageWorkers::makeWorker(const PageWorkerSetup& setup)
{
    ITabraDocument& document = *setup.document;
    auto worker = std::make_unique<Worker>();
    worker->measure = createMeasureContextLike(*setup.layouter->getMeasureContext(), document.getStyleDesign().get());
    // The layouter copy measures with this worker's context, so the context has to exist first.
    // Worker declares its members in the same order, so the context is also released last.
    worker->layouter = setup.layouter->copyMeasuringWith(*worker->measure);

    if (failed(core::create_plain<PDFPagePainter>(IPaintTarget::iid, worker->target.putVoid(), createMeasureGraphics())))
        throw std::bad_alloc();
    PDFPagePainter& painter = *static_cast<PDFPagePainter*>(worker->target.get());
    // A borrowed pointer; target holds the reference that keeps the painter alive.
    worker->painter = &painter;
    painter.setDocumentIndex(setup.documentIndex);
    painter.setDocument(&document);
    painter.setPaginator(setup.paginator);
    painter.setLayouter(worker->layouter.get());
    painter.setMeasureContext(worker->measure.get());
    painter.setResolution(setup.resolution, setup.resolution);
    painter.setBlackAndWhite(setup.blackAndWhite);
    painter.setPictureServiceFlag(true);
    painter.setRightToLeft(setup.rightToLeft);
    painter.setPdfaLevel(setup.pdfaLevel);
    painter.setPaintsApart(true);

    worker->content = createByIds<ITabraContentPainter>(TabraContentPainter::kClassId, ITabraContentPainter::iid);
    if (!worker->content)
        throw TabraException(TabraException::kExportError, u"no content painter can be made in this process");
    worker->content->setFlag(true);
    worker->content->attach(&document, setup.metrics, worker->target.get(), setup.painting);
    return worker;
}

PdfPageWorkers::PdfPageWorkers(const PageWorkerSetup& setup, int32_t threads) : setup_(setup)
{
    const auto count = static_cast<uint32_t>(threads > 1 ? threads : 1);
    for (uint32_t i = 0; i < count; ++i) workers_.push_back(makeWorker(setup_));
    // With 2 threads the window is 8: pages 1 to 8 may start at once, and page 9 only after page 1
    // is taken.
    window_ = count * kPagesAheadPerWorker;
    threads_ = core::create_task_service(count);
    try {
        for (const std::unique_ptr<Worker>& worker : workers_) threads_->post([this, w = worker.get()] { run(*w); });
    } catch (...) {
        // The destructor does not run when a constructor throws, so workers already posted are
        // joined here, before the members they use go away.
        stop();
        throw;
    }
}

PdfPageWorkers::~PdfPageWorkers() { stop(); }

void PdfPageWorkers::stop() noexcept
{
    {
        // Set under the lock, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    threads_->shutdown();
}

std::optional<pdf::DetachedPage> PdfPageWorkers::paint(Worker& worker, uint32_t page)
{
    uint32_t number = page;
    int32_t copy = 1;
    try {
        worker.content->paintPage(setup_.request, number, copy);
        return worker.painter->takePageApart();
    } catch (...) {
        // The export's painter paints the page again and meets the failure itself.
        return std::nullopt;
    }
}

void PdfPageWorkers::run(Worker& worker)
{
    const uint32_t last = setup_.request.lastPage;
    for (;;) {
        uint32_t page = 0;
        {
            std::unique_lock lock(mutex_);
            // The end of the page range also ends the wait, so a worker with nothing left to do
            // returns instead of waiting for room.
            changed_.wait(lock, [&] { return stopping_ || nextPage_ > last || nextPage_ <= takenPage_ + window_; });
            if (stopping_ || nextPage_ > last) return;
            page = nextPage_++;
        }
        std::optional<pdf::DetachedPage> result = paint(worker, page);
        {
            std::lock_guard lock(mutex_);
            try {
                // A page given up is stored too, as an empty optional; otherwise take would wait
                // for it forever.
                painted_.emplace(page, std::move(result));
            } catch (...) {
                // Without room for the page the export's painter paints every page not yet handed over.
                handOverFailed_ = true;
            }
        }
        changed_.notify_all();
    }
}

std::optional<pdf::DetachedPage> PdfPageWorkers::take(uint32_t page)
{
    std::unique_lock lock(mutex_);
    // Waits without a time limit, so page must lie between 1 and lastPage and not have been taken
    // before.
    changed_.wait(lock, [&] { return handOverFailed_ || painted_.contains(page); });
    if (!painted_.contains(page)) return std::nullopt;
    auto node = painted_.extract(page);
    takenPage_ = page;
    lock.unlock();
    // Moving takenPage_ on opens the window by a page, which may let a waiting worker start.
    changed_.notify_all();
    return std::move(node.mapped());
}

}  // namespace tabra
