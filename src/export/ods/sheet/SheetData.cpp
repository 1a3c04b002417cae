/*
 * Fills the column letters and ties a sheet to its layouter. The document must be set before
 * attachLayouter runs, because the renderer is handed the document pointer held at that moment.
 */
#include "export/ods/sheet/SheetData.h"

#include "layout/render/IDrawingPainter.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

SheetData::SheetData()
{
    columnLetters.reserve(26);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) columnLetters.emplace_back(1, letter);
}

// Defaulted here, where IDrawingPainter is a complete type; the header only declares it.
SheetData::SheetData(SheetData&&) noexcept = default;
SheetData& SheetData::operator=(SheetData&&) noexcept = default;
SheetData::~SheetData() = default;

void SheetData::attachLayouter(ITabraLayouter* newLayouter)
{
    layouter = core::ComPtr<ITabraLayouter>(newLayouter);
    // A null layouter clears metrics and measure too, so neither outlives the layouter it came
    // from.
    metrics = layouter ? layouter->getMetrics() : nullptr;
    measure = core::ComPtr<IMeasureContext>(layouter ? layouter->getMeasureContext() : nullptr);
    const core::ComPtr<IUnknown> made = createDrawingRenderer();
    if (const core::ComPtr<IDrawingRenderer> renderer = core::query<IDrawingRenderer>(made.get())) {
        renderer->setTarget(document.get(), metrics, measure.get(), layouter.get());
        renderer->setHideIncompleteMarks(true);
    }
    painter = core::query<IDrawingPainter>(made.get());
}

}  // namespace tabra::ods
