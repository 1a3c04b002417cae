/*
 * Reads one BIFF8 worksheet substream record by record and writes its cells into the document as
 * they come. dispatch sends each record to its handler; cell handlers end in writeNumber,
 * writeText or writeBlank, which drop what the placement does not hold, widen the sheet's extent
 * through noteCell and store the result. Columns, merged areas, page breaks, tables, conditional
 * formats and drawings are collected first, because they need the final extent or the column set,
 * and finishSheet applies them after the last record. An object serves one sheet: extent, anchor
 * and tallies build up in its members and are not reset between reads.
 */
#include "import/xls/SheetReader.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/LocalWString.h"
#include "core/TypedValue.h"
#include "import/xls/BiffReader.h"
#include "import/xls/CellErrors.h"
#include "import/xls/ColumnDefaults.h"
#include "import/xls/SheetNumbers.h"
#include "import/xls/WorkbookGlobals.h"
#include "import/xls/XfFormats.h"
#include "import/xls/XlsErrors.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/measure/UnitScale.h"
#include "model/merge/MergeEntry.h"
#include "model/common/ResourceText.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xls {

namespace {

enum SheetRecord : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kVerticalPageBreaks = 0x001A,
    kHorizontalPageBreaks = 0x001B,
    kNote = 0x001C,
    kSelection = 0x001D,
    kPane = 0x0041,
    kDefColWidth = 0x0055,
    kObj = 0x005D,
    kColInfo = 0x007D,
    kWsBool = 0x0081,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kMergedCells = 0x00E5,
    kMsoDrawing = 0x00EC,
    kLabelSst = 0x00FD,
    kCondFmt = 0x01B0,
    kCf = 0x01B1,
    kTxo = 0x01B6,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRow = 0x0208,
    kDefaultRowHeight = 0x0225,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kBof = 0x0809,
    kFeature11 = 0x0872,
    kList12 = 0x0877,
    kFeature12 = 0x0878,
    kCondFmt12 = 0x0879,
    kCf12 = 0x087A,
    kCfEx = 0x087B,
};

// BIFF8 sheets hold 65,536 rows of 256 columns.
constexpr uint32_t kSheetRows = 65536;
constexpr uint32_t kSheetColumns = 256;
// A FORMULA's cached result that is not a number: its last two bytes, and its kinds.
constexpr uint16_t kNonNumberResult = 0xFFFF;
enum ResultKind : uint8_t { kStringResult = 0, kBooleanResult = 1, kErrorResult = 2, kEmptyResult = 3 };
// ROW options: the outline level, hidden, a height of its own.
constexpr uint16_t kRowHidden = 0x20, kRowOwnHeight = 0x40, kRowFormatted = 0x80;
constexpr uint16_t kRowXfMask = 0x0FFF;
constexpr uint16_t kRowHeightMask = 0x7FFF;
constexpr uint16_t kColumnHidden = 0x01;
// WSBOOL: summary rows below the detail, summary columns right of it.
constexpr uint16_t kRowSumsBelow = 0x40, kColumnSumsRight = 0x80;
// WINDOW2: frozen panes, right to left.
constexpr uint16_t kWindowFrozen = 0x08, kWindowRightToLeft = 0x40;
// Substream types of a BOF.
constexpr uint16_t kWorksheetSubstream = 0x0010;
// A merged area spans at most these many rows and columns.
constexpr uint32_t kMaxMergedRows = 1024;
// Twips per quarter point (the document's row heights).
constexpr uint32_t kTwipsPerQuarterPoint = 5;
constexpr uint32_t kWidthUnitsPerCharacter = 256;
constexpr uint32_t kMaxWidthCharacters = 255;
// Excel's standard row height, 12.75 points, in twips.
constexpr uint16_t kStandardRowHeight = 255;
// Document units (1/288 inch) of one inch at a scale of 100 percent.
constexpr int32_t kDocumentUnitsAtFullScale = 28800;

// Null when the document is not a RecordDocument. That is no error here; records() throws once
// something asks for them.
RecordDocument* recordsOf(ITabraDocument& document) { return dynamic_cast<RecordDocument*>(&document); }

// Either colour makes a fill of its own. readRow and readColumnInfo note such rows and columns,
// and ownFill passes that on when a cell's format is built.
bool hasFillColor(const CellFormat& format) { return format.hasProperty(kPropBackColor) || format.hasProperty(kPropPatternColor); }

// Going by way of IColumnSet settles which IUnknown base the owner is made from.
AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

}  // namespace

// Stops at the first record that puts something into a cell or onto the sheet; rows, column widths
// and conditional formats alone do not count. The reader is moved along, so reading the sheet
// afterwards takes one that stands at its start again.
bool sheetHasContent(BiffReader& reader)
{
    while (reader.next()) {
        switch (reader.id()) {
        case kFormula: case kNote: case kObj: case kMulRk: case kMulBlank: case kRString: case kMergedCells:
        case kMsoDrawing: case kLabelSst: case kTxo: case kBlank: case kNumber: case kLabel: case kBoolErr:
        case kString: case kRk: case kFeature11:
            return true;
        case kEof: return false;
        default: break;
        }
    }
    return false;
}

