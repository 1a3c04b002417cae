/*
 * Writes a sheet document's content in a legacy binary layout and reads it back. Sections follow
 * each other by position alone, from table size, default format, fonts and strings through header,
 * footer, columns, rows and drawings to merges, named ranges, page breaks and named areas, so
 * LegacySectionsWriter::write and LegacySectionsReader::read must keep the same order. Lists
 * mostly come as a count with positions, then the same count with the items. The reader fills the
 * document as it goes, checks counts against the bytes left, and throws a wrong-format exception
 * on values out of range.
 */
#include "model/nativefile/LegacySections.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/content/LegacyCellFormat.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/stream/LegacyStrings.h"

namespace tabra {

namespace {

constexpr int32_t kMaxRowIndex = SheetDocument::kMaxRowIndex;
constexpr int32_t kMaxColumnIndex = SheetDocument::kMaxColumnIndex;
// The smallest encodings of the counted items, by which a count is checked against the stream.
constexpr uint64_t kU32Bytes = 4;
// Five 4-byte numbers, eight single bytes and a face name of LF_FACESIZE, 32 bytes: 20 + 8 + 32.
constexpr uint64_t kFontRecordBytes = 60;
constexpr uint64_t kFormatBytes = 4 + 24;
constexpr uint64_t kDrawingBytes = kFormatBytes + 4 + 32 + 4;
// Four sides of 4 bytes each.
constexpr uint64_t kMergeBytes = 16;
// Begin, end and level at 4 bytes each, plus at least one byte for the name.
constexpr uint64_t kGroupBytes = 3 * 4 + 1;
constexpr uint64_t kNamedAreaBytes = 1 + 8 * 4;
constexpr uint64_t kNarrowStringBytes = 1;
// Font faces are 16-bit indexes in the legacy cell format.
constexpr uint32_t kMaxLegacyFontPositions = 1u << 16;
// Drawing types the legacy layout does not hold: objects, notes, groups, controls and charts.
constexpr uint32_t kUnwrittenDrawingTypes[] = {kObjectDrawing, kCommentDrawing, 8, 9, 10};
// A policy for pictures of a document without the host's view: leave them out, or refuse.
constexpr uint32_t kLeaveOutPictures = 0;
constexpr uint32_t kRefusePictures = 1;

// The line number recorded is the one in this helper, the same for every caller, so the text has
// to tell which check failed.
[[noreturn]] void throwWrongFormat(std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"LegacySections.cpp", __LINE__, {}, std::move(text));
}

// Seeking by zero from the current position moves nothing and only returns where the stream
// stands.
uint64_t bytesLeft(core::IByteStream& in) { return in.size() - in.seek(0, core::SeekOrigin::Current); }

// An escaped count of items of at least itemBytes each, refused when the stream cannot hold them.
uint32_t readCountWithin(core::IByteStream& in, uint64_t itemBytes, const char* what)
{
    const uint32_t count = readCount(in);
    // Checked before callers size a vector or start a loop by the count. With 10 bytes left and
    // items of 4 bytes, a count of 2 passes and 3 is refused.
    if (count > bytesLeft(in) / itemBytes)
        throwWrongFormat(core::string_printf("a count of %u %s exceeds what is left of the legacy file", count, what));
    return count;
}

// The second count of a pair, which the writer makes equal to the first.
void readSameCount(core::IByteStream& in, uint32_t first, const char* what)
{
    if (readCount(in) != first) throwWrongFormat(core::string_printf("the two counts of the %s differ", what));
}

// A row or column number, a size or a position: at most limit.
int32_t readIndex(core::IByteStream& in, int32_t limit, const char* what)
{
    const uint32_t value = readLegacyU32(in, what);
    // The unsigned comparison also refuses stored negative numbers: -1 arrives as 4294967295,
    // above any limit an int32_t can hold.
    if (value > static_cast<uint32_t>(limit)) throwWrongFormat(core::string_printf("the %s %u is out of range", what, value));
    return static_cast<int32_t>(value);
}

std::vector<int32_t> readIndexes(core::IByteStream& in, int32_t limit, const char* what)
{
    std::vector<int32_t> indexes(readCountWithin(in, kU32Bytes, what));
    for (int32_t& index : indexes) index = readIndex(in, limit, what);
    return indexes;
}

// The field order here must match readFontRecord, and the total must stay at kFontRecordBytes. The
// face name is written at its full fixed length, whatever the length of its text.
void writeFontRecord(core::IByteStream& out, const LOGFONTA& f)
{
    for (int32_t field : {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight}) writeLegacyI32(out, field);
    const uint8_t bytes[8] = {f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                              f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily};
    if (out.write(bytes, sizeof bytes) != sizeof bytes || out.write(f.lfFaceName, LF_FACESIZE) != LF_FACESIZE)
        throw core::IOException(u"a write in the legacy layout was cut short");
}

LOGFONTA readFontRecord(core::IByteStream& in)
{
    LOGFONTA f;
    for (int32_t* field : {&f.lfHeight, &f.lfWidth, &f.lfEscapement, &f.lfOrientation, &f.lfWeight})
        *field = static_cast<int32_t>(readLegacyU32(in, "legacy font record"));
    uint8_t bytes[8 + LF_FACESIZE];
    // A read may return fewer bytes than asked for, so it is repeated until the record is full;
    // only a read of nothing counts as the end of the file.
    for (size_t got = 0; got < sizeof bytes;) {
        const size_t n = in.read(bytes + got, sizeof bytes - got);
        if (n == 0) throwWrongFormat(u"a legacy font record ends early");
        got += n;
    }
    uint8_t* fields[8] = {&f.lfItalic, &f.lfUnderline, &f.lfStrikeOut, &f.lfCharSet,
                          &f.lfOutPrecision, &f.lfClipPrecision, &f.lfQuality, &f.lfPitchAndFamily};
    for (size_t i = 0; i < 8; ++i) *fields[i] = bytes[i];
    // Only the first 31 of the 32 name bytes are taken and the last is set to zero, so a stored
    // name without a terminator still ends inside the field.
    std::copy(bytes + 8, bytes + 8 + LF_FACESIZE - 1, f.lfFaceName);
    f.lfFaceName[LF_FACESIZE - 1] = 0;
    return f;
}

// The legacy kind of a pool line of that type and width.
int32_t legacyLineKind(uint32_t type, uint32_t width)
{
    // The mapping can't be reversed: type 1 splits by width, with 0 and 1 giving kind 2, width 2
    // giving 3 and anything wider 4, while a type not listed here also becomes kind 2.
    switch (type) {
    case 0: return 0;
    case 1: return width <= 1 ? 2 : width == 2 ? 3 : 4;
    case 2: return 1;
    case 3: return 5;
    case 4: return 6;
    case 5: return 7;
    case 6: return 9;
    default: return 2;
    }
}

// Tests by exclusion, so a drawing type missing from the list above is written.
bool isWrittenDrawingType(uint32_t type)
{
    return std::find(std::begin(kUnwrittenDrawingTypes), std::end(kUnwrittenDrawingTypes), type) == std::end(kUnwrittenDrawingTypes);
}

// The area a named-area entry stores by kind and bounds (left, top, right, bottom).
AreaRef storedArea(AreaKind kind, const int32_t (&bounds)[4], const core::ComPtr<ColumnSet>& owner)
{
    switch (kind) {
    case AreaKind::Rows: return AreaRef(bounds[1], bounds[3], owner);
    case AreaKind::Columns: return AreaRef::makeColumns(bounds[0], bounds[2], owner);
    // makeRect takes top before left and bottom before right, unlike the stored order of left,
    // top, right, bottom.
    case AreaKind::Rectangle: return AreaRef::makeRect(bounds[1], bounds[0], bounds[3], bounds[2], owner);
    // A table area has no use for the bounds; it becomes a default AreaRef that only gets its
    // owner.
    case AreaKind::Table: break;
    }
    AreaRef whole;
    whole.setOwner(owner);
    return whole;
}

void writeGroups(core::IByteStream& out, SheetDocument& document, const GroupTree& tree)
{
    // The count must equal the number of nodes the loop visits, since the reader finds the next
    // section only by counting.
    writeCount(out, static_cast<uint32_t>(tree.size()));
    std::u16string name;
    for (const RefPtr<GroupNode>& node : tree.nodes()) {
        writeLegacyU32(out, static_cast<uint32_t>(node->begin));
        writeLegacyU32(out, static_cast<uint32_t>(node->end));
        writeLegacyU32(out, static_cast<uint32_t>(node->level));
        writeNarrowString(out, document.getLocalText(name, node->name), core::Converter::system());
    }
}

void writePageBreaks(core::IByteStream& out, const PageBreakList& breaks)
{
    writeCount(out, static_cast<uint32_t>(breaks.size()));
    // Only the position is stored. The column set of a page break is not, and the reader gives
    // each one the default set.
    for (const PageBreak& pageBreak : breaks) writeLegacyU32(out, static_cast<uint32_t>(pageBreak.position));
}

}  // namespace

