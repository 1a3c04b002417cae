/*
 * Reads a worksheet part and writes its rows, cells, columns, merges, breaks and drawings into the
 * document, starting at row rowOffset_. read walks the elements in file order: rows go to the
 * document as they are parsed, while columns, merges, breaks and conditional formats are collected
 * and applied by finishSheet, once the sheet's extent is known. Cell values come from
 * SheetRowParser, on worker threads where possible, and applyRow turns the parsed looks into
 * format indexes and writes what was deferred. Number formats, finished formats and repeated texts
 * are kept in caches shared by the whole sheet. Members hold sheet coordinates, and rowOffset_ is
 * added where the document is called.
 */
#include "import/xlsx/WorksheetReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "core/Color.h"
#include "core/Date.h"
#include "core/Exception.h"
#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "import/xlsx/ConditionalFormatNumbers.h"
#include "import/xlsx/ConditionalFormatReader.h"
#include "import/xlsx/IsoCellDates.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/SheetCellValues.h"
#include "import/xlsx/TableImport.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxStyles.h"
#include "import/xlsx/comments/SheetComments.h"
#include "import/xlsx/comments/VmlCommentBoxes.h"
#include "import/xlsx/drawing/SheetDrawingPart.h"
#include "model/area/AreaRef.h"
#include "model/common/ResourceText.h"
#include "model/content/ContentRecord.h"
#include "model/content/TextSlabs.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xlsx {

namespace {

// Bytes of <sheetData> per piece read on a worker: pieces in flight are each this much input and
// the rows made of it. Smaller pieces cost a little more handing over; larger ones hold more memory
// while the document is being filled.
constexpr size_t kSheetPieceSize = 64 * 1024;
constexpr uint32_t kPlacementAuto = 0;
constexpr uint32_t kPlacementCut = 1;
constexpr uint32_t kSolidPattern = 0;
// A row height the format can hold.
constexpr double kMaxRowHeightPoints = 4096;
// A col element stands for all remaining columns when it reaches past kRestOfSheetFrom and spans
// more than kRestOfSheetSpan columns.
constexpr uint32_t kRestOfSheetFrom = 16380;
// The span is max - min: columns 11 to 16384 qualify with 16373, while 7000 to 16384 do not with
// 9384.
constexpr uint32_t kRestOfSheetSpan = 10000;

// A format that colours the cells under it.
bool isColoured(const CellFormat& format) { return format.hasProperty(kPropBackColor) || format.hasProperty(kPropPatternColor); }

// Null for a document that is no RecordDocument; records() turns that into an exception, but only
// when a cell needs the records.
RecordDocument* recordsOf(ITabraDocument& document) { return dynamic_cast<RecordDocument*>(&document); }

// The way through IColumnSet fixes which IUnknown pointer stands for the set, so the areas made
// here for one set carry the same owner.
AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

// The sheet as its conditional formats see it, the numbers of their ranges read from the
// worksheet part once more.
excel::ConditionalSheet conditionalSheetOf(const WorkbookContext& workbook, int32_t rowOffset, const std::u16string& sheetPart)
{
    // Without styles, formats and colors are left as ConditionalSheet sets them, and without a
    // package or part name numbersInRanges is not set. That function keeps its own copy of the
    // part name but only a pointer to the package, which therefore has to outlive it.
    excel::ConditionalSheet sheet;
    sheet.document = workbook.document;
    if (workbook.styles) {
        sheet.formats = &workbook.styles->differentialFormats().formats();
        sheet.colors = &workbook.styles->colors();
    }
    sheet.date1904 = workbook.date1904;
    sheet.valueMode = workbook.valueMode;
    if (workbook.package && !sheetPart.empty())
        sheet.numbersInRanges = [package = workbook.package, sheetPart, rowOffset](const std::vector<excel::CellRect>& ranges) {
            std::optional<excel::XmlPartReader> part = openPart(*package, sheetPart);
            // Having no numbers is not treated as an empty range: the import stops here when the
            // part cannot be opened a second time.
            if (!part) throw core::IOException(u"XLSX: the worksheet part " + sheetPart + u" cannot be read again");
            excel::CfNumbers numbers = readNumbersInRanges(*part, ranges, rowOffset);
            part->finish();
            return numbers;
        };
    return sheet;
}

}  // namespace

// conditionalFormats_ is built from the member sheetPart_, since the parameter has been moved from
// by then. This holds only while sheetPart_ is declared before conditionalFormats_ in the class;
// the same goes for document_ and the members made from it.
WorksheetReader::WorksheetReader(const WorkbookContext& workbook, int32_t rowOffset, std::u16string sheetPart)
    : workbook_(workbook), document_(*workbook.document), records_(recordsOf(document_)), texts_(core::query<IDocumentText>(&document_)),
      rowOffset_(rowOffset),
      sheetPart_(std::move(sheetPart)), conditionalFormats_(conditionalSheetOf(workbook, rowOffset, sheetPart_))
{
}

