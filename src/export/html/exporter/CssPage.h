#pragma once
// What one write of the CSS or HTML 5 writer shares between its pieces: the style context, the
// spans, bands and drawings of the sheet, the picture files written so far, the line segments
// collected from the rows, the texts of the body and table styles and the buffer of the rows
// written on the calling thread. Rows made on worker threads only read it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/DrawingSpans.h"
#include "export/html/css/FormatFontCache.h"
#include "export/html/css/FormatFonts.h"
#include "export/html/css/ImageFiles.h"
#include "export/html/css/OutputBands.h"
#include "export/html/css/PatternTiles.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/exporter/LayeredRowState.h"
#include "export/html/page/LineSegments.h"
#include "model/area/CellSpanMap.h"
#include "model/interface/HtmlPageOffsets.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowSource.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

struct CssPage {
    html::CssContext context;
    // The fonts of the formats the write meets.
    std::optional<html::FormatFontCache> fonts;
    HtmlPageOffsets* offsets = nullptr;
    CellSpanMap spans;
    // Table layout: the areas of the drawing groups, whose cells are one drawing cell each.
    std::vector<html::DrawingGroup> drawingGroups;
    html::HtmlBandRecord bands;
    html::PictureFileMap pictureFiles;
    std::optional<html::ImageFiles> images;
    std::optional<html::PatternTiles> patterns;
    core::ComPtr<ILinkFactory> linkFactory;
    std::u16string imagesFolderPath;
    core::ComPtr<IDocumentText> text;
    html::PoolTextDecorations textDecorations;
    std::u16string bodyStyle;
    std::u16string tableStyle;
    std::u16string bodyFont;
    // The rows written on the calling thread go through this buffer.
    CssRowBuffer rows{false};
    core::ComPtr<ColumnSet> widestSet;
    // Where the widest column set's columns end, view units.
    int32_t widestEndX = 0;
    // The column count the rows are walked over.
    int32_t columnCount = 0;
    // Column set identifier to the column where its section starts, and where it ended.
    std::map<GUID, int32_t> startMap;
    std::map<GUID, int32_t> endMap;
    // The layered layouts: what the rows written here carry from row to row, with the segments
    // of the band's lines.
    LayeredRowState layered;
    // The web-client form: the document's background picture lies under the HTML element, moved
    // by the offset so that it stays with the cells.
    bool backgroundInHtmlElement = false;
    core::Point backgroundOffset{};
    bool interfaceVariantEnlarged = false;
    // The web-client form: the pixel offsets of the rows and the lists it writes at the end.
    int32_t horizontalOffset = 0;
    int32_t verticalOffset = 0;
    core::Point webOrigin{};
    std::vector<std::u16string> headers;
    // Grouping controls: the row strip's text of each row, the column strip, the buttons.
    std::map<int32_t, std::u16string> rowGroupTexts;
    std::u16string columnGroupStrip;
    std::vector<std::u16string> groupIcons;
    // The drawings given image maps, in writing order.
    std::vector<uint32_t> imageMapIds;
    std::vector<std::u16string> nameIndicators;
    // The web-client form's lines, view units: where the written columns end and the widest
    // column set's columns end; the run of rows of one column set whose right edge a grid line
    // closes; the page-break lines.
    struct GridRun {
        bool open = false;
        bool hasColumns = false;
        int32_t top = 0;
        int32_t height = 0;
        core::ComPtr<ColumnSet> set;
    };
    bool webHasWidth = false;
    int32_t webColumnsRight = 0;
    int32_t webWidestExtent = 0;
    GridRun gridRun;
    html::HtmlLineSegmentList pageBreakColumns{false};
    html::HtmlLineSegmentList pageBreakRows{true};

    std::u16string cellText(const CellRecord* record)
    {
        std::u16string out;
        if (record && text) text->getText(out, record->properties);
        return out;
    }
};

}  // namespace tabra