LegacySectionsWriter::LegacySectionsWriter(SheetDocument& document, core::IByteStream& out) : document_(document), out_(out) {}

void LegacySectionsWriter::write(uint32_t picturePolicy)
{
    SheetDocument& d = document_;
    const auto [width, usedRows] = d.getTableSize();
    writeLegacyU32(out_, width);
    writeLegacyU32(out_, static_cast<uint32_t>(usedRows));
    writeLegacyU32(out_, d.drawings_.items().maxId());
    // Has to come before the first format record on the next line, because the records refer to
    // positions in these tables. writeFonts later writes the same font table, so it must not be
    // rebuilt in between.
    buildTables();
    CellFormat::writeLegacy(out_, d, d.getDefaultFormatRecord(), false, 0);
    writeFonts();
    writeStrings();
    writePageParts();
    writeColumns();
    writeRows();
    writeDrawings(picturePolicy);
    writeMerges();
    writeNamedRanges();
    writePageBreaks(out_, d.getHorizontalPageBreaks());
    writePageBreaks(out_, d.getVerticalPageBreaks());
    NamedAreas::writeLegacy(out_, d, d.namedAreas_.items());
}

// The legacy font and line tables that the records' legacy forms refer to.
void LegacySectionsWriter::buildTables()
{
    SheetDocument& d = document_;
    LegacyFormatTables& tables = d.formatStore_.legacy();
    d.formatStore_.buildLegacyFontTable(tables.fonts(), tables.fontRefs());
    // Cleared and refilled with one legacy line for each pool line in the same order, so a line's
    // index in the document's pool is also its index here.
    tables.lines().clear();
    for (const core::Y4Line& line : d.getLines())
        tables.lines().push_back(LegacyLine{legacyLineKind(line.type, line.width), static_cast<int32_t>(line.width),
                                            line.styleClass, static_cast<int32_t>(line.inset)});
}

