/*
 * Writes the document's output area as one old-style HTML page in a single pass, from the head to
 * the closing tags. write gathers the drawings with their normalised anchors into a Page, which
 * the body, row and cell steps share and which ends with the call. writeRows walks the rows, and
 * writeRow decides whether a cell begins a drawing area, lies inside one already written, belongs
 * to a wider span or stands alone. A drawing area becomes one spanning cell with the texts and
 * pictures found in it. Pictures are saved before their tags are written, so a failed save leaves
 * no broken markup.
 */
#include "export/html/legacy/Html3Exporter.h"

#include <algorithm>
#include <unordered_set>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "export/html/legacy/LegacyPictureFiles.h"
#include "image/ImageException.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ComponentServices.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The base font size of the page.
constexpr int32_t kBaseFontSize = 8;
// The border of a picture drawing whose format names no line width.
constexpr uint32_t kDefaultPictureBorder = 1;

// A drawing with its anchor normalised: the first corner is the top-left one.
struct AnchoredDrawing {
    // Borrowed from the document's list of drawings; the entry holds no reference of its own.
    DrawingItem* drawing;
    CellArea area;
};

// The far edges count as inside: an area from column 2 to 4 covers 2, 3 and 4.
bool covers(const core::Rect& area, int32_t row, int32_t column) noexcept
{
    return column >= area.left && column <= area.right && row >= area.top && row <= area.bottom;
}

}  // namespace

// Made afresh by write, so image numbers, covered areas and handled drawings do not reach the next
// write.
struct Html3Exporter::Page {
    explicit Page(const core::URL& url) : pictures(url) {}

    LegacyPictureFiles pictures;
    core::ComPtr<IDocumentText> text;
    std::vector<AnchoredDrawing> drawings;
    // Drawings already taken by a drawing cell. drawingsAt leaves them out, which keeps a drawing
    // from being written twice.
    std::unordered_set<const DrawingItem*> handled;
    // Areas of drawing cells already written, in cells with inclusive corners.
    std::vector<core::Rect> covered;
    // The cells of the row being written.
    int32_t cellsRow = -1;
    // Set by cellText together with cellsRow; null when the document answers that the row has no
    // cells.
    CellVector* cells = nullptr;
};

HRESULT Html3Exporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<Html3Exporter>(outer, iid, out);
}

void Html3Exporter::write(bool fragment, HtmlPageOffsets* offsets)
{
    if (!document_) return;
    checkPageSize();
    // Positions are known only in a caller's stream.
    if (!outputStream_) offsets = nullptr;
    // The slots are not filled in index order: 0 and 1 are the start and end of the page, 2 and 3
    // those of the tables between the fragment marks. The page start is given as 0 and not read
    // from the stream.
    if (offsets) (*offsets)[0] = 0;
    Page page(outputUrl_);
    page.text = core::query<IDocumentText>(document_.get());
    for (const core::ComPtr<DrawingItem>& drawing : document_->getDrawings()) {
        CellArea area = drawing->getAnchor();
        // drawingsAt compares only the first corner with a cell, so the corners must be in order
        // before the entry is stored.
        CellArea::normalize(area);
        page.drawings.push_back({drawing.get(), area});
    }

    writeHead();
    // The body tag has to be settled first, because its result decides the border argument of
    // every table that follows.
    const bool background = writeBodyStart(page);
    if (fragment) {
        writeText(u"<!--StartFragment-->");
        writeLineEnd();
    }
    if (offsets) (*offsets)[2] = streamPosition();
    writeTableStart(!background, false);
    writeRows(page, !background);
    writeText(u"</TABLE>");
    writeLineEnd();
    if (offsets) (*offsets)[3] = streamPosition();
    if (fragment) writeText(u"<!--EndFragment-->");
    writeText(u"</BODY>");
    writeLineEnd();
    writeText(u"</HTML>");
    writeLineEnd();
    if (offsets) (*offsets)[1] = streamPosition();
    closeOutput();
}

void Html3Exporter::writeHead()
{
    writeText(u"<HTML>");
    writeLineEnd();
    writeText(u"<HEAD>");
    writeLineEnd();
    writeText(u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\">");
    writeLineEnd();
    writeText(u"<TITLE></TITLE>");
    writeLineEnd();
    IComponentServices* services = getTabraEnvironment();
    // Without component services the face name comes from a default-made font.
    const core::Font font = services ? services->getDefaultFont() : core::Font();
    writeBaseFont(font.faceName(), kBaseFontSize);
    writeText(u"</HEAD>");
    writeLineEnd();
}

