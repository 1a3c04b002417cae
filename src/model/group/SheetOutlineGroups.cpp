// Row and column groups of areas: the spans given are checked, changes marked, the used rows and
// column counts kept up with the groups, what they cover hidden and shown, and collapsed states
// recorded for undo.
#include "model/group/SheetOutlineGroups.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/Narrow.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The margin beside the rows that shows the row groups: a band per level and a border.
constexpr int64_t kGroupMarginPerLevel = 16;
constexpr int64_t kGroupMarginBorder = 8;

// The area's kind goes before the flag: a column area always means columns, a rectangle follows
// the flag, and other kinds mean rows.
bool groupsColumns(const AreaRef& area, bool columns)
{
    const AreaKind kind = area.kind();
    return kind == AreaKind::Columns || (kind == AreaKind::Rectangle && columns);
}

}  // namespace

// Bounds may come reversed: rows 7 to 3 give the span 3..7. Both ends are checked, so callers that
// take the span before marking a change leave the document unmarked when the area is refused.
SheetOutlineGroups::Span SheetOutlineGroups::spanOf(const AreaRef& area, bool columns)
{
    const int32_t a = columns ? area.left() : area.top();
    const int32_t b = columns ? area.right() : area.bottom();
    const Span span{std::min(a, b), std::max(a, b)};
    const char16_t* line = columns ? u"column" : u"row";
    const int32_t maximum = columns ? kMaxCellColumn : kMaxCellRow;
    checkSizeValue(line, span.first, 0, maximum);
    checkSizeValue(line, span.last, 0, maximum);
    return span;
}

core::ComPtr<ColumnSet> SheetOutlineGroups::columnSetOf(const AreaRef& area, bool columns) const
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    // Column groups always belong to a set: an area without an owner counts in the default set.
    return columns && !owner ? sets_.defaultSet() : owner;
}

void SheetOutlineGroups::assign(bool columns, const GroupTree& tree)
{
    host_.markGroupsChanged();
    of(columns).assign(tree);
}

// The order matters: the span is checked first, then the change is marked, then the sheet grows,
// and only then is the group inserted. A table area skips the check and makes no group, but still
// marks the document as changed.
int32_t SheetOutlineGroups::group(const AreaRef& area, bool columns, int32_t headerPlacement)
{
    const bool table = area.kind() == AreaKind::Table;
    const bool ofColumns = groupsColumns(area, columns);
    const Span span = table ? Span{} : spanOf(area, ofColumns);
    host_.markGroupsChanged();
    if (table) return SheetGroups::kNoGroup;
    // Columns count from 0, so a group of columns 2..4 needs a count of 5.
    if (ofColumns)
        host_.ensureColumnCount(*columnSetOf(area, true), span.last + 1);
    else
        host_.coverRow(span.last);
    return insert(area, ofColumns, of(ofColumns), headerPlacement);
}

// Checks the span and marks the change itself, because it is also called directly with a tree that
// group() never saw. It does not grow the sheet.
int32_t SheetOutlineGroups::insert(const AreaRef& area, bool columns, GroupTree& tree, int32_t headerPlacement)
{
    const Span span = spanOf(area, columns);
    host_.markGroupsChanged();
    return SheetGroups::insertSpan(tree, columns, span.first, span.last, columnSetOf(area, columns), headerPlacement);
}

// The change is marked even when nothing is removed, as for a table area or an empty tree.
void SheetOutlineGroups::ungroup(const AreaRef& area, bool columns)
{
    const bool table = area.kind() == AreaKind::Table;
    const bool ofColumns = groupsColumns(area, columns);
    const Span span = table ? Span{} : spanOf(area, ofColumns);
    host_.markGroupsChanged();
    GroupTree& tree = of(ofColumns);
    if (table || tree.empty()) return;
    SheetGroups::removeSpan(tree, ofColumns, span.first, span.last, columnSetOf(area, ofColumns).get());
}

// Column groups keep their own set in the area; a row group's area is always built on the default
// set.
AreaRef SheetOutlineGroups::areaOf(bool columns, const GroupNode& node)
{
    return columns ? AreaRef::makeColumns(node.begin, node.end, node.getColumnSet())
                   : AreaRef(node.begin, node.end, sets_.defaultSet());
}

int32_t SheetOutlineGroups::findAt(bool columns, int32_t position, int32_t maxLevel, ColumnSet* set, AreaRef* out)
{
    // Columns are searched within one set, with null standing for the default one; rows are
    // searched without regard to a set.
    const ColumnSet* ofSet = columns ? &sets_.orDefault(set) : nullptr;
    const int32_t index = SheetGroups::findAt(of(columns), columns, position, maxLevel, ofSet);
    // The output area is written only on a hit, and may be null when just the index is wanted.
    if (index != SheetGroups::kNoGroup && out) *out = areaAt(columns, index);
    return index;
}