// Dispatches on the children of "worksheet" in the order of the file. Outline settings, default
// height and columns have to come before "sheetData", because the rows are written using them; the
// rest of the collected data waits for finishSheet. A part that does not start with "worksheet"
// returns the outcome untouched.
SheetOutcome WorksheetReader::read(excel::XmlPartReader& part)
{
    if (!part.next() || !part.isStart(u"worksheet")) return outcome_;
    std::u16string drawingId;
    std::u16string vmlDrawingId;
    while (part.next() && !part.isEnd(u"worksheet")) {
        if (!part.isStart()) continue;
        const std::u16string name(part.localName());
        if (name == u"sheetPr") {
            while (part.next() && !part.isEnd(u"sheetPr"))
                if (part.isStart(u"outlinePr")) {
                    if (part.attribute(u"summaryBelow") == u"0") summaryBelow_ = false;
                    if (part.attribute(u"summaryRight") == u"0") summaryRight_ = false;
                }
        } else if (name == u"sheetViews") {
            readSheetViews(part);
        } else if (name == u"sheetFormatPr") {
            // Kept as text and parsed where needed: defaultRowHeight serves both the rows and the
            // default format.
            defaultRowHeight_ = part.attribute(u"defaultRowHeight");
            defaultColWidth_ = part.attribute(u"defaultColWidth");
            part.skip();
        } else if (name == u"cols") {
            readColumns(part);
        } else if (name == u"sheetData") {
            readSheetData(part);
        } else if (name == u"mergeCells") {
            // A sheet without rows still counts as filled when it has merges, so that finishSheet
            // runs for it.
            outcome_.empty = false;
            readMergeCells(part);
        } else if (name == u"tableParts") {
            outcome_.empty = false;
            importTables(part, workbook_, sheetPart_, rowOffset_, outcome_);
        } else if (name == u"rowBreaks") {
            readBreaks(part, kMaxSheetRows, rowBreaks_);
        } else if (name == u"colBreaks") {
            readBreaks(part, kMaxSheetColumns, columnBreaks_);
        } else if (name == u"conditionalFormatting") {
            // Only collected here; finishSheet applies the formats after the cells are in the
            // document.
            readConditionalFormatting(part, outcome_, rowOffset_, conditionalFormats_);
        } else if (name == u"drawing") {
            // Only the id is kept; the drawing is imported after the loop.
            drawingId = relationshipIdOf(part);
            part.skip();
        } else if (name == u"legacyDrawing") {
            vmlDrawingId = relationshipIdOf(part);
            part.skip();
        } else {
            // Page setup, hyperlinks, validations and comments are not read here.
            part.skip();
        }
    }
    // The drawings after the cells, so that the sheet's extent covers both.
    if (!drawingId.empty()) importSheetDrawing(workbook_, sheetPart_, drawingId, rowOffset_, outcome_);
    // The notes after the cells, on this thread; their boxes are measured on the finished sheet.
    if (workbook_.package && !sheetPart_.empty()) importSheetComments(workbook_, sheetPart_, rowOffset_, outcome_);
    // Runs after drawings and notes, which receive outcome_ too, because columns, breaks and the
    // column set reach only as far as the extent.
    if (!outcome_.empty) finishSheet();
    if (workbook_.package && !sheetPart_.empty()) importVmlCommentBoxes(workbook_, sheetPart_, vmlDrawingId, rowOffset_);
    return outcome_;
}

// A "sheetView" is counted but not skipped, so the loop goes on into its children and meets the
// "pane" there. With several views the direction comes from the last one and the frozen pane from
// the first.
void WorksheetReader::readSheetViews(excel::XmlPartReader& part)
{
    int views = 0;
    while (part.next() && !part.isEnd(u"sheetViews")) {
        if (part.isStart(u"sheetView")) {
            ++views;
            outcome_.rightToLeft = excel::parseBool(part.attribute(u"rightToLeft"));
        } else if (part.isStart(u"pane")) {
            // Only a frozen pane of the first view fixes rows and columns; a split pane scrolls.
            const std::u16string state = part.attribute(u"state");
            if (views == 1 && (state == u"frozen" || state == u"frozenSplit")) {
                // A missing or unreadable split freezes nothing in that direction, and a larger
                // one is held to the size of the grid.
                outcome_.frozenColumns = static_cast<int32_t>(std::min(wholeOf(part.attribute(u"xSplit")).value_or(0), kMaxSheetColumns));
                outcome_.frozenRows = static_cast<int32_t>(std::min(wholeOf(part.attribute(u"ySplit")).value_or(0), kMaxSheetRows));
            }
            part.skip();
        } else if (part.isStart()) {
            part.skip();
        }
    }
}

// Collects the "col" elements as one-based column spans; applyColumns writes them later. Spans
// that colour their columns are noted at once, because the cells read afterwards have to know of
// them in whiteOver.
void WorksheetReader::readColumns(excel::XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"cols")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"col")) {
            Column column;
            column.min = wholeOf(part.attribute(u"min")).value_or(0);
            column.max = std::min(wholeOf(part.attribute(u"max")).value_or(0), kMaxSheetColumns);
            // -1 stands for no width of its own, which applyColumns tells from a width of 0.
            column.width = doubleOf(part.attribute(u"width")).value_or(-1);
            column.hidden = excel::parseBool(part.attribute(u"hidden"));
            column.outlineLevel = wholeOf(part.attribute(u"outlineLevel")).value_or(0);
            if (const std::optional<uint32_t> style = wholeOf(part.attribute(u"style")))
                column.styled = cellFormat(StyleKey(*style), kAlignLeft, false);
            // A missing "min" or "max" has become 0 and fails here, as does a reversed span or one
            // that starts past the grid.
            if (column.min >= 1 && column.min <= column.max && columns_.size() < kMaxSheetColumns) {
                if (isColoured(column.styled)) {
                    // The flags are zero-based: a span from 2 to 4 sets the elements 1 to 3, and
                    // the vector grows only as far as the last coloured column.
                    if (colouredColumns_.size() < column.max) colouredColumns_.resize(column.max);
                    std::fill(colouredColumns_.begin() + (column.min - 1), colouredColumns_.begin() + column.max, true);
                }
                columns_.push_back(std::move(column));
            }
        }
        part.skip();
    }
    // applyColumns stops at the first span past the extent, and restOfSheetColumn searches from
    // the back; both rely on this order.
    std::sort(columns_.begin(), columns_.end(), [](const Column& a, const Column& b) { return a.min < b.min; });
}