// workbook.document must not be null, as it is dereferenced here. texts_ may come out null, in
// which case writeCell sets formats but no text.
SheetReader::SheetReader(const WorkbookContext& workbook, int32_t rowOffset, std::u16string where)
    : workbook_(workbook), document_(*workbook.document), records_(recordsOf(document_)),
      texts_(core::query<IDocumentText>(&document_)), where_(std::move(where))
{
    place_.rowOffset = rowOffset;
}

SheetOutcome SheetReader::read(BiffReader& reader)
{
    // Taken before the first next(), while the reader still stands at the sheet's start;
    // applyConditionalFormats hands it on after the main pass has used up the records.
    sheetStart_.emplace(reader);
    if (!reader.next() || reader.id() != kBof) raiseWrongFormat(kLineBadSheetOffset, u"a sheet does not start with a BOF record");
    if (reader.u16() != kBiff8Version) raiseWrongFormat(kLineWrongVersion, u"a sheet is not of BIFF8");
    while (!ended_ && reader.next()) dispatch(reader);
    // Reached on EOF and also when the records run out without one, so a sheet that breaks off is
    // still finished with what was read.
    finishSheet();
    return outcome_;
}

// Some handlers lean on records that came earlier: DIMENSIONS sets the anchor that places
// everything after it, WSBOOL comes before the first ROW, ROW and COLINFO fills before the cells
// they affect, WINDOW2 before PANE, and FORMULA before its STRING. Ids not listed are ignored.
void SheetReader::dispatch(BiffReader& reader)
{
    switch (reader.id()) {
    case kEof: ended_ = true; break;
    case kBof: skipSubstream(reader); break;
    case kDimensions: readDimensions(reader); break;
    case kNumber: readNumber(reader); break;
    case kRk: readRk(reader); break;
    case kMulRk: readMulRk(reader); break;
    case kLabelSst: readLabelSst(reader); break;
    case kLabel: readLabel(reader, false); break;
    case kRString: readLabel(reader, true); break;
    case kBlank: readBlank(reader); break;
    case kMulBlank: readMulBlank(reader); break;
    case kBoolErr: readBoolErr(reader); break;
    case kFormula: readFormula(reader); break;
    case kString: readString(reader); break;
    case kRow: readRow(reader); break;
    case kColInfo: readColumnInfo(reader); break;
    case kDefColWidth: defaultColumnWidth_ = reader.u16(); break;
    case kWsBool: {
        const uint16_t options = reader.u16();
        summaryBelow_ = options & kRowSumsBelow;
        summaryRight_ = options & kColumnSumsRight;
        break;
    }
    case kMergedCells: readMergedCells(reader); break;
    case kHorizontalPageBreaks: readPageBreaks(reader, rowBreaks_); break;
    case kVerticalPageBreaks: readPageBreaks(reader, columnBreaks_); break;
    case kWindow2: readWindow(reader); break;
    case kPane: readPane(reader); break;
    case kSelection:
        // The selection matters only for a sheet handed over by a host, where finishSheet makes
        // the column set at least as wide as it.
        if (workbook_.anchor) selection_ = readSelection(reader);
        break;
    case kCondFmt: conditionalFormats_.readCondFmt(reader, false); break;
    case kCondFmt12: conditionalFormats_.readCondFmt(reader, true); break;
    case kCf: conditionalFormats_.readCf(reader); break;
    case kCf12: conditionalFormats_.readCf12(reader); break;
    case kCfEx: conditionalFormats_.readCfEx(reader); break;
    case kFeature11: case kFeature12: tables_.readFeature(reader); break;
    case kList12: tables_.readList12(reader); break;
    case kDefaultRowHeight:
        // Read only to step over the field in front of the height.
        reader.u16();
        defaultRowHeight_ = reader.u16();
        break;
    case kMsoDrawing: drawings_.readDrawing(reader); break;
    case kObj: drawings_.readObject(reader); break;
    case kTxo: drawings_.readText(reader, *workbook_.formats); break;
    case kNote: readNote(reader); break;
    default: break;
    }
}

void SheetReader::skipSubstream(BiffReader& reader)
{
    // An embedded chart's substream, to its own EOF and those of the substreams inside it.
    if (reader.u16() != kBiff8Version) raiseWrongFormat(kLineWrongVersion, u"a substream is not of BIFF8");
    // A nested worksheet substream is not skipped: its records are dispatched like the sheet's
    // own, and its EOF ends the reading.
    if (reader.u16() == kWorksheetSubstream) return;
    // The BOF already read counts as depth 1. With one substream inside, the depth goes 1, 2, 1,
    // 0. It is tested before next(), so the record after the closing EOF is left for read().
    for (size_t depth = 1; depth > 0 && reader.next();) {
        if (reader.id() == kBof) ++depth;
        if (reader.id() == kEof) --depth;
    }
}

