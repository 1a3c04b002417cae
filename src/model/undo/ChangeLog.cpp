/*
 * Records one undo step as a list of change records and replays it in either direction. After
 * setDocument, begin empties the list and keeps the table dimensions and view settings; the record
 * methods then append records that capture the state before each change. replayRecords applies
 * them, backwards for an undo and forwards for a redo, and swaps the kept dimensions and view
 * settings with the current ones. Since the records are exchanges too, the same list serves the
 * next replay, and undone_ tells which way that goes.
 */
#include "model/undo/ChangeLog.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/AreaContentChangeRecord.h"
#include "model/undo/ChangeRecordFactory.h"
#include "model/undo/ColumnSetsChangeRecord.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/DrawingChangeRecord.h"
#include "model/undo/DrawingGroupChangeRecord.h"
#include "model/undo/EmbeddedTableChangeRecords.h"
#include "model/undo/GroupCollapseChangeRecord.h"
#include "model/undo/GroupingChangeRecord.h"
#include "model/undo/LineFormatsChangeRecord.h"
#include "model/undo/MergedAreaChangeRecord.h"
#include "model/undo/NamedAreaChangeRecord.h"
#include "model/undo/PageBreaksChangeRecord.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/RowColumnSetChangeRecord.h"
#include "model/undo/RowFormatChangeRecord.h"
#include "model/undo/ViewStateChangeRecords.h"

namespace tabra {

namespace {

// The phases of a replay, in order: records of named areas and embedded tables come last.
constexpr uint32_t kPhaseCount = 3;
// firstRow of a replay while no record has named a row.
constexpr int32_t kNoFirstRow = 0x7FFFFFFF;

}  // namespace

HRESULT createChangeLogObject(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<ChangeLog>(outer, iid, out);
}

ITabraDocument& ChangeLog::document() const
{
    // Recording and replaying reach the document through here, so setDocument has to come before
    // begin.
    if (!document_) throw core::Exception(u"the change log belongs to no document");
    return *document_;
}

void ChangeLog::begin(uint32_t id, IStepView* view)
{
    clearSettingsRecordLists(viewBefore_);
    clearSettingsRecordLists(viewAfter_);
    records_.clear();
    undone_ = false;
    id_ = id;
    // These are the dimensions before the step; the first replay exchanges them for those after
    // it.
    document().getTableDimensions(dimensions_);
    if (view) {
        // Only the settings before the step are read here. Those after it are read by the first
        // undo, when the view still shows the end of the step.
        view->readViewSettings(viewBefore_);
        hasViewSettings_ = true;
    }
    recording_ = true;
}

std::u16string& ChangeLog::getName(std::u16string& out)
{
    // A name given by setName wins. Without one the attached view names the step from its id, and
    // with neither the result is empty.
    IAttachedView* view = name_.empty() && document_ ? attachedViewOf(*document_) : nullptr;
    if (view)
        view->getStepName(out, id_);
    else
        out = name_;
    return out;
}

// ---- Recording -----------------------------------------------------------------------------

bool ChangeLog::lastRecordCovers(int32_t kind, const AreaRef& area) const
{
    // The last record can stand for the new change only if both are coalescing kinds on equal
    // areas. Setting the same cell three times in a row makes one record, holding the value before
    // the first change. Setting B2, C2 and B2 makes three: undone backwards, the last restores the
    // middle value of B2 and the first its original. Kinds 6 and 7 move cells, so they are neither
    // joined nor joined to.
    if (!isCoalescingAreaKind(kind) || records_.empty()) return false;
    const auto* last = dynamic_cast<const AreaContentChangeRecord*>(records_.back().get());
    return last && isCoalescingAreaKind(last->kind()) && AreaRef::equals(last->area(), area);
}

void ChangeLog::record(int32_t kind, const AreaRef& area, uint32_t shift, uint32_t formatFrom)
{
    // Line formats have a record class of their own and are not joined with an earlier record.
    // Other kinds outside 0 to 9 are ignored here, so a merge kind such as 12 leaves no record.
    if (kind == kChangeLineFormats) {
        records_.push_back(makeRecord<LineFormatsChangeRecord>(document(), area));
        return;
    }
    if (!isAreaContentKind(kind) || lastRecordCovers(kind, area)) return;
    records_.push_back(makeRecord<AreaContentChangeRecord>(kind, document(), area, shift, formatFrom));
}

void ChangeLog::recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry)
{
    // Accepts kinds 29 to 31 and ignores others. The record is given the document as it is now, so
    // the call belongs before the change.
    if (kind >= kChangeNamedAreaAdded && kind <= kChangeNamedAreaChanged)
        records_.push_back(makeRecord<NamedAreaChangeRecord>(kind, document(), name, entry));
}

