// Template output of what lies in rows: the used rows, the rows' column sets, row formats, cells
// with their formats and content records, column formats, the default format and column set,
// and the named items. Formats of the source are remapped once per source format through the
// source's format map when every format property is carried, else imported into this document's
// pools one by one.
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "model/area/NamedAreas.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/SourceDocument.h"
#include "model/pool/FormatTranslation.h"
#include "model/range/SheetNamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/table/EmbeddedTable.h"
#include "model/template/TemplateOutput.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// Content properties share the 64-bit mask with the format properties and lie above them, from
// kFirstContentBit on; contentMaskOf shifts them back down.
constexpr uint64_t contentBit(int property) noexcept
{
    return uint64_t{1} << (PutAreaOptions::kFirstContentBit + property);
}

// The content-record properties (presence bits) that mask carries.
uint32_t contentMaskOf(uint64_t mask) noexcept
{
    return static_cast<uint32_t>(mask >> PutAreaOptions::kFirstContentBit) & ContentRecord::kAllProperties;
}

// A missing fill type and a stored 0 give the same answer, so callers need one test only.
uint32_t fillTypeOf(const CellFormat& format) noexcept
{
    return format.hasProperty(kPropFillType) ? format.fillType() : 0;
}

bool hasNonZero(const CellFormat& format, int property) noexcept
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// Whether template parameters have something to fill in a record of that format.
bool isTemplateRecord(const CellFormat& format, const ContentRecord& record) noexcept
{
    return fillTypeOf(format) != 0 || record.hasProperty(ContentRecord::kDetailParameter) ||
           record.hasProperty(ContentRecord::kPictureParameter);
}

}  // namespace

// The working values of one output, computed once.
struct TemplateOutput::CellsOutput {
    // Derives the masks in a fixed order: mask first, then the format and content parts cut from
    // it, then what depends on those. options is kept by reference and must outlive this object.
    CellsOutput(ITabraDocument& into, ITabraDocument& from, const AreaRef& outputArea, const core::Point* position,
                const PutAreaOptions& putOptions, bool convert, bool fill, IUnknown* parameterObject)
        : document(into), source(from), kind(outputArea.kind()), options(putOptions),
          offset(outputOffset(outputArea, position)), convertLanguages(convert), fillParameters(fill),
          parameters(core::query<ITemplateParameterLookup>(parameterObject))
    {
        mask = options.mask;
        // Column output carries the hidden property with its cells even when it was not asked for.
        // hiddenAdded remembers this, so that putColumnFormats can leave it out again. It also
        // means that mask is never 0 for columns, so their cells are always gone through.
        if (kind == AreaKind::Columns && (mask & propertyBit(kPropHidden)) == 0) {
            mask |= propertyBit(kPropHidden);
            hiddenAdded = true;
        }
        formatMask = mask & PutAreaOptions::kAllFormatBits;
        contentMask = contentMaskOf(mask);
        // Texts need work by language only when languages are converted and a text or note is
        // carried at all; otherwise the records are copied as they are.
        rekeyTexts =
            convert &&
            (contentMask & (ContentRecord::bit(ContentRecord::kText) | ContentRecord::bit(ContentRecord::kNote))) != 0;
        // A mapped format replaces the target's format as a whole, which is right only when every
        // property is carried. For a smaller mask the map stays empty, mappedFormat answers -1 and
        // the formats are merged property by property.
        if (formatMask == PutAreaOptions::kAllFormatBits)
            formatMap = from.getFormatMapToDocument(&into, convert ? 1 : 0);
        // Raised here, before any row of this document is touched.
        if (rekeyTexts) {
            sourceText = core::query<IDocumentText>(static_cast<IUnknown*>(&from));
            if (!sourceText)
                throw core::IllegalArgumentException(u"source", u"tabra", u"SheetDocument::putAreaCellsFromDocument",
                                                     u"the source document gives no texts");
        }
    }

