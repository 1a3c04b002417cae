// The legacy layout of the native file: the document's sections after the version words, each
// in the legacy binary form of its records. Counts read are checked against what is left of the
// stream before anything is made of them.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/document/TabraInt.h"
#include "model/format/LegacyCellFormat.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/stream/LegacyStrings.h"

namespace tabra {

namespace {

// The smallest encodings of the counted items, by which a count is checked against the stream.
constexpr uint64_t kU32Bytes = 4;
// Five 32-bit numbers, eight single bytes and the face name of LF_FACESIZE (32) bytes: 20 + 8 + 32
// = 60.
constexpr uint64_t kFontRecordBytes = 60;
constexpr uint64_t kFormatBytes = 4 + 24;
constexpr uint64_t kDrawingBytes = kFormatBytes + 4 + 32 + 4;
// The four sides, 4 bytes each.
constexpr uint64_t kMergeBytes = 16;
// Begin, end and level at 4 bytes each, then a name of at least one byte.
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

// The line number in the exception is the one below for every caller, so the text has to say which
// part of the file was wrong.
[[noreturn]] void throwWrongFormat(std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"TabraIntLegacyFile.cpp", __LINE__, {}, std::move(text));
}

// Seeking by 0 from the current position tells the position without moving it.
uint64_t bytesLeft(core::IByteStream& in) { return in.size() - in.seek(0, core::SeekOrigin::Current); }

// An escaped count of items of at least itemBytes each, refused when the stream cannot hold them.
uint32_t readCountWithin(core::IByteStream& in, uint64_t itemBytes, const char* what)
{
    const uint32_t count = readCount(in);
    // The division rounds down: with 130 bytes left, at most 2 font records of 60 bytes pass.
    // Callers size vectors by the count, so this check has to come before they do.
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
    // The comparison is unsigned, so a stored -1 arrives as 4294967295 and is refused. What passes
    // lies in 0..limit and fits the signed result.
    if (value > static_cast<uint32_t>(limit)) throwWrongFormat(core::string_printf("the %s %u is out of range", what, value));
    return static_cast<int32_t>(value);
}

std::vector<int32_t> readIndexes(core::IByteStream& in, int32_t limit, const char* what)
{
    std::vector<int32_t> indexes(readCountWithin(in, kU32Bytes, what));
    for (int32_t& index : indexes) index = readIndex(in, limit, what);
    return indexes;
}

void writeFontRecord(core::IByteStream& out, const LOGFONTA& f)
{
    // The fields go out one by one in the order in which readFontRecord takes them back; the two
    // lists must change together.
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
    // A read may give fewer bytes than asked for, so it is repeated until the record is full; only
    // a read of 0 bytes means that the stream has ended.
    for (size_t got = 0; got < sizeof bytes;) {
        const size_t n = in.read(bytes + got, sizeof bytes - got);
        if (n == 0) throwWrongFormat(u"a legacy font record ends early");
        got += n;
    }
    uint8_t* fields[8] = {&f.lfItalic, &f.lfUnderline, &f.lfStrikeOut, &f.lfCharSet,
                          &f.lfOutPrecision, &f.lfClipPrecision, &f.lfQuality, &f.lfPitchAndFamily};
    for (size_t i = 0; i < 8; ++i) *fields[i] = bytes[i];
    // Takes one byte less than the stored name and sets the last one to 0, so the face name is
    // terminated even when the file filled all 32 bytes.
    std::copy(bytes + 8, bytes + 8 + LF_FACESIZE - 1, f.lfFaceName);
    f.lfFaceName[LF_FACESIZE - 1] = 0;
    return f;
}

// The legacy kind of a pool line of that type and width.
int32_t legacyLineKind(uint32_t type, uint32_t width)
{
    switch (type) {
    case 0: return 0;
    // Type 1 splits by width: 0 and 1 give kind 2, a width of 2 gives 3, and anything wider gives
    // 4.
    case 1: return width <= 1 ? 2 : width == 2 ? 3 : 4;
    case 2: return 1;
    case 3: return 5;
    case 4: return 6;
    case 5: return 7;
    case 6: return 9;
    // An unknown type is written like a type 1 line of width 1.
    default: return 2;
    }
}

bool isWrittenDrawingType(uint32_t type)
{
    return std::find(std::begin(kUnwrittenDrawingTypes), std::end(kUnwrittenDrawingTypes), type) == std::end(kUnwrittenDrawingTypes);
}

// The area a named-area entry stores by kind and bounds (left, top, right, bottom).
AreaRef storedArea(AreaKind kind, const int32_t (&bounds)[4], const core::ComPtr<ColumnSet>& owner)
{
    // The bounds come as left, top, right, bottom, while AreaRef takes rows before columns. Rows
    // therefore use entries 1 and 3, columns 0 and 2, and a rectangle is put together in the order
    // 1, 0, 3, 2.
    switch (kind) {
    case AreaKind::Rows: return AreaRef(bounds[1], bounds[3], owner);
    case AreaKind::Columns: return AreaRef::makeColumns(bounds[0], bounds[2], owner);
    case AreaKind::Rectangle: return AreaRef::makeRect(bounds[1], bounds[0], bounds[3], bounds[2], owner);
    case AreaKind::Table: break;
    }
    // A table area covers everything, so its stored bounds are ignored and only the owner is set.
    AreaRef whole;
    whole.setOwner(owner);
    return whole;
}

void writeGroups(core::IByteStream& out, TabraInt& document, const GroupTree& tree)
{
    writeCount(out, static_cast<uint32_t>(tree.size()));
    std::u16string name;
    for (const RefPtr<GroupNode>& node : tree.nodes()) {
        writeLegacyU32(out, static_cast<uint32_t>(node->begin));
        writeLegacyU32(out, static_cast<uint32_t>(node->end));
        writeLegacyU32(out, static_cast<uint32_t>(node->level));
        writeNarrowString(out, document.getLocalText(name, node->name), core::Converter::system());
    }
}

// Only the positions are stored. The column set of a break is lost, and the reader gives each
// break the default set.
void writePageBreaks(core::IByteStream& out, const PageBreakList& breaks)
{
    writeCount(out, static_cast<uint32_t>(breaks.size()));
    for (const PageBreak& pageBreak : breaks) writeLegacyU32(out, static_cast<uint32_t>(pageBreak.position));
}

}  // namespace