void SheetReader::readDimensions(BiffReader& reader)
{
    const uint32_t firstRow = std::min(reader.u32(), kSheetRows - 1);
    const uint32_t rowEnd = std::min(reader.u32(), kSheetRows);
    // The row end is exclusive: 10 means that row 9 is the last one used. Zero means no used rows
    // and leaves lastUsedRow_ alone, where subtracting 1 would give -1.
    if (rowEnd > 0) lastUsedRow_ = std::max<int32_t>(lastUsedRow_, int32_t(rowEnd) - 1);
    const uint32_t firstColumn = std::min<uint32_t>(reader.u16(), kSheetColumns - 1);
    // Without an anchor the offsets stay as they are and the sheet keeps its empty leading rows
    // and columns. Cells are placed as they are read, so a change of anchor after the first cell
    // would tear the sheet apart.
    if (workbook_.anchor) {
        place_.anchorRow = int32_t(firstRow);
        place_.anchorColumn = int32_t(firstColumn);
    }
}

void SheetReader::readNote(BiffReader& reader)
{
    const SheetDrawings::NoteCell cell = drawings_.readNote(reader, document_, texts_.get(), place_);
    if (!holds(cell.row, cell.column)) {
        ++passedOver_.notes;
        return;
    }
    // A note widens the extent like a cell does, so one on an otherwise empty cell still lies
    // inside the sheet.
    noteCell(cell.row, cell.column);
}

// Call this only for a position that holds() accepts. Cells normally come row by row, so a change
// of row is taken as the sign that the previous row is complete and its storage can be shrunk;
// coming back to a row costs another shrink but loses nothing. The extent is kept relative to the
// sheet: lastRow counts from its first document row, maxColumn from document column 0.
void SheetReader::noteCell(uint32_t row, uint32_t column)
{
    if (place_.row(row) != cellsRow_) {
        compactRow(cellsRow_);
        cellsRow_ = place_.row(row);
    }
    outcome_.lastRow = std::max(outcome_.lastRow, place_.rowsFromFirst(row));
    outcome_.maxColumn = std::max(outcome_.maxColumn, place_.column(column));
}

void SheetReader::compactRow(int32_t documentRow)
{
    CellVector* cells = nullptr;
    // A negative row stands for no row yet, as before the first cell.
    if (documentRow >= 0 && document_.getRowCells(documentRow, cells)) cells->shrinkToFit();
}

void SheetReader::readNumber(BiffReader& reader)
{
    // Declarators are initialised from left to right, which keeps these reads in the order of the
    // record's fields. As arguments of one call they would have no fixed order.
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    writeNumber(row, column, xf, reader.f64());
}

void SheetReader::readRk(BiffReader& reader)
{
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    writeNumber(row, column, xf, rkNumber(reader.u32()));
}

void SheetReader::readMulRk(BiffReader& reader)
{
    const uint16_t row = reader.u16(), first = reader.u16();
    struct Value {
        uint16_t xf;
        uint32_t rk;
    };
    // The last column stands behind the values, so their number has to come from the size: 20
    // bytes left, less 2 for the last column, make 3 values of 6 bytes. A body too short for the
    // last column gives none.
    std::vector<Value> values((reader.left() >= 2 ? reader.left() - 2 : 0) / 6);
    // A braced list is evaluated from left to right, so the xf is read before the number.
    for (Value& value : values) value = {reader.u16(), reader.u32()};
    const uint16_t last = reader.u16();
    // No more cells than the record holds values, whatever its last column says.
    const size_t count = last >= first ? std::min<size_t>(values.size(), size_t(last - first) + 1) : 0;
    // With first 2, last 3 and three values, two are written and one is tallied. A last column
    // before the first makes all of them stray.
    passedOver_.strayValues += values.size() - count;
    for (size_t i = 0; i < count; ++i) writeNumber(row, first + uint32_t(i), values[i].xf, rkNumber(values[i].rk));
}

void SheetReader::readLabelSst(BiffReader& reader)
{
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    const uint32_t index = reader.u32();
    const excel::SharedStringTable& strings = workbook_.globals->sharedStrings;
    if (index >= strings.size()) {
        // Tallied only for a cell the document holds; one outside is counted by writeText as
        // passed over, and would otherwise show up in two warnings.
        if (holds(row, column)) ++passedOver_.missingStrings;
        // The cell is still written, with empty text, so that it keeps its format and counts
        // towards the extent.
        return writeText(row, column, xf, {}, kAlignLeft);
    }
    std::vector<ContentRecord>* cells = workbook_.sharedStringCells;
    // The list of cells by shared string is optional and may be shorter than the string table, so
    // the index is checked against it separately. Null means the text goes in without a slot to
    // share.
    writeText(row, column, xf, strings[index], kAlignLeft, std::nullopt, cells && index < cells->size() ? &(*cells)[index] : nullptr);
}

void SheetReader::readLabel(BiffReader& reader, bool rich)
{
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    const uint16_t count = reader.u16();
    // The string's formatting runs are in the body after it (RSTRING) instead of in the string.
    std::u16string text = reader.stringOfCount(count);
    if (workbook_.anchor && place_.holds(row, column))
        completeCutText(*workbook_.anchor, texts_.get(), place_.row(row), place_.column(column), text);
    std::optional<int32_t> runFont;
    // Six bytes are the number of runs and the first run's start and font. A run from character 0
    // gives its font to the whole cell, and later runs are not applied. If the first run starts at
    // character 5, the cell keeps the font of its xf.
    if (rich && reader.left() >= 6 && reader.u16() > 0) {
        const uint16_t firstCharacter = reader.u16(), font = reader.u16();
        if (firstCharacter == 0) runFont = workbook_.formats->documentFont(font);
    }
    writeText(row, column, xf, text, kAlignLeft, runFont);
}

