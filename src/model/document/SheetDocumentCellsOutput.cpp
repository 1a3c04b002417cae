// Template output of what lies in rows: the used rows, the rows' column sets, row formats, cells
// with their formats and content records, column formats, the default format and column set,
// and the named items. Formats of the source are remapped once per source format through the
// source's format map when every format property is carried, else through one FormatImport.
#include <vector>

#include "core/Com.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/FormatImport.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/undo/ChangeState.h"

namespace tabra {

namespace {

constexpr uint64_t contentBit(int property) noexcept
{
    return uint64_t{1} << (PutAreaOptions::kFirstContentBit + property);
}

// The content-record properties (presence bits) that mask carries.
uint32_t contentMaskOf(uint64_t mask) noexcept
{
    return static_cast<uint32_t>(mask >> PutAreaOptions::kFirstContentBit) & ContentRecord::kAllProperties;
}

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
struct SheetDocument::CellsOutput {
    CellsOutput(SheetDocument& target, ITabraDocument& from, const AreaRef& outputArea, const core::Point* position,
                const PutAreaOptions& putOptions, bool convert, bool fill, IUnknown* parameterObject)
        : source(from),
          kind(outputArea.kind()),
          options(putOptions),
          offset(outputOffset(outputArea, position)),
          convertLanguages(convert),
          fillParameters(fill),
          parameters(core::query<ITemplateParameterLookup>(parameterObject)),
          import(target, from, convert)
    {
        mask = options.mask;
        if (kind == AreaKind::Columns && (mask & propertyBit(kPropHidden)) == 0) {
            mask |= propertyBit(kPropHidden);
            hiddenAdded = true;
        }
        formatMask = mask & PutAreaOptions::kAllFormatBits;
        contentMask = contentMaskOf(mask);
        rekeyTexts = convert && (contentMask & (ContentRecord::bit(ContentRecord::kText) |
                                                ContentRecord::bit(ContentRecord::kNote))) != 0;
        if (formatMask == PutAreaOptions::kAllFormatBits) formatMap = from.getFormatMapToDocument(&target, convert ? 1 : 0);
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
        return sourceIndex < formatMap.size() ? formatMap[sourceIndex] : -1;
    }
    // formatMask without fillType when parameters are filled.
    uint64_t maskWithoutFill() const noexcept
    {
        return fillParameters ? formatMask & ~propertyBit(kPropFillType) : formatMask;
    }

