// Groups of template output: groups opened and closed explicitly around output, and automatic
// grouping by the level given with each output. An open group becomes a group of the grouping
// tree when it closes, named and collapsed or expanded as it was opened.
#include <algorithm>

#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/OpenGroup.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// Above this compatibility version a group closed by the end of automatic grouping takes the name
// and state of the group that encloses it.
constexpr int32_t kLastVersionNamingGroupsByThemselves = 80308;

}  // namespace

void SheetDocument::closeOpenGroup(const OpenGroup& group, int32_t end, bool columns, const OpenGroup* nameSource)
{
    // Nothing was put out since the group opened: it makes no group.
    if (end <= group.begin) return;
    AreaRef area;
    if (columns)
        area = AreaRef::makeColumns(group.begin, end - 1,
                                    core::query<IUnknown>(getColumnSetOfRow(std::max(getUsedRowCount() - 1, 0))));
    else
        area = AreaRef(group.begin, end - 1, core::query<IUnknown>(getColumnSetOfRow(group.begin)));
    if (const core::ComPtr<IChangeLog> recorder = getUndoRecorder(); recorder && recorder->isRecording())
        recorder->recordGroupingChange(kChangeGroupingFirst, columns ? 1 : 0);
    const int32_t index = groupArea(area, columns, 0);
    if (index == SheetGroups::kNoGroup || !nameSource) return;
    GroupNode& node = getGroupNodes(columns).at(index);
    node.name = nameSource->name;
    if (nameSource->collapsed)
        collapseGroup(columns, index, false);
    else
        expandGroup(columns, index, false);
}

int32_t SheetDocument::templateGroupEnd(bool columns)
{
    return columns ? settings_.nextInsertionColumn : getUsedRowCount();
}

void SheetDocument::offerToAutoGrouping(bool columns, const OpenGroup& group, int32_t begin)
{
    TemplateGroupStacks::Contexts& contexts = templateGroups_.autoContexts(columns);
    if (contexts.empty()) return;
    TemplateGroupStacks::Stack& context = contexts.back();
    while (!context.empty() && context.back().level > group.level) {
        const OpenGroup deeper = context.back();
        closeOpenGroup(deeper, begin, columns, &deeper);
        context.pop_back();
    }
    if (!context.empty() && context.back().level == group.level) return;
    OpenGroup opened = group;
    opened.begin = begin;
    context.push_back(std::move(opened));
}

void SheetDocument::startTemplateGroup(bool columns, const core::LocalWString& name, bool collapsed)
{
    const int32_t begin = columns ? std::max(settings_.nextInsertionColumn, 0) : getUsedRowCount();
    templateGroups_.explicitGroups(columns).push_back({name, collapsed, begin, OpenGroup::kNoLevel});
}

bool SheetDocument::hasOpenTemplateGroup(bool columns) { return !templateGroups_.explicitGroups(columns).empty(); }

void SheetDocument::endTemplateGroup(bool columns)
{
    refreshViewsFromRow(-1);
    TemplateGroupStacks::Stack& stack = templateGroups_.explicitGroups(columns);
    if (stack.empty()) return;
    const OpenGroup group = stack.back();
    stack.pop_back();
    const int32_t end = templateGroupEnd(columns);
    closeOpenGroup(group, end, columns, &group);
    releaseInactiveRecorders();
}

void SheetDocument::startAutoGrouping(bool columns) { templateGroups_.autoContexts(columns).emplace_back(); }

void SheetDocument::endAutoGrouping(bool columns)
{
    refreshViewsFromRow(-1);
    TemplateGroupStacks::Contexts& contexts = templateGroups_.autoContexts(columns);
    if (contexts.empty()) {
        releaseInactiveRecorders();
        return;
    }
    int32_t end = getUsedRowCount();
    if (columns) {
        end = settings_.nextInsertionColumn;
        if (end == -1) {
            const core::ComPtr<ColumnSet> set = getColumnSetOfRow(std::max(getUsedRowCount() - 1, 0));
            end = static_cast<int32_t>(getColumnCount(set ? set : getDefaultColumnSet()));
        }
    }
    const bool namedByEnclosing = getCompatibilityVersion() > kLastVersionNamingGroupsByThemselves;
    TemplateGroupStacks::Stack& context = contexts.back();
    while (context.size() > 1) {
        const OpenGroup group = context.back();
        if (columns && group.begin >= end) break;
        context.pop_back();
        closeOpenGroup(group, end, columns, namedByEnclosing ? &context.back() : &group);
    }
    contexts.pop_back();
    releaseInactiveRecorders();
}

}  // namespace tabra