    // The pool index in this document of a source format index, or -1 when the map has none.
    int64_t mappedFormat(uint64_t sourceIndex) const noexcept
    {
        // Also covers the empty map, where every index lies past the end.
        return sourceIndex < formatMap.size() ? formatMap[sourceIndex] : -1;
    }
    // out (a copy of the source's record) with the pool properties that mask selects in this
    // document's pools.
    void importFormat(CellFormat& out, const CellFormat& record, uint64_t importMask)
    {
        document.importFormatFromDocument(out, &source, record, convertLanguages, importMask);
    }
    // formatMask without fillType when parameters are filled.
    uint64_t maskWithoutFill() const noexcept
    {
        // The fill type is a template marking: once parameters are filled it must not stay behind
        // in the default format or in copied column sets.
        return fillParameters ? formatMask & ~propertyBit(kPropFillType) : formatMask;
    }

    // document and source may be the same object; the steps that read and write the same container
    // therefore copy it or bound their loop first.
    ITabraDocument& document;
    ITabraDocument& source;
    const AreaKind kind;
    const PutAreaOptions& options;
    const core::Point offset;
    const bool convertLanguages;
    const bool fillParameters;
    const core::ComPtr<ITemplateParameterLookup> parameters;
    uint64_t mask = 0;
    bool hiddenAdded = false;
    uint64_t formatMask = 0;
    uint32_t contentMask = 0;
    bool rekeyTexts = false;
    std::vector<int32_t> formatMap;
    core::ComPtr<IDocumentText> sourceText;
    // May be null. It is set by putAreaCellsFromDocument after the offset has been checked.
    core::ComPtr<IChangeLog> recorder;
    // For column and rectangle output, only target rows bound to this set receive cells. It is
    // also the set whose columns putColumnFormats changes.
    core::ComPtr<ColumnSet> owner;
    // Whether the named areas put out are bound again to the rows they lie on.
    bool rebindRows = true;
};

// Copies the source's whole row map; area supplies the kind, the owning column set and the offset.
// The order matters: the default format comes before the cells, which read their inherited
// alignment from it, and the rows get their column sets before the cells, because putRowsAndCells
// widens the set each row is bound to.
void TemplateOutput::putAreaCellsFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                              const PutAreaOptions& options, bool convertLanguages,
                                              int32_t namedAreaMode, bool fillParameters, IUnknown* parameters)
{
    requireSourceDocument(source, u"SheetDocument::putAreaCellsFromDocument");
    host_.markTemplateOutputChanged();
    ITabraDocument& document = this->document();
    CellsOutput out(document, *source, area, position, options, convertLanguages, fillParameters, parameters);
    checkOutputOffset(out.offset, source->getUsedRowCount());
    out.recorder = host_.templateUndoRecorder();
    document.releaseControls();

    // Must be worked out before coverRow enlarges the used rows. With 10 used rows, row output at
    // offset 10 does not rebind, while output at offset 12, which leaves a gap, does.
    out.rebindRows = out.kind != AreaKind::Rows || out.offset.y > document.getUsedRowCount();
    out.owner = &sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
    const GUID sourceDefaultId = source->getDefaultColumnSet()->getUuid();
    // A set of this document with the identifier of the source's default set takes precedence over
    // the area's owner.
    if (sourceDefaultId != GUID{})
        if (core::ComPtr<ColumnSet> namesake = document.findColumnSetById(sourceDefaultId)) out.owner = namesake;

    // The used rows grow to hold the source's rows at the offset.
    const int32_t usedRows = saturatingAdd(source->getUsedRowCount(), out.offset.y);
    // 5 source rows at offset 10 make 15 used rows, so row 14 is covered; a sum of 0 covers
    // nothing.
    if (usedRows > 0) host_.coverRow(usedRows - 1);
    if (out.kind == AreaKind::Table && out.formatMask != 0) putDefaultFormat(out);
    if ((out.kind == AreaKind::Table || out.kind == AreaKind::Rows) && options.columnSets) putRowColumnSets(out);
    if (out.mask != 0) putRowsAndCells(out);
    if (out.kind == AreaKind::Columns) putColumnFormats(out);
    if (out.kind == AreaKind::Table && options.columnSets) putDefaultColumnSet(out);
    if (options.namedAreas) putNamedItems(out, namedAreaMode);
    document.clipRangeListeners(area);
}