void LegacySectionsWriter::writeFonts()
{
    const auto fontCount = static_cast<uint32_t>(document_.formatStore_.legacy().fonts().size());
    writeCount(out_, fontCount);
    // The positions are simply 0 to n - 1. Three fonts give the count 3, positions 0, 1, 2, the
    // count 3 again and then three records.
    for (uint32_t i = 0; i < fontCount; ++i) writeLegacyU32(out_, i);
    writeCount(out_, fontCount);
    for (const LOGFONTA& font : document_.formatStore_.legacy().fonts()) writeFontRecord(out_, font);
}

// The format strings in the document's language, sorted.
void LegacySectionsWriter::writeStrings()
{
    std::vector<std::u16string> texts;
    for (const core::LocalWString& text : document_.getFormatStrings()) {
        std::u16string plain;
        texts.push_back(document_.getLocalText(plain, text));
    }
    // Sorting compares UTF-16 code units, not the alphabet of a language. The positions written
    // next are those of the sorted list.
    std::sort(texts.begin(), texts.end());
    writeCount(out_, static_cast<uint32_t>(texts.size()));
    for (uint32_t i = 0; i < texts.size(); ++i) writeLegacyU32(out_, i);
    writeCount(out_, static_cast<uint32_t>(texts.size()));
    for (const std::u16string& text : texts) writeNarrowString(out_, text, core::Converter::system());
}

