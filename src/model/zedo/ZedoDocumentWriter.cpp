/*
 * Turns a spreadsheet document into ZEDO XML by sending a fixed sequence of elements to an XML
 * writer. The static write checks the document first and then builds a writer object for a single
 * run, whose steps follow one another in a set order. The steps share one target, through which
 * the helper functions note the formats, pictures and embedded tables they meet. Embedded tables,
 * lines, fonts, formats and pictures therefore come late in the output, once the elements that
 * refer to them have been written. An original sheet is nested inside the document through its own
 * call, on the same XML writer.
 */
#include "model/zedo/ZedoDocumentWriter.h"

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
#include "model/document/SheetDocument.h"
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
#include "model/zedo/ZedoRowsWriter.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "model/zedo/ZedoVersions.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

// Indexed by the part number, here and in the footer names: part 0 is left, 1 centre, 2 right. A
// larger PrintSetup::kPartCount would need more names in both arrays.
constexpr std::u16string_view kHeaderPartElements[] = {u"leftHeader", u"centerHeader", u"rightHeader"};
constexpr std::u16string_view kFooterPartElements[] = {u"leftFooter", u"centerFooter", u"rightFooter"};
// Indexed by the kind of a merge entry, so the order must follow the values of the MergeEntry
// constants and not the order in which writeMerges takes the kinds.
constexpr std::u16string_view kMergeElements[] = {u"merge", u"horizontalUnmerge", u"verticalUnmerge"};

// A format alone is enough: a part without property bits but with format 5 still counts as content
// and gets its element.
bool hasContent(const ContentRecord& part) { return part.getPropertyBits() != 0 || part.getFormatIndex() != 0; }

}  // namespace

// Runs before the first element is written, so content refused here leaves the XML writer
// untouched. It calls itself for the original sheet, which is reached only with allRows, so the
// nested check covers that sheet's cells too.
void ZedoDocumentWriter::refuseUnwrittenParts(SheetDocument& document, bool allRows)
{
    // Control drawings are passed over because writeDrawings leaves them out as well; the two
    // conditions have to stay the same.
    for (const core::ComPtr<DrawingItem>& drawing : document.drawings_.list())
        if (drawing->getDrawingType() != kControlDrawing) refuseUnwrittenDrawing(*drawing);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        refuseUnwrittenContent(document.print_.setup().headerPart(part));
        refuseUnwrittenContent(document.print_.setup().footerPart(part));
    }
    // Without allRows the rows within the row-content limit are written, each cell refusing as it
    // comes; with it every cell is, and so is the original sheet, inside this document.
    if (!allRows) return;
    // A row entry can exist without cells, hence the null test.
    for (const auto& [row, entry] : document.rows_.rowMap())
        if (const CellVector* cells = entry.cells.get())
            for (const CellRecord& cell : cells->records()) refuseUnwrittenContent(cell.properties);
    // Only an original that is a SheetDocument can be walked from here; for a null one or another
    // implementation the cast gives null and the step is skipped.
    if (auto* original = dynamic_cast<SheetDocument*>(document.settings_.originalSheet.get()))
        refuseUnwrittenParts(*original, allRows);
}

// A null writer raises the invalid value error before anything else happens. The serializer is
// held by a local pointer because the temporary writer object keeps only a reference to it, which
// must stay valid until its write returns.
void ZedoDocumentWriter::write(SheetDocument& document, IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context,
                               const ZedoWriteOptions& options)
{
    if (!writer) throw makeInvalidValueError(u"writer");
    refuseUnwrittenParts(document, options.allRows);
    const core::ComPtr<::zedo::IZedoSerializer> values = serializerOf(serializer);
    ZedoDocumentWriter(document, serializer, *values, *writer, context, options).write();
}

// The target is made from this object's own pictures_, pools_ and tables_, so what the helpers
// meet ends up where the later steps look for it. The pools take the negated condition, true
// meaning that indexes are kept: compactPools without allRows gives !(false), so the whole pools
// are written with their indexes unchanged. The compatibility version is read once, so the version
// tests in this class agree throughout a run.
ZedoDocumentWriter::ZedoDocumentWriter(SheetDocument& document, IUnknown* serializerObject, ::zedo::IZedoSerializer& serializer,
                                       xml2::IXmlWriter& writer, IUnknown* context, const ZedoWriteOptions& options)
    : document_(document),
      serializerObject_(serializerObject),
      serializer_(serializer),
      writer_(writer),
      context_(context),
      options_(options),
      // Pools are compacted only for a complete document without a key.
      pools_(!(options.compactPools && options.allRows && !document.hasDistributedKey())),
      target_{document, serializer, writer, pictures_, pools_, tables_, context},
      compatibility_(getCompatibilityVersion())
{
}