// The sum is taken in 64 bits, so a large offset cannot wrap round. The last row put out is
// offset.y + sourceRows - 1, hence the + 1 on the limit. For columns only the offset is tested
// here; the column of each cell is checked when it is put out.
void TemplateOutput::checkOutputOffset(const core::Point& offset, int32_t sourceRows)
{
    if (offset.x < 0 || offset.y < 0 || offset.x > kMaxCellColumn ||
        int64_t{offset.y} + sourceRows > int64_t{kMaxCellRow} + 1)
        throw core::IllegalArgumentException(u"position", u"tabra", u"SheetDocument::putAreaFromDocument",
                                             u"the output lies outside the sheet");
}

// Starts from this document's own default format, so properties outside the mask survive. copyTo
// brings the values as the source holds them, and importFormat then turns those that refer to the
// source's pools into entries of this document's pools.
void TemplateOutput::putDefaultFormat(CellsOutput& out)
{
    const uint64_t mask = out.maskWithoutFill();
    if (mask == 0) return;
    const CellFormat& sourceFormat = out.source.getDefaultFormatRecord();
    CellFormat format = out.document.getDefaultFormatRecord();
    CellFormat::copyTo(sourceFormat, format, mask, false);
    out.importFormat(format, sourceFormat, mask);
    out.document.setDefaultFormat(format);
}

// Makes the rows of the output bound exactly as in the source. If the source has 3 rows and binds
// only row 1, output at offset 10 removes the bindings of rows 10 and 12 and binds row 11.
void TemplateOutput::putRowColumnSets(CellsOutput& out)
{
    const int32_t sourceRows = out.source.getUsedRowCount();
    const int32_t first = out.offset.y;
    const int32_t last = saturatingAdd(first, sourceRows);
    // Taken apart first: the source may be this document.
    std::vector<std::pair<int32_t, core::ComPtr<ColumnSet>>> bound;
    // The map is ordered by row, so the walk can stop at the first binding past the used rows;
    // bindings of negative rows are passed over.
    const RowColumnSetMap& sourceSets = out.source.getColumnSetMap();
    for (auto it = sourceSets.begin(); it != sourceSets.end() && it->first < sourceRows; ++it)
        if (it->first >= 0) bound.emplace_back(saturatingAdd(it->first, first), it->second);

    // Rows of the output that the source binds to no set fall back to the default set.
    RowColumnSetMap& rows = sets_.rowMap();
    // bound and the row map both rise by row, so one joint pass finds the bindings without a
    // counterpart in the source.
    auto next = bound.begin();
    for (auto it = rows.lower_bound(first); it != rows.end() && it->first < last;) {
        while (next != bound.end() && next->first < it->first) ++next;
        if (next != bound.end() && next->first == it->first) {
            ++it;
            continue;
        }
        it = rows.erase(it);
        // The summary was made from the bindings and no longer fits once one is erased.
        sets_.invalidateSummary();
    }
    const uint64_t mask = out.maskWithoutFill();
    for (auto& [row, set] : bound) {
        // A set of the same identifier is used as it stands, its formats untouched; a copy is made
        // only when this document has none.
        core::ComPtr<ColumnSet> target = out.document.findColumnSetById(set->getUuid());
        if (!target) target = out.document.createColumnSetCopy(set.get(), &out.source, mask, out.rekeyTexts);
        out.document.setColumnSetOfRow(row, target);
        // The row may already hold cells further right than its new set reaches: with a last cell
        // in column 6 the set must have at least 7 columns.
        const int32_t lastColumn = host_.lastCellColumn(row);
        if (lastColumn >= 0) host_.ensureColumnCount(*target, saturatingAdd(lastColumn, 1));
    }
}