// The header and the footer, each one cell of its three parts' texts joined.
void LegacySectionsWriter::writePageParts()
{
    SheetDocument& d = document_;
    for (bool footer : {false, true}) {
        const auto part = [&](uint64_t index) -> ContentRecord& { return footer ? d.getFooterPartAt(index) : d.getHeaderPartAt(index); };
        // The joined cell starts as a copy of the first part, so the other two parts contribute
        // only their text.
        ContentRecord joined = part(0);
        std::u16string text, piece;
        // The separator is added even around empty parts: "A", "" and "C" become "A  C" with two
        // spaces. The reader does not split the text again and reads the whole cell into part 0.
        for (uint64_t index = 0; index < 3; ++index) text += (index ? u" " : u"") + d.getText(piece, part(index));
        ContentRecord::setTextForLanguage(joined, d.languages_.current(), text);
        writeLegacyCell(out_, d, joined, false);
    }
}

void LegacySectionsWriter::writeColumns()
{
    SheetDocument& d = document_;
    // Only the column set that applies to row 0 is written; the layout has one list of columns.
    const core::ComPtr<ColumnSet> columns = d.getColumnSetOfRow(0);
    writeCount(out_, static_cast<uint32_t>(columns->size()));
    // Two passes over the same set: the reader pairs the n-th column number with the n-th format,
    // so both loops must run in the same order.
    for (const auto& [column, format] : *columns) writeLegacyU32(out_, static_cast<uint32_t>(column));
    writeCount(out_, static_cast<uint32_t>(columns->size()));
    for (const auto& [column, format] : *columns) CellFormat::writeLegacy(out_, d, *d.getFormat(format), false, 0);
}

void LegacySectionsWriter::writeRows()
{
    SheetDocument& d = document_;
    const RowMap& rows = d.getRowMap();
    writeCount(out_, static_cast<uint32_t>(rows.size()));
    for (const auto& [row, format] : rows) writeLegacyU32(out_, static_cast<uint32_t>(row));
    writeCount(out_, static_cast<uint32_t>(rows.size()));
    for (const auto& [row, entry] : rows) {
        CellFormat::writeLegacy(out_, d, *d.getFormat(static_cast<uint64_t>(entry.formatIndex)), false, 0);
        CellVector* cells = nullptr;
        // A row without cells still needs both counts, because readRows reads a list of columns
        // and then the repeated count for each row.
        if (!d.getRowCells(row, cells) || !cells) {
            writeCount(out_, 0);
            writeCount(out_, 0);
            continue;
        }
        writeCount(out_, static_cast<uint32_t>(cells->records().size()));
        for (const CellRecord& cell : cells->records()) writeLegacyU32(out_, static_cast<uint32_t>(cell.column));
        writeCount(out_, static_cast<uint32_t>(cells->records().size()));
        for (const CellRecord& cell : cells->records()) writeLegacyCell(out_, d, cell.properties, false);
    }
}

void LegacySectionsWriter::writeDrawings(uint32_t picturePolicy)
{
    SheetDocument& d = document_;
    // Collected first, because the count stands before the items and must not include drawings
    // left out below. The plain pointers rely on the document keeping its drawings during the
    // write.
    std::vector<DrawingItem*> drawings;
    for (const core::ComPtr<DrawingItem>& drawing : d.getDrawings()) {
        const uint32_t type = drawing->getDrawingType();
        if (!isWrittenDrawingType(type)) continue;
        // The policy matters only without a host view: 0 skips the picture, 1 throws, and another
        // value lets it through. With a host view pictures are written like other drawings.
        if (type == kPictureDrawing && !d.hostView()) {
            if (picturePolicy == kLeaveOutPictures) continue;
            if (picturePolicy == kRefusePictures) throw TabraException(TabraException::kCannotExportPictureTo77, {});
        }
        drawings.push_back(drawing.get());
    }
    writeCount(out_, static_cast<uint32_t>(drawings.size()));
    for (DrawingItem* drawing : drawings) DrawingItemStream::writeLegacy(out_, d, *drawing);
}

