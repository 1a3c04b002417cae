// Setting row heights, column widths, width weight factors and automatic widths on areas: rows,
// columns or rectangles of a column set, or the whole document. A block of rows gets widths of
// its own through copies of its column sets.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/Narrow.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/edit/LineSizes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// The flag filter of findNamedAreasInArea that selects the areas of embedded tables (bit f
// selects the named areas whose flag is f): the areas a block of rows must not cut through.
constexpr uint32_t kEmbeddedTableAreas = 1u << NamedAreaRef::kEmbeddedTableArea;

// A present height that is not 0.
std::optional<int32_t> explicitHeight(const CellFormat& format)
{
    // A stored 0 counts as no height, unlike in rowHeight, which returns it as it is. The unsigned
    // field is cast back to signed, so an automatic height comes out negative.
    uint32_t value = 0;
    if (!format.getProperty(kPropHeight, value) || value == 0) return std::nullopt;
    return static_cast<int32_t>(value);
}

void checkColumnsToCreate(int64_t first, int64_t last)
{
    checkLinesToCreate(first, last, kMaxCellColumn, u"column", u"columns");
}

void setHeight(CellFormat& format, int32_t height)
{
    // The lower bound is one beyond the negated maximum, so an automatic height may be one larger
    // in magnitude than a fixed one. A negative height is stored as its unsigned bit pattern,
    // which the cast in explicitHeight turns back.
    checkSizeValue(u"height", height, -kMaxRowHeight - 1, kMaxRowHeight);
    format.setProperty(kPropHeight, static_cast<uint32_t>(height));
}

}  // namespace

LineSizes::ColumnEdit LineSizes::beginColumnEdit(const AreaRef& area, bool createsEntries)
{
    ColumnSet& set = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
    // The area may name its edges in either order. The bounds are 64-bit so that a loop running up
    // to and including the last 32-bit index still ends.
    const int64_t first = std::min(area.left(), area.right());
    const int64_t last = std::max(area.left(), area.right());
    // This comes before the two calls below, so an edit that is refused here has neither marked
    // the document changed nor left an undo record.
    if (createsEntries) checkColumnsToCreate(first, last);
    host_.markEditChanged();
    recordColumnFormatsUndo();
    return {set, first, last};
}

void LineSizes::recordColumnFormatsUndo()
{
    // Without a recorder the edit goes on unrecorded. Callers record before they touch an entry,
    // since a record taken afterwards would hold the new formats.
    if (core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder())
        recorder->recordObjectChange(kChangeColumnSets, nullptr);
}

void LineSizes::recordRowFormatUndo(uint32_t row)
{
    if (core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder()) recorder->recordKind11(kChangeRowFormat, row);
}

void LineSizes::changeRowFormat(int32_t row, const std::function<void(CellFormat&)>& change)
{
    // Recorded before getOrAddRow, which may create the row, so that undo starts from the state
    // before the edit.
    recordRowFormatUndo(static_cast<uint32_t>(row));
    int64_t* index = doc().getOrAddRow(row);
    // Rows refer to formats by index, so the change is made on a copy and the row then takes the
    // index of the result. Editing the format in place would alter every other row with the same
    // index.
    CellFormat format = *doc().getFormat(static_cast<uint64_t>(*index));
    change(format);
    *index = doc().addFormat(format);
}