namespace {

// Hands the pieces of <sheetData> to row parsers on worker threads and their rows to the reader.
// Each thread keeps its repeated texts from piece to piece, so that the texts a column repeats
// are shared across its pieces, and its text slab, so that a slab is not retired after each piece.
class SheetPieces final : public xml2::XmlPieceReader {
public:
    // The context is held by reference and has to outlive this object.
    SheetPieces(const SheetCellContext& context, std::function<void(ParsedRows&)> apply) : context_(context), apply_(std::move(apply)) {}

    // Every piece gets its own parser and its own ParsedRows, so look numbers begin at 0 in each
    // piece and mean something only together with that piece's looks. Only the state of the thread
    // carries over.
    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        auto rows = std::make_unique<ParsedRows>();
        excel::XmlPartReader part(piece);
        ThreadState& state = stateOfThread();
        const TextSlabScope carving(state.slabs);
        SheetRowParser(context_, state.repeatedTexts).readRows(part, *rows);
        return rows;
    }
    // The cast holds because read returns nothing but ParsedRows.
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override { apply_(static_cast<ParsedRows&>(*result)); }

private:
    struct ThreadState {
        RepeatedTexts repeatedTexts;
        TextSlabSource slabs;
    };

    // The lock guards the map alone. The state itself is used without it, as it is handed only to
    // the thread whose id it is filed under, and the reference stays valid while other threads add
    // entries because a map never moves its elements.
    ThreadState& stateOfThread()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::unique_ptr<ThreadState>& state = states_[std::this_thread::get_id()];
        if (!state) state = std::make_unique<ThreadState>();
        return *state;
    }

    const SheetCellContext& context_;
    std::function<void(ParsedRows&)> apply_;
    std::mutex mutex_;
    std::map<std::thread::id, std::unique_ptr<ThreadState>> states_;
};

}  // namespace

// Sets up what applyRow needs, then has the rows parsed in pieces or, failing that, one at a time
// on this thread. The cells pass through the same SheetRowParser and applyRows either way, so a
// change to the handling of rows belongs there.
void WorksheetReader::readSheetData(excel::XmlPartReader& part)
{
    // Made only now because it depends on the outline settings read before, and applyRow uses it
    // from the first row on.
    rowGroups_ = std::make_unique<excel::OutlineGroups>(*workbook_.rowGroups, rowOffset_, summaryBelow_ ? 2 : 1);
    defaultHeightFixesRows_ = defaultRowHeight().has_value();
    // The parsers keep a reference to this context and only read it, so it is complete before the
    // first piece starts and lives until the last row is applied.
    const SheetCellContext context = cellContext();
    SheetPieces pieces(context, [this](ParsedRows& rows) { applyRows(rows); });
    xml2::XmlPieceOptions options;
    options.cutAfter = "row";
    options.pieceSize = kSheetPieceSize;
    if (!part.readContentInPieces(pieces, options)) {
        TextSlabSource slabs;
        const TextSlabScope carving(slabs);
        SheetRowParser parser(context, repeatedTexts_);
        ParsedRows rows;  // one row at a time; the looks stay for the rows after it
        while (part.next() && !part.isEnd(u"sheetData")) {
            if (part.isStart(u"row")) {
                // The same ParsedRows serves all rows, so the parser keeps its look numbers and a
                // look is turned into a document format once, not once per row.
                parser.readRow(part, rows);
                applyRows(rows);
                // Only the rows go; clearing the looks or their format indexes as well would break
                // the numbers the parser still hands out.
                rows.rows.clear();
            } else if (part.isStart()) {
                part.skip();
            }
        }
    }
    // Called after the last row, since only then is it known that no further row continues an open
    // group.
    rowGroups_->finish();
}

// Gathers on this thread whatever the parsers would otherwise have to ask the document or the
// styles for.
SheetCellContext WorksheetReader::cellContext()
{
    SheetCellContext context;
    context.sharedStrings = workbook_.sharedStrings;
    context.valueMode = workbook_.valueMode;
    context.dateSystem = dateSystem();
    if (texts_) {
        // The key is found by storing a trial text and looking at what it was filed under. Without
        // a text service the key stays empty, and the parsers then make cells with formats but no
        // texts.
        core::LocalWString probe;
        texts_->setLocalText(probe, u"?");
        if (!probe.content().empty()) context.textKey = probe.content().front().first;
        for (const bool truth : {false, true}) {
            core::LocalWString local;
            texts_->setLocalText(local, truthText(truth));
            context.truthCells[truth ? 1 : 0].setText(local);
        }
    }
    const uint32_t styles = workbook_.styles->cellRecordCount();
    context.styleFormats.reserve(styles);
    // The pointers lead into formatsById_, so its entries must stay in place while rows are being
    // parsed.
    for (uint32_t style = 0; style < styles; ++style) context.styleFormats.push_back(&numberFormat(StyleKey(style)));
    // The index just past the last style stands in for all larger ones, so the parsers need no
    // lookup of their own for them.
    context.formatPastStyles = &numberFormat(StyleKey(styles));
    context.formatWithoutStyle = &numberFormat(kNoStyle);
    return context;
}