    ITabraDocument& source;
    const AreaKind kind;
    const PutAreaOptions& options;
    const core::Point offset;
    const bool convertLanguages;
    const bool fillParameters;
    const core::ComPtr<ITemplateParameterLookup> parameters;
    FormatImport import;
    uint64_t mask = 0;
    bool hiddenAdded = false;
    uint64_t formatMask = 0;
    uint32_t contentMask = 0;
    bool rekeyTexts = false;
    std::vector<int32_t> formatMap;
    core::ComPtr<IDocumentText> sourceText;
    core::ComPtr<IChangeLog> recorder;
    core::ComPtr<ColumnSet> owner;
    bool rebindRows = true;
};

void SheetDocument::putAreaCellsFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                        const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                        bool fillParameters, IUnknown* parameters)
{
    requireSourceDocument(source, u"SheetDocument::putAreaCellsFromDocument");
    markChanged(kMarkChanged);
    CellsOutput out(*this, *source, area, position, options, convertLanguages, fillParameters, parameters);
    checkOutputOffset(out.offset, source->getUsedRowCount());
    out.recorder = activeUndoRecorder();
    releaseControls();

    out.rebindRows = out.kind != AreaKind::Rows || out.offset.y > usedRowCount_;
    out.owner = &setOrDefault(ColumnSet::from(area.getOwner().get()).get());
    const GUID sourceDefaultId = source->getDefaultColumnSet()->getUuid();
    if (sourceDefaultId != GUID{})
        if (core::ComPtr<ColumnSet> namesake = findColumnSetById(sourceDefaultId)) out.owner = namesake;

    const int32_t usedRows = saturatingAdd(source->getUsedRowCount(), out.offset.y);
    if (usedRowCount_ < usedRows) {
        usedRowCount_ = usedRows;
        countLayoutChange();
        markChanged(kMarkChanged);
    }
    if (out.kind == AreaKind::Table && out.formatMask != 0) putDefaultFormat(out);
    if ((out.kind == AreaKind::Table || out.kind == AreaKind::Rows) && options.columnSets) putRowColumnSets(out);
    if (out.mask != 0) putRowsAndCells(out);
    if (out.kind == AreaKind::Columns) putColumnFormats(out);
    if (out.kind == AreaKind::Table && options.columnSets) putDefaultColumnSet(out);
    if (options.namedAreas) putNamedItems(out, namedAreaMode);
    clipRangeListeners(area);
}

void SheetDocument::checkOutputOffset(const core::Point& offset, int32_t sourceRows)
{
    if (offset.x < 0 || offset.y < 0 || offset.x > kMaxColumnIndex || int64_t{offset.y} + sourceRows > int64_t{kMaxRowIndex} + 1)
        throw core::IllegalArgumentException(u"position", u"tabra", u"SheetDocument::putAreaFromDocument",
                                             u"the output lies outside the sheet");
}

void SheetDocument::putDefaultFormat(CellsOutput& out)
{
    const uint64_t mask = out.maskWithoutFill();
    if (mask == 0) return;
    const CellFormat& sourceFormat = out.source.getDefaultFormatRecord();
    CellFormat format = getDefaultFormatRecord();
    CellFormat::copyTo(sourceFormat, format, mask, false);
    out.import.importCellFormat(format, sourceFormat, mask);
    setDefaultFormat(format);
}

void SheetDocument::putRowColumnSets(CellsOutput& out)
{
    const int32_t sourceRows = out.source.getUsedRowCount();
    const int32_t first = out.offset.y;
    const int32_t last = saturatingAdd(first, sourceRows);
    // Taken apart first: the source may be this document.
    std::vector<std::pair<int32_t, core::ComPtr<ColumnSet>>> bound;
    const RowColumnSetMap& sourceSets = out.source.getColumnSetMap();
    for (auto it = sourceSets.begin(); it != sourceSets.end() && it->first < sourceRows; ++it)
        if (it->first >= 0) bound.emplace_back(saturatingAdd(it->first, first), it->second);

    // Rows of the output that the source binds to no set fall back to the default set.
    RowColumnSetMap& rows = sheetSets_.rowMap();
    auto next = bound.begin();
    for (auto it = rows.lower_bound(first); it != rows.end() && it->first < last;) {
        while (next != bound.end() && next->first < it->first) ++next;
        if (next != bound.end() && next->first == it->first) {
            ++it;
            continue;
        }
        it = rows.erase(it);
        sheetSets_.invalidateSummary();
    }
    const uint64_t mask = out.maskWithoutFill();
    for (auto& [row, set] : bound) {
        core::ComPtr<ColumnSet> target = findColumnSetById(set->getUuid());
        if (!target) target = createColumnSetCopy(set.get(), &out.source, mask, out.rekeyTexts);
        setColumnSetOfRow(row, target);
        const int32_t lastColumn = lastCellColumn(row);
        if (lastColumn >= 0) ensureColumnCount(*target, saturatingAdd(lastColumn, 1));
    }
}

void SheetDocument::putRowsAndCells(CellsOutput& out)
{
    const RowMap& sourceRows = out.source.getRowMap();
    if (sourceRows.empty()) return;
    const int32_t lastRow = sourceRows.rbegin()->first;
    const bool sameDocument = static_cast<ITabraDocument*>(this) == &out.source;
    const bool allRows = out.kind == AreaKind::Table || out.kind == AreaKind::Rows;
    CellVector::Records ownRecords;
    for (auto it = sourceRows.begin(); it != sourceRows.end() && it->first <= lastRow; ++it) {
        const int32_t sourceRow = it->first;
        const uint64_t sourceFormat = static_cast<uint64_t>(it->second.formatIndex);
        const int32_t row = saturatingAdd(sourceRow, out.offset.y);
        checkCellPosition(row, 0);
        int64_t* rowFormat = getOrAddRow(row);
        if (!allRows && static_cast<ColumnSet*>(getColumnSetOfRow(row).get()) != out.owner.get()) continue;
        if (allRows && out.formatMask != 0) putRowFormat(out, sourceFormat, *rowFormat);

        CellVector* sourceCells = nullptr;
        if (out.source.getRowCells(sourceRow, sourceCells) && !sourceCells->empty()) {
            CellVector& cells = getOrAddRowCells(row);
            const CellVector::Records* records = &sourceCells->records();
            if (sameDocument && &cells == sourceCells) {
                // The row is put out onto itself: its cells are read from a copy.
                ownRecords = sourceCells->records();
                records = &ownRecords;
            }
            const CellFormat& rowFormatRecord = *getFormat(static_cast<uint64_t>(*rowFormat));
            for (const CellRecord& sourceCell : *records) {
                const int32_t column = saturatingAdd(sourceCell.column, out.offset.x);
                checkCellPosition(row, column);
                markCellChanged(row, column);
                putCell(out, sourceCell.properties, cells.getOrAdd(column).properties, rowFormatRecord, row, column);
            }
        }
        const int64_t columns = int64_t{out.source.getColumnCountOfRow(sourceRow)} + out.offset.x;
        if (columns > 0) ensureColumnCountOfRow(row, static_cast<int32_t>(std::min<int64_t>(columns, INT32_MAX)));
    }
}

void SheetDocument::putRowFormat(CellsOutput& out, uint64_t sourceFormat, int64_t& rowFormat)
{
    const int64_t mapped = out.mappedFormat(sourceFormat);
    if (mapped >= 0) {
        rowFormat = mapped;
        if (out.fillParameters && getFormat(static_cast<uint64_t>(mapped))->hasProperty(kPropFillType)) {
            CellFormat withoutFill = *getFormat(static_cast<uint64_t>(mapped));
            withoutFill.resetProperty(kPropFillType);
            rowFormat = addFormat(withoutFill);
        }
    } else {
        const CellFormat& sourceRecord = *out.source.getFormat(sourceFormat);
        CellFormat format = *getFormat(static_cast<uint64_t>(rowFormat));
        CellFormat::copyTo(sourceRecord, format, out.formatMask, false);
        out.import.importCellFormat(format, sourceRecord, out.formatMask);
        if (out.fillParameters) format.resetProperty(kPropFillType);
        rowFormat = addFormat(format);
    }
    // A row's width holds its page flags.
    if (hasNonZero(*getFormat(static_cast<uint64_t>(rowFormat)), kPropWidth)) invalidatePageExtent();
}

void SheetDocument::putCell(CellsOutput& out, const ContentRecord& source, ContentRecord& target,
                       const CellFormat& rowFormat, int32_t row, int32_t column)
{
    const uint64_t sourceIndex = source.getFormatIndex();
    const CellFormat& sourceFormat = *out.source.getFormat(sourceIndex);
    const int64_t mapped = out.mappedFormat(sourceIndex);
    CellFormatRef handle(&target, getFormat(mapped >= 0 ? static_cast<uint64_t>(mapped) : target.getFormatIndex()));
    // Whether the handle still holds the pool record at the mapped index.
    bool pooled = mapped >= 0;
    if (!pooled) {
        // A format mask of 0 copies every property the source has: each of them is remapped, so
        // that no index of the source's pools stays in this document.
        CellFormat::copyTo(sourceFormat, handle.format(), out.formatMask, false);
        out.import.importCellFormat(handle.format(), sourceFormat, out.formatMask != 0 ? out.formatMask : sourceFormat.mask());
    }
    putCellContent(out, source, target, sourceFormat, handle.format(), row, column);
    if (out.fillParameters && isTemplateRecord(sourceFormat, source)) {
        if (!handle.format().hasProperty(kPropHorizontalAlignment)) {
            uint32_t alignment = 0;
            if (rowFormat.getProperty(kPropHorizontalAlignment, alignment) ||
                getDefaultFormatRecord().getProperty(kPropHorizontalAlignment, alignment))
                handle.format().setProperty(kPropHorizontalAlignment, alignment);
        }
        const int32_t position[2] = {column, row};
        fillFromTemplateParameters(handle, out.parameters.get(), position);
        pooled = false;
    }
    if ((out.mask & contentBit(ContentRecord::kNote)) && target.hasProperty(ContentRecord::kNote)) {
        markChanged(kMarkChanged);
        registerCellObject(target, row, column);
    }
    if (pooled)
        target.setFormatIndex(static_cast<uint64_t>(mapped));
    else
        applyRecordFormat(handle);
}

void SheetDocument::putCellContent(CellsOutput& out, const ContentRecord& source, ContentRecord& target,
                              const CellFormat& sourceFormat, const CellFormat& targetFormat, int32_t row, int32_t column)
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
            if (fillType == kFillParameter) {
                P::assign(source, target, P::bit(P::kText), false, false);
            } else if (containsValue && !source.hasProperty(P::kTypedValue)) {
                core::TypedValue value;
                getCellValue(FormatPairView(&target, &targetFormat), value);
                value.assign(core::Value(out.sourceText->getText(text, source)));
                target.setTypedValue(&value);
                refreshCellValueText(target, targetFormat, position);
            } else {
                setRecordTextInLanguage(target, out.sourceText->getText(text, source));
            }
        } else if (target.hasProperty(P::kTypedValue) || containsValue) {
            refreshCellValueText(target, targetFormat, position);
        } else if (fillType != 0) {
            target.reset(P::kText);
        } else if (target.hasProperty(P::kText)) {
            setRecordTextInLanguage(target, u"");
        }
    }
    if (withNote) {
        if (!source.hasProperty(P::kNote)) {
            target.reset(P::kNote);
        } else {
            core::LocalWString note = target.getNote();
            std::u16string text;
            setLocalText(note, out.sourceText->getLocalText(text, source.getNote()));
            target.setNote(note);
            if (P::getObject(source)) putNoteObject(out, source, target, true);
        }
    }
}

