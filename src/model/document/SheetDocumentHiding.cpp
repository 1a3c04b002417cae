// Hiding and showing whole rows and columns, and whether a cell is visible. A row or column is
// hidden by the hidden property of its format record; hiding gives it the index of a copy of
// its format with the property set, showing one without it. Hiding exactly the span of a group
// collapses the group; showing can expand the groups it meets.
#include <cstdint>
#include <limits>

#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

void SheetDocument::setHiddenFormat(uint64_t& index, bool hidden)
{
    const CellFormat& format = *getFormat(index);
    if (!hidden && !format.isHidden()) return;
    CellFormat changed = format;
    if (hidden)
        changed.setProperty(kPropHidden, 1);
    else
        changed.resetProperty(kPropHidden);
    index = static_cast<uint64_t>(addFormat(changed));
}

void SheetDocument::hideArea(const AreaRef& area)
{
    const AreaKind kind = area.kind();
    const bool lines = kind == AreaKind::Rows || kind == AreaKind::Columns;
    const bool columns = kind == AreaKind::Columns;
    // Every row or column gets a record: the span is checked before anything changes.
    const SheetOutlineGroups::Span span = lines ? SheetOutlineGroups::spanOf(area, columns) : SheetOutlineGroups::Span{};
    if (lines) checkLinesPerEdit(int64_t{span.last} - span.first + 1, columns ? u"columns" : u"rows");
    markChanged(kMarkChanged);
    if (!lines) return;

    const core::ComPtr<IChangeLog> recorder = activeUndoRecorder();
    ColumnSet* set = columns ? &setOrDefault(ColumnSet::from(area.getOwner().get()).get()) : nullptr;
    const GroupTree::Nodes& groups = groups_.of(columns).nodes();
    size_t group = 0;
    while (group < groups.size() && !(groups[group]->begin == span.first && groups[group]->end == span.last &&
                                      (!columns || &setOrDefault(groups[group]->columnSet.get()) == set)))
        ++group;
    if (recorder) recorder->record(kChangeLineFormats, area, 1, 0);
    if (group < groups.size()) {
        if (recorder) recorder->recordKind32(kChangeGroupCollapsed, columns ? 1 : 0, static_cast<uint32_t>(group));
        groups[group]->collapsed = true;
    }

    if (columns) {
        for (int32_t column = span.first; column <= span.last; ++column)
            setHiddenFormat(*reinterpret_cast<uint64_t*>(getOrAddColumnEntry(set, column)), true);
        ensureColumnCount(*set, span.last + 1);
    } else {
        for (int32_t row = span.first; row <= span.last; ++row)
            setHiddenFormat(*reinterpret_cast<uint64_t*>(getOrAddRow(row)), true);
        coverRow(span.last);
    }
}

void SheetDocument::showArea(const AreaRef& area, bool expandGroups)
{
    markChanged(kMarkChanged);
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->record(kChangeLineFormats, area, 1, 0);
    const AreaKind kind = area.kind();
    const int32_t first = area.minIndex();
    const int32_t last = area.maxIndex();
    const auto showRows = [this](int32_t from, int32_t to) {
        RowMap& rows = rows_.rowMap();
        for (auto it = rows.lower_bound(from); it != rows.end() && it->first <= to; ++it)
            setHiddenFormat(*reinterpret_cast<uint64_t*>(&it->second.formatIndex), false);
    };
    const auto showColumns = [this](ColumnSet& set, int32_t from, int32_t to) {
        for (auto it = set.lowerBound(from); it != set.end() && it->first <= to; ++it) setHiddenFormat(it->second, false);
    };
    constexpr int32_t kAll = std::numeric_limits<int32_t>::max();
    switch (kind) {
    case AreaKind::Table:
        showRows(std::numeric_limits<int32_t>::min(), kAll);
        for (ColumnSet* set : getColumnSetSummary().sets) showColumns(*set, std::numeric_limits<int32_t>::min(), kAll);
        break;
    case AreaKind::Rows: showRows(first, last); break;
    case AreaKind::Columns: showColumns(setOrDefault(ColumnSet::from(area.getOwner().get()).get()), first, last); break;
    case AreaKind::Rectangle: return;
    }
    if (!expandGroups) return;
    if (kind == AreaKind::Table) {
        groups_.expandMeeting(false, std::numeric_limits<int32_t>::min(), kAll);
        groups_.expandMeeting(true, std::numeric_limits<int32_t>::min(), kAll);
    } else {
        groups_.expandMeeting(kind == AreaKind::Columns, first, last);
    }
}

bool SheetDocument::isCellVisible(int32_t column, int32_t row)
{
    if (isRowHidden(row)) return false;
    const CellFormat* format = nullptr;
    return !(findColumnFormatOfRow(row, column, format) && format->isHidden());
}

}  // namespace tabra