// The looks of a ParsedRows may have grown since the last call. If three were known and there are
// five now, the three keep their format indexes and the two new ones start at -1.
void WorksheetReader::applyRows(ParsedRows& rows)
{
    if (rows.formatIndexes.size() < rows.looks.size()) rows.formatIndexes.resize(rows.looks.size(), -1);
    for (ParsedRow& row : rows.rows) applyRow(row, rows);
}

// Writes one row: its number first, then format, outline and extent, then the cells. The cells go
// in as a whole vector or one by one, and both ways turn the look number in each record into a
// format index of the document.
void WorksheetReader::applyRow(ParsedRow& row, ParsedRows& rows)
{
    outcome_.empty = false;
    if (row.unreadable) {
        ++passedOver_.rows;
        return;
    }
    // "r" is one-based: "5" gives 4, and a row without "r" after row 4 gives 5. The 64 bits keep
    // the largest readable number from turning negative; "0" gives -1 and is dropped just below.
    const int64_t number = row.written ? int64_t(*row.written) - 1 : int64_t(previousRow_) + 1;
    if (number < 0 || number >= int64_t(kMaxSheetRows)) {
        ++passedOver_.rows;
        return;
    }
    passedOver_.cells += row.cellsOutsideGrid;
    const int32_t sheetRow = static_cast<int32_t>(number);
    const int32_t documentRow = rowOffset_ + sheetRow;
    outcome_.lastRow = std::max(outcome_.lastRow, sheetRow);

    CellFormat rowFormat;
    if (row.style >= 0) rowFormat = cellFormat(row.style, kAlignLeft, false);
    // Set for every row that is written, so that no colour of an earlier row lingers; whiteOver
    // reads it while the cells below get their formats.
    colouredRow_ = isColoured(rowFormat);
    if (row.hidden) rowFormat.setProperty(kPropHidden, 1);
    // Heights are stored in quarters of a point: 15 gives 60, and 12.75 gives 51. Values outside 0
    // to 4096 points are brought to the nearer limit first.
    if (row.height && row.customHeight)
        rowFormat.setProperty(kPropHeight, static_cast<uint32_t>(std::lround(std::clamp(*row.height, 0.0, kMaxRowHeightPoints) * 4)));
    else if (defaultHeightFixesRows_ && (rowFormat.mask() != 0 || !row.cells.empty() || !row.deferred.empty()))
        // The sheet's default height fixes the rows that have no height of their own; a row with
        // content that the file fixes no height for is as high as its content. (A row with
        // nothing in it keeps the default height and gets no record.)
        rowFormat.setProperty(kPropHeight, 0);
    if (rowFormat.mask() != 0) document_.setRowFormat(documentRow, rowFormat);
    // A row that repeats or goes back is not added, so the groups see ascending rows only. The
    // row's cells are still written.
    if (sheetRow > previousRow_) rowGroups_->add(sheetRow, row.outlineLevel, row.hidden);
    previousRow_ = std::max(previousRow_, sheetRow);
    outcome_.maxColumn = std::max(outcome_.maxColumn, row.maxColumn);

    CellVector* existing = nullptr;
    // Cells can be there already when the file names a row twice; they must be merged with the new
    // ones and not replaced.
    const bool rowHasCells = document_.getRowCells(documentRow, existing) && !existing->empty();
    // All three conditions are needed: deferred cells have no record yet, unordered or repeated
    // columns cannot be adopted as they stand, and existing cells would be lost. Empty texts need
    // no attention on this path, as a row without cells has no text to remove.
    if (row.deferred.empty() && row.inColumnOrder && !rowHasCells) {
        // The common row: its records go in whole.
        for (CellRecord& cell : row.cells)
            cell.properties.setFormatIndex(
                static_cast<uint64_t>(formatIndexAt(rows, static_cast<uint32_t>(cell.properties.getFormatIndex()), cell.column)));
        document_.adoptRowCells(documentRow, std::move(row.cells));
        return;
    }
    // Merges both lists back into file order, so that of two cells in one column the later one is
    // written last. With A and C prepared, B deferred at 1 and D deferred at 2, the order is A, B,
    // C, D.
    size_t deferred = 0, emptyText = 0;
    // The loop runs one step past the last prepared cell to reach deferred cells behind it, or
    // those of a row that has nothing else.
    for (size_t i = 0; i <= row.cells.size(); ++i) {
        for (; deferred < row.deferred.size() && row.deferred[deferred].at == i; ++deferred) writeDeferred(sheetRow, row.deferred[deferred]);
        if (i == row.cells.size()) break;
        // emptyTexts ascends, so one position moving along with i finds each entry.
        const bool empty = emptyText < row.emptyTexts.size() && row.emptyTexts[emptyText] == i;
        if (empty) ++emptyText;
        CellRecord& cell = row.cells[i];
        writePrepared(sheetRow, cell, empty, formatIndexAt(rows, static_cast<uint32_t>(cell.properties.getFormatIndex()), cell.column));
    }
    compactRow(documentRow);
}

