// The document's ZEDO form, written element by element in a fixed order; an element that holds
// the document's initial value is left out. What has no form (controls, objects and values of
// types the ZEDO factory does not know, in drawings and cells) is refused with "not implemented"
// before anything is written, so that no write loses part of a document. Embedded tables are
// written after the view settings: those that the named items met, numbered in that order, which
// is the order the reader numbers them by. Bound ranges are written while they have their range;
// one whose range has gone is no longer bound to anything.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/HexText.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/PrintSettings.h"
#include "core/TypeIds.h"
#include "model/area/NamedAreas.h"
#include "model/document/TabraInt.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatHolder.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/GroupNode.h"
#include "model/table/EmbeddedTable.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoPrintSettings.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "model/zedo/ZedoVersions.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra {

namespace {

using zedo::writeBooleanElement;
using zedo::writeNumberElement;
using zedo::writeTextElement;

// Indexed by the part number that the loops in writeZEDO count up to PrintSetup::kPartCount, as is
// the footer array, so both must keep one entry for each part, in the same order.
constexpr std::u16string_view kHeaderPartElements[] = {u"leftHeader", u"centerHeader", u"rightHeader"};
constexpr std::u16string_view kFooterPartElements[] = {u"leftFooter", u"centerFooter", u"rightFooter"};
// Indexed by MergeEntry::kind, so the order here follows the values of those constants and not the
// order in which writeZEDO writes the kinds.
constexpr std::u16string_view kMergeElements[] = {u"merge", u"horizontalUnmerge", u"verticalUnmerge"};

// A part with a format but no properties still counts as content; it is left out when both are
// zero.
bool hasContent(const ContentRecord& part) { return part.getPropertyBits() != 0 || part.getFormatIndex() != 0; }

}  // namespace

// Walks what writeZEDO is about to write and lets the zedo::refuse functions raise. It has to run
// before the first element, since an exception raised later leaves a partly written document in
// the writer.
void TabraInt::refuseUnwrittenParts(bool allRows)
{
    // Control drawings are passed over here and in the drawing loop of writeZEDO; the two
    // conditions have to stay alike, or a drawing could be written without having been checked.
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list())
        if (drawing->getDrawingType() != kControlDrawing) zedo::refuseUnwrittenDrawing(*drawing);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        zedo::refuseUnwrittenContent(printSetup_.headerPart(part));
        zedo::refuseUnwrittenContent(printSetup_.footerPart(part));
    }
    // Without allRows the rows within the row-content limit are written, each cell refusing as it
    // comes; with it every cell is, and so is the original sheet, inside this document.
    if (!allRows) return;
    // A row map entry can exist for its format alone, with no cell vector, hence the null test.
    for (const auto& [row, entry] : rows_.rowMap())
        if (const CellVector* cells = entry.cells.get())
            for (const CellRecord& cell : cells->records()) zedo::refuseUnwrittenContent(cell.properties);
    // The cast gives null when there is no original sheet, which ends the recursion.
    if (auto* original = dynamic_cast<TabraInt*>(originalSheet_.get())) original->refuseUnwrittenParts(allRows);
}

