#pragma once
// The layout objects that an exporter measures and paginates one document with: a layouter bound
// to the document and a measuring context of the document's style design at the export's
// resolution; for the spreadsheet exporters a second layouter with the layout flag that shares
// the context.
#include <cstdint>

#include "core/Com.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

// Dots per inch of the measuring context: PDF, and every other exporter.
inline constexpr DeviceResolution kPdfExportResolution{600, 600};
inline constexpr DeviceResolution kScreenExportResolution{96, 96};

struct ExportLayoutOptions {
    DeviceResolution resolution = kScreenExportResolution;
    // The layouter's zoom becomes the document's print scale (PDF).
    bool printScaleZoom = false;
    // The layouter itself gets the layout flag (the HTML savers).
    bool layoutFlag = false;
    // A second layouter with the layout flag (XLS and XLSX).
    bool secondLayouter = false;
};

struct ExportLayout {
    core::ComPtr<IMeasureContext> context;
    core::ComPtr<ITabraLayouter> layouter;
    core::ComPtr<ITabraLayouter> second;  // null unless asked for
};

// Raises TabraException (kExportError) when the process makes no layouter.
ExportLayout makeExportLayout(ITabraDocument& document, const ExportLayoutOptions& options);

// Print setting 2 as a percentage; 100 when it holds no number.
int32_t documentPrintScale(ITabraDocument& document);

}  // namespace tabra