void LegacySectionsWriter::writeMerges()
{
    std::vector<core::Rect> merged;
    // Entries of other kinds are left out, so the merges are gathered before their count can be
    // written.
    for (const auto& [row, entries] : document_.getMergedCells())
        for (const auto& [column, entry] : entries)
            if (entry.kind == MergeEntry::kMerge) merged.push_back(entry.rect);
    writeCount(out_, static_cast<uint32_t>(merged.size()));
    for (const core::Rect& rect : merged)
        for (int32_t side : {rect.left, rect.top, rect.right, rect.bottom}) writeLegacyI32(out_, side);
}

// The named areas of whole rows or columns of a template, as named ranges of columns, then rows.
void LegacySectionsWriter::writeNamedRanges()
{
    SheetDocument& d = document_;
    // The trees are local to this call. Outside template mode they stay empty and two zero counts
    // are written, which readNamedRanges expects.
    GroupTree columnRanges, rowRanges;
    if (d.isTemplateMode()) {
        for (const auto& [name, ref] : d.namedAreas_.items()) {
            if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) continue;
            const bool isColumns = ref.area.kind() == AreaKind::Columns;
            if (!isColumns && ref.area.kind() != AreaKind::Rows) continue;
            GroupTree& tree = isColumns ? columnRanges : rowRanges;
            const int32_t index = d.insertGroup(ref.area, isColumns, tree, 0);
            // A negative index means there is no node to name, so this area gets no name in the
            // tree.
            if (index >= 0) d.setLocalText(tree.at(index).name, name);
        }
    }
    writeGroups(out_, d, columnRanges);
    writeGroups(out_, d, rowRanges);
}

// The document's default column set is fetched once and kept for the whole read. Columns, merges,
// page breaks and named areas from the file are tied to it.
LegacySectionsReader::LegacySectionsReader(SheetDocument& document, core::IByteStream& in)
    : document_(document), in_(in), defaultSet_(document.getDefaultColumnSet())
{
}

void LegacySectionsReader::read()
{
    SheetDocument& d = document_;
    // Cleared once here, since both readNamedRanges and readNamedAreas add to this collection.
    d.namedAreas_.items().clear();
    // Width and row count are sizes, not indexes, so they may be one more than the highest index.
    const int32_t width = readIndex(in_, kMaxColumnIndex + 1, "table width");
    d.setUsedRowCount(readIndex(in_, kMaxRowIndex + 1, "used row count"));
    d.resizeColumnSet(*defaultSet_, width);
    d.setMaxDrawingId(readLegacyU32(in_, "highest drawing id"));

    // The default format is read against a plain font because documentFont_ is only settled from
    // that format further down.
    const core::Font environmentFont;
    CellFormat defaultFormat;
    CellFormat::readLegacy(in_, d, defaultFormat, environmentFont, false, nullptr);
    d.setDefaultFormat(defaultFormat);
    readFonts();
    readStrings();

    // From here on documentFont_ serves as the base font for the header, footer, columns, rows and
    // drawings, so it must be resolved before any of them is read.
    d.resolveCellFont(d.getDefaultFormatRecord(), documentFont_);
    readLegacyCell(in_, d, d.getHeaderPartAt(0), documentFont_, false);
    readLegacyCell(in_, d, d.getFooterPartAt(0), documentFont_, false);
    readColumns();
    readRows();
    readDrawings();
    readMerges();
    readNamedRanges();
    readPageBreaks();
    readNamedAreas();
}