// Goes through the source rows in order: the row format first, then the cells, then the width of
// the row's column set. Rows that the source does not hold are not visited.
void TemplateOutput::putRowsAndCells(CellsOutput& out)
{
    const RowMap& sourceRows = out.source.getRowMap();
    if (sourceRows.empty()) return;
    // Fixed before the loop, because putting a document out into itself adds rows to the very map
    // being walked. Rows 0 to 2 at offset 3 add rows 3 to 5; without the bound these would be
    // taken for source rows and put out again in turn.
    const int32_t lastRow = sourceRows.rbegin()->first;
    const bool sameDocument = &out.document == &out.source;
    const bool allRows = out.kind == AreaKind::Table || out.kind == AreaKind::Rows;
    CellVector::Records ownRecords;
    for (auto it = sourceRows.begin(); it != sourceRows.end() && it->first <= lastRow; ++it) {
        const int32_t sourceRow = it->first;
        const uint64_t sourceFormat = static_cast<uint64_t>(it->second.formatIndex);
        const int32_t row = saturatingAdd(sourceRow, out.offset.y);
        checkCellPosition(row, 0);
        int64_t* rowFormat = out.document.getOrAddRow(row);
        // Column and rectangle output leaves out the cells of rows that belong to another column
        // set, since their columns are not those of the area.
        if (!allRows && static_cast<ColumnSet*>(out.document.getColumnSetOfRow(row).get()) != out.owner.get()) continue;
        if (allRows && out.formatMask != 0) putRowFormat(out, sourceFormat, *rowFormat);

        CellVector* sourceCells = nullptr;
        if (out.source.getRowCells(sourceRow, sourceCells) && !sourceCells->empty()) {
            CellVector& cells = out.document.getOrAddRowCells(row);
            const CellVector::Records* records = &sourceCells->records();
            // getOrAdd below can insert into the vector that is being read, which would upset the
            // iteration.
            if (sameDocument && &cells == sourceCells) {
                // The row is put out onto itself: its cells are read from a copy.
                ownRecords = sourceCells->records();
                records = &ownRecords;
            }
            // Looked up after putRowFormat, so that the cells see the row's new format.
            const CellFormat& rowFormatRecord = *out.document.getFormat(static_cast<uint64_t>(*rowFormat));
            for (const CellRecord& sourceCell : *records) {
                const int32_t column = saturatingAdd(sourceCell.column, out.offset.x);
                checkCellPosition(row, column);
                out.document.markCellChanged(row, column);
                putCell(out, sourceCell.properties, cells.getOrAdd(column).properties, rowFormatRecord, row, column);
            }
        }
        // Added in 64 bits and capped at INT32_MAX: 4 source columns at offset 3 need 7 columns
        // here.
        const int64_t columns = int64_t{out.source.getColumnCountOfRow(sourceRow)} + out.offset.x;
        if (columns > 0)
            out.document.ensureColumnCountOfRow(row, static_cast<int32_t>(std::min<int64_t>(columns, INT32_MAX)));
    }
}

// Replaces the row's format by the mapped one when the map has it, and otherwise merges the masked
// properties into the format the row already has. rowFormat is read and written in place as the
// row's own entry.
void TemplateOutput::putRowFormat(CellsOutput& out, uint64_t sourceFormat, int64_t& rowFormat)
{
    const int64_t mapped = out.mappedFormat(sourceFormat);
    if (mapped >= 0) {
        rowFormat = mapped;
        if (out.fillParameters && out.document.getFormat(static_cast<uint64_t>(mapped))->hasProperty(kPropFillType)) {
            // The pool record may serve other rows and cells, so the fill type is taken out of a
            // copy, which is then added as a format of its own.
            CellFormat withoutFill = *out.document.getFormat(static_cast<uint64_t>(mapped));
            withoutFill.resetProperty(kPropFillType);
            rowFormat = out.document.addFormat(withoutFill);
        }
    } else {
        const CellFormat& sourceRecord = *out.source.getFormat(sourceFormat);
        CellFormat format = *out.document.getFormat(static_cast<uint64_t>(rowFormat));
        CellFormat::copyTo(sourceRecord, format, out.formatMask, false);
        out.importFormat(format, sourceRecord, out.formatMask);
        // Clears the fill type even if it was the target row's own and not part of the mask.
        if (out.fillParameters) format.resetProperty(kPropFillType);
        rowFormat = out.document.addFormat(format);
    }
    // A row's width holds its page flags.
    if (hasNonZero(*out.document.getFormat(static_cast<uint64_t>(rowFormat)), kPropWidth))
        out.document.invalidatePageExtent();
}