void ChangeLog::recordGroupingChange(int32_t kind, uint32_t axis)
{
    if (kind >= kChangeGroupingFirst && kind <= kChangeGroupingLast)
        records_.push_back(makeRecord<GroupingChangeRecord>(kind, document(), axis));
    // The last marker kind is that of the page breaks of the axis.
    if (kind == kChangeMarkerLast)
        records_.push_back(makeRecord<PageBreaksChangeRecord>(document(), axis));
    else if (kind >= kChangeMarkerFirst && kind <= kChangeMarkerLast)
        records_.push_back(makeRecord<MarkerChangeRecord>(kind));
}

void ChangeLog::recordObjectChange(uint32_t kind, IUnknown* object)
{
    const auto k = static_cast<int32_t>(kind);
    // Stays empty until a case fills it. An unknown kind returns before the push, because the
    // replay uses each entry of records_ without a null check.
    ChangeRecordRef made;
    switch (k) {
    case kChangeColumnSets: made = makeRecord<ColumnSetsChangeRecord>(document()); break;
    case kChangePrintSettings: made = makeRecord<PrintSettingsChangeRecord>(document()); break;
    case kChangeDocumentFlags: made = makeRecord<DocumentFlagsChangeRecord>(document()); break;
    case kChangePrintArea:
    case kChangePrintAreaCleared: made = makeRecord<PrintAreaChangeRecord>(k, document()); break;
    case kChangeRepeatArea:
    case kChangeRepeatRowsCleared: made = makeRecord<RepeatAreaChangeRecord>(k, document()); break;
    case kChangeHeaderFooter: made = makeRecord<HeaderFooterChangeRecord>(document()); break;
    case kChangeGroupHeaderColors: made = makeRecord<GroupHeaderColorsChangeRecord>(document()); break;
    case kChangeSaveViewSettings: made = makeRecord<SaveViewSettingsChangeRecord>(document()); break;
    case kChangeBackgroundPicture: made = makeRecord<BackgroundPictureChangeRecord>(document()); break;
    case kChangeViewDisplay: made = makeRecord<ViewDisplayChangeRecord>(document()); break;
    case kChangeDrawingAdded:
    // The temporary that DrawingItem::from returns lives until the end of the full expression, so
    // the pointer taken from it is valid while the record is being made.
    case kChangeDrawingRemoved: made = makeRecord<DrawingChangeRecord>(k, document(), DrawingItem::from(object).get()); break;
    case kChangeDrawingOrder: made = makeRecord<DrawingChangeRecord>(k, document(), nullptr); break;
    default:
        // Kinds 21 to 24 reach this point and are all stored as 21; kind 23, for example, becomes
        // kChangeDrawing. Anything else adds nothing.
        if (k < kChangeDrawing || k > kChangeDrawingLast) return;
        made = makeRecord<DrawingChangeRecord>(kChangeDrawing, document(), DrawingItem::from(object).get());
        break;
    }
    records_.push_back(std::move(made));
}

void ChangeLog::recordKind12(uint32_t kind, const MergeEntry& entry)
{
    if (kind == kChangeMergeAdded || kind == kChangeMergeRemoved)
        records_.push_back(makeRecord<MergedAreaChangeRecord>(static_cast<int32_t>(kind), entry));
}

void ChangeLog::recordViewIndexState(uint32_t kind, uint32_t index)
{
    if (kind == kChangeViewIndexState || kind == kChangeViewIndexStateLast)
        records_.push_back(makeRecord<ViewIndexStateChangeRecord>(static_cast<int32_t>(kind), document(), index));
}

void ChangeLog::recordKind32(int32_t kind, uint32_t axis, uint32_t groupIndex)
{
    if (kind == kChangeGroupCollapsed) records_.push_back(makeRecord<GroupCollapseChangeRecord>(document(), axis, groupIndex));
}

void ChangeLog::recordDrawingGrouping(int32_t kind, const DrawingList& drawings, DrawingItem* group)
{
    if (kind == kChangeDrawingsGrouped || kind == kChangeDrawingsUngrouped)
        records_.push_back(makeRecord<DrawingGroupChangeRecord>(kind, drawings, group));
}

void ChangeLog::recordViewObject(IUnknown* object) { records_.push_back(makeRecord<ViewObjectChangeRecord>(document(), object)); }