void ZedoDocumentWriter::write()
{
    writeLanguages();
    // Column sets go before the rows and areas because the reader can resolve a set only from
    // columns elements it has already read.
    writeColumnSets();
    SheetDocument& d = document_;
    const ZedoRowsWriter::Sheet sheet{d.rows_, d.sheetSets_, d.formatStore_.formats(), d.changes_.currentPosition().x,
                                      compatibility_ <= kRowRunsVersion};
    ZedoRowsWriter(sheet, target_, options_.allRows, options_.currentLanguageTexts).write();
    writeDrawings();
    writePageParts();
    writeSheetFlags();
    writeGroups();
    writePageBreaks();
    writeMerges();
    writePrintSetup();
    writeBoundRanges();
    writeGroupAndHeaderColors();
    writeViewSettingsAndTables();
    // Has to follow the steps that number formats or meet pictures; a format first met after this
    // point would have no format element.
    writePools();
    writeDocumentFlags();
    writeOriginalSheet();
    if (document_.settings_.textDirection != 0)
        writeEnumElement(writer_, u"textDirection", textDirections(),
                         static_cast<int32_t>(document_.settings_.textDirection));
}

void ZedoDocumentWriter::writeLanguages()
{
    const ByteString key = document_.getDistributedKey();
    if (options_.writeKey && !key.empty()) writeTextElement(writer_, u"distributedKey", core::bin_hex(key));
    // The settings are left out only for exactly one language with the neutral key. An empty list,
    // two languages or a single other language are written; the size test comes first, so front is
    // not called on an empty list.
    const LanguageList languages = document_.languages_.settings()->getLanguages();
    if (!(languages.size() == 1 && languages.front().code == core::kNeutralLanguageKey))
        writeLanguageSettings(target_, *document_.languages_.settings());
    // The comparison is strict: at kLanguageCodeVersion itself the code is still left out.
    if (compatibility_ > kLanguageCodeVersion && !document_.languages_.code().empty())
        writeTextElement(writer_, u"languageCode", document_.languages_.code());
}

void ZedoDocumentWriter::writeColumnSets()
{
    SheetColumnSets& sheetSets = document_.sheetSets_;
    writeColumns(target_, *sheetSets.defaultSet());
    // Sets are told apart by pointer, and starting with the default set keeps a row mapped to it
    // from writing it again. If rows 3 and 8 share another set, the insert succeeds for row 3 only
    // and one columns element results.
    std::set<const ColumnSet*> written{sheetSets.defaultSet().get()};
    for (const auto& [row, set] : sheetSets.rowMap())
        if (set && written.insert(set.get()).second) writeColumns(target_, *set);
}

void ZedoDocumentWriter::writeDrawings()
{
    // Counts written drawings only, from 1: with a picture, a control and a second picture in the
    // list, the pictures get 1 and 2.
    uint32_t runningNumber = 0;
    for (const core::ComPtr<DrawingItem>& drawing : document_.drawings_.list()) {
        if (drawing->getDrawingType() == kControlDrawing) continue;
        startElement(writer_, u"drawing");
        writeDrawing(target_, *drawing, ++runningNumber);
        writer_.endElement();
    }
}

// The formats of the default and of the header and footer parts numbered, the background picture,
// then the parts.
void ZedoDocumentWriter::writePageParts()
{
    SheetDocument& d = document_;
    // The results are dropped on purpose; the calls are made for the numbering. With compacted
    // pools the order in which formats are met decides their numbers, so moving these calls
    // changes the output.
    pools_.format(static_cast<uint64_t>(d.areaFormats_.defaultIndex()));
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        pools_.format(d.print_.setup().headerPart(part).getFormatIndex());
        pools_.format(d.print_.setup().footerPart(part).getFormatIndex());
    }
    if (!d.settings_.backgroundPicture.isEmpty()) {
        core::ListOutStream out;
        core::to_stream(out, d.settings_.backgroundPicture);
        serializer_.writeRecord(writer_, ::zedo::kSpreadsheetNamespace, u"backPicture", core::kPictureTypeId, out.take());
    }
    if (d.properties_.fixedBackground) writeBooleanElement(writer_, u"fixedBackground", true);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        // Header and footer alternate within a part, giving leftHeader, leftFooter, centerHeader
        // and so on, with parts lacking content skipped.
        for (const bool header : {true, false}) {
            const ContentRecord& content =
                header ? d.print_.setup().headerPart(part) : d.print_.setup().footerPart(part);
            if (!hasContent(content)) continue;
            startElement(writer_, header ? kHeaderPartElements[part] : kFooterPartElements[part]);
            writeCell(target_, content, options_.currentLanguageTexts);
            writer_.endElement();
        }
    }
}

