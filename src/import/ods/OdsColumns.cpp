#include "import/ods/OdsColumns.h"

#include <algorithm>

#include "import/ods/OdsStyleHooks.h"
#include "import/ods/OdsTableState.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

// A description that stands for the rest of the sheet: it reaches past column 1020 and spans
// more than 700 columns.
constexpr int32_t kHugeSpanEnd = 1020;
constexpr int32_t kHugeSpanColumns = 700;

bool isHugeColumnSpan(const OdsColumnRecord& record)
{
    return record.lastColumn > kHugeSpanEnd && record.lastColumn - record.firstColumn + 1 > kHugeSpanColumns;
}

CellFormat columnFormat(const OdsTableState& state, const OdsColumnRecord& record)
{
    CellFormat format;
    const OdsColumnStyle style = columnStyleOf(*state.context.styles, record.styleName);
    format.setProperty(kPropWidth, style.width != 0 ? style.width : uint32_t(state.context.defaultColumnWidth));
    if (record.visibility == u"collapse") format.setProperty(kPropHidden, 1);
    return format;
}

AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

}  // namespace

void defaultColumnFormatOf(OdsTableState& state)
{
    const auto huge = std::find_if(state.columnRecords.rbegin(), state.columnRecords.rend(), isHugeColumnSpan);
    if (huge != state.columnRecords.rend()) {
        state.defaultColumnFormat = columnFormat(state, *huge);
        return;
    }
    state.defaultColumnFormat.setProperty(kPropWidth, uint32_t(state.context.defaultColumnWidth));
}

void writeColumns(OdsTableState& state)
{
    ITabraDocument& document = *state.context.document;
    core::ComPtr<ColumnSet> set = state.columnSet ? state.columnSet : document.getColumnSetOfRow(state.rowOffset);
    const int32_t lastColumn = state.usedColumnCount - 1;
    for (const OdsColumnRecord& record : state.columnRecords) {
        if (record.firstColumn > lastColumn) break;
        const CellFormat format = columnFormat(state, record);
        const bool pageBreak = columnStyleOf(*state.context.styles, record.styleName).pageBreak;
        for (int32_t c = record.firstColumn; c <= std::min(record.lastColumn, lastColumn); ++c) {
            document.setColumnFormat(c, set.get(), format);
            if (pageBreak && c > 0) document.setPageBottom(AreaRef::makeColumns(c - 1, c - 1, ownerOf(set.get())), true);
        }
    }
    for (const OdsColumnGroupEntry& group : state.columnGroups) {
        RefPtr<GroupNode> node = makeRef<GroupNode>();
        node->begin = group.firstColumn;
        node->end = group.lastColumn;
        node->level = group.level;
        node->collapsed = group.collapsed;
        node->columnSet = set;
        state.context.columnGroups->push_back(std::move(node));
    }
}

}  // namespace tabra::ods