void SheetDocument::putNoteObject(CellsOutput& out, const ContentRecord& source, ContentRecord& target, bool rekey)
{
    const core::ComPtr<DrawingItem> sourceNote = DrawingItem::from(ContentRecord::getObject(source));
    if (!sourceNote) return;
    DrawingChange copy;
    importDrawingFormatFromDocument(copy, &out.source, sourceNote.get(), rekey, kTranslateAllProperties);
    const core::ComPtr<DrawingItem> note = DrawingItem::from(ContentRecord::ensureObject(*this, target).get());
    if (!note) return;
    note->assignFrom(*copy.drawing());
    if (note->getAutoSize()) setAutoSizePending(true);
}

void SheetDocument::putColumnFormats(CellsOutput& out)
{
    const uint64_t mask = out.hiddenAdded ? out.formatMask & ~propertyBit(kPropHidden) : out.formatMask;
    if (mask == 0) return;
    // Taken apart first: the source may be this document.
    const ColumnFormats entries = out.source.getDefaultColumnSet()->columns();
    for (const auto& [column, index] : entries) {
        const int32_t targetColumn = saturatingAdd(column, out.offset.x);
        checkCellPosition(0, targetColumn);
        int64_t& entry = *getOrAddColumnEntry(out.owner.get(), targetColumn);
        const CellFormat& sourceRecord = *out.source.getFormat(index);
        CellFormat format = *getFormat(static_cast<uint64_t>(entry));
        CellFormat::copyTo(sourceRecord, format, mask, false);
        out.import.importCellFormat(format, sourceRecord, mask);
        entry = addFormat(format);
    }
}

