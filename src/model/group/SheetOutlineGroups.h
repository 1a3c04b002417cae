#pragma once
// The row and column outline groups of a document with their operations: making and removing
// groups of areas, finding them, collapsing and expanding them (hiding and showing what they
// cover) and showing one level of them. The trees and the work on them alone are a SheetGroups;
// the readers and writers of whole documents fill and read them directly (trees()). The document
// is reached through its GroupHost.
#include <cstdint>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/group/GroupHost.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/sheet/SheetGroups.h"

namespace tabra {

class SheetOutlineGroups {
public:
    // The ordered rows (columns) of an area, each one a cell may have (else the area's check
    // error is raised).
    struct Span {
        int32_t first = 0;
        int32_t last = 0;
    };
    static Span spanOf(const AreaRef& area, bool columns);

    SheetOutlineGroups(GroupHost& host, const SheetColumnSets& sets) : host_(host), sets_(sets) {}
    SheetOutlineGroups(const SheetOutlineGroups&) = delete;
    SheetOutlineGroups& operator=(const SheetOutlineGroups&) = delete;

    SheetGroups& trees() noexcept { return trees_; }
    GroupTree& of(bool columns) noexcept { return trees_.of(columns); }

    void assign(bool columns, const GroupTree& tree);
    bool isCollapsed(bool columns, int32_t index) { return of(columns).at(index).collapsed; }
    bool isHiddenByParent(bool columns, int32_t index) { return of(columns).at(index).isHiddenByParent(); }
    // Makes a group of the area (a table area makes none) and grows the sheet to hold it.
    int32_t group(const AreaRef& area, bool columns, int32_t headerPlacement);
    // Makes a group of the area in the tree, which may be a reader's own.
    int32_t insert(const AreaRef& area, bool columns, GroupTree& tree, int32_t headerPlacement);
    void ungroup(const AreaRef& area, bool columns);
    AreaRef areaOf(bool columns, const GroupNode& node);
    AreaRef areaAt(bool columns, int32_t index) { return areaOf(columns, of(columns).at(index)); }
    int32_t findAt(bool columns, int32_t position, int32_t maxLevel, ColumnSet* set, AreaRef* out);
    int32_t findAtCell(bool columns, int32_t column, int32_t row, bool expandedOnly, AreaRef* out);
    void linkHierarchy() { trees_.linkHierarchy(); }
    // The width of the margin beside the rows that shows the row groups, 0 without them.
    uint32_t rowMarginWidth() const;

    void collapse(bool columns, int32_t index, bool recursive);
    void expand(bool columns, int32_t index, bool recursive);
    void showLevel(bool columns, int32_t level, bool collapseDeeper);
    // Clears the collapsed flag of the groups that meet first..last, recording each for undo.
    void expandMeeting(bool columns, int32_t first, int32_t last);

private:
    // The column set of a group made of the area: its owner, for columns the default set for none.
    core::ComPtr<ColumnSet> columnSetOf(const AreaRef& area, bool columns) const;
    // Hides again the collapsed groups below the node, without going below a collapsed one.
    void hideCollapsedSubgroups(bool columns, GroupNode& node);

    GroupHost& host_;
    const SheetColumnSets& sets_;
    SheetGroups trees_;
};

}  // namespace tabra