// Turns a look into a document format on its first use and remembers the index beside the look;
// later cells of the same look cost one array access.
int32_t WorksheetReader::formatIndexOf(ParsedRows& rows, uint32_t look)
{
    int32_t& index = rows.formatIndexes[look];
    if (index < 0) index = formatIndex(rows.looks[look]);
    return index;
}

// The white variant depends on the cell's row and column and not on the look alone, so it must not
// be stored in rows.formatIndexes. It is looked up through formatIndex, which keeps it under the
// changed look.
int32_t WorksheetReader::formatIndexAt(ParsedRows& rows, uint32_t look, int32_t column)
{
    if (!whiteOver(rows.looks[look].style, column)) return formatIndexOf(rows, look);
    CellLook white = rows.looks[look];
    white.whiteBack = true;
    return formatIndex(white);
}

// True when a cell whose style fills nothing lies in a coloured row or column and needs a white
// back colour to hide it. In a coloured column C, a cell with such a style gives true, while a
// cell without a readable style gives false and lets the colour through.
bool WorksheetReader::whiteOver(StyleKey style, int32_t column)
{
    const bool colouredColumn = column >= 0 && static_cast<size_t>(column) < colouredColumns_.size() && colouredColumns_[static_cast<size_t>(column)];
    if (style < 0 || (!colouredRow_ && !colouredColumn)) return false;
    // The answer of the styles is kept per style, as it depends neither on the row nor on the
    // column.
    const auto [found, added] = fillsNothing_.try_emplace(style, false);
    if (added) found->second = workbook_.styles->fillsNothing(static_cast<uint32_t>(style));
    return found->second;
}

// Writes a prepared cell into a row that may hold cells already. A cell without text changes only
// the format, so a text from an earlier cell at that place survives; emptyText says that the text
// is to be removed.
void WorksheetReader::writePrepared(int32_t sheetRow, CellRecord& cell, bool emptyText, int32_t formatIndex)
{
    CellFormatRef target(nullptr, nullptr);
    document_.getOrAddCell(target, rowOffset_ + sheetRow, cell.column);
    ContentRecord& record = *target.owner();
    const auto text = cell.properties.inlineText();
    if (texts_ && (emptyText || (text && !text->text.empty()))) {
        // An untouched record takes the prepared one whole, text block included. One that has
        // properties gets only the text replaced and keeps the others.
        if (!emptyText && record.getPropertyBits() == 0) {
            record = std::move(cell.properties);
        } else {
            core::LocalWString local;
            std::u16string scratch;
            texts_->setLocalText(local, emptyText ? std::u16string_view() : text->text.units(scratch));
            record.setText(local);
        }
    }
    // Has to come last: a record moved in above still carries the look number where the format
    // index belongs.
    record.setFormatIndex(static_cast<uint64_t>(formatIndex));
}

void WorksheetReader::writeDeferred(int32_t sheetRow, const DeferredCell& cell)
{
    switch (cell.kind) {
    case DeferredCell::Kind::Text: return writeText(sheetRow, cell.column, cell.value, cell.style, cell.defaultAlignment, cell.runFont);
    // The parser defers only values that numericOf could read, so the same text gives a number
    // here again.
    case DeferredCell::Kind::Number: return writeNumber(sheetRow, cell.column, *numericOf(cell.value), cell.style);
    case DeferredCell::Kind::Date: return writeDate(sheetRow, cell.column, cell.value, cell.style);
    }
}

void WorksheetReader::compactRow(int32_t documentRow)
{
    // The row's cells are complete: its vector keeps none of the spare records of its growth.
    CellVector* cells = nullptr;
    if (document_.getRowCells(documentRow, cells)) cells->shrinkToFit();
}

// Builds a format in layers: the alignments and placement of a cell without style, over them the
// properties the style sets, and last the white back colour. A number starts out right-aligned,
// and a style that centres it replaces that.
CellFormat WorksheetReader::cellFormat(StyleKey style, uint32_t defaultAlignment, bool whiteBack)
{
    CellFormat format;
    format.setProperty(kPropHorizontalAlignment, defaultAlignment);
    format.setProperty(kPropVerticalAlignment, kAlignBottom);
    format.setProperty(kPropTextPlacement, kPlacementAuto);
    if (style == kNoStyle) return format;
    // An unreadable style is passed as the largest index, so no real style is applied to it.
    const CellFormat& styled = workbook_.styles->cellFormat(document_, style >= 0 ? static_cast<uint32_t>(style) : UINT32_MAX);
    CellFormat::copyTo(styled, format, styled.mask(), false);
    if (whiteBack) {
        format.setProperty(kPropBackColor, static_cast<uint32_t>(document_.addColor(core::Color(0xFF, 0xFF, 0xFF))));
        format.setProperty(kPropPattern, kSolidPattern);
    }
    return format;
}

excel::ExcelDateSystem WorksheetReader::dateSystem() const
{
    return workbook_.date1904 ? excel::ExcelDateSystem::Since1904 : excel::ExcelDateSystem::Since1900;
}

// Loaded on first use and kept, one text for each truth value.
const std::u16string& WorksheetReader::truthText(bool truth)
{
    std::optional<std::u16string>& text = truthTexts_[truth ? 1 : 0];
    if (!text) text = loadResourceString(truth ? "IDS_TABRA_TRUE_STATEMENT" : "IDS_TABRA_FALSE_STATEMENT");
    return *text;
}