void LineSizes::setAreaRowHeight(const AreaRef& area, bool autoHeight, uint32_t height, bool keepHeights)
{
    checkSizeValue(u"height", height, 0, kMaxRowHeight);
    // The sign carries the mode: 60 is a fixed height, -60 an automatic one. A height of 0 is the
    // same in both modes.
    const int32_t given = autoHeight ? -static_cast<int32_t>(height) : static_cast<int32_t>(height);
    // With keepHeights a height keeps its magnitude and takes its sign from autoHeight.
    // (A magnitude of 32768, which only an automatic height can have, stays within the field.)
    const auto kept = [autoHeight](int32_t h) {
        // The old sign is dropped and the new one set from autoHeight: -80 becomes 80 for fixed
        // heights and stays -80 for automatic ones.
        const int32_t magnitude = std::min(std::abs(h), kMaxRowHeight);
        return autoHeight ? -magnitude : magnitude;
    };
    const auto keptOrZero = [&](const CellFormat& format) {
        // A row without a height of its own gets an explicit 0, which explicitHeight reads as no
        // height again.
        const std::optional<int32_t> h = explicitHeight(format);
        return h ? kept(*h) : 0;
    };
    const core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    const AreaKind kind = area.kind();
    // A columns area of the default set is handled like the whole table: it changes the default
    // format and every row record, not just the rows of that set.
    const bool whole = kind == AreaKind::Table || (kind == AreaKind::Columns && owner == sets_.defaultSet());
    const int64_t first = std::min(area.top(), area.bottom());
    const int64_t last = std::max(area.top(), area.bottom());
    if (kind == AreaKind::Rows || kind == AreaKind::Rectangle)
        checkLinesToCreate(first, last, kMaxCellRow, u"row", u"rows");
    // Reached only after the height and the row span have passed their checks, so a refused call
    // leaves the document unmarked.
    host_.markEditChanged();

    if (kind == AreaKind::Rows || kind == AreaKind::Rectangle) {
        for (int64_t row = first; row <= last; ++row) {
            // A rectangle belongs to one column set. Rows inside its span that use another set are
            // not part of it and keep their heights.
            if (kind == AreaKind::Rectangle && doc().getColumnSetOfRow(static_cast<int32_t>(row)) != owner) continue;
            changeRowFormat(static_cast<int32_t>(row),
                            [&](CellFormat& format) { setHeight(format, keepHeights ? keptOrZero(format) : given); });
        }
    } else if (!whole) {
        // The rows of another column set: those that existing rows and set entries name.
        std::vector<int32_t> rows;
        // The list is complete before the first changeRowFormat, which may create rows, so the
        // usedRowCount limit is the one from before the edit.
        for (const auto& [row, set] : sets_.rowMap())
            if (set == owner && row >= 0 && row < rows_.usedRowCount()) rows.push_back(row);
        // Automatic heights that keep the rows' magnitudes or are 0 only reach rows that exist.
        const bool existingOnly = autoHeight && (keepHeights || height == 0);
        for (int32_t row : rows) {
            int64_t* index = nullptr;
            // A row without a record has no magnitude to keep, and a height of 0 would tell it
            // nothing, so no record is created just for that. Fixed heights, and automatic ones
            // with a magnitude, do create the missing rows.
            if (existingOnly && !doc().findRow(row, index)) continue;
            changeRowFormat(row,
                            [&](CellFormat& format) { setHeight(format, keepHeights ? keptOrZero(format) : given); });
        }
    } else {
        recordRowFormatUndo(kDefaultFormatRow);
        CellFormat defaults = doc().getDefaultFormatRecord();
        const std::optional<int32_t> defaultHeight = explicitHeight(defaults);
        // With keepHeights the default is rewritten only if it has a height. Otherwise the
        // property is removed just for an automatic height of 0; a fixed 0 is stored as a value.
        if (keepHeights ? defaultHeight.has_value() : !(autoHeight && height == 0))
            setHeight(defaults, keepHeights ? kept(*defaultHeight) : given);
        else defaults.resetProperty(kPropHeight);
        doc().setDefaultFormat(defaults);
        // Every row takes the default height, or keeps its own magnitude with keepHeights.
        for (auto& [row, entry] : rows_.rowMap()) {
            // A reference into the map entry: only the index is replaced, so no row is added or
            // removed while the map is being walked.
            int64_t& index = entry.formatIndex;
            recordRowFormatUndo(static_cast<uint32_t>(row));
            CellFormat format = *doc().getFormat(static_cast<uint64_t>(index));
            // A row that loses its height takes the default through rowHeight. With keepHeights
            // and autoHeight, a default of 60 and rows of 40 and none become -60, -40 and none,
            // and the last row then reads -60.
            const std::optional<int32_t> rowHeight = explicitHeight(format);
            if (keepHeights && rowHeight) setHeight(format, kept(*rowHeight));
            else format.resetProperty(kPropHeight);
            index = doc().addFormat(format);
        }
    }
}