// Settles the format, then the content, then the parameters, and stores the format last, because
// both the alignment step and fill may still change it. The handle ties the target record to its
// working format throughout.
void TemplateOutput::putCell(CellsOutput& out, const ContentRecord& source, ContentRecord& target,
                             const CellFormat& rowFormat, int32_t row, int32_t column)
{
    const uint64_t sourceIndex = source.getFormatIndex();
    const CellFormat& sourceFormat = *out.source.getFormat(sourceIndex);
    const int64_t mapped = out.mappedFormat(sourceIndex);
    CellFormatRef handle(&target,
                         out.document.getFormat(mapped >= 0 ? static_cast<uint64_t>(mapped) : target.getFormatIndex()));
    // Whether the handle still holds the pool record at the mapped index.
    bool pooled = mapped >= 0;
    if (!pooled) {
        // A format mask of 0 copies every property the source has: each of them is remapped, so
        // that no index of the source's pools stays in this document.
        CellFormat::copyTo(sourceFormat, handle.format(), out.formatMask, false);
        // With a format mask of 0, copyTo has taken every property of the source, so the import
        // has to cover the source record's own mask instead.
        out.importFormat(handle.format(), sourceFormat, out.formatMask != 0 ? out.formatMask : sourceFormat.mask());
    }
    putCellContent(out, source, target, sourceFormat, handle.format(), row, column);
    // The source is asked, not the target, which may lack the markings when the mask leaves them
    // out.
    if (out.fillParameters && isTemplateRecord(sourceFormat, source)) {
        // A filled cell without an alignment of its own is given the inherited one explicitly: the
        // row's if it has one, otherwise that of the default format.
        if (!handle.format().hasProperty(kPropHorizontalAlignment)) {
            uint32_t alignment = 0;
            if (rowFormat.getProperty(kPropHorizontalAlignment, alignment) ||
                out.document.getDefaultFormatRecord().getProperty(kPropHorizontalAlignment, alignment))
                handle.format().setProperty(kPropHorizontalAlignment, alignment);
        }
        const int32_t position[2] = {column, row};
        fill(handle, out.parameters.get(), position);
        // The handle's format may now differ from the pool record. Storing the mapped index would
        // bring back the fill type that fill removed and lose a picture it set.
        pooled = false;
    }
    if ((out.mask & contentBit(ContentRecord::kNote)) && target.hasProperty(ContentRecord::kNote)) {
        host_.markTemplateOutputChanged();
        host_.registerCellObject(target, row, column);
    }
    // An unchanged mapped format needs only its index; any other has to be stored through
    // applyRecordFormat.
    if (pooled) target.setFormatIndex(static_cast<uint64_t>(mapped));
    else out.document.applyRecordFormat(handle);
}