void LegacySectionsReader::readFonts()
{
    const std::vector<int32_t> fontPositions =
        readIndexes(in_, static_cast<int32_t>(kMaxLegacyFontPositions - 1), "legacy font position");
    // The second count is checked against the larger size of a font record, not just compared with
    // the first.
    if (readCountWithin(in_, kFontRecordBytes, "legacy fonts") != fontPositions.size())
        throwWrongFormat(u"the two counts of the legacy font table differ");
    LegacyFontTable& table = document_.formatStore_.legacy().fonts();
    table.clear();
    for (int32_t position : fontPositions) {
        const LOGFONTA record = readFontRecord(in_);
        // Positions may leave gaps or come in any order: 0 and 3 give a table of four entries of
        // which 1 and 2 get no record. The limit on positions keeps the table at no more than
        // 65536 entries. A repeated position takes the later record.
        if (table.size() <= static_cast<size_t>(position)) table.resize(static_cast<size_t>(position) + 1);
        table[static_cast<size_t>(position)] = record;
    }
}

void LegacySectionsReader::readStrings()
{
    // The string positions are read only to get past them; the strings are added in the order of
    // the file.
    for (uint32_t count = readCountWithin(in_, kU32Bytes, "string positions"); count > 0; --count) readLegacyU32(in_, "string position");
    for (uint32_t count = readCountWithin(in_, kNarrowStringBytes, "strings"); count > 0; --count) {
        std::u16string text;
        readNarrowString(in_, text, core::Converter::system());
        core::LocalWString local;
        document_.setLocalText(local, text);
        document_.addFormatString(local);
    }
}

void LegacySectionsReader::readColumns()
{
    const std::vector<int32_t> columns = readIndexes(in_, kMaxColumnIndex, "column");
    readSameCount(in_, static_cast<uint32_t>(columns.size()), "columns");
    // The formats follow in the order of the column numbers. A column listed twice ends up with
    // the later format.
    for (int32_t column : columns) {
        CellFormat format;
        CellFormat::readLegacy(in_, document_, format, documentFont_, false, nullptr);
        *document_.getOrAddColumnEntry(defaultSet_.get(), column) = document_.addFormat(format);
    }
}

void LegacySectionsReader::readRows()
{
    SheetDocument& d = document_;
    const std::vector<int32_t> rows = readIndexes(in_, kMaxRowIndex, "row");
    readSameCount(in_, static_cast<uint32_t>(rows.size()), "rows");
    for (int32_t row : rows) {
        CellFormat rowFormat;
        CellFormat::readLegacy(in_, d, rowFormat, documentFont_, false, nullptr);
        *d.getOrAddRow(row) = d.addFormat(rowFormat);
        // Starts again from the document's font for each row, so one row's font does not carry
        // over to the next. The cells are then read with the row's resolved font as their base.
        core::Font rowFont = documentFont_;
        d.resolveCellFont(rowFormat, rowFont);
        // Each row carries its own list of cell columns right after its format, so the cells must
        // be read before the next row's format.
        const std::vector<int32_t> cellColumns = readIndexes(in_, kMaxColumnIndex, "cell column");
        readSameCount(in_, static_cast<uint32_t>(cellColumns.size()), "cells");
        for (int32_t column : cellColumns) {
            ContentRecord content;
            readLegacyCell(in_, d, content, rowFont, false);
            d.setCellContent(row, column, content);
        }
    }
}

void LegacySectionsReader::readDrawings()
{
    for (uint32_t count = readCountWithin(in_, kDrawingBytes, "drawings"); count > 0; --count) {
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        DrawingItemStream::readLegacy(in_, document_, *drawing, documentFont_);
        // Attached only once it is fully read, so a drawing whose reading throws never reaches the
        // document.
        document_.attachDrawing(drawing.get());
    }
}

void LegacySectionsReader::readMerges()
{
    for (uint32_t count = readCountWithin(in_, kMergeBytes, "merged areas"); count > 0; --count) {
        core::Rect rect;
        for (int32_t* side : {&rect.left, &rect.top, &rect.right, &rect.bottom}) *side = readIndex(in_, kMaxColumnIndex, "merged area side");
        // Sides are inclusive, so equal ones are accepted: left 4 with right 4 passes, left 4 with
        // right 3 is refused.
        if (rect.right < rect.left || rect.bottom < rect.top) throwWrongFormat(u"a merged area of the legacy file is inverted");
        document_.mergeArea(MergeEntry(rect, MergeEntry::kMerge, defaultSet_));
    }
}