void SheetReader::readBlank(BiffReader& reader)
{
    const uint16_t row = reader.u16(), column = reader.u16();
    writeBlank(row, column, reader.u16());
}

void SheetReader::readMulBlank(BiffReader& reader)
{
    const uint16_t row = reader.u16(), first = reader.u16();
    // Laid out like MULRK, but with 2 bytes a cell: 8 bytes left, less 2 for the last column, make
    // 3 formats.
    std::vector<uint16_t> xfs((reader.left() >= 2 ? reader.left() - 2 : 0) / 2);
    for (uint16_t& xf : xfs) xf = reader.u16();
    const uint16_t last = reader.u16();
    const size_t count = last >= first ? std::min<size_t>(xfs.size(), size_t(last - first) + 1) : 0;
    passedOver_.strayValues += xfs.size() - count;
    for (size_t i = 0; i < count; ++i) writeBlank(row, first + uint32_t(i), xfs[i]);
}

void SheetReader::readBoolErr(BiffReader& reader)
{
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    const uint8_t value = reader.u8(), isError = reader.u8();
    // The second byte says how to take the first: as an error code or as a truth value. Both are
    // shown as centred text unless the xf has a say in it.
    writeText(row, column, xf, isError ? cellErrorText(value) : truthText(value != 0), kAlignCenter);
}

void SheetReader::readFormula(BiffReader& reader)
{
    const uint16_t row = reader.u16(), column = reader.u16(), xf = reader.u16();
    const std::span<const uint8_t> result = reader.bytes(8);
    // Drops a string result still waiting from an earlier FORMULA, so that a STRING can only go to
    // the latest one.
    formula_ = {};
    // A double whose top two bytes are 0xFFFF is a NaN, so the marker can't hide a finite result.
    if ((result[6] | result[7] << 8) != kNonNumberResult) {
        uint64_t bits = 0;
        // Built from the last byte to the first, because the file stores the low byte first; this
        // way the host's own byte order plays no part.
        for (int i = 7; i >= 0; --i) bits = bits << 8 | result[size_t(i)];
        writeNumber(row, column, xf, std::bit_cast<double>(bits));
        return;
    }
    switch (result[0]) {
    case kStringResult:
        // The STRING record after it writes the cell again: a cell outside the grid is counted once.
        if (holds(row, column)) formula_ = {row, column, xf};
        // Written at once so that the cell has its format even if no STRING follows.
        writeBlank(row, column, xf);
        break;
    case kEmptyResult: writeBlank(row, column, xf); break;
    case kBooleanResult: writeText(row, column, xf, truthText(result[2] != 0), kAlignCenter); break;
    case kErrorResult: writeText(row, column, xf, cellErrorText(result[2]), kAlignCenter); break;
    default:
        // A cell outside the grid is tallied by placed() instead, so each cell falls under one
        // kind. Nothing is written for an unknown result, not even the format.
        if (placed(row, column)) ++passedOver_.unknownResults;
        break;
    }
}

void SheetReader::readString(BiffReader& reader)
{
    // The text that the FORMULA before it computed.
    const std::u16string text = reader.longString();
    // A negative row means that no FORMULA is waiting. formula_ is cleared after use, so a second
    // STRING in a row changes nothing.
    if (formula_.row < 0) return;
    writeText(uint32_t(formula_.row), uint32_t(formula_.column), formula_.xf, text, kAlignLeft);
    formula_ = {};
}

void SheetReader::readRow(BiffReader& reader)
{
    const uint16_t row = reader.u16();
    // Rows above the anchor have no document row; going on would format a row that belongs to
    // whatever lies above the sheet.
    if (int32_t(row) < place_.anchorRow) return;
    reader.u16();
    reader.u16();
    const uint16_t height = reader.u16();
    reader.u16();
    reader.u16();
    const uint16_t options = reader.u16();
    const uint16_t xf = reader.u16() & kRowXfMask;
    const bool hidden = options & kRowHidden;
    CellFormat format;
    if (options & kRowFormatted) format = workbook_.formats->cellFormat(xf, kAlignRight);
    if (hidden) format.setProperty(kPropHidden, 1);
    // The mask takes off the top bit, which is not part of the height. 255 twips become 51 quarter
    // points, or 12.75 points.
    if (options & kRowOwnHeight) format.setProperty(kPropHeight, uint32_t(height & kRowHeightMask) / kTwipsPerQuarterPoint);
    // Kept by sheet row, not document row, since ownFill is asked in sheet coordinates.
    if (hasFillColor(format)) {
        if (ownFillRows_.size() <= row) ownFillRows_.resize(size_t(row) + 1);
        ownFillRows_[row] = true;
    }
    if (format.mask() != 0) {
        document_.setRowFormat(place_.row(row), format);
        outcome_.lastRow = std::max(outcome_.lastRow, place_.rowsFromFirst(row));
    }
    // Made at the first ROW and not in the constructor, because the anchor and summaryBelow_ come
    // from records. Rows are added by sheet row, so the offset takes the anchor off: with
    // rowOffset 100 and anchorRow 3 it is 97, and sheet row 3 lands on 100.
    if (!rowGroups_)
        rowGroups_ = std::make_unique<excel::OutlineGroups>(*workbook_.rowGroups, place_.rowOffset - place_.anchorRow, summaryBelow_ ? 2 : 1);
    // The groups get rows in rising order only. A repeated or earlier ROW still sets its format
    // above but is not added again.
    if (int32_t(row) > previousRow_) {
        rowGroups_->add(row, options & 7u, hidden);
        previousRow_ = row;
    }
}

