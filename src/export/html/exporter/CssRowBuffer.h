#pragma once
// What the CSS and HTML 5 writers write their rows into: the rows' markup, the scratch buffers of
// one cell's pieces and the caches of the row being written. The rows of a tall table are made
// range by range on worker threads, each range into a buffer of its own, and the buffers' texts
// go to the output in row order; the calling thread writes its rows through one buffer too.
//
// A table row worker's buffer does not ask the layouter for more than the rows' heights; a
// printed-page worker's buffer asks a copy of the layouter and fonts of its own. Neither reads
// pictures: a cell that needs what its buffer cannot ask leaves the rest of the range to the
// calling thread (leaveToCallingThread), which writes it in its place.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/html/writer/DecimalText.h"
#include "export/html/writer/HtmlWriterBase.h"
#include "model/area/CellSpanMap.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

struct LayeredRowState;
namespace html {
class FormatFontCache;
}

struct CssRowBuffer {
    explicit CssRowBuffer(bool compactOutput, bool onWorker = false) : compact(compactOutput), worker(onWorker) {}

    void write(std::u16string_view markup) { text += markup; }
    void writeDecimal(int64_t value) { html::appendDecimal(text, value); }
    // "\n" unless the output is compact.
    std::u16string_view lineEnd() const noexcept { return compact ? u"" : u"\n"; }
    void writeLineEnd() { text += lineEnd(); }
    void writeRowEnd(bool divForm) { text += HtmlWriterBase::rowEnd(divForm, compact); }

    // True on a worker, whose range the calling thread then goes on with from the row being
    // written (a printed page it writes whole): the caller skips what it would have asked and
    // the worker's row is dropped.
    bool leaveToCallingThread() noexcept
    {
        if (worker) leftToCallingThread = true;
        return worker;
    }

    // The row's stored cells, looked up once per row.
    const CellRecord* cellAt(ITabraDocument& document, int32_t row, int32_t column)
    {
        if (cellsRow != row) {
            cellsRow = row;
            if (!document.getRowCells(row, rowCells)) rowCells = nullptr;
        }
        return rowCells ? rowCells->find(column) : nullptr;
    }

    std::u16string text;
    // What the rows ask and carry: the layouter, the fonts of the formats and, in the layered
    // layouts, the state of the band being written.
    ITabraLayouter* layouter = nullptr;
    html::FormatFontCache* fonts = nullptr;
    LayeredRowState* layered = nullptr;
    bool compact = false;
    bool worker = false;
    bool leftToCallingThread = false;
    // The markup of one cell's piece as it is made; one buffer for cell after cell.
    std::u16string cellMarkup;
    // The markup of one cell's text, likewise.
    std::u16string textMarkup;
    // The inline style of one cell element, likewise.
    std::u16string styleMarkup;
    // The row whose default cell's class the next two hold.
    int32_t defaultCellRow = -1;
    std::optional<std::u16string> defaultCellReference;
    bool rowHasDefaultCellClass = false;
    // The row whose cells rowCells holds.
    int32_t cellsRow = -1;
    CellVector* rowCells = nullptr;
    // The row of the page's spans looked up last.
    CellSpanMap::RowMemory spanRow;
};

}  // namespace tabra
