/*
 * Hides and shows rows and columns by giving them a format with or without the hidden property,
 * and keeps the outline groups in step. hide creates the lines it needs and collapses a group of
 * exactly the same span; show touches only existing lines and can expand the groups it meets. Both
 * record for undo before changing formats, and both end in setHiddenFormat.
 */
#include "model/edit/LineHiding.h"

#include <limits>

#include "model/area/AreaRef.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// Limits beyond every line index, so that the range loops below cover all lines.
constexpr int32_t kAllFrom = std::numeric_limits<int32_t>::min();
constexpr int32_t kAllTo = std::numeric_limits<int32_t>::max();

}  // namespace

void LineHiding::hide(const AreaRef& area)
{
    const AreaKind kind = area.kind();
    const bool lines = kind == AreaKind::Rows || kind == AreaKind::Columns;
    const bool columns = kind == AreaKind::Columns;
    const SheetOutlineGroups::Span span =
        lines ? SheetOutlineGroups::spanOf(area, columns) : SheetOutlineGroups::Span{};
    // Both ends count: 3 to 7 is 5 lines. The sum is done in 64 bits to avoid overflow, and the
    // check comes first because hiding creates an entry for each line.
    if (lines) checkLinesPerEdit(int64_t{span.last} - span.first + 1, columns ? u"columns" : u"rows");
    host_.markEditChanged();
    if (!lines) return;

    const core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder();
    ColumnSet* set = columns ? &sets_.orDefault(ColumnSet::from(area.getOwner().get()).get()) : nullptr;
    const GroupTree::Nodes& groups = groups_.of(columns).nodes();
    // Equals the number of groups when none matches.
    const size_t group = groupOfSpan(span, columns, set);
    if (recorder) recorder->record(kChangeLineFormats, area, 1, 0);
    if (group < groups.size()) {
        if (recorder) recorder->recordKind32(kChangeGroupCollapsed, columns ? 1 : 0, static_cast<uint32_t>(group));
        groups[group]->collapsed = true;
    }

    ITabraDocument& document = host_.editDocument();
    if (columns) {
        for (int32_t column = span.first; column <= span.last; ++column)
            setHiddenFormat(*reinterpret_cast<uint64_t*>(document.getOrAddColumnEntry(set, column)), true);
        // A count, not an index: a last column of 7 needs 8 columns.
        host_.ensureColumnCount(*set, span.last + 1);
    } else {
        for (int32_t row = span.first; row <= span.last; ++row)
            setHiddenFormat(*reinterpret_cast<uint64_t*>(document.getOrAddRow(row)), true);
        host_.coverRow(span.last);
    }
}

size_t LineHiding::groupOfSpan(const SheetOutlineGroups::Span& span, bool columns, const ColumnSet* set)
{
    const GroupTree::Nodes& groups = groups_.of(columns).nodes();
    size_t group = 0;
    // The span must match at both ends: 3 to 7 does not find a group from 3 to 8. For columns the
    // sets must agree too, a group without a set being resolved through orDefault.
    while (group < groups.size() && !(groups[group]->begin == span.first && groups[group]->end == span.last &&
                                      (!columns || &sets_.orDefault(groups[group]->columnSet.get()) == set)))
        ++group;
    return group;
}

void LineHiding::show(const AreaRef& area, bool expandGroups)
{
    host_.markEditChanged();
    if (const core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder())
        recorder->record(kChangeLineFormats, area, 1, 0);
    const AreaKind kind = area.kind();
    const int32_t first = area.minIndex();
    const int32_t last = area.maxIndex();
    switch (kind) {
    case AreaKind::Table:
        showRows(kAllFrom, kAllTo);
        // Column formats are kept per set, so each set is gone through.
        for (ColumnSet* set : host_.editDocument().getColumnSetSummary().sets) showColumns(*set, kAllFrom, kAllTo);
        break;
    case AreaKind::Rows: showRows(first, last); break;
    case AreaKind::Columns:
        showColumns(sets_.orDefault(ColumnSet::from(area.getOwner().get()).get()), first, last);
        break;
    case AreaKind::Rectangle: return;
    }
    if (!expandGroups) return;
    if (kind == AreaKind::Table) {
        // The first argument chooses the groups: false for rows, true for columns.
        groups_.expandMeeting(false, kAllFrom, kAllTo);
        groups_.expandMeeting(true, kAllFrom, kAllTo);
    } else {
        groups_.expandMeeting(kind == AreaKind::Columns, first, last);
    }
}

void LineHiding::showRows(int32_t from, int32_t to)
{
    RowMap& rows = rows_.rowMap();
    // to is inclusive here, and rows without an entry are passed over, as they have no format of
    // their own to change.
    for (auto it = rows.lower_bound(from); it != rows.end() && it->first <= to; ++it)
        setHiddenFormat(*reinterpret_cast<uint64_t*>(&it->second.formatIndex), false);
}

void LineHiding::showColumns(ColumnSet& set, int32_t from, int32_t to)
{
    for (auto it = set.lowerBound(from); it != set.end() && it->first <= to; ++it) setHiddenFormat(it->second, false);
}

// Lines refer to formats by index and may share one, so the format is not edited in place: a
// changed copy is added and its index written back through the reference.
void LineHiding::setHiddenFormat(uint64_t& index, bool hidden)
{
    ITabraDocument& document = host_.editDocument();
    const CellFormat& format = *document.getFormat(index);
    // Showing a line that is not hidden keeps its index and adds no format.
    if (!hidden && !format.isHidden()) return;
    CellFormat changed = format;
    if (hidden) changed.setProperty(kPropHidden, 1);
    else changed.resetProperty(kPropHidden);
    index = static_cast<uint64_t>(document.addFormat(changed));
}

}  // namespace tabra
