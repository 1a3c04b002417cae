// Row and column groups: making and removing them, finding them, collapsing and expanding them
// and showing one level of them. The trees and the work on them alone are the sheet's groups
// (model/sheet/SheetGroups.h); the document checks the spans it is given, marks changes, keeps
// the used rows and column counts up with the groups, hides and shows what they cover and
// records collapsed states for undo.
#include <algorithm>
#include <climits>
#include <vector>

#include "model/document/SheetDocument.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// The margin beside the rows that shows the row groups: a band per level and a border.
constexpr int64_t kGroupMarginPerLevel = 16;
constexpr int64_t kGroupMarginBorder = 8;

}  // namespace

// Accepts the corners in either order and returns an inclusive span: rows 7 to 3 become {3, 7}.
// Both ends are checked against the sheet's limits, so callers run this before they change
// anything.
SheetDocument::GroupSpan SheetDocument::groupSpanOf(const AreaRef& area, bool columns)
{
    const int32_t a = columns ? area.left() : area.top();
    const int32_t b = columns ? area.right() : area.bottom();
    const GroupSpan span{std::min(a, b), std::max(a, b)};
    const char16_t* line = columns ? u"column" : u"row";
    const int32_t maximum = columns ? kMaxColumnIndex : kMaxRowIndex;
    checkSizeValue(line, span.first, 0, maximum);
    checkSizeValue(line, span.last, 0, maximum);
    return span;
}

core::ComPtr<ColumnSet> SheetDocument::groupColumnSetOf(const AreaRef& area, bool columns)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    // Column groups always belong to a set: an area without an owner counts in the default set.
    return columns && !owner ? sheetSets_.defaultSet() : owner;
}

// Hands out the live tree: edits made through the reference set no change mark, whereas
// setGroupNodes marks the document before it replaces a tree.
GroupTree& SheetDocument::getRowGroups() { return groups_.rows(); }

GroupTree& SheetDocument::getColumnGroups() { return groups_.columns(); }

GroupTree& SheetDocument::getGroupNodes(bool columns) { return columns ? getColumnGroups() : getRowGroups(); }

void SheetDocument::setGroupNodes(bool columns, const GroupTree& tree)
{
    markChanged(kMarkChanged);
    groups_.of(columns).assign(tree);
}

bool SheetDocument::isGroupCollapsed(bool columns, int32_t index) { return groups_.of(columns).at(index).collapsed; }

bool SheetDocument::isGroupHiddenByParent(bool columns, int32_t index)
{
    return groups_.of(columns).at(index).isHiddenByParent();
}

int32_t SheetDocument::groupArea(const AreaRef& area, bool columns, int32_t headerPlacement)
{
    const AreaKind kind = area.kind();
    // The flag decides only for rectangles. A Columns area groups columns and a Rows area groups
    // rows, whatever the caller passed.
    const bool ofColumns = kind == AreaKind::Columns || (kind == AreaKind::Rectangle && columns);
    // A whole table has no span to check; its empty placeholder is never used, since the method
    // returns below before reading it.
    const GroupSpan span = kind == AreaKind::Table ? GroupSpan{} : groupSpanOf(area, ofColumns);
    markChanged(kMarkChanged);
    if (kind == AreaKind::Table) return SheetGroups::kNoGroup;
    // The lines must exist before a group covers them. Column counts are one more than the last
    // index, so a group of columns 2 to 4 needs 5 columns.
    if (ofColumns)
        ensureColumnCount(*groupColumnSetOf(area, true), span.last + 1);
    else
        coverRow(span.last);
    return insertGroup(area, ofColumns, groups_.of(ofColumns), headerPlacement);
}

// Works on the tree it is given, which need not be the document's own, and does not extend rows or
// columns; groupArea does that first.
int32_t SheetDocument::insertGroup(const AreaRef& area, bool columns, GroupTree& tree, int32_t headerPlacement)
{
    const GroupSpan span = groupSpanOf(area, columns);
    markChanged(kMarkChanged);
    return SheetGroups::insertSpan(tree, columns, span.first, span.last, groupColumnSetOf(area, columns), headerPlacement);
}

void SheetDocument::ungroupArea(const AreaRef& area, bool columns)
{
    const AreaKind kind = area.kind();
    const bool ofColumns = kind == AreaKind::Columns || (kind == AreaKind::Rectangle && columns);
    const GroupSpan span = kind == AreaKind::Table ? GroupSpan{} : groupSpanOf(area, ofColumns);
    markChanged(kMarkChanged);
    GroupTree& tree = groups_.of(ofColumns);
    // A whole table names no span to take out, and an empty tree has no group to cut.
    if (kind == AreaKind::Table || tree.empty()) return;
    SheetGroups::removeSpan(tree, ofColumns, span.first, span.last, groupColumnSetOf(area, ofColumns).get());
}

void SheetDocument::getGroupArea(bool columns, const GroupNode& node, AreaRef& out)
{
    // A column group carries its own column set. A row group is reported with the default set.
    out = columns ? AreaRef::makeColumns(node.begin, node.end, node.getColumnSet())
                  : AreaRef(node.begin, node.end, getDefaultColumnSet());
}

void SheetDocument::getGroupAreaByIndex(bool columns, int32_t index, AreaRef& out)
{
    getGroupArea(columns, groups_.of(columns).at(index), out);
}