// The access for work that cannot be done without records, such as the colours of number formats.
// A document of another kind fails here and not in the constructor, so sheets that never need them
// can still be read.
RecordDocument& WorksheetReader::records() const
{
    if (!records_) throw core::IllegalArgumentException(u"document", u"tabra", u"WorksheetReader", u"the document keeps no records");
    return *records_;
}

// Looks in three places: the format used last, the formats by style, and the compiled formats by
// number format id. A negative style takes the id of style 0. The pointers and references handed
// out lead into these containers, so their entries must not be removed while the reader works.
const excel::NumberFormatOfCell& WorksheetReader::numberFormat(StyleKey style)
{
    if (lastNumberFormat_ && lastNumberFormat_->first == style) return *lastNumberFormat_->second;
    auto found = numberFormats_.find(style);
    if (found == numberFormats_.end()) {
        // Styles of one number format share its compiled form.
        const uint32_t id = workbook_.styles->numberFormatId(style >= 0 ? static_cast<uint32_t>(style) : 0);
        auto format = formatsById_.find(id);
        if (format == formatsById_.end()) format = formatsById_.emplace(id, excel::numberFormatOfCell(id, workbook_.styles->numberFormatCode(id))).first;
        found = numberFormats_.emplace(style, &format->second).first;
    }
    lastNumberFormat_ = &*found;
    return *found->second;
}

// Turns a look into a format of the document and keeps the index, so a format is built and added
// once per look. The layers follow in fixed order: style, cut, font of the first run, text colour.
// The colour of the number format comes last and so wins over that of the run.
int32_t WorksheetReader::formatIndex(const CellLook& look)
{
    const auto found = formatIndexes_.find(look);
    if (found != formatIndexes_.end()) return found->second;
    CellFormat format = cellFormat(look.style, look.defaultAlignment, look.whiteBack);
    // A style that sets a placement of its own keeps it; only the automatic one gives way to
    // cutting.
    if (look.cut && (!format.hasProperty(kPropTextPlacement) || format.storedValue(kPropTextPlacement) == kPlacementAuto))
        format.setProperty(kPropTextPlacement, kPlacementCut);
    if (look.runFont >= 0) applyRunFont(format, workbook_.sharedStrings->runFont(static_cast<uint32_t>(look.runFont)));
    if (look.textColor >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(look.textColor));
    const int32_t index = document_.addFormat(format);
    formatIndexes_.emplace(look, index);
    return index;
}

// Changes the font the format has so far, or font 0 if it has none, by what the run sets. It must
// therefore run after the style has been applied.
void WorksheetReader::applyRunFont(CellFormat& format, const excel::DifferentialFont& run)
{
    core::Font font = document_.getFont(format.hasProperty(kPropFont) ? format.storedValue(kPropFont) : 0);
    excel::applyRunFont(font.logFont(), run);
    format.setProperty(kPropFont, static_cast<uint32_t>(document_.addFont(font)));
    // The first colour of the pool, like an automatic one, leaves the style's.
    if (const int32_t color = workbook_.styles->colors().resolve(document_, run.color); color > 0)
        format.setProperty(kPropTextColor, static_cast<uint32_t>(color));
}

void WorksheetReader::writeText(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style, uint32_t defaultAlignment,
                                int32_t runFont, ContentRecord* shared)
{
    // The text stays as it is; the text section of the number format may colour it.
    const excel::NumberFormatOfCell& format = numberFormat(style);
    // records() is asked for only when the format has a text section, so plain texts do not need a
    // document with records.
    const int32_t color = format.textSection ? excel::textSectionColor(records(), text, format) : excel::kNoColor;
    writeCell(sheetRow, column, &text, formatIndex({style, defaultAlignment, color, false, whiteOver(style, column), runFont}), shared);
}

void WorksheetReader::writeNumber(int32_t sheetRow, int32_t column, const core::Numeric& number, StyleKey style)
{
    // In value mode the cell receives the typed number and a format of its own, not a shown text
    // and a shared format index.
    if (workbook_.valueMode) {
        writeValue(sheetRow, column, excel::typedNumber(records(), number, numberFormat(style), dateSystem()),
                   cellFormat(style, kAlignRight, whiteOver(style, column)));
        return;
    }
    const excel::ShownNumber shown = excel::shownNumber(&records(), number, numberFormat(style), dateSystem());
    writeCell(sheetRow, column, &shown.text, formatIndex({style, kAlignRight, shown.colorIndex, true, whiteOver(style, column)}));
}

// Writes an ISO date as a typed value or as a shown text. A text that is no ISO date is written as
// it stands, aligned left like other texts.
void WorksheetReader::writeDate(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style)
{
    // A time of day alone lies on the first day of the date system.
    const std::optional<IsoCellDate> iso = isoCellDate(text, excel::serialToDate(u"0", dateSystem()));
    const bool white = whiteOver(style, column);
    if (!iso) return writeCell(sheetRow, column, &text, formatIndex({style, kAlignLeft, excel::kNoColor, false, white}));
    if (workbook_.valueMode)
        return writeValue(sheetRow, column, excel::typedDate(records(), iso->date, iso->timeOnly, numberFormat(style)),
                          cellFormat(style, kAlignRight, white));
    // A date or time format shows the date; another keeps the ISO form the file gives.
    std::u16string shown = isoDateCellText(text);
    // Stays at "no colour" unless the number format shows the date itself and brings a colour with
    // it.
    int32_t color = -1;
    if (const auto own = excel::dateFormatString(records(), numberFormat(style))) {
        shown = core::format(core::Value(iso->date), own->first);
        color = own->second;
    }
    writeCell(sheetRow, column, &shown, formatIndex({style, kAlignRight, color, false, white}));
}