void ChangeLog::recordKind11(int32_t kind, uint32_t row)
{
    // The two kinds exclude each other, so at most one record is added. For a row format, row may
    // be kDefaultFormatRow, which stands for the default format.
    if (kind == kChangeRowFormat) records_.push_back(makeRecord<RowFormatChangeRecord>(document(), row));
    if (kind == kChangeRowColumnSet) records_.push_back(makeRecord<RowColumnSetChangeRecord>(document(), row));
}

void ChangeLog::recordKind53(int32_t kind, EmbeddedTable* table)
{
    if (kind == kChangeEmbeddedTableAdded || kind == kChangeEmbeddedTableRemoved)
        records_.push_back(makeRecord<EmbeddedTableChangeRecord>(kind, document(), table));
    if (kind == kChangeEmbeddedTableName) records_.push_back(makeRecord<EmbeddedTableNameChangeRecord>(table));
}

// ---- Replaying -----------------------------------------------------------------------------

std::vector<ChangeRecord*> ChangeLog::replayOrder(bool backwards) const
{
    std::vector<ChangeRecord*> order;
    order.reserve(records_.size());
    // Only the order within a phase is reversed, not the phases themselves. With A and C in phase
    // 0 and B in phase 2, recorded as A, B, C, an undo applies C, A, B and a redo A, C, B. A
    // record whose phase is not below kPhaseCount would be left out.
    for (uint32_t phase = 0; phase < kPhaseCount; ++phase) {
        auto take = [&](const ChangeRecordRef& record) {
            if (record->phase() == phase) order.push_back(record.get());
        };
        if (backwards)
            std::for_each(records_.rbegin(), records_.rend(), take);
        else
            std::for_each(records_.begin(), records_.end(), take);
    }
    return order;
}

void ChangeLog::applyAllOrNone(bool backwards)
{
    ITabraDocument& doc = document();
    // The order is fixed once, so that the way back walks the same list. Its plain pointers stay
    // valid because records_ does not change meanwhile.
    const std::vector<ChangeRecord*> order = replayOrder(backwards);
    size_t applied = 0;
    try {
        // applied counts the records that finished. If the third raises, it is 2, and the way back
        // applies order[1] and then order[0]; the one that raised is not touched again.
        for (; applied < order.size(); ++applied) order[applied]->apply(doc);
    } catch (...) {
        // Every record is an exchange: applying again, from the last applied back, takes the
        // document to where the replay began. A record raises before it changes the document.
        try {
            while (applied > 0) order[--applied]->apply(doc);
        } catch (...) {
            // The first error says why the replay failed; it is the one the caller gets.
        }
        // The inner handler has ended by now, so this passes on the error of the replay and not
        // one from the way back.
        throw;
    }
}

void ChangeLog::replayRecords(IStepView* view)
{
    // Ends the recording first, so isRecording answers false to anyone who asks while the records
    // are applied.
    recording_ = false;
    ITabraDocument& doc = document();
    // Read before any record runs, because these dimensions are what the opposite replay has to
    // restore.
    TableDimensions current;
    doc.getTableDimensions(current);
    int32_t firstRow = kNoFirstRow;
    for (const ChangeRecordRef& record : records_) {
        const uint32_t row = record->firstAffectedIndex();
        // The marker must be skipped before the cast below: 0xFFFFFFFF would become -1 and win the
        // minimum. Records with rows 7, none and 3 give 3.
        if (row == kNoAffectedRow) continue;
        firstRow = std::min(firstRow, static_cast<int32_t>(row));
        // No row is lower than 0, so the remaining records cannot change the result.
        if (row == 0) break;
    }
    const bool withView = hasViewSettings_ && view;
    // The view's settings now are those at the end of the step (undo) or at its start (redo);
    // they are kept only when the replay succeeds.
    ViewSettings viewNow = undone_ ? viewBefore_ : viewAfter_;
    // Without a view, viewNow keeps the copy it started with, and storing it back below changes
    // nothing.
    if (withView) view->readViewSettings(viewNow);
    // undone_ false means the step stands and is now undone, hence backwards. If this raises, the
    // kept dimensions, the view settings and undone_ are as before, so the replay can be tried
    // again.
    applyAllOrNone(!undone_);
    (undone_ ? viewBefore_ : viewAfter_) = std::move(viewNow);
    // Set after the records, so that the kept dimensions have the last word over what applying
    // them did to the table. The ones read at the start then take their place.
    doc.setTableDimensions(dimensions_);
    dimensions_ = std::move(current);
    // Picks the opposite side from the one just stored: an undo stores viewAfter_ and shows
    // viewBefore_, a redo the reverse.
    if (withView) view->applyViewSettings(undone_ ? viewAfter_ : viewBefore_);
    if (IAttachedView* attached = attachedViewOf(doc)) attached->stepReplayed(view);
    if (firstRow != kNoFirstRow && view) view->refreshRows(firstRow, firstRow, 0);
    // Flipped last, since each choice of direction above reads the old value.
    undone_ = !undone_;
}