// The order of the sections is the format itself: readLegacyTabrixSections takes them back in the
// same order, with no marks between them, so a section added, dropped or moved here has to change
// there too. Most tables are a count with the positions, then the same count again with the
// records.
void TabraInt::writeLegacyTabrixSections(core::IByteStream& out, uint32_t picturePolicy)
{
    const core::Converter& converter = core::Converter::system();
    const auto [width, usedRows] = getTableSize();
    writeLegacyU32(out, width);
    writeLegacyU32(out, static_cast<uint32_t>(usedRows));
    writeLegacyU32(out, drawings_.maxId());

    // The font and line tables are members rebuilt on each write, before the first format goes
    // out, as the format writers are handed this document. Without the clear below, the lines of
    // an earlier write would stay in front.
    buildLegacyFontTable(legacyFontTable_, legacyFontRefs_);
    legacyLineTable_.clear();
    for (const core::Y4Line& line : getLines())
        legacyLineTable_.push_back(LegacyLine{legacyLineKind(line.type, line.width), static_cast<int32_t>(line.width),
                                              line.styleClass, static_cast<int32_t>(line.inset)});

    CellFormat::writeLegacy(out, *this, getDefaultFormatRecord(), false, 0);

    const auto fontCount = static_cast<uint32_t>(legacyFontTable_.size());
    writeCount(out, fontCount);
    // The fonts are numbered without gaps, so the positions are simply 0 to fontCount - 1.
    for (uint32_t i = 0; i < fontCount; ++i) writeLegacyU32(out, i);
    writeCount(out, fontCount);
    for (const LOGFONTA& font : legacyFontTable_) writeFontRecord(out, font);

    std::vector<std::u16string> texts;
    for (const core::LocalWString& text : getFormatStrings()) {
        std::u16string plain;
        texts.push_back(getLocalText(plain, text));
    }
    // Sorting makes the order in the file independent of the order of the format strings in the
    // document. Equal texts are all kept.
    std::sort(texts.begin(), texts.end());
    writeCount(out, static_cast<uint32_t>(texts.size()));
    for (uint32_t i = 0; i < texts.size(); ++i) writeLegacyU32(out, i);
    writeCount(out, static_cast<uint32_t>(texts.size()));
    for (const std::u16string& text : texts) writeNarrowString(out, text, converter);

    for (bool footer : {false, true}) {
        const auto part = [&](uint64_t index) -> ContentRecord& { return footer ? getFooterPartAt(index) : getHeaderPartAt(index); };
        // A copy, so the joined text does not get into the document's own part. It keeps the
        // format of the left part; those of the other two are not written.
        ContentRecord joined = part(0);
        std::u16string text, piece;
        // The legacy layout has one cell for three parts, so their texts are joined with spaces.
        // The spaces come even around an empty part: "A", an empty centre and "B" give "A  B" with
        // two spaces.
        for (uint64_t index = 0; index < 3; ++index) text += (index ? u" " : u"") + getText(piece, part(index));
        ContentRecord::setTextForLanguage(joined, currentLanguage_, text);
        writeLegacyCell(out, *this, joined, false);
    }

    // One list of columns is all the layout holds, so the column set of row 0 stands for the whole
    // table. Column formats of other sets are not written, although the table width above is that
    // of the widest set in use.
    const core::ComPtr<ColumnSet> columns = getColumnSetOfRow(0);
    writeCount(out, static_cast<uint32_t>(columns->size()));
    for (const auto& [column, format] : *columns) writeLegacyU32(out, static_cast<uint32_t>(column));
    writeCount(out, static_cast<uint32_t>(columns->size()));
    for (const auto& [column, format] : *columns) CellFormat::writeLegacy(out, *this, *getFormat(format), false, 0);

    const RowMap& rows = getRowMap();
    writeCount(out, static_cast<uint32_t>(rows.size()));
    for (const auto& [row, format] : rows) writeLegacyU32(out, static_cast<uint32_t>(row));
    writeCount(out, static_cast<uint32_t>(rows.size()));
    for (const auto& [row, entry] : rows) {
        CellFormat::writeLegacy(out, *this, *getFormat(static_cast<uint64_t>(entry.formatIndex)), false, 0);
        CellVector* cells = nullptr;
        // A row without cells still needs both counts, since the reader expects the pair after
        // each row format.
        if (!getRowCells(row, cells) || !cells) {
            writeCount(out, 0);
            writeCount(out, 0);
            continue;
        }
        writeCount(out, static_cast<uint32_t>(cells->records().size()));
        for (const CellRecord& cell : cells->records()) writeLegacyU32(out, static_cast<uint32_t>(cell.column));
        writeCount(out, static_cast<uint32_t>(cells->records().size()));
        for (const CellRecord& cell : cells->records()) writeLegacyCell(out, *this, cell.properties, false);
    }

    // The drawings are gathered first because their count goes before them and the filters below
    // change it.
    std::vector<DrawingItem*> drawings;
    for (const core::ComPtr<DrawingItem>& drawing : getDrawings()) {
        const uint32_t type = drawing->getDrawingType();
        if (!isWrittenDrawingType(type)) continue;
        // The policy matters only without a host view. A value other than the two named ones lets
        // the picture through, and a refusal comes when the sections above have already gone to
        // the stream.
        if (type == kPictureDrawing && !hostView()) {
            if (picturePolicy == kLeaveOutPictures) continue;
            if (picturePolicy == kRefusePictures) throw TabraException(TabraException::kCannotExportPictureTo77, {});
        }
        drawings.push_back(drawing.get());
    }
    writeCount(out, static_cast<uint32_t>(drawings.size()));
    for (DrawingItem* drawing : drawings) drawing->writeLegacy(out, *this);

    // Gathered first for the count, as the map may hold entries of other kinds than kMerge.
    std::vector<core::Rect> merged;
    for (const auto& [row, entries] : getMergedCells())
        for (const auto& [column, entry] : entries)
            if (entry.kind == MergeEntry::kMerge) merged.push_back(entry.rect);
    writeCount(out, static_cast<uint32_t>(merged.size()));
    for (const core::Rect& rect : merged)
        for (int32_t side : {rect.left, rect.top, rect.right, rect.bottom}) writeLegacyI32(out, side);

    GroupTree columnRanges, rowRanges;
    // Named areas of whole columns or rows also go out as named ranges, but only in template mode.
    // Otherwise both trees stay empty and each is written as a count of 0.
    if (isTemplateMode()) {
        for (const auto& [name, ref] : namedAreas_) {
            if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) continue;
            const bool isColumns = ref.area.kind() == AreaKind::Columns;
            if (!isColumns && ref.area.kind() != AreaKind::Rows) continue;
            GroupTree& tree = isColumns ? columnRanges : rowRanges;
            const int32_t index = insertGroup(ref.area, isColumns, tree, 0);
            // A negative index means that the area got no node in the tree, so there is nothing to
            // name.
            if (index >= 0) setLocalText(tree.at(index).name, name);
        }
    }
    writeGroups(out, *this, columnRanges);
    writeGroups(out, *this, rowRanges);

    writePageBreaks(out, getHorizontalPageBreaks());
    writePageBreaks(out, getVerticalPageBreaks());
    // This covers all of namedAreas_, including those already written as ranges. On reading, the
    // later entry replaces the range of the same name.
    NamedAreas::writeLegacy(out, *this, namedAreas_);
}