void SheetReader::readColumnInfo(BiffReader& reader)
{
    Column column;
    column.first = reader.u16();
    column.last = std::min<uint32_t>(reader.u16(), kSheetColumns - 1);
    column.width = reader.u16();
    column.xf = reader.u16();
    const uint16_t options = reader.u16();
    column.hidden = options & kColumnHidden;
    column.outlineLevel = (options >> 8) & 7u;
    // Also catches a range that starts beyond the sheet, since last was cut to 255 above: 300 to
    // 310 becomes 300 to 255. After this check the loop below stays within 256 columns.
    if (column.first > column.last) {
        ++passedOver_.columns;
        return;
    }
    columns_.push_back(column);
    if (hasFillColor(workbook_.formats->cellFormat(column.xf, kAlignRight)))
        for (uint32_t c = column.first; c <= column.last; ++c) ownFillColumns_.set(c);
}

void SheetReader::readMergedCells(BiffReader& reader)
{
    // Limited to the areas of 8 bytes that the body has room for, whatever number the record
    // gives.
    const size_t count = std::min<size_t>(reader.u16(), reader.left() / 8);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t top = reader.u16(), bottom = reader.u16(), left = reader.u16(), right = reader.u16();
        if (bottom < top || right < left || right >= kSheetColumns || !place_.holds(top, left)) {
            ++passedOver_.merges;
            continue;
        }
        if (bottom - top >= kMaxMergedRows) ++passedOver_.cutMerges;
        // Rows 10 to 2000 are cut to 10 to 1033, which is 1024 rows. The sum can't wrap, as top is
        // at most 65535.
        const excel::CellRect rect{int32_t(left), int32_t(top), int32_t(right), int32_t(std::min(bottom, top + kMaxMergedRows - 1))};
        merges_.push_back(rect);
        // The far corner widens the extent, so that the whole area lies inside the sheet even
        // where its last cells were never written.
        noteCell(uint32_t(rect.bottom), uint32_t(rect.right));
    }
}

void SheetReader::readPageBreaks(BiffReader& reader, std::vector<int32_t>& into)
{
    // Each break names the first row (or column) of the page after it.
    const size_t count = std::min<size_t>(reader.u16(), reader.left() / 6);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t line = reader.u16();
        reader.u16();
        reader.u16();
        // A break before the first line ends no page.
        if (line == 0) {
            ++passedOver_.breaks;
            continue;
        }
        into.push_back(line - 1);
    }
}

void SheetReader::readWindow(BiffReader& reader)
{
    const uint16_t options = reader.u16();
    frozen_ = options & kWindowFrozen;
    outcome_.rightToLeft = options & kWindowRightToLeft;
}

void SheetReader::readPane(BiffReader& reader)
{
    const uint16_t columns = reader.u16(), rows = reader.u16();
    // Without frozen panes the two fields are the position of a split and not counts of columns
    // and rows, so they must not reach the outcome.
    if (!frozen_) return;
    outcome_.frozenColumns = std::min<int32_t>(columns, kSheetColumns);
    outcome_.frozenRows = std::min<int32_t>(rows, kSheetRows);
}

bool SheetReader::holds(uint32_t row, uint32_t column) const
{
    // No upper bound is needed for rows, since BIFF8 cell records carry them in 16 bits.
    return column < kSheetColumns && place_.holds(row, column);
}

// The counting form of holds(): each refusal adds to the tally, so ask once for a cell that may be
// outside.
bool SheetReader::placed(uint32_t row, uint32_t column)
{
    if (holds(row, column)) return true;
    ++passedOver_.cells;
    return false;
}

const std::u16string& SheetReader::truthText(bool truth)
{
    // Loaded on first use and kept, so the returned reference stays good for as long as this
    // object does.
    std::optional<std::u16string>& text = truthTexts_[truth ? 1 : 0];
    if (!text) text = loadResourceString(truth ? "IDS_TABRA_TRUE_STATEMENT" : "IDS_TABRA_FALSE_STATEMENT");
    return *text;
}

RecordDocument& SheetReader::records() const
{
    if (!records_) throw core::IllegalArgumentException(u"document", u"tabra", u"SheetReader", u"the document keeps no records");
    return *records_;
}

bool SheetReader::ownFill(uint32_t row, uint32_t column) const
{
    return (row < ownFillRows_.size() && ownFillRows_[row]) || (column < ownFillColumns_.size() && ownFillColumns_[column]);
}