bool LineSizes::rowsCrossNamedArea(const AreaRef& rows)
{
    NamedAreaRefList found;
    // Both the empty list and a search without a hit mean that nothing can be cut, so the setter
    // may go on.
    if (doc().getNamedAreas().empty() || !doc().findNamedAreasInArea(rows, found, kEmbeddedTableAreas, false))
        return false;
    for (const NamedAreaRef& ref : found) {
        const core::Rect bounds = ref.area.normalizedRect();
        // The bottom edge counts as a row of the area. For rows 5 to 8 an embedded table on rows 6
        // to 8 fits, while one on rows 6 to 9 makes the setters return false before they change
        // anything.
        if (bounds.top < rows.minIndex() || bounds.bottom > rows.maxIndex()) return true;
    }
    return false;
}

void LineSizes::changeColumnEntries(ColumnSet& set, int64_t first, int64_t last, bool create,
                                    const std::function<void(CellFormat&)>& change)
{
    const auto changeEntry = [&](uint64_t& entry) {
        // Works on a copy, because the entry is only an index and other entries may hold the same
        // one. Assigning through the reference updates the set itself.
        CellFormat format = *doc().getFormat(entry);
        change(format);
        entry = static_cast<uint64_t>(doc().addFormat(format));
    };
    // Setting a value needs an entry in every column, so missing ones are added. Removing a value
    // has nothing to do in a column without an entry, so the walk below leaves the set's size as
    // it is.
    if (create) {
        for (int64_t column = first; column <= last; ++column)
            changeEntry(*reinterpret_cast<uint64_t*>(doc().getOrAddColumnEntry(&set, core::narrow<int32_t>(column))));
        return;
    }
    // Keys are 32-bit, so the start is clamped to that range; callers pass INT32_MIN to INT32_MAX
    // for all entries. A span that ends before it starts, such as 0 to -1 for a set without
    // columns, changes nothing.
    auto it = set.lowerBound(core::saturate<int32_t>(first));
    for (; it != set.end() && it->first <= last; ++it) changeEntry(it->second);
}

core::ComPtr<ColumnSet> LineSizes::copyForRows(ColumnSet& set)
{
    core::ComPtr<ColumnSet> copy = doc().createColumnSetCopy(&set, nullptr, 0, false);
    copy->newUuid();
    return copy;
}

void LineSizes::giveCopiesToRows(const AreaRef& rows, const std::map<ColumnSet*, core::ComPtr<ColumnSet>>& copies)
{
    for (int64_t row = rows.minIndex(); row <= rows.maxIndex(); ++row) {
        // Copies are keyed by the set a row has before the edit, and each row is looked up before
        // its own set is replaced. Rows 3 to 6 with sets A, A, B, A therefore end with two new
        // sets, the three rows of A sharing one copy.
        auto it = copies.find(doc().getColumnSetOfRow(static_cast<int32_t>(row)).get());
        if (it != copies.end()) doc().setColumnSetOfRow(static_cast<int32_t>(row), it->second);
    }
}

// Rows with another set already have an entry in the row map, so replacing their set adds none.
// The limit therefore matters only when some row uses the default set, and then the whole span is
// counted: rows 2 to 5 count as 4.
void LineSizes::checkRowsGetCopies(const AreaRef& rows)
{
    // Rows of the default set get entries of their own.
    if (columnSetsOfRows(rows.minIndex(), rows.maxIndex()).contains(sets_.defaultSet().get()))
        checkLinesPerEdit(int64_t{rows.maxIndex()} - rows.minIndex() + 1, u"rows");
}