bool Html3Exporter::writeBodyStart(Page& page)
{
    const core::Y4Picture& background = document_->getBackgroundPicture();
    if (page.pictures.enabled() && background.kind() == core::kHeldPicture) {
        try {
            // Saving comes before the tag is written, so an exception leaves nothing half written
            // and the plain BODY below can follow.
            const std::u16string reference = page.pictures.saveBackground(background);
            writeText(u"<BODY BACKGROUND = \"" + reference + u"\">");
            writeLineEnd();
            return true;
        } catch (const image::ImageException&) {
            // A background the picture service cannot read is left out.
        }
    }
    writeText(u"<BODY>");
    writeLineEnd();
    return false;
}

// Sets the column widths of a newly opened table through a row of cells of height 0, since a new
// table knows nothing of the columns of the one before it.
void Html3Exporter::writeWidthRow(int32_t row, int32_t columnCount)
{
    writeText(u"<TR>");
    writeLineEnd();
    for (int32_t column = 0; column < columnCount; ++column) {
        writeText(u"<TD HEIGHT=0 WIDTH=");
        writeDecimal(layouter_->columnWidthOfRow(row, column));
        writeText(u"></TD>");
        writeLineEnd();
    }
    writeText(u"</TR>");
    writeLineEnd();
}

void Html3Exporter::writeRows(Page& page, bool bordered)
{
    bool hasPrevious = false;
    GUID previous{};
    for (int32_t row = outputAreaTop(); row < outputAreaBottom(); ++row) {
        const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
        const GUID id = set ? set->getUuid() : GUID{};
        const int32_t columnCount = set ? set->getColumnCount() : 0;
        // A change of column set closes the table and opens another, so that each table has one
        // set of widths. The first row written has nothing to compare with. A row without a set
        // counts as having an empty id and no columns, so it writes an empty TR.
        if (hasPrevious && !(id == previous) && row != 0) {
            writeText(u"</TABLE>");
            writeLineEnd();
            writeTableStart(bordered, false);
            writeWidthRow(row, columnCount);
        }
        previous = id;
        hasPrevious = true;
        writeRowStart(false);
        writeRow(page, row, columnCount);
        writeText(u"</TR>");
        writeLineEnd();
    }
}

void Html3Exporter::writeRow(Page& page, int32_t row, int32_t columnCount)
{
    int32_t column = 0;
    while (column < columnCount) {
        const std::vector<DrawingItem*> anchored = drawingsAt(page, row, column);
        if (!anchored.empty()) {
            CellArea area;
            area.first = {column, row, 0, 0};
            area.second = area.first;
            // One cell must hold all drawings anchored here, so the area grows to their farthest
            // corners. Two drawings from column 1, row 1 that reach column 3, row 2 and column 2,
            // row 5 give an area up to column 3, row 5.
            for (const AnchoredDrawing& entry : page.drawings) {
                if (std::find(anchored.begin(), anchored.end(), entry.drawing) == anchored.end()) continue;
                area.second.column = std::max(area.second.column, entry.area.second.column);
                area.second.row = std::max(area.second.row, entry.area.second.row);
            }
            writeDrawingCell(page, area);
            // One step is enough even for a wide area: it is now in covered, so the test below
            // skips its other columns, and its lower rows when their turn comes.
            ++column;
            continue;
        }
        if (std::any_of(page.covered.begin(), page.covered.end(),
                        [&](const core::Rect& area) { return covers(area, row, column); })) {
            ++column;
            continue;
        }
        CellFormat format;
        document_->getEffectiveCellFormat(row, column, format, true, false);
        // Only a merged cell or one that runs over selected columns spans more than itself.
        core::Rect span{column, row, column, row};
        uint32_t bySelectedColumns = 0;
        core::Rect merged;
        // The merged area found here only answers whether there is one; the corners used come from
        // getCellSpanArea. Other cells keep the single-cell span set above.
        if ((format.getProperty(kPropBySelectedColumns, bySelectedColumns) && bySelectedColumns != 0) ||
            document_->findMergedAreaAtCell(row, column, merged))
            document_->getCellSpanArea(span, row, column);
        int32_t columnSpan = 0;
        int32_t rowSpan = 0;
        int32_t next = column + 1;
        if (span.left != span.right || span.top != span.bottom) {
            // Only the top-left cell of a span is written. The browser fills the rest from the
            // spans, and a further TD would push the row's later cells out of place.
            if (span.left != column || span.top != row) {
                ++column;
                continue;
            }
            // The corners are inclusive: columns 2 to 4 and rows 5 to 6 give spans of 3 and 2, and
            // the walk goes on at column 5. A single cell keeps 0 for both.
            columnSpan = span.right - span.left + 1;
            rowSpan = span.bottom - span.top + 1;
            next = span.right + 1;
        }
        std::u16string text = cellText(page, row, column);
        writeCellStart(format, columnSpan, rowSpan, layouter_->columnWidthOfRow(row, column));
        writeFontOpen(format, text, true);
        writeText(u"</TD>");
        writeLineEnd();
        column = next;
    }
}