// Many cells share a format, so each combination is built and added to the document once. The key
// packs xf into bits 48 to 63, filled into 47, alignment into 40 to 46, colour into 20 to 39 and
// font into 0 to 19. No colour (-1) and no font both become 0xFFFFF: xf 15 with alignment 1 and
// neither gives 0x000F01FFFFFFFFFF. A further input that affects the format has to go into the key
// too.
int32_t SheetReader::formatIndex(uint16_t xf, uint32_t defaultAlignment, bool filled, int32_t textColor, std::optional<int32_t> font)
{
    const uint64_t key = uint64_t(xf) << 48 | uint64_t(filled) << 47 | uint64_t(defaultAlignment & 0x7F) << 40 |
                         uint64_t(uint32_t(textColor) & 0xFFFFF) << 20 | uint64_t(font ? uint32_t(*font) & 0xFFFFF : 0xFFFFF);
    const auto found = formatIndexes_.find(key);
    if (found != formatIndexes_.end()) return found->second;
    CellFormat format = workbook_.formats->cellFormat(xf, defaultAlignment, filled);
    // Set after the xf's format, so that a colour from the number format wins over the font's, and
    // a run's font over the xf's.
    if (textColor >= 0) format.setProperty(kPropTextColor, uint32_t(textColor));
    if (font) format.setProperty(kPropFont, uint32_t(*font));
    const int32_t index = document_.addFormat(format);
    formatIndexes_.emplace(key, index);
    return index;
}

void SheetReader::writeNumber(uint32_t row, uint32_t column, uint16_t xf, double value)
{
    if (!placed(row, column)) return;
    noteCell(row, column);
    if (!std::isfinite(value)) {
        ++passedOver_.nonFinite;
        // writeBlank asks placed() and noteCell() again, which is harmless here: the cell is known
        // to be held, so nothing is counted twice.
        return writeBlank(row, column, xf);
    }
    const core::Numeric number = core::Numeric::fromDouble(value);
    const excel::NumberFormatOfCell& format = workbook_.formats->numberFormat(xf);
    // In value mode the cell gets a typed number and a whole format; otherwise it gets the text
    // the number format shows, with the colour that came with it.
    if (workbook_.valueMode)
        return writeValue(row, column, excel::typedNumber(records(), number, format, workbook_.dateSystem),
                          workbook_.formats->cellFormat(xf, kAlignRight, ownFill(row, column)));
    const excel::ShownNumber shown = excel::shownNumber(&records(), number, format, workbook_.dateSystem);
    writeCell(row, column, shown.text, formatIndex(xf, kAlignRight, ownFill(row, column), shown.colorIndex));
}

void SheetReader::writeText(uint32_t row, uint32_t column, uint16_t xf, std::u16string_view text, uint32_t defaultAlignment,
                            std::optional<int32_t> runFont, ContentRecord* shared)
{
    if (!placed(row, column)) return;
    noteCell(row, column);
    const excel::NumberFormatOfCell& format = workbook_.formats->numberFormat(xf);
    // -1 means no colour. records() is called only if the format has a section for text, so plain
    // text can be written to a document without records.
    const int32_t color = format.textSection ? excel::textSectionColor(records(), text, format) : -1;
    writeCell(row, column, text, formatIndex(xf, defaultAlignment, ownFill(row, column), color, runFont), shared);
}

void SheetReader::writeBlank(uint32_t row, uint32_t column, uint16_t xf)
{
    if (!placed(row, column)) return;
    noteCell(row, column);
    // No text at all, as opposed to empty text: writeCell then leaves the content alone and sets
    // only the format.
    writeCell(row, column, std::nullopt, formatIndex(xf, kAlignLeft, ownFill(row, column)));
}

void SheetReader::writeCell(uint32_t row, uint32_t column, std::optional<std::u16string_view> text, int32_t formatIndex, ContentRecord* shared)
{
    CellFormatRef cell(nullptr, nullptr);
    document_.getOrAddCell(cell, place_.row(row), place_.column(column));
    ContentRecord& record = *cell.owner();
    if (text && texts_) {
        // The text is made in a callable, so give decides whether setLocalText has to run. The
        // callable captures by reference and must not outlive this call.
        workbook_.repeatedTexts->give(record, *text, [&] {
            core::LocalWString local;
            texts_->setLocalText(local, *text);
            return local;
        }, shared);
    }
    record.setFormatIndex(static_cast<uint64_t>(formatIndex));
}

void SheetReader::writeValue(uint32_t row, uint32_t column, excel::TypedNumber typed, CellFormat format)
{
    excel::writeTypedNumber(document_, texts_.get(), place_.row(row), place_.column(column), typed, std::move(format));
}

