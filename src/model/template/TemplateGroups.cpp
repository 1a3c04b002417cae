// Groups of template output: groups opened and closed explicitly around output, and automatic
// grouping by the level given with each output. An open group becomes a group of the grouping
// tree when it closes, named and collapsed or expanded as it was opened.
#include <algorithm>

#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/OpenGroup.h"
#include "model/sheet/SheetGroups.h"
#include "model/template/TemplateOutput.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// Above this compatibility version a group closed by the end of automatic grouping takes the name
// and state of the group that encloses it.
constexpr int32_t kLastVersionNamingGroupsByThemselves = 80308;

}  // namespace

// Turns the half-open range from group.begin to end into an inclusive area: begin 3 and end 7
// group 3 to 6. A column group is bound to the column set of the last used row (row 0 when none is
// used), a row group to that of its own first row. nameSource may be another group than the one
// closed, as endAutoGrouping does.
void TemplateOutput::closeOpenGroup(const OpenGroup& group, int32_t end, bool columns, const OpenGroup* nameSource)
{
    // Nothing was put out since the group opened: it makes no group.
    if (end <= group.begin) return;
    ITabraDocument& document = this->document();
    AreaRef area;
    if (columns)
        area = AreaRef::makeColumns(
            group.begin, end - 1,
            core::query<IUnknown>(document.getColumnSetOfRow(std::max(document.getUsedRowCount() - 1, 0))));
    else area = AreaRef(group.begin, end - 1, core::query<IUnknown>(document.getColumnSetOfRow(group.begin)));
    // The recorder is told first, while the grouping tree is still as it was before groupArea.
    if (const core::ComPtr<IChangeLog> recorder = document.getUndoRecorder(); recorder && recorder->isRecording())
        recorder->recordGroupingChange(kChangeGroupingFirst, columns ? 1 : 0);
    const int32_t index = document.groupArea(area, columns, 0);
    // kNoGroup is not a position in the node list, so this must be tested before the node is
    // looked up.
    if (index == SheetGroups::kNoGroup || !nameSource) return;
    GroupNode& node = document.getGroupNodes(columns).at(index);
    node.name = nameSource->name;
    if (nameSource->collapsed) document.collapseGroup(columns, index, false);
    else document.expandGroup(columns, index, false);
}

int32_t TemplateOutput::groupEnd(bool columns)
{
    // An unset insertion column (-1) may be returned as it is: startGroup never begins below 0, so
    // closeOpenGroup then finds an empty range and makes no group.
    return columns ? settings_.nextInsertionColumn : document().getUsedRowCount();
}

// Keeps the levels within a context strictly rising from bottom to top. With levels 1, 2, 3 open,
// an output of level 2 closes 3 at begin and goes into the open 2; a following output of level 4
// opens on top of it.
void TemplateOutput::offerToAutoGrouping(bool columns, const OpenGroup& group, int32_t begin)
{
    TemplateGroupStacks::Contexts& contexts = groups_.autoContexts(columns);
    if (contexts.empty()) return;
    TemplateGroupStacks::Stack& context = contexts.back();
    while (!context.empty() && context.back().level > group.level) {
        const OpenGroup deeper = context.back();
        closeOpenGroup(deeper, begin, columns, &deeper);
        context.pop_back();
    }
    // The output continues the open group of its level; the name and state offered with it are not
    // used.
    if (!context.empty() && context.back().level == group.level) return;
    OpenGroup opened = group;
    opened.begin = begin;
    context.push_back(std::move(opened));
}

void TemplateOutput::startGroup(bool columns, const core::LocalWString& name, bool collapsed)
{
    // With no insertion column set (-1) the first joined output starts at column 0.
    const int32_t begin = columns ? std::max(settings_.nextInsertionColumn, 0) : document().getUsedRowCount();
    groups_.explicitGroups(columns).push_back({name, collapsed, begin, OpenGroup::kNoLevel});
}

bool TemplateOutput::hasOpenGroup(bool columns) { return !groups_.explicitGroups(columns).empty(); }

void TemplateOutput::endGroup(bool columns)
{
    document().refreshViewsFromRow(-1);
    TemplateGroupStacks::Stack& stack = groups_.explicitGroups(columns);
    if (stack.empty()) return;
    const OpenGroup group = stack.back();
    stack.pop_back();
    const int32_t end = groupEnd(columns);
    closeOpenGroup(group, end, columns, &group);
    document().releaseInactiveRecorders();
}

// Contexts nest: until this one ends, outputs are offered to it alone.
void TemplateOutput::startAutoGrouping(bool columns) { groups_.autoContexts(columns).emplace_back(); }

// Closes the groups of the innermost context from the deepest outward. The bottom group is dropped
// with the context and makes no group of its own, so an enclosing group is there to lend its name
// to each one closed.
void TemplateOutput::endAutoGrouping(bool columns)
{
    ITabraDocument& document = this->document();
    document.refreshViewsFromRow(-1);
    TemplateGroupStacks::Contexts& contexts = groups_.autoContexts(columns);
    if (contexts.empty()) {
        document.releaseInactiveRecorders();
        return;
    }
    int32_t end = document.getUsedRowCount();
    if (columns) {
        end = settings_.nextInsertionColumn;
        // Without an insertion column the columns end at the full width of the last used row's
        // column set, or of the default set when that row has none.
        if (end == -1) {
            const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(std::max(document.getUsedRowCount() - 1, 0));
            end = static_cast<int32_t>(document.getColumnCount(set ? set : document.getDefaultColumnSet()));
        }
    }
    // Up to 80308 each group keeps its own name and state; from 80309 on it takes those of the
    // group below it on the stack.
    const bool namedByEnclosing = getCompatibilityVersion() > kLastVersionNamingGroupsByThemselves;
    TemplateGroupStacks::Stack& context = contexts.back();
    while (context.size() > 1) {
        const OpenGroup group = context.back();
        if (columns && group.begin >= end) break;
        context.pop_back();
        closeOpenGroup(group, end, columns, namedByEnclosing ? &context.back() : &group);
    }
    contexts.pop_back();
    document.releaseInactiveRecorders();
}

}  // namespace tabra
