/*
 * Creates a layouter and a measure context, then binds the document and the context to the
 * layouter, which is handed out only when both could be made.
 */
#include "import/xlsx/MeasuringLayouter.h"

#include "core/Exception.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra::xlsx {

core::ComPtr<ITabraLayouter> measuringLayouter(ITabraDocument& document)
{
    core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
    if (!layouter) return {};
    core::ComPtr<IMeasureContext> context;
    try {
        context = createInitializedMeasureContext(nullptr, {kImportPixelsPerInch, kImportPixelsPerInch});
    } catch (const core::Exception&) {
        // The layouter is given up too, so callers have one null case to handle.
        return {};
    }
    layouter->setDocument(&document);
    layouter->setMeasureContext(context.get());
    layouter->setUnscaled(true);
    return layouter;
}

}  // namespace tabra::xlsx