int32_t SheetOutlineGroups::findAtCell(bool columns, int32_t column, int32_t row, bool expandedOnly, AreaRef* out)
{
    ITabraDocument& document = host_.groupDocument();
    // Which column groups apply at a cell depends on the set its row uses; a row search needs no
    // set.
    const core::ComPtr<ColumnSet> set = columns ? document.getColumnSetOfRow(row) : nullptr;
    // Totals to the right of or below the data put a group's header after its span, otherwise
    // before it.
    const bool headerAfter = columns ? document.getTotalsRight() : document.getTotalsBelow();
    const int32_t index = SheetGroups::findAtHeader(of(columns), columns, columns ? column : row, headerAfter,
                                                    expandedOnly, set.get());
    if (index != SheetGroups::kNoGroup && out) *out = areaAt(columns, index);
    return index;
}

uint32_t SheetOutlineGroups::rowMarginWidth() const
{
    const int64_t levels = trees_.rowLevelCount();
    if (levels == 0) return 0;
    // Two levels give 2 * 16 + 8 = 40. The sum is made in 64 bits and capped before it is
    // narrowed.
    return static_cast<uint32_t>(std::min<int64_t>(levels * kGroupMarginPerLevel + kGroupMarginBorder, UINT32_MAX));
}

void SheetOutlineGroups::collapse(bool columns, int32_t index, bool recursive)
{
    // The counted reference keeps the node alive while the host and the document are called.
    const RefPtr<GroupNode> node(&of(columns).at(index));
    host_.markGroupsChanged();
    host_.groupDocument().hideArea(areaOf(columns, *node));
    node->setCollapsedRecursive(recursive);
}

void SheetOutlineGroups::expand(bool columns, int32_t index, bool recursive)
{
    const RefPtr<GroupNode> node(&of(columns).at(index));
    host_.markGroupsChanged();
    host_.groupDocument().showArea(areaOf(columns, *node), false);
    // Showing the area also uncovers subgroups that are still collapsed. With rows 1..10 expanded
    // around a collapsed 3..5, all ten are shown and then 3..5 hidden again.
    if (!recursive) hideCollapsedSubgroups(columns, *node);
    // Has to come before the flag is cleared, since the record takes the state before the change.
    host_.recordGroupCollapsed(columns, index);
    node->clearFlagRecursive(recursive);
}

void SheetOutlineGroups::hideCollapsedSubgroups(bool columns, GroupNode& node)
{
    // An explicit stack instead of recursion; children go in reversed, so they are taken out in
    // their stored order.
    std::vector<RefPtr<GroupNode>> pending(node.children().rbegin(), node.children().rend());
    while (!pending.empty()) {
        const RefPtr<GroupNode> child = std::move(pending.back());
        pending.pop_back();
        if (child->collapsed)
            host_.groupDocument().hideArea(areaOf(columns, *child));
        else
            pending.insert(pending.end(), child->children().rbegin(), child->children().rend());
    }
}

void SheetOutlineGroups::showLevel(bool columns, int32_t level, bool collapseDeeper)
{
    host_.markGroupsChanged();
    // A negative level counts as 0.
    const int32_t shown = std::max(level, 0);
    // A copy of the node list, so the loop does not walk the live one while expand and collapse
    // call out. The position in the copy is used as the index in the tree, so those calls must not
    // reorder the groups.
    const GroupTree::Nodes nodes = of(columns).nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GroupNode& node = *nodes[i];
        const auto index = core::narrow<int32_t>(i);
        // For level 1, collapsed groups of level 0 are expanded and open groups of level 1
        // collapsed. With collapseDeeper, groups of level 1 that are already collapsed are handled
        // too, so that the recursive collapse starts from them as well.
        if (node.level < shown && node.collapsed)
            expand(columns, index, false);
        else if (node.level == shown && (collapseDeeper || !node.collapsed))
            collapse(columns, index, collapseDeeper);
    }
}

// Changes flags only: unlike expand, it shows no area and marks no change.
void SheetOutlineGroups::expandMeeting(bool columns, int32_t first, int32_t last)
{
    const GroupTree::Nodes& groups = of(columns).nodes();
    for (size_t i = 0; i < groups.size(); ++i) {
        GroupNode& group = *groups[i];
        // Both ends are inclusive: a group 3..5 meets 5..9 but not 6..9.
        if (!group.collapsed || group.begin > last || group.end < first) continue;
        host_.recordGroupCollapsed(columns, core::narrow<int32_t>(i));
        group.collapsed = false;
    }
}

}  // namespace tabra