// Puts the sections into the document as they are read. An error part way is thrown on with no
// step back, so the document then keeps what was read up to that point. The layout knows no column
// sets, and everything that needs one gets the default set.
void TabraInt::readLegacyTabrixSections(core::IByteStream& in)
{
    const core::Converter& converter = core::Converter::system();
    const core::ComPtr<ColumnSet> defaultSet = getDefaultColumnSet();
    namedAreas_.clear();
    // A width is a count, so it may be one more than the highest column index; the same goes for
    // the used rows.
    const int32_t width = readIndex(in, kMaxColumnIndex + 1, "table width");
    setUsedRowCount(readIndex(in, kMaxRowIndex + 1, "used row count"));
    resizeColumnSet(*defaultSet, width);
    setMaxDrawingId(readLegacyU32(in, "highest drawing id"));

    // Each level of format is read against the font of the level above it: the default format
    // against this plain font, columns and rows against the document's font, cells against the
    // font of their row.
    const core::Font environmentFont;
    CellFormat defaultFormat;
    CellFormat::readLegacy(in, *this, defaultFormat, environmentFont, false, nullptr);
    setDefaultFormat(defaultFormat);

    const std::vector<int32_t> fontPositions =
        readIndexes(in, static_cast<int32_t>(kMaxLegacyFontPositions - 1), "legacy font position");
    // Compared here and not through readSameCount, because a font record is much longer than a
    // position and needs its own check against the stream.
    if (readCountWithin(in, kFontRecordBytes, "legacy fonts") != fontPositions.size())
        throwWrongFormat(u"the two counts of the legacy font table differ");
    legacyFontTable_.clear();
    for (int32_t position : fontPositions) {
        const LOGFONTA record = readFontRecord(in);
        // Positions may come in any order and with gaps. Positions 0 and 3 make a table of four
        // entries, with 1 and 2 zeroed; a position given twice keeps the later record. The limit
        // on positions keeps the table at 65536 entries or fewer.
        if (legacyFontTable_.size() <= static_cast<size_t>(position)) legacyFontTable_.resize(static_cast<size_t>(position) + 1);
        legacyFontTable_[static_cast<size_t>(position)] = record;
    }

    // The positions are read only to get past them: the strings below are added in the order of
    // the file.
    for (uint32_t count = readCountWithin(in, kU32Bytes, "string positions"); count > 0; --count) readLegacyU32(in, "string position");
    for (uint32_t count = readCountWithin(in, kNarrowStringBytes, "strings"); count > 0; --count) {
        std::u16string text;
        readNarrowString(in, text, converter);
        core::LocalWString local;
        setLocalText(local, text);
        addFormatString(local);
    }

    // Resolved only now, since it depends on the default format set above and, through that, on
    // the file.
    core::Font documentFont;
    resolveCellFont(getDefaultFormatRecord(), documentFont);
    // The one stored cell goes into the left part. The centre and right parts are not touched, so
    // a header written from three parts comes back as one joined text on the left.
    readLegacyCell(in, *this, getHeaderPartAt(0), documentFont, false);
    readLegacyCell(in, *this, getFooterPartAt(0), documentFont, false);

    const std::vector<int32_t> columns = readIndexes(in, kMaxColumnIndex, "column");
    readSameCount(in, static_cast<uint32_t>(columns.size()), "columns");
    // Formats belong to the columns by order alone: the first format goes with the first column
    // read, and so on. A column listed twice keeps the later format.
    for (int32_t column : columns) {
        CellFormat format;
        CellFormat::readLegacy(in, *this, format, documentFont, false, nullptr);
        *getOrAddColumnEntry(defaultSet.get(), column) = addFormat(format);
    }

    const std::vector<int32_t> rows = readIndexes(in, kMaxRowIndex, "row");
    readSameCount(in, static_cast<uint32_t>(rows.size()), "rows");
    for (int32_t row : rows) {
        CellFormat rowFormat;
        CellFormat::readLegacy(in, *this, rowFormat, documentFont, false, nullptr);
        *getOrAddRow(row) = addFormat(rowFormat);
        // Starts from the document's font and lets the row's format change it, so cells that leave
        // parts of their font open take them from the row first.
        core::Font rowFont = documentFont;
        resolveCellFont(rowFormat, rowFont);
        const std::vector<int32_t> cellColumns = readIndexes(in, kMaxColumnIndex, "cell column");
        readSameCount(in, static_cast<uint32_t>(cellColumns.size()), "cells");
        for (int32_t column : cellColumns) {
            ContentRecord content;
            readLegacyCell(in, *this, content, rowFont, false);
            setCellContent(row, column, content);
        }
    }

    for (uint32_t count = readCountWithin(in, kDrawingBytes, "drawings"); count > 0; --count) {
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->readLegacy(in, *this, documentFont);
        // Attached only after it has been read in full, so a drawing that fails to read does not
        // get into the document.
        attachDrawing(drawing.get());
    }

    for (uint32_t count = readCountWithin(in, kMergeBytes, "merged areas"); count > 0; --count) {
        core::Rect rect;
        for (int32_t* side : {&rect.left, &rect.top, &rect.right, &rect.bottom}) *side = readIndex(in, kMaxColumnIndex, "merged area side");
        // Equal sides pass, so a merge may be one row high or one column wide.
        if (rect.right < rect.left || rect.bottom < rect.top) throwWrongFormat(u"a merged area of the legacy file is inverted");
        mergeArea(MergeEntry(rect, MergeEntry::kMerge, defaultSet));
    }

    for (bool isColumns : {true, false}) {
        // A range comes back as a named area, not as a group; the level read with it is dropped.
        for (uint32_t count = readCountWithin(in, kGroupBytes, "named ranges"); count > 0; --count) {
            GroupNode node;
            GroupNode::readLegacy(in, *this, node);
            const int32_t limit = isColumns ? kMaxColumnIndex : kMaxRowIndex;
            // Checked here because GroupNode::readLegacy is not given the limit, which differs
            // between columns and rows.
            if (node.begin < 0 || node.end < node.begin || node.end > limit) throwWrongFormat(u"a named range of the legacy file is out of range");
            const AreaRef area = isColumns ? AreaRef::makeColumns(node.begin, node.end, defaultSet)
                                           : AreaRef(node.begin, node.end, defaultSet);
            std::u16string name;
            namedAreas_.set(getLocalText(name, node.name), NamedAreaRef(area), NamePolicy::Replace, nullptr);
        }
    }

    for (bool horizontal : {true, false}) {
        PageBreakList breaks(readCountWithin(in, kU32Bytes, "page breaks"));
        // The column set is filled in here, as the file holds only the position.
        for (PageBreak& pageBreak : breaks) pageBreak = PageBreak{readIndex(in, kMaxRowIndex, "page break"), defaultSet};
        if (horizontal)
            setHorizontalPageBreaks(breaks);
        else
            setVerticalPageBreaks(breaks);
    }

    // Unlike the counts above, this one is a plain 32-bit number and not an escaped count.
    const uint32_t namedCount = readLegacyU32(in, "named area count");
    if (namedCount > bytesLeft(in) / kNamedAreaBytes) throwWrongFormat(u"the named area count exceeds what is left of the legacy file");
    for (uint32_t i = 0; i < namedCount; ++i) {
        std::u16string name;
        readNarrowString(in, name, converter);
        const uint32_t kind = readLegacyU32(in, "named area kind");
        const uint32_t drawingIndex = readLegacyU32(in, "named area drawing");
        const uint32_t areaKind = readLegacyU32(in, "named area's area kind");
        int32_t bounds[4];
        // All the fields are read whatever the kind, so that the stream stands at the next entry.
        // A bound may be -1, which is why readIndex is not used.
        for (int32_t& bound : bounds) bound = static_cast<int32_t>(readLegacyU32(in, "named area bound"));
        NamedAreaRef ref;
        if (kind == NamedAreaRef::kArea) {
            // Checked before the cast below, so that storedArea gets only kinds it has a case for.
            if (areaKind > static_cast<uint32_t>(AreaKind::Rectangle)) throwWrongFormat(u"a named area of the legacy file has an unknown kind");
            for (int32_t bound : bounds)
                if (bound < -1) throwWrongFormat(u"a named area of the legacy file is out of range");
            ref = NamedAreaRef(storedArea(static_cast<AreaKind>(areaKind), bounds, defaultSet));
        } else {
            // Every kind other than kArea is taken as a drawing; its area kind and bounds are left
            // unused and unchecked.
            ref.kind = NamedAreaRef::kDrawing;
            ref.id = drawingIndex;
        }
        // When a name comes twice, the later entry stays, also over a range of that name read
        // above.
        namedAreas_.set(name, ref, NamePolicy::Replace, nullptr);
    }
}

}  // namespace tabra