// The order matters. The extent is settled first, from cells, DIMENSIONS, tables and drawings,
// because the column set, columns, page breaks and conditional formats are all limited by it. The
// report comes last, as page breaks, tables, conditional formats and drawings still add to the
// tallies.
void SheetReader::finishSheet()
{
    compactRow(cellsRow_);
    if (rowGroups_) rowGroups_->finish();
    outcome_.lastRow = std::max(outcome_.lastRow, place_.rowsFromFirst(lastUsedRow_));
    tables_.raiseExtent(tableStyleSources(), place_, outcome_.lastRow, outcome_.maxColumn);
    raiseToDrawings();
    core::ComPtr<ColumnSet> set = document_.getDefaultColumnSet();
    // One sheet can use the document's default column set. Several lie below each other in one
    // document and need their own widths, so each gets a set for its rows: rowOffset 100 and
    // lastRow 49 give rows 100 to 149.
    const bool several = workbook_.contentSheetCount > 1;
    if (several) {
        set = ColumnSet::create();
        document_.assignColumnSetToRows(set.get(), AreaRef(place_.rowOffset, place_.rowOffset + outcome_.lastRow, ownerOf(set.get())));
    }
    set->ensureColumnCount(outcome_.maxColumn + 1);
    if (several && selection_) set->ensureColumnCount(int32_t(selection_->lastColumn - selection_->firstColumn) + 1);
    // Has to come before applyDefaultFormat and applyColumns, which both read sheetDefault_.
    findSheetDefault();
    // A single sheet copied into a host's document leaves the document's defaults as they are.
    if (!workbook_.anchor || several) applyDefaultFormat(set.get());
    applyColumns(set.get());
    for (const excel::CellRect& rect : merges_) {
        // An area of a single cell merges nothing and is left out without a warning.
        if (rect.top == rect.bottom && rect.left == rect.right) continue;
        const core::Rect area{place_.column(uint32_t(rect.left)), place_.row(uint32_t(rect.top)), place_.column(uint32_t(rect.right)),
                              place_.row(uint32_t(rect.bottom))};
        document_.mergeArea(MergeEntry(area, MergeEntry::kMerge, several ? set : nullptr));
    }
    applyPageBreaks(set.get());
    // The extent holds last indexes, while this call is given counts, hence the added 1.
    if (workbook_.anchor && !several) sizeToTarget(document_, workbook_.anchor->target, outcome_.lastRow + 1, outcome_.maxColumn + 1);
    tables_.paint(tableStyleSources(), place_, document_, passedOver_);
    applyConditionalFormats();
    insertDrawings(set.get());
    passedOver_.report(where_);
}

void SheetReader::applyPageBreaks(ColumnSet* set)
{
    // A break past the sheet's last used row would end a page among the next sheet's rows; one
    // past its last column is as far out of the sheet.
    for (int32_t column : columnBreaks_) {
        // The anchor is tested first: a column left of it would get a negative document column and
        // slip through the second test. The row test below works the same way.
        if (column < place_.anchorColumn || place_.column(uint32_t(column)) > outcome_.maxColumn) {
            ++passedOver_.breaks;
            continue;
        }
        document_.setPageBottom(
            AreaRef::makeColumns(place_.column(uint32_t(column)), place_.column(uint32_t(column)), ownerOf(set)), true);
    }
    for (int32_t row : rowBreaks_) {
        if (row < place_.anchorRow || row - place_.anchorRow > outcome_.lastRow) {
            ++passedOver_.breaks;
            continue;
        }
        document_.setPageBottom(AreaRef(place_.row(uint32_t(row)), place_.row(uint32_t(row)), ownerOf(set)), true);
    }
}

void SheetReader::raiseToDrawings()
{
    // The sheet reaches as far as its drawings.
    const std::optional<DrawingsExtent> extent = drawingsExtent(drawings_.tree().topLevel(), drawings_.objectTypes(), place_);
    if (!extent) return;
    // A drawing may reach past the sheet's edge, but the extent must not. With the anchor in
    // column 3, the last possible document column is 255 - 3 = 252.
    outcome_.lastRow = std::max(outcome_.lastRow, std::min(extent->lastRow, place_.rowsFromFirst(kSheetRows - 1)));
    outcome_.maxColumn = std::max(outcome_.maxColumn, std::min(extent->lastColumn, place_.column(kSheetColumns - 1)));
}

TableStyleSources SheetReader::tableStyleSources() const
{
    return {workbook_.presetTableStyles, &workbook_.globals->tableStyles, &workbook_.globals->colors};
}

void SheetReader::applyConditionalFormats()
{
    ConditionalSheetPlace place;
    place.document = &document_;
    place.colors = &workbook_.globals->colors;
    place.date1904 = workbook_.dateSystem == excel::ExcelDateSystem::Since1904;
    place.valueMode = workbook_.valueMode;
    place.placement = place_;
    place.passedOver = &passedOver_;
    place.lastRow = outcome_.lastRow;
    place.maxColumn = outcome_.maxColumn;
    // Points into this object, as do the document and the tallies, so the place is good only for
    // the call below.
    place.sheetStart = sheetStart_ ? &*sheetStart_ : nullptr;
    conditionalFormats_.apply(place);
}


CellFormat SheetReader::columnFormat(const Column& column)
{
    CellFormat format = workbook_.formats->cellFormat(column.xf, kAlignRight);
    // The record gives the width in 256ths of a character: 2560 is 10 characters.
    format.setProperty(kPropWidth, uint32_t(excel::columnWidthFromCharacters(double(column.width) / kWidthUnitsPerCharacter,
                                                                             workbook_.columnWidthUnit)));
    format.setProperty(kPropHidden, column.hidden ? 1 : 0);
    return format;
}