// The template mode, step direction, totals, default format and height.
void ZedoDocumentWriter::writeSheetFlags()
{
    SheetDocument& d = document_;
    if (d.settings_.templateMode) writeBooleanElement(writer_, u"templateMode", true);
    if (d.properties_.stepDirection != DocumentProperties::kDefaultStepDirection)
        writeEnumElement(writer_, u"stepDirection", stepDirections(), static_cast<int32_t>(d.properties_.stepDirection));
    if (d.settings_.totalsRight) writeBooleanElement(writer_, u"totalsRight", true);
    if (d.settings_.totalsBelow) writeBooleanElement(writer_, u"totalsBelow", true);
    // The index goes through the pools so that the element names the format by its written number,
    // which differs from the document's index when pools are compacted. Index 0 gets no element.
    if (d.areaFormats_.defaultIndex() != 0)
        writeNumberElement(writer_, u"defaultFormatIndex",
                           core::Numeric(pools_.format(static_cast<uint64_t>(d.areaFormats_.defaultIndex()))));
    if (d.rows_.usedRowCount() != 0) writeNumberElement(writer_, u"height", core::Numeric(d.rows_.usedRowCount()));
}

void ZedoDocumentWriter::writeGroups()
{
    SheetDocument& d = document_;
    const GroupTree::Nodes& rowGroups = d.groups_.trees().rows().nodes();
    if (!rowGroups.empty()) {
        // Levels count from 0, so the number written is the deepest level plus one: nodes at
        // levels 0, 1 and 2 give 3. Only row groups are counted.
        int32_t levels = 0;
        for (const RefPtr<GroupNode>& node : rowGroups) levels = std::max(levels, node->level + 1);
        writeNumberElement(writer_, u"vgLevels", core::Numeric(levels));
    }
    // Unlike height, this is written even when the row count is 0.
    if (options_.allRows) writeNumberElement(writer_, u"vgRows", core::Numeric(d.rows_.usedRowCount()));
    for (const bool rows : {true, false}) {
        for (const RefPtr<GroupNode>& node : (rows ? d.groups_.trees().rows() : d.groups_.trees().columns()).nodes()) {
            startElement(writer_, rows ? u"vg" : u"hg");
            writeGroup(target_, *node, rows);
            writer_.endElement();
        }
    }
}

void ZedoDocumentWriter::writePageBreaks()
{
    PrintSetup& print = document_.print_.setup();
    for (const bool vertical : {true, false}) {
        for (const PageBreak& pageBreak : vertical ? print.verticalPageBreaks() : print.horizontalPageBreaks()) {
            startElement(writer_, vertical ? u"verticalPageBreak" : u"horizontalPageBreak");
            writePageBreak(target_, pageBreak);
            writer_.endElement();
        }
    }
}

// The merges, then the vertical and the horizontal unmerges.
void ZedoDocumentWriter::writeMerges()
{
    MergedAreas& merges = document_.merges_.stores();
    // The three stores are walked once per kind, with writeEntry dropping entries of other kinds,
    // so that elements of one kind stand together whichever store holds them.
    for (const int32_t kind : {MergeEntry::kMerge, MergeEntry::kVerticalUnmerge, MergeEntry::kHorizontalUnmerge}) {
        const auto writeEntry = [&](const MergeEntry& entry) {
            if (entry.kind != kind) return;
            startElement(writer_, kMergeElements[kind]);
            writeMergeArea(target_, entry);
            writer_.endElement();
        };
        for (const auto& [top, row] : merges.rectangles())
            for (const auto& [left, entry] : row) writeEntry(entry);
        for (const auto& [left, entry] : merges.columnMerges()) writeEntry(entry);
        for (const auto& [top, entry] : merges.rowMerges()) writeEntry(entry);
    }
}