void LineSizes::changeDocumentColumnFormat(const std::function<void(CellFormat&)>& changeDefault,
                                           const std::function<void(CellFormat&)>& changeEntries)
{
    host_.markEditChanged();
    // The default format and the column entries have separate undo records, each taken just before
    // its part changes.
    recordRowFormatUndo(kDefaultFormatRow);
    CellFormat defaults = doc().getDefaultFormatRecord();
    changeDefault(defaults);
    doc().setDefaultFormat(defaults);
    recordColumnFormatsUndo();
    // Callers pass a change that removes the property from the entries, so a column's own value no
    // longer overrides the defaults. No entries are created, so no column limit has to be checked
    // here.
    for (ColumnSet* set : doc().getColumnSetSummary().sets)
        changeColumnEntries(*set, INT32_MIN, INT32_MAX, false, changeEntries);
}

bool LineSizes::setAreaColumnWidth(const AreaRef& area, bool toDefault, uint32_t width)
{
    if (!toDefault) checkSizeValue(u"width", width, 0, kMaxColumnWidth);
    const auto apply = [&](CellFormat& format) {
        if (toDefault) format.resetProperty(kPropWidth);
        else format.setProperty(kPropWidth, width);
    };
    const auto withoutWidth = [](CellFormat& format) { format.resetProperty(kPropWidth); };
    switch (area.kind()) {
    case AreaKind::Columns:
    case AreaKind::Rectangle: {
        // Going back to the default only removes widths, so it neither needs new entries nor the
        // check on how many would be created.
        const auto [set, first, last] = beginColumnEdit(area, !toDefault);
        changeColumnEntries(set, first, last, !toDefault, apply);
        return true;
    }
    case AreaKind::Rows: {
        // Tested before a set is copied or assigned, so a refusal leaves the document as it was.
        if (rowsCrossNamedArea(area)) return false;
        host_.checkRowsToAssign(area, false);
        // The rows get one set: their widths in its default format, its count from their cells.
        core::ComPtr<ColumnSet> copy = copyForRows(*doc().getColumnSetOfRow(area.firstIndex()));
        copy->setColumnCount(0);
        CellFormat defaults = *doc().getFormat(copy->getDefaultFormat());
        // For rows a width of 0 removes the width just as toDefault does, while a columns or
        // rectangle area stores the 0 in its entries.
        if (toDefault || width == 0) withoutWidth(defaults);
        else apply(defaults);
        copy->setDefaultFormat(static_cast<uint64_t>(doc().addFormat(defaults)));
        // An entry's own width would win over the set's default format in columnWidth, so the
        // copied entries must lose theirs for the new width to show.
        changeColumnEntries(*copy, INT32_MIN, INT32_MAX, false, withoutWidth);
        // Assigned last, once the copy's formats are final, so the rows never refer to a
        // half-changed set.
        doc().assignColumnSetToRows(copy.get(), area);
        return true;
    }
    case AreaKind::Table: break;
    }
    changeDocumentColumnFormat(apply, withoutWidth);
    return true;
}