// Without conversion the masked properties are assigned in one go. With it, text and note are held
// back from that assignment and taken over by language; everything else is still assigned
// directly.
void TemplateOutput::putCellContent(CellsOutput& out, const ContentRecord& source, ContentRecord& target,
                                    const CellFormat& sourceFormat, const CellFormat& targetFormat, int32_t row,
                                    int32_t column)
{
    using P = ContentRecord;
    const uint32_t textAndNote = P::bit(P::kText) | P::bit(P::kNote);
    const uint32_t copied = out.rekeyTexts ? out.contentMask & ~textAndNote : out.contentMask;
    if (copied != 0) P::assign(source, target, copied, false, false);
    const bool withNote = (out.contentMask & P::bit(P::kNote)) != 0;
    if (!out.rekeyTexts) {
        if (withNote && P::getObject(source)) putNoteObject(out, source, target, false);
        return;
    }
    const int32_t position[2] = {column, row};
    if (out.contentMask & P::bit(P::kText)) {
        const uint32_t fillType = fillTypeOf(sourceFormat);
        const bool containsValue = hasNonZero(targetFormat, kPropContainsValue);
        if (source.hasProperty(P::kText)) {
            std::u16string text;
            // The text of a parameter cell is the name by which fill looks the parameter up, so it
            // is copied unchanged and not taken by language.
            if (fillType == kFillParameter) {
                P::assign(source, target, P::bit(P::kText), false, false);
            } else if (containsValue && !source.hasProperty(P::kTypedValue)) {
                // The target is to hold a value but the source gives only text: the text is
                // assigned to a typed value, and the text shown is then made again from that
                // value.
                core::TypedValue value;
                out.document.getCellValue(FormatPairView(&target, &targetFormat), value);
                value.assign(core::Value(out.sourceText->getText(text, source)));
                target.setTypedValue(&value);
                out.document.refreshCellValueText(target, targetFormat, position);
            } else {
                host_.setRecordTextInLanguage(target, out.sourceText->getText(text, source));
            }
        } else if (target.hasProperty(P::kTypedValue) || containsValue) {
            // The source has no text, so what the target holds decides: the text of a value is
            // made again from the value, a template cell loses its text, and any other existing
            // text is emptied.
            out.document.refreshCellValueText(target, targetFormat, position);
        } else if (fillType != 0) {
            target.reset(P::kText);
        } else if (target.hasProperty(P::kText)) {
            host_.setRecordTextInLanguage(target, u"");
        }
    }
    if (withNote) {
        if (!source.hasProperty(P::kNote)) {
            target.reset(P::kNote);
        } else {
            // Starts from the target's own note, which the assignment above left alone, and puts
            // the source's text into it.
            core::LocalWString note = target.getNote();
            std::u16string text;
            host_.templateTexts().setLocalText(note, out.sourceText->getLocalText(text, source.getNote()));
            target.setNote(note);
            if (P::getObject(source)) putNoteObject(out, source, target, true);
        }
    }
}

// Imports the source note's drawing into a temporary change first and only then assigns it to the
// target's note, which is made if it does not exist yet. A source object that is not a drawing
// leaves the target as it is.
void TemplateOutput::putNoteObject(CellsOutput& out, const ContentRecord& source, ContentRecord& target, bool rekey)
{
    const core::ComPtr<DrawingItem> sourceNote = DrawingItem::from(ContentRecord::getObject(source));
    if (!sourceNote) return;
    DrawingChange copy;
    out.document.importDrawingFormatFromDocument(copy, &out.source, sourceNote.get(), rekey, kTranslateAllProperties);
    const core::ComPtr<DrawingItem> note =
        DrawingItem::from(ContentRecord::ensureObject(host_.templateRecordDocument(), target).get());
    if (!note) return;
    note->assignFrom(*copy.drawing());
    // A note that sizes itself is not measured here; the document is only told that sizing is
    // still to be done.
    if (note->getAutoSize()) out.document.setAutoSizePending(true);
}

// Merges the formats of the source's default column set into the columns of the owner set, moved
// by offset.x: at offset 2 the format of column 1 goes to column 3.
void TemplateOutput::putColumnFormats(CellsOutput& out)
{
    // The hidden property was added for the cells alone; without this the target columns would
    // take over the source's hidden state unasked.
    const uint64_t mask = out.hiddenAdded ? out.formatMask & ~propertyBit(kPropHidden) : out.formatMask;
    if (mask == 0) return;
    // Taken apart first: the source may be this document.
    const ColumnFormats entries = out.source.getDefaultColumnSet()->columns();
    for (const auto& [column, index] : entries) {
        const int32_t targetColumn = saturatingAdd(column, out.offset.x);
        // Only the column is in question, so row 0 stands in for the row.
        checkCellPosition(0, targetColumn);
        int64_t& entry = *out.document.getOrAddColumnEntry(out.owner.get(), targetColumn);
        const CellFormat& sourceRecord = *out.source.getFormat(index);
        CellFormat format = *out.document.getFormat(static_cast<uint64_t>(entry));
        CellFormat::copyTo(sourceRecord, format, mask, false);
        out.importFormat(format, sourceRecord, mask);
        entry = out.document.addFormat(format);
    }
}