// The named items, the print settings with their name and the print areas.
void ZedoDocumentWriter::writePrintSetup()
{
    SheetDocument& d = document_;
    for (const auto& [name, item] : d.namedAreas_.items()) writeNamedItem(target_, name, item);
    PrintSetup& print = d.print_.setup();
    if (!print.name().empty()) writeTextElement(writer_, u"printSettingsName", print.name());
    // The element is started only when there are settings with something to write, which avoids an
    // empty printSettings element.
    if (const core::ComPtr<core::IPrintSettings> settings = print.settings(); settings && hasWrittenPrintSettings(*settings)) {
        startElement(writer_, u"printSettings");
        writePrintSettings(writer_, *settings);
        writer_.endElement();
    }
    // An area of kind Table gets no element.
    if (print.printArea().kind() != AreaKind::Table) writeAreaElement(target_, u"printArea", print.printArea());
    const PrintSetup::RepeatedLines& repeatRows = print.repeatedRows();
    // Begin and end both 0 stand for no repeated lines. Rows are written against the default
    // column set, columns below against the set that repeatColumnsSet gives.
    if (repeatRows.begin != 0 || repeatRows.end != 0)
        writeAreaElement(target_, u"repeatRows", AreaRef(repeatRows.begin, repeatRows.end, d.sheetSets_.defaultSet()));
    const PrintSetup::RepeatedLines& repeatColumns = print.repeatedColumns();
    if (repeatColumns.begin != 0 || repeatColumns.end != 0)
        writeAreaElement(target_, u"repeatColumns",
                         AreaRef::makeColumns(repeatColumns.begin, repeatColumns.end, d.sheetSets_.repeatColumnsSet()));
}

void ZedoDocumentWriter::writeBoundRanges()
{
    LiveRanges& ranges = document_.namedAreas_.ranges();
    // Bindings without a range are skipped but keep their index, since the drawing id and the area
    // are looked up by that same index. A missing drawing id is written as 0.
    for (uint64_t index = 0; index < ranges.bindingCount(); ++index)
        if (ranges.binding(index).range)
            writeDrawingDataSource(target_, ranges.drawingIdOf(index).value_or(0), document_.namedAreas_.boundRangeArea(index));
}

// A colour that is not the platform's style colour of its kind; finding that colour's index adds
// it to the colour pool when missing.
void ZedoDocumentWriter::writeGroupAndHeaderColors()
{
    SheetDocument& d = document_;
    const std::pair<std::u16string_view, int32_t> groupAndHeaderColors[] = {
        {u"groupsBackColor", d.settings_.groupsBackColor},
        {u"groupsColor", d.settings_.groupsColor},
        {u"headersBackColor", d.settings_.headersBackColor},
        {u"headersColor", d.settings_.headersColor},
    };
    for (const auto& [element, index] : groupAndHeaderColors) {
        const bool back = element == u"groupsBackColor" || element == u"headersBackColor";
        // Colours are compared by pool index, which works because addColor gives the index of an
        // equal colour already in the pool.
        const int32_t styleIndex =
            d.addColor(core::Color(core::CompositeID(back ? core::kStyleColorHeaderBack : core::kStyleColorHeaderText)));
        if (index == styleIndex) continue;
        core::ListOutStream out;
        core::to_stream(out, d.getColor(index));
        serializer_.writeRecord(writer_, ::zedo::kSpreadsheetNamespace, element, core::kColorTypeId, out.take());
    }
}

void ZedoDocumentWriter::writeViewSettingsAndTables()
{
    SheetDocument& d = document_;
    if (d.properties_.saveViewSettings) writeTextElement(writer_, u"saveViewSettings", u"true");
    if (!isDefaultViewSettings(d.hostLinks_.views().settings()))
        writeViewSettings(target_, d.hostLinks_.views().settings());
    // Tables are numbered from 1 in the order met, matching the reader, which takes the n-th
    // element as table n. The first one met is table 1 wherever it lies in embeddedTables_.
    for (size_t index = 0; index < tables_.met().size(); ++index)
        writeEmbeddedTable(target_, context_, index + 1, *d.embeddedTables_.at(tables_.met()[index]));
}