// Puts a text and a format index into a cell, making the cell if needed. Without a text or a text
// service only the format is set. The index follows the text, because a record taken over from an
// earlier cell could bring another one.
void WorksheetReader::writeCell(int32_t sheetRow, int32_t column, const std::u16string* text, int32_t formatIndex,
                                ContentRecord* shared)
{
    CellFormatRef cell(nullptr, nullptr);
    document_.getOrAddCell(cell, rowOffset_ + sheetRow, column);
    ContentRecord& record = *cell.owner();
    if (text && texts_) {
        repeatedTexts_.give(record, *text, [&] {
            core::LocalWString local;
            texts_->setLocalText(local, *text);
            return local;
        }, shared);
    }
    record.setFormatIndex(static_cast<uint64_t>(formatIndex));
}

void WorksheetReader::writeValue(int32_t sheetRow, int32_t column, excel::TypedNumber typed, CellFormat format)
{
    excel::writeTypedNumber(document_, texts_.get(), rowOffset_ + sheetRow, column, typed, std::move(format));
}

// Checks and collects the merged ranges; finishSheet applies them once the column set they belong
// to is known.
void WorksheetReader::readMergeCells(excel::XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"mergeCells")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"mergeCell")) {
            excel::CellRect rect = parseCellRange(part.attribute(u"ref"));
            // A range that cannot be read and one beyond the number of merges kept are both only
            // counted.
            if (merges_.size() >= kMaxStyleRecords || rect.left < 0 || rect.top < 0 || rect.right < 0 || rect.bottom < 0) {
                ++passedOver_.merges;
            } else {
                // A merged area belongs to the sheet's rows, so that the next sheet begins below
                // it; one over the whole sheet is cut to the most rows and columns one may span.
                rect = {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                        std::max(rect.top, rect.bottom)};
                // Noted before the cut, as the limits no longer show in the range afterwards.
                if (rect.right - rect.left >= kMaxMergedColumns || rect.bottom - rect.top >= kMaxMergedRows) ++passedOver_.cutMerges;
                // The limit counts lines and both corners belong to the range, hence the - 1: from
                // column 0 the last one kept is kMaxMergedColumns - 1.
                rect.right = std::min(rect.right, rect.left + kMaxMergedColumns - 1);
                rect.bottom = std::min(rect.bottom, rect.top + kMaxMergedRows - 1);
                merges_.push_back(rect);
                outcome_.lastRow = std::max({outcome_.lastRow, rect.top, rect.bottom});
                outcome_.maxColumn = std::max({outcome_.maxColumn, rect.left, rect.right});
            }
        }
        part.skip();
    }
}

// Reads row or column breaks, depending on lineCount and the vector given. What is stored is the
// zero-based line before the break: id 3 gives 2, the third line, whose end finishSheet makes a
// page bottom. Other ids are counted as passed over, apart from 0.
void WorksheetReader::readBreaks(excel::XmlPartReader& part, uint32_t lineCount, std::vector<int32_t>& into)
{
    // "id" is the first line after the break; id 0 breaks nothing.
    while (part.next() && !part.isEnd()) {
        if (!part.isStart()) continue;
        if (part.isStart(u"brk")) {
            const std::optional<uint32_t> id = wholeOf(part.attribute(u"id"));
            if (into.size() < kMaxStyleRecords && id && *id >= 1 && *id <= lineCount)
                into.push_back(static_cast<int32_t>(*id) - 1);
            else if (!id || *id != 0)
                ++passedOver_.breaks;
        }
        part.skip();
    }
}

// Applies what waited for the full extent. The column set comes first, since the formats, merges
// and breaks after it refer to it.
void WorksheetReader::finishSheet()
{
    passedOver_.report(sheetPart_);
    conditionalFormats_.apply();
    core::ComPtr<ColumnSet> set = document_.getDefaultColumnSet();
    // With several sheets in one document each needs its own column set, or the widths of one
    // would apply to the rows of the others. A single sheet uses the document's default set.
    if (workbook_.contentSheetCount > 1) {
        set = ColumnSet::create();
        // The set covers the rows up to lastRow, both ends included, so whatever raises lastRow
        // has to be read before this.
        document_.assignColumnSetToRows(set.get(), AreaRef(rowOffset_, rowOffset_ + outcome_.lastRow, ownerOf(set.get())));
    }
    set->ensureColumnCount(outcome_.maxColumn + 1);
    // The default format is applied first, as the argument of the call, and yields the width
    // applyColumns may have to restore.
    applyColumns(set.get(), applyDefaultFormat(set.get()));

    for (const excel::CellRect& rect : merges_) {
        // A range of one cell merges nothing.
        if (rect.top == rect.bottom && rect.left == rect.right) continue;
        document_.mergeArea(MergeEntry(core::Rect{rect.left, rowOffset_ + rect.top, rect.right, rowOffset_ + rect.bottom}, MergeEntry::kMerge,
                                       workbook_.contentSheetCount > 1 ? set : nullptr));
    }
    // Breaks past the extent are dropped, as they would lie on columns or rows the sheet does not
    // use.
    for (int32_t column : columnBreaks_)
        if (column <= outcome_.maxColumn) document_.setPageBottom(AreaRef::makeColumns(column, column, ownerOf(set.get())), true);
    for (int32_t row : rowBreaks_)
        if (row <= outcome_.lastRow) document_.setPageBottom(AreaRef(rowOffset_ + row, rowOffset_ + row, ownerOf(set.get())), true);
}