void ChangeLog::rebindRecords(const UndoHistoryRemap& table)
{
    for (const ChangeRecordRef& record : records_) record->rebind(table);
}

void ChangeLog::visitFormatIndexes(const FormatIndexVisit& visit)
{
    for (const ChangeRecordRef& record : records_) record->visitFormatIndexes(visit);
}

// ---- List-stream form ----------------------------------------------------------------------

void ChangeLog::serialize(IStreamContext* context)
{
    // The order of the items is the contract with deserialize. Whether the step is still recording
    // is not written.
    core::ListOutStream& out = context->listOut();
    out.putBeginOfList();
    out.putInt(static_cast<int32_t>(id_));
    out.putBool(hasViewSettings_);
    if (hasViewSettings_) {
        putSettingsRecord(*context, viewBefore_);
        putSettingsRecord(*context, viewAfter_);
    }
    out.putLong(dimensions_.rows);
    out.putUInt64(dimensions_.sets.size());
    for (const TableDimensions::ColumnSetWidth& set : dimensions_.sets) {
        // Each width is a list of its own, which lets the reader skip items it does not know
        // without losing its place in the outer list.
        out.putBeginOfList();
        out.putLong(set.columnCount);
        out.putGUID(set.id);
        out.putEndOfList();
    }
    out.putUInt64(records_.size());
    for (const ChangeRecordRef& record : records_) {
        // The type comes before the record because the reader needs it to create the right class
        // before that class can read its own items.
        out.putInt(record->type());
        record->serialize(*context);
    }
    out.putString(name_);
    out.putBool(undone_);
    out.putEndOfList();
}

void ChangeLog::deserialize(IStreamContext* context)
{
    // Everything is read into locals first, so a malformed stream raises and leaves the log as it
    // was.
    core::ListInStream& in = context->listIn();
    in.getBeginOfList();
    const auto id = static_cast<uint32_t>(in.getInt());
    const bool withViewSettings = in.getBool();
    // Starting from copies means that a stream without view settings leaves the present ones
    // unchanged.
    ViewSettings before = viewBefore_;
    ViewSettings after = viewAfter_;
    if (withViewSettings) {
        getSettingsRecord(*context, before);
        getSettingsRecord(*context, after);
    }
    TableDimensions dimensions;
    // The offset is taken before the number is read, so the error points at the item itself and
    // not behind it. The column counts and record types below do the same.
    const uint64_t rowsAt = in.offset();
    dimensions.rows = in.getLong();
    if (dimensions.rows < 0)
        core::throw_list_stream_error(core::string_printf("used row count %d is negative", dimensions.rows), rowsAt);
    for (int32_t n = getStreamCount(in, "column-set width"); n > 0; --n) {
        in.getBeginOfList();
        TableDimensions::ColumnSetWidth set;
        const uint64_t countAt = in.offset();
        set.columnCount = in.getLong();
        if (set.columnCount < 0)
            core::throw_list_stream_error(core::string_printf("column count %d is negative", set.columnCount), countAt);
        set.id = in.getGUID();
        in.skipListContent();
        in.getEndOfList();
        dimensions.sets.push_back(set);
    }
    std::vector<ChangeRecordRef> records;
    for (int32_t n = getStreamCount(in, "change-record"); n > 0; --n) {
        const uint64_t typeAt = in.offset();
        // The new record is empty and fills itself from the stream; it joins the list only after
        // it has been read completely.
        ChangeRecordRef record = createEmptyChangeRecord(in.getInt(), typeAt);
        record->deserialize(*context);
        records.push_back(std::move(record));
    }
    std::u16string name = in.getString();
    const bool undone = in.getBool();
    in.skipListContent();
    in.getEndOfList();

    // The stream has been read to the end of the list, so from here the new state is only moved
    // into place.
    id_ = id;
    hasViewSettings_ = withViewSettings;
    viewBefore_ = std::move(before);
    viewAfter_ = std::move(after);
    dimensions_ = std::move(dimensions);
    records_ = std::move(records);
    name_ = std::move(name);
    undone_ = undone;
}

}  // namespace tabra