// The formats written: the whole pool, or format 0 and those met, in the order of their numbers;
// with compacted pools their lines and fonts are numbered before the lines and fonts are written.
// The pictures met come last.
void ZedoDocumentWriter::writePools()
{
    SheetDocument& d = document_;
    std::vector<uint64_t> writtenFormats;
    if (pools_.keepsIndexes()) {
        for (uint64_t index = 0; index < d.formatStore_.formats().size(); ++index) writtenFormats.push_back(index);
    } else {
        // Format 0 must lead, because the reader takes the n-th format element as format n - 1.
        // With formats 40 and 12 met in that order, the list is 0, 40, 12, and they are read back
        // as formats 0, 1 and 2.
        writtenFormats.push_back(0);
        writtenFormats.insert(writtenFormats.end(), pools_.formats().begin(), pools_.formats().end());
        for (const uint64_t index : writtenFormats) registerFormatPools(pools_, d.formatStore_.formats().get(index));
    }
    for (const uint64_t index : writtenEntries(d.formatStore_.pools().lines().size(), pools_.lines())) {
        core::ListOutStream out;
        const core::Y4Line* line = d.formatStore_.pools().lines().find(index);
        // An index without an entry still writes a default line, so the entries after it keep
        // their positions; fonts are treated the same way.
        core::to_stream(out, line ? *line : core::Y4Line{});
        serializer_.writeRecord(writer_, ::zedo::kSpreadsheetNamespace, u"line", core::kLineTypeId, out.take());
    }
    for (const uint64_t index : writtenEntries(d.formatStore_.pools().fonts().size(), pools_.fonts())) {
        core::ListOutStream out;
        const core::Font* font = d.formatStore_.pools().fonts().find(index);
        core::to_stream(out, font ? *font : core::Font{});
        serializer_.writeRecord(writer_, ::zedo::kSpreadsheetNamespace, u"font", core::kFontTypeId, out.take());
    }
    for (const uint64_t index : writtenFormats) writeFormat(target_, d.formatStore_.formats().get(index));
    // Pictures are numbered from 0, unlike embedded tables.
    for (size_t index = 0; index < pictures_.met().size(); ++index)
        writePicture(target_, static_cast<int64_t>(index), *d.getPicture(pictures_.met()[index])->picture());
}

// The entries of a pool written: all of them while the indexes are kept, else those met.
std::vector<uint64_t> ZedoDocumentWriter::writtenEntries(size_t poolSize, const std::vector<uint64_t>& met) const
{
    std::vector<uint64_t> entries;
    // The met order is kept, not sorted: with 7 and 2 met, entry 7 is written first. While indexes
    // are kept, a pool of size 3 gives 0, 1, 2 and the met list is ignored.
    if (!pools_.keepsIndexes()) return met;
    for (uint64_t index = 0; index < poolSize; ++index) entries.push_back(index);
    return entries;
}

// The used file name, output mode, insertion point, read-only and protection flags and compact mode.
void ZedoDocumentWriter::writeDocumentFlags()
{
    SheetDocument& d = document_;
    if (!d.properties_.usedFileName.empty()) writeTextElement(writer_, u"usedFileName", d.properties_.usedFileName);
    if (d.print_.setup().outputMode() != 0)
        writeEnumElement(writer_, u"output", outputModes(), static_cast<int32_t>(d.print_.setup().outputMode()));
    // -1 means no insertion point, while 0 is a real row and is written; the column follows the
    // same rule.
    if (d.settings_.nextInsertionRow != -1)
        writeNumberElement(writer_, u"nextInsertionRow", core::Numeric(d.settings_.nextInsertionRow));
    if (d.settings_.nextInsertionColumn != -1)
        writeNumberElement(writer_, u"nextInsertionCol", core::Numeric(d.settings_.nextInsertionColumn));
    // Both flags need a version above kDocumentFlagsVersion; at or below it they are left out even
    // when set.
    if (compatibility_ > kDocumentFlagsVersion && d.properties_.readOnly) writeBooleanElement(writer_, u"readOnly", true);
    if (compatibility_ > kDocumentFlagsVersion && d.properties_.protection) writeBooleanElement(writer_, u"protection", true);
    if (d.settings_.compactMode) writeBooleanElement(writer_, u"isCompactMode", true);
}

void ZedoDocumentWriter::writeOriginalSheet()
{
    // Without allRows the original is not even fetched, in line with refuseUnwrittenParts, which
    // checks it only with allRows.
    const core::ComPtr<ITabraDocument> original = options_.allRows ? document_.getOriginalSheet() : nullptr;
    if (!original) return;
    startElement(writer_, u"originalSheet");
    // The original gets the serializer object as the caller passed it, which is why that is kept
    // beside the interface taken from it. The options travel as separate arguments, so their order
    // matters and a new option has to be added here to reach the nested sheet.
    original->writeZEDO(serializerObject_, &writer_, context_, options_.writeKey, options_.allRows, options_.currentLanguageTexts,
                        options_.wholeDocument, options_.compactPools);
    writer_.endElement();
}

}  // namespace tabra::zedo