// Sets default width and height, on the sheet's own column set when there are several sheets and
// on the document otherwise. Returns the former default width if a "col" over the rest of the
// sheet replaced it, and nothing if there was no such element or no width to keep.
std::optional<uint32_t> WorksheetReader::applyDefaultFormat(ColumnSet* set)
{
    CellFormat format;
    document_.getDefaultFormat(format);
    // The fraction of a character is cut off before the factor: 8.43 becomes 8 * 8 = 64.
    if (const std::optional<double> width = doubleOf(defaultColWidth_); width && *width > 0)
        format.setProperty(kPropWidth, static_cast<uint32_t>(std::trunc(std::min(*width, excel::kMaxColumnWidthCharacters)) * 8));
    // A col element over the rest of the sheet sizes the columns past the last cell as well; the
    // columns before it keep the sheet's default width.
    std::optional<uint32_t> keptWidth;
    if (const Column* rest = restOfSheetColumn())
        if (const int32_t width = excel::columnWidthFromCharacters(rest->width, workbook_.columnWidthUnit); width > 0) {
            uint32_t sheetWidth = 0;
            if (format.getProperty(kPropWidth, sheetWidth)) keptWidth = sheetWidth;
            format.setProperty(kPropWidth, static_cast<uint32_t>(width));
        }
    if (const std::optional<uint32_t> height = defaultRowHeight()) format.setProperty(kPropHeight, *height);
    if (workbook_.contentSheetCount > 1)
        set->setDefaultFormat(static_cast<uint64_t>(document_.addFormat(format)));
    else
        document_.setDefaultFormat(format);
    return keptWidth;
}

// The last match in the order of "min" counts, so of several such spans the one that begins
// furthest right is taken. The pointer leads into columns_ and is valid only while that vector
// stays unchanged.
const WorksheetReader::Column* WorksheetReader::restOfSheetColumn() const
{
    const auto rest = std::find_if(columns_.rbegin(), columns_.rend(), [](const Column& column) {
        return column.max > kRestOfSheetFrom && column.max - column.min > kRestOfSheetSpan;
    });
    return rest == columns_.rend() ? nullptr : &*rest;
}

// In quarters of a point, like the heights of rows: 15 gives 60. The negated comparison turns away
// a NaN along with zero and negative values.
std::optional<uint32_t> WorksheetReader::defaultRowHeight() const
{
    const std::optional<double> height = doubleOf(defaultRowHeight_);
    if (!height || !(*height > 0)) return std::nullopt;
    return static_cast<uint32_t>(std::lround(std::min(*height, kMaxRowHeightPoints) * 4));
}

// Writes the collected columns and their outline groups, up to the last used column. keptWidth is
// the default width for columns that lie before a span over the rest of the sheet and have none of
// their own.
void WorksheetReader::applyColumns(ColumnSet* set, std::optional<uint32_t> keptWidth)
{
    excel::OutlineGroups groups(*workbook_.columnGroups, 0, summaryRight_ ? 2 : 1);
    // Columns past the last cell are left to the default format: a col element over the whole
    // sheet writes no more columns than the sheet uses.
    const uint32_t lastColumn = static_cast<uint32_t>(outcome_.maxColumn) + 1;
    std::vector<bool> ownWidth(lastColumn + 1, false);  // by the one-based column: a col gives it a width
    for (const Column& column : columns_) {
        // The spans are sorted by "min", so no later one can reach back into the used columns.
        if (column.min > lastColumn) break;
        CellFormat format = column.styled;
        if (column.width >= 0) format.setProperty(kPropWidth, static_cast<uint32_t>(excel::columnWidthFromCharacters(column.width, workbook_.columnWidthUnit)));
        format.setProperty(kPropHidden, column.hidden ? 1 : 0);
        // With maxColumn 9 a span from 5 to 16384 writes columns 5 to 10 and leaves the others to
        // the default format.
        for (uint32_t c = column.min; c <= std::min(column.max, lastColumn); ++c) {
            document_.setColumnFormat(static_cast<int32_t>(c) - 1, set, format);
            groups.add(static_cast<int32_t>(c) - 1, column.outlineLevel, column.hidden);
            if (column.width >= 0) ownWidth[c] = true;
        }
    }
    if (keptWidth) {
        CellFormat format;
        format.setProperty(kPropWidth, *keptWidth);
        format.setProperty(kPropHidden, 0);
        // keptWidth is set only when such a span was found, so the pointer is not null here. If
        // the span begins at 11 and the sheet uses five columns, columns 1 to 5 are visited; those
        // with a width of their own are left out.
        for (uint32_t c = 1; c < std::min(restOfSheetColumn()->min, lastColumn + 1); ++c)
            if (!ownWidth[c]) document_.setColumnFormat(static_cast<int32_t>(c) - 1, set, format);
    }
    groups.finish();
    // workbook_.columnGroups may hold nodes of other sheets. Those have their set already, so only
    // nodes without one are tied to this sheet's, after finish has completed the groups.
    for (RefPtr<GroupNode>& node : *workbook_.columnGroups)
        if (!node->columnSet) node->columnSet = set;
}

}  // namespace tabra::xlsx