// The named ranges of columns, then rows, as named areas.
void LegacySectionsReader::readNamedRanges()
{
    // Columns come before rows, as in writeNamedRanges. Nothing in the stream tells the two lists
    // apart.
    for (bool isColumns : {true, false}) {
        for (uint32_t count = readCountWithin(in_, kGroupBytes, "named ranges"); count > 0; --count) {
            GroupNode node;
            GroupNode::readLegacy(in_, document_, node);
            const int32_t limit = isColumns ? kMaxColumnIndex : kMaxRowIndex;
            // The range is inclusive at both ends, so begin may equal end and end may equal the
            // highest index.
            if (node.begin < 0 || node.end < node.begin || node.end > limit) throwWrongFormat(u"a named range of the legacy file is out of range");
            const AreaRef area = isColumns ? AreaRef::makeColumns(node.begin, node.end, defaultSet_)
                                           : AreaRef(node.begin, node.end, defaultSet_);
            std::u16string name;
            // A repeated name takes the later area. Named areas are read after this section, so an
            // entry there also replaces a range of the same name.
            document_.namedAreas_.items().set(document_.getLocalText(name, node.name), NamedAreaRef(area), NamePolicy::Replace, nullptr);
        }
    }
}

void LegacySectionsReader::readPageBreaks()
{
    // Horizontal breaks come first, matching the two calls at the end of
    // LegacySectionsWriter::write.
    for (bool horizontal : {true, false}) {
        PageBreakList breaks(readCountWithin(in_, kU32Bytes, "page breaks"));
        for (PageBreak& pageBreak : breaks) pageBreak = PageBreak{readIndex(in_, kMaxRowIndex, "page break"), defaultSet_};
        if (horizontal)
            document_.setHorizontalPageBreaks(breaks);
        else
            document_.setVerticalPageBreaks(breaks);
    }
}

void LegacySectionsReader::readNamedAreas()
{
    // This count is a plain 32-bit number, unlike the escaped counts of the other sections, so
    // readCountWithin can't be used and the check is made here.
    const uint32_t namedCount = readLegacyU32(in_, "named area count");
    if (namedCount > bytesLeft(in_) / kNamedAreaBytes) throwWrongFormat(u"the named area count exceeds what is left of the legacy file");
    for (uint32_t i = 0; i < namedCount; ++i) {
        std::u16string name;
        readNarrowString(in_, name, core::Converter::system());
        const uint32_t kind = readLegacyU32(in_, "named area kind");
        const uint32_t drawingIndex = readLegacyU32(in_, "named area drawing");
        const uint32_t areaKind = readLegacyU32(in_, "named area's area kind");
        int32_t bounds[4];
        // The fields are read whatever the kind, because an entry has the same layout for areas
        // and drawings and the next one starts right after the bounds.
        for (int32_t& bound : bounds) bound = static_cast<int32_t>(readLegacyU32(in_, "named area bound"));
        NamedAreaRef ref;
        if (kind == NamedAreaRef::kArea) {
            // Checked before the cast, so storedArea never gets a value above Rectangle.
            if (areaKind > static_cast<uint32_t>(AreaKind::Rectangle)) throwWrongFormat(u"a named area of the legacy file has an unknown kind");
            // A bound of -1 is accepted: stored 0xFFFFFFFF becomes -1 and passes, while 0xFFFFFFFE
            // becomes -2 and is refused.
            for (int32_t bound : bounds)
                if (bound < -1) throwWrongFormat(u"a named area of the legacy file is out of range");
            ref = NamedAreaRef(storedArea(static_cast<AreaKind>(areaKind), bounds, defaultSet_));
        } else {
            // Any kind other than kArea is taken as a drawing. Its area kind and bounds are
            // ignored, so they are not checked either.
            ref.kind = NamedAreaRef::kDrawing;
            ref.id = drawingIndex;
        }
        document_.namedAreas_.items().set(name, ref, NamePolicy::Replace, nullptr);
    }
}
}  // namespace tabra