int32_t SheetDocument::findGroupAt(bool columns, int32_t position, int32_t maxLevel, ColumnSet* set, AreaRef* out)
{
    // For columns a null set stands for the default one. For rows the set is ignored and null is
    // passed on.
    const ColumnSet* ofSet = columns ? &setOrDefault(set) : nullptr;
    const int32_t index = SheetGroups::findAt(groups_.of(columns), columns, position, maxLevel, ofSet);
    // out is written only on a hit; otherwise the caller's area keeps its old value, so the
    // returned index must be tested first.
    if (index != SheetGroups::kNoGroup && out) getGroupAreaByIndex(columns, index, *out);
    return index;
}

int32_t SheetDocument::findGroupAtCell(bool columns, int32_t column, int32_t row, bool expandedOnly, AreaRef* out)
{
    const core::ComPtr<ColumnSet> set = columns ? getColumnSetOfRow(row) : nullptr;
    // Totals to the right or below put a group's header after its lines, otherwise before them.
    // The search needs this to know at which end of a group to look.
    const bool headerAfter = columns ? getTotalsRight() : getTotalsBelow();
    const int32_t index = SheetGroups::findAtHeader(groups_.of(columns), columns, columns ? column : row, headerAfter,
                                                    expandedOnly, set.get());
    if (index != SheetGroups::kNoGroup && out) getGroupAreaByIndex(columns, index, *out);
    return index;
}

void SheetDocument::linkGroupHierarchy() { groups_.linkHierarchy(); }

uint32_t SheetDocument::getRowGroupMarginWidth()
{
    const int64_t levels = groups_.rowLevelCount();
    if (levels == 0) return 0;
    // Three levels give 3 * 16 + 8 = 56. The sum is made in 64 bits and capped before it is
    // narrowed, so it cannot wrap; without groups the border is left out too.
    return static_cast<uint32_t>(std::min<int64_t>(levels * kGroupMarginPerLevel + kGroupMarginBorder, UINT32_MAX));
}

void SheetDocument::collapseGroup(bool columns, int32_t index, bool recursive)
{
    // A counted reference keeps the node alive while the area is hidden, whatever happens to the
    // tree meanwhile.
    const RefPtr<GroupNode> node(&groups_.of(columns).at(index));
    markChanged(kMarkChanged);
    AreaRef area;
    getGroupArea(columns, *node, area);
    hideArea(area);
    node->setCollapsedRecursive(recursive);
}

void SheetDocument::expandGroup(bool columns, int32_t index, bool recursive)
{
    const RefPtr<GroupNode> node(&groups_.of(columns).at(index));
    markChanged(kMarkChanged);
    const core::ComPtr<IChangeLog> recorder = activeUndoRecorder();
    AreaRef area;
    getGroupArea(columns, *node, area);
    showArea(area, false);
    // showArea has just shown the whole span, including lines of subgroups that stay collapsed.
    // With rows 2 to 10 expanded and a collapsed subgroup on 4 to 6, those three are hidden again
    // here. A recursive expansion skips this because it opens the subgroups as well.
    if (!recursive) hideCollapsedSubgroups(columns, *node);
    // Recorded while the node still has its collapsed flag; the flag is cleared only afterwards.
    if (recorder) recorder->recordKind32(kChangeGroupCollapsed, columns ? 1 : 0, static_cast<uint32_t>(index));
    node->clearFlagRecursive(recursive);
}

void SheetDocument::hideCollapsedSubgroups(bool columns, GroupNode& node)
{
    // A stack replaces recursion, so deep nesting costs no call depth. Children are pushed in
    // reverse so that they are popped in their tree order.
    std::vector<RefPtr<GroupNode>> pending(node.children().rbegin(), node.children().rend());
    while (!pending.empty()) {
        const RefPtr<GroupNode> child = std::move(pending.back());
        pending.pop_back();
        // Hiding a collapsed child covers its whole span, so its descendants need no visit. Only
        // expanded children are searched further.
        if (child->collapsed) {
            AreaRef area;
            getGroupArea(columns, *child, area);
            hideArea(area);
        } else {
            pending.insert(pending.end(), child->children().rbegin(), child->children().rend());
        }
    }
}

void SheetDocument::showGroupLevel(bool columns, int32_t level, bool collapseDeeper)
{
    markChanged(kMarkChanged);
    // A negative level acts like 0, which collapses the outermost groups.
    const int32_t shown = std::max(level, 0);
    // The loop walks a copy of the node list, while the index passed on is used to look up the
    // live tree. The two match only as long as expanding and collapsing leave the order of nodes
    // alone.
    const GroupTree::Nodes nodes = groups_.of(columns).nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GroupNode& node = *nodes[i];
        const auto index = static_cast<int32_t>(i);
        // With level 1, collapsed groups of level 0 are expanded and open groups of level 1 are
        // collapsed; deeper ones are not handled directly. With collapseDeeper, groups of level 1
        // that are already collapsed are collapsed again, so that the recursive call also reaches
        // their subgroups.
        if (node.level < shown && node.collapsed)
            expandGroup(columns, index, false);
        else if (node.level == shown && (collapseDeeper || !node.collapsed))
            collapseGroup(columns, index, collapseDeeper);
    }
}

}  // namespace tabra