// Numbers are given out while elements are written: columns, rows, drawings and settings report
// the formats, pictures and tables they meet, and the lists of those come after them. Moving a
// list ahead of something that refers to it would lose entries; changing the order of the
// referring elements changes the numbers given.
void TabraInt::writeZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, bool writeKey,
                         bool allRows, bool currentLanguageTexts, bool wholeDocument, bool compactPools)
{
    if (!writer) throw zedo::makeInvalidValueError(u"writer");
    refuseUnwrittenParts(allRows);
    const core::ComPtr<::zedo::IZedoSerializer> values = zedo::serializerOf(serializer);
    // Collects the pictures met, in order; the position in that list, from 0, is the number passed
    // to writePicture near the end.
    zedo::WriteNumbering pictures;
    // Pools are compacted only for a complete document without a key.
    zedo::PoolNumbering pools(!(compactPools && allRows && !hasDistributedKey()));
    zedo::WriteNumbering tables;
    // Bundles references to the locals above, so the numberings that the helpers fill are the ones
    // read further down in this method.
    const zedo::WriteTarget target{*this, *values, *writer, pictures, pools, tables, context};
    const int32_t compatibility = getCompatibilityVersion();

    // The key appears as hexadecimal text and only on request, but a document that has one keeps
    // its pool indexes even when writeKey is false.
    const ByteString key = getDistributedKey();
    if (writeKey && !key.empty()) writeTextElement(*writer, u"distributedKey", core::bin_hex(key));
    // Left out just for a single neutral language; an empty list does not match the test and is
    // written too.
    const LanguageList languages = languageSettings_->getLanguages();
    if (!(languages.size() == 1 && languages.front().code == core::kNeutralLanguageKey))
        zedo::writeLanguageSettings(target, *languageSettings_);
    // The comparison is strict: a document whose compatibility version equals kLanguageCodeVersion
    // gets no such element.
    if (compatibility > kLanguageCodeVersion && !languageCode_.empty())
        writeTextElement(*writer, u"languageCode", languageCode_);

    zedo::writeColumns(target, *sheetSets_.defaultSet());
    // Seeded with the default set, which has just been written, and compared by pointer. With rows
    // 3 and 5 on set A and row 7 on the default set, A is written once and the default set is not
    // repeated.
    std::set<const ColumnSet*> written{sheetSets_.defaultSet().get()};
    for (const auto& [row, set] : sheetSets_.rowMap())
        if (set && written.insert(set.get()).second) zedo::writeColumns(target, *set);
    writeZedoRows(target, allRows, currentLanguageTexts);
    // Counts written drawings from 1, so a control drawing between two others leaves no gap: they
    // get 1 and 2.
    uint32_t runningNumber = 0;
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        if (drawing->getDrawingType() == kControlDrawing) continue;
        zedo::startElement(*writer, u"drawing");
        zedo::writeDrawing(target, *drawing, ++runningNumber);
        writer->endElement();
    }
    // The results are dropped on purpose: the calls enter the default format and the header and
    // footer formats into the numbering at this point, after those of rows and drawings. With
    // compacted pools, moving them changes the numbers.
    pools.format(static_cast<uint64_t>(defaultFormatIndex_));
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        pools.format(printSetup_.headerPart(part).getFormatIndex());
        pools.format(printSetup_.footerPart(part).getFormatIndex());
    }
    // Pictures, colours, lines and fonts share this path: the value goes into a list stream, and
    // the serializer writes those bytes as a record under the type's id.
    if (!backgroundPicture_.isEmpty()) {
        core::ListOutStream out;
        core::to_stream(out, backgroundPicture_);
        values->writeRecord(*writer, ::zedo::kSpreadsheetNamespace, u"backPicture", core::kPictureTypeId, out.take());
    }

    if (properties_.fixedBackground) writeBooleanElement(*writer, u"fixedBackground", true);
    // Header and footer alternate within a part, giving leftHeader, leftFooter, centerHeader,
    // centerFooter, rightHeader, rightFooter, less those without content.
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        for (const bool header : {true, false}) {
            const ContentRecord& content = header ? printSetup_.headerPart(part) : printSetup_.footerPart(part);
            if (!hasContent(content)) continue;
            zedo::startElement(*writer, header ? kHeaderPartElements[part] : kFooterPartElements[part]);
            zedo::writeCell(target, content, currentLanguageTexts);
            writer->endElement();
        }
    }
    if (templateMode_) writeBooleanElement(*writer, u"templateMode", true);
    if (properties_.stepDirection != DocumentProperties::kDefaultStepDirection)
        zedo::writeEnumElement(*writer, u"stepDirection", zedo::stepDirections(), static_cast<int32_t>(properties_.stepDirection));
    if (totalsRight_) writeBooleanElement(*writer, u"totalsRight", true);
    if (totalsBelow_) writeBooleanElement(*writer, u"totalsBelow", true);
    // The element holds the number from the pool numbering, not the raw index, so that it agrees
    // with the format list written below.
    if (defaultFormatIndex_ != 0)
        writeNumberElement(*writer, u"defaultFormatIndex", core::Numeric(pools.format(static_cast<uint64_t>(defaultFormatIndex_))));
    if (usedRowCount_ != 0) writeNumberElement(*writer, u"height", core::Numeric(usedRowCount_));

    const GroupTree::Nodes& rowGroups = groups_.rows().nodes();
    if (!rowGroups.empty()) {
        // Levels count from 0, so the number of levels is the highest one plus 1: nodes at levels
        // 0 and 2 give 3.
        int32_t levels = 0;
        for (const RefPtr<GroupNode>& node : rowGroups) levels = std::max(levels, node->level + 1);
        writeNumberElement(*writer, u"vgLevels", core::Numeric(levels));
    }
    // Unlike height, which is left out at 0, this is written for a complete document even when the
    // row count is 0.
    if (allRows) writeNumberElement(*writer, u"vgRows", core::Numeric(usedRowCount_));
    for (const bool rows : {true, false}) {
        for (const RefPtr<GroupNode>& node : (rows ? groups_.rows() : groups_.columns()).nodes()) {
            zedo::startElement(*writer, rows ? u"vg" : u"hg");
            zedo::writeGroup(target, *node, rows);
            writer->endElement();
        }
    }
    for (const bool vertical : {true, false}) {
        for (const PageBreak& pageBreak :
             vertical ? printSetup_.verticalPageBreaks() : printSetup_.horizontalPageBreaks()) {
            zedo::startElement(*writer, vertical ? u"verticalPageBreak" : u"horizontalPageBreak");
            zedo::writePageBreak(target, pageBreak);
            writer->endElement();
        }
    }
    // Runs through the merges once per kind, so that the elements come grouped by kind. Within a
    // kind the order is rectangles, then column merges, then row merges.
    for (const int32_t kind : {MergeEntry::kMerge, MergeEntry::kVerticalUnmerge, MergeEntry::kHorizontalUnmerge}) {
        const auto writeEntry = [&](const MergeEntry& entry) {
            if (entry.kind != kind) return;
            zedo::startElement(*writer, kMergeElements[kind]);
            zedo::writeMergeArea(target, entry);
            writer->endElement();
        };
        for (const auto& [top, row] : merges_.rectangles())
            for (const auto& [left, entry] : row) writeEntry(entry);
        for (const auto& [left, entry] : merges_.columnMerges()) writeEntry(entry);
        for (const auto& [top, entry] : merges_.rowMerges()) writeEntry(entry);
    }
    // Has to stay ahead of the embedded tables below, because writing these items fills the list
    // of tables met.
    for (const auto& [name, item] : namedAreas_) zedo::writeNamedItem(target, name, item);
    if (!printSetup_.name().empty()) writeTextElement(*writer, u"printSettingsName", printSetup_.name());
    if (const core::ComPtr<core::IPrintSettings> settings = printSetup_.settings();
        settings && zedo::hasWrittenPrintSettings(*settings)) {
        zedo::startElement(*writer, u"printSettings");
        zedo::writePrintSettings(*writer, *settings);
        writer->endElement();
    }
    // An area of kind Table is left out. Repeated rows and columns are left out when begin and end
    // are both 0.
    if (printSetup_.printArea().kind() != AreaKind::Table) zedo::writeAreaElement(target, u"printArea", printSetup_.printArea());
    const PrintSetup::RepeatedLines& repeatRows = printSetup_.repeatedRows();
    if (repeatRows.begin != 0 || repeatRows.end != 0)
        zedo::writeAreaElement(target, u"repeatRows", AreaRef(repeatRows.begin, repeatRows.end, sheetSets_.defaultSet()));
    // Repeated columns refer to their own column set from repeatColumnsSet(), whereas the repeated
    // rows above are tied to the default set.
    const PrintSetup::RepeatedLines& repeatColumns = printSetup_.repeatedColumns();
    if (repeatColumns.begin != 0 || repeatColumns.end != 0)
        zedo::writeAreaElement(target, u"repeatColumns",
                               AreaRef::makeColumns(repeatColumns.begin, repeatColumns.end, sheetSets_.repeatColumnsSet()));
    // A binding whose range is gone is skipped but still uses up its index, which drawingIdOf and
    // boundRangeArea both take. A range bound without a drawing is written with drawing id 0.
    for (uint64_t index = 0; index < ranges_.bindingCount(); ++index)
        if (ranges_.binding(index).range)
            zedo::writeDrawingDataSource(target, ranges_.drawingIdOf(index).value_or(0), boundRangeArea(index));
    // A colour that is not the platform's style colour of its kind; finding that colour's index
    // adds it to the colour pool when missing.
    const std::pair<std::u16string_view, int32_t> groupAndHeaderColors[] = {
        {u"groupsBackColor", groupsBackColor_},
        {u"groupsColor", groupsColor_},
        {u"headersBackColor", headersBackColor_},
        {u"headersColor", headersColor_},
    };
    // Colours are compared by pool index, which relies on addColor giving the existing index for a
    // colour already in the pool. The groups colours are measured against the header style colours
    // as well.
    for (const auto& [element, index] : groupAndHeaderColors) {
        const bool back = element == u"groupsBackColor" || element == u"headersBackColor";
        const int32_t styleIndex =
            addColor(core::Color(core::CompositeID(back ? core::kStyleColorHeaderBack : core::kStyleColorHeaderText)));
        if (index == styleIndex) continue;
        core::ListOutStream out;
        core::to_stream(out, getColor(index));
        values->writeRecord(*writer, ::zedo::kSpreadsheetNamespace, element, core::kColorTypeId, out.take());
    }
    if (properties_.saveViewSettings) writeTextElement(*writer, u"saveViewSettings", u"true");
    if (!zedo::isDefaultViewSettings(views_.settings())) zedo::writeViewSettings(target, views_.settings());
    // Tables are numbered from 1, pictures from 0. The size is read anew on each pass, so a table
    // met while another is being written is written in its turn.
    for (size_t index = 0; index < tables.met().size(); ++index)
        zedo::writeEmbeddedTable(target, context, index + 1, *embeddedTables_.at(tables.met()[index]));

    // The formats written: the whole pool, or format 0 and those met, in the order of their numbers;
    // with compacted pools their lines and fonts are numbered before the lines and fonts are written.
    std::vector<uint64_t> writtenFormats;
    // With kept indexes the whole pool is listed, so position equals index. Otherwise, if formats
    // 7 and 3 were met in that order, the list is 0, 7, 3.
    if (pools.keepsIndexes()) {
        for (uint64_t index = 0; index < formats_.size(); ++index) writtenFormats.push_back(index);
    } else {
        writtenFormats.push_back(0);
        writtenFormats.insert(writtenFormats.end(), pools.formats().begin(), pools.formats().end());
        // Fills pools.lines() and pools.fonts(), which the two loops below read. It must come
        // before them, as the formats that refer to lines and fonts are themselves written
        // afterwards.
        for (const uint64_t index : writtenFormats) zedo::registerFormatPools(pools, formats_.get(index));
    }
    // Gives the indexes to write for one pool: those met, in order of meeting, when compacted,
    // else 0 to poolSize - 1.
    const auto writtenEntries = [&](size_t poolSize, const std::vector<uint64_t>& met) {
        std::vector<uint64_t> entries;
        if (!pools.keepsIndexes()) return met;
        for (uint64_t index = 0; index < poolSize; ++index) entries.push_back(index);
        return entries;
    };
    for (const uint64_t index : writtenEntries(pools_.lines().size(), pools.lines())) {
        core::ListOutStream out;
        // An index without an entry is written as a default line, so that the lines after it keep
        // their positions; the fonts below are handled alike.
        const core::Y4Line* line = pools_.lines().find(index);
        core::to_stream(out, line ? *line : core::Y4Line{});
        values->writeRecord(*writer, ::zedo::kSpreadsheetNamespace, u"line", core::kLineTypeId, out.take());
    }
    for (const uint64_t index : writtenEntries(pools_.fonts().size(), pools.fonts())) {
        core::ListOutStream out;
        const core::Font* font = pools_.fonts().find(index);
        core::to_stream(out, font ? *font : core::Font{});
        values->writeRecord(*writer, ::zedo::kSpreadsheetNamespace, u"font", core::kFontTypeId, out.take());
    }
    for (const uint64_t index : writtenFormats) zedo::writeFormat(target, formats_.get(index));
    // Comes after the formats, so that a picture first met in any element above is already in the
    // list.
    for (size_t index = 0; index < pictures.met().size(); ++index)
        zedo::writePicture(target, static_cast<int64_t>(index), *getPicture(pictures.met()[index])->picture());

    if (!properties_.usedFileName.empty()) writeTextElement(*writer, u"usedFileName", properties_.usedFileName);
    if (printSetup_.outputMode() != 0)
        zedo::writeEnumElement(*writer, u"output", zedo::outputModes(), static_cast<int32_t>(printSetup_.outputMode()));
    // Here -1 stands for no insertion row, so row 0 is a real value and is written; the column
    // follows the same rule.
    if (nextInsertionRow_ != -1) writeNumberElement(*writer, u"nextInsertionRow", core::Numeric(nextInsertionRow_));
    if (nextInsertionColumn_ != -1) writeNumberElement(*writer, u"nextInsertionCol", core::Numeric(nextInsertionColumn_));
    if (compatibility > zedo::kDocumentFlagsVersion && properties_.readOnly) writeBooleanElement(*writer, u"readOnly", true);
    if (compatibility > zedo::kDocumentFlagsVersion && properties_.protection)
        writeBooleanElement(*writer, u"protection", true);
    if (compactMode_) writeBooleanElement(*writer, u"isCompactMode", true);
    // The nested call makes its own numberings, so the original sheet carries its own pools,
    // pictures and tables, with numbers independent of this document's.
    if (const core::ComPtr<ITabraDocument> original = allRows ? getOriginalSheet() : nullptr) {
        zedo::startElement(*writer, u"originalSheet");
        original->writeZEDO(serializer, writer, context, writeKey, allRows, currentLanguageTexts, wholeDocument, compactPools);
        writer->endElement();
    }
    if (textDirection_ != 0)
        zedo::writeEnumElement(*writer, u"textDirection", zedo::textDirections(), static_cast<int32_t>(textDirection_));
}

