/*
 * Turns a table's column descriptions into formats of the document's column set. The default
 * format is worked out first, because writing the columns reads it when a single table has
 * content. Writing then goes through the descriptions, the groups and finally the drawings, and
 * needs the used column count to be settled by then.
 */
#include "import/ods/OdsColumns.h"

#include <algorithm>
#include <optional>

#include "import/ods/OdsTableState.h"
#include "import/ods/drawings/OdsTableDrawings.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/ColumnFormats.h"
#include "import/ods/styles/StyleConversion.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

bool isHugeSpan(const OdsColumnRecord& record) { return isHugeColumnSpan(record.firstColumn, record.lastColumn); }

// The record's format from its styles and visibility, with the default width where its style
// gives none.
OdsColumnFormat columnFormatOf(const OdsTableState& state, const OdsColumnRecord& record)
{
    CellStyleApplier applier(*state.context.styles);
    OdsColumnFormat column = columnFormat(*state.context.styles, applier, {record.styleName, record.defaultCellStyleName, record.visibility});
    // Only a missing width is filled in; a width from the style stays.
    if (!column.format.hasProperty(kPropWidth)) column.format.setProperty(kPropWidth, uint32_t(state.context.defaultColumnWidth));
    return column;
}

// The cast goes by way of IColumnSet to name the base whose IUnknown is taken.
AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

}  // namespace

void defaultColumnFormatOf(OdsTableState& state)
{
    // Searched from the back, so the last huge description wins when there are several.
    const auto huge = std::find_if(state.columnRecords.rbegin(), state.columnRecords.rend(), isHugeSpan);
    if (huge != state.columnRecords.rend()) {
        state.defaultColumnFormat = columnFormatOf(state, *huge).format;
        return;
    }
    state.defaultColumnFormat.setProperty(kPropWidth, uint32_t(state.context.defaultColumnWidth));
}

void writeColumns(OdsTableState& state)
{
    ITabraDocument& document = *state.context.document;
    // The table's own column set goes first; otherwise the set in force at the table's first
    // document row is taken.
    core::ComPtr<ColumnSet> set = state.columnSet ? state.columnSet : document.getColumnSetOfRow(state.rowOffset);
    // With no used columns this is -1, so no description is written, while the groups still are.
    const int32_t lastColumn = state.usedColumnCount - 1;
    // The only table with content gives its columns the fixed values of what the columns past
    // them have.
    std::optional<StyleConversion> conversion;
    // Declared after conversion and so destroyed before it, which keeps the conversion it is built
    // from alive throughout.
    std::optional<ColumnDefaults> defaults;
    if (state.context.tablesWithContent == 1) defaults.emplace(conversion.emplace(document), state.context.defaultColumnWidth);
    for (const OdsColumnRecord& record : state.columnRecords) {
        // Leaving the loop here relies on the descriptions being ordered by first column.
        if (record.firstColumn > lastColumn) break;
        OdsColumnFormat column = columnFormatOf(state, record);
        if (defaults) {
            // The description of the rest of the sheet leaves its columns the column set's format.
            if (isHugeSpan(record)) continue;
            defaults->complete(column.format, state.defaultColumnFormat);
        }
        // One break per description, before its first column.
        if (column.pageBreak && record.firstColumn > 0)
            document.setPageBottom(AreaRef::makeColumns(record.firstColumn - 1, record.firstColumn - 1, ownerOf(set.get())), true);
        // Cut to the content: with 5 used columns, a description of columns 3 to 9 sets columns 3
        // and 4.
        for (int32_t c = record.firstColumn; c <= std::min(record.lastColumn, lastColumn); ++c) document.setColumnFormat(c, set.get(), column.format);
    }
    // Groups keep their full column range, even past the last used column. Each node holds the
    // column set, as nodes of several tables share one list.
    for (const OdsColumnGroupEntry& group : state.columnGroups) {
        RefPtr<GroupNode> node = makeRef<GroupNode>();
        node->begin = group.firstColumn;
        node->end = group.lastColumn;
        node->level = group.level;
        node->collapsed = group.collapsed;
        node->columnSet = set;
        state.context.columnGroups->push_back(std::move(node));
    }
    addColumnsForDrawings(state);
}

}  // namespace tabra::ods