// Copies the source's default set with the full format mask, fill type included, so a second pass
// has to take the fill type out when parameters are filled. That pass replaces only the format
// index of an entry, never its column, so the iteration stays valid.
void TemplateOutput::putDefaultColumnSet(CellsOutput& out)
{
    ColumnSet& set = *out.document.getDefaultColumnSet();
    out.document.copyColumnSetFromDocument(&set, out.source.getDefaultColumnSet().get(), &out.source, out.formatMask,
                                           out.rekeyTexts);
    if (!out.fillParameters) return;
    for (auto entry = set.begin(); entry != set.end(); ++entry) {
        const CellFormat& format = *out.document.getFormat(entry->second);
        if (!format.hasProperty(kPropFillType)) continue;
        CellFormat withoutFill = format;
        withoutFill.resetProperty(kPropFillType);
        entry->second = static_cast<uint64_t>(out.document.addFormat(withoutFill));
    }
}

// Table output replaces all names of this document, while other kinds add to them and let the
// policy settle names already in use. Only areas, ordinary or of embedded tables, are taken over
// here.
void TemplateOutput::putNamedItems(CellsOutput& out, int32_t namedAreaMode)
{
    host_.markTemplateOutputChanged();
    if (out.kind == AreaKind::Table) {
        // Recorded before the clear, while the entries can still be read.
        if (out.recorder)
            for (const auto& [name, entry] : out.document.getNamedAreas())
                out.recorder->recordNamedAreaChange(kChangeNamedAreaRemoved, name, entry);
        out.document.getNamedAreas().clear();
    }
    // Taken apart first: the source may be this document.
    std::vector<std::pair<std::u16string, NamedAreaRef>> items;
    for (const auto& [name, entry] : out.source.getNamedAreas())
        if (entry.kind == NamedAreaRef::kArea &&
            (entry.flag == NamedAreaRef::kOrdinaryArea || entry.flag == NamedAreaRef::kEmbeddedTableArea))
            items.emplace_back(name, entry);
    const NamePolicy policy = namePolicyOf(namedAreaMode);
    for (const auto& [name, entry] : items) {
        // Embedded tables take their own way, which places a copy of the table and does not use
        // the name policy.
        if (entry.flag == NamedAreaRef::kEmbeddedTableArea) {
            putEmbeddedTable(out, entry);
            continue;
        }
        AreaRef area = entry.area;
        out.document.offsetArea(area, out.offset.x, out.offset.y);
        out.document.bindAreaToDocument(area);
        const auto [item, stored] =
            out.document.getNamedAreas().set(name, NamedAreaRef(area), policy, out.recorder.get());
        // Nothing is rebound when the policy kept the area from being stored.
        if (!stored || !out.rebindRows) continue;
        // Column and table areas have no row bounds to bind to.
        const AreaKind kind = item->second.area.kind();
        if (kind == AreaKind::Rows || kind == AreaKind::Rectangle) {
            const core::Rect r = item->second.area.normalizedRect();
            namedAreas_.rebindItemToRows(item, r.top, r.bottom);
        }
    }
}

// Copies the table, moves its area by the offset and adds both together. Unlike ordinary areas,
// the placed area is bound to its rows whatever rebindRows says.
void TemplateOutput::putEmbeddedTable(CellsOutput& out, const NamedAreaRef& entry)
{
    // A table the source cannot copy is left out together with its name.
    core::ComPtr<EmbeddedTable> copy;
    const core::ComPtr<EmbeddedTable> table = out.source.getEmbeddedTable(entry.id);
    if (!table || !out.source.copyEmbeddedTable(table.get(), copy)) return;
    AreaRef area = entry.area;
    out.document.offsetArea(area, out.offset.x, out.offset.y);
    out.document.bindAreaToDocument(area);
    NamedAreaRef placement = entry;
    placement.area = area.normalized();
    out.document.addEmbeddedTable(placement, copy.get());
    // The name is asked of the copy after it was added, not taken from the source's entry, as the
    // two need not agree.
    const auto item = out.document.getNamedAreas().find(copy->getAreaName());
    if (item == out.document.getNamedAreas().end()) return;
    const core::Rect r = placement.area.normalizedRect();
    namedAreas_.rebindItemToRows(item, r.top, r.bottom);
}

}  // namespace tabra