// Walks the listed rows in ascending order. A row whose cells are written gets a rowsItem of its
// own; neighbours without written cells join one run while column set, format and empty flag
// agree. If 0, 4 and 5 are listed, all plain except 4, which has cells, the current form gives
// items 0 to 3, 4 and 5.
void TabraInt::writeZedoRows(const zedo::WriteTarget& target, bool allRows, bool currentLanguageTexts)
{
    // A run of rows without cells written as one rowsItem.
    struct Run {
        // A negative first row means that no run is open, which flush tests.
        int32_t first = -1;
        int32_t last = -1;
        // The pool index of the format, so runs compare raw indexes; openRowsItem turns it into
        // the written number.
        int64_t format = 0;
        // With allRows it marks rows without cells. Otherwise it marks just rows whose cell vector
        // exists and is empty, so a row whose cells are withheld by the limit is not declared
        // empty.
        bool empty = false;
        const ColumnSet* set = nullptr;
    };
    xml2::IXmlWriter& writer = target.writer;
    // Falls back to the default set both for a row without an entry and for an entry holding null,
    // so such rows can share a run with gaps.
    const auto setOf = [&](int32_t row) -> const ColumnSet* {
        const auto it = sheetSets_.rowMap().find(row);
        return it != sheetSets_.rowMap().end() && it->second ? it->second.get() : sheetSets_.defaultSet().get();
    };
    // Leaves two elements open, rowsItem and the row inside it; each call needs a matching
    // closeRowsItem, with cells or the empty flag written in between.
    const auto openRowsItem = [&](int32_t first, int32_t last, int64_t format) {
        zedo::startElement(writer, u"rowsItem");
        writeNumberElement(writer, u"index", core::Numeric(first));
        // A single row has no indexTo: rows 0 to 3 give index 0 and indexTo 3, row 4 gives index 4
        // alone.
        if (last != first) writeNumberElement(writer, u"indexTo", core::Numeric(last));
        zedo::startElement(writer, u"row");
        const auto own = sheetSets_.rowMap().find(first);
        if (own != sheetSets_.rowMap().end() && own->second && own->second->getUuid() != core::kUUIDNull)
            target.serializer.writeUuid(writer, ::zedo::kSpreadsheetNamespace, u"columnsID", own->second->getUuid());
        if (format != 0) writeNumberElement(writer, u"formatIndex", core::Numeric(target.pools.format(static_cast<uint64_t>(format))));
    };
    const auto closeRowsItem = [&] {
        writer.endElement();
        writer.endElement();
    };
    Run run;
    // Does nothing without an open run, and resets the run after writing it, so it can be called
    // ahead of any item.
    const auto flush = [&] {
        if (run.first < 0) return;
        openRowsItem(run.first, run.last, run.format);
        if (run.empty) writeBooleanElement(writer, u"empty", true);
        closeRowsItem();
        run = Run{};
    };

    // The rows that the row map or the row to column-set map holds, with row 0: the others are
    // alike (format 0, no cells, the default column set) and are walked as one gap each.
    std::set<int32_t> listed{0};
    for (const auto& [row, format] : rows_.rowMap()) listed.insert(row);
    for (const auto& [row, set] : sheetSets_.rowMap()) listed.insert(row);
    // In the older form a gap may lengthen a matching open run but does not start one: after a
    // plain mapped row 2, the gap 3 to 6 gives one item 2 to 6, while a gap with no matching run
    // before it goes unwritten.
    const bool oldRuns = getCompatibilityVersion() <= zedo::kRowRunsVersion;
    // The number of rows, counted from row 0, that may still show their cells when allRows is
    // false.
    int64_t remaining = changes_.currentPosition().x;
    const auto walkGap = [&](int32_t first, int32_t last) {
        const ColumnSet* set = sheetSets_.defaultSet().get();
        const bool empty = allRows;
        if (run.first >= 0 && run.set == set && run.format == 0 && run.empty == empty) {
            run.last = last;
        } else {
            flush();
            if (!oldRuns) run = Run{first, last, 0, empty, set};
        }
        // A gap uses up the limit by its full length, stopping at 0: with 5 left, the gap 1 to 3
        // leaves 2 and the gap 1 to 10 leaves 0. The 64-bit arithmetic keeps the length from
        // overflowing.
        remaining = std::max<int64_t>(0, remaining - (int64_t{last} - first + 1));
    };
    // Wider than a row number, since one past the largest int32_t row would overflow.
    int64_t next = 0;
    for (const int32_t row : listed) {
        if (row > next) walkGap(static_cast<int32_t>(next), row - 1);
        next = int64_t{row} + 1;
        const auto inMap = rows_.rowMap().find(row);
        const int64_t format = inMap != rows_.rowMap().end() ? inMap->second.formatIndex : 0;
        const bool hidden = inMap != rows_.rowMap().end() && formats_.get(static_cast<uint64_t>(format)).isHidden();
        const CellVector* cells = rows_.findCells(row);
        // Without allRows a hidden row, or one beyond the limit, loses its cells but not its
        // format and column set; it goes through the run branch below.
        const bool withContent = allRows || (remaining > 0 && !hidden);
        // The open run is flushed first, so that items stay in ascending row order.
        if (withContent && cells && !cells->empty()) {
            flush();
            openRowsItem(row, row, format);
            int32_t nextColumn = 0;
            for (const CellRecord& cell : cells->records()) {
                zedo::startElement(writer, u"c");
                // The column is written where it breaks the sequence: cells in columns 0, 1 and 4
                // carry it for 4 alone. It sits in the outer c element, the cell itself in the
                // inner one.
                if (cell.column != nextColumn) writeNumberElement(writer, u"i", core::Numeric(cell.column));
                zedo::startElement(writer, u"c");
                zedo::writeCell(target, cell.properties, currentLanguageTexts);
                writer.endElement();
                writer.endElement();
                nextColumn = cell.column + 1;
            }
            closeRowsItem();
        } else {
            const bool empty = allRows ? (!cells || cells->empty()) : (cells && cells->empty());
            const ColumnSet* set = setOf(row);
            if (run.first >= 0 && run.set == set && run.format == format && run.empty == empty) {
                run.last = row;
            } else {
                flush();
                // In the older form a row with neither a row map entry nor a column set of its own
                // opens no run. One listed merely for its column set opens it with format 0 and no
                // empty flag.
                if (!oldRuns || inMap != rows_.rowMap().end() || set != sheetSets_.defaultSet().get())
                    run = Run{row, row, oldRuns && inMap == rows_.rowMap().end() ? 0 : format,
                              oldRuns && inMap == rows_.rowMap().end() ? false : empty, set};
            }
        }
        // Hidden rows do not use up the limit, so it counts visible rows.
        if (remaining > 0 && !hidden) --remaining;
    }
    // A run that reaches the last listed row is still open when the loop ends and would otherwise
    // be lost.
    flush();
}

}  // namespace tabra
