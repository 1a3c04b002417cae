/*
 * Builds the layouter and measuring context for one document, bound to each other and to the
 * document. The returned struct holds them by counted pointers, with the context declared first so
 * that the layouters are released before it.
 */
#include "persistence/save/ExportLayout.h"

#include "core/Value.h"
#include "model/common/TabraException.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

constexpr int32_t kUnsetPrintScale = 100;

core::ComPtr<ITabraLayouter> newLayouter()
{
    core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
    if (!layouter) throw TabraException(TabraException::kExportError, u"the process makes no layouter for the export");
    return layouter;
}

}  // namespace

// The number is not limited to a range here: 75 gives a zoom of 75.
int32_t documentPrintScale(ITabraDocument& document)
{
    core::Value value;
    if (!document.getPrintSetting(value, kPrintScale).isNumber()) return kUnsetPrintScale;
    return value.getNumeric().toInt();
}

ExportLayout makeExportLayout(ITabraDocument& document, const ExportLayoutOptions& options)
{
    ExportLayout layout;
    layout.layouter = newLayouter();
    // Called only to set the flag; otherwise the layouter keeps the state it was made with.
    if (options.layoutFlag) layout.layouter->setLayoutFlag(true);
    layout.layouter->setDocument(&document);
    layout.context = createInitializedMeasureContext(document.getStyleDesign().get(), options.resolution, true);
    layout.layouter->setMeasureContext(layout.context.get());
    if (options.printScaleZoom) layout.layouter->setZoom(documentPrintScale(document));
    // The second layouter gets the flag whatever layoutFlag says, and it is not zoomed even when
    // printScaleZoom is set.
    if (options.secondLayouter) {
        layout.second = newLayouter();
        layout.second->setLayoutFlag(true);
        layout.second->setDocument(&document);
        layout.second->setMeasureContext(layout.context.get());
    }
    return layout;
}

}  // namespace tabra
