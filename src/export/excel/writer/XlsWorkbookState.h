#pragma once
// What the XLS writer keeps across all sheets of one export: the documents with their sheet
// names and layouters, the palette, the shared strings, the number formats and the font and XF
// tables. The tables only grow; every sheet's records refer to the same indexes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "export/excel/biff/BiffSstRecordWriter.h"
#include "export/excel/cellformats/XlsCellFormats.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/formats/XlsNumberFormats.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;
struct ITabraLayouter;

struct XlsWorkbookState {
    // Set when the target has no file path: the palette stays the default one.
    bool streamMode = false;
    std::vector<core::ComPtr<ITabraDocument>> documents;
    std::vector<std::u16string> sheetNames;
    // The two layouters of each document.
    std::vector<core::ComPtr<ITabraLayouter>> firstLayouters;
    std::vector<core::ComPtr<ITabraLayouter>> secondLayouters;
    XlsPalette palette;
    BiffSstRecordWriter sharedStrings;
    XlsNumberFormats numberFormats;
    XlsRecordPool cellFormats{kMaxXlsCellFormats};
    XlsRecordPool fonts{kMaxXlsFonts};
    // Set while the exporter writes one document added alone, not a list set as a whole.
    bool singleDocument = true;

    // Starts the export: outside stream mode the palette may give up its replaceable slots.
    void beginExport(bool toStream);

    // The format's font in the font table, its cell XF in the XF table, a colour's palette index.
    uint16_t fontIndexOf(ITabraDocument& document, const CellFormat& format);
    uint32_t cellFormatIndexOf(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                               const XfOptions& options);
};

}  // namespace tabra