void SheetDocument::putDefaultColumnSet(CellsOutput& out)
{
    ColumnSet& set = *getDefaultColumnSet();
    copyColumnSetFromDocument(&set, out.source.getDefaultColumnSet().get(), &out.source, out.formatMask, out.rekeyTexts);
    if (!out.fillParameters) return;
    for (auto entry = set.begin(); entry != set.end(); ++entry) {
        const CellFormat& format = *getFormat(entry->second);
        if (!format.hasProperty(kPropFillType)) continue;
        CellFormat withoutFill = format;
        withoutFill.resetProperty(kPropFillType);
        entry->second = static_cast<uint64_t>(addFormat(withoutFill));
    }
}

void SheetDocument::putNamedItems(CellsOutput& out, int32_t namedAreaMode)
{
    markChanged(kMarkChanged);
    if (out.kind == AreaKind::Table) {
        if (out.recorder)
            for (const auto& [name, entry] : namedAreas_.items()) out.recorder->recordNamedAreaChange(kChangeNamedAreaRemoved, name, entry);
        namedAreas_.items().clear();
    }
    // Taken apart first: the source may be this document.
    std::vector<std::pair<std::u16string, NamedAreaRef>> items;
    for (const auto& [name, entry] : out.source.getNamedAreas())
        if (entry.kind == NamedAreaRef::kArea &&
            (entry.flag == NamedAreaRef::kOrdinaryArea || entry.flag == NamedAreaRef::kEmbeddedTableArea))
            items.emplace_back(name, entry);
    const NamePolicy policy = namePolicyOf(namedAreaMode);
    for (const auto& [name, entry] : items) {
        if (entry.flag == NamedAreaRef::kEmbeddedTableArea) {
            putEmbeddedTable(out, entry);
            continue;
        }
        AreaRef area = entry.area;
        offsetArea(area, out.offset.x, out.offset.y);
        bindAreaToDocument(area);
        const auto [item, stored] = namedAreas_.items().set(name, NamedAreaRef(area), policy, out.recorder.get());
        if (!stored || !out.rebindRows) continue;
        const AreaKind kind = item->second.area.kind();
        if (kind == AreaKind::Rows || kind == AreaKind::Rectangle) {
            const core::Rect r = item->second.area.normalizedRect();
            namedAreas_.rebindItemToRows(item, r.top, r.bottom);
        }
    }
}

void SheetDocument::putEmbeddedTable(CellsOutput& out, const NamedAreaRef& entry)
{
    // A table the source cannot copy is left out together with its name.
    core::ComPtr<EmbeddedTable> copy;
    const core::ComPtr<EmbeddedTable> table = out.source.getEmbeddedTable(entry.id);
    if (!table || !out.source.copyEmbeddedTable(table.get(), copy)) return;
    AreaRef area = entry.area;
    offsetArea(area, out.offset.x, out.offset.y);
    bindAreaToDocument(area);
    NamedAreaRef placement = entry;
    placement.area = area.normalized();
    addEmbeddedTable(placement, copy.get());
    const auto item = namedAreas_.items().find(copy->getAreaName());
    if (item == namedAreas_.items().end()) return;
    const core::Rect r = placement.area.normalizedRect();
    namedAreas_.rebindItemToRows(item, r.top, r.bottom);
}

}  // namespace tabra