bool LineSizes::setAreaWidthWeightFactor(const AreaRef& area, uint32_t factor)
{
    // Factor 0 is not stored by this setter: it asks for the factor to be removed.
    const bool present = factor >= 1;
    const auto apply = [&](CellFormat& format) {
        if (present) format.setProperty(kPropWidthWeightFactor, factor);
        else format.resetProperty(kPropWidthWeightFactor);
    };
    const auto withoutFactor = [](CellFormat& format) { format.resetProperty(kPropWidthWeightFactor); };
    switch (area.kind()) {
    case AreaKind::Columns:
    case AreaKind::Rectangle: {
        const auto [set, first, last] = beginColumnEdit(area, present);
        if (!present) {
            // Only columns whose factor differs lose it: a hidden column (factor 0) and an
            // entry that holds factor 0 keep theirs.
            const uint32_t fallback = defaultWeightFactor(set);
            changeColumnEntries(set, first, last, false, [&](CellFormat& format) {
                // The fallback stands unless the entry holds a factor, since getProperty writes
                // only a property that is present. With factor 0 requested, an entry of 3 differs
                // and loses it, while a hidden one counts as 0 and is skipped.
                uint32_t current = fallback;
                if (format.isHidden()) current = 0;
                else format.getProperty(kPropWidthWeightFactor, current);
                if (current != factor) apply(format);
            });
            return true;
        }
        // Compares the factor in effect, so no entry is created where the column already has it:
        // with a set default of 2, setting 2 skips columns without an entry. A hidden column reads
        // as 0, so it does get the factor and stays hidden.
        for (int64_t column = first; column <= last; ++column)
            if (columnWidthWeightFactor(static_cast<int32_t>(column), &set) != factor)
                changeColumnEntries(set, column, column, true, apply);
        return true;
    }
    case AreaKind::Rows: {
        if (rowsCrossNamedArea(area)) return false;
        checkRowsGetCopies(area);
        std::map<ColumnSet*, core::ComPtr<ColumnSet>> copies;
        for (const auto& [identity, set] : columnSetsOfRows(area.minIndex(), area.maxIndex())) {
            core::ComPtr<ColumnSet> copy = copyForRows(*set);
            // The factor goes into the copy's default format, so the entries must give up theirs
            // or they would override it in columnWidthWeightFactor.
            changeColumnEntries(*copy, INT32_MIN, INT32_MAX, false, withoutFactor);
            CellFormat defaults = *doc().getFormat(copy->getDefaultFormat());
            apply(defaults);
            copy->setDefaultFormat(static_cast<uint64_t>(doc().addFormat(defaults)));
            copies.emplace(identity, copy);
        }
        // Done after all copies exist, because the lookup needs the rows to still have their old
        // sets.
        giveCopiesToRows(area, copies);
        return true;
    }
    case AreaKind::Table: break;
    }
    changeDocumentColumnFormat(apply, withoutFactor);
    return true;
}

bool LineSizes::setAreaHorizontalStretch(const AreaRef& area, bool stretch)
{
    const auto apply = [&](CellFormat& format) {
        if (stretch) format.setProperty(kPropAutoWidthCalculation, 1);
        else format.resetProperty(kPropAutoWidthCalculation);
    };
    // Every column of the set up to its count.
    const auto changeAllColumns = [&](ColumnSet& set) {
        // The flag is written to entries and not to a default format, because isColumnAutoWidth
        // and areaHorizontalStretch look only at a column's own entry. A count of 0 gives the span
        // 0 to -1 and changes nothing.
        changeColumnEntries(set, 0, int64_t{set.getColumnCount()} - 1, stretch, apply);
    };
    const auto checkAllColumns = [&](ColumnSet& set) {
        if (stretch) checkLinesPerEdit(set.getColumnCount(), u"columns");
    };
    switch (area.kind()) {
    case AreaKind::Columns:
    case AreaKind::Rectangle: {
        const auto [set, first, last] = beginColumnEdit(area, stretch);
        changeColumnEntries(set, first, last, stretch, apply);
        return true;
    }
    case AreaKind::Rows: {
        if (rowsCrossNamedArea(area)) return false;
        checkRowsGetCopies(area);
        const std::map<ColumnSet*, core::ComPtr<ColumnSet>> sets = columnSetsOfRows(area.minIndex(), area.maxIndex());
        // All sets are checked before the first is copied, so one set with too many columns stops
        // the edit before any row has changed.
        for (const auto& [identity, set] : sets) checkAllColumns(*set);
        std::map<ColumnSet*, core::ComPtr<ColumnSet>> copies;
        for (const auto& [identity, set] : sets) {
            core::ComPtr<ColumnSet> copy = copyForRows(*set);
            changeAllColumns(*copy);
            copies.emplace(identity, copy);
        }
        giveCopiesToRows(area, copies);
        return true;
    }
    case AreaKind::Table: break;
    }
    // A separate pass ahead of the change mark and the undo record, so a set over the limit cannot
    // leave the earlier sets already changed.
    for (ColumnSet* set : doc().getColumnSetSummary().sets) checkAllColumns(*set);
    host_.markEditChanged();
    recordColumnFormatsUndo();
    for (ColumnSet* set : doc().getColumnSetSummary().sets) changeAllColumns(*set);
    return true;
}

}  // namespace tabra