std::vector<DrawingItem*> Html3Exporter::drawingsAt(Page& page, int32_t row, int32_t column)
{
    std::vector<DrawingItem*> found;
    for (const AnchoredDrawing& entry : page.drawings)
        if (entry.area.first.column == column && entry.area.first.row == row && !page.handled.count(entry.drawing))
            found.push_back(entry.drawing);
    return found;
}

std::u16string Html3Exporter::cellText(Page& page, int32_t row, int32_t column)
{
    // Holds the cells of one row at a time. writeDrawingCell also reads lower rows, and the row
    // number it leaves behind makes the next call for the outer row fetch its cells again.
    if (page.cellsRow != row) {
        page.cellsRow = row;
        if (!document_->getRowCells(row, page.cells)) page.cells = nullptr;
    }
    std::u16string text;
    if (!page.cells || !page.text) return text;
    if (const CellRecord* record = page.cells->find(column)) page.text->getText(text, record->properties);
    return text;
}

void Html3Exporter::writeDrawingCell(Page& page, const CellArea& area)
{
    page.pictures.ensureFolder();
    const core::Rect cells{area.first.column, area.first.row, area.second.column, area.second.row};
    page.covered.push_back(cells);
    CellFormat format;
    document_->getEffectiveCellFormat(cells.top, cells.left, format, true, false);
    writeCellStart(format, cells.right - cells.left + 1, cells.bottom - cells.top + 1, 0);
    // The texts of all cells in the area run together in this one TD, each in the font of its own
    // cell, with a line end between rows.
    for (int32_t row = cells.top; row <= cells.bottom; ++row) {
        if (row != cells.top) writeLineEnd();
        for (int32_t column = cells.left; column <= cells.right; ++column) {
            CellFormat cellFormat;
            document_->getEffectiveCellFormat(row, column, cellFormat, true, false);
            std::u16string text = cellText(page, row, column);
            writeFontOpen(cellFormat, text, false);
            // Drawings anchored inside are this cell's: written here, or left out without files.
            for (DrawingItem* drawing : drawingsAt(page, row, column)) {
                // Marked even when no files can be saved, or writeRow would begin a second drawing
                // cell inside this area. The loop runs over a list of its own, so the insert does
                // not disturb it.
                page.handled.insert(drawing);
                if (page.pictures.enabled()) writeDrawingPicture(page, *drawing);
            }
        }
    }
    writeText(u"</TD>");
    writeLineEnd();
}

void Html3Exporter::writeDrawingPicture(Page& page, DrawingItem& drawing)
{
    const CellFormat* format = document_->getFormat(drawing.getContent().getFormatIndex());
    CellArea area = drawing.getAnchor();
    CellArea::normalize(area);
    const core::Point topLeft = layouter_->anchorToViewPoint(
        CellAnchor{area.first.column, area.first.row, area.first.columnOffset, area.first.rowOffset}, false);
    const core::Point bottomRight = layouter_->anchorToViewPoint(
        CellAnchor{area.second.column, area.second.row, area.second.columnOffset, area.second.rowOffset}, false);
    const core::Rect box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};

    core::Y4Picture picture;
    // The bounds reach the output only for a picture drawing, and there they are still the anchor
    // box.
    core::Rect bounds = box;
    if (drawing.getDrawingType() == kPictureDrawing) {
        if (const core::ComPtr<PictureHolder> holder = document_->getPicture(drawing.getPictureId()); holder && holder->picture())
            picture = *holder->picture();
    } else if (drawingPainter_ && box.width() > 0 && box.height() > 0) {
        drawingPainter_->renderDrawingToPicture(picture, drawing, box, false, box, &bounds, 0);
    }
    // A missing picture, a missing painter and a box without width or height all end here, before
    // any markup is written.
    if (picture.isEmpty()) return;
    std::u16string reference;
    try {
        reference = page.pictures.saveImage(picture);
    } catch (const image::ImageException&) {
        // A picture the picture service cannot read or convert is left out; the page goes on.
        return;
    }
    writeText(u"<IMG SRC = \"" + reference + u"\"");
    if (drawing.getDrawingType() == kPictureDrawing) {
        uint32_t line = 0;
        uint32_t border = kDefaultPictureBorder;
        // The left border decides whether there is a frame: given as 0, it means BORDER 0 whatever
        // the top border says. Otherwise the top border supplies the width, and a drawing without
        // a format keeps the default of 1.
        if (format && format->getProperty(kPropLeftBorder, line) && line == 0)
            border = 0;
        else if (format)
            format->getProperty(kPropTopBorder, border);
        writeText(u" BORDER = ");
        writeDecimal(border);
        writeText(u"  WIDTH = ");
        writeDecimal(std::max(0, bounds.width()));
        writeText(u" HEIGHT = ");
        writeDecimal(std::max(0, bounds.height()));
    }
    writeText(u">");
}

}  // namespace tabra