// Takes the default from a column record that runs to the sheet's right edge. The ranges are built
// in step with columns_, so the index found names the record; applyColumns sorts columns_ only
// later, so here they stand in file order. With no such record sheetDefault_ is left alone.
void SheetReader::findSheetDefault()
{
    std::vector<ColumnRange> ranges;
    ranges.reserve(columns_.size());
    for (const Column& column : columns_) ranges.push_back({column.first, column.last});
    if (const std::optional<size_t> toEnd = lastRangeToEnd(ranges)) sheetDefault_ = sheetDefaultFormat(columnFormat(columns_[*toEnd]));
}

void SheetReader::insertDrawings(ColumnSet* set)
{
    if (drawings_.tree().topLevel().empty()) return;
    const ZoomScale& metrics = workbook_.columnWidthUnit.metrics;
    // In quarter points, which are also the document's units of 1/288 inch, so heights need no
    // conversion, unlike the widths below.
    const int32_t defaultHeight = int32_t(defaultRowHeight_.value_or(kStandardRowHeight) / kTwipsPerQuarterPoint);
    SheetDrawingContext sheet{document_, texts_.get(), workbook_.globals->colors, workbook_.drawingGroup, drawings_.objectTypes(), place_, {}, {}};
    sheet.columnWidth = [&](uint32_t column) {
        const int32_t device = UnitScale::toDevice(metrics, document_.getColumnWidth(int32_t(std::min(column, kSheetColumns)), set));
        // Device pixels to document units: 64 pixels at 96 per inch and a scale of 100 give 64 *
        // 28800 / 9600 = 192 units, or two thirds of an inch.
        return std::max(core::MulDiv(device, kDocumentUnitsAtFullScale, metrics.horizontalResolution * metrics.effectiveScale), 0);
    };
    sheet.rowHeight = [&](uint32_t row) {
        // The row counts from the sheet's first document row, so only rowOffset is added and not
        // the anchor.
        const int32_t height = document_.getRowHeight(place_.rowOffset + int32_t(row));
        return height > 0 ? height : defaultHeight;
    };
    passedOver_.drawings += insertSheetDrawings(sheet, drawings_.tree().topLevel());
}

// Starts from the document's present default and lays the sheet's width, font colour and
// edge-to-edge column format over it. A default width of 8 characters comes out as 67 eighths.
// With a single sheet and none of the three there is nothing to change.
void SheetReader::applyDefaultFormat(ColumnSet* set)
{
    const std::optional<int32_t> fontColor = workbook_.formats->firstFontColor();
    if (!defaultColumnWidth_ && sheetDefault_.mask() == 0 && !fontColor && workbook_.contentSheetCount <= 1) return;
    CellFormat format;
    document_.getDefaultFormat(format);
    // Characters of the default width, with their padding, in eighths of a character.
    if (defaultColumnWidth_ && *defaultColumnWidth_ > 0)
        format.setProperty(kPropWidth, uint32_t(std::floor((std::min(*defaultColumnWidth_, kMaxWidthCharacters) * 256.0 * 1.2 * 8.0 - 0.5) / 292.0 + 0.5)));
    if (fontColor) format.setProperty(kPropTextColor, uint32_t(*fontColor));
    // Copied last, so that a column record reaching the edge wins over the default width and the
    // font colour set above.
    CellFormat::copyTo(sheetDefault_, format, sheetDefault_.mask(), false);
    if (workbook_.contentSheetCount > 1)
        set->setDefaultFormat(static_cast<uint64_t>(document_.addFormat(format)));
    else
        document_.setDefaultFormat(format);
}

void SheetReader::applyColumns(ColumnSet* set)
{
    const bool several = workbook_.contentSheetCount > 1;
    // Sorted by first column so that the loop can stop at the first record past the extent. The
    // sort is stable, so of records with the same first column the later one in the file is still
    // applied last.
    std::stable_sort(columns_.begin(), columns_.end(), [](const Column& a, const Column& b) { return a.first < b.first; });
    excel::OutlineGroups groups(*workbook_.columnGroups, 0, summaryRight_ ? 2 : 1);
    // Columns past the last cell keep the default format; so do those of a single file sheet's
    // record to the right edge, which is that format.
    const bool toEndIsDefault = !several && !workbook_.anchor;
    const int32_t lastColumn = outcome_.maxColumn;
    for (const Column& column : columns_) {
        if (place_.column(column.first) > lastColumn) break;
        const bool toEnd = reachesSheetEnd({column.first, column.last});
        CellFormat format = columnFormat(column);
        if (toEndIsDefault) fillDefaultProperties(format, sheetDefault_.mask(), document_, workbook_.formats->firstFont());
        // Starts at the anchor, because columns left of it have no document column, and ends at
        // the extent even if the record goes on to 255.
        for (uint32_t c = std::max<uint32_t>(column.first, uint32_t(place_.anchorColumn)); c <= column.last && place_.column(c) <= lastColumn; ++c) {
            if (!toEndIsDefault || !toEnd) document_.setColumnFormat(place_.column(c), set, format);
            // Added even where the format is skipped, so that columns covered by the default still
            // take part in the outline.
            groups.add(place_.column(c), column.outlineLevel, column.hidden);
        }
    }
    groups.finish();
    // The list is shared by the workbook's sheets. Nodes that already have a set belong to an
    // earlier one and keep it.
    for (RefPtr<GroupNode>& node : *workbook_.columnGroups)
        if (!node->columnSet) node->columnSet = set;
}

}  // namespace tabra::xls
